#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/DrowParam.h"
#include "features/layout/LayoutRecords.h"
#include "features/layout/Road.h"

#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace layout {

class LayoutBook;

// One batch to draw: every table's own parameters in drawing order, and the seating chart's
// stored arrangement for its places and names.
struct DrawRequest {
    DrawMode mode = DrawMode::Guests;
    std::vector<DrowParam> tables;
    const Arrangement* arrangement = nullptr;
};

DrawRequest headTableRequest(const DrawingPages& pages, const DrawingSettings& settings);
DrawRequest guestTablesRequest(const DrawingPages& pages, const DrawingSettings& settings);
DrawRequest chartHeadTableRequest(const DrawingPages& pages, const DrawingSettings& settings,
                                  const SeatingChart& chart);
DrawRequest chartTablesRequest(const DrawingPages& pages, const DrawingSettings& settings,
                               const SeatingChart& chart);
DrawRequest generalRequest(const DrawingPages& pages, const DrawingSettings& settings);

enum class DrawOutcome {
    Drawn,      // drawn, grouped and recorded
    Cancelled,  // the user refused to write: the batch was removed
    NotBound,   // the edited workbook could not be bound
    NamesTaken, // a name of the batch was taken on the sheet: nothing was drawn
    Failed,     // a table could not be drawn or grouped: the batch was removed
};

struct DrawResult {
    DrawOutcome outcome = DrawOutcome::Drawn;
    // The last table's centre in the unit, as recorded.
    std::optional<QPointF> lastCentre;
};

// The drawing command: draws a batch of tables with their chairs on the layout sheet, groups
// each table with its chairs (Smb<n>) and the batch of a simple page (GrpCopy<g>), asks the user
// before writing on the simple and general pages, and records what it drew. Every road out
// releases the workbook; nothing is recorded unless the whole batch stands.
class LayoutDrawing {
public:
    // Reports the tables still to draw after the one begun.
    using Progress = std::function<void(int tablesLeft)>;

    LayoutDrawing(LayoutBook& book, const DrawingSettings& settings, Road road);

    DrawResult draw(const DrawRequest& request, Counters& counters, const Progress& progress = {});

private:
    LayoutBook& book_;
    const DrawingSettings& settings_;
    Road road_;
};

} // namespace layout
