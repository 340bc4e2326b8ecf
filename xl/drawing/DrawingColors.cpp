#include "xl/drawing/DrawingColors.h"

#include "xl/core/Palette.h"
#include "xl/drawing/Color.h"

#include <QString> // the definitions of QStringView's conversions
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace xl::drawing {

int colorFromHex(QStringView hex) {
    bool ok = false;
    const int v = hex.toInt(&ok, 16);
    if (!ok)
        return kBlack;
    return fromRrggbb(v);
}

// The colours of the default Office theme (as the sheet model has them), for scheme colours;
// the workbook's own theme part is not read.
std::optional<int> themeColor(QStringView name) {
    // Scheme names and the file's theme index of their colour.
    static const std::array<std::pair<QStringView, int>, 16> kTheme = {{
        {u"lt1", 0},
        {u"bg1", 0},
        {u"dk1", 1},
        {u"tx1", 1},
        {u"lt2", 2},
        {u"bg2", 2},
        {u"dk2", 3},
        {u"tx2", 3},
        {u"accent1", 4},
        {u"accent2", 5},
        {u"accent3", 6},
        {u"accent4", 7},
        {u"accent5", 8},
        {u"accent6", 9},
        {u"hlink", 10},
        {u"folHlink", 11},
    }};
    for (const auto& [n, index] : kTheme)
        if (n == name)
            return fromRrggbb(
                static_cast<int>(defaultThemeColors()[static_cast<std::size_t>(index)]));
    return std::nullopt;
}

std::optional<int> presetColor(QStringView name) {
    static const std::array<std::pair<QStringView, int>, 8> kPresets = {{
        {u"black", kBlack},
        {u"white", kWhite},
        {u"red", rgbNumber(255, 0, 0)},
        {u"green", rgbNumber(0, 128, 0)},
        {u"blue", rgbNumber(0, 0, 255)},
        {u"yellow", rgbNumber(255, 255, 0)},
        {u"gray", rgbNumber(128, 128, 128)},
        {u"cyan", rgbNumber(0, 255, 255)},
    }};
    for (const auto& [n, rgb] : kPresets)
        if (n == name)
            return rgb;
    return std::nullopt;
}

// Luminance modulation and offset work on the colour's lightness.
int withLightness(int rgb, double modulation, double offset) {
    const double r = redOf(rgb) / 255.0;
    const double g = greenOf(rgb) / 255.0;
    const double b = blueOf(rgb) / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    const double target = std::clamp(l * modulation + offset, 0.0, 1.0);
    auto scale = [&](double c) {
        // Move each channel with the lightness, keeping hue and saturation.
        if (l <= 0)
            return target;
        if (l >= 1)
            return target;
        if (target <= l)
            return c * target / l;
        return c + (1 - c) * (target - l) / (1 - l);
    };
    auto channel = [](double c) {
        return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
    };
    return rgbNumber(channel(scale(r)), channel(scale(g)), channel(scale(b)));
}

namespace {

// A channel computed from a transform, held to 0 … 255: a file's factor may be any size.
int channelOf(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

} // namespace

int shaded(int rgb, double shade) {
    auto c = [&](int v) {
        return channelOf(v * shade);
    };
    return rgbNumber(c(redOf(rgb)), c(greenOf(rgb)), c(blueOf(rgb)));
}

int tinted(int rgb, double tint) {
    auto c = [&](int v) {
        return channelOf(v + (255 - v) * (1 - tint));
    };
    return rgbNumber(c(redOf(rgb)), c(greenOf(rgb)), c(blueOf(rgb)));
}

} // namespace xl::drawing
