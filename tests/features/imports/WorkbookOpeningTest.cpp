/*
 * Exercises openChosenWorkbook() on files written to a temporary folder, with paths, passwords and
 * acknowledgements queued in a scripted prompt in the order they are asked for. The settings
 * choose the road: requestedPath or chosenPath opens a file directly, otherwise the file dialog
 * supplies the path. The result is the open workbook or null, and the prompt's records tell what
 * the user was asked and told. A derived prompt also notes which windows are visible while the
 * file dialog is up.
 */
#include "features/imports/WorkbookOpening.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

// The wording for a missing file and for a cancelled password alike. It is compared in full, line
// breaks included.
const QString kChosenFileFailure =
    u"パスワードが間違っているか、指定されたファイルが見つからないか、ファイルが使用中です。\r\n\r\n再度、ファイルを選択してください。"_s;

class WorkbookOpening : public ::testing::Test {
protected:
    QString saved(const QString& name, const QString& password = {}) {
        // Writes through an engine of its own, so that `instance` starts without workbooks and its
        // count shows only what the tested call left open.
        auto writer = xl::io::makeApplication();
        auto book = writer->addWorkbook();
        book->sheet(1)->range(u"A1").setLiteral(name);
        xl::SaveOptions options;
        options.password = password;
        const QString path = folder.filePath(name);
        book->saveAs(path, options);
        book->close(false);
        return path;
    }

    QTemporaryDir folder;
    std::unique_ptr<xl::Application> instance = xl::io::makeApplication();
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    // With neither path set, a test takes the file dialog's road unless it says otherwise.
    // `folder` is declared earlier because its path is read here.
    OpenSettings settings{.window = OpenWindow::ImportSource, .editFolder = folder.path()};
};

TEST_F(WorkbookOpening, ACancelledDialogOpensNothingAndSaysNothing) {
    for (const OpenWindow window :
         {OpenWindow::SeatingPlan, OpenWindow::ImportSource, OpenWindow::BasicInfo}) {
        settings.window = window;
        // Each round opens one dialog, so each needs one cancelled answer.
        prompt.answerCancel();
        EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    }
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_EQ(instance->workbookCount(), 0);
}

TEST_F(WorkbookOpening, TheChosenWorkbookItselfIsReturnedAndAPasswordIsAskedUntilRight) {
    const QString path = saved(u"鍵.xlsx"_s, u"right"_s);
    // The answers are used up in order: path, wrong password, acknowledgement, right password.
    // They become records 0 to 3, which the checks below address by index.
    prompt.answerText(path).answerText(u"wrong"_s).answer(ui::Answer::Ok).answerText(u"right"_s);
    const auto book = openChosenWorkbook(*instance, settings);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->name(), u"鍵.xlsx"_s);
    EXPECT_TRUE(prompt.records()[1].secret) << "the password is never shown";
    // The wrong one is named before the box asks again.
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{u"パスワードが間違っています。再度入力してください。"_s});
    EXPECT_EQ(prompt.records()[2].icon, ui::Icon::Exclamation);
    EXPECT_EQ(prompt.records()[3].kind, ui::testing::PromptRecord::Kind::Input);
}

