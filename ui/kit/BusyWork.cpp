#include "ui/kit/BusyWork.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>

namespace ui {

namespace {

// Takes the user's input to every object of the program and answers none of it.
class InputDrop : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

BusyWork::BusyWork()
    : inputDrop_(std::make_unique<InputDrop>()) {
    QCoreApplication::instance()->installEventFilter(inputDrop_.get());
    // The hourglass is sent to the window system now, not once the work gives the loop back.
    QGuiApplication::sync();
}

BusyWork::~BusyWork() {
    // What the window system holds for the program reaches it, and is dropped, before the input
    // is answered again.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(inputDrop_.get());
}

} // namespace ui
