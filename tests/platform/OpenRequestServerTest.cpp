#include "platform/OpenRequestServer.h"

#include "platform/OpenRequestClient.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

using testsupport::spinUntil;

class OpenRequestServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(socketPath)) << server.errorString().toStdString();
    }

    // Sends from another thread, as a second process would, while this thread serves.
    SendResult send(const OpenRequest& request) {
        auto result = std::async(std::launch::async, [&] {
            return sendOpenRequest(socketPath, request, testsupport::kHangGuardMs);
        });
        EXPECT_TRUE(spinUntil(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return result.get();
    }

    // Writes raw bytes and returns the server's reply line.
    QByteArray sendRaw(const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        EXPECT_TRUE(spinUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(bytes);
        EXPECT_TRUE(spinUntil([&] { return socket.canReadLine(); }));
        const QByteArray reply = socket.readLine();
        // The server closes after a refusal and keeps the connection after an acknowledgement.
        socket.disconnectFromServer();
        EXPECT_TRUE(spinUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
        return reply;
    }

    QTemporaryDir folder;
    QString socketPath = QDir(folder.path()).filePath(u"requests.socket"_s);
    std::vector<OpenRequest> handled;
    std::function<void(const OpenRequest&)> onRequest = [this](const OpenRequest& r) {
        handled.push_back(r);
    };
    OpenRequestServer server{[this](const OpenRequest& r) {
        onRequest(r);
    }};
};

} // namespace

TEST_F(OpenRequestServerTest, AcknowledgesAndHandsOverARequest) {
    const OpenRequest request = OpenRequest::execute(u"/home/planner/田中様.xlsx"_s);
    const SendResult result = send(request);
    EXPECT_EQ(result.status, SendResult::Status::Acknowledged) << result.detail.toStdString();
    ASSERT_TRUE(spinUntil([&] { return handled.size() == 1; }));
    EXPECT_EQ(handled[0], request);
}

TEST_F(OpenRequestServerTest, TakesSeveralRequestsOfOneConnectionInOrder) {
    const QByteArray reply = sendRaw("FESTERIA-OPEN/1 EXECUTE /a.xlsx\n"
                                     "FESTERIA-OPEN/1 POKE SetFileName /b.xlsx\n");
    EXPECT_EQ(reply, "OK\n");
    ASSERT_TRUE(spinUntil([&] { return handled.size() == 2; }));
    EXPECT_EQ(handled[0], OpenRequest::execute(u"/a.xlsx"_s));
    EXPECT_EQ(handled[1], OpenRequest::poke(u"SetFileName"_s, u"/b.xlsx"_s));
}

TEST_F(OpenRequestServerTest, RefusesGarbageAndGoesOnServing) {
    EXPECT_EQ(sendRaw("FESTERIA-OPEN/1 EXECUTE /a\xff\xfe.xlsx\n"), "ERROR not UTF-8\n");
    EXPECT_EQ(sendRaw("FESTERIA-OPEN/1 EXECUTE relative.xlsx\n"),
              "ERROR the path is not absolute\n");
    EXPECT_EQ(sendRaw(QByteArray(protocol::kMaxLineBytes + 10, 'x')), "ERROR line too long\n");
    EXPECT_EQ(sendRaw(QByteArray("FESTERIA-OPEN/1 EXECUTE /a\0.xlsx\n", 33)),
              "ERROR embedded NUL\n");
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled.empty());

    EXPECT_EQ(send(OpenRequest::execute(u"/ok.xlsx"_s)).status, SendResult::Status::Acknowledged);
    ASSERT_TRUE(spinUntil([&] { return handled.size() == 1; }));
}

TEST_F(OpenRequestServerTest, ARequestWaitsUntilTheOneBeforeIsDone) {
    // The first request waits for the user in a modal dialog's event loop; the second arrives
    // meanwhile and must not start inside it.
    std::vector<QString> events;
    onRequest = [&](const OpenRequest& r) {
        events.push_back(u"begin "_s + r.text);
        if (r.text == u"/first.xlsx") {
            QEventLoop dialog;
            auto second = std::async(std::launch::async, [&] {
                return sendOpenRequest(socketPath, OpenRequest::execute(u"/second.xlsx"_s),
                                       testsupport::kHangGuardMs);
            });
            spinUntil([&] {
                return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            });
            EXPECT_EQ(second.get().status, SendResult::Status::Acknowledged);
            for (int i = 0; i < 20; ++i)
                dialog.processEvents(QEventLoop::AllEvents, 5);
        }
        events.push_back(u"end "_s + r.text);
    };
    EXPECT_EQ(send(OpenRequest::execute(u"/first.xlsx"_s)).status,
              SendResult::Status::Acknowledged);
    ASSERT_TRUE(spinUntil([&] { return events.size() == 4; }));
    EXPECT_EQ(events, (std::vector<QString>{u"begin /first.xlsx"_s, u"end /first.xlsx"_s,
                                            u"begin /second.xlsx"_s, u"end /second.xlsx"_s}));
}

TEST(OpenRequestClient, ReportsWhenNoProgramListens) {
    QTemporaryDir folder;
    const SendResult result = sendOpenRequest(QDir(folder.path()).filePath(u"none.socket"_s),
                                              OpenRequest::execute(u"/a.xlsx"_s));
    EXPECT_EQ(result.status, SendResult::Status::NotRunning);
}

TEST(OpenRequestClient, RefusesARequestThatCannotTravelWithoutConnecting) {
    const SendResult result =
        sendOpenRequest(u"/nonexistent/socket"_s, OpenRequest::execute(u"a.xlsx"_s));
    EXPECT_EQ(result.status, SendResult::Status::Refused);
    EXPECT_EQ(result.detail, u"the path is not absolute");
}

TEST(OpenRequestServer, ReplacesASocketLeftBehind) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"requests.socket"_s);
    QFile leftOver(path); // what a program that crashed leaves where its socket was
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    OpenRequestServer server{[](const OpenRequest&) {
    }};
    EXPECT_TRUE(server.listen(path)) << server.errorString().toStdString();
}
