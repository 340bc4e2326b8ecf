#pragma once

// A goal that a known fault keeps from holding while it is being mended, as QtTest's QEXPECT_FAIL
// marks one: while the goal fails the test passes and says why; once the goal holds the test
// fails, so that the mark is taken away and the goal guards the mend from then on.

#include <gtest/gtest.h>
#include <iostream>
#include <string>

// EXPECT_GOAL_WITH_KNOWN_FAULT(goal, reason) << what the goal missed; (the switch keeps an
// else after the statement from joining its if, as googletest's own macros do)
#define EXPECT_GOAL_WITH_KNOWN_FAULT(goal, reason)                                                 \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if (const bool goal_holds_ = (goal); goal_holds_)                                          \
            ADD_FAILURE() << "the known fault is mended (" << (reason)                             \
                          << "): take its mark away so that the goal is checked";                  \
        else                                                                                       \
            testsupport::KnownFaultNote(reason)

namespace testsupport {

// Tells the known fault and what the goal missed on the test's output.
class KnownFaultNote {
public:
    explicit KnownFaultNote(std::string reason)
        : reason_(std::move(reason)) {}
    ~KnownFaultNote() {
        std::cout << "known fault (" << reason_ << "): " << missed_ << std::endl;
        ::testing::Test::RecordProperty("known_fault", reason_);
    }
    KnownFaultNote(const KnownFaultNote&) = delete;
    KnownFaultNote& operator=(const KnownFaultNote&) = delete;

    template <typename T> KnownFaultNote& operator<<(const T& part) {
        missed_ += ::testing::PrintToString(part);
        return *this;
    }
    KnownFaultNote& operator<<(const char* part) {
        missed_ += part;
        return *this;
    }
    KnownFaultNote& operator<<(const std::string& part) {
        missed_ += part;
        return *this;
    }

private:
    std::string reason_;
    std::string missed_;
};

} // namespace testsupport
