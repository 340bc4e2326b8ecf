/*
 * Runs GuestOnlyCopy against real xlsx files in a temporary folder and reads each result back
 * through a separate engine, so the checks see what reached the disk rather than what is in
 * memory. The fixture saves a plan in the chosen folder, and the tests hand its path to the copy
 * object together with the edit folder. create() and end() take their answers from a scripted
 * prompt, which has to be loaded before the call that asks. One test drives the same object
 * through its window's buttons, and the last one checks sheet visibility on a workbook that is
 * never saved.
 */
#include "features/imports/GuestOnlyCopy.h"

#include "features/imports/FrmGuestListOnly.h"
#include "features/imports/ImportTexts.h"
#include "support/LibreOffice.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;
namespace n = binding::names;

namespace {

// The fourteen sheets of a wedding seating plan with the 27-column layout's second page.
QStringList planSheets() {
    // The order is the tab order: the front entry becomes sheet 1, which the tests reach by index
    // for D20, and the others are appended one after another.
    return {n::kKihonWedding.toString(), n::kSample.toString(),     n::kSyoutai.toString(),
            n::kSekiji.toString(),       n::kSekijiP2.toString(),   n::kSekifuda.toString(),
            n::kLayout.toString(),       n::kShikijo.toString(),    n::kSyukei.toString(),
            n::kTblZokusei.toString(),   n::kIsuZokusei.toString(), n::kShinzoku.toString(),
            n::kUketsuke.toString(),     n::kSyukuhaku.toString()};
}

// What create() leaves of the fourteen sheets, in tab order, because namesOf() is compared as a
// whole list. The last two are still in the file but hidden.
const QStringList kKept{n::kKihonWedding.toString(), n::kSyoutai.toString(),
                        n::kSekijiP2.toString(), n::kShikijo.toString(), n::kSyukei.toString()};

class GuestOnlyCopyTest : public ::testing::Test {
protected:
    // Source and result get separate folders: savedPlan() writes to one, and the copy is expected
    // in the other.
    GuestOnlyCopyTest() {
        QDir(folder.path()).mkpath(u"edit"_s);
        QDir(folder.path()).mkpath(u"chosen"_s);
    }
    // A seating plan saved as `name` in the chosen folder, with a guest and a password cell.
    // With `sheet1Password`, sheet 1 is laid out as the installation's: D20 merged over D20:F20
    // and the sheet protected with that password.
    QString savedPlan(const QString& name, const QString& password = {},
                      const QString& sheet1Password = {}) {
        // A local engine writes the file and goes away on return. The fixture's `instance`
        // therefore never holds this workbook, and its workbook count reflects only what
        // GuestOnlyCopy opened.
        auto app = xl::io::makeApplication();
        auto book = app->addWorkbook();
        const QStringList sheets = planSheets();
        book->sheet(1)->setName(sheets.front());
        // Starts at 1 because the new workbook's own first sheet already took the front name.
        // Adding after the current last sheet keeps the list's order.
        for (qsizetype i = 1; i < sheets.size(); ++i)
            book->addSheet(nullptr, book->sheet(book->sheetCount()).get(), sheets[i]);
        book->findSheet(n::kSyoutai.toString())->range(u"C8").setLiteral(u"甲"_s);
        // D20 is filled even for a plan without a password; otherwise the checks for an emptied
        // cell would pass on a cell that never held anything.
        book->sheet(1)->range(u"D20").setLiteral(password.isEmpty() ? u"secret"_s : password);
        if (!sheet1Password.isEmpty()) {
            // Merging and filling D20 come before protect(), since a protected sheet refuses
            // changes to its cells.
            book->sheet(1)->range(u"D20:F20").merge();
            xl::ProtectOptions protect;
            protect.password = sheet1Password;
            book->sheet(1)->protect(protect);
        }
        const QString path = QDir(folder.filePath(u"chosen"_s)).filePath(name);
        xl::SaveOptions options;
        // The same text serves as the file's password and as the content of D20. Left empty, it
        // gives a file that opens without options.
        options.password = password;
        book->saveAs(path, options);
        book->close(false);
        return path;
    }
    QString editFolder() const { return folder.filePath(u"edit"_s); }
    static QStringList namesOf(xl::Workbook& book) {
        QStringList names;
        // Sheet indexes run from 1 to sheetCount() inclusive.
        for (int i = 1; i <= book.sheetCount(); ++i)
            names << book.sheet(i)->name();
        return names;
    }

