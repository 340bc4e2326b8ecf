#pragma once

#include "features/drawingsettings/TableInfo.h"
#include "ui/kit/Form.h"

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace drawingsettings {

// "レイアウトデザインの設定": the number of tables, the chairs per table, the arrangement kind and
// the design of "3.席次入力", the first window of the road that seats an event. Its 決定 stores
// them and opens an arrangement dialog, which unloads this window at its end.
class FrmTblInfo : public ui::Form {
    Q_OBJECT
public:
    // The arrangement dialogs that 決定 opens, modally; an empty one is not yet available.
    // Both filled by every build: the window refuses an empty one where it is built
    // (std::invalid_argument).
    struct Openers {
        std::function<void(int openMode)> arrangement; // FrmTblPlan1V4 with TblPlanOpenMode
        std::function<void(int openMode)> largeGrid;   // the large-grid arrangement dialog
    };

    FrmTblInfo(binding::Bindings& bindings, SeatInputDesign& design, TableInfo::Context context,
               Openers openers);

    void settingOkClicked();     // FrmTblSettingOk_Click (決定)
    void settingCancelClicked(); // FrmTblSettingCancel_Click

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activateForm();
    void showForm(const TableInfoForm& form);
    TableInfoForm readForm() const;
    void selectKind(bool formalDinner); // the selected kind in its colour
    void open(const std::function<void()>& opener);

    TableInfo model_;
    Openers openers_;
    QRadioButton* optionTblArr1_ = nullptr;
    QRadioButton* optionTblArr2_ = nullptr;
    QLineEdit* textBoxTblCnt_ = nullptr;
    QComboBox* comboBoxChairCnt_ = nullptr;
    QLineEdit* textBoxChairCnt_ = nullptr;
    std::array<QRadioButton*, 4> optionDesignColor_{};
    std::array<QRadioButton*, 2> optionDesignGyou_{};
    std::array<QRadioButton*, 2> optionDesignHiki_{};
    std::array<QRadioButton*, 2> optionDesignFont_{};
    QRadioButton* optionSeatNoOff_ = nullptr;
    QRadioButton* optionSeatNoOn_ = nullptr;
};

// "席次レイアウト最大描画範囲": the choice between the standard and the large arrangement grid.
class FrmTblMax : public ui::Form {
    Q_OBJECT
public:
    FrmTblMax();

    void okClicked();
    // TblPlanLargeScreen: the large grid was chosen.
    bool largeScreen() const { return largeScreen_; }

protected:
    // The close box takes the choice shown, as OK does: the dialog of an earlier choice never
    // opens in its place.
    void closeBoxClicked() override;

private:
    QRadioButton* optionStandard_ = nullptr;
    bool largeScreen_ = false;
};

} // namespace drawingsettings
