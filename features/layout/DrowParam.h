#pragma once

#include "features/layout/Colors.h"
#include "features/layout/DrawingInputs.h"
#include "features/layout/Placement.h"
#include "features/layout/TableShapes.h"
#include "features/layout/Units.h"

#include <QString>
#include <optional>

// DrowParam: the parameters one table is drawn with, built afresh for every table from the pages,
// the settings and the seating chart, lengths in the chosen unit and derived in points.
namespace layout {

// What a drawing draws: the simple page's head table and guest tables, the seating chart's head
// table and guest tables, or a batch of the general-purpose page.
enum class DrawMode { HeadTable, Guests, ChartHeadTable, Chart, General };
// "Takasago", "A", "CTakasago", "C", "B".
QString modeText(DrawMode mode);
bool isSeatingChart(DrawMode mode);
bool isHeadTable(DrawMode mode);

struct DrowParam {
    DrawMode mode = DrawMode::Guests;
    Unit unit = Unit::Millimetre;

    // In the chosen unit.
    float tableWidth = 0;
    float tableDepth = 0;
    float angle = 0;
    float columnPitch = 0;
    float rowPitch = 0;
    float guestColumnPitch = 0; // the guests' pitch, over which a chart's head table is centred
    float chairWidth = 0;
    float chairDepth = 0;
    float startX = 0; // centre of the batch's first table
    float startY = 0;
    float slope = 0; // Y added per column of a row-by-row grid

    int tables = 1;
    int columns = 1;
    int rows = 1;
    int chairs = 0;
    int sideChairs = 0; // with end chairs: chairs on each long side
    int endChairs = 0;  // chairs on each end
    TableShape shape = TableShape::Rectangle;
    ChairShape chairShape = ChairShape::Circle;
    Placement placement = Placement::Rows;
    int chairOrder = 0;
    int tableColorNumber = 0; // recorded on "8.ﾃｰﾌﾞﾙ属性"
    int chairColorNumber = 0; // recorded on "9.椅子属性"
    std::optional<Rgb> tableColor;
    std::optional<Rgb> chairColor;

    // In points.
    float tableWidthPt = 0;
    float tableDepthPt = 0;
    float chairWidthPt = 0;
    float chairDepthPt = 0;
    float chairGapPt = 0;
    float columnPitchPt = 0;
    float rowPitchPt = 0;
    float guestColumnPitchPt = 0;
    float slopePt = 0;
    float leftPt = 0; // the first table's box corner for this table's size
    float topPt = 0;

    BatchFrame frame() const { return {leftPt, topPt, columnPitchPt, rowPitchPt, slopePt}; }
    // Recomputes the values in points from the values in the unit.
    void derive(int chairGapMillimetres);
};

// The simple page's head table ("Takasago"), centred where the page says.
DrowParam headTableParams(const DrawingPages& pages, const DrawingSettings& settings);
// The simple page's guest tables ("A").
DrowParam guestTableParams(const DrawingPages& pages, const DrawingSettings& settings);
// The seating chart's head table ("CTakasago") from its stored attributes.
DrowParam chartHeadTableParams(const DrawingPages& pages, const DrawingSettings& settings,
                               const TableAttributes& head);
// Seating-chart table ("C") from its own stored attributes over the batch's placement, in every
// placement: each table is drawn with its own size, chairs, order and colours.
DrowParam chartTableParams(const DrawingPages& pages, const DrawingSettings& settings,
                           const TableAttributes& table, int tableCount);
// A linked seating-chart table is one long table over the cells it covers: when its width lies
// along the link (across at 0 or 180 degrees, down at 90 or 270), the width reaches from the
// first cell's centre to the last one's plus the table's depth, so that its chairs spread along
// the whole length. A stored width that is longer stays; round tables and tables turned across
// their link keep their stored size.
void lengthenLinkedTable(DrowParam& p, const ArrangedTable& table, int chairGapMillimetres);
// The turn that brings a label back upright in a group turned by `rotation` degrees: for a
// quarter turn either way, the text orientation that reads horizontally after the turn; else
// nothing.
std::optional<int> uprightTextOrientation(double rotation);

// A batch of the general-purpose page ("B").
DrowParam generalParams(const DrawingPages& pages, const DrawingSettings& settings);

} // namespace layout
