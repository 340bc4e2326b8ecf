#pragma once

#include "features/drawingsettings/DrawingPanels.h"
#include "features/layout/DrawingChecks.h"
#include "features/layout/DrawingInputs.h"

#include <QPointF>

// What the drawing reads of the main window's drawing panels: their boxes as typed for the
// checks, and as numbers in the chosen unit for the drawing itself.
namespace app::wiring {

layout::SimplePageEntries simplePageEntries(const drawingsettings::DrawingPanels& panels);
layout::GeneralPageEntries generalPageEntries(const drawingsettings::DrawingPanels& panels);

// The panels as numbers; a box that holds no number keeps the value of `previous`, so that a
// drawing refused by its checks is the only thing such a box changes.
layout::DrawingPages pagesOf(const drawingsettings::DrawingPanels& panels,
                             const layout::DrawingPages& previous);

// The drawing's own values written back into the simple set's boxes (the stored head-table start
// and spacing that the arrangement takes into the simple page).
void showSimplePage(drawingsettings::DrawingPanels& panels, const layout::SimplePage& page);

// What a drawn batch leaves on the panels: the last table's centre (End X, End Y) and the general
// page's next start.
void showEndPosition(drawingsettings::DrawingPanels& panels, QPointF centre);
void setGeneralStart(drawingsettings::DrawingPanels& panels, QPointF start);

} // namespace app::wiring
