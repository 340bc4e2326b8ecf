#include "xl/drawing/Color.h"

#include "xl/core/Palette.h"

#include <array>

namespace xl::drawing {

namespace {

constexpr int kSchemeOffset = 7;
// The scheme colour of the automatic line and text colour, which the application takes for black.
constexpr int kSchemeAutomatic = 64;

} // namespace

std::optional<int> paletteColor(int colorIndex) {
    if (colorIndex < 1 || colorIndex > kPaletteSize)
        return std::nullopt;
    return fromRrggbb(static_cast<int>(defaultPalette()[static_cast<std::size_t>(colorIndex - 1)]));
}

int nearestPaletteIndex(int rgb) {
    const auto rrggbb =
        static_cast<std::uint32_t>((redOf(rgb) << 16) | (greenOf(rgb) << 8) | blueOf(rgb));
    return xl::nearestPaletteIndex(defaultPalette(), rrggbb);
}

std::optional<int> schemeColor(int scheme) {
    if (scheme == kSchemeAutomatic)
        return kBlack;
    if (scheme >= 0 && scheme <= kSchemeOffset)
        return paletteColor(scheme + 1);
    return paletteColor(scheme - kSchemeOffset);
}

int schemeColorOf(int rgb) {
    return nearestPaletteIndex(rgb) + kSchemeOffset;
}

} // namespace xl::drawing
