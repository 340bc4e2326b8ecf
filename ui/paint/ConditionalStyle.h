#pragma once

namespace xl {
struct DifferentialFormat;
}

namespace ui {

class CellStyles;
struct CellStyle;

// Lays what a cell's conditional formats set (the engine's conditionalFormatAt) over the style
// of its own format: font style and colour, fill, borders and number format.
void layOver(CellStyle& style, const xl::DifferentialFormat& format, const CellStyles& styles);

} // namespace ui
