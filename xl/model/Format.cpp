#include "xl/model/Format.h"

#include "xl/core/HashMix.h"

#include <QHash>
#include <functional>

namespace xl {

namespace {
template <typename T> void mix(std::size_t& seed, const T& v) {
    hashMix(seed, std::hash<T>()(v));
}
void mix(std::size_t& seed, const QString& s) {
    mix(seed, static_cast<std::size_t>(qHash(s)));
}
void mix(std::size_t& seed, const Color& c) {
    mix(seed, c.hash());
}
template <typename E> int num(E e) {
    return static_cast<int>(e);
}
} // namespace

std::size_t Font::hash() const {
    std::size_t h = 0;
    mix(h, name);
    mix(h, size);
    mix(h, (bold << 0) | (italic << 1) | (strikethrough << 2) | (superscript << 3) |
               (subscript << 4) | (outline << 5) | (shadow << 6));
    mix(h, num(underline));
    mix(h, color);
    mix(h, family);
    mix(h, charset);
    return h;
}

std::size_t Fill::hash() const {
    std::size_t h = 0;
    mix(h, num(pattern));
    mix(h, color);
    mix(h, patternColor);
    return h;
}

std::size_t Borders::hash() const {
    std::size_t h = 0;
    for (const BorderLine* line : {&left, &right, &top, &bottom, &diagonal}) {
        mix(h, num(line->style));
        mix(h, line->color);
    }
    mix(h, (diagonalUp << 0) | (diagonalDown << 1));
    return h;
}

std::size_t Alignment::hash() const {
    std::size_t h = 0;
    mix(h, num(horizontal));
    mix(h, num(vertical));
    mix(h, (wrapText << 0) | (shrinkToFit << 1) | (addIndent << 2));
    mix(h, textRotation);
    mix(h, indent);
    mix(h, num(readingOrder));
    return h;
}

std::size_t CellFormat::hash() const {
    std::size_t h = 0;
    mix(h, font);
    mix(h, fill);
    mix(h, border);
    mix(h, numberFormat);
    mix(h, alignment.hash());
    mix(h, (locked << 0) | (formulaHidden << 1) | (quotePrefix << 2));
    return h;
}

LineStyle BorderLine::lineStyle() const {
    switch (style) {
    case BorderStyle::None:
        return LineStyle::None;
    case BorderStyle::Thin:
    case BorderStyle::Medium:
    case BorderStyle::Thick:
    case BorderStyle::Hair:
        return LineStyle::Continuous;
    case BorderStyle::Dashed:
    case BorderStyle::MediumDashed:
        return LineStyle::Dash;
    case BorderStyle::Dotted:
        return LineStyle::Dot;
    case BorderStyle::Double:
        return LineStyle::Double;
    case BorderStyle::DashDot:
    case BorderStyle::MediumDashDot:
        return LineStyle::DashDot;
    case BorderStyle::DashDotDot:
    case BorderStyle::MediumDashDotDot:
        return LineStyle::DashDotDot;
    case BorderStyle::SlantDashDot:
        return LineStyle::SlantDashDot;
    }
    return LineStyle::None;
}

BorderWeight BorderLine::weight() const {
    switch (style) {
    case BorderStyle::Hair:
        return BorderWeight::Hairline;
    case BorderStyle::Medium:
    case BorderStyle::MediumDashed:
    case BorderStyle::MediumDashDot:
    case BorderStyle::MediumDashDotDot:
    case BorderStyle::SlantDashDot:
        return BorderWeight::Medium;
    case BorderStyle::Thick:
    case BorderStyle::Double:
        return BorderWeight::Thick;
    default:
        return BorderWeight::Thin;
    }
}

BorderStyle borderStyleFor(LineStyle lineStyle, BorderWeight weight) {
    const bool medium = weight == BorderWeight::Medium || weight == BorderWeight::Thick;
    switch (lineStyle) {
    case LineStyle::None:
        return BorderStyle::None;
    case LineStyle::Continuous:
        switch (weight) {
        case BorderWeight::Hairline:
            return BorderStyle::Hair;
        case BorderWeight::Thin:
            return BorderStyle::Thin;
        case BorderWeight::Medium:
            return BorderStyle::Medium;
        case BorderWeight::Thick:
            return BorderStyle::Thick;
        }
        break;
    case LineStyle::Dash:
        return medium ? BorderStyle::MediumDashed : BorderStyle::Dashed;
    case LineStyle::Dot:
        return BorderStyle::Dotted;
    case LineStyle::Double:
        return BorderStyle::Double;
    case LineStyle::DashDot:
        return medium ? BorderStyle::MediumDashDot : BorderStyle::DashDot;
    case LineStyle::DashDotDot:
        return medium ? BorderStyle::MediumDashDotDot : BorderStyle::DashDotDot;
    case LineStyle::SlantDashDot:
        return BorderStyle::SlantDashDot;
    }
    return BorderStyle::Thin;
}

} // namespace xl
