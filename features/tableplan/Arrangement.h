#pragma once

#include "features/tableplan/Collaborators.h"
#include "features/tableplan/PlanParameters.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SeatIdCopy.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Application;
class Worksheet;
} // namespace xl

namespace tableplan {

// What the arrangement asks of its window; tests give a stand-in.
class ArrangementView {
public:
    virtual ~ArrangementView() = default;
    // The model changed: grid, counters, panels and texts are drawn again.
    virtual void refresh() = 0;
    // CmdEnabledOff / CmdEnabledOn; while a move is pending the link button stays on.
    virtual void setCommandsEnabled(bool on) = 0;
    // Shows the move-or-delete dialog modally; it answers in SharedArrangement::move.
    virtual void askMoveOrDelete() = 0;
    // The waiting frames: "データを保存中です！！" and "レイアウトを描画中です！！".
    virtual void showSavingMessage() = 0;
    virtual void showLayoutMessage(bool shown) = 0;
    // The whole dialog disabled while a long command runs, and enabled again.
    virtual void setDialogEnabled(bool on) = 0;
    // FrmTblMultiType: the page-gap type (1 to 3) for a drawing of several grid pages, shown
    // with `current` chosen; a window closed otherwise keeps `current`.
    virtual int choosePageGap(int current) { return current; }
    // The drawing's count of the tables still to draw, in the label of the progress target.
    virtual void showDrawingProgress(int tablesLeft) = 0;
};

// The inputs of the link and insert panels as the next grid click uses them.
struct PanelState {
    tables::LinkType linkType = tables::LinkType::Single; // RenketsuType
    QString linkCountText = QStringLiteral("2");          // TextRenketsuCnt
    bool insertMode = false;                              // CheckInsert
    QString insertNumberText = QStringLiteral("1");       // TextInsertNo
};

// The arrangement dialog's procedures without their window: the loading, the grid editing, the
// save, restore and clear, End, the row options, the sizes of the seat-input sheet and the
// layout command. Every variation between the dialogs of the family is in PlanParameters.
class Arrangement {
public:
    Arrangement(PlanParameters parameters, binding::Bindings& bindings,
                tables::SharedArrangement& shared, Collaborators collaborators);
    ~Arrangement();
    Arrangement(const Arrangement&) = delete;
    Arrangement& operator=(const Arrangement&) = delete;

    void setView(ArrangementView* view) { view_ = view; }
    // Where the copy of seated guests finds the tables' blocks; by default the blocks named
    // TblArea<n> read with the geometry the generator recorded.
    using BlockLayoutFactory =
        std::function<std::unique_ptr<tables::SeatBlockLayout>(xl::Workbook&)>;
    void setBlockLayout(BlockLayoutFactory factory) { blockLayout_ = std::move(factory); }

    const PlanParameters& parameters() const { return parameters_; }
    const Collaborators& collaborators() const { return collaborators_; }
    const tables::ArrangementGrid& grid() const { return grid_; }
    tables::SharedArrangement& shared() { return shared_; }
    const tables::SharedArrangement& shared() const { return shared_; }
    PanelState& panel() { return panel_; }
    const PanelState& panel() const { return panel_; }
    tables::ArrangementForm form() const { return form_; }
    bool planChanged() const { return planChanged_; }
    bool headTableTicked() const { return headTableTicked_; }
    // The numbers of the grid's boxes and counters: " 3" with the blank of the sign, or "3" in a
    // dialog whose captions have none (PlanCaptions::numbersWithSignBlank).
    QString tableLabel(int number) const; // " 3\r\n(name)"
    QString headTableLabel() const;       // "高砂" or "ﾒｲﾝ"
    // LabelTblChair: "( 10人掛)", or "(10人掛)" without the blank until the design's 決定 writes
    // it with one.
    QString seatsPerTableLabel() const;
    // The counters TextTblCnt and TextChairCnt: " 3", "0" after the clear until the grid changes
    // again.
    QString tableCountText() const;
    QString chairCountText() const;
    QString columnWidthText() const { return columnWidth_; }
    QString rowHeightText() const { return rowHeight_; }
    QString headRowsText() const { return headRows_; }
    QString summaryFontText() const { return summaryFont_; }
    void setHeadRowsText(const QString& text) { headRows_ = text; }
    void setSummaryFontText(const QString& text) { summaryFont_ = text; }
    float adjustStep() const { return adjustStep_; }
    void setAdjustStep(float step) { adjustStep_ = step; }
    QString lastSeatColumn() const { return lastSeatColumn_; } // SekijiLastCol
    // YokoRenketsuMax: the widest link across of the current generation, for the place-card
    // page; a save starts it again at 1.
    int widestAcrossLink() const { return widestAcrossLink_; }
    void raiseWidestAcrossLink(int count) {
        widestAcrossLink_ = std::max(widestAcrossLink_, count);
    }
    bool silentRecover() const { return recoverSilent_; } // flgRecoverSilent
    void setLayoutNoConfirm(bool on) { layoutNoConfirm_ = on; }

