#include "features/guestlist/ExportSheet.h"

#include "features/guestlist/ExportRules.h"
#include "features/guestlist/GuestListTexts.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace guestlist {

namespace {

constexpr QStringView kHeadTable = u"高砂";
const QStringView kHeadTableRoles[] = {u"新郎", u"新婦", u"御媒妁人", u"御媒妁令夫人"};

int wholeOr(const xl::Value& value, int fallback) {
    try {
        return tables::integerOf(value);
    } catch (const xl::Error&) {
        return fallback;
    }
}

QStringList symbols(xl::Worksheet& venue, int firstRow, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(venue.cellValue(firstRow + i, 2).toString());
    return list;
}

} // namespace

xl::Worksheet& exportSheet(xl::Workbook& edited, xl::Worksheet* headings) {
    if (std::shared_ptr<xl::Worksheet> found = edited.findSheet(kExportSheetName.toString()))
        return *found;
    std::shared_ptr<xl::Worksheet> sheet =
        edited.addSheet(nullptr, edited.sheet(edited.sheetCount()).get());
    sheet->setName(kExportSheetName.toString());
    if (headings) {
        const xl::Range source = headings->range(u"FZ1:HY1");
        const xl::Range destination = sheet->range(u"A1");
        source.copy();
        destination.pasteSpecial(xl::PasteType::Formats);
        destination.pasteSpecial(xl::PasteType::Values);
        edited.application().setCutCopyMode(false);
    }
    return *sheet;
}

QString exportProgressText(int row) {
    return u"データ確認中　(%1)"_s.arg(row >= 0 ? u" "_s + QString::number(row)
                                                : QString::number(row));
}

QString exportRefusal(xl::Worksheet& tableAttributes) {
    if (wholeOr(tableAttributes.cellValue(2, tables::store::kGridRow), 0) == 0)
        return texts::kExportNoSeatSheet.toString();
    return {};
}

ExportOutcome exportGuestList(const ExportBook& book, xl::Worksheet& sheet,
                              const guests::GuestColumns& columns,
                              const std::function<void(int row)>& onRow) {
    using namespace tables;
    xl::Worksheet& store = *book.tableAttributes;
    if (const QString refusal = exportRefusal(store); !refusal.isEmpty())
        return {false, refusal, 0};
    const int tableCount = wholeOr(store.cellValue(2, tables::store::kNumber), 0);
    if (tableCount <= 0)
        return {false, texts::kExportNoTables.toString(), 0};
    const int seatsPerTable = wholeOr(store.cellValue(2, tables::store::kName), 0);
    std::vector<xl::Value> stored;
    for (int n = 1; n <= tableCount; ++n)
        stored.push_back(store.cellValue(TableStore::rowOf(n), tables::store::kNumber));
    const std::vector<int> order = tableOrder(stored);

    xl::Worksheet& venue = *book.venue;
    const QStringList gifts = symbols(venue, 21, 10);
    const QStringList dishes = symbols(venue, 4, 5);
    const QString display = venue.range(u"O35").value().toString();
    const QString control = venue.range(u"O36").value().toString();

    xl::ManualCalculation manual(sheet.application());
    if (!sheet.range(u"A2").value().isEmpty()) {
        const xl::Range last = sheet.cells(1, 1).specialCells(xl::CellType::LastCell);
        sheet.range(sheet.range(u"A2"), last).clear();
    }
    xl::Worksheet& guests = *book.guests;
    const int lastRow = guests.cells(65535, 3).end(xl::Direction::Up).row();
    const int first = columns.firstRow();
    const int relation = columns.title();
    int out = 2;
    for (int r = first; r <= lastRow + 10; ++r) {
        if (onRow)
            onRow(r);
        const xl::Value name = guests.cellValue(r, columns.name());
        const xl::Value table = guests.cellValue(r, columns.table());
        if (name.toString().isEmpty() || table.toString().isEmpty())
            continue;
        if ((r == first + 2 || r == first + 3) &&
            guests.cellValue(r, columns.attendance()).toString().isEmpty())
            continue;
        const bool headTable = table.toString() == kHeadTable;
        const int t = headTable ? 0 : wholeOr(table, 0);
        // A table outside the layout has no place in it: its guests go out with table 0.
        const bool inLayout = t >= 1 && t <= tableCount;
        const int linkCount =
            inLayout
                ? std::max(
                      1,
                      wholeOr(store.cellValue(TableStore::rowOf(t), tables::store::kLinkCount), 1))
                : 1;
        // A column left empty holds nothing, as an empty text written to a cell leaves it.
        std::vector<xl::Value> row(kExportColumns);
        row[0] = inLayout ? order[std::size_t(t - 1)] : 0;
        const xl::Value seat = guests.cellValue(r, columns.seat());
        const double halfSize = seatsPerTable * linkCount / 2.0;
        if (!seat.toString().isEmpty() && !headTable && seat.isNumber()) {
            const HalfSeat place = halfSeat(seat.number(), halfSize);
            row[1] = place.half;
            row[2] = place.seat;
        } else {
            row[1] = 0;
            row[2] = 0;
        }
        const SplitName split = splitName(name.toString());
        row[3] = split.family;
        if (!split.given.isEmpty())
            row[4] = split.given;
        row[5] = guests.cellValue(r, columns[18]);
        row[6] = guests.cellValue(r, columns[22]);
        if (!headTable)
            row[7] = guests.cellValue(r, columns.side());
        else if (r >= first && r < first + 4)
            row[7] = kHeadTableRoles[r - first].toString();
        const QString relationText =
            relationShown(guests.cellValue(r, relation).toString(), display, control);
        if (!relationText.isEmpty())
            row[8] = relationText;
        for (int c = 11; c < 46; ++c)
            row[std::size_t(c)] = 0;
        row[std::size_t(10 +
                        symbolPosition(guests.cellValue(r, columns.gift()).toString(), gifts))] = 1;
        row[std::size_t(
            30 + symbolPosition(guests.cellValue(r, columns.dish()).toString(), dishes))] = 1;
        const QString right = guests.cellValue(r, relation + 1).toString();
        const qsizetype hyphen = right.indexOf(u'-');
        if (hyphen >= 0) {
            row[46] = right.left(hyphen);
            row[47] = right.mid(hyphen + 1);
        }
        row[48] = guests.cellValue(r, relation + 2);
        row[49] = guests.cellValue(r, relation + 3);
        xl::ValueGrid grid(1, kExportColumns);
        for (int c = 0; c < kExportColumns; ++c)
            grid.at(1, c + 1) = row[std::size_t(c)];
        sheet.cells(out, 1).resize(1, kExportColumns).setStoredValues(grid);
        ++out;
    }
    return {true, {}, out - 2};
}

} // namespace guestlist
