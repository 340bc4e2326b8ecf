#include "ui/kit/FontBoxes.h"

using namespace Qt::StringLiterals;

namespace ui {

bool isBold(const QString& style) {
    return style == u"太字"_s || style == u"太字 斜体"_s;
}

bool isItalic(const QString& style) {
    return style == u"斜体"_s || style == u"太字 斜体"_s;
}

QString styleWord(bool bold, bool italic) {
    if (bold && italic)
        return u"太字 斜体"_s;
    if (bold)
        return u"太字"_s;
    return italic ? u"斜体"_s : u"標準"_s;
}

QFont dialogFontOf(const FontBoxes& boxes, double points) {
    QFont font(boxes.name);
    font.setPointSizeF(points);
    font.setBold(isBold(boxes.style));
    font.setItalic(isItalic(boxes.style));
    return font;
}

FontBoxes boxesOf(const QFont& font) {
    // Single precision in its shortest form, as the size box shows it.
    const float size = static_cast<float>(font.pointSizeF());
    return {font.family(), QString::number(size, 'g', 7), styleWord(font.bold(), font.italic())};
}

} // namespace ui
