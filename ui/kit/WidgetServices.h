#pragma once

class QWidget;

namespace ui {

// Opens the input method for a window's text input, so that the user types Japanese at once.
void switchInputMethodOn(QWidget& widget);

// The system's warning sound.
void warningBeep();

// Brings a window in front of the program's other windows (the workbook window among them).
void bringToFront(QWidget& window);

// Places a window at the top right corner of its screen, and again whenever its frame's size
// changes (the window manager's frame arrives after the window is shown).
void placeAtTopRight(QWidget& window);

} // namespace ui