    QTemporaryDir folder;
    std::unique_ptr<xl::Application> instance = xl::io::makeApplication();
    ui::testing::ScriptedPrompt prompt;
    // Declared after `prompt`, which it is built from: members are destroyed in reverse order, so
    // the override ends while the prompt still exists.
    ui::ServiceOverride services{prompt};
};

TEST_F(GuestOnlyCopyTest, TheCopyKeepsTheGuestListAndLibreOfficeOpensIt) {
    const QString chosen = savedPlan(u"山田家.xlsx"_s);
    // Taken before the copy object exists, as the baseline for the byte comparison further down.
    // The lambda's scope closes the handle before GuestOnlyCopy gets the path.
    const QByteArray chosenBytes = [&] {
        QFile f(chosen);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        // The inner block ends the copy object's life before the files are read back.
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false);
        EXPECT_EQ(QFileInfo(copy.copyPath()).fileName(), u"山田家-招待者専用.xlsx"_s);
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // confirm, done
        copy.create();
        prompt.answer(ui::Answer::Ok); // the second run only warns
        copy.create();
        prompt.answer(ui::Answer::Ok); // save
        EXPECT_TRUE(copy.end());
        // Messages are numbered in the order shown: 0 is the confirmation of the first create(), 1
        // its closing message and 2 the warning of the second run.
        EXPECT_EQ(prompt.messageTexts()[1], texts::kCopyDone.toString());
        EXPECT_EQ(prompt.messageTexts()[2], texts::kCopyAlreadyMade.toString());
    }
    QFile original(chosen);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), chosenBytes) << "the chosen file is never changed";

    const QString copied = QDir(editFolder()).filePath(u"山田家-招待者専用.xlsx"_s);
    // A fresh engine knows nothing of the copy's workbook, so names, visibility, active sheet and
    // cells below come from the file alone.
    auto reader = xl::io::makeApplication();
    auto book = reader->open(copied);
    EXPECT_EQ(namesOf(*book), kKept);
    EXPECT_EQ(book->findSheet(n::kShikijo.toString())->visible(), xl::SheetVisibility::Hidden);
    EXPECT_EQ(book->findSheet(n::kSyukei.toString())->visible(), xl::SheetVisibility::Hidden);
    EXPECT_EQ(reader->activeSheet()->name(), n::kKihonWedding.toString());
    EXPECT_TRUE(book->sheet(1)->range(u"D20").value().isEmpty()) << "no password in the clear";
    EXPECT_EQ(book->findSheet(n::kSyoutai.toString())->range(u"C8").value(), xl::Value(u"甲"_s));
    book->close(false);

    // GTEST_SKIP() returns from the test body, so this stands after the checks that need no
    // LibreOffice; they run on every machine.
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString out = folder.filePath(u"lo"_s);
    QDir().mkpath(out);
    // Converting xlsx to xlsx makes LibreOffice load the copy and write it again. The output has
    // the same file name, hence the folder of its own.
    testsupport::convertWithLibreOffice({copied}, u"xlsx"_s, out);
    auto again = reader->open(QDir(out).filePath(u"山田家-招待者専用.xlsx"_s));
    EXPECT_EQ(namesOf(*again), kKept);
}

// The password cell of a protected sheet 1 is emptied over its merged area, and the sheet keeps
// its protection.
TEST_F(GuestOnlyCopyTest, AProtectedSheet1LosesItsPasswordCellAndKeepsItsProtection) {
    const QString chosen = savedPlan(u"佐藤.xlsx"_s, {}, u"sheetpw"_s);
    {
        // Two different passwords are in play: the empty open options belong to the file, which is
        // not encrypted, and the last argument belongs to the protection of sheet 1.
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false, {}, u"sheetpw"_s);
        prompt.answer(ui::Answer::Ok);
        EXPECT_TRUE(copy.end());
    }
    auto reader = xl::io::makeApplication();
    auto book = reader->open(QDir(editFolder()).filePath(u"佐藤-招待者専用.xlsx"_s));
    xl::Worksheet& sheet1 = *book->sheet(1);
    EXPECT_TRUE(sheet1.range(u"D20").value().isEmpty());
    EXPECT_TRUE(sheet1.protectContents());
    // A refused write shows that the protection is in force after reopening, not merely reported
    // by protectContents().
    EXPECT_THROW(sheet1.range(u"C3").setValue(xl::Value(1.0)), xl::Error);
    book->close(false);
}

TEST_F(GuestOnlyCopyTest, AnEncryptedChoiceGivesAnEncryptedCopyThatKeepsItsPassword) {
    const QString chosen = savedPlan(u"鈴木.xlsx"_s, u"pw123"_s);
    xl::OpenOptions withPassword;
    withPassword.password = u"pw123"_s;
    {
        // The file is read with its password, as the open window asked for it.
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false, withPassword);
        prompt.answer(ui::Answer::Ok);
        EXPECT_TRUE(copy.end()); // "終了" alone keeps every sheet
    }
    const QString copied = QDir(editFolder()).filePath(u"鈴木-招待者専用.xlsx"_s);
    auto reader = xl::io::makeApplication();
    // Opening without a password has to fail first; success with `withPassword` alone would not
    // show that the copy is encrypted.
    EXPECT_THROW(reader->open(copied), xl::Error);
    auto book = reader->open(copied, withPassword);
    EXPECT_EQ(book->sheetCount(), planSheets().size());
    // In an encrypted copy D20 keeps its text, whereas the unencrypted copies in the two tests
    // above have it emptied.
    EXPECT_EQ(book->sheet(1)->range(u"D20").value(), xl::Value(u"pw123"_s));
}

