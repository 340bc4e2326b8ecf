// The messages of the process codes, the error box and the fatal line of the check log.

#include "app/startup/FatalErrors.h"

#include "app/state/SharedState.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;
using namespace Qt::StringLiterals;

namespace {

const QString kMaster = u"/Marivela(OrgV4).xlsx"_s;

// A process code, its number and its message.
struct FatalCodeCase {
    int code;
    int number;
    QString message; // empty: the code shows no message of its own
};

} // namespace

TEST(FatalErrors, EachProcessCodeHasItsMessage) {
    const QString installation = u"EXCELが正常にインストールされていないか、"_s;
    const FatalCodeCase cases[] = {
        {1, 0,
         u"環境設定ファイル( FesteriaIniV4.xlsx )が存在しません。フォルダー名、ネットワークを確認してください。\r\n\r\nシステム管理者に確認してください。"_s},
        {1, 70,
         u"環境設定ファイル( FesteriaIniV4.xlsx )が他で使用中です。\r\n\r\n環境設定ファイルを閉じた後に実行してください。"_s},
        {1, 1004,
         installation +
             u"環境設定ファイル( FesteriaIniV4.xlsx )が異常です。\r\n\r\nシステム管理者に確認してください。"_s},
        {2, 13,
         installation +
             u"レジストリ情報を読み込み中エラーが発生しました。\r\n\r\nプログラムを終了しますので、もう一度プログラムを実行してみてください。\r\n\r\nなお、問題が解決しないときには、エラー番号を記録してシステム管理者に確認してください。"_s},
        {6, 0,
         u"マスタファイル( /Marivela(OrgV4).xlsx )が存在しません。フォルダー名、ネットワークを確認してください。\r\n\r\nプログラムの起動フォルダーに存在するか確認してください。"_s},
        // The in-use message names the banquet's new file, in a wedding too.
        {6, 70,
         u"マスタファイル( /Marivela(OrgV4).xlsx )　または　新規ファイル（ Festeria(New).xlsx ）が他で使用中です。\r\n\r\nファイルを閉じた後に実行してください。"_s},
        {6, 1004, {}},
        {7, 91,
         u"環境設定ファイル( FesteriaIniV4.xlsx )が途中で閉じられた可能性があります。\r\n\r\n環境設定ファイルが閉じられた場合には処理の継続ができません。"_s},
        {3, 5, {}},
    };
    for (const FatalCodeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << ", number " << c.number);
        EXPECT_EQ(processMessage(c.code, {c.number, u"X"_s}, kMaster), c.message);
    }
}

TEST(FatalErrors, TheErrorBoxAndTheFatalLineNameTheFailure) {
    EXPECT_EQ(errorBoxText({1004, u"X"_s}, 7), u"X ErrNo.( 1004 ) ﾌﾟﾛｾｽ (7)");
    EXPECT_EQ(fatalLogLine({9, u"X"_s}, u"----　INIファイルセット"_s),
              u"予期せぬエラーが発生しました。\r\n\r\nエラー番号を記録してシステム管理者に確認して"
              u"ください。\r\n\r\nX ErrNo.( 9 ) Sub (----　INIファイルセット)");
}

TEST(FatalErrors, CodeSixReturnsToItsCallerAndAnUnknownCodeEndsWithoutAMessage) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    ProgramState state; // no engine, no workbook bound: the fatal end's steps pass over
    state.pathFile.pathOrgFileName = kMaster;

    prompt.answer(ui::Answer::Ok);
    sysErrMsg(state, process::kMasterOrNewFile, {70, u"Permission denied"_s});
    EXPECT_EQ(prompt.messageTexts().size(), 1) << "the in-use message alone";

    prompt.clear();
    prompt.answer(ui::Answer::Ok);
    sysErrMsg(state, process::kMasterOrNewFile, {1004, u"X"_s});
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"X ErrNo.( 1004 ) ﾌﾟﾛｾｽ (6)"_s});

    prompt.clear();
    prompt.answer(ui::Answer::Ok);
    EXPECT_THROW(sysErrMsg(state, 3, {5, u"X"_s}), ProgramEnd);
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(
        prompt.messageTexts()[0].startsWith(u"エラーが発生したため、プログラムを終了します。"_s))
        << "only the end message of the fatal end";
    EXPECT_EQ(state.errProcCode, 3);
}

// The fatal end offers every changed workbook for saving, the edited file first, and closes an
// unchanged one without asking.
TEST(FatalErrors, TheFatalEndAsksToSaveEveryChangedWorkbook) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    ProgramState state;
    state.engine.application = xl::io::makeApplication();
    xl::Application& engine = *state.engine.application;
    std::shared_ptr<xl::Workbook> other = engine.addWorkbook();
    std::shared_ptr<xl::Workbook> unchanged = engine.addWorkbook();
    std::shared_ptr<xl::Workbook> edited = engine.addWorkbook();
    QTemporaryDir folder;
    int n = 0;
    for (const auto& book : {other, unchanged, edited})
        book->saveAs(folder.filePath(u"book%1.xlsx"_s.arg(++n)));
    other->sheet(1)->range(u"A1").setValue(1);
    edited->sheet(1)->range(u"A1").setValue(2);
    const QString editedName = edited->name(), otherName = other->name();
    state.bindings.edited.name = editedName;
    state.bindings.edited.book = edited;

    prompt.answer(ui::Answer::Ok).answer(ui::Answer::No).answer(ui::Answer::No);
    EXPECT_THROW(sysErrMsg(state, 3, {5, u"X"_s}), ProgramEnd);
    const QStringList texts = prompt.messageTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts[1], u"'%1' への変更を保存しますか？"_s.arg(editedName));
    EXPECT_EQ(texts[2], u"'%1' への変更を保存しますか？"_s.arg(otherName));
    EXPECT_FALSE(state.engine.application) << "the engine was told to quit";
    state.engine.release();
}
