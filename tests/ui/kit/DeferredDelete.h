#pragma once

#include <QCoreApplication>
#include <QEvent>

// Deletes the widgets whose deleteLater() is pending, as the event loop would.
inline void deleteUnloaded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
