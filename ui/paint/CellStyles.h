#pragma once

#include "xl/model/Format.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <unordered_map>

class QPaintDevice;

namespace xl {
class StyleTable;
}

namespace ui {

// One side of a cell as it is drawn.
struct BorderEdge {
    xl::BorderStyle style = xl::BorderStyle::None;
    QColor color;
    bool isNone() const { return style == xl::BorderStyle::None; }
    friend bool operator==(const BorderEdge&, const BorderEdge&) = default;
};

// A cell format resolved for drawing: Qt fonts and colours at the view's scale, the alignment,
// number format and borders as the format holds them. Conditional formats change a copy of it.
struct CellStyle {
    QFont font;
    QColor textColor;
    QColor background;                    // invalid: the cell has no fill
    Qt::BrushStyle pattern = Qt::NoBrush; // lines laid over the background, in patternColor
    QColor patternColor;
    xl::Alignment alignment;
    QString numberFormat;
    BorderEdge left, right, top, bottom, diagonal;
    bool diagonalUp = false;
    bool diagonalDown = false;
    bool locked = true;
};

// The resolved styles of a workbook's cell formats, each made once for a view's scale and then
// kept: a screen of cells uses the same few formats again and again.
class CellStyles {
public:
    // Styles of `table`'s formats, with fonts `pixelsPerPoint` device pixels to the point on
    // `device`. Drops what was kept.
    void reset(const xl::StyleTable* table, double pixelsPerPoint, const QPaintDevice* device);
    // Forgets the kept styles (the workbook's formats or palette may have changed).
    void clear() { styles_.clear(); }

    const CellStyle& style(std::uint32_t formatId);
    // The colour of a ColorIndex (1…56) of the workbook's palette.
    QColor paletteColor(int colorIndex) const;
    double pixelsPerPoint() const { return pixelsPerPoint_; }
    bool isFor(const xl::StyleTable& table) const { return table_ == &table; }
    QFont fontFor(const xl::Font& font) const;
    // A colour of the workbook, `automatic` (0xRRGGBB) standing for the automatic colour.
    QColor resolve(const xl::Color& color, std::uint32_t automatic) const;
    // A fill and a border line as drawn.
    void fill(CellStyle& style, const xl::Fill& cellFill) const;
    BorderEdge edge(const xl::BorderLine& line) const;

private:
    CellStyle resolveFormat(std::uint32_t formatId) const;

    const xl::StyleTable* table_ = nullptr;
    double pixelsPerPoint_ = 1;
    const QPaintDevice* device_ = nullptr;
    std::unordered_map<std::uint32_t, CellStyle> styles_;
};

} // namespace ui
