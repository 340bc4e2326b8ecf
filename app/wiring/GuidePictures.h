#pragma once

#include <QImage>

namespace app::wiring {

// A table of the general-purpose page's `shape` (its list index) with `chairs` chairs in `order`
// (the chair-order list's index), made of the shapes the layout drawing draws and placed by its
// chair rules, drawn by the engine's shape renderer: the picture of a guide dialog.
QImage guideTablePicture(int shape, int order, int chairs);

// The tables of a batch numbered in the order that the arrangement `placement` (the arrangement
// list's index) places them, by the layout's placement rules, drawn by the engine's shape
// renderer: the picture of an arrangement picker's option.
QImage arrangementPicture(int placement);

} // namespace app::wiring
