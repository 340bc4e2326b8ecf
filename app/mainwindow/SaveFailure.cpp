#include "app/mainwindow/SaveFailure.h"

#include "ui/kit/Prompt.h"
#include "xl/core/Error.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

constexpr int kDiskFull = 61; // the engine's "Disk full"

QString couldNotSave(const QString& path, const QString& cause, const QString& advice) {
    return ui::joinLines(
        {u"ファイル名　"_s + path + u"　を保存できませんでした。"_s + cause, QString(), advice});
}

} // namespace

SaveFailure saveFailureOf(const xl::Error& error, const QString& path, bool withPassword,
                          bool oldFormat) {
    if (withPassword && oldFormat)
        return SaveFailure::PasswordOldForm;
    if (oldFormat && error.number() == xl::ErrorNumber::ApplicationDefined)
        return SaveFailure::OldFormRefused;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    switch (error.number()) {
    case kDiskFull:
        return SaveFailure::DiskFull;
    case xl::ErrorNumber::PathNotFound:
        return SaveFailure::FolderMissing;
    case xl::ErrorNumber::PermissionDenied:
        if (!folder.exists())
            return SaveFailure::FolderMissing;
        // A file held by another program is writable itself; a refused write is not.
        if (!folder.isWritable() || (file.exists() && !file.isWritable()))
            return SaveFailure::NoPermission;
        return SaveFailure::InUse;
    default:
        return folder.exists() ? SaveFailure::InUse : SaveFailure::FolderMissing;
    }
}

QString saveFailureMessage(SaveFailure failure, const QString& path, const QString& reason) {
    switch (failure) {
    case SaveFailure::DiskFull:
        return couldNotSave(path, u"保存先のディスクの空き容量が不足しています。"_s,
                            u"空き容量を確保するか、別の保存先を選択してください。"_s);
    case SaveFailure::NoPermission:
        return couldNotSave(path, u"保存先に書き込む権限がありません。"_s,
                            u"書き込みできるフォルダーを保存先に選択してください。"_s);
    case SaveFailure::FolderMissing:
        return couldNotSave(path, u"保存先のフォルダーが見つかりません。"_s,
                            u"フォルダーを確認するか、別の保存先を選択してください。"_s);
    case SaveFailure::PasswordOldForm:
        return couldNotSave(
            path, u"Excel2003形式（.xls）のファイルにはパスワードを設定できません。"_s,
            u"ファイル名の拡張子を「.xlsx」にするか、パスワードを設定しないで保存してください。"_s);
    case SaveFailure::OldFormRefused:
        return reason;
    case SaveFailure::InUse:
        break;
    }
    return u"ファイル名　"_s + path +
           u"　は他で使用中の可能性があります。ファイル名を変更してください。"_s;
}

} // namespace app::mainwindow
