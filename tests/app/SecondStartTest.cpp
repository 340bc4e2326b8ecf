// The running program and the requests that reach it: the partner system's, sent by the program's
// request options. A second start of the program itself says that the program runs (a message
// box, tested with the hand-over's functions) and hands nothing over.

#include "ProgramFixture.h"
#include "support/Patience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SecondStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"festeria.requests.info=true"_s);
    }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    }

    void startFirst() {
        first.setProcessEnvironment(environment);
        first.setWorkingDirectory(workingFolder.path());
        first.start(program, {});
        ASSERT_TRUE(first.waitForStarted(testsupport::kHangGuardMs));
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(socketPath())) {
            ASSERT_LT(clock.elapsed(), testsupport::kHangGuardMs)
                << "the first start never listened";
            ASSERT_EQ(first.state(), QProcess::Running)
                << first.readAllStandardError().toStdString();
            QThread::msleep(50);
        }
    }

    // Runs the program to its end and returns its exit status.
    int run(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingFolder.path());
        process.start(program, arguments);
        EXPECT_TRUE(testsupport::waitForExit(process));
        lastErrorOutput = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Waits until the first start has logged `text`.
    bool firstLogged(const QByteArray& text) {
        QElapsedTimer clock;
        clock.start();
        while (!firstOutput.contains(text) && clock.elapsed() < testsupport::kHangGuardMs) {
            first.waitForReadyRead(100);
            firstOutput += first.readAllStandardError();
        }
        return firstOutput.contains(text);
    }

    QString socketPath() const { return runtime.path() + u"/festeria/requests.socket"_s; }

    QTemporaryDir runtime;
    QTemporaryDir workingFolder;
    QTemporaryDir programFolder;
    // A copy of the program in a folder of its own, which its start fills.
    QString program = testing_app::linkInstallation(programFolder.filePath(u"program"_s), true);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first;
    QByteArray firstOutput;
    QByteArray lastErrorOutput;
};

} // namespace

TEST_F(SecondStartTest, ThePartnersRequestsReachTheRunningProgram) {
    startFirst(); // it listens once its main window is loaded
    EXPECT_TRUE(
        QFileInfo::exists(programFolder.filePath(u"program/Festeria_V4/sys/FesteriaCheck.log"_s)))
        << "the first start built its folders";
    const QString handedOver = workingFolder.path() + u"/events/田中様.xlsx"_s;
    EXPECT_EQ(run({u"--open-request"_s, handedOver}), 0) << lastErrorOutput.toStdString();
    EXPECT_TRUE(firstLogged("FESTERIA-OPEN/1 EXECUTE " + handedOver.toUtf8()))
        << firstOutput.toStdString();

    EXPECT_EQ(run({u"--set-file-name"_s, u"/srv/b.xlsx"_s}), 0) << lastErrorOutput.toStdString();
    EXPECT_TRUE(firstLogged("FESTERIA-OPEN/1 POKE SetFileName /srv/b.xlsx"));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SecondStartTest, ARequestFindsNoProgramWhenNoneRuns) {
    EXPECT_EQ(run({u"--open-request"_s, u"/srv/a.xlsx"_s}), 2);
    EXPECT_TRUE(lastErrorOutput.contains("does not run"));
}
