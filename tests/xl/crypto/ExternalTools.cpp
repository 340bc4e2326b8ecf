#include "xl/crypto/ExternalTools.h"

#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace festeria::test {
namespace {

QString nodeFolder() {
    return QStringLiteral(FESTERIA_SOURCE_DIR "/tests/node");
}

QString installNodeTools() {
    if (QStandardPaths::findExecutable(u"node"_s).isEmpty())
        return u"node is not installed"_s;
    // Written once `npm ci` has installed everything: the packages' own files appear while it
    // still writes others, and `npm ci` removes the folder, this file with it, before it begins.
    const QString marker = nodeFolder() + u"/node_modules/.installed"_s;
    if (QFileInfo::exists(marker))
        return {};
    if (QStandardPaths::findExecutable(u"npm"_s).isEmpty())
        return u"npm is not installed"_s;
    // Test executables run in parallel: one installs while the others wait for it.
    QLockFile lock(nodeFolder() + u"/.install.lock"_s);
    lock.setStaleLockTime(testsupport::kHangGuardMs);
    if (!lock.tryLock(testsupport::kHangGuardMs))
        return u"another test run holds the npm install lock"_s;
    if (QFileInfo::exists(marker))
        return {};
    QProcess npm;
    npm.setWorkingDirectory(nodeFolder());
    npm.start(u"npm"_s, {u"ci"_s, u"--no-audit"_s, u"--no-fund"_s});
    if (!testsupport::waitForExit(npm) || npm.exitCode() != 0)
        return u"npm ci failed: "_s + QString::fromLocal8Bit(npm.readAllStandardError().right(400));
    if (!QFileInfo::exists(nodeFolder() + u"/node_modules/xlsx-populate/package.json"_s))
        return u"npm ci did not install xlsx-populate"_s;
    QFile done(marker);
    if (!done.open(QIODevice::WriteOnly))
        return u"the node tools' install could not be marked done: "_s + done.errorString();
    return {};
}

} // namespace

ProcessResult runProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ProcessResult result;
    result.finished =
        testsupport::waitForExit(process) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QString nodeToolsUnavailable() {
    static const QString reason = installNodeTools();
    return reason;
}

ProcessResult runOfficeCrypto(const QStringList& arguments) {
    return runProcess(u"node"_s, QStringList{nodeFolder() + u"/office-crypto.js"_s} + arguments);
}

} // namespace festeria::test
