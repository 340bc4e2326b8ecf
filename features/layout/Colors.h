#pragma once

#include "workbook/colors/ColorTexts.h"

#include <QString>
#include <array>
#include <optional>

// The colour texts of the layout (palette and attribute texts, workbook/colors) and the palette
// of numbered colours.
namespace layout {

using colors::paletteColor;
using colors::paletteText;
using colors::Rgb;
using colors::tableColor;
using colors::tableText;

// The 30 numbered colours for tables and chairs. Colour number 0 has no value.
class Palette {
public:
    static constexpr int kSize = 30;

    void setValue(int number, const QString& value); // number 1 … 30
    QString value(int number) const;                 // empty outside 1 … 30
    // The colour of a number; nothing for 0, numbers outside the palette and unreadable values.
    std::optional<Rgb> color(int number) const;

private:
    std::array<QString, kSize + 1> values_{};
};

} // namespace layout
