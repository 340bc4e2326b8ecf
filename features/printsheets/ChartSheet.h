#pragma once

// The printable seating chart "3.1席次表(印刷用)": title, guidance and head-table blocks, a print
// block for every table with its seat lines and a copy of its drawing, and the copy watermarks.

#include "features/printsheets/PrintBook.h"

#include <functional>

namespace printsheets {

struct ChartCallbacks {
    // A table whose drawing could not be copied (no group of its number on the layout sheet);
    // the build goes on with the next table.
    std::function<void(int table)> drawingMissing;
};

// Thrown when a build stops after it has told the planner why: nothing further is reported.
struct BuildStopped {};

// Builds the chart into a fresh sheet and puts it in place of the old one. Returns normally on
// success; an engine failure leaves the old sheet as it was.
void buildChart(const PrintBook& book, const Arrangement& arrangement, const BuildOptions& options,
                BuildProgress& progress, const ChartCallbacks& callbacks = {});

// The chart's protection: for the user interface only, its cells open to formatting.
void protectChart(const PrintBook& book, xl::Worksheet& sheet);

// A copy mark's box on the sheet, in points.
struct MarkBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The copy watermark "SekijiCopy" in `box`: "copy" twice, at most 60 points and no wider than the
// box, half transparent, behind the drawings. Failures of its finishing steps are passed over.
void drawWatermark(xl::Worksheet& sheet, const MarkBox& box);

// Whether the layout sheet has a drawn table group ("Smb" followed by its number).
bool hasTableGroup(xl::Worksheet& layout);

} // namespace printsheets
