#include "app/startup/FatalErrors.h"

#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Runs one step of the fatal end; a failing step does not keep the next from running.
template <typename Step> void passOverAnyFailure(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // The program is ending: a failed step has nothing left to repair, and the next must run.
    }
}

QString environmentBook() {
    return u"環境設定ファイル( "_s + files::iniBookName() + u" )"_s;
}

// Closes a workbook as the application closes a changed workbook: it asks whether to save it,
// and a user who cancels there chooses another file name to save it under.
void closeAskingToSave(xl::Workbook& book) {
    if (!book.saved()) {
        const ui::Answer answer =
            ui::prompt().message({u"'%1' への変更を保存しますか？"_s.arg(book.name()),
                                  ui::Buttons::YesNoCancel, ui::Icon::Exclamation});
        if (answer == ui::Answer::Yes) {
            book.save();
        } else if (answer == ui::Answer::Cancel) {
            if (const auto path = ui::prompt().saveFile(
                    {u"名前を付けて保存"_s, book.fullName(), {u"Excel ブック (*.xlsx)"_s}}))
                book.saveAs(*path);
        }
    }
    book.close(false);
}

} // namespace

QString processMessage(int code, const Failure& failure, const QString& masterFileName) {
    const bool missing = failure.number == 0;
    const bool inUse = failure.number == xl::ErrorNumber::PermissionDenied;
    switch (code) {
    case process::kEngineStart:
        if (missing)
            return ui::joinLines(
                {environmentBook() +
                     u"が存在しません。フォルダー名、ネットワークを確認してください。"_s,
                 QString(), u"システム管理者に確認してください。"_s});
        if (inUse)
            return ui::joinLines({environmentBook() + u"が他で使用中です。"_s, QString(),
                                  u"環境設定ファイルを閉じた後に実行してください。"_s});
        return ui::joinLines(
            {u"EXCELが正常にインストールされていないか、"_s + environmentBook() + u"が異常です。"_s,
             QString(), u"システム管理者に確認してください。"_s});
    case process::kSettingsLoad:
        return ui::joinLines(
            {u"EXCELが正常にインストールされていないか、レジストリ情報を読み込み中エラーが発生しました。"_s,
             QString(), u"プログラムを終了しますので、もう一度プログラムを実行してみてください。"_s,
             QString(),
             u"なお、問題が解決しないときには、エラー番号を記録してシステム管理者に確認してください。"_s});
    case process::kMasterOrNewFile:
        if (missing)
            return ui::joinLines(
                {u"マスタファイル( "_s + masterFileName +
                     u" )が存在しません。フォルダー名、ネットワークを確認してください。"_s,
                 QString(), u"プログラムの起動フォルダーに存在するか確認してください。"_s});
        if (inUse)
            return ui::joinLines({u"マスタファイル( "_s + masterFileName +
                                      u" )　または　新規ファイル（ "_s + files::newFileBanquet() +
                                      u" ）が他で使用中です。"_s,
                                  QString(), u"ファイルを閉じた後に実行してください。"_s});
        return {};
    case process::kEnvironmentWorkbook:
        return ui::joinLines({environmentBook() + u"が途中で閉じられた可能性があります。"_s,
                              QString(),
                              u"環境設定ファイルが閉じられた場合には処理の継続ができません。"_s});
    default:
        return {};
    }
}

QString errorBoxText(const Failure& failure, int code) {
    return u"%1 ErrNo.( %2 ) ﾌﾟﾛｾｽ (%3)"_s.arg(failure.description).arg(failure.number).arg(code);
}

QString fatalLogLine(const Failure& failure, const QString& lastStep) {
    return ui::joinLines(
        {u"予期せぬエラーが発生しました。"_s, QString(),
         u"エラー番号を記録してシステム管理者に確認してください。"_s, QString(),
         u"%1 ErrNo.( %2 ) Sub (%3)"_s.arg(failure.description).arg(failure.number).arg(lastStep)});
}

void sysErrMsg(ProgramState& state, int code, const Failure& failure) {
    state.errProcCode = code;
    const QString message = processMessage(code, failure, state.pathFile.pathOrgFileName);
    if (!message.isEmpty())
        ui::warn(message);
    const bool missingOrInUse =
        failure.number == 0 || failure.number == xl::ErrorNumber::PermissionDenied;
    switch (code) {
    case process::kEngineStart:
        if (missingOrInUse)
            throw ProgramEnd(); // no engine yet: nothing to end in order
        break;
    case process::kMasterOrNewFile:
        if (!missingOrInUse)
            ui::warn(errorBoxText(failure, code));
        return;
    case process::kSettingsLoad:
    case process::kEnvironmentWorkbook:
        break;
    default:
        errEndProc(state, failure);
    }
    ui::warn(errorBoxText(failure, code));
    errEndProc(state, failure);
}

void errEndProc(ProgramState& state, const Failure& failure) {
    passOverAnyFailure(
        [&] { state.checkLog.progress(fatalLogLine(failure, state.checkLog.lastLine())); });
    binding::Bindings& bindings = state.bindings;
    if (xl::Application* app = state.engine.application.get())
        app->setScreenUpdating(true);
    bindings.protectForRelease(binding::environmentRole(), bindings.environment);
    passOverAnyFailure([&] { bindings.environment.workbook().close(false); });
    bindings.iniFileNothing();
    passOverAnyFailure([&] {
        ui::warn(ui::joinLines(
            {u"エラーが発生したため、プログラムを終了します。編集中のファイルは必要に応じて保存してください。"_s,
             QString(),
             u"なお、ファイル名を変更するときは、キャンセルをクリックしたのちに、「名前を付けて保存」を選択してください。 "_s}));
    });
    passOverAnyFailure([&] { closeAskingToSave(bindings.edited.workbook()); });
    // The engine's end asks for every other changed workbook as the application's quit does:
    // work in a workbook other than the edited file is never dropped unasked.
    if (xl::Application* app = state.engine.application.get()) {
        std::vector<std::shared_ptr<xl::Workbook>> open;
        for (int i = 1; i <= app->workbookCount(); ++i)
            open.push_back(app->workbook(i));
        for (const std::shared_ptr<xl::Workbook>& book : open)
            if (book->isAlive() && book->name() != bindings.environment.name)
                passOverAnyFailure([&] { closeAskingToSave(*book); });
    }
    passOverAnyFailure([&] { state.engine.quit(); });
    bindings.mainInstance = nullptr;
    throw ProgramEnd();
}

} // namespace app
