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
#include <QImage>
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
    tables::SharedArrangement shared;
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

class AttributeCopyWindow : public tabledesign_testing::PerTableTest {
protected:
    ~AttributeCopyWindow() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The pictures of a table as the program draws them, in size: a frame a shape wide.
QImage drawnTable(int shape, int, int chairs) {
    QImage image(60 + 10 * shape, chairs > 0 ? 80 : 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The attribute copy shows the picture of the chosen shape beside its size, and beside the
// seats the round or the octagonal table's picture, or the box that pictures a rectangular
// table between the X-side and the Y-side seats.
TEST_F(AttributeCopyWindow, ShowsThePicturesOfTheChosenShape) {
    giveTables(3);
    FrmTblPlanEX1 perTable({tables().shared_from_this(), summary().shared_from_this(), nullptr},
                           shared, context);
    ASSERT_TRUE(perTable.loadSettings());
    AttributeCopy copy(perTable.model());
    ASSERT_TRUE(copy.open());
    FrmTblPlanEXsub sub(copy, drawnTable);
    sub.show();
    const auto shown = [&sub](const QString& name) {
        return sub.findChild<QWidget*>(name)->isVisible();
    };
    for (int shape = 1; shape <= 5; ++shape) {
        SCOPED_TRACE(shape);
        sub.shapeClicked(shape);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(shown(ui::indexedName(u"ImageTable"_s, k)), k == shape) << k;
        EXPECT_EQ(shown(u"ImageCircle"_s), shape == 1);
        EXPECT_EQ(shown(u"ImageHakkaku"_s), shape == 5);
        const bool rectangular = shape >= 2 && shape <= 4;
        for (const QString& name : {u"TextRectIMG"_s, u"TextChairTopCnt"_s, u"TextChairRightCnt"_s})
            EXPECT_EQ(shown(name), rectangular) << name.toStdString();
    }
    auto* rectangle = sub.findChild<QLineEdit*>(u"TextRectIMG"_s);
    auto* top = sub.findChild<QLineEdit*>(u"TextChairTopCnt"_s);
    auto* side = sub.findChild<QLineEdit*>(u"TextChairRightCnt"_s);
    EXPECT_LT(top->mapTo(&sub, QPoint()).y(), rectangle->mapTo(&sub, QPoint()).y())
        << "the X side above the table";
    EXPECT_GT(side->mapTo(&sub, QPoint()).x(),
              rectangle->mapTo(&sub, QPoint(rectangle->width(), 0)).x())
        << "the Y side to its right";
    EXPECT_FALSE(ui::findIndexed<QLabel>(sub, u"ImageTable"_s, 2)->pixmap().isNull());
}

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
    FrmTblPlanEXsub sub(copy, drawnTable);
    for (int shape : {1, 2, 5}) {
        copy.chooseShape(shape);
        sub.refresh();
        expectNoFaults(sub);
    }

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