// A file that is there but cannot be read as a workbook is called damaged, with the engine's
// reason, on the dialog's road and on an open request's; not "wrong password or not found".
TEST_F(WorkbookOpening, ADamagedFileIsCalledDamagedWithTheEnginesReason) {
    const QString encrypted = saved(u"切れ.xlsx"_s, u"right"_s);
    QFile truncated(encrypted);
    ASSERT_TRUE(truncated.open(QIODevice::ReadWrite));
    // Keeps the beginning of the encrypted file and cuts off the other two thirds.
    ASSERT_TRUE(truncated.resize(truncated.size() / 3));
    truncated.close();
    const QString compound = folder.filePath(u"複合.xlsx"_s);
    QFile broken(compound);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The explicit length makes the file 8 + 600 = 608 bytes, with no workbook content in it.
    broken.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x7f'));
    broken.close();
    for (const QString& path : {encrypted, compound}) {
        for (const bool request : {false, true}) {
            prompt.clear();
            settings.window = request ? OpenWindow::SeatingPlan : OpenWindow::ImportSource;
            // The settings outlive a round: without the reset, the first file's request would
            // still be set in the second file's dialog round and the dialog would be skipped.
            settings.requestedPath = request ? path : QString();
            if (!request)
                prompt.answerText(path);
            // One acknowledgement and no password is queued, so the damage to the encrypted file
            // has to be reported without asking for its password.
            prompt.answer(ui::Answer::Ok);
            EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
            ASSERT_EQ(prompt.messageTexts().size(), 1);
            // The first line names the damage, the second gives the reason and the last says what
            // to do next.
            const QStringList lines = prompt.messageTexts()[0].split(u"\r\n"_s);
            EXPECT_EQ(lines[0], u"ファイルが壊れているため、開くことができません。"_s)
                << path.toStdString();
            // value(1) yields an empty string if there is no second line, so a missing reason
            // fails the check instead of reading past the list.
            EXPECT_FALSE(lines.value(1).isEmpty()) << "the engine's reason follows";
            EXPECT_EQ(lines.last(), u"再度、ファイルを選択してください。"_s);
        }
    }
}

// The window that stands while the file is chosen and opened, and is gone afterwards.
class WatchingPrompt : public ui::testing::ScriptedPrompt {
public:
    // The dialog is requested while the reading window stands, which makes this the moment to
    // look. Each visible top-level window adds one entry, its title and label texts joined as
    // title:label|label, before the scripted answer is returned.
    std::optional<QString> openFile(const ui::FileRequest& request) override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown.append(window->windowTitle() + u":"_s + labels(*window).join(u"|"_s));
        return ScriptedPrompt::openFile(request);
    }
    // The texts come in the order of findChildren(), on which the expected strings of the next
    // test rely.
    static QStringList labels(QWidget& window) {
        QStringList texts;
        // A label's text is read with its lines joined: a wrapped label breaks its lines where
        // Japanese breaks.
        for (QLabel* label : window.findChildren<QLabel*>())
            texts.append(QString(label->text()).remove(u'\n'));
        return texts;
    }
    // Grows over all calls, so one comparison at the end covers the three windows in sequence.
    QStringList shown;
};

