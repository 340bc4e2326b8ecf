#pragma once

#include <QString>

namespace xl {
class Error;
}

namespace app::mainwindow {

// Why the end dialog's save of a workbook failed, as far as the program can tell.
enum class SaveFailure {
    InUse,           // another program holds the file, or the cause is not known
    DiskFull,        // no space left where the file goes
    NoPermission,    // the folder or the file may not be written
    FolderMissing,   // the folder chosen is gone
    PasswordOldForm, // an old-format (.xls) workbook cannot carry a password to open
    OldFormRefused,  // the old format cannot keep what the workbook holds (the engine says what)
};

// The cause of the failed save of `path`, from the engine's error and the save's choices.
SaveFailure saveFailureOf(const xl::Error& error, const QString& path, bool withPassword,
                          bool oldFormat);

// The message that names the cause and sends the user back to the save dialog; `reason`, the
// engine's description of the failure, is the message of a refused old format.
QString saveFailureMessage(SaveFailure failure, const QString& path, const QString& reason = {});

} // namespace app::mainwindow
