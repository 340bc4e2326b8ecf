// The settings and history windows offscreen: their controls by name, and clicks that reach the
// workbook.
#include "features/datesettings/FrmDateSettings.h"

#include "EventFixture.h"
#include "features/datesettings/FrmMastRirekiClear.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace datesettings_testing {
namespace {

class FrmDateSettingsTest : public InstalledBookTest {
protected:
    ~FrmDateSettingsTest() override {
        if (auto* w = ui::windows().find<datesettings::FrmDateSettings>())
            w->unload();
        if (auto* w = ui::windows().find<datesettings::FrmMastRirekiClear>())
            w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename W> W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString());
        return *w;
    }
};

TEST_F(FrmDateSettingsTest, TheEditedFilesWindowChangesTheFormatChosenInItsList) {
    openEvent();
    datesettings::DateSettingsCollaborators c;
    c.appendHistory = [this](const QString& message) {
        appendHistory(message);
    };
    c.readingRowChanged = [](bool) {
    };
    c.release = [] {
    };
    auto& window = ui::windows().load<datesettings::FrmDateSettings>(
        datesettings::Target::EditedFile, bindings.edited, c);
    ASSERT_TRUE(window.controller().open());
    window.show();
    EXPECT_EQ(window.objectName(), u"FrmEditShimebi");
    auto& formats = child<QComboBox>(window, u"ComboDateForm"_s);
    EXPECT_EQ(formats.currentText(), u"④平成yy年m月d日");
    EXPECT_EQ(child<QLineEdit>(window, u"TextShimeNissu"_s).text(), u"7");
    EXPECT_NE(window.findChild<QPushButton*>(u"CmdLockOn1"_s), nullptr);
    EXPECT_EQ(window.findChild<QPushButton*>(u"CommandCancel"_s), nullptr);
    EXPECT_EQ(ui::testing::layoutFaults(window).join(u"|").toStdString(), "");
    formats.setCurrentIndex(0);
    Q_EMIT formats.activated(0);
    EXPECT_TRUE(child<QLineEdit>(window, u"TextHirouDate"_s).text().contains(u"年"));
    prompt.answer(ui::Answer::Ok);
    QTest::mouseClick(&child<QPushButton>(window, u"CmdChange"_s), Qt::LeftButton);
    EXPECT_EQ(sheet(Sheet::Shikijo).range(u"D77"_s).text(), u"①yyyy年mm月dd日");
}

TEST_F(FrmDateSettingsTest, TheMastersWindowHasSaveAndCancelAndNoLock) {
    openMaster();
    bool changed = false;
    datesettings::DateSettingsCollaborators c;
    c.masterChanged = &changed;
    c.release = [] {
    };
    c.closeMaster = [](bool) {
    };
    auto& window = ui::windows().load<datesettings::FrmDateSettings>(datesettings::Target::Master,
                                                                     bindings.master, c);
    ASSERT_TRUE(window.controller().open());
    window.show();
    EXPECT_EQ(window.objectName(), u"FrmMastShimebi");
    EXPECT_EQ(child<QPushButton>(window, u"CommandEnd"_s).text(), u"保存・終了");
    EXPECT_EQ(child<QPushButton>(window, u"CommandCancel"_s).text(), u"ｷｬﾝｾﾙ");
    EXPECT_EQ(window.findChild<QPushButton*>(u"CmdLockOn1"_s), nullptr);
    EXPECT_EQ(ui::testing::layoutFaults(window).join(u"|").toStdString(), "");
}

TEST_F(FrmDateSettingsTest, TheHistoryWindowShowsTheLastRow) {
    openEvent();
    auto& window = ui::windows().load<datesettings::FrmMastRirekiClear>(bindings.edited);
    ASSERT_TRUE(window.controller().open());
    window.show();
    EXPECT_EQ(child<QLineEdit>(window, u"TextCurrentNo"_s).text(),
              QString::number(binding::lastHistoryLineRow(sheet(Sheet::Kihon))));
    EXPECT_EQ(ui::testing::layoutFaults(window).join(u"|").toStdString(), "");
}

} // namespace
} // namespace datesettings_testing
