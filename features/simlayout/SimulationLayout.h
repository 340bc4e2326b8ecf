#pragma once

#include "features/simlayout/LayoutInfoFile.h"
#include "features/simlayout/RankingBoard.h"
#include "features/simlayout/SimArrangementStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tables {
struct SharedArrangement;
} // namespace tables
namespace binding {
class Bindings;
enum class Sheet;
} // namespace binding
namespace xl {
class Application;
class Worksheet;
} // namespace xl

// The ranking-and-drawing window FrmTblSimTbllayoutV4 without its window: it loads the stored
// arrangement into the ranking board, ranks the tables by clicks, undoes and resets the ranking,
// draws the simulated layout through the main window's seating-chart drawing, stores the
// arrangement and ends with or without a layout-information workbook.
namespace simlayout {

// The answer of the save choice FrmTblSimLayoutSave; its close box answers Back.
enum class SaveChoice { Back, CreateAndEnd, EndWithoutFile };

// The main window's seating-chart drawing, as the arrangement dialogs reach it.
class SimLayoutDrawing {
public:
    virtual ~SimLayoutDrawing() = default;
    virtual bool readyToDraw() = 0;
    virtual bool drawHeadTable() = 0;        // FrmMainCmdTakasaGoC_Click
    virtual bool drawGuestTables() = 0;      // FrmMainCmdSyoutaiGoC_Click
    virtual void applyChairAttributes() = 0; // CommSetSeetCmd
    // Deletes the drawn shapes and the drawing's own records; the drawn totals return to 0.
    virtual void clearDrawing() = 0;
};

// What the controller asks of its window.
class RankingView {
public:
    virtual ~RankingView() = default;
    virtual void refresh() = 0; // boxes, counters and buttons from the controller
    virtual void showLayoutMessage(bool shown) = 0;
    virtual SaveChoice askSaveChoice() = 0;
    virtual void closeWindow() = 0;
};

struct RankingSettings {
    int openMode = 0; // TblPlanOpenMode: 1 shifts the odd grid rows (the formal-dinner rows)
    bool banquetMode = false;
    LayoutFilePlaces files;
};

// The neighbours; an empty one is passed over, a null drawing says that drawing is not there.
// The parts of the program that the ranking window reaches. Every build fills each of them: the
// controller refuses an empty one where it is built (std::invalid_argument).
struct RankingCollaborators {
    SimLayoutDrawing* drawing = nullptr;
    std::function<void(const QString& message)> appendHistory; // RirekiLine
    std::function<void(bool on)> setSimulationMode;            // SimMode
    std::function<void()> hideStatusWindow;                    // FrmStatus
};

class SimulationLayout {
public:
    SimulationLayout(binding::Bindings& bindings, tables::SharedArrangement& shared,
                     RankingSettings settings, RankingCollaborators collaborators);
    ~SimulationLayout();

    void setView(RankingView* view) { view_ = view; }

    // Binds both workbooks and loads the arrangement; false (after the message) when it failed
    // and the window is to close.
    bool load();
    // The first activation: the stored ranks shown again, then the drawing of an imported layout.
    void firstActivation(bool layoutImported);

    void clickBox(int box);     // Text1(box)
    void selectSide(Side side); // OptionShinrou, OptionShinpu
    void draw();                // 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」描画
    void undo();                // 取消
    void reset();               // 初期化
    void end();                 // 保存・終了
    void cancel();              // ｷｬﾝｾﾙ・終了

    const RankingBoard& board() const { return board_; }
    bool drawEnabled() const { return drawEnabled_; }
    bool endEnabled() const { return endEnabled_; }
    bool commandsEnabled() const { return commandsEnabled_; }
    bool layoutChanged() const { return layoutChanged_; }
    bool closed() const { return closed_; }
    int seatsPerTable() const { return seatsPerTable_; }
    QString tableCountText() const;
    QString chairCountText() const;
    QString seatsPerTableLabel() const; // "(8人掛)"
    // The seat-input sheet's column width (Q2) and row height (R2) as the load and the reset
    // found or set them up, shown in TextColumnWide and TextRowHight.
    QString columnWidthText() const { return columnWidth_; }
    QString rowHeightText() const { return rowHeight_; }

private:
    xl::Application& application() const;
    xl::Worksheet& edited(binding::Sheet sheet) const;
    tables::TableStore store() const;
    void loadArrangement();
    void settleAttributes();
    void storeArrangement();
    void reportFailure();
    void fileClosed();
    void closeDown();
    void commands(bool on);
    void refresh();

    binding::Bindings& bindings_;
    tables::SharedArrangement& shared_;
    RankingSettings settings_;
    RankingCollaborators collaborators_;
    RankingView* view_ = nullptr;
    RankingBoard board_;
    StoreFormulas formulas_;
    QStringList tableNames_; // the names of tables 1 to the count
    int seatsPerTable_ = 10;
    QString columnWidth_, rowHeight_;
    bool drawEnabled_ = false;
    bool endEnabled_ = false;
    bool commandsEnabled_ = true;
    bool layoutChanged_ = false;
    bool closed_ = false;
};

} // namespace simlayout
