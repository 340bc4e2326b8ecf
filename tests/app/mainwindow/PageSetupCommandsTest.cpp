// The page setup of the edited file's printing sheets and the layout picture, driven through the
// main window's controls beyond its area.

#include "MainWindowFixture.h"
#include "app/state/SharedState.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace testing_mainwindow;
using namespace Qt::StringLiterals;

namespace {

using binding::Sheet;

class PageSetupCommandsTest : public MainWindowFixture {
protected:
    void openDemo() {
        start();
        openThroughDialog(demoCopy(kWeddingDemo));
        prompt.clear();
        // A printer that takes every paper, whatever printers the test machine has.
        state.printers = [](int) {
            return ui::PrinterReadiness::Ready;
        };
    }
    // Changes the edited file with its sheets unprotected, as a command of the program does.
    void editBound(const std::function<void(binding::BoundBook&)>& edit) {
        state.bindings.hensyuuFileSet();
        edit(state.bindings.edited);
        state.bindings.hensyuuFileNothing();
    }
    void click(const QString& name) { control<QAbstractButton>(name)->click(); }
    QComboBox* scaleList() { return control<QComboBox>(u"ComboBoxPrintScale"_s); }
};

TEST_F(PageSetupCommandsTest, TheControlsLieBeyondTheWindowsArea) {
    start();
    for (const QString& name : {u"PreviewCmd"_s, u"MetaFileCmd"_s, u"PutGuestInfoCmd"_s,
                                u"FrmMainCmdFileOpen"_s, u"ComboBoxSheetSelect"_s}) {
        QWidget* widget = control<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        EXPECT_GE(widget->mapTo(mainWindow, QPoint(0, 0)).x(), mainWindow->width())
            << name.toStdString();
    }
    EXPECT_EQ(control<QComboBox>(u"ComboBoxSheetSelect"_s)->count(), 0) << "filled by an open";
    EXPECT_EQ(scaleList()->currentText(), u"等倍 100%");
}

TEST_F(PageSetupCommandsTest, AppliesTheChosenPaperAndReductionToTheChosenSheet) {
    openDemo();
    auto* sheets = control<QComboBox>(u"ComboBoxSheetSelect"_s);
    ASSERT_EQ(sheets->count(), 2);
    EXPECT_EQ(sheets->currentText(), u"3.席次入力");

    scaleList()->setCurrentIndex(3);
    mainWindow->printScaleChanged(3); // "A3 → B4 (86%)" chooses B4
    EXPECT_TRUE(control<QRadioButton>(u"OptionPrintSize2"_s)->isChecked());
    click(u"OptionPrintDirect2"_s);
    click(u"PreviewCmd"_s);
    EXPECT_TRUE(prompt.records().empty());
    xl::PageSetup setup = edited()->sheet(u"3.席次入力"_s)->pageSetup();
    EXPECT_EQ(setup.zoom(), 86);
    EXPECT_EQ(setup.printArea(), u"$B$2:$BD$76");
    EXPECT_EQ(setup.paperSize(), xl::paper::kB4);
    EXPECT_EQ(setup.orientation(), xl::PageOrientation::Portrait);
    EXPECT_TRUE(edited()->sheet(u"3.席次入力"_s)->protectContents()) << "released again";
    EXPECT_TRUE(engine().screenUpdating());

    click(u"OptionPrintSize1"_s); // a paper by hand prints at full size
    EXPECT_EQ(scaleList()->currentIndex(), 0);
    mainWindow->sheetSelected(1);
    EXPECT_EQ(edited()->activeSheet()->name(), u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ");
}

// A page setup the engine refuses (here print titles of cells, which no print title can be) shows
// both of its messages, the printer's first, and leaves the screen updating on.
TEST_F(PageSetupCommandsTest, APageSetupTheEngineRefusesShowsBothMessages) {
    openDemo();
    editBound([](binding::BoundBook& book) {
        xl::Worksheet& seats = book.sheet(Sheet::Sekiji);
        seats.parent()
            .names()
            .addDefinition(u"Print_Titles"_s, &seats)
            .setDefinition(u"'3.席次入力'!$A$1:$B$2"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(u"PreviewCmd"_s);
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 2) << messages.join(u"|"_s).toStdString();
    EXPECT_EQ(messages[0],
              u"プリンタが未登録か、印刷できない可能性がありますので、確認してください。"_s);
    EXPECT_TRUE(messages[1].startsWith(u"環境設定ファイル( "_s)) << messages[1].toStdString();
    EXPECT_TRUE(
        messages[1].endsWith(u" )が存在しません。\r\n\r\nシステム管理者に確認してください。"_s))
        << messages[1].toStdString();
    EXPECT_TRUE(engine().screenUpdating());
}

struct PageSetupRefusal {
    const char* name;
    std::function<void(app::ProgramState&)> prepare;
    const char16_t* message;
};

class PageSetupRefusalTest : public PageSetupCommandsTest,
                             public ::testing::WithParamInterface<PageSetupRefusal> {};

TEST_P(PageSetupRefusalTest, IsReportedAndLeavesTheScreenUpdating) {
    openDemo();
    GetParam().prepare(state);
    prompt.answer(ui::Answer::Ok);
    click(u"PreviewCmd"_s);
    EXPECT_EQ(prompt.messageTexts(), QStringList{QString::fromUtf16(GetParam().message)});
    EXPECT_TRUE(engine().screenUpdating());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageSetupRefusalTest,
    ::testing::Values(
        PageSetupRefusal{"NoEditedFile",
                         [](app::ProgramState& s) { s.bindings.edited.name.clear(); },
                         u"編集ファイルが選択されていません。編集ファイルを選択してください。"},
        PageSetupRefusal{
            "TheEnvironmentWorkbook",
            [](app::ProgramState& s) {
                s.bindings.edited.name = app::openName(s.environmentWorkbook);
            },
            u"環境設定ファイルへの書式設定はできません。編集ファイルを選択してください。"},
        PageSetupRefusal{"AClosedEditedFile",
                         [](app::ProgramState& s) {
                             s.engine.application->workbook(s.bindings.edited.name)->close(false);
                         },
                         u"レイアウトファイルが閉じられた可能性があります。\r\n\r\n"
                         u"レイアウトファイルを作成後実行してください。"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Without a printer that takes the paper the page setup is refused through its error trap, with
// both of the trap's messages (docs/decisions.md, "The page setup asks the system's printer
// first").
struct PrinterCase {
    const char* name;
    std::function<ui::PrinterReadiness(int)> printers;
};

class PageSetupPrinterTest : public PageSetupCommandsTest,
                             public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PageSetupPrinterTest, IsRefusedWithTheTrapsTwoMessages) {
    openDemo();
    state.printers = GetParam().printers;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(u"PreviewCmd"_s);
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 2) << messages.join(u"|"_s).toStdString();
    EXPECT_EQ(messages[0],
              u"プリンタが未登録か、印刷できない可能性がありますので、確認してください。"_s);
    EXPECT_TRUE(
        messages[1].endsWith(u" )が存在しません。\r\n\r\nシステム管理者に確認してください。"_s))
        << messages[1].toStdString();
    EXPECT_TRUE(engine().screenUpdating());
}

INSTANTIATE_TEST_SUITE_P(Cases, PageSetupPrinterTest,
                         ::testing::Values(PrinterCase{"NoPrinter",
                                                       [](int) {
                                                           return ui::PrinterReadiness::NoPrinter;
                                                       }},
                                           PrinterCase{
                                               "APaperThePrinterLacks",
                                               [](int paper) {
                                                   return paper == xl::paper::kA4
                                                              ? ui::PrinterReadiness::PaperMissing
                                                              : ui::PrinterReadiness::Ready;
                                               }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PageSetupCommandsTest, TheLayoutPictureShowsTheBatchGroupsOnTheLayoutSheet) {
    openDemo();
    const int drawn = edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes().count(); // the demo's layout
    editBound([](binding::BoundBook& book) {
        xl::drawing::Shapes& shapes = book.sheet(Sheet::Layout).shapes();
        for (int group = 1; group <= 2; ++group) {
            shapes.addShape(xl::drawing::AutoShape::Oval, 60, 80 * group, 40, 40).setName(u"t"_s);
            shapes.addShape(xl::drawing::AutoShape::Oval, 120, 80 * group, 20, 20).setName(u"c"_s);
            shapes.range({u"t"_s, u"c"_s}).group().setName(u"GrpCopy%1"_s.arg(group));
        }
        book.sheet(Sheet::TblZokusei).range(u"C2").setValue(2);
    });
    QApplication::clipboard()->clear();
    xl::Worksheet& layout = *edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
    click(u"MetaFileCmd"_s);
    EXPECT_TRUE(prompt.records().empty());
    ASSERT_EQ(layout.shapes().count(), drawn + 3);
    EXPECT_EQ(layout.shapes().item(drawn + 3).type(), xl::drawing::ShapeType::Picture);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(edited()->activeSheet()->name(), u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ");
    EXPECT_FALSE(state.bindings.edited.isBound(Sheet::Layout)) << "released again";
}

TEST_F(PageSetupCommandsTest, TheSeatingChartOfTheDemoMakesThePictureFromItsDrawnTables) {
    openDemo();
    xl::Worksheet& layout = *edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
    const int drawn = layout.shapes().count();
    ASSERT_GT(drawn, 0) << "the finished demo has its seating chart drawn";
    ASSERT_FALSE(layout.shapes().find(u"GrpCopy1"_s)) << "a seating chart makes no batch group";
    QApplication::clipboard()->clear();
    click(u"MetaFileCmd"_s);
    EXPECT_TRUE(prompt.records().empty()) << prompt.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(layout.shapes().count(), drawn + 1);
    EXPECT_EQ(layout.shapes().item(drawn + 1).type(), xl::drawing::ShapeType::Picture);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(PageSetupCommandsTest, AMissingGroupOrNoDrawingIsReportedWithoutAPicture) {
    openDemo();
    const int shapes = edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes().count();
    editBound([](binding::BoundBook& book) { // no table and no batch group recorded
        book.sheet(Sheet::TblZokusei).range(u"A2").setValue(0);
        book.sheet(Sheet::TblZokusei).range(u"C2").setValue(0);
    });
    prompt.answer(ui::Answer::Ok);
    click(u"MetaFileCmd"_s);
    editBound([](binding::BoundBook& book) {
        book.sheet(Sheet::Layout)
            .shapes()
            .addShape(xl::drawing::AutoShape::Oval, 0, 0, 9, 9)
            .setName(u"GrpCopy1"_s);
        book.sheet(Sheet::TblZokusei).range(u"C2").setValue(2);
    });
    prompt.answer(ui::Answer::Ok);
    click(u"MetaFileCmd"_s);
    const QStringList texts = prompt.messageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(u"テーブルレイアウトが描画されていません。"_s));
    EXPECT_TRUE(texts[1].startsWith(u"グループが解除されたかテーブルが削除されている"_s));
    EXPECT_EQ(edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes().count(), shapes + 1) << "no picture";
}

} // namespace
