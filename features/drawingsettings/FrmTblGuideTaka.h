#pragma once

#include "features/drawingsettings/GuideBoxes.h"
#include "features/drawingsettings/GuidePictures.h"
#include "features/drawingsettings/HeadTableGuide.h"
#include "ui/kit/Form.h"

#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace drawingsettings {

// "2.簡易モード用　詳細設定画面": the simple set's head table, guest tables and chairs beside their
// pictures, opened by "詳細設定" of the guest-table frame.
class FrmTblGuideTaka : public ui::Form {
    Q_OBJECT
public:
    // `drawTable`, when given, draws the round and the rectangular guest table with their chairs
    // once, as the window is made, each above its chair orders.
    explicit FrmTblGuideTaka(DrawingPanels& panels, const TablePicture& drawTable = {});

    void settingOkClicked();     // FrmTblSettingOk_Click (決定)
    void settingCancelClicked(); // FrmTblSettingCancel_Click
    int processCode() const { return model_.processCode(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showForm();
    void read();

    HeadTableGuide model_;
    HeadGuideForm form_;
    GuideBoxes<HeadGuideForm> boxes_;
    std::vector<std::pair<QLineEdit*, QLabel*>> boxLabels_;
    std::vector<QRadioButton*> shapes_;
    std::vector<QRadioButton*> roundOrders_;
    std::vector<QRadioButton*> rectOrders_;
    QGroupBox* frameCircle_ = nullptr;
    QGroupBox* frameRect_ = nullptr;
    QLabel* imageCircle_ = nullptr; // shown for round tables
    QLabel* imageRect_ = nullptr;   // shown for rectangular tables
};

} // namespace drawingsettings
