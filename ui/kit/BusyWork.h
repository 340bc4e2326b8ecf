#pragma once

#include "ui/kit/BusyPointer.h"

#include <memory>

class QObject;

namespace ui {

// Long work done on the event loop's thread (a print): the pointer shows the hourglass from its
// start, and the clicks and keys given while it lasts are dropped. Without it they wait in the
// window system's queue and are answered once the work ends, so that a second click on 印刷…
// prints the job again. The hourglass reaches the window system before the work begins, and what
// the window system sent during the work is taken and dropped before the hold ends, as the
// desktop's busy window answers nothing.
class BusyWork {
public:
    BusyWork();
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

private:
    BusyPointer pointer_;
    std::unique_ptr<QObject> inputDrop_;
};

} // namespace ui
