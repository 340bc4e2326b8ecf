#pragma once

#include "features/seatplan/SeatPlan.h"
#include "ui/kit/Form.h"

#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace seatplan {

// "テーブルごとの席次編集" (FrmSeatPlan): one table's twelve seats, each with its guest-number box
// and the guest's name, relation, side, child mark and gift, the table list with 前へ and 次へ,
// the chair, adult and child counts, 表示更新, 登録 and 終了. Every click goes to the controller;
// the window shows the controller's state.
class FrmSeatPlan : public ui::Form, public SeatPlanView {
    Q_OBJECT
public:
    // The edited workbook must stay bound while the window is open.
    FrmSeatPlan(const binding::BoundBook& edited, const guests::GuestColumns& columns);

    SeatPlan& controller() { return model_; }

    // SeatPlanView.
    void refresh() override;
    void showSeatWarning(int seat, bool on) override;
    void closeWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Seat {
        QFrame* frame = nullptr;
        QLineEdit* guestId = nullptr;
        QLabel* name = nullptr;
        QLabel* relation = nullptr;
        QLabel* side = nullptr;
        QLabel* child = nullptr;
        QLabel* gift = nullptr;
    };
    void buildSeat(QGridLayout& layout, int seat);
    void tableTextEntered(); // a typed table text, completed or not

    SeatPlan model_;
    bool activated_ = false;
    std::array<Seat, kSeats> seats_{};
    QLabel* labelTblName_ = nullptr;
    QComboBox* comboBoxTblCnt_ = nullptr;
    QLineEdit* textBoxChairCnt_ = nullptr;
    QLineEdit* textBoxAdultCnt_ = nullptr;
    QLineEdit* textBoxChildCnt_ = nullptr;
};

} // namespace seatplan
