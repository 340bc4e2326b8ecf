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

// What a window manager's frame adds to a window's size, borders and title bar, before the window
// is framed and its frame is known.
inline constexpr QSize kFrameAllowance{8, 32};

// The size of a window with its frame: the frame the window manager gave it, or before it was
// framed the allowance for one.
QSize framedSize(const QWidget& window);

// The largest size a window may take so that it lies whole, with its frame, on the available
// area of its screen (the primary one before it is shown).
QSize largestOnScreen(const QWidget& window);

// Moves a window as moveTwips does, then back onto the visible screens, so that a place saved on
// a screen that is gone or beyond its edge never puts the window where the user cannot reach it.
// The window's frame is known once it is shown: place a window after showing it.
void moveTwipsOnScreen(QWidget& window, double left, double top);

} // namespace ui
