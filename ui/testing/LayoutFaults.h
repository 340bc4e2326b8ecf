#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QWidget;

namespace ui::testing {

// What a window shows badly in its current font, each as a line naming the controls:
// - two visible sibling controls whose rectangles overlap (a frame and what lies inside it are
//   parent and child, never siblings);
// - a control inside a titled frame that reaches into the frame's title;
// - a caption (label, button, option, check box) wider or taller than its control, so that it is
//   cut off;
// - a wrapped label with a line wider than itself, which Qt breaks inside a word;
// - a wrapped label narrower than a few characters, which breaks its text every character or two
//   (a label squeezed by its neighbours in a row);
// - a read-only text box whose text is wider than the box, so that it shows only a part;
// - a window of the program (ui::Form) that has not said which button Return presses, or whose
//   default button is not shown;
// - a window larger than `screen` (by default the smallest screen the program is made for), larger
//   in proportion at a larger text size (ui::fontScale), leaves it with the window manager's frame.
// Controls placed beyond the window's client area (parked controls) are left out.
// The smallest screen on which every window of the program shows whole.
inline constexpr QSize kSmallestScreen{1366, 768};
QStringList layoutFaults(const QWidget& window, QSize screen = kSmallestScreen);

// The application's font scaled while the object lives, as a desktop at 125 % text size scales
// it against windows laid out in fixed units. Windows made while it lives take the font.
class ScaledApplicationFont {
public:
    explicit ScaledApplicationFont(double scale);
    ~ScaledApplicationFont();
    ScaledApplicationFont(const ScaledApplicationFont&) = delete;
    ScaledApplicationFont& operator=(const ScaledApplicationFont&) = delete;

private:
    QFont saved_;
};

} // namespace ui::testing
