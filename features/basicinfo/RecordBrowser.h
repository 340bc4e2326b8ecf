#pragma once

#include "features/basicinfo/BasicInfoRules.h"
#include "features/basicinfo/EventInfo.h"

#include <memory>

namespace xl {
class Worksheet;
}

namespace basicinfo {

// One stored event as the browser shows it.
struct BrowserRecord {
    QString recordNumber; // column A
    QString addDate, updateDate, eventKind;
    EventInfo info;
};

// The record browser of FrmKonreiInfoGet over the first sheet of a basic-information workbook:
// the current row (from row 9), the navigation, the direct jump by record number and the
// highlight of the row on show. It only reads the workbook, apart from the highlight.
class RecordBrowser {
public:
    explicit RecordBrowser(std::shared_ptr<xl::Worksheet> records);

    int row() const { return row_; }
    BrowserRecord record() const;
    // Column A of the current row, for the number box.
    QString recordNumberText() const;
    // The last record: the last non-empty cell of column D, never above the first record's row.
    int lastRecordRow() const;

    void first();    // "<<"
    void previous(); // "<": nothing on the first record
    void next();     // ">": nothing when column C of the next row is empty
    void last();     // ">>"
    // "決定": the row of the typed number (see recordRowForNumber).
    RecordJump jump(const QString& typed);

    // Moves the highlight onto the current row: the row shown before loses it.
    void highlight();

private:
    std::shared_ptr<xl::Worksheet> records_;
    int row_ = kFirstRecordRow;
    int highlighted_ = 0;
};

} // namespace basicinfo
