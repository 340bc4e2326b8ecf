#pragma once

// "進行表の作成処理": the thirty running-order slots with the guest who holds each, on two pages
// of fifteen; "再チェック" checks again (also at the opening), "進行表への書込" stores the slots'
// guests, the error frame lists the guests who duplicate a slot and those whose entry names no
// slot. The rosters dialog opens it.

#include "features/printsheets/RunningOrderSheet.h"
#include "ui/kit/Form.h"

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace printsheets {

class FrmTyouhyouShinkouhyou : public ui::Form {
    Q_OBJECT
public:
    // `bind` binds the edited workbook for one check or write (nullopt: it cannot be bound);
    // `release` releases it again.
    struct Binding {
        std::function<std::optional<RunningOrderBook>()> bind;
        std::function<void()> release;
    };
    explicit FrmTyouhyouShinkouhyou(Binding binding);

    bool check();        // CommandCheck: false when the check failed (the window is unloaded)
    void write();        // CommandGo
    void nextPage();     // CommandNextPage
    void previousPage(); // CommandPrePage
    int page() const { return page_; }
    const RunningOrderCheck& lastCheck() const { return check_; }
    bool errorFrameShown() const;

private:
    struct Row {
        QLabel* number = nullptr;
        std::array<QLineEdit*, 6> boxes{}; // slot, ID, name, side, title, entry
    };
    void showCheck();

    Binding binding_;
    std::array<Row, kSlots> rows_{};
    QGroupBox* firstPage_ = nullptr;
    QGroupBox* secondPage_ = nullptr; // Frame16to30
    QGroupBox* errorFrame_ = nullptr; // FrameErrMsg
    QPlainTextEdit* errorText_ = nullptr;
    QPushButton* prePage_ = nullptr;
    QPushButton* nextPage_ = nullptr;
    RunningOrderCheck check_;
    int page_ = 1;
};

} // namespace printsheets
