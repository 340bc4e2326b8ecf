#include "xl/files/FileInUse.h"

#include "xl/core/Error.h"
#include "xl/files/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QtEndian>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace xl::files {
namespace {

constexpr QStringView programName = u"Festeria";
constexpr QStringView markScheme = u"x-festeria-mark:"; // in the lock's user-profile field
constexpr QStringView lockTimeFormat = u"dd.MM.yyyy HH:mm";
constexpr qint64 largestLockFile = 64 * 1024;

// The five fields of an entry of LibreOffice's lock file.
struct LockEntry {
    QString userName, systemUser, host, time, profile;
};

QString escaped(const QString& field) {
    QString out;
    for (QChar c : field) {
        if (c == u',' || c == u';' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

QByteArray lockContent(const LockEntry& e) {
    return (escaped(e.userName) + u',' + escaped(e.systemUser) + u',' + escaped(e.host) + u',' +
            escaped(e.time) + u',' + escaped(e.profile) + u';')
        .toUtf8();
}

// Fields separated by ',', the entry ended by ';', '\' escaping those three; UTF-8.
std::optional<LockEntry> parseLockContent(const QByteArray& content) {
    QList<QByteArray> fields(1);
    bool escape = false;
    for (char c : content) {
        if (escape) {
            fields.last().append(c);
            escape = false;
        } else if (c == '\\') {
            escape = true;
        } else if (c == ',') {
            fields.append(QByteArray());
        } else if (c == ';') {
            if (fields.size() != 5)
                return std::nullopt;
            return LockEntry{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]),
                             QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]),
                             QString::fromUtf8(fields[4])};
        } else {
            fields.last().append(c);
        }
    }
    return std::nullopt;
}

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(largestLockFile);
}

struct MarkProcess {
    qint64 processId = 0;
    quint64 processStart = 0;
};

std::optional<MarkProcess> markProcess(const LockEntry& entry) {
    if (!entry.profile.startsWith(markScheme))
        return std::nullopt;
    // "<process id>:<process start>:<token of this placement>"
    const QStringList parts = entry.profile.sliced(markScheme.size()).split(u':');
    bool pidOk = false, startOk = false;
    MarkProcess p;
    if (parts.size() >= 2) {
        p.processId = parts[0].toLongLong(&pidOk);
        p.processStart = parts[1].toULongLong(&startOk);
    }
    // A mark whose process cannot be read is still this program's; it counts as a dead one.
    return pidOk && startOk ? p : MarkProcess{};
}

bool isAlive(const MarkProcess& p) {
    const auto start = processStartTime(p.processId);
    return start && *start == p.processStart;
}

bool isThisHost(const QString& host) {
    return host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

bool isStaleMark(const LockEntry& entry) {
    const auto process = markProcess(entry);
    return process && isThisHost(entry.host) && !isAlive(*process);
}

std::optional<LockHolder> libreOfficeHolder(const QString& lockPath) {
    if (!QFileInfo::exists(lockPath))
        return std::nullopt;
    LockHolder holder;
    holder.lockFile = lockPath;
    const auto entry = parseLockContent(readSmallFile(lockPath));
    if (!entry)
        return holder; // unreadable, but a lock all the same
    if (const auto process = markProcess(*entry)) {
        if (isStaleMark(*entry))
            return std::nullopt;
        holder.kind = LockKind::ThisProgram;
        holder.heldByThisProcess = isThisHost(entry->host) &&
                                   process->processId == qint64(::getpid()) &&
                                   processStartTime(::getpid()) == process->processStart;
    }
    holder.user = entry->userName.isEmpty() ? entry->systemUser : entry->userName;
    holder.host = entry->host;
    holder.since = QDateTime::fromString(entry->time, lockTimeFormat);
    return holder;
}

// The owner file: the user name's length in a byte, the name in the ANSI code page, and at
// offset 54 (word processor) or 55 (spreadsheet) its UTF-16 length in two bytes and the name.
QString ownerFileUser(const QByteArray& content) {
    constexpr int longestName = 52;
    if (content.size() < 57 || quint8(content[0]) == 0 || quint8(content[0]) > longestName)
        return {};
    qsizetype at = 54;
    if (quint8(content[at]) == 0x20 && (content[52] != 0 || content[53] != 0))
        ++at;
    const int length = qFromLittleEndian<quint16>(content.constData() + at);
    if (length == 0 || length > longestName || at + 2 + length * 2 > content.size())
        return {};
    QString name(length, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(content.constData() + at + 2, length, name.data());
    return name;
}

std::optional<LockHolder> officeHolder(const QString& path) {
    for (const QString& ownerFile : officeOwnerFilePaths(path)) {
        if (!QFileInfo::exists(ownerFile))
            continue;
        LockHolder holder;
        holder.kind = LockKind::MicrosoftOffice;
        holder.lockFile = ownerFile;
        holder.user = ownerFileUser(readSmallFile(ownerFile));
        return holder;
    }
    return std::nullopt;
}

QString loginName() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString fullName() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_gecos) {
        const QString gecos = QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0);
        if (!gecos.trimmed().isEmpty())
            return gecos.trimmed();
    }
    return loginName();
}

