#include "features/imports/WorkbookOpening.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

const QString kChosenFileFailure =
    u"パスワードが間違っているか、指定されたファイルが見つからないか、ファイルが使用中です。\r\n\r\n再度、ファイルを選択してください。"_s;

class WorkbookOpening : public ::testing::Test {
protected:
    QString saved(const QString& name, const QString& password = {}) {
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
    OpenSettings settings{.window = OpenWindow::ImportSource, .editFolder = folder.path()};
};

TEST_F(WorkbookOpening, ACancelledDialogOpensNothingAndSaysNothing) {
    for (const OpenWindow window :
         {OpenWindow::SeatingPlan, OpenWindow::ImportSource, OpenWindow::BasicInfo}) {
        settings.window = window;
        prompt.answerCancel();
        EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    }
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_EQ(instance->workbookCount(), 0);
}

TEST_F(WorkbookOpening, TheChosenWorkbookItselfIsReturnedAndAPasswordIsAskedUntilRight) {
    const QString path = saved(u"鍵.xlsx"_s, u"right"_s);
    prompt.answerText(path).answerText(u"wrong"_s).answerText(u"right"_s);
    const auto book = openChosenWorkbook(*instance, settings);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->name(), u"鍵.xlsx"_s);
    EXPECT_TRUE(prompt.records()[1].secret) << "the password is never shown";
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

TEST_F(WorkbookOpening, AMissingFileOrACancelledPasswordGivesTheChosenFileMessage) {
    prompt.answerText(folder.filePath(u"ない.xlsx"_s)).answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    prompt.answerText(saved(u"鍵.xlsx"_s, u"right"_s)).answerCancel().answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    EXPECT_EQ(prompt.messageTexts(), (QStringList{kChosenFileFailure, kChosenFileFailure}));
    settings.window = OpenWindow::BasicInfo; // the basic-information window says nothing
    prompt.clear();
    prompt.answerText(folder.filePath(u"ない.xlsx"_s));
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

TEST_F(WorkbookOpening, AnOpenRequestOpensWithoutADialogAndNamesAMissingPath) {
    settings.window = OpenWindow::SeatingPlan;
    settings.requestedPath = saved(u"依頼.xlsx"_s);
    EXPECT_NE(openChosenWorkbook(*instance, settings), nullptr);
    settings.requestedPath = folder.filePath(u"ない.xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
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
    EXPECT_TRUE(prompt.records()[0].secret);
    settings.chosenPath = folder.filePath(u"ない.xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(openChosenWorkbook(*instance, settings), nullptr);
    EXPECT_EQ(prompt.messageTexts(), QStringList{kChosenFileFailure});
}

TEST_F(WorkbookOpening, TheDialogsStartWhereTheModeAndTheFileSay) {
    settings.simulationMode = true;
    prompt.answerCancel();
    openChosenWorkbook(*instance, settings);
    EXPECT_EQ(prompt.records().back().defaultText, QDir(folder.path()).filePath(u"レイアウト"_s));
    settings.window = OpenWindow::SeatingPlan; // not affected by the mode
    prompt.answerCancel();
    openChosenWorkbook(*instance, settings);
    EXPECT_EQ(prompt.records().back().defaultText, folder.path());
    EXPECT_EQ(basicInfoFilterPattern(u"\\FesteriaBasicInfoV4.xls"_s), u"FesteriaBasicInfo*.xls"_s);
    EXPECT_EQ(basicInfoFilterPattern(u"\\FesteriaBasicInfoV4(サンプル).xlsx"_s),
              u"FesteriaBasicInfo(サンプル)*.xlsx"_s);
}

} // namespace
