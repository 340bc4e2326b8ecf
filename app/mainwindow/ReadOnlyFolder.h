#pragma once

#include <QString>
#include <optional>

namespace app::mainwindow {

// Why a workbook that opened read-only cannot be edited when no other program holds it: the
// folder it lies in, or the file system under that folder, takes no new file (the in-use mark the
// engine places beside a workbook it edits among them). The refusal then names the folder; a
// workbook held elsewhere, or one whose folder takes files, gets nullopt and the in-use message.
std::optional<QString> readOnlyFolderMessage(const QString& workbookPath);

} // namespace app::mainwindow
