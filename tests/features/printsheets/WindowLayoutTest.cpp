// The two windows lay out their controls without overlaps or cut captions at the default font and
// at a 125 % larger one.

#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/printsheets/FrmTyouhyouShinkouhyou.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

TEST(PrintWindowsLayout, NoControlOverlapsAndNoCaptionIsCut) {
    for (double scale : {1.0, 1.25}) {
        // The font is made before the controller and the windows, so both windows are laid out at
        // this pass's scale, and it stays in force until the pass ends.
        const ui::testing::ScaledApplicationFont font(scale);
        ui::testing::ScriptedPrompt prompt;
        PrintSheets controller(PrintBook{}, prompt);
        for (int g = 0; g < kFontGroups; ++g)
            controller.boxes().fonts[std::size_t(g)] = defaultFont(FontGroup(g));
        {
            FrmSekijiPrintLayout window(controller);
            window.showState();
            window.show();
            EXPECT_EQ(ui::testing::layoutFaults(window).join(u'\n'), QString()) << scale;
            window.hide();
        }
        {
            // The window is given a source that returns no running order and a second callback
            // that does nothing, so its layout is judged without any data.
            FrmTyouhyouShinkouhyou window({[] { return std::optional<RunningOrderBook>(); },
                                           [] {
                                           }});
            window.show();
            EXPECT_EQ(ui::testing::layoutFaults(window).join(u'\n'), QString()) << scale;
            window.hide();
        }
        // No event loop runs in this test, so objects given to deleteLater() would outlive the
        // pass. They are destroyed here, while the font, the prompt and the controller still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(PrintWindowsLayout, TheThreePageWindowIsTheSameWindowUnderItsOwnCaptionWithoutACopyGuard) {
    ui::testing::ScriptedPrompt prompt;
    PrintBook book;
    book.layout = PrintLayout::threePages();
    PrintSheets controller(book, prompt);
    for (int g = 0; g < kFontGroups; ++g)
        controller.boxes().fonts[std::size_t(g)] = defaultFont(FontGroup(g));
    FrmSekijiPrintLayout window(controller);
    window.showState();
    window.show();
    EXPECT_EQ(window.windowTitle(), u"席次/配膳表作成（印刷用）　設定画面 （２７列対応）"_s);
    EXPECT_EQ(window.objectName(), u"FrmSekijiPrintLayoutY27"_s);
    // A null result means that the box is not created at all, which is more than hidden. The next
    // check finds another check box by the same kind of search, so the null does not come from the
    // search itself.
    EXPECT_EQ(window.findChild<QCheckBox*>(u"CheckCopyGuard"_s), nullptr);
    EXPECT_NE(window.findChild<QCheckBox*>(u"CheckNameAdd"_s), nullptr);
    EXPECT_EQ(ui::testing::layoutFaults(window).join(u'\n'), QString());
    window.hide();
}

} // namespace
} // namespace printsheets
