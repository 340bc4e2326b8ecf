#pragma once

// Runs the independent implementations the tests compare against: node with the npm packages of
// tests/node (installed there on first use) and headless LibreOffice.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace festeria::test {

struct ProcessResult {
    bool finished = false; // started and ended normally, without hanging
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

// Runs `program` to its end; only a hang (testsupport::kHangGuardMs) stops it.
ProcessResult runProcess(const QString& program, const QStringList& arguments);

// Empty when the node tools are ready, else why they cannot be had (for GTEST_SKIP).
QString nodeToolsUnavailable();

// Runs tests/node/office-crypto.js with the arguments.
ProcessResult runOfficeCrypto(const QStringList& arguments);

} // namespace festeria::test
