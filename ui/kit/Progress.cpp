#include "ui/kit/Progress.h"

#include "ui/kit/ScreenPicture.h"

#include <QCoreApplication>
#include <QLabel>

namespace ui {

void showProgress(QLabel& label, const QString& text) {
    label.setText(text);
    letWindowsRepaint();
}

void letWindowsRepaint() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    refreshKeptPictures(); // what the window system shows of them until the next step
}

} // namespace ui
