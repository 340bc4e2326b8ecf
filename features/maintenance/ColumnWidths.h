#pragma once

#include "features/maintenance/ColumnWidthRules.h"
#include "features/maintenance/MaintenanceFlags.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
class Prompt;
}
namespace binding {
class Bindings;
class BoundBook;
} // namespace binding

namespace maintenance {

class MasterSession;

// Whose widths the dialog sets: the master open in the maintenance instance (FrmMastSyoshikiChange,
// item 9-1 of the menu) or the edited file (FrmCellSyoshikiChange, item 9-1 of the assistant).
enum class WidthTarget { Master, EditedFile };

// How a width box looks: as typed, accepted by an apply (light yellow) or refused (light red).
enum class WidthBoxState { Plain, Accepted, Refused };

// One row of a grid.
struct WidthRow {
    QString label;    // 列名
    QString itemName; // 項目名
    QString box;      // 列幅, as the user typed it
    WidthBoxState boxState = WidthBoxState::Plain;
    float current = 0;            // the width last read from or written to the sheet
    std::optional<float> initial; // 初期値: none while unread
    bool applied = false;         // the 項目名 box turned yellow
};

using WidthDefaults = std::array<std::vector<float>, kWidthGrids.size()>;

// Reads the master's widths of the five grids from a read-only copy of `path` in an engine of its
// own, which is closed and dropped on every road; nothing when the master is missing, in use or
// lacks a sheet.
std::optional<WidthDefaults> readMasterWidths(const QString& path);

struct ColumnWidthsContext {
    WidthTarget target = WidthTarget::Master;
    binding::Bindings& bindings;
    MasterSession* session = nullptr;  // the master target
    MaintenanceFlags* flags = nullptr; // the master target: formats marked once saved
    // The edited target: the master's widths behind the 標準値 buttons.
    std::function<std::optional<WidthDefaults>()> masterWidths;
};

// The column-width dialog without its window, one controller for the master and the edited file.
// Every command binds its workbook and releases it on every road. The master's widths reach its
// file only through "保存・終了"; the edited file's stay in the open workbook.
class ColumnWidths {
public:
    ColumnWidths(ColumnWidthsContext context, ui::Prompt& prompt);

    WidthTarget target() const { return context_.target; }
    // The load: the grids from the workbook, and their initial values. False when the workbook
    // could not be read (the message has been shown); the master's dialog still opens, showing
    // what was read, the edited file's closes.
    bool load();

    int rowCount(int grid) const { return int(grids_[std::size_t(grid)].size()); }
    WidthRow& row(int grid, int index) { return grids_[std::size_t(grid)][std::size_t(index)]; }
    const WidthRow& row(int grid, int index) const {
        return grids_[std::size_t(grid)][std::size_t(index)];
    }
    // 標準値: the initial width back into the box ("0.00" while unread).
    void restoreInitial(int grid, int index);

    // "変更" / "実行": the five grids checked and written. True when the window must close (the
    // workbook was lost).
    bool apply();

    float step() const { return step_; }
    void setStep(float step) { step_ = step; }
    QString& seatSheetBox(SeatSheetSize size) {
        return size == SeatSheetSize::ColumnWidth ? columnWidthBox_ : rowHeightBox_;
    }
    // ▲▼: one step written at once to "3.席次入力" and to Q2 or R2 of "8.ﾃｰﾌﾞﾙ属性". True when
    // the window must close.
    bool stepSeatSheet(SeatSheetSize size, StepDirection direction);

    // Whether this visit wrote into the master since it was opened.
    bool pendingChange() const { return pending_; }
    // "保存・終了" / "終了" and "ｷｬﾝｾﾙ": true when the window closes.
    bool end();
    bool cancel();

private:
    binding::BoundBook& bind();
    void release();
    bool sampleInBook();
    void readGrids(binding::BoundBook& book);
    // Checks and writes one grid; false when a box holds no number, which ends the apply.
    bool applyGrid(binding::BoundBook& book, std::size_t grid, bool sample);
    void warnAbout(QStringView message, const QString& box);
    bool lost();

    ColumnWidthsContext context_;
    ui::Prompt& prompt_;
    std::array<std::vector<WidthRow>, kWidthGrids.size()> grids_;
    float step_ = 0.01f;
    QString columnWidthBox_;
    QString rowHeightBox_;
    bool pending_ = false;
};

} // namespace maintenance