// Calls end() three times on one source without create(), so the queued answers belong to end()
// alone: Cancel writes nothing, Ok and No leave the existing file, Ok and Yes replace it.
TEST_F(GuestOnlyCopyTest, AnExistingCopyIsReplacedOnlyWhenTheUserSaysSoAndCancelLeavesNoFile) {
    const QString chosen = savedPlan(u"佐藤.xlsx"_s);
    {
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false);
        prompt.answer(ui::Answer::Cancel);
        EXPECT_FALSE(copy.end());
    }
    const QString copied = QDir(editFolder()).filePath(u"佐藤-招待者専用.xlsx"_s);
    EXPECT_FALSE(QFileInfo::exists(copied));
    // Four bytes that are no workbook take the copy's path, so the size alone tells the outcomes
    // apart: still 4 after No, more than 4 after Yes.
    QFile existing(copied);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    {
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false);
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::No);
        EXPECT_FALSE(copy.end());
    }
    EXPECT_EQ(QFileInfo(copied).size(), 4);
    {
        GuestOnlyCopy copy(*instance, chosen, editFolder(), false);
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Yes);
        EXPECT_TRUE(copy.end());
    }
    EXPECT_GT(QFileInfo(copied).size(), 4);
    EXPECT_EQ(instance->workbookCount(), 0) << "no workbook is left open";
}

// The buttons lead into the same object as the direct calls, so the answers are queued in the same
// numbers: two for CommandGo, one for CommandEnd.
TEST_F(GuestOnlyCopyTest, TheWindowsButtonsCreateAndSaveTheCopy) {
    const QString chosen = savedPlan(u"田中.xlsx"_s);
    GuestOnlyCopy copy(*instance, chosen, editFolder(), false);
    auto& window = ui::windows().load<FrmGuestListOnly>(SourceSummary{}, false, copy);
    window.show();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    window.findChild<QPushButton*>(u"CommandGo"_s)->click();
    prompt.answer(ui::Answer::Ok);
    window.findChild<QPushButton*>(u"CommandEnd"_s)->click();
    // No event loop runs here, so deferred deletions are delivered by hand; a window waiting for
    // its deletion is gone while `copy` still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto reader = xl::io::makeApplication();
    auto book = reader->open(QDir(editFolder()).filePath(u"田中-招待者専用.xlsx"_s));
    EXPECT_EQ(namesOf(*book), kKept);
}

// The chosen workbook's sheets from "4.席札" to "12.宿泊名簿" are shown when the dialog opens on
// it, its sheet 1 in front; "3.席次入力" and the sample keep their visibility.
TEST(GuestOnlySource, TheSheetsFromThePlaceCardsToTheLodgingRosterAreShown) {
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    const QStringList sheets = planSheets();
    book->sheet(1)->setName(sheets.front());
    for (qsizetype i = 1; i < sheets.size(); ++i)
        book->addSheet(nullptr, book->sheet(book->sheetCount()).get(), sheets[i]);
    // Starts at 1 so that sheet 1 stays visible. The guest list is then shown and activated, which
    // makes the final check on the active sheet prove that showGuestOnlySource() moved it.
    for (qsizetype i = 1; i < sheets.size(); ++i)
        book->sheet(sheets[i])->setVisible(xl::SheetVisibility::Hidden);
    book->sheet(n::kSyoutai.toString())->setVisible(xl::SheetVisibility::Visible);
    book->sheet(n::kSyoutai.toString())->activate();
    showGuestOnlySource(*book);
    // These are entries 5 to 13 of planSheets(), nine sheets in a row.
    const QStringList shown{
        n::kSekifuda.toString(), n::kLayout.toString(),     n::kShikijo.toString(),
        n::kSyukei.toString(),   n::kTblZokusei.toString(), n::kIsuZokusei.toString(),
        n::kShinzoku.toString(), n::kUketsuke.toString(),   n::kSyukuhaku.toString()};
    for (const QString& name : sheets) {
        // These two were visible beforehand, so their state would prove nothing. The comparison
        // below works both ways: listed sheets must be visible, and the remaining three must still
        // be hidden.
        if (name == sheets.front() || name == n::kSyoutai.toString())
            continue;
        const std::shared_ptr<xl::Worksheet> sheet = book->findSheet(name);
        ASSERT_TRUE(sheet) << name.toStdString();
        EXPECT_EQ(sheet->visible() == xl::SheetVisibility::Visible, shown.contains(name))
            << name.toStdString();
    }
    EXPECT_EQ(book->activeSheet()->name(), sheets.front());
}

} // namespace
