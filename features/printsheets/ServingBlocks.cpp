#include "features/printsheets/ServingBlocks.h"

#include "workbook/seatblocks/PrintTemplates.h"
#include "xl/core/Value.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;
using seatblocks::Side;

constexpr int kFirstRow = 10;
constexpr int kColumnPitch = 6;

QString blockName(int table, int part, bool across) {
    QString name = u"TblArea"_s + QString::number(table);
    if (across && part > 1)
        name += u"."_s + QString::number(part);
    return name;
}

ServingPart servingPart(const ServingInputs& in, const PrintTable& table, int k, bool across) {
    const BlockGeometry& g = in.geometry;
    const int seats = g.seatsPerTable();
    const int stacked = across ? 1 : table.link().tablesStacked();
    const int pairs = seats * stacked / 2;
    ServingPart p;
    p.part = k;
    const int gridRowPitch = in.withNames ? seats + 2 : seats / 2 + 2;
    p.origin = {(table.place.row - 1) * gridRowPitch + kFirstRow,
                (table.place.column - 1) * kColumnPitch + (table.place.shifted ? 5 : 2) +
                    kColumnPitch * (k - 1)};
    p.source = seatblocks::printtemplates::servingBlock(pairs, in.withNames);
    p.lastRow = p.origin.row + (in.withNames ? 2 * pairs : pairs);
    if (!in.formulas)
        return p;
    const QString name = blockName(table.number, k, across);
    const int r = p.origin.row;
    const int c = p.origin.column;
    if (!across) {
        const seatblocks::BlockOffset title = g.tableName();
        p.cells.push_back({{r, c + 2}, guardedLookup(name, title.row + 1, title.column + 1)});
        p.cells.push_back({{r + 2, c + 2}, headCount(name)});
    }
    const seatblocks::SeatCells left = g.seatCells(Side::Left);
    const seatblocks::SeatCells right = g.seatCells(Side::Right);
    for (int i = 1; i <= pairs; ++i) {
        const int pairRow = g.pairRowOffset(i) + 1; // INDEX counts from 1
        const auto lookup = [&](const seatblocks::BlockOffset& cell) {
            return guardedLookup(name, pairRow + cell.row, cell.column + 1);
        };
        const int y = in.withNames ? r + 2 * i - 1 : r + i;
        p.cells.push_back({{y, c}, lookup(left.dish)});
        p.cells.push_back({{y, c + 1}, lookup(left.gift)});
        if (in.withNames)
            p.cells.push_back({{y + 1, c}, lookup(left.nameLine)});
        p.cells.push_back({{y, c + 3}, lookup(right.gift)});
        p.cells.push_back({{y, c + 4}, lookup(right.dish)});
        if (in.withNames)
            p.cells.push_back({{y + 1, c + 3}, lookup(right.nameLine)});
    }
    return p;
}

} // namespace

ServingTable servingTable(const ServingInputs& in, const PrintTable& table) {
    ServingTable t;
    t.number = table.number;
    if (!table.isBuilt())
        return t;
    const seatblocks::TableLink link = table.link();
    const bool across = link.type == seatblocks::LinkType::Across;
    for (int k = 1; k <= link.partsAcross(); ++k)
        t.parts.push_back(servingPart(in, table, k, across));
    if (across) {
        // The group's heading and head count come from the table's column of "7.集計表".
        ServingPart& first = t.parts.front();
        const int column = table.number + 22;
        const int r = first.origin.row;
        const int c = first.origin.column;
        const QString summary = u"'7.集計表'!"_s;
        if (in.formulas) {
            first.cells.push_back(
                {{r, c + 2}, u"="_s + summary + u"R2C"_s + QString::number(column)});
            first.cells.push_back({{r + 2, c + 2},
                                   u"="_s + summary + u"R8C%1&\" ( \"&"_s.arg(column) + summary +
                                       u"R9C%1&\" )\""_s.arg(column)});
        }
        t.frame = {r, c, t.parts.back().lastRow, t.parts.back().origin.column + 4};
    } else {
        t.frame = {0, 0, 0, 0};
    }
    return t;
}

int servingColumnsThrough(int gridColumns) {
    // A grid column's block: five columns from the second of its six.
    return (gridColumns - 1) * kColumnPitch + 6;
}

QString guardedLookup(const QString& blockName, int row, int column) {
    // Written for every seat of every table: the digits without a locale's formatting, the
    // text concatenated at once.
    QString index = u"INDEX("_s % blockName % u',';
    xl::appendNumberText(index, row);
    index += u',';
    xl::appendNumberText(index, column);
    index += u')';
    return u"=IF(ISERROR("_s % index % u"),\"\","_s % index % u')';
}

QString headCount(const QString& blockName) {
    return u"=INDEX(%1,1,6) & \" ( \" & INDEX(%1,2,6) & \" )\""_s.arg(blockName);
}

DateChoice servingDate(bool ceremonyDateEmpty, bool receptionDateEmpty) {
    if (ceremonyDateEmpty && !receptionDateEmpty)
        return {u"披露宴日："_s, u"=IF(披露宴日=\"\",\"\",披露宴日)"_s};
    return {u"挙式日："_s, u"=IF(挙式日=\"\",\"\",挙式日)"_s};
}

QString dateFormatFor(const QString& setting) {
    const QChar first = setting.isEmpty() ? QChar() : setting.front();
    switch (first.unicode()) {
    case u'①':
        return u"yyyy\"年\"mm\"月\"dd\"日\""_s;
    case u'②':
        return u"yyyy\"年\"m\"月\"d\"日\""_s;
    case u'③':
        return u"ggge\"年\"mm\"月\"dd\"日\""_s;
    case u'⑤':
        return u"ge\"年\"mm\"月\"dd\"日\""_s;
    case u'⑥':
        return u"ge\"年\"m\"月\"d\"日\""_s;
    case u'⑦':
        return u"yyyy/mm/dd"_s;
    case u'⑧':
        return u"yyyy/m/d"_s;
    default:
        return u"ggge\"年\"m\"月\"d\"日\""_s;
    }
}

QString summaryLink(bool gifts, int line, int column) {
    return u"='7.集計表'!R%1C%2"_s.arg((gifts ? 30 : 15) + line).arg(column);
}

} // namespace printsheets
