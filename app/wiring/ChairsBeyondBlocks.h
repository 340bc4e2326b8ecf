#pragma once

#include <QString>

namespace tables {
class ArrangementGrid;
class TableStore;
} // namespace tables

namespace app::wiring {

// The planner's word on the tables whose own chairs (the per-table settings' seat total, CV of
// their row on "8.ﾃｰﾌﾞﾙ属性") differ from the seats of their block: every block of "3.席次入力"
// holds the event's seats per table, whatever a table's own chairs, and a linked table has them
// for each of its tables. Empty when every set seat total matches its seats.
QString chairsBeyondBlocksNote(const tables::ArrangementGrid& grid, const tables::TableStore& store,
                               int seatsPerTable);

} // namespace app::wiring
