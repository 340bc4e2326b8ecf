#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The colour texts of the layout. The palette of 30 numbered colours ("環境設定" D34:D63) holds
// "&H" and the red, green and blue pairs of hexadecimal digits; the per-table colours of
// "8.ﾃｰﾌﾞﾙ属性" (and the designer defaults F220:F221) hold "H" and the blue, green and red pairs.
namespace layout {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    // The colour number: red + green × 256 + blue × 65536.
    int colorNumber() const { return red + green * 256 + blue * 65536; }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A palette value, "&H" followed by red, green and blue; nothing unless six hex digits follow.
std::optional<Rgb> paletteColor(QStringView text);
// A per-table colour, "H" followed by blue, green and red (a leading "&" is allowed).
std::optional<Rgb> tableColor(QStringView text);
// The two forms of the same colour.
QString paletteText(const Rgb& color); // "&HRRGGBB"
QString tableText(const Rgb& color);   // "HBBGGRR"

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
