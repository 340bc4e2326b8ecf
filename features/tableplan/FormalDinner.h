#pragma once

// The formal-dinner (正餐型) arrangement FrmTblPlan2 without its window: a staggered grid of 15
// rows of 9 cells on which a click places a single table, numbered in the order of placing, or
// removes it and renumbers the later ones; its store, initialise, layout and seat-input
// commands, the sizes of "3.席次入力" and the place-card page. The seat-input sheet itself is
// built by the generator the wiring gives it (the standard generator with the formal-dinner
// parameter set).

#include "features/tableplan/Collaborators.h"
#include "features/tableplan/PlanParameters.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Application;
class Worksheet;
} // namespace xl

namespace tableplan {

// A table of the formal-dinner grid as the generator lays it out.
struct FormalDinnerTable {
    int number = 0;
    int gridRow = 1;
    int gridColumn = 1;
    friend bool operator==(const FormalDinnerTable&, const FormalDinnerTable&) = default;
};

// What one generation of "3.席次入力" is given; the store has just been written.
struct FormalDinnerRun {
    std::vector<FormalDinnerTable> tables;
    int previousTableCount = 0; // TblCount(1): the tables of the sheet being replaced
    QString columnWidth;        // TextColumnWide, for columns C:IV
    QString rowHeight;          // TextRowHight, for rows 3 and below
};

// The parts of the program that the window reaches. Every build fills each of them: the
// controller refuses an empty one where it is built (std::invalid_argument).
struct FormalDinnerCollaborators {
    LayoutDrawing* drawing = nullptr;
    // Builds "3.席次入力" (the blocks of the old sheet's guests saved first); an engine failure
    // is thrown.
    std::function<void(const FormalDinnerRun&)> buildSeatSheet;
    std::function<void()> openDesignDialog; // FrmTblDesign, called from here (DesignCaller 2)
    std::function<void()> openSpacingGuide; // FrmTblGuideSekiji
    std::function<void()> closeOpener;      // unloads FrmTblInfo after End
    // The main window's arrangement list set to its formal-dinner entry (ComboBoxCopyArrA).
    std::function<void()> selectFormalArrangement;
    std::function<void(const QString& message)> appendHistory; // RirekiLine
};

// Whether every part is filled.
bool complete(const FormalDinnerCollaborators& collaborators);

class FormalDinnerView {
public:
    virtual ~FormalDinnerView() = default;
    virtual void refresh() = 0;
    virtual void setCommandsEnabled(bool on) = 0; // CmdEnabledOff / CmdEnabledOn
    virtual void closeWindow() = 0;               // the failure roads unload the window
};

class FormalDinner {
public:
    static constexpr int kCells = 135;
    static constexpr unsigned kEmptyColor = 14737632; // &HE0E0E0
    static constexpr unsigned kPlacedColor = 8421631; // &H8080FF

    FormalDinner(binding::Bindings& bindings, tables::SharedArrangement& shared,
                 FormalDinnerCollaborators collaborators);
    ~FormalDinner();
    FormalDinner(const FormalDinner&) = delete;
    FormalDinner& operator=(const FormalDinner&) = delete;

    void setView(FormalDinnerView* view) { view_ = view; }

    // Load; false when it failed (reported) and the window is to unload.
    bool load();
    void clickCell(int cell); // Text1(cell)
    // TblPlanSave; false when it failed: the failure is reported, the window closes and the
    // caller stops.
    bool store();
    bool end();               // CommandEnd: true, the window unloads
    void initialise();        // CommandAllClear
    void tableLayout();       // CommandTblLayout
    void openTableDetails();  // CommandTblLayoutDisp
    void generateSeatSheet(); // CommandLayoutCreate2
    void openDesign();        // CommandDesignChange
    void columnWidthStep(bool up);
    void rowHeightStep(bool up);
    // The sheet-design window's confirmed sizes (its return through the shared arrangement).
    void takeDesignedSizes(const QString& columnWidth, const QString& rowHeight);
    void placeCardPageSetup(); // SekifudaPageSetup

    // The window's state.
    const tables::ArrangementGrid& grid() const { return grid_; }
    int tableCount() const { return grid_.tableCount(); }
    int chairCount() const { return grid_.tableCount() * shared_.seatsPerTable; }
    bool placed(int cell) const { return grid_.tableAt(cell).has_value(); }
    unsigned cellColor(int cell) const { return placed(cell) ? kPlacedColor : kEmptyColor; }
    QString cellText(int cell) const;                  // "3\r\n(name)", empty for an empty cell
    QString seatsLabel() const { return seatsLabel_; } // "(10人掛)" of the load
    QString columnWidthText() const { return columnWidth_; }
    QString rowHeightText() const { return rowHeight_; }
    float adjustStep() const { return adjustStep_; }
    void setAdjustStep(float step) { adjustStep_ = step; } // OptionDelta1 0.01, OptionDelta2 1.0
    bool changed() const { return changed_; }              // flgDataChange
    bool closing() const { return closing_; }              // flgClosing
    int previousNameRows() const { return prevNameRows_; } // PrevSekijiGyou

    xl::Worksheet& edited(binding::Sheet sheet) const;
    tables::TableStore& tableStore() { return *store_; }

private:
    xl::Application& application() const;
    void failed(); // the edited-file road, once per window
    void commandsEnabled(bool on);
    void refresh();
    QString tableName(int number) const;
    void stepSize(bool column, bool up);
    void clearGeneratedSheets();

    binding::Bindings& bindings_;
    tables::SharedArrangement& shared_;
    FormalDinnerCollaborators collaborators_;
    FormalDinnerView* view_ = nullptr;
    std::unique_ptr<tables::TableStore> store_;
    tables::ArrangementGrid grid_;
    QString seatsLabel_;
    QString columnWidth_;
    QString rowHeight_;
    float adjustStep_ = 0.01f;
    bool changed_ = false;
    bool closing_ = false;
    int prevNameRows_ = 0;
};

} // namespace tableplan
