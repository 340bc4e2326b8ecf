#pragma once

#include "workbook/binding/SheetNames.h"

namespace ui {
class Prompt;
}

// The end of a master dialog, alike in every editor of the master: the save question, the close
// (saved or not) with the release of the binding, and the message of a master that was lost.
namespace maintenance {

class MasterSession;

// "変更内容をマスタファイルに保存しますか？" with OK and Cancel: true on OK.
bool askToSave(ui::Prompt& prompt);

// Closes the session's master, saved when `save` after `protectAgain` is protected fully again,
// and releases the binding. True when the master was saved; a save that failed is reported, so
// that a change that never reached the file is never taken as saved.
bool closeMaster(MasterSession& session, binding::Sheet protectAgain, bool save,
                 ui::Prompt& prompt);

// "マスタファイルが閉じられたか、異常が発生しました。" and that the work starts again.
void masterLost(ui::Prompt& prompt);

} // namespace maintenance
