#include "CupsScheduler.h"

#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <csignal>
#include <cups/cups.h>
#include <sys/prctl.h>

namespace testsupport {

namespace {

const QStringList kAdminFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")};

QString cupsd() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"), kAdminFolders);
}

QString lpadminTool() {
    QString found = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
    return found.isEmpty()
               ? QStandardPaths::findExecutable(QStringLiteral("lpadmin"), kAdminFolders)
               : found;
}

bool write(const QString& path, const QByteArray& text, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(permissions);
}

constexpr QFile::Permissions kReadable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kRunnable =
    kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions kOpen =
    kRunnable | QFile::ReadGroup | QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther;

// The scheduler's own programs (daemon/cups-exec starts every backend), where CUPS installs them.
QString serverPrograms() {
    for (const char* folder : {"/usr/lib/cups", "/usr/libexec/cups"})
        if (QFile::exists(QString::fromLatin1(folder) + QStringLiteral("/daemon/cups-exec")))
            return QString::fromLatin1(folder);
    return {};
}

} // namespace

bool CupsScheduler::installed() {
    return !cupsd().isEmpty() && !lpadminTool().isEmpty() && !serverPrograms().isEmpty();
}

CupsScheduler::CupsScheduler(History history) {
    const QDir root(root_.path());
    // The backends run as the scheduler's user for jobs (lp): they must reach their folders.
    QFile::setPermissions(root_.path(), kRunnable);
    for (const char* folder :
         {"conf", "bin/backend", "spool", "cache", "state", "log", "tmp", "received"})
        root.mkpath(QString::fromLatin1(folder));
    for (const char* folder : {"bin", "bin/backend", "conf"})
        QFile::setPermissions(root.filePath(QString::fromLatin1(folder)), kRunnable);
    // The scheduler's programs as installed, beside the test's backends.
    QFile::link(serverPrograms() + QStringLiteral("/daemon"),
                root.filePath(QStringLiteral("bin/daemon")));
    QFile::setPermissions(root.filePath(QStringLiteral("tmp")), kOpen);
    QFile::setPermissions(root.filePath(QStringLiteral("received")), kOpen);
    const QString socket = root.filePath(QStringLiteral("cups.sock"));
    const QByteArray settings = "Listen " + socket.toLocal8Bit() + R"(
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";
    const QByteArray kept = history == History::Kept ? QByteArray() : "PreserveJobHistory No\n";
    QByteArray files;
    const auto place = [&](const char* key, const char* folder) {
        files +=
            QByteArray(key) + ' ' + root.filePath(QString::fromLatin1(folder)).toLocal8Bit() + '\n';
    };
    place("ServerRoot", "conf");
    place("RequestRoot", "spool");
    place("TempDir", "tmp");
    place("StateDir", "state");
    place("CacheDir", "cache");
    place("ServerBin", "bin");
    place("ErrorLog", "log/error_log");
    place("AccessLog", "log/access_log");
    place("PageLog", "log/page_log");
    files += "DataDir /usr/share/cups\n";
    const QString settingsFile = root.filePath(QStringLiteral("conf/cupsd.conf"));
    const QString filesFile = root.filePath(QStringLiteral("conf/cups-files.conf"));
    if (!write(settingsFile, settings + kept, kReadable) || !write(filesFile, files, kReadable)) {
        failure_ = QStringLiteral("cannot write the scheduler's settings");
        return;
    }
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // It ends with the test process, even one killed before it could end it.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.start(cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"), settingsFile,
                           QStringLiteral("-s"), filesFile});
    // It listens once its socket is there.
    spinUntil([&] { return QFile::exists(socket) || cupsd_.state() == QProcess::NotRunning; });
    if (!QFile::exists(socket)) {
        failure_ =
            QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(cupsd_.readAll());
        return;
    }
    // This process and every tool it starts ask this scheduler.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    cupsSetServer(socket.toLocal8Bit().constData());
    running_ = true;
}

CupsScheduler::~CupsScheduler() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!waitForExit(cupsd_))
            cupsd_.kill();
    }
    qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

QString CupsScheduler::received() const {
    return QDir(root_.path()).filePath(QStringLiteral("received"));
}

bool CupsScheduler::lpadmin(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(lpadminTool(), arguments);
    if (!waitForExit(tool) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        failure_ = QString::fromLocal8Bit(tool.readAll());
        return false;
    }
    return true;
}

bool CupsScheduler::addQueue(const QString& name, const QString& script) {
    const QString scheme = name.toLower();
    const QByteArray backend = "#!/bin/sh\n"
                               "# Without arguments a backend names the devices it reaches.\n"
                               "if [ $# -eq 0 ]; then echo 'direct " +
                               scheme.toLatin1() + " \"Test\" \"Test printer\"'; exit 0; fi\n" +
                               "RECEIVED='" + received().toLocal8Bit() + "'\n" +
                               script.toLocal8Bit() + '\n';
    const QString path = QDir(root_.path()).filePath(QStringLiteral("bin/backend/") + scheme);
    if (!write(path, backend, kRunnable)) {
        failure_ = QStringLiteral("cannot write the backend");
        return false;
    }
    return lpadmin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    scheme + QStringLiteral(":/"), QStringLiteral("-m"), QStringLiteral("raw")});
}

bool CupsScheduler::removeQueue(const QString& name) {
    return lpadmin({QStringLiteral("-x"), name});
}

} // namespace testsupport
