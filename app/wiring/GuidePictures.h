#pragma once

#include <QImage>

namespace app::wiring {

// A table of the general-purpose page's `shape` (its list index) with `chairs` chairs in `order`
// (the chair-order list's index), made of the shapes the layout drawing draws and placed by its
// chair rules, drawn by the engine's shape renderer: the picture of a guide dialog.
QImage guideTablePicture(int shape, int order, int chairs);

} // namespace app::wiring
