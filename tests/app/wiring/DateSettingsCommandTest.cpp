// ⑦ on the installed wedding demo: the settings dialog opened by the main window's button,
// a change of the date format with its history line, the write lock and its release, and the
// refusal of a workbook of format 2.03.

#include "MainWindowFixture.h"
#include "app/wiring/ProgramCommands.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "features/datesettings/FrmDateSettings.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using namespace binding::names;

namespace {

namespace dateTexts = datesettings::texts;

// The constructor only installs the program's commands. Each test starts the program and opens its
// own demo copy, so it can still choose the file name and the state beforehand.
class DateSettingsCommandTest : public MainWindowFixture {
protected:
    DateSettingsCommandTest() { commands = app::wiring::programCommands(state); }

    // Looks up the last history row at the moment of the call. A test that makes several history
    // lines must therefore keep each result before the next step adds another line.
    QString lastHistoryMessage() {
        xl::Worksheet& first = *edited()->sheet(kKihonWedding.toString());
        return first.cellValue(binding::lastHistoryLineRow(first), 4).toString();
    }
};

TEST_F(DateSettingsCommandTest, TheDialogChangesTheDateFormatAndLocksAndReleasesTheEvent) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    QString afterChange, afterLock;
    bool lockedWhileLocked = false;
    // The handler has to be registered before the button is clicked further down. It works the
    // dialog while it is open and leaves its findings in locals that are checked afterwards.
    whenShown<datesettings::FrmDateSettings>([&](datesettings::FrmDateSettings& window) {
        const auto click = [&window](const QString& name) {
            QTest::mouseClick(window.findChild<QAbstractButton*>(name), Qt::LeftButton);
        };
        auto* formats = window.findChild<QComboBox*>(u"ComboDateForm"_s);
        formats->setCurrentIndex(7);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand. Index 7 is the eighth entry, hence the ⑧ expected in D77.
        Q_EMIT formats->activated(7);
        prompt.answer(ui::Answer::Ok);
        click(u"CmdChange"_s);
        afterChange = lastHistoryMessage();
        prompt.answer(ui::Answer::Ok);
        click(u"CmdLockOn1"_s);
        afterLock = lastHistoryMessage();
        // Read between the two lock buttons, because the release that follows clears the state
        // again.
        lockedWhileLocked = edited()->sheet(kSyoutai.toString())->range(u"C8"_s).locked();
        prompt.answer(ui::Answer::Ok);
        click(u"CmdLockOff1"_s);
        click(u"CommandEnd"_s);
    });
    control<QAbstractButton>(u"ShimebiCmd"_s)->click();
    EXPECT_EQ(afterChange, dateTexts::kHistoryChanged);
    EXPECT_EQ(afterLock, dateTexts::kHistoryLocked);
    EXPECT_TRUE(lockedWhileLocked);
    EXPECT_EQ(lastHistoryMessage(), dateTexts::kHistoryReleased);
    EXPECT_FALSE(edited()->sheet(kSyoutai.toString())->range(u"C8"_s).locked());
    EXPECT_EQ(edited()->sheet(kShikijo.toString())->range(u"D77"_s).text(), u"⑧yyyy/m/d");
    EXPECT_EQ(edited()->sheet(kKihonWedding.toString())->range(u"D15"_s).numberFormat(),
              u"yyyy/m/d");
}

TEST_F(DateSettingsCommandTest, AWorkbookOfFormat203IsRefused) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo, u"古い様.xlsx"_s));
    prompt.clear();
    // Marked after opening, so it is the command and not the opening that meets the old format.
    unprotectedSheet1(*edited()).range(u"A1"_s).setLiteral(u"V2.03"_s);
    prompt.answer(ui::Answer::Ok);
    // Set to true so that the false expected at the end can only come from the command, even
    // though it refuses the workbook.
    state.rights.passwordOk = true; // left by an earlier maintenance
    control<QAbstractButton>(u"ShimebiCmd"_s)->click();
    EXPECT_EQ(prompt.messageTexts(), QStringList{dateTexts::kTooOld.toString()});
    EXPECT_EQ(ui::windows().find<datesettings::FrmDateSettings>(), nullptr);
    EXPECT_FALSE(state.rights.passwordOk) << "⑦ ends the maintenance password's acceptance";
}

} // namespace
