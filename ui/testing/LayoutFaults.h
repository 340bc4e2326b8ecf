#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace ui::testing {

// What a window shows badly in its current font, each as a line naming the controls:
// - two visible sibling controls whose rectangles overlap (a frame and what lies inside it are
//   parent and child, never siblings);
// - a control inside a titled frame that reaches into the frame's title;
// - a caption (label, button, option, check box) wider or taller than its control, so that it is
//   cut off;
// - a wrapped label with a line wider than itself, which Qt breaks inside a word.
// Controls placed beyond the window's client area (parked controls) are left out.
QStringList layoutFaults(const QWidget& window);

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
