#include "features/imports/GuestImport.h"

#include "features/imports/GuestNoRange.h"
#include "features/imports/BlockBackup.h"
#include "features/imports/ImportTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/guests/PrincipalFill.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace imports {

namespace {
constexpr int kNameColumn = 3;
constexpr int kSearchFromRow = 10000;
constexpr int kBehindSeat = 11;
constexpr int kFirstPrincipalRow = 4, kLastPrincipalRow = 7;
constexpr int kHistoryLastColumn = 10; // J, the user's name
} // namespace

int rowBelowLastName(xl::Worksheet& list) {
    return list.cells(kSearchFromRow, kNameColumn).end(xl::Direction::Up).row() + 1;
}

int lastNumberedRow(xl::Worksheet& list) {
    return list.cells(kSearchFromRow, 1).end(xl::Direction::Up).row();
}

QString guestImportHistory(const QString& sourceName, const GuestNoRange& range) {
    return sourceName + texts::kGuestHistoryOf.toString() + QString::number(range.start) + u"～"_s +
           QString::number(range.end) + texts::kGuestHistoryTail.toString();
}

int importGuests(const GuestImportSheets& sheets, const GuestListForm& form,
                 const GuestNoRange& range, const GuestImportStamp& stamp) {
    const std::optional<guestcheck::PrincipalFillColumns> principals =
        guestcheck::principalFillColumns(form.fieldConfigCode, form.tableNameColumn);
    if (!principals)
        throw xl::Error(5, texts::kUnknownFieldConfig.toString());
    xl::Worksheet& source = sheets.sourceList;
    xl::Worksheet& edited = sheets.editedList;
    const int target = rowBelowLastName(edited);
    const int firstRow = range.start + kRowOfNo;
    const int lastRow = range.end + kRowOfNo;
    const int endColumn = form.columns.seat() + kBehindSeat;

    // What the import writes is kept first and put back when a step fails midway, so that the
    // edited file takes the import whole or not at all.
    int lastColumn = endColumn;
    for (const int column : principals->columns)
        lastColumn = std::max(lastColumn, column);
    BlockBackup kept(edited.parent());
    kept.keep(edited.range(edited.cells(target, 1),
                           edited.cells(target + range.count() - 1, lastColumn)));
    kept.keep(edited.range(edited.cells(kFirstPrincipalRow, 1),
                           edited.cells(kLastPrincipalRow, lastColumn)));
    const int historyRow = workbook::nextHistoryLineRow(sheets.editedSheet1);
    kept.keep(sheets.editedSheet1.range(sheets.editedSheet1.cells(historyRow, 1),
                                        sheets.editedSheet1.cells(historyRow, kHistoryLastColumn)));
    try {
        source.range(source.cells(firstRow, kNameColumn), source.cells(lastRow, endColumn)).copy();
        edited.cells(target, kNameColumn).pasteSpecial(xl::PasteType::Formulas);
        if (form.tableNameColumn)
            for (int row = target; row < target + range.count(); ++row)
                edited.cells(row, form.columns.tableName())
                    .setFormulaR1C1(u"=IF(RC[1]<>\"\",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),\"\")"_s);
        // The names arrive whole, with their formats and phonetic readings.
        source.range(source.cells(firstRow, kNameColumn), source.cells(lastRow, kNameColumn))
            .copy(edited.cells(target, kNameColumn));
        guestcheck::fillPrincipalRows(source, edited, *principals);
        workbook::appendHistoryLine(sheets.editedSheet1,
                                    guestImportHistory(stamp.sourceName, range), stamp.userName,
                                    stamp.when);
    } catch (const xl::Error&) {
        kept.restore();
        throw;
    }
    return target;
}

} // namespace imports
