#pragma once

#include "features/simlayout/SimulationLayout.h"
#include "ui/kit/Form.h"
#include "ui/kit/GridBox.h"

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace simlayout {

// "テーブルの順位設定と描画": the arranged tables as a grid of 135 boxes in 15 rows of 9, which the
// planner clicks in seat order, the two sides' counters, and the commands 初期化, 取消,
// 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」描画, ｷｬﾝｾﾙ・終了 and 保存・終了. Every click goes to the controller; the window
// shows what the controller holds. Its first activation restores the stored ranks and, after a
// layout import, draws at once.
class FrmTblSimTbllayoutV4 : public ui::Form, public RankingView {
    Q_OBJECT
public:
    FrmTblSimTbllayoutV4(SimulationLayout& controller, bool layoutImported);

    // RankingView.
    void refresh() override;
    void showLayoutMessage(bool shown) override;
    SaveChoice askSaveChoice() override;
    void closeWindow() override;

    // The drawing's count of the tables still to draw (LabelDispTblDrawCnt).
    void showDrawingProgress(int tablesLeft);
    ui::GridBox& box(int number) const { return *boxes_.at(std::size_t(number)); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* commandButton(const QString& name, const QString& caption, long color);

    SimulationLayout& controller_;
    bool layoutImported_ = false;
    bool firstActivation_ = true;
    std::vector<ui::GridBox*> boxes_; // Text1(1..135); index 0 unused
    QLineEdit* textTblCnt_ = nullptr;
    QLineEdit* textChairCnt_ = nullptr;
    QLabel* labelTblChair_ = nullptr;
    QLineEdit* textShinrou_ = nullptr;
    QLineEdit* textShinpu_ = nullptr;
    QLineEdit* textColumnWide_ = nullptr;
    QLineEdit* textRowHight_ = nullptr;
    QRadioButton* optionShinrou_ = nullptr;
    QRadioButton* optionShinpu_ = nullptr;
    QPushButton* commandInitialize_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* commandTblLayout_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
    QPushButton* commandEnd_ = nullptr;
    QFrame* frameLayoutMessage_ = nullptr;
    QLabel* labelDispTblDrawCnt_ = nullptr;
};

} // namespace simlayout
