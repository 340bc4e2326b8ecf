#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutDrawing.h"
#include "features/layout/Reapply.h"

#include <functional>

namespace tableplan {
struct SharedArrangement;
}

namespace layout {

class LayoutBook;

// The main window's seating-chart commands as the arrangement dialogs reach them
// (FrmMainCmdTakasaGoC_Click, FrmMainCmdSyoutaiGoC_Click, CommSetSeetCmd): each reads the
// arrangement through the table store of the bound workbook, draws with the main window's pages
// and settings, and keeps the drawn totals in the shared arrangement. app/wiring hands it to the
// dialogs as their `tableplan::LayoutDrawing`.
class ArrangementDrawing {
public:
    struct Parts {
        LayoutBook& book;
        const DrawingPages& pages;
        const DrawingSettings& settings;
        tableplan::SharedArrangement& shared;
        // The main window's file check and the simple page's checks for the seating chart.
        std::function<bool()> ready;
        // Shows the drawn totals on the main window (TextBoxTblTotal, TextBoxChairTotal).
        std::function<void(int tables, int chairs)> showTotals;
        // The progress label of the dialog that draws.
        layout::LayoutDrawing::Progress progress;
        // The main window's options of the chair re-apply: "椅子番号表示" and "全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化".
        std::function<ChairReapplyOptions()> reapplyOptions;
    };

    explicit ArrangementDrawing(Parts parts);

    bool readyToDraw();
    void drawHeadTable();
    void drawGuestTables();
    void applyChairAttributes();
    void clearDrawing();
    void resetDrawnTotals();

private:
    // The seating chart as the bound workbook's table store holds it now.
    std::optional<SeatingChart> readChart();
    // True when the batch was drawn and recorded.
    bool draw(const std::function<DrawRequest(const SeatingChart&)>& request);
    Counters counters() const;
    void keep(const Counters& counters);

    Parts parts_;
};

} // namespace layout
