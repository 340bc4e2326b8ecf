#include "features/layout/Colors.h"

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Three pairs of hexadecimal digits, in the order they stand.
std::optional<std::array<int, 3>> hexPairs(QStringView digits) {
    if (digits.size() != 6)
        return std::nullopt;
    std::array<int, 3> pairs{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        pairs[std::size_t(i)] = digits.mid(2 * i, 2).toInt(&ok, 16);
        if (!ok || digits.mid(2 * i, 2).startsWith(u'-') || digits.mid(2 * i, 2).startsWith(u'+'))
            return std::nullopt;
    }
    return pairs;
}

QString hex2(int value) {
    return u"%1"_s.arg(value, 2, 16, QChar(u'0')).toUpper();
}

} // namespace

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

void Palette::setValue(int number, const QString& value) {
    if (number >= 1 && number <= kSize)
        values_[std::size_t(number)] = value;
}

QString Palette::value(int number) const {
    return number >= 1 && number <= kSize ? values_[std::size_t(number)] : QString();
}

std::optional<Rgb> Palette::color(int number) const {
    return paletteColor(value(number));
}

} // namespace layout
