#include "features/layout/Chairs.h"

#include <cmath>

namespace layout {
namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) {
    return degrees * kPi / 180;
}

// A chair added at the top of a circle of radius `radius` round (cx, top edge) and carried by
// θ degrees clockwise along it: the shift (r sin θ, r (1 − cos θ)) and the turn θ.
ChairPlacement onCircle(int number, double addLeft, double addTop, double radius, double theta,
                        bool flip) {
    const double t = radians(theta);
    return {number, addLeft + radius * std::sin(t), addTop + radius * (1 - std::cos(t)), theta,
            flip};
}

std::vector<ChairPlacement> roundChairs(const ChairSet& s) {
    std::vector<ChairPlacement> chairs;
    if (s.count < 1 || s.order < RoundOrder::Clockwise || s.order > RoundOrder::Alternate)
        return chairs;
    const double step = 360.0 / s.count;
    const double radius = s.box.width / 2 + s.gap + s.chairHeight / 2;
    const double addLeft = s.box.left + s.box.width / 2 - s.chairWidth / 2;
    const double addTop = s.box.top - (s.chairHeight + s.gap);
    const bool flip = s.trapezoidChairs && s.flipTrapezoids;
    for (int k = 1; k <= s.count; ++k) {
        if (s.order != RoundOrder::Alternate) {
            chairs.push_back(onCircle(k, addLeft, addTop, radius, step / 2 + step * (k - 1), flip));
        } else if (k % 2 == 1) {
            chairs.push_back(onCircle(k, addLeft, addTop, radius, k * step / 2, flip));
        } else {
            // The mirror image of the chair before it, on the left half.
            ChairPlacement mirror = chairs.back();
            mirror.number = k;
            mirror.left = addLeft - (mirror.left - addLeft);
            mirror.rotation = -mirror.rotation;
            chairs.push_back(mirror);
        }
    }
    return chairs;
}

// The left edge of place j of `places` evenly spread places along a long side, or the middle
// of the side for a lone chair.
double sideLeft(const ChairSet& s, int place, int places) {
    const Box& b = s.box;
    if (places <= 1)
        return b.left + b.width / 2 - s.chairWidth / 2;
    if (s.table == TableShape::LongRound)
        return b.left + b.height / 2 +
               place * (b.width - s.chairWidth - b.height) / double(places - 1);
    return b.left + s.chairWidth / 2 + place * (b.width - 2 * s.chairWidth) / double(places - 1);
}

// A head table seats its top-only or bottom-only chairs at fixed parts of its width: the middle
// pair first, then the outer chairs.
double headTableLeft(const ChairSet& s, int chair) {
    static constexpr double kTwo[] = {1.0 / 3, 2.0 / 3};
    static constexpr double kFour[] = {5.0 / 12, 7.0 / 12, 1.0 / 6, 5.0 / 6};
    const double part = s.count <= 2 ? kTwo[chair - 1] : kFour[chair - 1];
    return s.box.left + part * s.box.width - s.chairWidth / 2;
}

std::vector<ChairPlacement> sideChairs(const ChairSet& s) {
    std::vector<ChairPlacement> chairs;
    if (s.order < SideOrder::LeftToRight || s.order > SideOrder::BottomOnly || s.count < 1)
        return chairs;
    const Box& b = s.box;
    const double topY = b.top - s.gap - s.chairHeight;
    const double bottomY = b.top + b.height + s.gap;
    const bool oneSide = s.order == SideOrder::TopOnly || s.order == SideOrder::BottomOnly;
    const int places = oneSide ? s.count : (s.count + 1) / 2;
    const bool flipTop = s.trapezoidChairs && s.flipTrapezoids;
    for (int k = 1; k <= s.count; ++k) {
        bool top = true;
        int place = k - 1;
        switch (s.order) {
        case SideOrder::LeftToRight:
            top = k <= places;
            place = top ? k - 1 : k - places - 1;
            break;
        case SideOrder::Clockwise:
        case SideOrder::Anticlockwise: // mirrored by the group afterwards
            top = k <= places;
            place = top ? k - 1 : s.count - k;
            break;
        case SideOrder::Alternate:
            top = k % 2 == 1;
            place = (k - 1) / 2;
            break;
        case SideOrder::BottomOnly:
            top = false;
            break;
        default:
            break;
        }
        const bool fixedParts = s.headTable && oneSide && k <= 4;
        const double left = fixedParts ? headTableLeft(s, k) : sideLeft(s, place, places);
        chairs.push_back({k, left, top ? topY : bottomY, 0, top && flipTop});
    }
    return chairs;
}

