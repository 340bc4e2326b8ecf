#pragma once

#include "features/maintenance/EnvironmentSettings.h"
#include "ui/kit/Form.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace maintenance {

// "マスタメンテナンス　（１-６）環境設定ファイルの変更": the window of the environment settings.
class FrmMastEnv : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMastEnv(EnvironmentSettings& settings);

    // Form_Load: false when the settings could not be read (the window closed unshown).
    bool run();

private:
    void showForm();
    void takeForm();

    EnvironmentSettings& settings_;
    QLineEdit* textIniPass_ = nullptr;
    QLineEdit* textIniName_ = nullptr;
    QLabel* labelMastFile_ = nullptr;
    QLineEdit* textOrgName_ = nullptr;
    QLineEdit* textBridalFilePass_ = nullptr;
    QLineEdit* textPassWord_ = nullptr;
    QPushButton* cmdPassWordChange_ = nullptr;
    QRadioButton* optionBanquet_ = nullptr;
    QRadioButton* optionKonrei_ = nullptr;
    std::array<QRadioButton*, 3> optionFormats_{};
    std::array<QCheckBox*, 12> checks_{};
};

} // namespace maintenance
