#include "workbook/colors/ColorTexts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace colors {
namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Three pairs of hexadecimal digits, in the order they stand.
std::optional<std::array<int, 3>> hexPairs(QStringView digits) {
    if (digits.size() != 6)
        return std::nullopt;
    for (QChar c : digits)
        if (!isHexDigit(c))
            return std::nullopt;
    std::array<int, 3> pairs{};
    for (std::size_t i = 0; i < 3; ++i)
        pairs[i] = digits.mid(qsizetype(2 * i), 2).toInt(nullptr, 16);
    return pairs;
}

QString hex2(int value) {
    return u"%1"_s.arg(value, 2, 16, QChar(u'0')).toUpper();
}

} // namespace

std::optional<Rgb> Rgb::fromColorNumber(long long number) {
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    const int n = int(number);
    return Rgb{n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF};
}

std::optional<Rgb> paletteColor(QStringView text) {
    if (!text.startsWith(u"&H", Qt::CaseInsensitive))
        return std::nullopt;
    const auto pairs = hexPairs(text.mid(2));
    if (!pairs)
        return std::nullopt;
    return Rgb{(*pairs)[0], (*pairs)[1], (*pairs)[2]};
}

std::optional<Rgb> tableColor(QStringView text) {
    if (text.startsWith(u'&'))
        text = text.mid(1);
    if (!text.startsWith(u'H', Qt::CaseInsensitive))
        return std::nullopt;
    const auto pairs = hexPairs(text.mid(1));
    if (!pairs)
        return std::nullopt;
    return Rgb{(*pairs)[2], (*pairs)[1], (*pairs)[0]};
}

QString paletteText(const Rgb& color) {
    return u"&H"_s + hex2(color.red) + hex2(color.green) + hex2(color.blue);
}

QString tableText(const Rgb& color) {
    return u"H"_s + hex2(color.blue) + hex2(color.green) + hex2(color.red);
}

QString tableTextOfPalette(QStringView text) {
    const std::optional<Rgb> color = paletteColor(text);
    return color ? tableText(*color) : QString();
}

} // namespace colors
