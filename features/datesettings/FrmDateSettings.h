#pragma once

#include "features/datesettings/DateSettings.h"
#include "ui/kit/Form.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace datesettings {

// The date, deadline and notation settings window: "編集対象ファイルの　日付・フリガナ等の設定変更"
// (FrmEditShimebi) on the edited file, with the write-lock frame, or
// "マスタメンテナンス　（１-４）日付・フリガナ等の設定変更" (FrmMastShimebi) on the master, with
// 保存・終了 and ｷｬﾝｾﾙ. Every click goes to the controller; the window shows its state.
class FrmDateSettings : public ui::Form, public DateSettingsView {
    Q_OBJECT
public:
    FrmDateSettings(Target target, const binding::BoundBook& book,
                    DateSettingsCollaborators collaborators);

    DateSettings& controller() { return model_; }

    // DateSettingsView.
    void refresh() override;
    void setButtonsEnabled(bool on) override;
    void closeWindow() override;

private:
    QComboBox* optionList(QWidget* parent, Option option, const QString& name);
    void leaveDayBox();

    DateSettings model_;
    QLineEdit* textHirouDate_ = nullptr;
    QLineEdit* textShimeNissu_ = nullptr;
    QLineEdit* textShimeDate_ = nullptr;
    QComboBox* comboDateForm_ = nullptr;
    std::array<QComboBox*, kOptionCount> optionLists_{};
    bool leaving_ = false;
};

} // namespace datesettings
