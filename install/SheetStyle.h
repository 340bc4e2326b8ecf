#pragma once

#include "xl/model/Constants.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <utility>

namespace xl {
class Range;
class Worksheet;
struct Rect;
} // namespace xl

// The look shared by the installed workbooks: fonts, the caption and input colours of the
// workbooks the program grew up with, boxes and column widths.
namespace install::style {

inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Colour indexes of the application's standard palette.
constexpr int kInputFill = 36;   // light yellow: cells the planner types into
constexpr int kCaptionFill = 38; // rose: labels of an input box
constexpr int kHeaderFill = 37;  // pale blue: column captions
constexpr int kRed = 3;

// Dates in the Japanese era (令和9年5月15日). The locale tag [$-411] comes first, as the
// spreadsheet application writes it: without it other readers take "g" for the Western era
// ("CE787年").
inline const QString kEraTag = QStringLiteral("[$-411]");
inline const QString kEraDate = kEraTag + QStringLiteral("ggge\"年\"m\"月\"d\"日\"");

// The font of the block a sheet uses (formatting whole rows or columns would give every one of
// them a record), and column widths ("A", 3.5), ("B:D", 12).
// The cells of `rect` on `sheet`.
xl::Range rectArea(xl::Worksheet& sheet, const xl::Rect& rect);

void areaFont(xl::Worksheet& sheet, QStringView area, const QString& name, double size);
void columnWidths(xl::Worksheet& sheet,
                  std::initializer_list<std::pair<QStringView, double>> widths);

void font(const xl::Range& range, const QString& name, double size, bool bold = false);
void heading(const xl::Range& range, double size = 12); // bold Mincho
void fill(const xl::Range& range, int colorIndex);
void centre(const xl::Range& range);
// One cell over the range, centred.
void merge(const xl::Range& range);
// Thin lines around and between the cells, or an outline of `weight` only.
void grid(const xl::Range& range);
void outline(const xl::Range& range, xl::BorderWeight weight = xl::BorderWeight::Thin);
// Column captions: bold, centred, pale blue, in a grid.
void captionRow(const xl::Range& range);
// A label and the input box beside it.
void labelBox(const xl::Range& label, const xl::Range& value);

} // namespace install::style
