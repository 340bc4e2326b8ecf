#pragma once

#include "features/layout/TableShapes.h"
#include "workbook/tables/AttributeDefaults.h"

#include <vector>

// Where the chairs of one table go, before the table's group is turned or mirrored. Each chair is
// added with the chair's width and height at a box corner, then flipped and turned about its own
// centre; chair k is named after its table with "-k".
namespace layout {

// A box in points on the sheet: the table as drawn, unturned.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct ChairSet {
    TableShape table = TableShape::Round;
    Box box;
    double chairWidth = 0;  // along the table's edge
    double chairHeight = 0; // towards the table
    double gap = 0;         // between the table's edge and the chairs
    int count = 0;          // chairs of the table
    int order = 0;          // RoundOrder or SideOrder
    int sideChairs = 0;     // chairs on each long side when the table has end chairs
    int endChairs = 0;      // chairs on each end; 0 puts every chair on the long sides
    bool headTable = false; // a head table spaces top-only and bottom-only chairs by fixed parts
    // Trapezoid chairs are flipped to face the table by application versions 11 and older;
    // later versions draw them the right way up.
    bool flipTrapezoids = false;
    bool trapezoidChairs = false;
};

struct ChairPlacement {
    int number = 0; // k, from 1
    double left = 0;
    double top = 0;
    double rotation = 0; // degrees clockwise about the chair's centre
    bool flipVertical = false;
};

// The chairs of any table: a circle round round and octagonal tables, the long sides of the
// others, all four sides when the table has end chairs.
std::vector<ChairPlacement> placeChairs(const ChairSet& set);

// The end-chair rules are the table attributes' own, shared with the arrangement's defaults.
using tables::cappedEndChairs;
using tables::defaultLongRoundEnds;
// Chairs on each long side beside `ends` end chairs: half of the rest, halves to even.
int sideChairsBeside(int chairs, int ends);

// The name that the seating chart gives chair k of a table with `chairs` chairs: round and
// octagonal tables in clockwise order count from the middle of the far side, long-round tables
// from the middle of the top side; every other table, and every other draw, names chair k "k".
struct ChairNaming {
    bool seatingChart = false;
    TableShape table = TableShape::Round;
    int order = 0;
    int endChairs = 0;
};
double chairName(int chair, int chairs, const ChairNaming& naming);

// The turn and mirror of a table's group: the table's angle (an octagon drawn turned by 22.5
// degrees is turned back), mirrored horizontally for the anticlockwise orders and, on the simple
// and seating-chart pages, for rectangular tables in left-to-right order at 90 degrees or more.
struct GroupTurn {
    double rotation = 0;
    bool mirror = false;
};
GroupTurn groupTurn(TableShape shape, int order, double angle, bool generalPage);
// The turn given to an octagonal table shape before its group is made.
constexpr double kOctagonTurn = 22.5;

} // namespace layout
