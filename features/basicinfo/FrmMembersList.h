#pragma once

#include "ui/kit/Form.h"

#include <functional>

namespace basicinfo {

// "基本情報管理ファイルへの追加": shown at the end of work for each saved event; its one button
// makes the entry. `entry` returns whether the window closes (it stays open after "No" to the
// in-use question, so that the user can free the file and press OK again).
class FrmMembersList : public ui::Form {
    Q_OBJECT
public:
    FrmMembersList(const QString& fileName, std::function<bool()> entry);

private:
    std::function<bool()> entry_;
};

} // namespace basicinfo
