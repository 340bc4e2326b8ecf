#include "features/layout/TableFootprint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace layout {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A shape of a table's group: its box's centre and sides, its own turn, and whether it is an
// ellipse (whose reach a turn changes by its sides alone) or a shape that reaches by its corners.
struct Member {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double turn = 0;
    bool ellipse = false;
};

Member memberOf(const Box& box, double turn, bool ellipse) {
    return {
        box.left + box.width / 2, box.top + box.height / 2, box.width, box.height, turn, ellipse};
}

// Half the width and half the height of the box around a shape turned by `degrees`.
std::pair<double, double> halfExtents(const Member& m, double degrees) {
    const double t = degrees * kPi / 180;
    const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
    const double a = m.width / 2, b = m.height / 2;
    if (m.ellipse)
        return {std::hypot(a * c, b * s), std::hypot(a * s, b * c)};
    return {a * c + b * s, a * s + b * c};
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

Reach tableReach(const DrowParam& p, const DrawingSettings& settings, bool generalPage) {
    // The table's box centred on the origin.
    const Box table{-p.tableWidthPt / 2.0, -p.tableDepthPt / 2.0, p.tableWidthPt, p.tableDepthPt};
    std::vector<Member> members{memberOf(table, p.shape == TableShape::Octagon ? kOctagonTurn : 0,
                                         isRoundFamily(p.shape) && p.shape != TableShape::Octagon)};
    // The group's box: its members' boxes as they are added, before any turn.
    double left = table.left, top = table.top, right = table.left + table.width,
           bottom = table.top + table.height;
    for (const ChairPlacement& c :
         placeChairs(chairSetOf(p, QPointF(table.left, table.top), settings))) {
        const Box chair{c.left, c.top, p.chairWidthPt, p.chairDepthPt};
        members.push_back(memberOf(chair, c.rotation, p.chairShape == ChairShape::Circle));
        left = std::min(left, chair.left);
        top = std::min(top, chair.top);
        right = std::max(right, chair.left + chair.width);
        bottom = std::max(bottom, chair.top + chair.height);
    }
    const GroupTurn turn = groupTurn(p.shape, p.chairOrder, p.angle, generalPage);
    const double t = turn.rotation * kPi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double centreX = (left + right) / 2, centreY = (top + bottom) / 2;
    Reach reach{0, 0, 0, 0};
    for (const Member& m : members) {
        const double dx = m.x - centreX, dy = m.y - centreY;
        double x = centreX + dx * c - dy * s;
        const double y = centreY + dx * s + dy * c;
        if (turn.mirror)
            x = 2 * centreX - x;
        const auto [halfWidth, halfHeight] = halfExtents(m, m.turn + turn.rotation);
        reach.left = std::max(reach.left, halfWidth - x);
        reach.right = std::max(reach.right, x + halfWidth);
        reach.top = std::max(reach.top, halfHeight - y);
        reach.bottom = std::max(reach.bottom, y + halfHeight);
    }
    return reach;
}

Pitches pitchesApart(const std::vector<DrowParam>& tables, const std::vector<bool>& counted,
                     const DrawingSettings& settings, bool generalPage) {
    if (tables.empty())
        return {};
    Reach widest{0, 0, 0, 0};
    bool any = false;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i < counted.size() && !counted[i])
            continue;
        const Reach r = tableReach(tables[i], settings, generalPage);
        widest = {std::max(widest.left, r.left), std::max(widest.top, r.top),
                  std::max(widest.right, r.right), std::max(widest.bottom, r.bottom)};
        any = true;
    }
    Pitches pitches{tables.front().columnPitchPt, tables.front().rowPitchPt};
    if (!any)
        return pitches;
    // Tables that stand apart keep their pitch, however close; where their shapes would meet,
    // they stand the clearance apart.
    const auto apart = [](float pitch, double reach) {
        return pitch <= reach ? float(reach + kTableClearance) : pitch;
    };
    return {apart(pitches.column, widest.left + widest.right),
            apart(pitches.row, widest.top + widest.bottom)};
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
