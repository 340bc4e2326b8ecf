#pragma once

// The seat-named layout window's procedures without the window: its load (the settings, the
// seat-named sheet bound or made as a copy of "3.席次入力"), the font dialogs, the drawing
// command with its confirmation, button lock and reports, and the store at its end. It works on
// the edited workbook its opener has bound and talks to its window through SeatNamedLayoutView.

#include "features/seatnamedlayout/SeatNamedDrawing.h"
#include "features/seatnamedlayout/SeatNamedSettings.h"

#include <memory>

namespace ui {
class Prompt;
}

namespace seatnamedlayout {

class SeatNamedLayoutView {
public:
    virtual ~SeatNamedLayoutView() = default;
    // Shows the controller's settings in the controls.
    virtual void showSettings() = 0;
    // CmdEnabledOff and CmdEnabledOn: 描画開始, ｷｬﾝｾﾙ, 保存・終了 and the two font buttons.
    virtual void setCommandsEnabled(bool on) = 0;
    virtual void closeWindow() = 0;
    virtual void beep() = 0;
};

class SeatNamedLayout {
public:
    SeatNamedLayout(SeatNamedBook book, ui::Prompt& prompt, SeatNamedLayoutView* view = nullptr);

    void setView(SeatNamedLayoutView* view) { view_ = view; }
    const SeatNamedBook& book() const { return book_; }
    // The controls as the planner changes them.
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Reads the settings and binds the seat-named sheet, making it when the workbook has none.
    // False after the warning that the file may have been closed, with the window closed.
    bool load();
    // The font dialog of a font; a cancelled dialog leaves the boxes as they were.
    void chooseFont(FontRole role);
    // The upper line's choice, which also names the first font's button.
    void setUpperLine(UpperLine line);
    // 描画開始: asks, draws and reports. False when cancelled or stopped.
    bool draw();
    // 保存・終了: stores the settings and closes the window.
    void storeAndClose();
    // ｷｬﾝｾﾙ: closes the window; the settings are dropped, a drawing stays.
    void cancel();

    const std::shared_ptr<xl::Worksheet>& sheet() const { return sheet_; }
    const DrawOutcome& lastOutcome() const { return outcome_; }

private:
    void fileClosed();
    void makeSheet();

    SeatNamedBook book_;
    ui::Prompt& prompt_;
    SeatNamedLayoutView* view_;
    Settings settings_;
    std::shared_ptr<xl::Worksheet> sheet_;
    DrawOutcome outcome_;
};

} // namespace seatnamedlayout
