#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "features/layout/Road.h"

#include <optional>
#include <vector>

namespace layout {

struct TableReapplyOptions {
    bool showNames = true; // "ﾃｰﾌﾞﾙ番号表示": the name becomes the label, else it is emptied
    bool joinAll = false; // "全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化": all table groups become one batch group
};

struct ChairReapplyOptions {
    bool showNumbers = true; // the seat display setting, or "椅子番号表示"
    bool joinAll = false;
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
    // labels with the guest table's number and, for simulated layouts, its side and rank; the
    // head table is the one recorded as drawn so, and a workbook without the head-table flag
    // (DC1:DC2 of "8.ﾃｰﾌﾞﾙ属性") gets it from the records. The general page also recolours its
    // chairs and leaves the table labels alone.
    bool reapplyChairs(Counters& counters, const ChairReapplyOptions& options,
                       const SeatingChart* chart = nullptr);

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
