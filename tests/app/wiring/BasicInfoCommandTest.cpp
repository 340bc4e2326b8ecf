// The basic-information commands on the installed workbooks: the end of work's entry into the
// management workbook made from the installed template, the assistant's basic-information import
// from the installed sample in either mode, and its re-creation of the wedding demo from a copy.

#include "app/wiring/BasicInfoCommand.h"

#include "MainWindowFixture.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/mainwindow/FrmEndPW.h"
#include "app/state/ProgramFiles.h"
#include "app/wiring/ProgramCommands.h"
#include "features/basicinfo/EventInfo.h"
#include "features/basicinfo/FrmKonreiInfoGet.h"
#include "features/basicinfo/FrmKonreiInfoGet2.h"
#include "features/basicinfo/FrmMembersList.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "install/Installation.h"
#include "support/LibreOffice.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using ui::Answer;

namespace {

// Runs the basic-information commands on copies of the demo workbooks and reads the outcome from
// cells, recorded messages and files on disk. A test opens a copy, clears the prompt, queues its
// answers in the order the command will ask, and registers a handler for the windows it expects.
// Only then does it start the command, since handlers and answers have to be in place before a
// window or question appears. Results in the edited workbook are read through the fixture, while
// files the command wrote are reopened in a separate spreadsheet application.
class BasicInfoCommandTest : public MainWindowFixture {
protected:
    BasicInfoCommandTest() { commands = app::wiring::programCommands(state); }
    void click(const QString& button) { control<QAbstractButton>(button)->click(); }
    xl::Worksheet& sheet1() { return *edited()->sheet(1); }
    // The messages of sheet 1's change history.
    QStringList history() {
        // The scan covers column D from row 30 to row 6000 and does not stop at a gap, so blank or
        // numeric cells between entries are passed over. The last element is therefore the text
        // lowest on the sheet, which the tests take as the newest message.
        QStringList lines;
        xl::Worksheet& s = sheet1();
        for (int row = 30; row <= 6000; ++row)
            if (const xl::Value v = s.cellValue(row, 4); v.isText())
                lines << v.text();
        return lines;
    }
    // Runs the assistant's button `name`, with `act` in the window it opens.
    template <typename W> void throughAssistant(const QString& name, std::function<void(W&)> act) {
        // Two handlers are nested: the assistant's handler registers the one for window W and then
        // presses the button that opens W. Both name and act are captured by value, so the stored
        // handler does not depend on this call's parameters.
        whenShown<guestlist::FrmHensyuuHojo>([name, act](guestlist::FrmHensyuuHojo& assistant) {
            whenShown<W>(act);
            assistant.findChild<QAbstractButton*>(name)->click();
            assistant.unload();
        });
        click(u"HensyuuHojoCmd"_s);
    }
};

TEST_F(BasicInfoCommandTest, TheEndOfWorksEntryFillsTheInstalledTemplatesFirstRow) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    // Messages from opening the file are dropped here, so the later check of the recorded texts
    // concerns the entry alone.
    prompt.clear();
    // The folder and the file name are joined with no separator added, so one of the two has to
    // bring it.
    const QString working = state.folders.sysFolder + state.folders.basicInfoUserFile;
    // With no register on disk the entry has to start from the template, which is why the record
    // is expected in row 9, the first one. A leftover register could put it further down.
    QFile::remove(working);
    ASSERT_TRUE(state.bindings.hensyuuFileSet());
    whenShown<basicinfo::FrmMembersList>([](basicinfo::FrmMembersList& window) {
        window.findChild<QAbstractButton*>(u"CommandYes"_s)->click();
    });
    // No file is made at this path. The test looks for the string itself in column 36 of the new
    // row.
    app::wiring::membersListEntry(state, u"/work/保存.xlsx"_s);
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'\n').toStdString();
    const QString surname = sheet1().range(u"D6").value().toString();
    state.bindings.hensyuuFileNothing();

    // A second application opens the register from disk, so the checks see what was really saved
    // and not a workbook still held in memory.
    auto reader = xl::io::makeApplication();
    auto book = reader->open(working);
    xl::Worksheet& members = *book->sheet(1);
    EXPECT_EQ(members.cellValue(9, 1), xl::Value(1.0)) << "the template's record number";
    EXPECT_EQ(members.cellValue(4, 1), xl::Value(1.0)) << "the template's count";
    // Only the beginning is compared, so the cell may hold more text after the surname.
    EXPECT_TRUE(members.cellValue(9, 3).toString().startsWith(surname));
    EXPECT_EQ(members.cellValue(9, 6), xl::Value(u"婚礼"_s));
    EXPECT_EQ(members.cellValue(9, 36), xl::Value(u"/work/保存.xlsx"_s));
    EXPECT_TRUE(members.cellValue(9, 34).isEmpty());
    EXPECT_TRUE(members.cellValue(9, 4).isNumber());
    book->close(false);
    // The skip stands after the cell checks, so those still run on a machine without LibreOffice.
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    testsupport::convertWithLibreOffice({working}, u"csv"_s, out.path());
    // The converted file takes the register's name without its last suffix. Its existence shows
    // that another spreadsheet program could read the workbook.
    EXPECT_TRUE(QFile::exists(out.filePath(QFileInfo(working).completeBaseName() + u".csv"_s)));
}

