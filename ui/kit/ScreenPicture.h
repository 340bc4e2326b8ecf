#pragma once

class QWidget;

namespace ui {

// Hands the window's picture, as it is painted now, to the window system, which then shows it
// wherever the window is exposed (uncovered, mapped again by a window manager) without asking the
// program: during long work that does not return to the event loop nothing else paints it, and an
// X server leaves the exposed part black or with what covered it. The picture is given up when
// the window hides. Elsewhere than on an X display (and at depths other than 24 and 32 bits) it
// does nothing.
void keepPictureOnScreen(QWidget& window);

// Whether the window system has the window on the screen as far as it tells: on an X display,
// whether the server has it mapped with every window it lies in (the frame of a window manager,
// which maps a window some time after the program asked); elsewhere, true.
bool isMappedOnScreen(const QWidget& window);

// Hands the current pictures of the visible windows that keep theirs to the window system, each at
// most ten times a second: long work calls it with each step it shows.
void refreshKeptPictures();

} // namespace ui
