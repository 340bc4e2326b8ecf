#include "features/printsheets/PrintBook.h"

#include "features/printsheets/PrintTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/seatblocks/SeatSheetCopy.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Constants.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace printsheets {

xl::Worksheet& PrintBook::sheet(QStringView name) const {
    return *edited->sheet(name.toString());
}

std::shared_ptr<xl::Worksheet> PrintBook::sheetHandle(QStringView name) const {
    return edited->sheet(name.toString());
}

bool PrintBook::hasSheet(QStringView name) const {
    for (const auto& s : edited->sheets()) {
        if (s->name() == name)
            return true;
    }
    return false;
}

xl::Worksheet& PrintBook::sheet1() const {
    return sheet(binding::sheet1Name(banquetMode));
}

bool Arrangement::oneGridColumn() const {
    const int columns = rightmostColumn != 0 ? rightmostColumn : highestColumn;
    return columns == 1;
}

Arrangement readArrangement(xl::Worksheet& tableAttributes, bool joinPages) {
    namespace store = tables::store;
    using tables::integerOf;
    Arrangement a;
    const auto cell = [&](int row, int column) {
        return tableAttributes.cells(row, column).value();
    };
    a.tableCount = integerOf(cell(2, store::kNumber));
    a.seatsPerTable = integerOf(cell(2, store::kName));
    a.geometry = seatblocks::readRecordedGeometry(tableAttributes);
    a.rightmostColumn = integerOf(cell(3, store::kRightmost));
    a.highestColumn = integerOf(cell(3, store::kGridCol));
    if (joinPages)
        a.highestPage = std::max(1, integerOf(cell(store::kPageMaximaRow, store::kPage)));
    for (int n = 1; n <= a.tableCount; ++n) {
        const int row = tables::TableStore::rowOf(n);
        PrintTable t;
        t.number = n;
        t.place.row = integerOf(cell(row, store::kGridRow));
        t.place.column = integerOf(cell(row, store::kGridCol));
        if (joinPages)
            t.page = std::max(1, integerOf(cell(row, store::kPage)));
        // The row-shift flags of grid rows 1 to 15 stand in U2:AI2.
        if (t.place.row >= 1 && t.place.row <= 15)
            t.place.shifted = integerOf(cell(2, store::kRowFlags + t.place.row - 1)) == 1;
        t.linkType = integerOf(cell(row, store::kLinkType));
        t.linkCount = std::max(1, integerOf(cell(row, store::kLinkCount)));
        a.tables.push_back(t);
    }
    return a;
}

int joinPageColumns(xl::Worksheet& tableAttributes) {
    namespace store = tables::store;
    const tables::TableStore pages(tableAttributes.shared_from_this());
    const tables::PageJoin join = tables::PageJoin::of(pages);
    if (join.highestPage <= 1)
        return join.highestPage;
    const int tables = tables::integerOf(tableAttributes.cells(2, store::kNumber).value());
    for (int n = 1; n <= tables; ++n) {
        const int row = tables::TableStore::rowOf(n);
        const xl::Value column = tableAttributes.cells(row, store::kGridCol).value();
        tableAttributes.cells(row, store::kSpare).setStoredValue(column);
        tableAttributes.cells(row, store::kGridCol)
            .setStoredValue(xl::Value(double(join.columnOf(pages, n))));
    }
    return join.highestPage;
}

void restorePageColumns(xl::Worksheet& tableAttributes) {
    namespace store = tables::store;
    const int tables = tables::integerOf(tableAttributes.cells(2, store::kNumber).value());
    for (int n = 1; n <= tables; ++n) {
        const int row = tables::TableStore::rowOf(n);
        tableAttributes.cells(row, store::kGridCol)
            .setStoredValue(tableAttributes.cells(row, store::kSpare).value());
    }
}

void writeFormalDinnerRows(const PrintBook& book, RowLabel label) {
    namespace store = tables::store;
    xl::Worksheet& attributes = book.sheet(binding::names::kTblZokusei);
    if (book.sheet1().range(u"D19").value().toString() != u"正餐型"_s ||
        !attributes.cells(1, store::kRowFlags).value().isEmpty())
        return;
    for (int k = 1; k <= 15; ++k) {
        attributes.cells(1, store::kRowFlags + k - 1)
            .setValue(label == RowLabel::NumberFirst ? u"%1行"_s.arg(k) : u"行 %1"_s.arg(k));
        attributes.cells(2, store::kRowFlags + k - 1).setValue(double(k % 2 == 1 ? 1 : 0));
    }
}

namespace {

// Clears `rect` in strips of columns from its right edge leftwards. The engine drops every
// emptied cell from its row's list and moves the cells behind it up; cleared from the left, a
// row of the copied seat-input sheet (hundreds of cells on the largest grid) moved its tail once
// per cell. The result is that of one clear of the whole area; whole rows, whose own formats only
// a clear of whole rows resets, are cleared at once.
void clearFromTheRight(const std::shared_ptr<xl::Worksheet>& sheet, const xl::Rect& rect) {
    if (rect.isWholeRows()) {
        xl::Range(sheet, rect).clear();
        return;
    }
    constexpr int kStripColumns = 32;
    for (int right = rect.right; right >= rect.left; right -= kStripColumns) {
        const int left = std::max(rect.left, right - kStripColumns + 1);
        xl::Range(sheet, xl::Rect{rect.top, left, rect.bottom, right}).clear();
    }
}

} // namespace

