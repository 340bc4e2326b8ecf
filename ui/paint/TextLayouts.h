#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace ui {

// Cells' texts laid out in their fonts, kept between paints: laying a text out costs more than
// drawing it, and a screen shows the same texts again as it scrolls. Texts are kept by the cell
// format whose font they are in; the fonts of a format change only with the zoom, when the
// keeper of the styles clears this too.
class TextLayouts {
public:
    // `text` laid out in `font`, the font of cell format `formatId`.
    const QStaticText& layout(std::uint32_t formatId, const QString& text, const QFont& font);
    // The lines of a wrapped `text` in `room` pixels of `font`, the font of cell format
    // `formatId` (ui::wrappedLines): breaking measures the text many times over.
    const QStringList& wrappedLines(std::uint32_t formatId, const QString& text, int room,
                                    const QFont& font);
    void clear() {
        texts_.clear();
        lines_.clear();
    }

private:
    // More texts than a few screens hold are not worth keeping; past this, start afresh.
    static constexpr qsizetype kLimit = 20000;
    QHash<std::pair<std::uint32_t, QString>, QStaticText> texts_;
    QHash<std::pair<std::pair<std::uint32_t, int>, QString>, QStringList> lines_;
};

// The lines of a wrapped cell's `text` in `room` pixels of `font`, measured in that font.
QStringList wrappedCellLines(const QString& text, double room, const QFont& font);

} // namespace ui
