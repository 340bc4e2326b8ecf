#include "features/imports/GuestImport.h"

#include "features/imports/BlockBackup.h"
#include "features/imports/GuestNoRange.h"
#include "features/imports/ImportTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/guests/GuestListNames.h"
#include "workbook/guests/GuestListRows.h"
#include "workbook/guests/PrincipalFill.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

// The thirteen guest-list names as they were, put back when an import that lengthened the list
// fails: a name the workbook lacked goes again.
class GuestListNamesKept {
public:
    GuestListNamesKept(xl::Workbook& book, const guests::GuestColumns& columns)
        : book_(book) {
        for (const guests::GuestListName& name : guests::guestListNames(columns, 0)) {
            const xl::Name* found = book.names().find(name.name);
            kept_.push_back(
                {name.name, found ? std::optional(found->refersToR1C1()) : std::nullopt});
        }
    }
    void restore() const {
        for (const auto& [name, refersTo] : kept_) {
            if (refersTo)
                book_.names().addR1C1(name, *refersTo);
            else if (xl::Name* added = book_.names().find(name))
                book_.names().remove(*added);
        }
    }

private:
    xl::Workbook& book_;
    std::vector<std::pair<QString, std::optional<QString>>> kept_;
};

constexpr int kNameColumn = 3;
constexpr int kSearchFromRow = 10000;
constexpr int kBehindSeat = 11;
constexpr int kFirstPrincipalRow = 4, kLastPrincipalRow = 7;
constexpr int kHistoryLastColumn = 10; // J, the user's name
} // namespace

int rowBelowLastName(xl::Worksheet& list) {
    return list.cells(kSearchFromRow, kNameColumn).end(xl::Direction::Up).row() + 1;
}

bool guestRowsFit(xl::Worksheet& list, const GuestNoRange& range) {
    const int last = guests::lastNumberedRow(list);
    const int missing = rowBelowLastName(list) + range.count() - 1 - last;
    return missing <= 0 || guests::rowsFitInList(last, missing);
}

QString guestImportHistory(const QString& sourceName, const GuestNoRange& range) {
    return sourceName + texts::kGuestHistoryOf.toString() + QString::number(range.start) + u"～"_s +
           QString::number(range.end) + texts::kGuestHistoryTail.toString();
}

int importGuests(const GuestImportSheets& sheets, const GuestListForm& form,
                 const GuestNoRange& range, const GuestImportStamp& stamp) {
    // A variant without a list of its own (an empty code, a code of a later program) completes
    // the import with the principals' rows as they are.
    const std::optional<guests::PrincipalFillColumns> principals =
        guests::principalFillColumns(form.fieldConfigCode, form.tableNameColumn);
    xl::Worksheet& source = sheets.sourceList;
    xl::Worksheet& edited = sheets.editedList;
    const int target = rowBelowLastName(edited);
    const int lastNumbered = guests::lastNumberedRow(edited);
    // Guests beyond the numbered rows would have no No.: the list is lengthened first, as the
    // rows command does.
    const int missingRows = target + range.count() - 1 - lastNumbered;
    if (missingRows > 0 && !guests::rowsFitInList(lastNumbered, missingRows))
        xl::fail(xl::ErrorNumber::SubscriptOutOfRange, texts::kRowsShort.toString());
    const int firstRow = range.start + kRowOfNo;
    const int lastRow = range.end + kRowOfNo;
    const int endColumn = form.columns.seat() + kBehindSeat;

    // What the import writes is kept first and put back when a step fails midway, so that the
    // edited file takes the import whole or not at all.
    int lastColumn = endColumn;
    if (principals)
        for (const int column : principals->columns)
            lastColumn = std::max(lastColumn, column);
    BlockBackup kept(edited.parent());
    kept.keep(edited.range(
        edited.cells(std::min(target, lastNumbered + 1), 1),
        edited.cells(target + range.count() - 1, std::max(lastColumn, guests::kGuestRowColumns))));
    const GuestListNamesKept names(edited.parent(), form.columns);
    kept.keep(edited.range(edited.cells(kFirstPrincipalRow, 1),
                           edited.cells(kLastPrincipalRow, lastColumn)));
    const int historyRow = binding::nextHistoryLineRow(sheets.editedSheet1);
    kept.keep(sheets.editedSheet1.range(
        sheets.editedSheet1.cells(historyRow, 1),
        sheets.editedSheet1.cells(historyRow + (missingRows > 0 ? 1 : 0), kHistoryLastColumn)));
    try {
        if (missingRows > 0) {
            const xl::Value lastNumber = edited.cells(lastNumbered, 1).value();
            const int newLast = guests::appendGuestRows(
                edited, form.columns, lastNumbered,
                lastNumber.isNumber() ? int(lastNumber.number()) : lastNumbered - kRowOfNo,
                missingRows);
            binding::appendHistoryLine(sheets.editedSheet1,
                                       guests::rowsAddedHistory(missingRows, newLast - kRowOfNo),
                                       stamp.userName, stamp.when);
        }
        source.range(source.cells(firstRow, kNameColumn), source.cells(lastRow, endColumn)).copy();
        edited.cells(target, kNameColumn).pasteSpecial(xl::PasteType::Formulas);
        if (form.tableNameColumn)
            edited.cells(target, form.columns.tableName())
                .resize(range.count(), 1)
                .setFormulaR1C1(u"=IF(RC[1]<>\"\",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),\"\")"_s);
        // The names arrive whole, with their formats and phonetic readings.
        source.range(source.cells(firstRow, kNameColumn), source.cells(lastRow, kNameColumn))
            .copy(edited.cells(target, kNameColumn));
        if (principals)
            guests::fillPrincipalRows(source, edited, *principals);
        binding::appendHistoryLine(sheets.editedSheet1, guestImportHistory(stamp.sourceName, range),
                                   stamp.userName, stamp.when);
    } catch (const xl::Error&) {
        kept.restore();
        names.restore();
        throw;
    }
    return target;
}

} // namespace imports
