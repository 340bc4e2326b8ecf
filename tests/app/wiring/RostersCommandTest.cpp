// ④ on the installed wedding demo: the rosters window opened by the main window's button, the
// reception and lodging rosters built by their buttons on the master's own templates.

#include "MainWindowFixture.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/ProgramCommands.h"
#include "features/rosters/FrmOption.h"
#include "ui/workbook/PrintPreview.h"
#include "ui/workbook/PrintTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using namespace binding::names;

namespace {

// Drives the modal rosters window from inside its own event loop. Each test hands whenShown a
// callback before clicking SekijiOptionCmd, and the callback presses the window's buttons, ending
// with CommandEnd, while that click is still in progress. What the callback sees goes into locals
// captured by reference, and these are checked with the prompt's messages, and in the first test
// the edited workbook's cells, once the click has returned.
class RostersCommandTest : public MainWindowFixture {
protected:
    RostersCommandTest() { commands = app::wiring::programCommands(state); }
};

// A value that is neither text nor number gives an empty string, so the check for non-empty text
// on E4 rejects such values as well as a blank cell.
QString textOf(const xl::Value& v) {
    return v.isText() ? v.text() : v.isNumber() ? QString::number(v.number()) : QString();
}

TEST_F(RostersCommandTest, TheRostersWindowBuildsRostersWhoseLookupsShowTheGuests) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    // Drops what starting and opening showed, so the later check for no messages covers the
    // rosters window alone.
    prompt.clear();
    QString progress;
    whenShown<rosters::FrmOption>([&progress](rosters::FrmOption& window) {
        const auto click = [&window](const QString& name) {
            QTest::mouseClick(window.findChild<QAbstractButton*>(name), Qt::LeftButton);
        };
        click(u"UketsukeListCmd"_s);
        click(u"SyukuhakuListCmd"_s);
        // Read before CommandEnd, while the window is still shown; the copied string is checked
        // afterwards.
        progress = window.findChild<QLabel*>(u"LabelMess2"_s)->text();
        click(u"CommandEnd"_s);
    });
    control<QAbstractButton>(u"SekijiOptionCmd"_s)->click();
    EXPECT_EQ(progress, u"完了！！"_s);
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();

    const guests::GuestColumns columns = app::guestColumns(state.settings.guestColMap);
    xl::Worksheet& guests = *edited()->sheet(kSyoutai.toString());
    // Scans 2000 rows from the first guest row and takes the first match. An unlisted number gives
    // an empty name, which fails against any name the roster shows.
    const auto nameOf = [&](const xl::Value& number) {
        for (int row = columns.firstRow(); row < columns.firstRow() + 2000; ++row)
            if (guests.cellValue(row, columns.id()) == number)
                return textOf(guests.cellValue(row, columns.name()));
        return QString();
    };
    xl::Worksheet& reception = *edited()->sheet(kUketsuke.toString());
    EXPECT_EQ(textOf(reception.range(u"F3").value()), u"（ご新郎側－１）"_s);
    int listed = 0;
    // These 35 rows lie on the reception roster's first page; rows without a guest number are
    // skipped.
    for (int row = 10; row <= 44; ++row) {
        const xl::Value number = reception.cellValue(row, 3);
        if (number.isEmpty())
            continue;
        ++listed;
        EXPECT_EQ(textOf(reception.cellValue(row, 4)), nameOf(number)) << row;
    }
    // Without this, a roster with no numbers would pass the loop unchecked.
    EXPECT_GT(listed, 0);
    xl::Worksheet& lodging = *edited()->sheet(kSyukuhaku.toString());
    EXPECT_EQ(textOf(lodging.range(u"F3").value()), u"（ご新郎側－１）"_s)
        << "the installation's form 200 layout";
    // Dated below the title (decisions.md: "The lodging roster's date stands below its title").
    EXPECT_FALSE(lodging.range(u"F4").formula().isEmpty());
    EXPECT_FALSE(textOf(lodging.range(u"E4").value()).isEmpty());
}

// The window's preview buttons: a sheet the workbook holds opens in the print preview; one not
// made yet (the demo has no place cards for output before ④ makes them) is named in a message,
// where the button did nothing.
TEST_F(RostersCommandTest, APreviewButtonPreviewsItsSheetOrSaysItIsNotMadeYet) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    // One sheet present and one absent, so the two clicks below take the two different paths.
    ASSERT_TRUE(edited()->findSheet(kUketsuke.toString()));
    ASSERT_FALSE(edited()->findSheet(kSekifudaOut.toString()));
    prompt.clear();
    prompt.answer(ui::Answer::Ok); // the message of the sheet not made
    QStringList previewed;
    QTimer previews;
    // The preview is modal and holds up the click that opened it, so a timer tick has to close it.
    // Ticks that find another window active, or the preview not yet visible, do nothing.
    QObject::connect(&previews, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<ui::PrintPreview*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        previewed << u"%1 pages"_s.arg(preview->pageCount());
        preview->accept();
    });
    previews.start(10);
    QStringList afterReception;
    whenShown<rosters::FrmOption>([&](rosters::FrmOption& window) {
        const auto click = [&window](const QString& name) {
            auto* button = window.findChild<QAbstractButton*>(name);
            // A failed assertion leaves only this lambda, so the callback still goes on to press
            // CommandEnd.
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_TRUE(button->isVisible()) << name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        };
        click(u"UketsukePreview"_s);
        // Taken between the two clicks, so that a message can be traced to the button that caused
        // it.
        afterReception = prompt.messageTexts();
        click(u"SekifudaPreview"_s);
        click(u"CommandEnd"_s);
    });
    control<QAbstractButton>(u"SekijiOptionCmd"_s)->click();
    previews.stop();
    ASSERT_EQ(previewed.size(), 1) << previewed.join(u", "_s).toStdString();
    EXPECT_NE(previewed.front(), u"0 pages"_s);
    EXPECT_TRUE(afterReception.isEmpty()) << afterReception.join(u'\n').toStdString();
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{ui::kSheetNotMade.toString().arg(kSekifudaOut.toString())});
}

} // namespace
