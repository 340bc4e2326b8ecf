#include "app/mainwindow/SaveFailure.h"

#include "xl/core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

class SaveFailureTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(u"山田家.xlsx"_s); }
};

TEST_F(SaveFailureTest, TheCauseIsTakenFromTheErrorAndTheSavesChoices) {
    const xl::Error denied(xl::ErrorNumber::PermissionDenied, u"in use"_s);
    EXPECT_EQ(saveFailureOf(xl::Error(61, u"Disk full"_s), path(), false, false),
              SaveFailure::DiskFull);
    EXPECT_EQ(saveFailureOf(denied, path(), false, false), SaveFailure::InUse)
        << "a writable folder: another program holds the file";
    EXPECT_EQ(
        saveFailureOf(xl::Error(xl::ErrorNumber::PathNotFound, u"gone"_s), path(), false, false),
        SaveFailure::FolderMissing);
    EXPECT_EQ(saveFailureOf(denied, folder.filePath(u"ない/a.xlsx"_s), false, false),
              SaveFailure::FolderMissing);
    EXPECT_EQ(
        saveFailureOf(xl::Error(xl::ErrorNumber::ApplicationDefined, u"x"_s), path(), true, true),
        SaveFailure::PasswordOldForm);
    EXPECT_EQ(
        saveFailureOf(xl::Error(xl::ErrorNumber::ApplicationDefined, u"x"_s), path(), true, false),
        SaveFailure::InUse)
        << "a cause the program cannot tell keeps the in-use message";
    EXPECT_EQ(
        saveFailureOf(xl::Error(xl::ErrorNumber::ApplicationDefined, u"x"_s), path(), false, true),
        SaveFailure::OldFormRefused)
        << "the engine's refusal of the old format, told in its own words";
    EXPECT_EQ(saveFailureMessage(SaveFailure::OldFormRefused, path(), u"why"_s), u"why"_s);
}

TEST_F(SaveFailureTest, AFolderThatMayNotBeWrittenIsNamedAsSuch) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any folder";
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(saveFailureOf(xl::Error(xl::ErrorNumber::PermissionDenied, u"denied"_s), path(),
                            false, false),
              SaveFailure::NoPermission);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SaveFailureTest, EachCauseHasItsOwnMessageAndTheInUseMessageIsTheSystems) {
    const QString p = u"/d/山田家.xls"_s;
    EXPECT_EQ(saveFailureMessage(SaveFailure::InUse, p),
              u"ファイル名　/d/"
              u"山田家.xls　は他で使用中の可能性があります。ファイル名を変更してください。");
    const struct {
        SaveFailure failure;
        const char16_t* cause;
    } causes[] = {
        {SaveFailure::DiskFull, u"空き容量が不足しています。"},
        {SaveFailure::NoPermission, u"書き込む権限がありません。"},
        {SaveFailure::FolderMissing, u"フォルダーが見つかりません。"},
        {SaveFailure::PasswordOldForm, u"パスワードを設定できません。"},
    };
    for (const auto& c : causes) {
        const QString message = saveFailureMessage(c.failure, p);
        EXPECT_TRUE(message.startsWith(u"ファイル名　/d/山田家.xls　を保存できませんでした。"_s));
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.cause))) << message.toStdString();
        EXPECT_FALSE(message.contains(u"他で使用中"_s));
    }
}

} // namespace
