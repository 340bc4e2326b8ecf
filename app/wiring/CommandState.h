#pragma once

#include "app/state/Settings.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/TableInfo.h"
#include "features/layout/DrawingInputs.h"
#include "workbook/tables/SharedArrangement.h"

#include <array>

namespace guests {
struct GuestColumns;
}
namespace layout {
struct DesignerDefaults;
}
namespace binding {
class BoundBook;
} // namespace binding

namespace app {
namespace mainwindow {
class FrmMain;
}
struct ProgramState;
struct Settings;
} // namespace app

namespace app::wiring {

// What the commands of the main window keep between them besides the program's state: the values
// of the main window's drawing pages, the drawing's settings, the arrangement that the dialogs
// share, and the seat-input sheet's design.
struct CommandState {
    // The main window's two drawing panels as their boxes hold them; the guide dialogs edit them.
    drawingsettings::DrawingPanels panels;
    layout::DrawingPages pages;
    layout::DrawingSettings drawingSettings;
    tables::SharedArrangement arrangement;
    drawingsettings::SeatInputDesign design;
    // The installation's guest-list column map ("環境設定" rows 144 to 172), from which the map
    // of each selected workbook is moved.
    std::array<GuestColumn, 29> standardGuestColumns;
    // The selected workbook's guest list has the table-name column before its table number.
    bool tableNameColumn = false;
};

// The state at the start: the installation's drawing defaults, palette and design.
CommandState initialCommandState(const ProgramState& state);

// The main window among the loaded windows; null before it is loaded.
mainwindow::FrmMain* mainWindow();

// The installation's designer defaults ("環境設定" D14:D32) and its palette colours 1 and 2.
layout::DesignerDefaults installationDefaults(const Settings& settings);

// ParamIniRead: the drawing defaults of the bound edited workbook's "6.式場・料理他" into the
// drawing pages and settings and its seat-input sizes into the settings; on the opening road also
// its field configuration and form number. False, after the messages, when they cannot be read.
bool loadDrawingDefaults(ProgramState& state, CommandState& commands, bool openingRoad);

// Whether the bound edited workbook's guest list has the table-name column: "ﾃｰﾌﾞﾙ名" captioned
// in row 3 at `tableNumberColumn`, the table number's column without it.
bool guestListHasTableNameColumn(const binding::BoundBook& edited, int tableNumberColumn);

// The guest-list column map of the selected workbook: the installation's map moved to the
// workbook's optional-field variant and to the table-name column when its guest list has one,
// or the installation's map itself when the variant or the form number is "0".
void moveGuestColumnsToWorkbook(ProgramState& state, CommandState& commands);

} // namespace app::wiring
