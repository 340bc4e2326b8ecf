/*
 * Builds the parameter set a table is drawn with, one function for each draw mode. Each builder
 * copies lengths in the chosen unit from the pages or from a seating-chart table's stored
 * attributes, adds chairs and colours, and calls `derive`, which computes the point values from
 * them. The drawing code reads those point values for shapes and the unit values for records, so a
 * length changed after `derive` needs another `derive`. `lengthenLinkedTable` does that for
 * seating-chart tables that cover several cells.
 */
#include "features/layout/DrowParam.h"

#include "features/layout/Chairs.h"
#include "xl/drawing/Constants.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// The page's box for a table's width and depth: round and octagonal tables take the diameter.
void setSize(DrowParam& p, TableShape shape, float diameter, float width, float depth) {
    p.shape = shape;
    p.tableWidth = isRoundFamily(shape) ? diameter : width;
    p.tableDepth = isRoundFamily(shape) ? diameter : depth;
}

// The chair size and colour numbers that the simple page's guests and the seating chart take
// from the general page.
void setGuestChairs(DrowParam& p, const DrawingPages& pages, const DrawingSettings& settings) {
    const GeneralPage& g = pages.general;
    p.chairWidth = g.chairWidth;
    p.chairDepth = g.chairDepth;
    p.chairShape = g.chairShape;
    p.tableColorNumber = g.tableColor;
    p.chairColorNumber = g.chairColor;
    // Number and colour come from the same palette entry here, so the record names the colour
    // drawn. The seating chart later replaces the colours alone.
    p.tableColor = settings.palette.color(g.tableColor);
    p.chairColor = settings.palette.color(g.chairColor);
}

// The first guest row lies below the head table: its top edge at the head table's centre plus
// the gap plus half the guest table's depth.
float firstGuestRowY(const SimplePage& page, float depth) {
    // The first half depth leads from the gap to the table's top edge, the second from there to
    // its centre, because startY is a centre. With a head centre at 1000, a gap of 2000 and a
    // depth of 1800, the top edge lies at 3900 and the result is 4800.
    return page.headCentreY + page.headGap + depth / 2 + depth / 2;
}

// The head table is a rectangle with its chairs on the top side only.
DrowParam headTableBase(const DrawingPages& pages, DrawMode mode) {
    const SimplePage& a = pages.simple;
    DrowParam p;
    p.mode = mode;
    p.unit = pages.unit;
    p.shape = TableShape::Rectangle;
    p.chairOrder = SideOrder::TopOnly;
    p.chairShape = pages.general.chairShape;
    p.chairWidth = a.headChairWidth;
    p.chairDepth = a.headChairDepth;
    p.guestColumnPitch = a.columnPitch;
    p.placement = Placement::Rows;
    return p;
}

// A count below 1 gives four chairs, so neither head table is requested without chairs.
int headChairs(int chairs) {
    return chairs < 1 ? 4 : chairs;
}

} // namespace

// The text is stored as the mode in each table's record.
QString modeText(DrawMode mode) {
    switch (mode) {
    case DrawMode::HeadTable:
        return u"Takasago"_s;
    case DrawMode::Guests:
        return u"A"_s;
    case DrawMode::ChartHeadTable:
        return u"CTakasago"_s;
    case DrawMode::Chart:
        return u"C"_s;
    case DrawMode::General:
        return u"B"_s;
    }
    return {};
}

// Drawings of these modes skip the batch group and the confirmation question, and leave their
// chairs without text.
bool isSeatingChart(DrawMode mode) {
    return mode == DrawMode::Chart || mode == DrawMode::ChartHeadTable;
}

bool isHeadTable(DrawMode mode) {
    return mode == DrawMode::HeadTable || mode == DrawMode::ChartHeadTable;
}

