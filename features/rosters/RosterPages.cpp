#include "features/rosters/RosterPages.h"

#include "features/rosters/RosterTexts.h"
#include "xl/core/CellAddress.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace rosters {

RosterPages::RosterPages(xl::Worksheet& sheet, const RosterLayout& layout, const SideNames& names)
    : sheet_(sheet)
    , layout_(layout)
    , names_(names) {
    // The page copies carry the template's columns as far as it has cells.
    const xl::Range used = sheet_.usedRange();
    templateColumns_ =
        std::max({used.column() + used.columnCount() - 1, layout_.headingColumn, layout_.idColumn});
}

void RosterPages::start() {
    // Only the area this roster set when it listed nobody: a planner's own stays.
    xl::PageSetup setup = sheet_.pageSetup();
    if (setup.printArea() == noneListedArea())
        setup.setPrintArea(QString());
    writeHeading();
}

void RosterPages::showNoneListed() {
    sheet_.cells(3, layout_.headingColumn).setLiteral(texts::kNoneListed.toString());
    sheet_.pageSetup().setPrintArea(noneListedArea());
}

QString RosterPages::noneListedArea() const {
    return u"$A$1:$%1$%2"_s.arg(xl::columnLetters(templateColumns_)).arg(layout_.firstEntryRow - 1);
}

void RosterPages::switchSide() {
    newPage();
    firstSide_ = false;
    writeHeading();
    seqNo_ = 0;
}

int RosterPages::add(const xl::Value& guestNumber) {
    const int row = (pageNo_ - 1) * layout_.pageLength + layout_.firstEntryRow + lineCount_;
    ++seqNo_;
    sheet_.cells(row, 1).setValue(seqNo_);
    sheet_.cells(row, layout_.idColumn).setStoredValue(guestNumber);
    if (++lineCount_ == layout_.entriesPerPage) {
        newPage();
        writeHeading();
    }
    return row;
}

void RosterPages::newPage() {
    const int top = pageNo_ * layout_.pageLength + 1;
    const int length = layout_.pageLength;
    sheet_.range(sheet_.cells(1, 1), sheet_.cells(length, templateColumns_))
        .copy(sheet_.cells(top, 1));
    for (int r = 1; r <= length; ++r)
        sheet_.rows(top + r - 1).setRowHeight(sheet_.rowHeight(r));
    // Each roster page prints on a page of its own, under its own headings.
    sheet_.hPageBreaks().add(sheet_.cells(top, 1));
    const int firstEntry = top + layout_.firstEntryRow - 1;
    sheet_
        .range(sheet_.cells(firstEntry, 1),
               sheet_.cells(firstEntry + layout_.entriesPerPage - 1, layout_.idColumn))
        .clearContents();
    lineCount_ = 0;
    ++pageNo_;
    if (firstSide_)
        ++pageNoSide1_;
    else
        ++pageNoSide2_;
}

void RosterPages::writeHeading() {
    const int row = (pageNo_ - 1) * layout_.pageLength + 3;
    const Side side = firstSide_ ? Side::First : Side::Second;
    sheet_.cells(row, layout_.headingColumn)
        .setLiteral(sideHeading(names_, side, firstSide_ ? pageNoSide1_ : pageNoSide2_));
}

void clearRoster(xl::Worksheet& sheet, const RosterLayout& layout) {
    const int firstEntry = layout.firstEntryRow;
    sheet
        .range(sheet.cells(firstEntry, 1),
               sheet.cells(firstEntry + layout.entriesPerPage - 1, layout.idColumn))
        .clearContents();
    const int firstAdded = layout.pageLength + 1;
    xl::PageBreaks breaks = sheet.hPageBreaks();
    for (int i = breaks.count(); i >= 1; --i)
        if (breaks.location(i).row() >= firstAdded)
            breaks.remove(i);
    const xl::Range used = sheet.usedRange();
    const int last = used.row() + used.rowCount() - 1;
    if (last < firstAdded)
        return;
    xl::Range added = sheet.range(sheet.rows(firstAdded), sheet.rows(last));
    added.clear();
    added.setRowHeight(sheet.standardHeight());
}

} // namespace rosters
