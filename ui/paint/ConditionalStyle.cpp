#include "ui/paint/ConditionalStyle.h"

#include "ui/paint/CellStyles.h"
#include "xl/model/DifferentialFormat.h"

namespace ui {

void layOver(CellStyle& style, const xl::DifferentialFormat& format, const CellStyles& styles) {
    if (format.bold)
        style.font.setBold(*format.bold);
    if (format.italic)
        style.font.setItalic(*format.italic);
    if (format.strikethrough)
        style.font.setStrikeOut(*format.strikethrough);
    if (format.underline)
        style.font.setUnderline(*format.underline != xl::Underline::None);
    if (format.fontColor)
        style.textColor = styles.resolve(*format.fontColor, 0x000000);
    if (format.fill)
        styles.fill(style, *format.fill);
    auto edge = [&](const std::optional<xl::BorderLine>& line, BorderEdge& into) {
        if (line)
            into = styles.edge(*line);
    };
    edge(format.left, style.left);
    edge(format.right, style.right);
    edge(format.top, style.top);
    edge(format.bottom, style.bottom);
    if (format.numberFormat)
        style.numberFormat = *format.numberFormat;
}

} // namespace ui
