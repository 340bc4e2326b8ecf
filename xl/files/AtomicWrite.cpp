#include "xl/files/AtomicWrite.h"

#include "xl/core/Error.h"
#include "xl/files/ProcessIdentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace xl::files {
namespace {

constexpr int diskFull = 61; // the application's "Disk full"

int errorNumberFor(int cause) {
    switch (cause) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return ErrorNumber::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return ErrorNumber::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return ErrorNumber::ApplicationDefined;
    }
}

[[noreturn]] void failToSave(const QString& path, int cause, const QString& detail) {
    const QString reason = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : detail;
    fail(errorNumberFor(cause),
         u"Cannot save \"%1\": %2."_s.arg(QDir::toNativeSeparators(path), reason));
}

// The name of the temporary file that becomes `fileName` on commit: hidden, short whatever the
// file's name (a digest of it), and naming this host and this process so that a sweep removes
// only what an ended process left.
const QString kTemporaryPrefix = QStringLiteral(".~save.");

QString fileDigest(const QString& fileName) {
    return QString::fromLatin1(
        QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString temporaryNameFor(const QString& fileName) {
    return kTemporaryPrefix + fileDigest(fileName) + u'.' + QSysInfo::machineHostName() + u'.' +
           ProcessIdentity::current().tag();
}

// Removes the temporary files of saves in the folder that an ended process of this host left
// (of the file `fileName`, or of every file when it is empty); returns their paths.
QStringList sweepSavesIn(const QString& folder, const QString& fileName) {
    QStringList removed;
    const QDir dir(folder);
    const QString prefix =
        kTemporaryPrefix + (fileName.isEmpty() ? QString() : fileDigest(fileName) + u'.');
    const QString host = u"."_s + QSysInfo::machineHostName() + u"."_s;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(prefix))
            continue;
        // "<prefix><digest>.<host>.<process id>.<start>": the tag is the last two fields.
        const qsizetype startDot = name.lastIndexOf(u'.');
        const qsizetype idDot = startDot > 0 ? name.lastIndexOf(u'.', startDot - 1) : -1;
        if (idDot <= 0 || !QStringView(name).first(idDot + 1).endsWith(host))
            continue;
        const auto process = ProcessIdentity::fromTag(QStringView(name).sliced(idDot + 1));
        if (process && !process->isRunning() && QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

bool writeAll(int fd, QByteArrayView contents) {
    const char* at = contents.data();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// Gives the new file the owner, group and mode of the file it replaces, as far as this user may
// (a group the user belongs to, as shared folders use): only the contents change.
void keepOwnerAndMode(int fd, const QString& path) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither may change: the new file stays this user's, in this user's group.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // The file keeps the mode it was created with.
    }
}

// The rename is durable only once the folder's entry is on disk too.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void writeFileAtomically(const QString& path, QByteArrayView contents, const SaveFault& fault) {
    const auto injected = [&](SaveStep step) {
        return fault ? fault(step) : 0;
    };
    // Saving through a symbolic link replaces the file it points to, not the link.
    const QFileInfo given(path);
    const QString real = given.isSymLink() ? given.symLinkTarget() : path;
    const QFileInfo target(real);
    const QString folder = target.absolutePath();
    sweepSavesIn(folder, target.fileName()); // what an interrupted save of this file left
    const QByteArray temporary =
        QFile::encodeName(QDir(folder).filePath(temporaryNameFor(target.fileName())));

    // An unnamed file in the target's folder (a named one where the file system has none), so
    // that a failure before the commit leaves nothing behind.
    errno = 0;
    int cause = injected(SaveStep::Open);
    int fd = -1;
    bool named = false;
    if (cause == 0) {
        fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            ::unlink(temporary.constData());
            fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            named = true;
        }
        if (fd < 0)
            cause = errno;
    }
    if (cause != 0)
        failToSave(path, cause, {});
    const auto abandon = [&](int why) {
        ::close(fd);
        if (named)
            ::unlink(temporary.constData());
        failToSave(path, why, {});
    };

    errno = 0;
    if (const int writeFault = injected(SaveStep::Write); writeFault != 0)
        abandon(writeFault);
    if (!writeAll(fd, contents))
        abandon(errno != 0 ? errno : EIO);

    errno = 0;
    if (const int commitFault = injected(SaveStep::Commit); commitFault != 0)
        abandon(commitFault);
    if (::fsync(fd) != 0)
        abandon(errno);
    keepOwnerAndMode(fd, real);
    if (!named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        ::unlink(temporary.constData()); // a leftover of this very process
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            abandon(errno);
        named = true;
    }
    if (::close(fd) != 0) {
        const int closeFault = errno;
        ::unlink(temporary.constData());
        failToSave(path, closeFault, {});
    }
    if (::rename(temporary.constData(), QFile::encodeName(real).constData()) != 0) {
        const int renameFault = errno;
        ::unlink(temporary.constData());
        failToSave(path, renameFault, {});
    }
    syncFolder(folder);
}

QStringList sweepInterruptedSaves(const QStringList& folders) {
    QStringList removed;
    for (const QString& folder : folders)
        removed += sweepSavesIn(folder, {});
    return removed;
}

} // namespace xl::files
