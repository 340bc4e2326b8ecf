#include "ui/paint/CellStyles.h"

#include "xl/drawing/TextBody.h"
#include "xl/model/StyleTable.h"
#include "xl/render/FontMapping.h"

namespace ui {

namespace {

QColor fromRgb(std::uint32_t rrggbb) {
    return QColor::fromRgb(QRgb(0xFF000000u | rrggbb));
}

// The application's fill patterns as the nearest Qt brush patterns.
Qt::BrushStyle brushPattern(xl::Pattern pattern) {
    using P = xl::Pattern;
    switch (pattern) {
    case P::None:
        return Qt::NoBrush;
    case P::Solid:
        return Qt::SolidPattern;
    case P::Gray75:
        return Qt::Dense2Pattern;
    case P::SemiGray75:
        return Qt::Dense3Pattern;
    case P::Gray50:
        return Qt::Dense4Pattern;
    case P::Gray25:
        return Qt::Dense5Pattern;
    case P::Gray16:
        return Qt::Dense6Pattern;
    case P::Gray8:
        return Qt::Dense7Pattern;
    case P::Horizontal:
    case P::LightHorizontal:
        return Qt::HorPattern;
    case P::Vertical:
    case P::LightVertical:
        return Qt::VerPattern;
    case P::Down:
    case P::LightDown:
        return Qt::FDiagPattern;
    case P::Up:
    case P::LightUp:
        return Qt::BDiagPattern;
    case P::Grid:
        return Qt::CrossPattern;
    case P::Checker:
    case P::CrissCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

} // namespace

void CellStyles::reset(const xl::StyleTable* table, double pixelsPerPoint,
                       const QPaintDevice* device) {
    table_ = table;
    pixelsPerPoint_ = pixelsPerPoint;
    device_ = device;
    styles_.clear();
}

const CellStyle& CellStyles::style(std::uint32_t formatId) {
    auto it = styles_.find(formatId);
    if (it == styles_.end())
        it = styles_.emplace(formatId, resolveFormat(formatId)).first;
    return it->second;
}

QColor CellStyles::resolve(const xl::Color& c, std::uint32_t automatic) const {
    return fromRgb(c.resolve(table_ ? table_->palette : xl::defaultPalette(), automatic));
}

QColor CellStyles::paletteColor(int colorIndex) const {
    const xl::Palette& palette = table_ ? table_->palette : xl::defaultPalette();
    if (colorIndex < 1 || colorIndex > static_cast<int>(palette.size()))
        return Qt::black;
    return fromRgb(palette[std::size_t(colorIndex - 1)]);
}

QFont CellStyles::fontFor(const xl::Font& font) const {
    xl::drawing::FontSpec spec;
    spec.name = font.name;
    spec.size = font.size * pixelsPerPoint_; // the painter draws in device pixels
    spec.bold = font.bold;
    spec.italic = font.italic;
    spec.strikethrough = font.strikethrough;
    spec.underline = font.underline == xl::Underline::None ? xl::drawing::Underline::None
                                                           : xl::drawing::Underline::Single;
    return xl::render::qtFont(spec, device_);
}

void CellStyles::fill(CellStyle& style, const xl::Fill& cellFill) const {
    style.background = QColor();
    style.pattern = Qt::NoBrush;
    if (cellFill.pattern == xl::Pattern::None)
        return;
    style.background = resolve(cellFill.color, 0xFFFFFF);
    if (cellFill.pattern != xl::Pattern::Solid) {
        style.pattern = brushPattern(cellFill.pattern);
        style.patternColor = resolve(cellFill.patternColor, 0x000000);
    }
}

BorderEdge CellStyles::edge(const xl::BorderLine& line) const {
    return {line.style, line.isNone() ? QColor() : resolve(line.color, 0x000000)};
}

CellStyle CellStyles::resolveFormat(std::uint32_t formatId) const {
    static const xl::StyleTable defaults;
    const xl::StyleTable& t = table_ ? *table_ : defaults;
    const xl::CellFormat& format = t.format(formatId);
    const xl::Font& font = t.font(formatId);
    const xl::Fill& cellFill = t.fill(formatId);
    const xl::Borders& borders = t.bordersOf(formatId);

    CellStyle s;
    s.font = fontFor(font);
    s.textColor = resolve(font.color, 0x000000);
    fill(s, cellFill);
    s.alignment = format.alignment;
    s.numberFormat = t.numberFormat(formatId);
    s.left = edge(borders.left);
    s.right = edge(borders.right);
    s.top = edge(borders.top);
    s.bottom = edge(borders.bottom);
    s.diagonal = edge(borders.diagonal);
    s.diagonalUp = borders.diagonalUp;
    s.diagonalDown = borders.diagonalDown;
    s.locked = format.locked;
    return s;
}

} // namespace ui
