#pragma once

#include <QStringList>

namespace binding {
class BoundBook;
} // namespace binding
namespace xl {
class Worksheet;
}

// The change-history dialog (FrmMastRirekiClear) without its window: sheet 1's history lines
// cleared, unlocked for the user's own deletions, locked again, shown and hidden. The lines run
// from row 30 to 62 and on below the seat area (workbook/firstsheet's HistoryRows); every
// command finds the true last line (binding::lastHistoryLineRow), however far down it stands.
namespace datesettings {

// The rows that hold history lines when the last one stands in `lastLineRow`: from row 30 to it,
// skipping the seat area. Empty when there is no line.
QStringList historyLineRanges(int lastLineRow);

class HistoryBlockView {
public:
    virtual ~HistoryBlockView() = default;
    virtual void refresh() = 0; // the last row number again
    // The workbook could not be used: the warning, and the window unloads.
    virtual void fileClosed() = 0;
    virtual void closeWindow() = 0;
};

// The opener binds the edited workbook before and releases it after; the dialog binds nothing.
class HistoryBlock {
public:
    explicit HistoryBlock(const binding::BoundBook& edited);
    void setView(HistoryBlockView* view) { view_ = view; }

    // Loading: finds the last line. False after the warning when the workbook cannot be used.
    bool open();
    // TextCurrentNo: the header row when there is none, row 30 after a clear.
    int lastRow() const { return lastRow_; }

    void clear(); // ① every line emptied and unlocked, after the warning question
    // ② the lines unlocked so that the user can delete some by hand, up to the last row the
    // dialog found (row 30 after a clear)
    void unlock();
    void lock(); // ③ the lines locked again, up to the last line found anew
    void show(); // ④ the history rows shown
    void hide(); // ④ the history rows hidden
    void end();

private:
    xl::Worksheet& sheet1() const;
    void findLastRow();
    // Locks or unlocks every history line, then tells `done` when there was a line.
    void setLinesLocked(bool locked, QStringView done);
    // Runs a command; an engine failure ends the dialog with the warning.
    template <typename Step> void attempt(Step step);
    void setRowsHidden(bool hidden);

    const binding::BoundBook& edited_;
    HistoryBlockView* view_ = nullptr;
    int lastRow_ = 0;
};

} // namespace datesettings