TEST(WorkbookOpeningWindow, TheReadingWindowTellsWhatIsReadAndWhereAForgottenPasswordIsKept) {
    WatchingPrompt watching;
    ui::ServiceOverride services{watching};
    std::unique_ptr<xl::Application> instance = xl::io::makeApplication();
    OpenSettings settings{.window = OpenWindow::SeatingPlan,
                          .basicInfoPath = u"/sys/FesteriaBasicInfoV4.xlsx"_s};
    // One cancelled dialog for each of the three calls; the window's text has been noted by then,
    // so no file is needed.
    watching.answerCancel().answerCancel().answerCancel();
    openChosenWorkbook(*instance, settings);
    settings.window = OpenWindow::ImportSource;
    openChosenWorkbook(*instance, settings);
    settings.window = OpenWindow::BasicInfo;
    openChosenWorkbook(*instance, settings);
    // The bars are the separators from the join: the sentence is spread over three labels, with
    // the path in the middle one.
    const QString path =
        u"パスワードが不明のときは、|/sys/FesteriaBasicInfoV4.xlsx|を調べてください。"_s;
    // The third entry has a single label: the BasicInfo window shows no password hint, although
    // basicInfoPath is still set.
    EXPECT_EQ(
        watching.shown,
        (QStringList{u"席次表ファイル読込:席次表ファイル読み込み中...|"_s + path,
                     u"席次表ファイル読込（招待者リストの読込み）:席次表ファイル読み込み中...|"_s +
                         path,
                     u"CSVファイル読込:CSVファイル読み込み中..."_s}));
    // Deferred deletions wait for an event loop, which does not run here, so they are delivered
    // before the look at the remaining windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

TEST_F(WorkbookOpening, AMissingFileOrACancelledPasswordGivesTheChosenFileMessage) {
    prompt.answerText(folder.filePath(u"ない.xlsx"_s)).answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    // The password box is cancelled and the failure message acknowledged; the user reads the same
    // text as for the missing file above.
    prompt.answerText(saved(u"鍵.xlsx"_s, u"right"_s)).answerCancel().answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    EXPECT_EQ(prompt.messageTexts(), (QStringList{kChosenFileFailure, kChosenFileFailure}));
    settings.window = OpenWindow::BasicInfo; // the basic-information window says nothing
    prompt.clear();
    // Only the path is queued, because no message is expected that would need an answer.
    prompt.answerText(folder.filePath(u"ない.xlsx"_s));
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

TEST_F(WorkbookOpening, AnOpenRequestOpensWithoutADialogAndNamesAMissingPath) {
    settings.window = OpenWindow::SeatingPlan;
    // The requested path replaces the dialog, so the first opening needs no queued answer at all.
    settings.requestedPath = saved(u"依頼.xlsx"_s);
    EXPECT_NE(openChosenWorkbook(*instance, settings), nullptr);
    settings.requestedPath = folder.filePath(u"ない.xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    // Index 0 is right because the successful opening before it said nothing. The path is part of
    // the expected text, unlike in the message for a file chosen in the dialog.
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(u"指定されたファイルが見つかりません。（"_s +
                                                    settings.requestedPath + u"　）"_s));
}

// "読込修正" chooses its files in a window of its own: each opens without a dialog, asking for a
// password as the dialog's file does, and a failure is worded as for a file chosen there.
TEST_F(WorkbookOpening, AFileChosenElsewhereOpensWithoutADialogInTheDialogsWords) {
    settings.window = OpenWindow::SeatingPlan;
    settings.chosenPath = saved(u"鍵.xlsx"_s, u"right"_s);
    prompt.answerText(u"right"_s);
    EXPECT_NE(openChosenWorkbook(*instance, settings), nullptr);
    // The very first record is already the password box, which shows that no file dialog came
    // before it.
    EXPECT_TRUE(prompt.records()[0].secret);
    settings.chosenPath = folder.filePath(u"ない.xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    // A missing chosenPath gets the dialog's general wording, whereas a missing requestedPath is
    // named in its message.
    EXPECT_EQ(prompt.messageTexts(), QStringList{kChosenFileFailure});
}

TEST_F(WorkbookOpening, TheDialogsStartWhereTheModeAndTheFileSay) {
    settings.simulationMode = true;
    prompt.answerCancel();
    openChosenWorkbook(*instance, settings);
    // The record of a file dialog holds its start folder as the default text. In simulation mode
    // an import source starts in a subfolder of editFolder.
    EXPECT_EQ(prompt.records().back().defaultText, QDir(folder.path()).filePath(u"レイアウト"_s));
    settings.window = OpenWindow::SeatingPlan; // not affected by the mode
    prompt.answerCancel();
    openChosenWorkbook(*instance, settings);
    EXPECT_EQ(prompt.records().back().defaultText, folder.path());
    // The leading backslash and the V4 part are dropped and an asterisk goes before the extension.
    // In the second name the bracketed suffix is kept, so the asterisk follows the bracket.
    EXPECT_EQ(basicInfoFilterPattern(u"\\FesteriaBasicInfoV4.xls"_s), u"FesteriaBasicInfo*.xls"_s);
    EXPECT_EQ(basicInfoFilterPattern(u"\\FesteriaBasicInfoV4(サンプル).xlsx"_s),
              u"FesteriaBasicInfo(サンプル)*.xlsx"_s);
}

} // namespace
