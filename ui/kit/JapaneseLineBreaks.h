#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// The width of a piece of text as the window that shows it measures it.
using TextWidth = std::function<qreal(const QString&)>;

// Breaks a message's text into the lines a window shows, the way Japanese text is broken: at the
// text's own line breaks first; a line wider than `maxWidth` is broken between characters, never
// inside a word of Latin letters or digits nor of katakana, never before a closing bracket, a
// comma, a full stop or a small kana nor after an opening bracket (kinsoku), preferring a break
// after a full stop, then after a comma, then where a word of kanji or katakana begins.
// With `fewestLines`, the text takes as few lines as those rules allow (a label whose height holds
// no more): each line broken at the last break between words that fits where that costs no line
// more, else at the last allowed break, whatever its kind.
QStringList japaneseLines(const QString& text, qreal maxWidth, const TextWidth& width,
                          bool fewestLines = false);

// Whether kinsoku lets a line end with `before` and the next begin with `after` (a surrogate pair
// never parts), whatever the words around them.
bool kinsokuAllowsBreak(QChar before, QChar after);

} // namespace ui
