#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The colour texts of tables and chairs, one conversion for every reader and writer. A colour is
// kept in three forms:
// - the colour number, red + green × 256 + blue × 65536;
// - the palette text of "環境設定" D34:D63: "&H" and the red, green and blue pairs of hexadecimal
//   digits;
// - the attribute text of "8.ﾃｰﾌﾞﾙ属性" (and of the designer defaults): "H" and the blue, green
//   and red pairs, which are the colour number's six hexadecimal digits.
namespace colors {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    // The colour number: red + green × 256 + blue × 65536.
    int colorNumber() const { return red + green * 256 + blue * 65536; }
    // The colour of a colour number; nothing outside 0 … 0xFFFFFF.
    static std::optional<Rgb> fromColorNumber(long long number);
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A palette text, "&H" followed by red, green and blue; nothing unless six hex digits follow.
std::optional<Rgb> paletteColor(QStringView text);
// An attribute text, "H" followed by blue, green and red (a leading "&" is allowed, as the
// drawing prefixes it); nothing unless six hex digits follow.
std::optional<Rgb> tableColor(QStringView text);
QString paletteText(const Rgb& color); // "&HRRGGBB"
QString tableText(const Rgb& color);   // "HBBGGRR"
// The attribute text of a palette text: the same colour, its pairs in the attribute's order;
// empty when the palette text is unreadable.
QString tableTextOfPalette(QStringView paletteText);

} // namespace colors
