#include "xl/files/FileInUse.h"

#include "FileContent.h"
#include "support/Patience.h"
#include "xl/core/Error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace xl::files;

namespace {

const QString workbookName = u"席次表_山田家.xlsx"_s;

// An owner file as the Office programs write it: the name's length and the name in one-byte
// characters, padding, then at offset 54 (word processor) or 55 (spreadsheet) the length and
// the name in UTF-16.
QByteArray ownerFile(const QString& user, bool spreadsheet) {
    QByteArray data(spreadsheet ? 165 : 162, spreadsheet ? ' ' : '\0');
    data[0] = char(user.size());
    for (qsizetype i = 0; i < user.size(); ++i)
        data[1 + i] = user[i].isPrint() && user[i].unicode() < 128 ? char(user[i].unicode()) : '?';
    const qsizetype at = spreadsheet ? 55 : 54;
    qToLittleEndian<quint16>(quint16(user.size()), data.data() + at);
    qToLittleEndian<char16_t>(user.utf16(), user.size(), data.data() + at + 2);
    return data;
}

// The id of a process that has ended.
qint64 endedProcessId() {
    QProcess process;
    process.start(u"true"_s);
    const qint64 id = process.processId();
    testsupport::waitForExit(process);
    return id;
}

MarkIdentity someone(qint64 processId, quint64 start, const QString& host) {
    MarkIdentity identity = MarkIdentity::current();
    identity.processId = processId;
    identity.processStart = start;
    identity.host = host;
    return identity;
}

} // namespace

TEST(FileInUse, FreeWorkbookHasNoHolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    makeFile(path, "PK");
    EXPECT_FALSE(findLockHolder(path));
}

TEST(FileInUse, LibreOfficeLockNamesItsHolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    const QString lock = libreOfficeLockPath(path);
    EXPECT_EQ(QFileInfo(lock).fileName(), u".~lock.席次表_山田家.xlsx#");

    const struct {
        QByteArray content;
        QString user, host;
        QDateTime since;
    } cases[] = {
        {",yamada,hall-pc,16.12.2026 09:30,file:///home/yamada/.config/libreoffice/4;", u"yamada"_s,
         u"hall-pc"_s, QDateTime(QDate(2026, 12, 16), QTime(9, 30))},
        {"山田\\, 太郎,yamada,hall-pc,01.02.2027 18:05,file:///x;", u"山田, 太郎"_s, u"hall-pc"_s,
         QDateTime(QDate(2027, 2, 1), QTime(18, 5))},
        {"not a lock file", QString(), QString(), QDateTime()},
    };
    for (const auto& c : cases) {
        makeFile(lock, c.content);
        const auto holder = findLockHolder(path);
        ASSERT_TRUE(holder) << c.content.toStdString();
        EXPECT_EQ(holder->kind, LockKind::LibreOffice);
        EXPECT_EQ(holder->user, c.user);
        EXPECT_EQ(holder->host, c.host);
        EXPECT_EQ(holder->since, c.since);
        EXPECT_EQ(holder->lockFile, lock);
        EXPECT_FALSE(holder->heldByThisProcess);
    }
}

TEST(FileInUse, OfficeOwnerFileNamesItsHolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    for (bool spreadsheet : {true, false}) {
        makeFile(dir.filePath(u"~$"_s + workbookName), ownerFile(u"Hanako Sato"_s, spreadsheet));
        const auto holder = findLockHolder(path);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->kind, LockKind::MicrosoftOffice);
        EXPECT_EQ(holder->user, u"Hanako Sato") << spreadsheet;
    }
    makeFile(dir.filePath(u"~$"_s + workbookName), "?");
    EXPECT_TRUE(findLockHolder(path)) << "an owner file that cannot be read still locks";
}

