#pragma once

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QString>

namespace app::mainwindow {

// What a command on the edited file says when no edited file is selected or it cannot be bound.
inline QString noEditedFileMessage() {
    return QStringLiteral("編集ファイルが選択されていません。編集ファイルを選択してください。");
}

// A refusal or failure report: OK only, with the exclamation icon.
inline void warnUser(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace app::mainwindow
