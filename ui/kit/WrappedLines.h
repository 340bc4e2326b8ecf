#pragma once

#include "ui/kit/JapaneseLineBreaks.h"

#include <QString>
#include <QStringList>

namespace ui {

// The lines in which a wrapped text shows in `maxWidth`, as a spreadsheet breaks a wrapped
// cell's Japanese text: broken as japaneseLines breaks it (a word of katakana, Latin letters or
// digits kept whole where it fits, kinsoku), and a word wider than the whole line broken where it
// overflows, at the last character that fits and may end a line before one that may begin it.
// The workbook window draws its wrapped cells in these lines, and the rows made tall enough for a
// wrapped text count them.
QStringList wrappedLines(const QString& text, qreal maxWidth, const TextWidth& width);

} // namespace ui
