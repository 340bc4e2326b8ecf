#pragma once

#include "features/layout/TableShapes.h"

#include <QPointF>
#include <QString>
#include <array>
#include <vector>

// Where the tables of a batch go: the top-left corner of each table's box in points, from the
// batch's frame and either the table's index in the batch or its stored place on the grid.
namespace layout {

// The batch's frame in points: the first table's box corner (for the current table's size),
// the pitches between columns and rows, and the slope added per column in row-by-row grids.
struct BatchFrame {
    float left = 0;
    float top = 0;
    float columnPitch = 0;
    float rowPitch = 0;
    float slope = 0;
};

// Grid placements (Rows, Columns) by the 0-based index of the table in the batch.
QPointF gridPosition(int index, Placement placement, int columns, int rows,
                     const BatchFrame& frame);

// A table's row and place in staggered rows, both from 1.
struct StaggeredSlot {
    int row = 1;
    int place = 1;
    friend bool operator==(const StaggeredSlot&, const StaggeredSlot&) = default;
};
// The slots of `tables` tables: full rows hold `fullRow` tables, short rows one fewer; with
// StaggeredFullFirst the odd rows are full, with StaggeredShortFirst the even rows.
std::vector<StaggeredSlot> staggeredSlots(int tables, int fullRow, Placement placement);
// Short rows stand half a column pitch right, between the tables of the full rows.
QPointF staggeredPosition(const StaggeredSlot& slot, Placement placement, const BatchFrame& frame);

// The stored arrangement of the seating chart: each guest table's place on the grid of the
// arrangement dialog and the grid rows shifted right by half a column.
enum class Link { Single = 1, Across = 2, Down = 3 };
struct ArrangedTable {
    QString name;
    int gridRow = 1;    // from 1
    int gridColumn = 1; // from 1
    Link link = Link::Single;
    int linkCount = 1;       // tables joined into this one, 2 to 4 when linked
    int rightmostColumn = 0; // the last grid column the table covers
};
struct Arrangement {
    static constexpr int kGridRows = 25; // the rows of the largest arrangement grid

    std::vector<ArrangedTable> tables; // table t at index t − 1
    std::array<bool, kGridRows> shiftedRows{};
    int layoutType27 = 1; // the 27-column layout's type; 2 and 3 count plain grid columns

    bool isShifted(int gridRow) const;
    // The rightmost occupied grid column: linked tables count with the columns they cover,
    // except in the 27-column types 2 and 3.
    int lastColumn() const;
};

// A guest table at its stored place: linked tables are centred on the cells they cover, a
// shifted row stands half a column right.
QPointF chartGridPosition(const ArrangedTable& table, const Arrangement& arrangement,
                          const BatchFrame& frame);
// The same in staggered rows: links and shifts are not read, every odd grid row is shifted.
QPointF chartStaggeredPosition(const ArrangedTable& table, const BatchFrame& frame);
// The head table, centred over the occupied columns of the guests' pitch `guestPitch`, half a
// pitch further right when a table of the last column stands in a shifted row (in staggered
// placements: in an odd row).
QPointF headTablePosition(const Arrangement& arrangement, bool staggered, float guestPitch,
                          const BatchFrame& frame);

} // namespace layout
