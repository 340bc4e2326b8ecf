/*
 * Keeps the numbered colours as texts and parses one only when it is asked for; writes outside the
 * palette are ignored.
 */
#include "features/layout/Colors.h"

namespace layout {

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