[[noreturn]] void failInUse(const QString& path, const LockHolder& holder) {
    fail(ErrorNumber::PermissionDenied,
         u"\"%1\" is in use by %2."_s.arg(QFileInfo(path).fileName(), holder.description()));
}

} // namespace

QString LockHolder::description() const {
    QString text = user.isEmpty() ? u"another user"_s : user;
    if (!host.isEmpty())
        text += u" on "_s + host;
    if (since.isValid())
        text += u" since "_s + since.toString(lockTimeFormat);
    return text;
}

QString libreOfficeLockPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(u".~lock."_s + info.fileName() + u'#');
}

QStringList officeOwnerFilePaths(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    QStringList paths{info.dir().filePath(u"~$"_s + name)};
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype stem = dot < 0 ? name.size() : dot;
    const qsizetype dropped = stem >= 8 ? 2 : stem == 7 ? 1 : 0;
    if (dropped > 0)
        paths.append(info.dir().filePath(u"~$"_s + name.sliced(dropped)));
    return paths;
}

std::optional<LockHolder> findLockHolder(const QString& path) {
    if (auto holder = libreOfficeHolder(libreOfficeLockPath(path)))
        return holder;
    return officeHolder(path);
}

MarkIdentity MarkIdentity::current() {
    MarkIdentity me;
    me.systemUser = loginName();
    me.userName = u"%1 (%2)"_s.arg(fullName(), programName);
    me.host = QSysInfo::machineHostName();
    me.processId = qint64(::getpid());
    me.processStart = processStartTime(me.processId).value_or(0);
    return me;
}

WorkbookMark WorkbookMark::place(const QString& path, const MarkIdentity& me) {
    if (const auto holder = findLockHolder(path))
        failInUse(path, *holder);
    const QString lockPath = libreOfficeLockPath(path);
    // What is left at the lock's path now is a stale mark of this program (findLockHolder
    // skipped it): replace it.
    if (const auto stale = parseLockContent(readSmallFile(lockPath)); stale && isStaleMark(*stale))
        QFile::remove(lockPath);

    const QByteArray content = lockContent(
        {me.userName, me.systemUser, me.host, QDateTime::currentDateTime().toString(lockTimeFormat),
         u"%1%2:%3:%4"_s.arg(markScheme)
             .arg(me.processId)
             .arg(me.processStart)
             .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'))});
    QFile file(lockPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (const auto holder = findLockHolder(path)) // another program was quicker
            failInUse(path, *holder);
        fail(ErrorNumber::PermissionDenied, u"Cannot mark \"%1\" as in use: %2."_s.arg(
                                                QFileInfo(path).fileName(), file.errorString()));
    }
    if (file.write(content) != content.size() || !file.flush()) {
        file.close();
        QFile::remove(lockPath);
        fail(ErrorNumber::PermissionDenied, u"Cannot mark \"%1\" as in use: %2."_s.arg(
                                                QFileInfo(path).fileName(), file.errorString()));
    }
    return WorkbookMark(lockPath, content);
}

WorkbookMark::WorkbookMark(QString lockFile, QByteArray content)
    : lockFile_(std::move(lockFile))
    , content_(std::move(content)) {}

WorkbookMark::WorkbookMark(WorkbookMark&& other) noexcept
    : lockFile_(std::exchange(other.lockFile_, {}))
    , content_(std::exchange(other.content_, {})) {}

WorkbookMark& WorkbookMark::operator=(WorkbookMark&& other) noexcept {
    if (this != &other) {
        release();
        lockFile_ = std::exchange(other.lockFile_, {});
        content_ = std::exchange(other.content_, {});
    }
    return *this;
}

WorkbookMark::~WorkbookMark() {
    release();
}

void WorkbookMark::release() {
    if (lockFile_.isEmpty())
        return;
    // Someone may have broken the lock and taken the workbook: leave their lock alone.
    if (readSmallFile(lockFile_) == content_)
        QFile::remove(lockFile_);
    lockFile_.clear();
    content_.clear();
}

QStringList sweepStaleMarks(const QStringList& folders) {
    QStringList removed;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList locks =
            dir.entryList({u".~lock.*#"_s}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : locks) {
            const QString path = dir.filePath(name);
            const auto entry = parseLockContent(readSmallFile(path));
            if (entry && isStaleMark(*entry) && QFile::remove(path))
                removed.append(path);
        }
    }
    return removed;
}

} // namespace xl::files
