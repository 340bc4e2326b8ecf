#include "features/layout/TableFootprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace layout {
namespace {

constexpr double kFootprintPi = 3.14159265358979323846;

// The outline of a shape of a table's group: an ellipse, whose reach a turn changes by its sides
// alone; a trapezoid, narrow side up as the drawing adds it (down where flipped), whose narrow
// side's corners stand a quarter of its shorter side in; any other shape by its box's corners.
enum class Outline { Ellipse, Trapezoid, Box };

// A shape of a table's group: its box's centre and sides, its own turn, its outline.
struct Member {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double turn = 0;
    Outline outline = Outline::Box;
    bool flipped = false;
};

Member memberOf(const Box& box, double turn, Outline outline, bool flipped = false) {
    return {box.left + box.width / 2,
            box.top + box.height / 2,
            box.width,
            box.height,
            turn,
            outline,
            flipped};
}

// A trapezoid's narrow side stands in by this share of its shorter side at each end.
constexpr double kTrapezoidInset = 0.25;

// How far a shape turned by `degrees` reaches from its centre: left, up, right, down.
Reach reachOf(const Member& m, double degrees) {
    const double t = degrees * kFootprintPi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double a = m.width / 2, b = m.height / 2;
    if (m.outline == Outline::Ellipse) {
        const double across = std::hypot(a * c, b * s), down = std::hypot(a * s, b * c);
        return {across, down, across, down};
    }
    const double narrow =
        m.outline == Outline::Trapezoid ? a - kTrapezoidInset * std::min(m.width, m.height) : a;
    const double top = m.flipped ? b : -b;
    const std::array<std::pair<double, double>, 4> corners{
        {{-narrow, top}, {narrow, top}, {a, -top}, {-a, -top}}};
    Reach reach{0, 0, 0, 0};
    for (const auto& [x, y] : corners) {
        const double turnedX = x * c - y * s, turnedY = x * s + y * c;
        reach = {std::max(reach.left, -turnedX), std::max(reach.top, -turnedY),
                 std::max(reach.right, turnedX), std::max(reach.bottom, turnedY)};
    }
    return reach;
}

} // namespace

ChairSet chairSetOf(const DrowParam& p, QPointF corner, const DrawingSettings& settings) {
    ChairSet set;
    set.table = p.shape;
    set.box = {corner.x(), corner.y(), p.tableWidthPt, p.tableDepthPt};
    set.chairWidth = p.chairWidthPt;
    set.chairHeight = p.chairDepthPt;
    set.gap = p.chairGapPt;
    set.count = p.chairs;
    set.order = p.chairOrder;
    set.sideChairs = p.sideChairs;
    set.endChairs = p.endChairs;
    set.headTable = isHeadTable(p.mode);
    set.flipTrapezoids = settings.applicationVersion <= 11;
    set.trapezoidChairs = p.chairShape == ChairShape::Trapezoid;
    return set;
}

