#pragma once

#include "workbook/binding/Bindings.h"

namespace binding {

// Tag of a scope that binds later, or not at all, and releases at its end all the same: the
// commands whose every road ends in the release, bound or not.
struct BindLater {};

// A role's handle set bound for a scope and released, its sheets protected again, however the
// scope ends, an exception included. A binding that fails releases what it had bound before the
// failure goes on. `release` releases before the end (where a command saves or logs after the
// release); the end then releases nothing more unless the set was bound again.
class BindingScope {
public:
    BindingScope(Bindings& bindings, const BookRole& role, BoundBook& set)
        : BindingScope(bindings, role, set, BindLater{}) {
        bind();
    }
    BindingScope(Bindings& bindings, const BookRole& role, BoundBook& set, BindLater)
        : bindings_(bindings)
        , role_(role)
        , set_(set) {}
    ~BindingScope() {
        try {
            release();
        } catch (...) {
            // A release that fails at the end of a scope leaves nothing to undo, and an exception
            // already on its way must not become the program's end.
        }
    }
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;

    // Binds (again); false when no workbook answers to the set's name.
    bool bind() {
        owed_ = true;
        try {
            bound_ = bindings_.bind(role_, set_);
        } catch (...) {
            release();
            throw;
        }
        return bound_;
    }
    void release() {
        if (!owed_)
            return;
        owed_ = false;
        bound_ = false;
        bindings_.release(role_, set_);
    }
    // Whether the last binding found the workbook.
    bool bound() const { return bound_; }

protected:
    // The release is no longer this scope's: the program ends its own way.
    void dismiss() { owed_ = false; }
    Bindings& bindings() const { return bindings_; }

private:
    Bindings& bindings_;
    const BookRole& role_;
    BoundBook& set_;
    bool owed_ = true;
    bool bound_ = false;
};

} // namespace binding
