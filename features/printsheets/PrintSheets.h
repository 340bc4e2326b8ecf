#pragma once

// The print sheets dialog's controller: its opening (fonts, copy guard, the sheets made so far,
// the extent of the seat-input area), the copy-guard switch, the font buttons, the three build
// commands with their confirmation, command lock and error report, and the end button's store
// of the fonts. It works on the bound edited workbook and talks to its window through
// PrintSheetsView.

#include "features/printsheets/PrintBook.h"

#include <array>

namespace ui {
class Prompt;
}

namespace printsheets {

enum class PrintSheet { Chart = 0, Serving = 1, GiftOrder = 2 };

class PrintSheetsView {
public:
    virtual ~PrintSheetsView() = default;
    // Shows the controller's state: the font boxes, the check boxes and the three labels.
    virtual void showState() = 0;
    virtual void setCommandsEnabled(bool on) = 0;
    // Tells that `sheet` is being made, the confirmation's box gone from the screen: the work
    // takes seconds at a large event.
    virtual void showBuilding(PrintSheet sheet) = 0;
};

struct PrintState {
    PrintFonts fonts;
    bool copyGuard = true;
    bool keepTableDrawings = false;
    bool withNames = true;
    std::array<bool, 3> made{}; // the three sheets exist in the workbook
    int tableCount = 0;
    int seatsPerTable = 0;
    int lastRow = 0; // the seat-input area the builds clear
    int lastColumn = 0;
};

class PrintSheets {
public:
    PrintSheets(PrintBook book, ui::Prompt& prompt, PrintSheetsView* view = nullptr);

    void setView(PrintSheetsView* view) { view_ = view; }
    const PrintBook& book() const { return book_; }
    const PrintState& state() const { return state_; }
    // The boxes and check boxes as the planner changed them in the window.
    PrintState& boxes() { return state_; }
    const BuildProgress& progress() const { return progress_; }

    void load();
    void setCopyGuard(bool on);
    // The font dialog for a group; a cancelled dialog leaves the boxes as they were.
    void chooseFont(FontGroup group);
    // Asks, builds and records; false when cancelled or failed (the failure is reported).
    bool build(PrintSheet sheet);
    // Stores the twelve font boxes on "6.式場・料理他" D173:D187 and, where the opening joined the
    // three grid pages, puts the tables' columns back; false when the fonts failed (reported).
    bool end();

    // The sheet names of the three commands.
    QString sheetName(PrintSheet sheet) const;

private:
    void refreshMade();
    void reportFailure(const QString& description, int number);

    PrintBook book_;
    ui::Prompt& prompt_;
    PrintSheetsView* view_;
    PrintState state_;
    BuildProgress progress_;
    bool joinedPages_ = false; // the opening joined the grid pages in the store
};

// The opening's extent of the seat-input area: rows (half the tables, rounded half to even, × 5
// + 5) × the highest grid row + 50, columns × 26 + 3. nullopt when it does not fit in 16 bits.
struct Extent {
    int lastRow = 0;
    int lastColumn = 0;
};
std::optional<Extent> seatInputExtent(int tables, int highestGridRow, int rightmostColumn);

} // namespace printsheets