Reach tableReach(const DrowParam& p, const DrawingSettings& settings, bool generalPage,
                 bool byBoxes) {
    // The table's box centred on the origin.
    const Box table{-p.tableWidthPt / 2.0, -p.tableDepthPt / 2.0, p.tableWidthPt, p.tableDepthPt};
    std::vector<Member> members{
        memberOf(table, p.shape == TableShape::Octagon ? kOctagonTurn : 0,
                 p.shape == TableShape::Round && !byBoxes ? Outline::Ellipse : Outline::Box)};
    const Outline chairOutline = byBoxes                                 ? Outline::Box
                                 : p.chairShape == ChairShape::Circle    ? Outline::Ellipse
                                 : p.chairShape == ChairShape::Trapezoid ? Outline::Trapezoid
                                                                         : Outline::Box;
    // The group's box: its members' boxes as they are added, before any turn.
    double left = table.left, top = table.top, right = table.left + table.width,
           bottom = table.top + table.height;
    for (const ChairPlacement& c :
         placeChairs(chairSetOf(p, QPointF(table.left, table.top), settings))) {
        const Box chair{c.left, c.top, p.chairWidthPt, p.chairDepthPt};
        members.push_back(memberOf(chair, c.rotation, chairOutline, c.flipVertical));
        left = std::min(left, chair.left);
        top = std::min(top, chair.top);
        right = std::max(right, chair.left + chair.width);
        bottom = std::max(bottom, chair.top + chair.height);
    }
    const GroupTurn turn = groupTurn(p.shape, p.chairOrder, p.angle, generalPage);
    const double t = turn.rotation * kFootprintPi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double centreX = (left + right) / 2, centreY = (top + bottom) / 2;
    Reach reach{0, 0, 0, 0};
    for (const Member& m : members) {
        const double dx = m.x - centreX, dy = m.y - centreY;
        double x = centreX + dx * c - dy * s;
        const double y = centreY + dx * s + dy * c;
        if (turn.mirror)
            x = 2 * centreX - x;
        Reach own = reachOf(m, m.turn + turn.rotation);
        if (turn.mirror)
            std::swap(own.left, own.right);
        reach.left = std::max(reach.left, own.left - x);
        reach.right = std::max(reach.right, x + own.right);
        reach.top = std::max(reach.top, own.top - y);
        reach.bottom = std::max(reach.bottom, y + own.bottom);
    }
    return reach;
}

Pitches pitchesApart(const std::vector<DrowParam>& tables, const std::vector<bool>& counted,
                     const DrawingSettings& settings, bool generalPage) {
    if (tables.empty())
        return {};
    // How far the shapes reach, and how far their turned boxes do, as the print parts them.
    Reach widest{0, 0, 0, 0}, widestBoxes{0, 0, 0, 0};
    const auto widen = [](Reach& w, const Reach& r) {
        w = {std::max(w.left, r.left), std::max(w.top, r.top), std::max(w.right, r.right),
             std::max(w.bottom, r.bottom)};
    };
    bool any = false;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i < counted.size() && !counted[i])
            continue;
        widen(widest, tableReach(tables[i], settings, generalPage));
        widen(widestBoxes, tableReach(tables[i], settings, generalPage, true));
        any = true;
    }
    Pitches pitches{tables.front().columnPitchPt, tables.front().rowPitchPt};
    if (!any)
        return pitches;
    // Tables that stand apart keep their pitch, however close; where their shapes would meet,
    // their boxes stand the clearance apart, so that the print's pieces part between them.
    const auto apart = [](float pitch, double reach, double boxes) {
        return pitch <= reach ? float(std::max(reach, boxes) + kTableClearance) : pitch;
    };
    return {apart(pitches.column, widest.left + widest.right, widestBoxes.left + widestBoxes.right),
            apart(pitches.row, widest.top + widest.bottom, widestBoxes.top + widestBoxes.bottom)};
}

void centreOnOneLine(std::vector<DrowParam>& tables, int chairGapMillimetres) {
    float deepest = 0;
    for (const DrowParam& p : tables)
        deepest = std::max(deepest, p.tableDepth);
    for (DrowParam& p : tables)
        if (p.tableDepth < deepest) {
            p.startY += deepest - p.tableDepth;
            p.derive(chairGapMillimetres);
        }
}

void setPitches(DrowParam& p, const Pitches& pitches) {
    // The unit's lengths in the points' proportion, as the records read the unit's.
    const auto rescaled = [](float length, float points, float wanted) {
        return points > 0 ? length * wanted / points : length;
    };
    if (isHeadTable(p.mode)) {
        p.guestColumnPitch = rescaled(p.guestColumnPitch, p.guestColumnPitchPt, pitches.column);
        p.guestColumnPitchPt = pitches.column;
        return;
    }
    p.columnPitch = rescaled(p.columnPitch, p.columnPitchPt, pitches.column);
    p.rowPitch = rescaled(p.rowPitch, p.rowPitchPt, pitches.row);
    p.columnPitchPt = pitches.column;
    p.rowPitchPt = pitches.row;
}

} // namespace layout
