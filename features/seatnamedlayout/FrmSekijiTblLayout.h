#pragma once

#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "ui/kit/Form.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace seatnamedlayout {

// "席次付　テーブルレイアウト作成画面": the title and guidance backgrounds, the four offset scroll
// bars with their counters, the two fonts with the choice of the upper line, and the draw, store
// and cancel buttons. Every click goes to the controller.
class FrmSekijiTblLayout : public ui::Form, public SeatNamedLayoutView {
    Q_OBJECT
public:
    explicit FrmSekijiTblLayout(SeatNamedLayout& controller);

    void showSettings() override;
    void setCommandsEnabled(bool on) override;
    void closeWindow() override;
    void beep() override;

private:
    void readControls();
    void scrollChanged(int index, int value); // HScroll1_Change … VScroll1_Change

    SeatNamedLayout& controller_;
    std::array<QRadioButton*, 2> optionTitle_{};
    std::array<QRadioButton*, 2> optionAnnai_{};
    std::array<QRadioButton*, 2> optionKatagaki_{};
    std::array<QScrollBar*, 4> scrolls_{};  // HScroll1, HScroll2, HScroll3, VScroll1
    std::array<QLineEdit*, 4> counters_{};  // TextCntLeft, TextCntRight, TextCntH, TextCntV
    std::array<QLineEdit*, 3> upperFont_{}; // TextFontName1, TextFontSize1, TextFontStyle1
    std::array<QLineEdit*, 3> nameFont_{};  // TextFontName2, TextFontSize2, TextFontStyle2
    QPushButton* commandFont1_ = nullptr;
    QPushButton* commandFont2_ = nullptr;
    QPushButton* commandGo_ = nullptr;
    QPushButton* commandEnd_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
};

} // namespace seatnamedlayout
