#pragma once

#include <QPushButton>

namespace app::mainwindow {

// A push button whose double-click is a command of its own: the first press of a double-click
// clicks the button, the second sends doubleClicked in place of a second click (Qt's button
// would click twice).
class DoubleClickButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace app::mainwindow
