#pragma once

#include "xl/core/Value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace app::mainwindow {

// The file names the system itself uses, which a workbook must not be saved under: the working
// names of new workbooks and the masters of both modes (so that saving in one mode cannot
// overwrite the other mode's master), the environment workbook as opened and the
// basic-information workbook. A name with its leading "/" is refused as a whole file name only;
// one without it also at the end of a longer name. The working names and the masters count with
// their older-format twins (".xls").
struct SystemFileNames {
    QStringList names;
};

// The end of `path` that a system name matches (compared without regard to case, over as many
// characters as the name has), in lower case as the refusal message shows it; nullopt when the
// path may be used.
std::optional<QString> systemNameIn(const QString& path, const SystemFileNames& system);

// The path a save in the older format writes: the extension ".xlsx", in any letter case, becomes
// ".xls" (also ".XLSX", on a file system where the case names another file); the folders and a
// path ending otherwise are kept.
QString legacyPath(const QString& path);

// A cell of sheet 1 as the save log writes it: its value, and whether its number format shows
// numbers as dates.
struct LogCell {
    xl::Value value;
    bool date = false;
};

// One record of the save log: the workbook's system date, the path chosen for it in the save
// dialog (its own path on the automatic road), the principals, the reception date and the person in
// charge. The password field is always empty: the log never holds a password.
struct SaveLogRecord {
    LogCell systemDate; // sheet 1 I20
    QString chosenPath;
    LogCell surname1, givenName1, surname2, givenName2; // D6, E6, H6, I6
    LogCell receptionDate;                              // D15
    LogCell personInCharge;                             // H20
};

// One field of a record as a comma-separated write statement writes it: text in double quotes
// (a quote inside written as it stands), a number bare, a date as #yyyy-mm-dd# (with
// " hh:mm:ss" when it has a time), a truth value as #TRUE# or #FALSE#, an error as #ERROR n#,
// an empty cell as nothing.
QString logField(const LogCell& cell);

// The record as one line of the log, without its CR LF.
QString saveLogLine(const SaveLogRecord& record);

// Appends the record to the log (created when missing) in the Japanese code page, ended by
// CR LF. Fails with an xl::Error when the file cannot be written.
void appendSaveLog(const QString& logPath, const SaveLogRecord& record);

} // namespace app::mainwindow
