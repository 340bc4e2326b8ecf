#include "app/mainwindow/DoubleClickButton.h"

#include <QMouseEvent>

namespace app::mainwindow {

void DoubleClickButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    // The press of the double-click does not press the button, so that its release clicks nothing.
    event->accept();
    Q_EMIT doubleClicked();
}

} // namespace app::mainwindow
