#include "app/Handover.h"

#include "app/ProgramNames.h"
#include "platform/OpenRequestClient.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QDir>
#include <QThread>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace app {

SendStatus sendRequest(const QString& socketPath, const platform::OpenRequest& request,
                       std::chrono::milliseconds patience) {
    using Status = platform::SendResult::Status;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    platform::SendResult result = platform::sendOpenRequest(socketPath, request);
    while (result.status == Status::NotRunning && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(100);
        result = platform::sendOpenRequest(socketPath, request);
    }
    switch (result.status) {
    case Status::Acknowledged:
        return SendStatus::Taken;
    case Status::Refused:
        std::fprintf(stderr, "festeria: the request was refused: %s\n", qPrintable(result.detail));
        return SendStatus::Refused;
    case Status::NotRunning:
        std::fprintf(stderr, "festeria: the program does not run\n");
        return SendStatus::NotRunning;
    case Status::Failed:
        break;
    }
    std::fprintf(stderr, "festeria: no answer from the program: %s\n", qPrintable(result.detail));
    return SendStatus::NoAnswer;
}

std::optional<platform::OpenRequest> secondStartRequest(const StartCommandLine& start) {
    if (start.workbookPath.isEmpty())
        return std::nullopt;
    return platform::OpenRequest::execute(QDir::current().absoluteFilePath(start.workbookPath));
}

QString alreadyRunningMessage() {
    return u"既に "_s + appName() + u" は起動中です。"_s;
}

QString linkedFilesStayMessage(const QString& workbookPath) {
    return ui::joinLines(
        {alreadyRunningMessage(), QString(),
         u"起動中の "_s + appName() + u" にファイル（ "_s + workbookPath +
             u" ）を開くよう依頼しますが、招待者情報・基本情報のファイルは取り込まれません。"_s,
         QString(),
         u"取り込むには、"_s + appName() + u" を終了してから、もう一度起動してください。"_s});
}

int handOverSecondStart(const StartCommandLine& start, const QString& socketPath,
                        std::chrono::milliseconds patience) {
    const std::optional<platform::OpenRequest> request = secondStartRequest(start);
    if (!request) {
        ui::prompt().message({alreadyRunningMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return 0;
    }
    // An open request carries one workbook: the linked files would be lost without a word.
    if (start.linkGuestFileGiven || start.linkInfoFileGiven)
        ui::prompt().message(
            {linkedFilesStayMessage(request->text), ui::Buttons::Ok, ui::Icon::Exclamation});
    return static_cast<int>(sendRequest(socketPath, *request, patience));
}

void enterStartRequest(const StartCommandLine& start, platform::OpenRequestStore& store) {
    if (start.workbookPath.isEmpty()) {
        store.setPending(false);
        return;
    }
    store.append(start.workbookPath);
    store.splitCurrentFileName();
}

} // namespace app
