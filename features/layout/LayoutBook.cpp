#include "features/layout/LayoutBook.h"

#include "features/layout/LayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"

namespace layout {

void reportNotBound(LayoutBook& book) {
    book.release();
    ui::prompt().message({texts::kNotBound.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

LayoutBookScope::~LayoutBookScope() {
    try {
        release();
    } catch (...) {
        // A release that fails at a command's end leaves nothing to undo, and an exception
        // already on its way must not become the program's end.
    }
}

std::optional<LayoutSheets> LayoutBookScope::bind() {
    owed_ = true;
    return book_.bind();
}

void LayoutBookScope::release() {
    if (!owed_)
        return;
    owed_ = false;
    book_.release();
}

std::optional<LayoutSheets> BoundLayoutBook::bind() {
    using binding::Sheet;
    if (!bindings_.hensyuuFileSet())
        return std::nullopt;
    const auto& edited = bindings_.edited;
    if (!edited.isBound(Sheet::Layout) || !edited.isBound(Sheet::TblZokusei) ||
        !edited.isBound(Sheet::IsuZokusei))
        return std::nullopt;
    return LayoutSheets{edited.handle(Sheet::Layout).get(), edited.handle(Sheet::TblZokusei).get(),
                        edited.handle(Sheet::IsuZokusei).get()};
}

void BoundLayoutBook::release() {
    bindings_.hensyuuFileNothing();
}

} // namespace layout
