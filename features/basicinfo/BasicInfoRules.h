#pragma once

#include <QDate>
#include <QString>
#include <functional>

// The rules of the basic-information management workbook that need no workbook: the rows it
// keeps, how an event's key is formed and matched, the name of a roll-over's backup and how a
// typed record number finds its row.
namespace basicinfo {

inline constexpr int kModelRow = 3;         // A3:CI3, copied into every new row
inline constexpr int kLastColumn = 87;      // CI
inline constexpr int kFirstRecordRow = 9;   // the first event
inline constexpr int kRollOverCount = 5000; // A4 from which a new event starts a fresh workbook
inline constexpr int kKeyIdColumn = 2;      // B: 管理ID
inline constexpr int kKeyNameColumn = 3;    // C: names and reception date

// The key by which an event's row is found: the management ID in column B when there is one,
// else the names-and-date key in column C. An empty text means nothing to enter.
struct EventKey {
    QString text;
    int column = kKeyNameColumn;
};
EventKey eventKey(const QString& managementId, const QString& nameDateKey);

// Whether a cell's text equals the key as a whole, without regard to upper and lower case and to
// full-width and half-width forms (ＡＢ１ matches ab1, ｶﾞ matches ガ).
bool keysMatch(const QString& cellText, const QString& key);

// The dated backup of the working copy at a roll-over: "(yyyy-MM-dd)" before the extension. A
// name already taken (a second roll-over on one day) gets a counter: "(yyyy-MM-dd)(2)".
QString backupPath(const QString& workingPath, QDate today,
                   const std::function<bool(const QString&)>& exists);

// The number at the start of a text as the browser reads a typed record number: blanks, a sign
// and digits; 0 for a text that does not begin with a number.
qint64 leadingNumber(const QString& text);

// The row of a stored record number: the model row numbers a record by its row (A = row − 8).
// Numbers below 2, and an empty text, give the first record; a number past the last record gives
// the last record row `lastRow`.
struct RecordJump {
    int row = kFirstRecordRow;
    bool pastTheLast = false; // shown as ">>" shows it
    bool first = false;       // shown as "<<" shows it
};
RecordJump recordRowForNumber(const QString& typed, int lastRow);

} // namespace basicinfo
