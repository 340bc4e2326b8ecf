#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The kinds of tables, chairs, chair orders and placements of the floor layout, with the texts
// the arrangement stores and the shapes the sheet draws.
namespace layout {

enum class TableShape {
    Round = 0,
    Rectangle = 1,
    RoundedRectangle = 2,
    LongRound = 3,
    Octagon = 4
};
enum class ChairShape {
    Trapezoid = 0,
    Circle = 1,
    RoundedRectangle = 2,
    Octagon = 3,
    Pentagon = 4
};

// Placement of a batch: 0 and 1 fill a grid row by row or column by column, 2 and 3 lay
// staggered rows (formal dinner) with the full or the short rows first.
enum class Placement { Rows = 0, Columns = 1, StaggeredFullFirst = 2, StaggeredShortFirst = 3 };

// Chair orders: round and octagonal tables count 0 clockwise, 1 anticlockwise, 2 alternately
// right and left; rectangular tables 0 left to right, 1 clockwise, 2 anticlockwise, 3 alternately
// top and bottom, 4 top side only, 5 bottom side only.
namespace RoundOrder {
constexpr int Clockwise = 0;
constexpr int Anticlockwise = 1;
constexpr int Alternate = 2;
} // namespace RoundOrder
namespace SideOrder {
constexpr int LeftToRight = 0;
constexpr int Clockwise = 1;
constexpr int Anticlockwise = 2;
constexpr int Alternate = 3;
constexpr int TopOnly = 4;
constexpr int BottomOnly = 5;
} // namespace SideOrder

// Round and octagonal tables set their chairs on a circle; the other three along their sides.
bool isRoundFamily(TableShape shape);

// The sheet's AutoShape type of a table and of a chair.
int autoShapeType(TableShape shape);
int autoShapeType(ChairShape shape);

// A table's shape from the arrangement's text ("1.丸テーブル" … "5.八角形テーブル"; empty is
// round); nothing for any other text, which keeps the shape the table had.
std::optional<TableShape> tableShapeFromText(QStringView text);
QString tableShapeText(TableShape shape);
// A chair order from the arrangement's text for a table of `shape`; a text that matches none
// is clockwise.
int chairOrderFromText(QStringView text, TableShape shape);

} // namespace layout
