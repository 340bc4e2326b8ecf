#pragma once

#include <optional>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Worksheet;
}

namespace layout {

// The sheets of the edited workbook that the drawing and the re-apply work on.
struct LayoutSheets {
    xl::Worksheet* layout = nullptr; // "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"
    xl::Worksheet* tables = nullptr; // "8.ﾃｰﾌﾞﾙ属性"
    xl::Worksheet* chairs = nullptr; // "9.椅子属性"
};

// Binds the edited workbook for a command and releases it afterwards. Binding leaves screen
// updating off; releasing protects the sheets again and switches it back on.
class LayoutBook {
public:
    virtual ~LayoutBook() = default;
    // The bound sheets; nothing when the edited workbook is not open or lacks one of them.
    virtual std::optional<LayoutSheets> bind() = 0;
    virtual void release() = 0;
};

// Releases a workbook that could not be bound and tells the user that no edited file is
// selected, as the main window's commands do.
void reportNotBound(LayoutBook& book);

// A command's hold on a layout book: what it binds is released when the command ends, on every
// road, an exception included. `release` releases before the end (before a message the user
// answers), and the end then releases nothing more unless the command bound again.
class LayoutBookScope : public LayoutBook {
public:
    explicit LayoutBookScope(LayoutBook& book)
        : book_(book) {}
    ~LayoutBookScope() override;
    LayoutBookScope(const LayoutBookScope&) = delete;
    LayoutBookScope& operator=(const LayoutBookScope&) = delete;

    std::optional<LayoutSheets> bind() override;
    void release() override;

private:
    LayoutBook& book_;
    bool owed_ = false;
};

// The edited workbook of the program's binding layer.
class BoundLayoutBook : public LayoutBook {
public:
    explicit BoundLayoutBook(binding::Bindings& bindings)
        : bindings_(bindings) {}

    std::optional<LayoutSheets> bind() override;
    void release() override;

private:
    binding::Bindings& bindings_;
};

} // namespace layout