    // The loading, the grid and the frame --------------------------------------------------------
    // The loading; false when it failed and the dialog is to unload.
    bool load();
    // A click on grid box `box` (0 the head-table box).
    void clickBox(int box);
    // InputChkInsertRenketsu: the check of the insert number or the link count as its box loses
    // the focus; a value out of range or not a number is reported. True when the value is valid.
    bool checkInsertNumber();
    bool checkLinkCount();
    // TblPlanSave. A lifted table goes back to its place first. False when it failed (reported
    // once per opening): the caller stops.
    bool save();
    // CommandEnd; true when the dialog is to unload: always but when the planner refuses the
    // restore. A save that fails has reported itself and the dialog still ends; a restore that
    // fails saves nothing.
    bool end();
    // The simulation's road (SimulationExits.cpp) -----------------------------------------------
    // flgSimLayoutImported: the simulation imported a layout; the generator then asks nothing.
    void setLayoutImported(bool imported) { layoutImported_ = imported; }
    bool layoutImported() const { return layoutImported_; }
    // Form_Activate: the first activation after a layout import builds "3.席次入力" once.
    void activated();
    // "次へ": Stays without a table placed; otherwise the arrangement is saved and the workbooks
    // released, and the dialog unloads: GoesOn to the ranking window when the save was made,
    // Ends (back to the wizard) when it failed and has reported itself.
    enum class NextRoad { Stays, Ends, GoesOn };
    NextRoad next();
    // "ｷｬﾝｾﾙ・戻る": true when the dialog is to unload: the arrangement found at the loading
    // restored, "3.席次入力" rebuilt from it and saved. Declined or refused at the restore's
    // question, the dialog stays; a restore that fails saves nothing and the dialog unloads.
    bool cancelAndReturn();

    void toggleRowShift(int row);         // CommandRight(row)
    void cycleForm();                     // CommandSeisan
    void setHeadTableTicked(bool ticked); // CheckTakasago

    // Restore, clear, layout, sizes and the neighbours' commands ---------------------------------
    // CommandRecover; true when the arrangement of the loading is back on the grid and the store.
    bool recover();
    void allClear();             // CommandAllClear
    void tableLayout();          // CommandTblLayout
    void layoutClear();          // TblLayoutClear
    void generateSeatSheet();    // CommandLayoutCreate2
    void openPerTableSettings(); // CommandTblLayoutKobetu
    // TblZokuseiInit: the per-table lists of the tables on the grid, the head table and the
    // spacing, each from its cell when set, else from its default.
    void initTableAttributes();
    void openDesign();             // CommandDesignChange
    void openSpacingGuide();       // CommandTblLayoutDisp
    void columnWidthStep(bool up); // CmdColummUp / CmdColummDown
    void rowHeightStep(bool up);   // CmdRowUp / CmdRowDown
    void sizeDefaults();           // CommandAutoDefault
    // CommandTakasagoRowChange: validates and applies the head-table rows; warns and changes
    // nothing on bad input. The generator runs it too.
    void headRowsChange();
    // The adjustment panel ("部分変更"): its boxes filled from the store as it opens.
    void openAdjustPanel();
    QString adjustColumnWidthText() const { return adjustColumnWidth_; }
    QString guestRowText() const { return guestRow_; }
    QString guestFromText() const { return guestFrom_; }
    QString guestToText() const { return guestTo_; }
    void setGuestRowText(const QString& text) { guestRow_ = text; }
    void setGuestRangeTexts(const QString& from, const QString& to) {
        guestFrom_ = from;
        guestTo_ = to;
    }
    // OptionAdjustRow(1..3): 13.5, 21.5 or 29.5 for two, three or four title lines.
    void presetGuestRow(int lines);
    void guestRowsChange(); // CommandGuestRowChange
    // CommandAutoAdjust_Click: adjustSeatSheetColumns for the longest title of a named guest,
    // with this dialog's step and columns; a failure is reported as the file closed.
    void autoAdjust();

