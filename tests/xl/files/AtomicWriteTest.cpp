#include "xl/files/AtomicWrite.h"

#include "FileContent.h"
#include "xl/core/Error.h"
#include "xl/files/ProcessIdentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using xl::files::SaveStep;
using xl::files::writeFileAtomically;

namespace {

QByteArray contentOrUnreadable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(AtomicWrite, ReplacesTheFileKeepingItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"席次表.xlsx"_s);
    makeFile(path, "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    writeFileAtomically(path, "new");
    EXPECT_EQ(contentOrUnreadable(path), "new");
    EXPECT_EQ(modeOf(path), mode_t(0640));
    EXPECT_EQ(namesIn(dir.path()), QStringList{u"席次表.xlsx"_s}) << "no temporary file left";

    const QString fresh = dir.filePath(u"new.xlsx"_s);
    writeFileAtomically(fresh, QByteArray(100'000, 'x'));
    EXPECT_EQ(contentOrUnreadable(fresh).size(), 100'000);
}

TEST(AtomicWrite, FailureAtAnyStepLeavesTheOldFileWhole) {
    const struct {
        SaveStep step;
        int cause;
        int number;
    } cases[] = {
        {SaveStep::Open, EROFS, xl::ErrorNumber::PermissionDenied},
        {SaveStep::Open, EACCES, xl::ErrorNumber::PermissionDenied},
        {SaveStep::Write, ENOSPC, 61},
        {SaveStep::Commit, ENOSPC, 61},
        {SaveStep::Commit, EIO, xl::ErrorNumber::ApplicationDefined},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"guests.xlsx"_s);
        makeFile(path, "previous");
        try {
            writeFileAtomically(path, QByteArray(50'000, 'n'),
                                [&](SaveStep step) { return step == c.step ? c.cause : 0; });
            ADD_FAILURE() << "no error for " << std::strerror(c.cause);
        } catch (const xl::Error& e) {
            EXPECT_EQ(e.number(), c.number) << std::strerror(c.cause);
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(c.cause))))
                << e.message().toStdString();
        }
        EXPECT_EQ(contentOrUnreadable(path), "previous");
        EXPECT_EQ(namesIn(dir.path()), QStringList{u"guests.xlsx"_s});
    }
}

TEST(AtomicWrite, MissingFolderIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no-such-folder/book.xlsx"_s);
    try {
        writeFileAtomically(path, "x");
        ADD_FAILURE() << "no error";
    } catch (const xl::Error& e) {
        EXPECT_EQ(e.number(), xl::ErrorNumber::PathNotFound) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

// A real full disk and a real read-only folder, on a small tmpfs. Mounting needs privileges
// that a developer machine may not give; the test is skipped there.
class SmallFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        mountPoint_ = QFile::encodeName(dir_.path());
        if (::mount("tmpfs", mountPoint_.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_)
            ::umount2(mountPoint_.constData(), MNT_DETACH);
    }
    void remountReadOnly() {
        ASSERT_EQ(
            ::mount("tmpfs", mountPoint_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"),
            0)
            << std::strerror(errno);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray mountPoint_;
    bool mounted_ = false;
};

TEST_F(SmallFileSystem, FullDiskLeavesTheOldFileWhole) {
    const QString file = path(u"book.xlsx"_s);
    writeFileAtomically(file, "previous");
    try {
        writeFileAtomically(file, QByteArray(1 << 20, 'x'));
        ADD_FAILURE() << "a megabyte fitted in 64 KiB";
    } catch (const xl::Error& e) {
        EXPECT_EQ(e.number(), 61) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
    }
    EXPECT_EQ(contentOrUnreadable(file), "previous");
    EXPECT_EQ(namesIn(QFileInfo(file).path()), QStringList{u"book.xlsx"_s});
}

TEST_F(SmallFileSystem, ReadOnlyFolderLeavesTheOldFileWhole) {
    const QString file = path(u"book.xlsx"_s);
    writeFileAtomically(file, "previous");
    remountReadOnly();
    try {
        writeFileAtomically(file, "new");
        ADD_FAILURE() << "wrote to a read-only file system";
    } catch (const xl::Error& e) {
        EXPECT_EQ(e.number(), xl::ErrorNumber::PermissionDenied) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
    }
    EXPECT_EQ(contentOrUnreadable(file), "previous");
}

namespace {

// The temporary name a save of `fileName` by the process `tag` of `host` uses.
QString temporaryName(const QString& fileName, const QString& host, const QString& tag) {
    const QByteArray digest =
        QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return u".~save.%1.%2.%3"_s.arg(QString::fromLatin1(digest), host, tag);
}

const QString kEndedProcess = u"999999999.1"_s; // beyond any process id: never running

} // namespace

// A save killed between giving its file a name and the rename leaves a whole copy behind: the
// next save of that file and the start-up sweep remove such copies of ended processes, and
// nothing else (another host's save, the user's own files of similar names).
TEST(AtomicWrite, LeftoversOfInterruptedSavesAreSweptAndNothingElse) {
    QTemporaryDir dir;
    const QString host = QSysInfo::machineHostName();
    const QString path = dir.filePath(u"out.xlsx"_s);
    makeFile(path, "old");
    const QString ended = temporaryName(u"out.xlsx"_s, host, kEndedProcess);
    const QString otherHost = temporaryName(u"out.xlsx"_s, u"elsewhere"_s, kEndedProcess);
    const QString otherFile = temporaryName(u"guests.xlsx"_s, host, kEndedProcess);
    const QString running =
        temporaryName(u"guests.xlsx"_s, host, xl::files::ProcessIdentity::current().tag());
    for (const QString& name : {ended, otherHost, otherFile, running, u"out.xlsx.backup"_s,
                                u"out.xlsx.Ab12Cd"_s, u".~save.notes.txt"_s})
        makeFile(dir.filePath(name), "a whole copy");

    writeFileAtomically(path, "new");
    EXPECT_EQ(contentOrUnreadable(path), "new");
    EXPECT_FALSE(namesIn(dir.path()).contains(ended));
    EXPECT_TRUE(namesIn(dir.path()).contains(otherFile)) << "only that file's at its save";

    EXPECT_EQ(xl::files::sweepInterruptedSaves({dir.path(), dir.filePath(u"missing"_s)}),
              QStringList{dir.filePath(otherFile)});
    QStringList left = namesIn(dir.path());
    left.sort();
    QStringList expected{
        u"out.xlsx"_s,        otherHost, running, u"out.xlsx.backup"_s, u"out.xlsx.Ab12Cd"_s,
        u".~save.notes.txt"_s};
    expected.sort();
    EXPECT_EQ(left, expected);
}

// Shared folders give a file a group its users share: saving over the file keeps its owner, group
// and mode where this user may set them.
TEST(AtomicWrite, SavingOverAFileKeepsItsGroupAndMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"shared.xlsx"_s);
    makeFile(path, "old");
    const QByteArray encoded = QFile::encodeName(path);
    // A group of this user other than the one new files get: any group for the superuser.
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)) + 1);
    groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    gid_t shared = ::getuid() == 0 ? gid_t(8) : gid_t(-1);
    for (gid_t g : groups)
        if (g != ::getegid())
            shared = g;
    if (shared == gid_t(-1) || ::chown(encoded.constData(), uid_t(-1), shared) != 0)
        GTEST_SKIP() << "this user has no second group";
    ASSERT_EQ(::chmod(encoded.constData(), 0660), 0);
    writeFileAtomically(path, "new");
    struct stat info {};
    ASSERT_EQ(::stat(encoded.constData(), &info), 0);
    EXPECT_EQ(info.st_gid, shared);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0660));
    EXPECT_EQ(contentOrUnreadable(path), "new");
}
