#pragma once

class QWidget;

namespace ui {

// A window that a command shows right before long work, which runs without returning to the event
// loop, is painted only when the work ends: until then the window system shows it black or with
// the picture of what lay under it. The window system, and a window manager that frames the window
// first, map it only after show() returns, so the window is shown, the event loop is run (without
// the user's input) until the window is mapped and painted, and only then does the work go on.
// The wait ends at that exposure however long a loaded machine takes; only a window system that
// never shows the window holds the work for its bound (20 s), and leaves it to be painted after.
// The window system keeps the painted picture for the exposures during the work
// (keepPictureOnScreen), which letWindowsRepaint brings up to date.
void showPainted(QWidget& window);

} // namespace ui