TEST(FileInUse, OwnerFileNamesFollowTheOfficeRules) {
    const struct {
        const char16_t* name;
        QStringList owners;
    } cases[] = {
        {u"Book1.xlsx", {u"~$Book1.xlsx"_s}},
        {u"Guests.xlsx", {u"~$Guests.xlsx"_s}},
        {u"Seating.xlsx", {u"~$Seating.xlsx"_s, u"~$eating.xlsx"_s}},
        {u"SeatingPlan.xlsx", {u"~$SeatingPlan.xlsx"_s, u"~$atingPlan.xlsx"_s}},
        {u"席次表_山田家.xlsx", {u"~$席次表_山田家.xlsx"_s, u"~$次表_山田家.xlsx"_s}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (const QString& path : officeOwnerFilePaths(u"/data/"_s + QString::fromUtf16(c.name)))
            names.append(QFileInfo(path).fileName());
        EXPECT_EQ(names, c.owners) << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(WorkbookMark, IsALibreOfficeLockOfThisProcessRemovedOnRelease) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    const QString lock = libreOfficeLockPath(path);
    {
        WorkbookMark mark = WorkbookMark::place(path);
        EXPECT_EQ(mark.lockFile(), lock);
        const QString content = QString::fromUtf8(contentOf(lock));
        EXPECT_TRUE(content.endsWith(u';'));
        EXPECT_EQ(content.count(u','), 4) << content.toStdString();

        const auto holder = findLockHolder(path);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->kind, LockKind::ThisProgram);
        EXPECT_TRUE(holder->heldByThisProcess);
        EXPECT_EQ(holder->host, QSysInfo::machineHostName());
        EXPECT_TRUE(holder->since.isValid());
        EXPECT_TRUE(holder->user.contains(u"Festeria"));

        EXPECT_THROW(WorkbookMark::place(path), xl::Error) << "a second mark";
        WorkbookMark moved = std::move(mark);
        EXPECT_TRUE(QFileInfo::exists(lock)) << "moving keeps the mark";
    }
    EXPECT_FALSE(QFileInfo::exists(lock)) << "destroyed with the last owner";

    WorkbookMark again = WorkbookMark::place(path);
    again.release();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(findLockHolder(path));
}

TEST(WorkbookMark, IsRefusedWhileAnotherProgramHoldsTheWorkbook) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    const QByteArray theirs = ",yamada,hall-pc,16.12.2026 09:30,file:///home/yamada/lo;";
    makeFile(libreOfficeLockPath(path), theirs);
    try {
        WorkbookMark::place(path);
        ADD_FAILURE() << "marked a workbook in use";
    } catch (const xl::Error& e) {
        EXPECT_EQ(e.number(), xl::ErrorNumber::PermissionDenied);
        EXPECT_EQ(e.message(),
                  u"\"席次表_山田家.xlsx\" is in use by yamada on hall-pc since 16.12.2026 09:30.");
    }
    EXPECT_EQ(contentOf(libreOfficeLockPath(path)), theirs);

    QFile::remove(libreOfficeLockPath(path));
    makeFile(dir.filePath(u"~$"_s + workbookName), ownerFile(u"Hanako"_s, true));
    EXPECT_THROW(WorkbookMark::place(path), xl::Error);
    EXPECT_FALSE(QFileInfo::exists(libreOfficeLockPath(path)));
}

TEST(WorkbookMark, ReleaseLeavesALockThatIsNoLongerItsOwn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    WorkbookMark mark = WorkbookMark::place(path);
    const QByteArray theirs = ",yamada,hall-pc,16.12.2026 09:30,file:///home/yamada/lo;";
    makeFile(mark.lockFile(), theirs); // someone broke our lock and took the workbook
    mark.release();
    EXPECT_EQ(contentOf(libreOfficeLockPath(path)), theirs);
}