// Every point value is overwritten, so repeated calls do not accumulate, but an adjustment made
// directly to a point value is lost. The corner depends on centre and size together: a new width
// also moves `leftPt`.
void DrowParam::derive(int chairGapMillimetres) {
    tableWidthPt = toPoints(tableWidth, unit);
    tableDepthPt = toPoints(tableDepth, unit);
    chairWidthPt = toPoints(chairWidth, unit);
    chairDepthPt = toPoints(chairDepth, unit);
    columnPitchPt = toPoints(columnPitch, unit);
    rowPitchPt = toPoints(rowPitch, unit);
    guestColumnPitchPt = toPoints(guestColumnPitch, unit);
    slopePt = toPoints(slope, unit);
    chairGapPt = gapToPoints(chairGapMillimetres);
    leftPt = edgeToPoints(startX, tableWidth, unit);
    topPt = edgeToPoints(startY, tableDepth, unit);
}

DrowParam headTableParams(const DrawingPages& pages, const DrawingSettings& settings) {
    const SimplePage& a = pages.simple;
    DrowParam p = headTableBase(pages, DrawMode::HeadTable);
    p.tableWidth = a.headWidth;
    p.tableDepth = a.headDepth;
    p.startX = a.headCentreX;
    p.startY = a.headCentreY;
    p.chairs = headChairs(a.headChairs);
    p.tableColorNumber = settings.headTableColor;
    p.chairColorNumber = settings.headChairColor;
    p.tableColor = settings.palette.color(settings.headTableColor);
    p.chairColor = settings.palette.color(settings.headChairColor);
    p.derive(settings.chairGapMillimetres);
    return p;
}

DrowParam guestTableParams(const DrawingPages& pages, const DrawingSettings& settings) {
    const SimplePage& a = pages.simple;
    DrowParam p;
    p.mode = DrawMode::Guests;
    p.unit = pages.unit;
    setSize(p, a.shape, a.diameter, a.width, a.depth);
    p.angle = a.angle;
    p.columnPitch = a.columnPitch;
    p.rowPitch = a.rowPitch;
    p.columns = a.columns;
    p.rows = a.rows;
    p.tables = a.tables;
    p.startX = a.startX;
    // `setSize` must have run before this: the row's centre depends on the depth it chose, which
    // is the diameter for a round table.
    p.startY = firstGuestRowY(a, p.tableDepth);
    p.chairs = a.chairsPerTable;
    p.chairOrder = a.chairOrder;
    p.placement = a.placement;
    setGuestChairs(p, pages, settings);
    p.derive(settings.chairGapMillimetres);
    return p;
}

DrowParam chartHeadTableParams(const DrawingPages& pages, const DrawingSettings& settings,
                               const TableAttributes& head) {
    DrowParam p = headTableBase(pages, DrawMode::ChartHeadTable);
    p.tableWidth = head.width;
    p.tableDepth = head.depth;
    p.startX = pages.simple.startX;
    p.startY = pages.simple.headCentreY;
    p.placement = pages.simple.placement;
    p.chairs = headChairs(head.chairs);
    p.tableColorNumber = settings.headTableColor;
    p.chairColorNumber = settings.headChairColor;
    p.tableColor = tableColor(head.tableColor);
    p.chairColor = tableColor(head.chairColor);
    p.derive(settings.chairGapMillimetres);
    // The chairs stand above the table: from the start the head-table box stores (300) they
    // reached above the sheet's top edge, under the column headers. The table comes down just so
    // far that its chairs stand on the sheet, a chair gap below its edge.
    const float chairsTop = p.topPt - p.chairGapPt - p.chairDepthPt;
    // With a gap of 2 and chairs 12 deep, a table top at 10 puts the chairs' top at -4; the table
    // moves down 6 to 16 and the chairs start at 2. Only `topPt` moves, so a later `derive` would
    // undo the shift.
    if (chairsTop < p.chairGapPt)
        p.topPt += p.chairGapPt - chairsTop;
    return p;
}

