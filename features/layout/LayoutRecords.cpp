/*
 * Writes drawn tables and chairs as rows on two sheets and reads them back, finding each row
 * through the record block. append advances the caller's counters, and those counters alone decide
 * where the next rows land and how far reading and clearing reach. The totals rows store the
 * counters on the sheets, so counters() can pick up the count again later. Reading goes by the
 * cells as they stand, so values edited by hand come back in place of the drawn ones.
 */
#include "features/layout/LayoutRecords.h"

#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Columns of a drawing record and of a chair record.
namespace TableColumn {
// The columns count from 1. Reading uses these constants, but append writes most values by their
// place in a list, so a moved column has to change in both.
constexpr int Number = 1, Name = 2, Color = 3, FontColor = 4, FontSize = 5, Chairs = 6, X = 7,
              Y = 8, Unit = 9, Mode = 10;
}
namespace ChairColumn {
constexpr int Table = 1, Chair = 2, Name = 3, Color = 4, FontColor = 5, FontSize = 6;
}

// Fills consecutive cells from column 1 with a one-row grid set in a single call; a value's
// position in the list is its column.
void writeRow(xl::Worksheet& sheet, int row, std::initializer_list<xl::Value> values) {
    xl::ValueGrid grid(1, int(values.size()));
    int column = 1;
    for (const auto& value : values)
        grid.at(1, column++) = value;
    sheet.range(sheet.cells(row, 1), sheet.cells(row, grid.columns())).setValues(grid);
}

xl::Value valueAt(const xl::Worksheet& sheet, int row, int column) {
    return sheet.cellValue(row, column);
}

