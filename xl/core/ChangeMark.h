#pragma once

#include <cstdint>

namespace xl {

// The changes of one object as a number: every edit touches the mark, and the number read after
// an edit differs from every number read before it (of this object or any other). A saved file
// keeps the number its part was written at; an equal number at the next save means that nothing
// changed since. Touching is a plain store, so that edits in hot loops pay nothing; the number is
// drawn only when read, from a counter of the process.
class ChangeMark {
public:
    ChangeMark()
        : revision_(next()) {}
    // A copy is another object: a number of its own, never one its original gave.
    ChangeMark(const ChangeMark&)
        : revision_(next()) {}
    ChangeMark& operator=(const ChangeMark&) {
        touch();
        return *this;
    }

    void touch() { changed_ = true; }
    // The number read before edits that the owner knows to have changed nothing.
    void keep(std::uint64_t revision) {
        revision_ = revision;
        changed_ = false;
    }
    std::uint64_t revision() const {
        if (changed_) {
            revision_ = next();
            changed_ = false;
        }
        return revision_;
    }

private:
    static std::uint64_t next();

    mutable std::uint64_t revision_;
    mutable bool changed_ = false;
};

} // namespace xl
