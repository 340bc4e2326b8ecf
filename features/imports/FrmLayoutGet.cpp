#include "features/imports/FrmLayoutGet.h"

#include "features/imports/SummaryDialogLayout.h"
#include "ui/kit/WindowTexts.h"
#include "xl/core/Error.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace imports {

FrmLayoutGet::FrmLayoutGet(const SourceSummary& summary, bool banquetMode, LayoutImportBooks& books,
                           LayoutImportSettings settings, bool& imported, QWidget* parent)
    : ui::Form(parent)
    , books_(books)
    , commands_(*this, books, std::move(settings), imported) {
    setObjectName(u"FrmLayoutGet"_s);
    setWindowTitle(u"レイアウト情報　インポート"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    const SummaryDialogButtons buttons =
        buildSummaryDialog(*this, summary, banquetMode,
                           u"間違いなければ「取込実行」 をクリックしてください。"_s, u"取込実行"_s);
    setDefaultButton(buttons.go);
    connect(buttons.go, &QPushButton::clicked, this, [this] { commands_.go(); });
    connect(buttons.end, &QPushButton::clicked, this, [this] { commands_.end(); });
}

void FrmLayoutGet::fileClosed() {
    // The source is closed unsaved after the warning, as the dialog's end would.
    fileClosedErrMsg({.unload = false});
    try {
        books_.closeSource();
    } catch (const xl::Error&) {
        // Already closed: that may be the very failure reported.
    }
    unload();
}

void FrmLayoutGet::closeDialog() {
    unload();
}

} // namespace imports
