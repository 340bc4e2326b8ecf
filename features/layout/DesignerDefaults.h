#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/Units.h"

#include <QString>
#include <array>
#include <optional>

namespace xl {
class Worksheet;
}

// The table designer's defaults: the installation's ("環境設定" D14:D33) and each workbook's own
// copy in column F of "6.式場・料理他", rows 201 to 225, with the two option codes beside them.
namespace layout {

struct DesignerDefaults {
    static constexpr int kEntries = 19;

    // Entries 1 to 19 (DesignIni), whole millimetres: 1 chairs per table, 2 the unit (1 mm,
    // 2 cm, 3 m), 3 to 7 the head table's width, depth, centre X and Y and its distance to the
    // guests, 8 and 9 the start X and Y, 10 the diameter, 11 and 12 the width and depth, 13 the
    // chair gap, 14 and 15 tables across and down, 16 and 17 the spacing, 18 and 19 the chair size.
    std::array<int, kEntries + 1> entries{};
    Rgb paletteColor1;
    Rgb paletteColor2;

    int entry(int index) const { return entries[std::size_t(index)]; }
    // The unit that entry 2 names; any other value reads as millimetres.
    Unit unit() const;
};

// The seat-input sheet's cell sizes (SekijiCellSize entries 4, 7, 5 and 8), as texts.
struct SeatInputSizes {
    QString columnWidth;
    QString rowHeight;
    QString columnWidthMaximum;
    QString rowMaximum;
};

struct WorkbookDefaults {
    DesignerDefaults designer;
    bool seeded = false; // the workbook had none and was given the installation's
    std::optional<SeatInputSizes> seatInputSizes;
    QString fieldConfigCode; // D241
    QString formNumber;      // C293
};

// ParamIniRead: a workbook without defaults (F201 empty) is given the installation's, never
// another workbook's; a workbook with defaults gives its own. The option codes are read when
// `withOptionCodes` (the workbook is being opened from a file). Nothing when a stored entry is
// not a number, after the error messages.
std::optional<WorkbookDefaults> readWorkbookDefaults(xl::Worksheet& shikijo,
                                                     const DesignerDefaults& installation,
                                                     bool withOptionCodes);

// The chair gap and palette colours 1 and 2 of the drawing's settings, from the defaults.
void applyDefaults(const DesignerDefaults& defaults, DrawingSettings& settings);

// The drawing pages filled from the defaults, in their unit, each length rounded to it.
DrawingPages pagesFromDefaults(const DesignerDefaults& defaults, DrawingPages pages);

} // namespace layout
