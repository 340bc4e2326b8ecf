#pragma once

#include "features/simlayout/SimDesign.h"
#include "ui/kit/Form.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace simlayout {

// "席次シミュレーション用レイアウトデザイン設定": the wizard's result, the table count, the chairs
// per table, the arrangement type and the seat-input sheet's design, with 決定, キャンセル and the
// layout import. Every click goes to the controller.
class FrmTblSimInfo : public ui::Form, public DesignView {
    Q_OBJECT
public:
    explicit FrmTblSimInfo(SimDesign& design);

    // DesignView.
    void refresh() override;
    void setCommandsEnabled(bool on) override;
    void closeWindow() override;

private:
    void takeFields();
    void selectKind(bool formal);

    SimDesign& design_;
    QLineEdit* textSimChair_ = nullptr;
    QLineEdit* textSimShinrou_ = nullptr;
    QLineEdit* textSimShinpu_ = nullptr;
    QLineEdit* textBoxTblCnt_ = nullptr;
    QComboBox* comboBoxChairCnt_ = nullptr;
    QGroupBox* frameManual_ = nullptr;
    QGroupBox* frameDesign_ = nullptr;
    QRadioButton* optionTblArr1_ = nullptr;
    QRadioButton* optionTblArr2_ = nullptr;
    std::array<QRadioButton*, 4> optionDesignColor_{};
    QRadioButton* optionSeatNoOn_ = nullptr;
    QRadioButton* optionSeatNoOff_ = nullptr;
    QRadioButton* optionDesignFont1_ = nullptr;
    QRadioButton* optionDesignFont2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* import_ = nullptr;
};

} // namespace simlayout
