#pragma once

#include "sessions/LargestEvent.h"

#include <QString>

namespace testing_largest {

// The largest event, kept in the test folder: made when it is missing, read when it is there.
inline const QString& eventPath() {
    static const QString path = [] {
        qputenv("FESTERIA_LARGEST_EVENT", FESTERIA_LARGEST_EVENT_FILE);
        return benchmarks::LargestEvent::instance().path();
    }();
    return path;
}

} // namespace testing_largest
