#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "features/layout/Road.h"

#include <functional>
#include <optional>
#include <vector>

namespace layout {

// Reports the table whose group is being made again (from 1), and 0 once the groups are made.
using RegroupingProgress = std::function<void(int table)>;

struct TableReapplyOptions {
    bool showNames = true; // "ﾃｰﾌﾞﾙ番号表示": the name becomes the label, else it is emptied
    bool joinAll = false; // "全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化": all table groups become one batch group
    RegroupingProgress regrouping = {};
};

struct ChairReapplyOptions {
    bool showNumbers = true; // the seat display setting, or "椅子番号表示"
    bool joinAll = false;
    // The mode of the workbook, for a head-table flag (DC2) that is still empty and records
    // that do not say which table is the head table.
    bool banquetMode = false;
    RegroupingProgress regrouping = {};
};

// The re-apply commands: the records of "8.ﾃｰﾌﾞﾙ属性" and "9.椅子属性", edited by the user, are
// carried back onto the drawn shapes. The groups are dissolved, the loose shapes changed and the
// groups made again from the shapes that still stand; a shape moved, recoloured or deleted by
// hand is passed over without disturbing the others.
class LayoutReapply {
public:
    LayoutReapply(LayoutBook& book, const DrawingSettings& settings, Road road);

    // Table labels, fills and label fonts: every table, the seating chart's too, takes the
    // palette colour of its record's colour number. False, after a message, when no table is
    // recorded.
    bool reapplyTables(Counters& counters, const TableReapplyOptions& options);
    // Chair texts and fonts, matched to their records by table and chair number, and the table
    // labels with the guest table's number and, for simulated layouts (a side in DE6 of
    // "8.ﾃｰﾌﾞﾙ属性"), its side and rank from DE:DF of its row. The head table is the one recorded
    // as drawn so; records without the drawing mode (older workbooks) take it from the head-table
    // flag DC2, the first table being the head table when it is on. An empty flag is written from
    // the records, else from the mode. The general page also recolours its chairs and leaves the
    // table labels alone.
    bool reapplyChairs(Counters& counters, const ChairReapplyOptions& options);

private:
    struct Session;
    // The start of both commands: an empty layout is refused with a message; otherwise the
    // workbook is bound in `bound`, the records read and the groups dissolved.
    std::optional<Session> begin(LayoutBookScope& bound, const Counters& counters);

    LayoutBook& book_;
    const DrawingSettings& settings_;
    Road road_;
};

} // namespace layout
