#include "features/printsheets/PrintedShapeBox.h"

#include <cmath>

namespace printsheets {

SheetBox printedShapeBox(double rotation, double left, double top, double width, double height) {
    const double turn = std::fmod(std::fmod(rotation, 180) + 180, 180);
    if (turn < 45 || turn >= 135)
        return {left, top, left + width, top + height};
    const double middleX = left + width / 2;
    const double middleY = top + height / 2;
    return {middleX - height / 2, middleY - width / 2, middleX + height / 2, middleY + width / 2};
}

} // namespace printsheets