DrowParam chartTableParams(const DrawingPages& pages, const DrawingSettings& settings,
                           const TableAttributes& table, int tableCount) {
    const SimplePage& a = pages.simple;
    DrowParam p;
    p.mode = DrawMode::Chart;
    p.unit = pages.unit;
    // An unrecognised shape text falls back to the simple page's shape. The shape is settled first
    // because depth, chair order and end chairs depend on it.
    p.shape = tableShapeFromText(table.shapeText).value_or(a.shape);
    p.tableWidth = table.width;
    p.tableDepth = isRoundFamily(p.shape) ? table.width : table.depth;
    p.angle = table.angle;
    p.columnPitch = a.columnPitch;
    p.rowPitch = a.rowPitch;
    p.columns = a.columns;
    p.rows = a.rows;
    p.tables = tableCount;
    p.startX = a.startX;
    p.startY = firstGuestRowY(a, p.tableDepth);
    p.chairs = table.chairs;
    p.placement = a.placement;
    p.chairOrder = chairOrderFromText(table.orderText, p.shape);
    if (!isRoundFamily(p.shape)) {
        p.endChairs = cappedEndChairs(table.chairs, table.endChairs);
        // With end chairs present, the stored order gives way to clockwise numbering, and the long
        // sides take their count from the table's total.
        if (p.endChairs > 0) {
            p.sideChairs = sideChairsBeside(table.chairs, p.endChairs);
            p.chairOrder = SideOrder::Clockwise;
        }
    }
    // This also sets the page's table and chair colours, so the table's own colours must be
    // assigned after it.
    setGuestChairs(p, pages, settings);
    p.tableColor = tableColor(table.tableColor);
    p.chairColor = tableColor(table.chairColor);
    p.derive(settings.chairGapMillimetres);
    return p;
}

void lengthenLinkedTable(DrowParam& p, const ArrangedTable& table, int chairGapMillimetres) {
    if (table.link == Link::Single || table.linkCount < 2 || isRoundFamily(p.shape))
        return;
    // Angles of 0, 180 and -180 give 0; 90, 270 and -90 give 90. The comparisons are exact, so a
    // table at 45 degrees is left alone.
    const double quarterTurns = std::fmod(std::fabs(double(p.angle)), 180.0);
    const bool widthAcross = quarterTurns == 0;
    const bool widthDown = quarterTurns == 90;
    float pitch = 0;
    if (table.link == Link::Across && widthAcross)
        pitch = p.columnPitch;
    else if (table.link == Link::Down && widthDown)
        pitch = p.rowPitch;
    else
        return;
    // Three cells at a pitch of 2500 with a depth of 900 give 2 * 2500 + 900 = 5900. The pitches
    // must be final before this call.
    p.tableWidth = std::max(p.tableWidth, float(table.linkCount - 1) * pitch + p.tableDepth);
    p.derive(chairGapMillimetres);
}

std::optional<int> uprightTextOrientation(double rotation) {
    // `fmod` keeps the sign, so -90 becomes 270 and reads downward, while 450 becomes 90 and reads
    // upward.
    double turn = std::fmod(rotation, 360.0);
    if (turn < 0)
        turn += 360;
    if (turn == 90)
        return xl::drawing::TextOrientation::Upward;
    if (turn == 270)
        return xl::drawing::TextOrientation::Downward;
    return std::nullopt;
}

DrowParam generalParams(const DrawingPages& pages, const DrawingSettings& settings) {
    const GeneralPage& b = pages.general;
    DrowParam p;
    p.mode = DrawMode::General;
    p.unit = pages.unit;
    setSize(p, b.shape, b.diameter, b.width, b.depth);
    p.angle = b.angle;
    p.columnPitch = b.columnPitch;
    p.rowPitch = b.rowPitch;
    p.slope = b.slope;
    p.columns = b.columns;
    p.rows = b.rows;
    p.tables = b.tables;
    p.startX = b.startX;
    p.startY = b.startY;
    p.chairs = b.chairsPerTable;
    p.placement = b.placement;
    p.chairOrder = b.chairOrder;
    if (!isRoundFamily(p.shape)) {
        p.endChairs = cappedEndChairs(b.chairsPerTable, b.endChairs);
        // Here the side count comes straight from the page instead of being worked out from the
        // total.
        p.sideChairs = b.sideChairs;
    }
    setGuestChairs(p, pages, settings);
    p.derive(settings.chairGapMillimetres);
    return p;
}

} // namespace layout
