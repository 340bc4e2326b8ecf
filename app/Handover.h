#pragma once

#include "app/CommandLine.h"
#include "platform/OpenRequestProtocol.h"
#include "platform/OpenRequestStore.h"

#include <chrono>
#include <optional>

namespace app {

// The exit status of a process that sends a request to the running program.
enum class SendStatus { Taken = 0, Refused = 1, NotRunning = 2, NoAnswer = 3 };

// Sends `request` to the program listening on `socketPath` and reports a failure on the standard
// error. While nothing listens yet, tries again until `patience` has passed: a program that holds
// the single-instance lock may still be starting.
SendStatus sendRequest(const QString& socketPath, const platform::OpenRequest& request,
                       std::chrono::milliseconds patience = std::chrono::milliseconds(0));

// What a second start hands over to the running program: its workbook, made absolute; nullopt
// when it names none. The linked guest and basic-information files are not handed over.
std::optional<platform::OpenRequest> secondStartRequest(const StartCommandLine& start);

// A second start: hands its workbook over to the running program, or, when it names none, tells
// the user that the program already runs. The linked files of its start line cannot go with the
// workbook: the user is told so before it is handed over. Returns the exit status.
int handOverSecondStart(const StartCommandLine& start, const QString& socketPath,
                        std::chrono::milliseconds patience = std::chrono::seconds(10));

// The message of a second start whose linked files stay behind.
QString linkedFilesStayMessage(const QString& workbookPath);

// The message of a second start without a workbook.
QString alreadyRunningMessage();

// Enters the workbook named on the command line as the first request, pending, with its file name.
void enterStartRequest(const StartCommandLine& start, platform::OpenRequestStore& store);

} // namespace app