TEST(WorkbookMark, StaleMarksDoNotCountAndAreSwept) {
    QTemporaryDir dir;
    const QString host = QSysInfo::machineHostName();
    const MarkIdentity me = MarkIdentity::current();
    auto path = [&](const QString& name) {
        return dir.filePath(name);
    };

    // Stale: a process that has ended, and this process id with another start (a reused id).
    WorkbookMark ended =
        WorkbookMark::place(path(u"ended.xlsx"_s), someone(endedProcessId(), 1, host));
    WorkbookMark reused = WorkbookMark::place(path(u"再利用.xlsx"_s),
                                              someone(me.processId, me.processStart + 7, host));
    // Not stale: this process, a mark from another host, another program's lock.
    WorkbookMark live = WorkbookMark::place(path(u"live.xlsx"_s));
    WorkbookMark remote =
        WorkbookMark::place(path(u"remote.xlsx"_s), someone(endedProcessId(), 1, u"other-pc"_s));
    makeFile(libreOfficeLockPath(path(u"theirs.xlsx"_s)),
             ",yamada," + host.toUtf8() + ",16.12.2026 09:30,file:///home/yamada/lo;");

    EXPECT_FALSE(findLockHolder(path(u"ended.xlsx"_s)));
    EXPECT_FALSE(findLockHolder(path(u"再利用.xlsx"_s)));
    EXPECT_TRUE(findLockHolder(path(u"remote.xlsx"_s)));

    // A stale mark gives way to a new one.
    WorkbookMark crashed =
        WorkbookMark::place(path(u"crashed.xlsx"_s), someone(endedProcessId(), 1, host));
    WorkbookMark replacing = WorkbookMark::place(path(u"crashed.xlsx"_s));
    EXPECT_TRUE(findLockHolder(path(u"crashed.xlsx"_s))->heldByThisProcess);
    replacing.release();

    QStringList swept = sweepStaleMarks({dir.path()});
    swept.sort();
    QStringList expected{libreOfficeLockPath(path(u"ended.xlsx"_s)),
                         libreOfficeLockPath(path(u"再利用.xlsx"_s))};
    expected.sort();
    EXPECT_EQ(swept, expected);
    for (const QString& name : {u"live.xlsx"_s, u"remote.xlsx"_s, u"theirs.xlsx"_s})
        EXPECT_TRUE(QFileInfo::exists(libreOfficeLockPath(path(name)))) << name.toStdString();
    EXPECT_TRUE(sweepStaleMarks({dir.path(), dir.filePath(u"missing"_s)}).isEmpty());
}

TEST(WorkbookMark, LibreOfficeOpensAMarkedWorkbookReadOnly) {
    const QString python = u"/usr/bin/python3"_s;
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty() || !QFileInfo::exists(python))
        GTEST_SKIP() << "LibreOffice or the system python3 is missing";
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookName);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/values.xlsx"), path));
    auto access = [&] {
        QProcess office;
        office.start(python,
                     {QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/crypto/libreoffice_open.py"),
                      u"access"_s, path, dir.filePath(u"profile"_s)});
        testsupport::waitForExit(office);
        return office.exitCode() == 0 ? QString::fromUtf8(office.readAllStandardOutput())
                                      : u"exit %1"_s.arg(office.exitCode());
    };
    // Another user's mark: LibreOffice opens the workbook read-only.
    MarkIdentity colleague = MarkIdentity::current();
    colleague.systemUser = u"suzuki"_s;
    colleague.userName = u"鈴木 (Festeria)"_s;
    WorkbookMark theirs = WorkbookMark::place(path, colleague);
    const QString forAnotherUser = access();
    if (forAnotherUser == u"exit 2")
        GTEST_SKIP() << "LibreOffice did not start";
    EXPECT_EQ(forAnotherUser, u"read-only");
    theirs.release();

    // The same user's mark: LibreOffice would ask whether to open the file it holds "itself";
    // without a user to ask, it does not open it for editing.
    WorkbookMark mine = WorkbookMark::place(path);
    EXPECT_NE(access(), u"editable");
    mine.release();

    EXPECT_EQ(access(), u"editable");
}
