#pragma once

#include <optional>

namespace workbook {
class Bindings;
}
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

// The edited workbook of the program's binding layer.
class BoundLayoutBook : public LayoutBook {
public:
    explicit BoundLayoutBook(workbook::Bindings& bindings)
        : bindings_(bindings) {}

    std::optional<LayoutSheets> bind() override;
    void release() override;

private:
    workbook::Bindings& bindings_;
};

} // namespace layout
