#include "features/imports/LayoutImportDialog.h"

#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/core/Error.h"

using namespace Qt::StringLiterals;

namespace imports {

LayoutImportDialog::LayoutImportDialog(LayoutImportView& view, LayoutImportBooks& books,
                                       LayoutImportSettings settings, bool& imported)
    : view_(view)
    , books_(books)
    , settings_(std::move(settings))
    , imported_(imported) {}

bool LayoutImportDialog::go() {
    if (ui::prompt().message({ui::joinLines({texts::kConfirmLayoutImport.toString(), QString(),
                                             texts::kAskGo.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return false; // nothing imported; the source stays open for another try or "終了"
    try {
        importLayout(books_.bindBoth(), settings_.sourceName, settings_.userName, settings_.now());
        imported_ = true;
        books_.release();
    } catch (const xl::Error&) {
        view_.fileClosed();
        return false;
    }
    ui::prompt().message({texts::kImportDone.toString(), ui::Buttons::Ok, ui::Icon::Information});
    return true;
}

void LayoutImportDialog::end() {
    try {
        books_.closeSource();
    } catch (const xl::Error&) {
        // The source was closed in the meantime: nothing is left to close.
    }
    view_.closeDialog();
}

} // namespace imports
