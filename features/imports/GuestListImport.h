#pragma once

#include "features/imports/GuestImport.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace imports {

// What the guest-list import dialog asks of its window.
class GuestListImportView {
public:
    virtual ~GuestListImportView() = default;
    virtual void showStep(int step) = 0; // 1: the summary alone; 2: with the range of Nos.
    virtual void setNos(const QString& start, const QString& end) = 0;
    // The workbook may have been closed midway: the window warns and closes.
    virtual void fileClosed() = 0;
    virtual void closeDialog() = 0;
};

// The two workbooks as the dialog's commands reach them: each command binds them, works and
// releases them (the opener's binding layer behind it).
class GuestListImportBooks {
public:
    virtual ~GuestListImportBooks() = default;
    virtual xl::Worksheet& bindSourceList() = 0;
    virtual GuestImportSheets bindBoth() = 0;
    virtual void release() = 0;
    virtual void closeSource() = 0; // without saving
};

struct GuestListImportSettings {
    GuestListForm form; // the edited guest list's, which the source's agrees with
    QString sourceName; // the source's file name, for the history
    QString userName;
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };
};

// The guest-list import dialog's commands (FrmGuestListGet). `imported` is the opener's flag,
// set by every completed import and never cleared here.
class GuestListImport {
public:
    GuestListImport(GuestListImportView& view, GuestListImportBooks& books,
                    GuestListImportSettings settings, bool& imported);

    // "次へ　＞": step 2 with the Nos. 5 to the source's last named guest.
    void next();
    // "取込実行": checks the Nos. and the list's variant, asks, imports. True when it imported.
    bool go(const QString& startText, const QString& endText);
    // "キャンセル" of step 2.
    void backToStep1();
    // "キャンセル" of step 1 and "終了": the source closed unsaved, the dialog closed.
    void end();

private:
    GuestListImportView& view_;
    GuestListImportBooks& books_;
    GuestListImportSettings settings_;
    bool& imported_;
};

} // namespace imports
