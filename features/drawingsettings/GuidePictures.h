#pragma once

#include <QImage>
#include <functional>

namespace drawingsettings {

// Draws a guide's picture of a table: the shape list's index, the chair order's, the chairs.
using TablePicture = std::function<QImage(int shape, int order, int chairs)>;

// Draws an arrangement picker's picture of the arrangement list's index.
using ArrangementPicture = std::function<QImage(int placement)>;

} // namespace drawingsettings
