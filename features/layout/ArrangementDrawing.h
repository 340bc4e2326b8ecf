#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutDrawing.h"
#include "features/layout/Reapply.h"

#include <QPointF>
#include <functional>

namespace tables {
struct SharedArrangement;
} // namespace tables

namespace layout {

class LayoutBook;

// The main window's seating-chart commands as the arrangement dialogs reach them
// (FrmMainCmdTakasaGoC_Click, FrmMainCmdSyoutaiGoC_Click, CommSetSeetCmd): each reads the
// arrangement through the table store of the bound workbook, takes the arrangement's stored
// head-table start and spacing into the main window's simple page, checks the page as the page's
// own buttons do, draws with the page and settings, and keeps the drawn totals in the shared
// arrangement. app/wiring hands it to the dialogs as their `tableplan::LayoutDrawing`.
class ArrangementDrawing {
public:
    struct Parts {
        LayoutBook& book;
        DrawingPages& pages; // the main window's pages, which take the stored spacing
        const DrawingSettings& settings;
        tables::SharedArrangement& shared;
        // The main window's file check.
        std::function<bool()> ready;
        // Shows the drawn totals on the main window (TextBoxTblTotal, TextBoxChairTotal).
        std::function<void(int tables, int chairs)> showTotals;
        // The progress label of the dialog that draws.
        layout::LayoutDrawing::Progress progress;
        // The main window's options of the chair re-apply: "椅子番号表示" and "全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化".
        std::function<ChairReapplyOptions()> reapplyOptions;
        // After a drawn batch, as after the main window's own: the last table's centre in the
        // unit (TextBoxEndXorg, TextBoxEndYorg) and the general page's next start past it
        // (TextBoxCopyXorgB, TextBoxCopyYorgB).
        std::function<void(QPointF centre)> showEndPosition;
        std::function<void(QPointF start)> setGeneralStart;
    };

    explicit ArrangementDrawing(Parts parts);

    // The file check and the simple page's checks, before the layout command clears anything.
    bool readyToDraw();
    // Each reports whether it drew.
    bool drawHeadTable();
    bool drawGuestTables();
    void applyChairAttributes();
    void clearDrawing();
    void resetDrawnTotals();

private:
    // The seating chart as the bound workbook's table store holds it now.
    std::optional<SeatingChart> readChart();
    // The simple page with the arrangement's head-table start and spacing (CV2:CZ2, CY5:CZ5).
    DrawingPages pagesWithStoredSpacing() const;
    // The simple page's checks (paramChkA); the guest tables also need a seat-input layout.
    bool inputsPass(const DrawingPages& pages, bool guestTables) const;
    // True when the batch was checked, drawn and recorded.
    bool draw(bool guestTables,
              const std::function<DrawRequest(const DrawingPages&, const SeatingChart&)>& request);
    Counters counters() const;
    void keep(const Counters& counters);

    Parts parts_;
};

} // namespace layout
