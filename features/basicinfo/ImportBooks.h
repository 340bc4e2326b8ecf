#pragma once

#include "features/basicinfo/Recreation.h"

#include <QDateTime>
#include <QString>

namespace xl {
class Worksheet;
}

namespace basicinfo {

// The edited file bound for one import: sheet 1, "6.式場・料理他" (null when missing) and the
// history line's user and time.
struct EditedSheets {
    xl::Worksheet& sheet1;
    xl::Worksheet* venue;
    QString userName;
    QDateTime now;
};

// What the record browser asks of the program: the edited file bound for an import and released
// after it, and the basic-information workbook closed unsaved and released when it ends. A
// binding that fails throws the engine's error.
class BasicInfoBooks {
public:
    virtual ~BasicInfoBooks() = default;
    virtual EditedSheets bindEdited() = 0;
    virtual void releaseEdited() = 0;
    virtual void closeSource() = 0;
};

// The re-creation's binding: the edited file with the source's sheets and the guest-list
// settings of the edited file.
struct RecreationBinding {
    EditedSheets edited;
    RecreationSheets sheets;
    RecreationSettings settings;
};

class RecreationBooks {
public:
    virtual ~RecreationBooks() = default;
    virtual RecreationBinding bindEdited() = 0;
    virtual void releaseEdited() = 0;
    virtual void closeSource() = 0;
};

// The history line of both imports: "基本情報を外部ファイル【<file>】から取込みました。".
QString importHistoryMessage(const QString& fileName);

} // namespace basicinfo
