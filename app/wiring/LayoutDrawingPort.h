#pragma once

#include "features/layout/ArrangementDrawing.h"
#include "features/simlayout/SimulationLayout.h"
#include "features/tableplan/Collaborators.h"

namespace app::wiring {

// The layout drawing as the arrangement dialogs reach it: the dialogs' interface answered by the
// layout subsystem's drawing, so that neither subsystem reads the other.
class LayoutDrawingPort : public tableplan::LayoutDrawing {
public:
    explicit LayoutDrawingPort(layout::ArrangementDrawing& drawing)
        : drawing_(drawing) {}

    bool readyToDraw() override { return drawing_.readyToDraw(); }
    bool drawHeadTable() override { return drawing_.drawHeadTable(); }
    bool drawGuestTables() override { return drawing_.drawGuestTables(); }
    void applyChairAttributes() override { drawing_.applyChairAttributes(); }
    void clearDrawing() override { drawing_.clearDrawing(); }
    void resetDrawnTotals() override { drawing_.resetDrawnTotals(); }

private:
    layout::ArrangementDrawing& drawing_;
};

// The same drawing as the simulation's ranking window reaches it.
class SimLayoutDrawingPort : public simlayout::SimLayoutDrawing {
public:
    explicit SimLayoutDrawingPort(layout::ArrangementDrawing& drawing)
        : drawing_(drawing) {}

    bool readyToDraw() override { return drawing_.readyToDraw(); }
    bool drawHeadTable() override { return drawing_.drawHeadTable(); }
    bool drawGuestTables() override { return drawing_.drawGuestTables(); }
    void applyChairAttributes() override { drawing_.applyChairAttributes(); }
    void clearDrawing() override { drawing_.clearDrawing(); }

private:
    layout::ArrangementDrawing& drawing_;
};

} // namespace app::wiring