FreshSheet::FreshSheet(const PrintBook& book, const QString& finalName, const BuildOptions& options)
    : book_(book)
    , finalName_(finalName) {
    if (book.hasSheet(finalName))
        previous_ = book.sheetHandle(finalName);
    xl::Worksheet& seats = book.sheet(book.layout.seatSheet);
    xl::Worksheet& before = previous_ ? *previous_ : book.sheet(book.layout.insertBefore);
    // The copy's cells would all be cleared: it takes none, and is emptied over the area the
    // seat-input sheet's cells reach.
    const xl::Rect used = seats.usedRange().rect();
    sheet_ = seatblocks::copySeatInputSheet(seats, before, book.seatInputPassword, false);
    try {
        empty(options, used);
        // A rebuilt sheet keeps the paper, orientation and margins of the sheet it replaces, as
        // a sheet rebuilt in place keeps its page setup; a first build has the seat-input sheet's.
        if (previous_) {
            xl::PageSetup setup = sheet_->pageSetup();
            printing::copyPaperAndMargins(previous_->pageSetup(), setup);
        }
    } catch (...) {
        sheet_->deleteSheet();
        throw;
    }
}

void FreshSheet::empty(const BuildOptions& options, const xl::Rect& used) {
    // Everything the copy brought goes: its cells up to the seat-input area's extent and beyond
    // wherever the copy used more, and its drawings.
    const int lastRow = std::max(options.lastRow, used.bottom);
    const int lastColumn = std::max(options.lastColumn, used.right);
    const xl::Rect rect{1, 1, std::max(1, lastRow), std::max(1, lastColumn)};
    clearFromTheRight(sheet_, rect);
    // The area's cells unlocked and showing their formulas, so that the planner can type into
    // the print sheet under its protection: through its whole columns, one format record each.
    // The area's cells one by one would keep a record a cell, and a large grid's area reaches
    // twenty million cells: sheets of half a gigabyte that no reader opens again.
    xl::Range columns(sheet_, xl::Rect{1, 1, xl::kMaxRows, rect.right});
    columns.setLocked(false);
    columns.setFormulaHidden(false);
    xl::Range area(sheet_, rect);
    // The seat-input sheet's conditional formats (its progress box paints what it holds red) came
    // with the copy too: they would colour the print sheet's own cells.
    area.formatConditions().deleteAll();
    for (int i = sheet_->shapes().count(); i >= 1; --i)
        sheet_->shapes().item(i).remove();
}

FreshSheet::~FreshSheet() {
    if (replaced_ || !sheet_->isAlive())
        return;
    try {
        sheet_->deleteSheet();
    } catch (const std::exception&) {
        // The failure that ended the build is reported; a working sheet that cannot be removed
        // stays under its working name and the sheet it was to replace stays untouched.
    }
}

void FreshSheet::replace() {
    if (previous_) {
        previous_->unprotect(book_.seatInputPassword);
        previous_->deleteSheet();
    }
    sheet_->setName(finalName_);
    replaced_ = true;
}

void pasteTemplate(const PrintBook& book, const xl::Rect& source, xl::Worksheet& target,
                   xl::CellPos cell, bool formatsOnly) {
    xl::ProtectOptions options;
    options.password = book.templatesPassword;
    options.userInterfaceOnly = true;
    book.kanri->protect(options);
    book.kanri->setVisible(xl::SheetVisibility::Visible);
    xl::Range(book.kanri, source).copy();
    book.kanri->setVisible(xl::SheetVisibility::Hidden);
    const xl::Range destination = target.cells(cell.row, cell.column);
    destination.pasteSpecial(xl::PasteType::Formats);
    if (!formatsOnly)
        destination.pasteSpecial(xl::PasteType::Formulas);
}

void applyFont(const xl::Range& range, const FontBoxes& font, FontGroup group) {
    xl::RangeFont f = range.font();
    f.setName(font.name);
    f.setBold(isBold(font.style));
    f.setItalic(isItalic(font.style));
    f.setSize(sizePoints(group, font.size));
    f.setColorIndex(xl::xlAutomatic);
}

void showFinished(xl::Worksheet& sheet, QStringView cell) {
    sheet.activate();
    xl::Window window = sheet.parent().activeWindow();
    window.setView(xl::WindowView::Normal);
    window.setZoom(75);
    sheet.range(cell).select();
}

QString madeMessage(QStringView made, int tables, int seats) {
    return made.toString() + texts::kTableCount.toString() + QString::number(tables) +
           texts::kSeatCount.toString() + QString::number(seats);
}

void appendHistory(const PrintBook& book, const QString& message) {
    binding::appendHistoryLine(book.sheet1(), message, book.userName, book.now());
}

} // namespace printsheets
