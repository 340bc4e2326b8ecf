#pragma once

// The three text boxes in which a window keeps a font (a font name, a size as text and a style
// word: "標準", "太字", "斜体", "太字 斜体") and their translation to and from a font dialog.

#include <QFont>
#include <QString>

namespace ui {

struct FontBoxes {
    QString name;
    QString size;
    QString style;
    friend bool operator==(const FontBoxes&, const FontBoxes&) = default;
};

bool isBold(const QString& style);
bool isItalic(const QString& style);
QString styleWord(bool bold, bool italic);

// The font a dialog opens with: the boxes' name, `points` and the style word's bold and italic.
QFont dialogFontOf(const FontBoxes& boxes, double points);
// The boxes after the dialog chose `font`: the name, the size in its shortest single-precision
// form (26, 10.5), the style word.
FontBoxes boxesOf(const QFont& font);

} // namespace ui
