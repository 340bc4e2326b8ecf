#pragma once

#include <QSizeF>
#include <optional>

namespace ui {

inline constexpr double kPointsPerInch = 72;

// The papers of the file format's paperSize numbers (XlPaperSize), upright, in points. Nothing
// for a number the format does not name.
std::optional<QSizeF> paperPoints(int paperSize);

} // namespace ui
