#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The top left corner that keeps a window frame of `frame` size, wanted at `wanted`, wholly on one
// of the visible screen areas `screens`: the area that holds the most of the wanted frame, or,
// when the frame lies on none, the nearest one. A frame larger than its area keeps its top left
// corner (and with it the title bar) on the area. With no area the wanted place stands.
QPoint keptOnScreens(QPoint wanted, QSize frame, const QList<QRect>& screens);

// The available areas of the screens attached now.
QList<QRect> visibleScreenAreas();

// Moves a window as moveTwips does, then back onto the visible screens, so that a place saved on
// a screen that is gone or beyond its edge never puts the window where the user cannot reach it.
// The window's frame is known once it is shown: place a window after showing it.
void moveTwipsOnScreen(QWidget& window, double left, double top);

} // namespace ui
