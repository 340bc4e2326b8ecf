#include "app/mainwindow/ReadOnlyFolder.h"

#include "ui/kit/Prompt.h"
#include "xl/files/FileInUse.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

// A file really made and removed again: permissions, a file system mounted read-only and an
// immutable folder all refuse it, where the folder's mode bits alone do not tell (an
// administrator passes them).
bool folderTakesFiles(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(u".festeria-probe-XXXXXX"_s));
    return probe.open();
}

} // namespace

std::optional<QString> readOnlyFolderMessage(const QString& workbookPath) {
    const QString folder = QFileInfo(workbookPath).absolutePath();
    if (xl::files::findLockHolder(workbookPath) || folderTakesFiles(folder))
        return std::nullopt;
    return ui::joinLines(
        {u"ファイルの保存されているフォルダー【 "_s + QDir::toNativeSeparators(folder) +
             u" 】が読み取り専用のため、ファイルを編集することができません。"_s,
         QString(), u"書き込みのできるフォルダーにファイルをコピーした後に選択してください。"_s});
}

} // namespace app::mainwindow
