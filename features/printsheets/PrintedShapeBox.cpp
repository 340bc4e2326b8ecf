#include "features/printsheets/PrintedShapeBox.h"

#include <cmath>

namespace printsheets {
namespace {

// Whether a turn, in degrees clockwise, leaves a shape less than an eighth from upright or upside
// down.
bool nearlyUpright(double rotation) {
    const double turn = std::fmod(std::fmod(rotation, 180) + 180, 180);
    return turn < 45 || turn >= 135;
}

} // namespace

SheetBox printedShapeBox(double rotation, double left, double top, double width, double height) {
    if (nearlyUpright(rotation))
        return {left, top, left + width, top + height};
    const double middleX = left + width / 2;
    const double middleY = top + height / 2;
    return {middleX - height / 2, middleY - width / 2, middleX + height / 2, middleY + width / 2};
}

bool textUprightInAQuarterTurn(double rotation, double textTurn) {
    return !nearlyUpright(rotation) && nearlyUpright(rotation + textTurn);
}

} // namespace printsheets
