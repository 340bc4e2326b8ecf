#pragma once

// The four print fonts of the seating chart: the text boxes' defaults, their cells on
// "6.式場・料理他" and the translation between the boxes' texts and a font dialog's choice.

#include "ui/kit/FontBoxes.h"

#include <QFont>
#include <QString>
#include <array>

namespace printsheets {

enum class FontGroup { Title = 0, Guidance = 1, TitleAndReading = 2, Name = 3 };
inline constexpr int kFontGroups = 4;

// What the three boxes of a group hold: a font name, a size as text and a style word
// ("標準", "太字", "斜体", "太字 斜体").
using ui::FontBoxes;
using PrintFonts = std::array<FontBoxes, kFontGroups>;

// The first of the group's three cells in column D: 173, 177, 181, 185.
int fontFirstRow(FontGroup group);
// A box's text for an empty cell.
FontBoxes defaultFont(FontGroup group);
// The boxes filled from the cells' texts, an empty text giving the box's default.
FontBoxes withDefaults(FontGroup group, const FontBoxes& stored);

// The font a dialog opens with. An empty size box is filled with the group's default first.
QFont dialogFont(FontGroup group, FontBoxes& boxes);
// The style words and the boxes of a dialog's choice, as every window with font boxes has them.
using ui::boxesOf;
using ui::isBold;
using ui::isItalic;
using ui::styleWord;

// A size box's text as points; a text that is no number gives the group's default.
double sizePoints(FontGroup group, const QString& size);

} // namespace printsheets
