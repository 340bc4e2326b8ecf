#pragma once

#include <optional>

namespace xl::drawing {

// Colours as the application's object model numbers them: an RGB colour number is
// red + green * 256 + blue * 65536.
constexpr int rgbNumber(int red, int green, int blue) {
    return red + green * 256 + blue * 65536;
}
constexpr int redOf(int rgb) {
    return rgb & 0xFF;
}
constexpr int greenOf(int rgb) {
    return (rgb >> 8) & 0xFF;
}
constexpr int blueOf(int rgb) {
    return (rgb >> 16) & 0xFF;
}
// From the 0xRRGGBB order that files and tables write colours in.
constexpr int fromRrggbb(int rrggbb) {
    return rgbNumber((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

constexpr int kBlack = rgbNumber(0, 0, 0);
constexpr int kWhite = rgbNumber(255, 255, 255);

// The application's default 56-colour palette (ColorIndex 1 … 56).
constexpr int kPaletteSize = 56;
std::optional<int> paletteColor(int colorIndex);
// The palette index of a colour: the first exact match, else the nearest entry.
int nearestPaletteIndex(int rgb);

// ColorFormat.SchemeColor: 0 … 7 are the first eight palette entries and 8 … 63 the whole
// palette (scheme colour = colour index + 7); 64 is the automatic colour, black.
std::optional<int> schemeColor(int scheme);
int schemeColorOf(int rgb);

} // namespace xl::drawing
