#pragma once

// The settings of the seat-named layout window and where the event keeps them: its own cells on
// "6.式場・料理他" (D341 to D349, apart from the print window's fonts in D173 to D187, so that
// neither window changes the other's) and the four offsets on "8.ﾃｰﾌﾞﾙ属性" DK4:DN5, in the
// head table's row.

#include "ui/kit/FontBoxes.h"

#include <QString>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace seatnamedlayout {

// What the line above a guest's name shows.
enum class UpperLine { Title, Reading };

// The four scroll bars, each -10 to 10.
struct Offsets {
    int left = 0;       // HScroll1: the left name boxes, in columns
    int right = 0;      // HScroll2: the right name boxes
    int horizontal = 0; // HScroll3: columns between grid columns
    int vertical = 0;   // VScroll1: rows between grid rows
    friend bool operator==(const Offsets&, const Offsets&) = default;
};
inline constexpr int kOffsetMinimum = -10;
inline constexpr int kOffsetMaximum = 10;

struct Settings {
    UpperLine upperLine = UpperLine::Title;
    ui::FontBoxes upperFont; // font 1: the title or reading line (and the whole box)
    ui::FontBoxes nameFont;  // font 2: the names
    bool whiteTitle = false;
    bool whiteGuidance = false;
    Offsets offsets;
    friend bool operator==(const Settings&, const Settings&) = default;
};

enum class FontRole { Upper, Name };

namespace cells {
inline constexpr int kColumn = 4;         // D of "6.式場・料理他"
inline constexpr int kUpperLineRow = 341; // "肩書き" or "フリガナ"
inline constexpr int kUpperFontRow = 342; // name, size, style in three rows
inline constexpr int kNameFontRow = 345;
inline constexpr int kTitleBackgroundRow = 348;    // 0 the seat-input colour, 1 white
inline constexpr int kGuidanceBackgroundRow = 349; // likewise
inline constexpr int kOffsetsFirstColumn = 115;    // DK of "8.ﾃｰﾌﾞﾙ属性"
inline constexpr int kOffsetsCaptionRow = 4;
inline constexpr int kOffsetsRow = 5;
} // namespace cells

// A font's boxes with every empty box given its default.
ui::FontBoxes withDefaults(FontRole role, const ui::FontBoxes& boxes);
// The caption of the upper line's font button, which is also the stored choice.
QString upperLineCaption(UpperLine line);

// The window's controls from the event's cells: an empty choice falls back on the event's
// notation setting "フリガナ表示", empty font boxes take their defaults, empty offsets are 0.
// Fails (xl::Error) on an offset that is no whole number from -10 to 10.
Settings loadSettings(xl::Workbook& edited, xl::Worksheet& shikijo, xl::Worksheet& tableAttributes);
void storeSettings(const Settings& settings, xl::Worksheet& shikijo,
                   xl::Worksheet& tableAttributes);

} // namespace seatnamedlayout
