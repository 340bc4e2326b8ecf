#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace xl {
class Worksheet;
}

// The records a drawing leaves on "8.ﾃｰﾌﾞﾙ属性" (one row per drawn table, columns A to J) and
// "9.椅子属性" (one row per drawn chair, columns A to G), with their totals and captions. The
// simple page and the seating chart keep the standard block; the general-purpose page keeps its
// own block lower down on both sheets.
namespace layout {

// Where a block lies: rows are offset from the standard block's (totals in row 2, records from
// row 6). The general block's chairs start below the most chairs the standard block can take
// (625 tables of 50 chairs), so that neither block reaches the other.
struct RecordBlock {
    int tableRowOffset = 0;
    int chairRowOffset = 0;

    static RecordBlock standard() { return {0, 0}; }
    static RecordBlock general() { return {1000, 40000}; }
    int tableRow(int table) const { return tableRowOffset + 5 + table; }
    int chairRow(int chair) const { return chairRowOffset + 5 + chair; }
    int tableTotalsRow() const { return tableRowOffset + 2; }
    int chairTotalsRow() const { return chairRowOffset + 2; }
};

// The totals: tables and chairs recorded since the last clear, and the batch groups made.
struct Counters {
    int tables = 0;
    int chairs = 0;
    int batchGroups = 0;
    friend bool operator==(const Counters&, const Counters&) = default;
};

// A drawing record: one drawn table.
struct TableRecord {
    int number = 0; // the drawing number n: names Tbl<n>, Smb<n>
    xl::Value name; // ﾃｰﾌﾞﾙ名: text, or the number n on the simple and general pages
    int colorNumber = 0; // ﾃｰﾌﾞﾙｶﾗｰ: a palette number
    int fontColor = 1;   // an application colour index
    int fontSize = 16;
    int chairs = 0;    // chairs drawn and recorded for the table
    float centreX = 0; // in `unit`, whole units
    float centreY = 0;
    QString unit;
    QString mode; // the drawing mode that drew the table ("Takasago", "A", "CTakasago", "C", "B")
};

// A chair record: one drawn chair.
struct ChairRecord {
    int table = 0;
    int chair = 0;
    xl::Value name; // 椅子名: the number shown on the chair (or a text typed over it)
    int colorNumber = 0;
    int fontColor = 1;
    int fontSize = 5;
};

class LayoutRecords {
public:
    LayoutRecords(xl::Worksheet& tables, xl::Worksheet& chairs, RecordBlock block);

    // The totals rows, as the main window loads them when a workbook is chosen.
    Counters counters() const;
    // Records a drawn table with its chairs after the tables before it: captions with the
    // first table, the records, then the totals of both sheets. Advances `counters`.
    void append(const TableRecord& table, const std::vector<ChairRecord>& chairs,
                Counters& counters);
    void writeTotals(const Counters& counters);
    // Writes only the batch-group total (ｸﾞﾙｰﾌﾟ総数) of both sheets.
    void writeBatchGroups(int batchGroups);

    // The records of tables 1 … `count` as they now stand, edited by hand or not.
    std::vector<TableRecord> tables(int count) const;
    // The chair records of `chairs` rows, keyed by table and chair number.
    std::map<std::pair<int, int>, ChairRecord> chairs(int count) const;

    // Empties the records of both sheets up to the last one recorded, keeping the captions.
    void clear(const Counters& counters);

private:
    void writeCaptions();

    xl::Worksheet& tables_;
    xl::Worksheet& chairs_;
    RecordBlock block_;
};

} // namespace layout
