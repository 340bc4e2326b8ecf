// The banquet-mode settings dialog on the installation's banquet demo workbook: what it shows,
// what 変更・終了 stores in the workbook and the path file, and what 変更しない leaves.

#include "app/mainwindow/FrmBanquet.h"

#include "ProgramFixture.h"
#include "app/state/TextFile.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

using namespace app;
using namespace testing_app;
using namespace Qt::StringLiterals;

namespace {

class FrmBanquetTest : public ProgramFixture {
protected:
    FrmBanquetTest() {
        state.engine.application = xl::io::makeApplication();
        state.bindings.mainInstance = state.engine.application.get();
        state.sheetPasswords =
            installation::SheetPasswords::readFile(installedFile(u"SheetPasswords.conf"_s));
        book = state.engine.application->open(installedFile(kBanquetDemo));
        state.bindings.edited.name = book->name();
        state.setMode(true);
        state.iniTextPath = root() + u"/FesteriaIniV4.txt"_s;
        state.pathFile = pathFileDefaults(u"/Marivela(OrgV4).xlsx"_s);
        state.pathFile.startModeCode = u"2"_s;
    }
    ~FrmBanquetTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrmBanquet& show() {
        auto& dialog = ui::windows().load<FrmBanquet>(state);
        dialog.show();
        return dialog;
    }
    template <typename W> W& control(FrmBanquet& dialog, const QString& name) {
        return *dialog.findChild<W*>(name);
    }
    QString named(const QString& name) {
        return book->names().item(name).refersToRange().value().toString();
    }

    std::shared_ptr<xl::Workbook> book;
};

} // namespace

TEST_F(FrmBanquetTest, ShowsTheWorkbooksSettingsAndTheStartMode) {
    FrmBanquet& dialog = show();
    EXPECT_EQ(control<QLineEdit>(dialog, u"TextBanquetName"_s).text(), named(u"宴会名"_s));
    EXPECT_EQ(control<QLineEdit>(dialog, u"TextBunrui1"_s).text(), named(u"分類1"_s));
    EXPECT_TRUE(control<QRadioButton>(dialog, u"OptionYes"_s).isChecked());
    EXPECT_TRUE(control<QLineEdit>(dialog, u"TextBunrui1"_s).isEnabled());
    EXPECT_TRUE(control<QRadioButton>(dialog, u"OptionBanquet"_s).isChecked())
        << "line 17 \"2\" shows the banquet option";
    EXPECT_TRUE(state.classifications.use);
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(FrmBanquetTest, EveryCaptionShowsWholeAtTheDefaultAndALargerFont) {
    for (const double scale : {1.0, 1.25}) {
        const ui::testing::ScaledApplicationFont font(scale);
        FrmBanquet& dialog = show();
        const QString faults = ui::testing::layoutFaults(dialog).join(u'\n');
        EXPECT_TRUE(faults.isEmpty()) << "at " << scale << ":\n" << faults.toStdString();
        dialog.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmBanquetTest, ChangeStoresTheSettingsAndTheStartMode) {
    FrmBanquet& dialog = show();
    QPointer<FrmBanquet> alive(&dialog);
    control<QLineEdit>(dialog, u"TextBanquetName"_s).setText(u"金婚式祝賀会"_s);
    control<QRadioButton>(dialog, u"OptionNo"_s).click();
    EXPECT_FALSE(control<QLineEdit>(dialog, u"TextBunrui2"_s).isEnabled());
    dialog.cmdChangeClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(named(u"宴会名"_s), u"金婚式祝賀会");
    EXPECT_EQ(named(u"分類利用"_s), u"利用しない");
    EXPECT_TRUE(named(u"分類1"_s).isEmpty());
    EXPECT_TRUE(named(u"分類2"_s).isEmpty());
    EXPECT_TRUE(state.classifications.name1.isEmpty());
    EXPECT_EQ(readTextLines(state.iniTextPath)[16], u"1") << "the path file is written anew";
    EXPECT_TRUE(state.banquetMode()) << "the running program keeps its mode";
    EXPECT_EQ(book->activeSheet()->name(), u"1.基本情報");
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Kihon)) << "released";
}

TEST_F(FrmBanquetTest, EndStoresNothingButKeepsTheChoiceInMemory) {
    const QString before = named(u"分類1"_s);
    FrmBanquet& dialog = show();
    control<QRadioButton>(dialog, u"OptionNo"_s).click();
    control<QRadioButton>(dialog, u"OptionKonrei"_s).click();
    dialog.commandEndClicked();
    EXPECT_EQ(named(u"分類1"_s), before);
    EXPECT_EQ(named(u"分類利用"_s), u"利用する");
    EXPECT_FALSE(state.classifications.use);
    EXPECT_EQ(state.classifications.useText, u"利用しない");
    EXPECT_FALSE(QFile::exists(state.iniTextPath));
    EXPECT_EQ(state.pathFile.startModeCode, u"2");
}

TEST_F(FrmBanquetTest, AnOlderWorkbookWithoutTheSettingsIsRefused) {
    book->names().remove(book->names().item(u"分類利用"_s));
    prompt.answer(ui::Answer::Ok);
    QPointer<FrmBanquet> alive(&show());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(
        prompt.messageTexts(),
        QStringList{
            u"編集ファイルのバージョンが古い可能性があります。\r\n\r\n最新の編集ファイルにコンバートした後に、実行してください。"_s});
    EXPECT_TRUE(alive.isNull()) << "the dialog closes";
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Kihon));
}
