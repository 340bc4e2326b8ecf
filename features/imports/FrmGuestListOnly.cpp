#include "features/imports/FrmGuestListOnly.h"

#include "features/imports/SummaryDialogLayout.h"
#include "ui/kit/WindowTexts.h"
#include "xl/core/Error.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace imports {

FrmGuestListOnly::FrmGuestListOnly(const SourceSummary& summary, bool banquetMode,
                                   GuestOnlyCopy& copy, QWidget* parent)
    : ui::Form(parent)
    , copy_(copy) {
    setObjectName(u"FrmGuestListOnly"_s);
    setWindowTitle(u"招待者取込み専用ファイルの作成"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    const SummaryDialogButtons buttons =
        buildSummaryDialog(*this, summary, banquetMode,
                           u"間違いなければ「作成実行」 をクリックしてください。"_s, u"作成実行"_s);
    setDefaultButton(buttons.go);
    connect(buttons.go, &QPushButton::clicked, this,
            [this] { run([](GuestOnlyCopy& c) { c.create(); }); });
    connect(buttons.end, &QPushButton::clicked, this, [this] {
        if (run([](GuestOnlyCopy& c) { c.end(); }))
            unload(); // after a failure the warning has closed the window already
    });
}

bool FrmGuestListOnly::run(void (*command)(GuestOnlyCopy&)) {
    try {
        command(copy_);
        return true;
    } catch (const xl::Error&) {
        fileClosedErrMsg(); // the copy is dropped unsaved with the window
        return false;
    }
}

} // namespace imports