// A save at the end of work that fails (here a folder that is gone; a full disk alike) enters
// nothing into the register: the entry window follows the save that succeeded, once, with the
// path written (docs/decisions.md, "The register records an event after its save"). The entry
// window opened before the save and recorded the failed one.
TEST_F(BasicInfoCommandTest, TheEndOfWorkEntersTheEventOnceItsFileIsSaved) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    const QString working = state.folders.sysFolder + state.folders.basicInfoUserFile;
    QFile::remove(working);
    // This folder is never created, so the save there fails, whereas the folder of the good path
    // is made on the next line.
    const QString nowhere = root() + u"/ない/山田家.xlsx"_s;
    QDir().mkpath(root() + u"/saved"_s);
    const QString good = root() + u"/saved/山田家.xlsx"_s;
    // The answers follow the course of the work: the path that fails, Ok to the message about it,
    // then the path that succeeds.
    prompt.answerText(nowhere).answer(Answer::Ok).answerText(good);
    int entries = 0;
    bool savedBeforeTheEntry = false;
    whenShown<basicinfo::FrmMembersList>([&](basicinfo::FrmMembersList& window) {
        ++entries;
        // The file is looked for while the entry window is open. After the whole run it would
        // exist in either order, and the check would prove nothing.
        savedBeforeTheEntry = QFile::exists(good);
        window.findChild<QAbstractButton*>(u"CommandYes"_s)->click();
    });
    // Each call handles one showing of the settings window: it presses the end button and then
    // runs next, if there is one. An empty function tests false and ends the chain.
    const auto settle = [](std::function<void()> next) {
        whenShown<app::mainwindow::FrmEndPW>([next](app::mainwindow::FrmEndPW& settings) {
            settings.commandEndClicked();
            if (next)
                next();
        });
    };
    whenShown<app::mainwindow::FrmEnd>(
        [](app::mainwindow::FrmEnd& dialog) { dialog.commandSaveClicked(); });
    // Two showings are prepared, one for each save attempt. The first handler registers the second
    // through next, and the second gets an empty function and stops there.
    settle([settle] { settle({}); });
    mainWindow->cmdEndClicked();
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(savedBeforeTheEntry);
    ASSERT_TRUE(QFile::exists(working));
    auto reader = xl::io::makeApplication();
    auto book = reader->open(working);
    xl::Worksheet& members = *book->sheet(1);
    EXPECT_EQ(members.cellValue(9, 36), xl::Value(good));
    EXPECT_TRUE(members.cellValue(10, 36).isEmpty()) << "one row for the one save";
    book->close(false);
}

