#pragma once

#include "features/simlayout/RankingBoard.h"
#include "workbook/tables/AttributeDefaults.h"

namespace tables {
class TableStore;
} // namespace tables
namespace xl {
class Worksheet;
}

// The attributes of the simulated tables that the drawing takes (TblZokuseiSimSet): what the
// table's row already holds wins, the rest follows the link, the seats and the main window's
// simple page, and the colours always follow the table's side.
namespace simlayout {

struct SideColors {
    QString table;
    QString chair;
};
// "H" colour texts: no side light green, the groom's side light blue, the bride's side pink.
SideColors sideColors(Side side);

// One table's attributes: `stored` the set cells of its row (its colours are not read),
// `previous` what the lists held, `side` its side in the ranking.
tables::TableAttributes simTableAttributes(const tables::StoredAttributes& stored,
                                           const tables::TableAttributes& previous,
                                           const tables::GridTable& table, Side side,
                                           const tables::AttributeInputs& inputs);

// Writes the attribute block of the tables' rows (L and CV to DF, with each table's side and
// rank) and the captions of row 4 (CV4:DF4).
void writeSimAttributes(tables::TableStore& store,
                        const std::vector<tables::TableAttributes>& tables,
                        const RankingBoard& board);

} // namespace simlayout
