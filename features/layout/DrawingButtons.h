#pragma once

#include "features/layout/DrawingChecks.h"
#include "features/layout/DrawingInputs.h"
#include "features/layout/LayoutRecords.h"

#include <QPointF>
#include <functional>

namespace layout {

class LayoutBook;

// The main window's drawing buttons without the window (FrmMainCmdTakasaGo_Click,
// FrmMainCmdSyoutaiGo_Click, FrmMainCmdGo_Click): the start question, the file check, the
// page's checks, the drawing with the buttons disabled, the totals and the general page's next
// start. The window hands in its boxes and its controls as functions.
class DrawingButtons {
public:
    struct Parts {
        LayoutBook& book;
        const DrawingSettings& settings;
        std::function<bool()> fileCheck; // FileChk
        std::function<SimplePageEntries()> simpleEntries;
        std::function<GeneralPageEntries()> generalEntries;
        // What the checks read besides the boxes, for the simple or the general page.
        std::function<CheckContext(bool generalPage)> checkContext;
        // The pages' values as numbers, in the chosen unit.
        std::function<DrawingPages()> pages;
        std::function<void(bool enabled)> enableButtons; // CmdEnabledOn / CmdEnabledOff
        std::function<void(int tables, int chairs)> showTotals;
        std::function<void(QPointF start)> setGeneralStart; // TextBoxCopyXorgB, TextBoxCopyYorgB
        std::function<void(int code)> setProcessCode;       // ErrProcCode
        // The last drawn table's centre in the chosen unit (TextBoxEndXorg, TextBoxEndYorg).
        std::function<void(QPointF centre)> showEndPosition;
    };

    explicit DrawingButtons(Parts parts);

    void drawHeadTable();   // "Takasago"
    void drawGuestTables(); // "A"
    void drawGeneral();     // "B"

    // The drawn totals of the standard block and of the general page.
    Counters counters;
    Counters generalCounters;

private:
    enum class Button { HeadTable, GuestTables, General };
    void run(Button button);

    Parts parts_;
};

} // namespace layout