// Takes what a hand-edited cell may hold: a number loses its fraction (12.7 gives 12), a text such
// as "12" is parsed, and a blank or other text gives 0.
int wholeNumberAt(const xl::Worksheet& sheet, int row, int column) {
    const xl::Value v = valueAt(sheet, row, column);
    if (v.isNumber())
        return int(v.number());
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

LayoutRecords::LayoutRecords(xl::Worksheet& tables, xl::Worksheet& chairs, RecordBlock block)
    : tables_(tables)
    , chairs_(chairs)
    , block_(block) {}

// Reads the tables sheet only; the chairs sheet carries the same three totals but is not
// consulted. The column order matches that of writeTotals.
Counters LayoutRecords::counters() const {
    const int row = block_.tableTotalsRow();
    return {wholeNumberAt(tables_, row, 1), wholeNumberAt(tables_, row, 2),
            wholeNumberAt(tables_, row, 3)};
}

void LayoutRecords::writeCaptions() {
    for (xl::Worksheet* sheet : {&tables_, &chairs_}) {
        const int row = sheet == &tables_ ? block_.tableTotalsRow() : block_.chairTotalsRow();
        writeRow(*sheet, row - 1, {u"ﾃｰﾌﾞﾙ総数"_s, u"椅子総数"_s, u"ｸﾞﾙｰﾌﾟ総数"_s});
    }
    // Record 0 is the row just above the first record. It tells which columns may be changed by
    // hand (変更可) and which may not (不可), with the column captions one row higher. In the standard
    // block these are rows 5 and 4.
    const int tableRow = block_.tableRow(0);
    writeRow(tables_, tableRow - 1,
             {u"ﾃｰﾌﾞﾙ番号"_s, u"ﾃｰﾌﾞﾙ名"_s, u"ﾃｰﾌﾞﾙｶﾗｰ"_s, u"ﾌｫﾝﾄｶﾗｰ"_s, u"ﾌｫﾝﾄｻｲｽﾞ"_s,
              u"椅子の数"_s, u"描画位置X"_s, u"描画位置Y"_s, u"単位"_s, u"描画ﾓｰﾄﾞ"_s});
    writeRow(tables_, tableRow,
             {u"不可"_s, u"変更可"_s, u"変更可"_s, u"変更可"_s, u"変更可"_s, u"不可"_s, u"不可"_s,
              u"不可"_s, u"不可"_s, u"不可"_s});
    const int chairRow = block_.chairRow(0);
    writeRow(chairs_, chairRow - 1,
             {u"ﾃｰﾌﾞﾙ番号"_s, u"椅子番号"_s, u"椅子名"_s, u"椅子ｶﾗｰ"_s, u"ﾌｫﾝﾄｶﾗｰ"_s, u"ﾌｫﾝﾄｻｲｽﾞ"_s,
              u"ErrChk"_s});
    writeRow(
        chairs_, chairRow,
        {u"不可"_s, u"不可"_s, u"変更可"_s, u"変更可"_s, u"変更可"_s, u"変更可"_s, u"変更可"_s});
}

void LayoutRecords::append(const TableRecord& table, const std::vector<ChairRecord>& chairs,
                           Counters& counters) {
    // Captions go in only while no table is counted, so later tables of the same run leave them
    // alone.
    if (counters.tables == 0)
        writeCaptions();
    ++counters.tables;
    // Chairs of all tables share one unbroken run of rows, so the counter is raised before the row
    // is taken. If table 1 has 8 chairs, the first chair of table 2 is the 9th and lands in row 14
    // of the standard block.
    for (const ChairRecord& chair : chairs) {
        ++counters.chairs;
        writeRow(chairs_, block_.chairRow(counters.chairs),
                 {chair.table, chair.chair, chair.name, chair.colorNumber, chair.fontColor,
                  chair.fontSize});
    }
    const int row = block_.tableRow(counters.tables);
    // The number written is the advanced counter, not table.number. The name stays blank here and
    // the list stops before the mode; both cells are filled separately below.
    writeRow(tables_, row,
             {counters.tables, xl::Value(), table.colorNumber, table.fontColor, table.fontSize,
              table.chairs, double(table.centreX), double(table.centreY), table.unit});
    if (table.name.isText())
        tables_.cells(row, TableColumn::Name).setLiteral(table.name.text());
    else
        tables_.cells(row, TableColumn::Name).setValue(table.name);
    tables_.cells(row, TableColumn::Mode).setLiteral(table.mode);
    // The totals follow the rows they count, on both sheets.
    writeTotals(counters);
}

void LayoutRecords::writeTotals(const Counters& counters) {
    writeRow(tables_, block_.tableTotalsRow(),
             {counters.tables, counters.chairs, counters.batchGroups});
    writeRow(chairs_, block_.chairTotalsRow(),
             {counters.tables, counters.chairs, counters.batchGroups});
}

void LayoutRecords::writeBatchGroups(int batchGroups) {
    tables_.cells(block_.tableTotalsRow(), 3).setValue(batchGroups);
    chairs_.cells(block_.chairTotalsRow(), 3).setValue(batchGroups);
}

// Row n is found by position, while the number in the record comes from its cell. Centres are read
// as whole numbers, so a fraction in the cell is dropped.
std::vector<TableRecord> LayoutRecords::tables(int count) const {
    std::vector<TableRecord> records;
    // A negative count cast to an unsigned size would ask for an enormous reservation, so it is
    // held at 0; the loop then adds nothing.
    records.reserve(std::size_t(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        const int row = block_.tableRow(n);
        TableRecord r;
        r.number = wholeNumberAt(tables_, row, TableColumn::Number);
        r.name = valueAt(tables_, row, TableColumn::Name);
        r.colorNumber = wholeNumberAt(tables_, row, TableColumn::Color);
        r.fontColor = wholeNumberAt(tables_, row, TableColumn::FontColor);
        r.fontSize = wholeNumberAt(tables_, row, TableColumn::FontSize);
        r.chairs = wholeNumberAt(tables_, row, TableColumn::Chairs);
        r.centreX = float(wholeNumberAt(tables_, row, TableColumn::X));
        r.centreY = float(wholeNumberAt(tables_, row, TableColumn::Y));
        r.unit = valueAt(tables_, row, TableColumn::Unit).toString();
        r.mode = valueAt(tables_, row, TableColumn::Mode).toString();
        records.push_back(r);
    }
    return records;
}

std::map<std::pair<int, int>, ChairRecord> LayoutRecords::chairs(int count) const {
    std::map<std::pair<int, int>, ChairRecord> records;
    for (int i = 1; i <= count; ++i) {
        const int row = block_.chairRow(i);
        ChairRecord r;
        r.table = wholeNumberAt(chairs_, row, ChairColumn::Table);
        r.chair = wholeNumberAt(chairs_, row, ChairColumn::Chair);
        r.name = valueAt(chairs_, row, ChairColumn::Name);
        r.colorNumber = wholeNumberAt(chairs_, row, ChairColumn::Color);
        r.fontColor = wholeNumberAt(chairs_, row, ChairColumn::FontColor);
        r.fontSize = wholeNumberAt(chairs_, row, ChairColumn::FontSize);
        // emplace keeps the first record of a table and chair pair; a later row repeating the same
        // pair is ignored.
        records.emplace(std::pair{r.table, r.chair}, r);
    }
    return records;
}

// Needs the counters as they stood when the rows were recorded, since they give the last row to
// empty. They are not changed here, so the caller resets its own.
void LayoutRecords::clear(const Counters& counters) {
    // With no tables the end row would be tableRow(0), the row of the change marks, so the range
    // is skipped; the chairs follow the same rule.
    if (counters.tables > 0)
        tables_
            .range(tables_.cells(block_.tableRow(1), 1),
                   tables_.cells(block_.tableRow(counters.tables), TableColumn::Mode))
            .clearContents();
    if (counters.chairs > 0)
        chairs_
            .range(chairs_.cells(block_.chairRow(1), 1),
                   chairs_.cells(block_.chairRow(counters.chairs), 7))
            .clearContents();
    // Tables and chairs go back to 0, but the batch group total is kept.
    writeTotals({0, 0, counters.batchGroups});
}

} // namespace layout
