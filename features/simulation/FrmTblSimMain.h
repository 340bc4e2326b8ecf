#pragma once

#include "features/simulation/SimulationWizard.h"
#include "ui/kit/Form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace simulation {

// "席次シミュレーション　設定画面": the four steps of the simulation as buttons enabled one after
// another, the grid of both sides with its totals and the base box. Every click goes to the
// wizard; a box left is checked by the grid's rules and coloured.
class FrmTblSimMain : public ui::Form, public SimulationView {
    Q_OBJECT
public:
    explicit FrmTblSimMain(SimulationWizard& wizard);

    // SimulationView.
    void showGrid() override;
    void showState(WizardState state) override;
    void showStatus(const QString& text) override;
    void setWizardEnabled(bool on) override;
    void setGridLocked(bool locked) override;
    void setBaseLocked(bool locked) override;
    void showMismatch(bool groom, bool bride) override;
    void hideForGuestCheck() override;
    void showModeless() override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct RowBoxes {
        QLineEdit *group, *priority, *count, *order, *tables, *chairs, *remaining;
    };
    struct SideBoxes {
        std::array<RowBoxes, kGridRows> rows{};
        QLineEdit *countTotal, *orderTotal, *tableTotal, *chairsMax, *remainingTotal;
        QLabel* error;
    };
    QWidget* makeSide(Side side, const QString& caption);
    void leave(GridInput input, Side side, int row);
    void endClicked();
    // The height the window has when it shows its grid (サイズを戻す), as far as the screen has it.
    void resizeToFullHeight();
    // The group and priority boxes as wide as their texts, the grids' area and the window with
    // them.
    void fitTextColumns();
    // Moves the shrunk window to the screen's foot, again as the window manager applies its size.
    void placeAtFoot();

    SimulationWizard& wizard_;
    std::array<SideBoxes, 2> sides_{};
    QLineEdit* base_ = nullptr;
    QScrollArea* gridsArea_ = nullptr;
    bool placingAtFoot_ = false;
    QLabel* status_ = nullptr;
    std::array<QLabel*, 4> stepLabels_{};
    std::array<QLabel*, 3> arrows_{};
    std::array<QPushButton*, 4> stepButtons_{};
    std::array<QPushButton*, 3> backButtons_{};
    QPushButton* end_ = nullptr;
};

} // namespace simulation