    // For the seat-input generator and the drawing -----------------------------------------------
    // CmdEnabledOff / CmdEnabledOn.
    void setCommandsEnabled(bool on) { commandsEnabled(on); }
    void showLayoutMessage(bool shown) {
        if (view_)
            view_->showLayoutMessage(shown);
    }
    void showDrawingProgress(int tablesLeft) {
        if (view_)
            view_->showDrawingProgress(tablesLeft);
    }
    // SekifudaPageSetup: the page of "4.席札" from the page table of "6.式場・料理他".
    void placeCardPageSetup();
    // The gift summary's font size as the dialog stores it ("8.ﾃｰﾌﾞﾙ属性" DB2).
    double summaryFontSize() const;

    // The failure report of the grid click, the save and the clear: once per opening.
    void reportFailureOnce();

    // Grid pages (ThreePagePlan.cpp) -------------------------------------------------------------
    // LayoutType27: the highest grid page in use, from CL3 at the loading and after each save.
    int highestPage() const { return highestPage_; }
    // SekijiPageSheetMake: the page sheets that the highest page needs, made and bound.
    void makePageSheets();
    // The seat-input sheets present, "3.席次入力" first and then the page sheets found.
    std::vector<xl::Worksheet*> seatSheets() const;

    tables::TableStore& store() { return *store_; }
    // A sheet of the bound edited workbook; fails when it is not bound.
    xl::Worksheet& edited(binding::Sheet sheet) const;

private:
    xl::Application& application() const;
    void setCalculationAutomatic();
    void commandsEnabled(bool on);
    void dialogEnabled(bool on);
    void refresh();
    ui::Answer ask(QStringView text, ui::Buttons buttons, ui::Icon icon);
    void warn(QStringView text);
    void fileClosed();

    // Loading steps.
    void loadSizesAndFonts();
    void loadGrid();
    void loadSymbols();
    void applyFormalPreset();
    void loadHeadTable();
    // Grid editing steps.
    void placeNewTable(int box);
    void placeLiftedTable(int box);
    void actOnTable(int number);
    void deleteTable(int number);
    bool refuseIfNoFit(int box, tables::LinkType link, int count);
    std::optional<int> linkCountForClick() const;
    std::optional<int> insertNumberForClick() const;
    // Reads the arrangement that `source` holds (the store, or its backup) into a grid.
    tables::ArrangementGrid readGrid(const tables::TableStore& source, int count) const;
    QString tableName(int number) const;
    QString shownNumber(long long number) const;
    void applySize(bool column, double value);
    void writeHeadTableAndSpacing();
    void writeAttributeCaptions();
    void putBackLiftedTable();
    void deleteTableAreaNames();
    // Grid pages (ThreePagePlan.cpp).
    bool paged() const { return parameters_.grid.pages > 1; }
    int storedPage(const tables::TableStore& source, int table) const; // CL, 1 when outside 1 to 3
    void loadPages();  // the highest page, the page sheets sized and made
    void storePages(); // the page columns and maxima of the save
    void copyPagedSeatIds(const tables::SeatBlockLayout& blocks);
    void choosePageGap();   // CL1, CL2 through FrmTblMultiType
    void clearPageSheets(); // the page sheets emptied as "3.席次入力" is
    void sizePageSheets(bool column, const QString& text);

    PlanParameters parameters_;
    binding::Bindings& bindings_;
    tables::SharedArrangement& shared_;
    Collaborators collaborators_;
    ArrangementView* view_ = nullptr;
    BlockLayoutFactory blockLayout_;
    std::unique_ptr<tables::TableStore> store_;

    tables::ArrangementGrid grid_;
    PanelState panel_;
    tables::ArrangementForm form_ = tables::ArrangementForm::Rows;
    bool planChanged_ = false;     // flgPlanChanged
    bool errReported_ = false;     // flgErrReported
    bool recoverCancel_ = false;   // flgRecoverCancel
    bool recoverSilent_ = false;   // flgRecoverSilent
    bool layoutNoConfirm_ = false; // flgLayoutNoConfirm
    bool headTableTicked_ = false;
    bool countersCleared_ = false;      // the clear wrote its plain "0" into the counters
    bool seatsLabelFromDesign_ = false; // the design dialog's 決定 wrote LabelTblChair
    float adjustStep_ = 0.05f;
    QString columnWidth_;
    QString rowHeight_;
    QString headRows_;
    QString summaryFont_;
    QString lastSeatColumn_;
    QString adjustColumnWidth_;
    QString guestRow_;
    QString guestFrom_ = QStringLiteral("19");
    QString guestTo_ = QStringLiteral("1000");
    int widestAcrossLink_ = 1;
    bool layoutImported_ = false;   // flgSimLayoutImported
    bool generationPending_ = true; // flgSekijiCreatePending
    int highestPage_ = 1;
};

} // namespace tableplan
