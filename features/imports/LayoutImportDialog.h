#pragma once

#include "features/imports/LayoutImport.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace imports {

// What the layout import dialog asks of its window.
class LayoutImportView {
public:
    virtual ~LayoutImportView() = default;
    virtual void fileClosed() = 0; // warns, the source closed unsaved, the window closed
    virtual void closeDialog() = 0;
};

// The two workbooks as the layout import's commands reach them.
class LayoutImportBooks {
public:
    virtual ~LayoutImportBooks() = default;
    virtual LayoutImportSheets bindBoth() = 0;
    virtual void release() = 0;
    virtual void closeSource() = 0; // without saving
};

struct LayoutImportSettings {
    QString sourceName;
    QString userName;
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };
};

// The layout import dialog's commands (FrmLayoutGet). `imported` is the opener's flag, set by
// every completed import.
class LayoutImportDialog {
public:
    LayoutImportDialog(LayoutImportView& view, LayoutImportBooks& books,
                       LayoutImportSettings settings, bool& imported);

    // "取込実行": after the confirmation, imports; the dialog stays open. True when it imported.
    bool go();
    // "終了": the source closed unsaved, the dialog closed.
    void end();

private:
    LayoutImportView& view_;
    LayoutImportBooks& books_;
    LayoutImportSettings settings_;
    bool& imported_;
};

} // namespace imports