// Chairs numbered once round the table clockwise from the top side's left-hand chair: the top
// side, the right end, the bottom side and whatever numbers remain on the left end.
std::vector<ChairPlacement> allSidesChairs(const ChairSet& s) {
    std::vector<ChairPlacement> chairs;
    const Box& b = s.box;
    const int t = s.sideChairs;
    const int r = s.endChairs;
    const double w = s.chairWidth;
    const double h = s.chairHeight;
    const bool trapezoid = s.trapezoidChairs;
    const bool flip = trapezoid && s.flipTrapezoids;
    const bool longRound = s.table == TableShape::LongRound;
    const double topY = b.top - s.gap - h;
    const double bottomY = b.top + b.height + s.gap;
    // Straight ends: the outer chairs half a chair inside the corners, a lone chair centred.
    const auto endTop = [&](int place) {
        if (r == 1)
            return b.top + b.height / 2 - h / 2;
        return b.top + h / 2 + (b.height - 2 * h) * place / double(r - 1);
    };
    // Round ends: a half circle of chair centres round each end's centre.
    const double step = 180.0 / r;
    const double radius = b.height / 2 + s.gap + h / 2;
    const double endAddTop = b.top - (h + s.gap);
    const double rightAddLeft = b.left + b.width - b.height / 2 - w / 2;
    const double leftAddLeft = b.left + b.height / 2 - w / 2;

    for (int k = 1; k <= s.count; ++k) {
        if (k <= t) {
            chairs.push_back({k, sideLeft(s, k - 1, t), topY, 0, flip});
        } else if (k <= t + r) {
            const int place = k - t - 1;
            if (longRound)
                chairs.push_back(
                    onCircle(k, rightAddLeft, endAddTop, radius, step / 2 + step * place, flip));
            else
                chairs.push_back(
                    {k, b.left + b.width + s.gap, endTop(place), trapezoid ? -90.0 : 0.0, false});
        } else if (k <= 2 * t + r) {
            chairs.push_back({k, sideLeft(s, 2 * t + r - k, t), bottomY, 0, false});
        } else if (longRound) {
            chairs.push_back(onCircle(k, leftAddLeft, endAddTop, radius,
                                      step / 2 + step * (k - s.count - 1), flip));
        } else {
            chairs.push_back(
                {k, b.left - s.gap - w, endTop(s.count - k), trapezoid ? 90.0 : 0.0, false});
        }
    }
    return chairs;
}

int roundHalfEven(double value) {
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

} // namespace

std::vector<ChairPlacement> placeChairs(const ChairSet& set) {
    if (isRoundFamily(set.table))
        return roundChairs(set);
    if (set.endChairs >= 1)
        return allSidesChairs(set);
    return sideChairs(set);
}

int sideChairsBeside(int chairs, int ends) {
    return std::max(0, roundHalfEven((chairs - 2 * ends) / 2.0));
}

double chairName(int chair, int chairs, const ChairNaming& naming) {
    if (!naming.seatingChart)
        return chair;
    const double half = chairs / 2.0;
    if (naming.table == TableShape::LongRound) {
        const int y = naming.endChairs;
        const int s = roundHalfEven((chairs - 2 * y) / 2.0);
        const int m = int(std::floor(s / 2.0 + 0.5));
        if (chair <= m)
            return m - chair + 1;
        if (chair <= s + m + y)
            return half + chair - m;
        return half + m + s + y + 1 - chair;
    }
    if (isRoundFamily(naming.table) && naming.order == RoundOrder::Clockwise)
        return chair <= half ? half + chair : chairs - chair + 1;
    return chair;
}

GroupTurn groupTurn(TableShape shape, int order, double angle, bool generalPage) {
    GroupTurn turn{angle, false};
    if (shape == TableShape::Octagon)
        turn.rotation -= kOctagonTurn;
    if (isRoundFamily(shape))
        turn.mirror = order == RoundOrder::Anticlockwise;
    else
        turn.mirror = order == SideOrder::Anticlockwise ||
                      (!generalPage && angle >= 90 && order == SideOrder::LeftToRight);
    return turn;
}

} // namespace layout
