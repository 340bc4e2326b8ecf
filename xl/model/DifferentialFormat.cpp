#include "xl/model/DifferentialFormat.h"

#include "xl/core/HashMix.h"

#include <QHash>

namespace xl {

namespace {

template <typename T> void takeOpen(std::optional<T>& mine, const std::optional<T>& lower) {
    if (!mine)
        mine = lower;
}

template <typename T, typename H>
void mixOptional(std::size_t& seed, const std::optional<T>& v, H h) {
    hashMix(seed, v ? h(*v) + 1 : 0);
}

std::size_t lineHash(const BorderLine& line) {
    return static_cast<std::size_t>(line.style) * 31 + line.color.hash();
}

} // namespace

void DifferentialFormat::underlay(const DifferentialFormat& lower) {
    takeOpen(bold, lower.bold);
    takeOpen(italic, lower.italic);
    takeOpen(strikethrough, lower.strikethrough);
    takeOpen(underline, lower.underline);
    takeOpen(fontColor, lower.fontColor);
    takeOpen(fill, lower.fill);
    takeOpen(left, lower.left);
    takeOpen(right, lower.right);
    takeOpen(top, lower.top);
    takeOpen(bottom, lower.bottom);
    takeOpen(numberFormat, lower.numberFormat);
}

std::size_t DifferentialFormat::hash() const {
    std::size_t h = 0;
    const auto flag = [](bool b) {
        return std::size_t(b);
    };
    mixOptional(h, bold, flag);
    mixOptional(h, italic, flag);
    mixOptional(h, strikethrough, flag);
    mixOptional(h, underline, [](Underline u) { return std::size_t(static_cast<int>(u) + 5000); });
    mixOptional(h, fontColor, [](const Color& c) { return c.hash(); });
    mixOptional(h, fill, [](const Fill& f) { return f.hash(); });
    for (const auto* line : {&left, &right, &top, &bottom})
        mixOptional(h, *line, lineHash);
    mixOptional(h, numberFormat, [](const QString& s) { return std::size_t(qHash(s)); });
    return h;
}

} // namespace xl
