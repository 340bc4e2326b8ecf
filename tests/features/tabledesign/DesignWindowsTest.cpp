// The design dialog's and the palette's windows offscreen.

#include "TableDesignFixture.h"
#include "features/tabledesign/FrmColorPalette.h"
#include "features/tabledesign/FrmTblDesign.h"
#include "features/tabledesign/FrmTblPlanEX1.h"
#include "features/tabledesign/FrmTblPlanEXsub.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tabledesign;

namespace {

class DesignWindows : public ::testing::Test {
protected:
    DesignWindows() {
        auto book = app.addWorkbook();
        sheets.kihon = book->sheet(1);
        sheets.shikijo = book->addSheet(nullptr, sheets.kihon.get(), u"6.式場・料理他"_s);
        sheets.tables = book->addSheet(nullptr, sheets.shikijo.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
        sheets.settings = app.addWorkbook()->sheet(1);
        sheets.kihon->range(u"I18").setValue(4);
        sheets.kihon->range(u"I19").setValue(8);
        sheets.shikijo->range(u"C15").setValue(16);
    }
    ~DesignWindows() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    xl::Application app;
    DesignSheets sheets;
    tableplan::SharedArrangement shared;
    DesignChoice choice;
};

TEST_F(DesignWindows, DesignDialogShowsThePresetAndItsDecideWrites) {
    auto& w = ui::windows().load<FrmTblDesign>(sheets, shared, choice);
    EXPECT_TRUE(w.findChild<QRadioButton*>(u"OptionDesignFont2"_s)->isChecked());
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextSuryouFont"_s)->text(), u"16");
    w.findChild<QRadioButton*>(u"OptionDesignFont1"_s)->click();
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextRyouriFont"_s)->text(), u"11");
    w.findChild<QLineEdit*>(u"TextKatagakiFont"_s)->setText(u"10"_s);
    w.findChild<QComboBox*>(u"ComboBoxChairCnt"_s)->setEditText(u"6"_s);
    w.findChild<QRadioButton*>(u"OptionDesignColor2"_s)->click();
    w.findChild<QPushButton*>(u"CommandEnd"_s)->click();
    EXPECT_TRUE(w.decided());
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblDesign>());
    EXPECT_EQ(sheets.kihon->range(u"I19").value(), xl::Value(6.0));
    EXPECT_EQ(sheets.tables->range(u"P2").value(), xl::Value(1.0));
    EXPECT_EQ(sheets.tables->range(u"S2").value(), xl::Value(2.0));
    EXPECT_EQ(choice.design, 2);
}

TEST_F(DesignWindows, DesignDialogsCancelWritesNothing) {
    auto& w = ui::windows().load<FrmTblDesign>(sheets, shared, choice);
    w.findChild<QLineEdit*>(u"TextBoxTblCnt"_s)->setText(u"9"_s);
    w.findChild<QPushButton*>(u"CommandCancel"_s)->click();
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblDesign>());
    EXPECT_EQ(sheets.kihon->range(u"I18").value(), xl::Value(4.0));
    EXPECT_TRUE(sheets.tables->range(u"P2").value().isEmpty());
}

TEST_F(DesignWindows, PaletteHidesColourlessNumbersAndPassesTheClickedOne) {
    QStringList texts(30, u"&H00FF00"_s);
    texts[6] = QString();
    auto& w =
        ui::windows().load<FrmColorPalette>(ColorPalette(PaletteTarget::Chair, texts, u"3"_s));
    EXPECT_EQ(w.objectName(), u"FrmChairColor");
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextBoxFrmChairColor"_s)->text(), u"3");
    EXPECT_TRUE(ui::findIndexed<QLabel>(w, u"LabelCol"_s, 7)->isHidden());
    EXPECT_FALSE(ui::findIndexed<QLabel>(w, u"LabelCol"_s, 8)->isHidden());
    w.swatchClicked(12);
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextBoxFrmChairColor"_s)->text(), u"12");
    w.findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_EQ(w.chosen(), u"12");
}

} // namespace

namespace {

class TableDesignLayout : public tabledesign_testing::PerTableTest,
                          public ::testing::WithParamInterface<double> {
protected:
    ~TableDesignLayout() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void expectNoFaults(QWidget& window) {
        window.show();
        const QString faults = ui::testing::layoutFaults(window).join(u'\n');
        EXPECT_TRUE(faults.isEmpty()) << window.objectName().toStdString() << "\n"
                                      << faults.toStdString();
    }
};

TEST_P(TableDesignLayout, NoControlCoversAnotherAFrameTitleOrItsOwnCaption) {
    const ui::testing::ScaledApplicationFont font(GetParam());
    giveTables(20);
    FrmTblPlanEX1 perTable({tables().shared_from_this(), summary().shared_from_this(), nullptr},
                           shared, context);
    ASSERT_TRUE(perTable.loadSettings());
    expectNoFaults(perTable);
    AttributeCopy copy(perTable.model());
    ASSERT_TRUE(copy.open());
    FrmTblPlanEXsub sub(copy);
    expectNoFaults(sub);
    copy.chooseShape(2);
    sub.refresh();
    expectNoFaults(sub);

    xl::Application designApp;
    auto book = designApp.addWorkbook();
    DesignSheets sheets{book->sheet(1), book->sheet(1), book->sheet(1), book->sheet(1)};
    DesignChoice choice;
    FrmTblDesign design(sheets, shared, choice);
    expectNoFaults(design);
    FrmColorPalette palette(
        ColorPalette(PaletteTarget::Table, QStringList(30, u"&H8080FF"_s), u"1"_s));
    expectNoFaults(palette);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, TableDesignLayout, ::testing::Values(1.0, 1.25));

} // namespace