TEST_F(BasicInfoCommandTest, TheBasicInformationImportWritesTheSamplesFirstRecordInEitherMode) {
    start();
    // The import works on a copy, which leaves the installed sample untouched. The copy's file
    // name matters, because the history and the search for open workbooks are checked against it
    // below.
    const QString sample = root() + u"/work/sample-basic-info.xlsx"_s;
    QDir().mkpath(root() + u"/work"_s);
    ASSERT_TRUE(
        QFile::copy(testing_app::installedFile(installation::basicInfoSampleFile()), sample));
    auto reader = xl::io::makeApplication();
    auto records = reader->open(sample);
    // The expected values come from the sample's own first record in row 9, columns 8 to 11, so
    // the test holds no literal names. The initialisers are positional and must keep the order of
    // the struct's fields.
    const basicinfo::PrincipalInfo expected{records->sheet(1)->cellValue(9, 8).toString(),
                                            records->sheet(1)->cellValue(9, 9).toString(),
                                            records->sheet(1)->cellValue(9, 10).toString(),
                                            records->sheet(1)->cellValue(9, 11).toString()};
    const xl::Value id = records->sheet(1)->cellValue(9, 2);
    records->close(false);

    for (const QString& demo : {kWeddingDemo, kBanquetDemo}) {
        openThroughDialog(demoCopy(demo));
        prompt.clear();
        prompt.answer(Answer::Ok).answerText(sample).answer(Answer::Ok);
        throughAssistant<basicinfo::FrmKonreiInfoGet>(
            u"KonreiJohoGetCmd"_s, [](basicinfo::FrmKonreiInfoGet& window) {
                window.findChild<QAbstractButton*>(u"CommandGo"_s)->click();
                window.findChild<QAbstractButton*>(u"CommandCancel"_s)->click();
            });
        // Nothing left in the queue means that the confirmation, the file choice and the closing
        // message were all really asked for.
        EXPECT_EQ(prompt.pendingAnswers(), 0u) << demo.toStdString();
        // Both sides are compared as text, so it does not matter whether one cell holds a number
        // and the other a string.
        EXPECT_EQ(sheet1().range(u"C3").value().toString(), id.toString()) << demo.toStdString();
        EXPECT_EQ(sheet1().range(u"D6").value(), xl::Value(expected.surname));
        EXPECT_EQ(sheet1().range(u"D5").value(), xl::Value(expected.surnameReading))
            << "the master's reading cell shows the phonetic text";
        EXPECT_TRUE(history().last().contains(u"sample-basic-info.xlsx"_s));
        EXPECT_EQ(engine().findWorkbook(u"sample-basic-info.xlsx"_s), nullptr)
            << "戻る closed the basic-information workbook";
    }
}

TEST_F(BasicInfoCommandTest, TheRecreationCopiesTheSourcesGuestsAndLayoutAndWritesTheHistory) {
    start();
    const QString sourcePath = demoCopy(kWeddingDemo, u"元の席次表.xlsx"_s);
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    // Of the four answers one is the path for the file dialog. The other three are for message
    // boxes, which is why three message texts are expected below.
    prompt.answer(Answer::Ok).answerText(sourcePath).answer(Answer::Ok).answer(Answer::Ok);
    throughAssistant<basicinfo::FrmKonreiInfoGet2>(
        u"SekijiBookReMakeCmd"_s, [](basicinfo::FrmKonreiInfoGet2& window) {
            window.findChild<QAbstractButton*>(u"CommandGo"_s)->click();
            window.findChild<QAbstractButton*>(u"CommandCancel"_s)->click();
        });
    EXPECT_EQ(prompt.pendingAnswers(), 0u);
    // The confirmation and the end of the re-creation.
    EXPECT_EQ(prompt.messageTexts().size(), 3) << prompt.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(history().last().contains(u"元の席次表.xlsx"_s));
    EXPECT_EQ(engine().findWorkbook(u"元の席次表.xlsx"_s), nullptr);

    auto reader = xl::io::makeApplication();
    auto source = reader->open(sourcePath);
    xl::Worksheet& from = *source->sheet(binding::names::kSyoutai.toString());
    xl::Worksheet& to = *edited()->sheet(binding::names::kSyoutai.toString());
    for (int row = 8; row <= 40; ++row)
        EXPECT_EQ(to.cellValue(row, 3), from.cellValue(row, 3)) << row;
    // Row 2, column 11 is K2, the cell that holds the number of tables in the layout.
    EXPECT_EQ(edited()->sheet(binding::names::kTblZokusei.toString())->cellValue(2, 11),
              source->sheet(binding::names::kTblZokusei.toString())->cellValue(2, 11));
    source->close(false);
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    const QString saved = out.filePath(u"再作成.xlsx"_s);
    // The result is saved under a new name in the temporary folder, then converted together with
    // the source so that both are shown to be readable.
    edited()->saveAs(saved);
    testsupport::convertWithLibreOffice({saved, sourcePath}, u"csv"_s, out.path());
    EXPECT_TRUE(QFile::exists(out.filePath(u"再作成.csv"_s)));
    EXPECT_TRUE(QFile::exists(out.filePath(u"元の席次表.csv"_s)));
}

TEST_F(BasicInfoCommandTest, TheEditedFileIsNeverItsOwnSource) {
    // Re-created from itself, the edited file would lose its guests to the emptying of its rows.
    start();
    const QString path = demoCopy(kWeddingDemo);
    openThroughDialog(path);
    prompt.clear();
    // The first guest is noted before the command runs, to show afterwards that the rows were not
    // emptied.
    const xl::Value firstGuest =
        edited()->sheet(binding::names::kSyoutai.toString())->cellValue(8, 3);
    // The path given as the source is the one already open, so the last Ok answers the refusal.
    prompt.answer(Answer::Ok).answerText(path).answer(Answer::Ok);
    // The handler is written out here because throughAssistant would also wait for the re-creation
    // window, which must not open in this case.
    whenShown<guestlist::FrmHensyuuHojo>([](guestlist::FrmHensyuuHojo& assistant) {
        assistant.findChild<QAbstractButton*>(u"SekijiBookReMakeCmd"_s)->click();
        assistant.unload();
    });
    click(u"HensyuuHojoCmd"_s);
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_EQ(ui::windows().find<basicinfo::FrmKonreiInfoGet2>(), nullptr);
    ASSERT_NE(edited(), nullptr) << "the edited file stays open";
    EXPECT_EQ(edited()->sheet(binding::names::kSyoutai.toString())->cellValue(8, 3), firstGuest);
    EXPECT_EQ(engine().workbookCount(), 2) << "the environment workbook and the edited file";
}

TEST_F(BasicInfoCommandTest, TheProtectionRepairTakesTheMastersGuestRowFormats) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    xl::Worksheet& guests = *edited()->sheet(binding::names::kSyoutai.toString());
    // Row 8 is an intact guest row and gives the lock state to expect. Row 200 gets the opposite,
    // so it is damaged whether names are normally locked or not.
    const bool nameLocked = guests.cells(8, 3).locked();
    guests.cells(200, 3).setLocked(!nameLocked); // a damaged cell
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    whenShown<guestlist::FrmHensyuuHojo>([](guestlist::FrmHensyuuHojo& assistant) {
        assistant.findChild<QAbstractButton*>(u"GuestListProtectRepairCmd"_s)->click();
        assistant.unload();
    });
    click(u"HensyuuHojoCmd"_s);
    // Index 1 is the second message, after the confirmation. For a missing index value() gives an
    // empty string, so too few messages make the comparison fail without reading past the list.
    EXPECT_EQ(prompt.messageTexts().value(1), u"「2.招待者一覧」シートの保護設定を修正しました。"_s)
        << prompt.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(guests.cells(200, 3).locked(), nameLocked);
    EXPECT_EQ(engine().workbookCount(), 2) << "the master is closed again";
}

} // namespace
