#include "ui/kit/WrappedLines.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Where a word wider than the whole line is broken: after the last character that fits and may
// end a line before one that may begin it, else after the last that fits.
qsizetype wordBreak(const QString& word, qreal maxWidth, const TextWidth& width) {
    qsizetype fits = 1;
    while (fits + 1 < word.size() && width(word.left(fits + 1)) <= maxWidth)
        ++fits;
    for (qsizetype at = fits; at >= 1; --at) {
        if (kinsokuAllowsBreak(word[at - 1], word[at]))
            return at;
    }
    return word[fits - 1].isHighSurrogate() ? fits + 1 : fits;
}

// The lines of one paragraph (a text without line feeds).
void wrapParagraph(const QString& paragraph, qreal maxWidth, const TextWidth& width,
                   QStringList& lines) {
    qsizetype from = 0; // where the text still to lay out begins
    for (;;) {
        const QString rest = paragraph.mid(from);
        qsizetype at = 0; // where each of the breaker's lines begins in `rest`
        bool wordBroken = false;
        for (const QString& line : japaneseLines(rest, maxWidth, width)) {
            at = rest.indexOf(line, at);
            if (line.size() > 1 && width(line) > maxWidth) {
                const qsizetype head = wordBreak(line, maxWidth, width);
                lines.append(line.left(head));
                from += at + head; // the breaker lays out the word's rest with what follows it
                wordBroken = true;
                break;
            }
            lines.append(line);
            at += line.size();
        }
        if (!wordBroken)
            return;
    }
}

} // namespace

QStringList wrappedLines(const QString& text, qreal maxWidth, const TextWidth& width) {
    QStringList lines;
    for (const QString& paragraph : QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n'))
        wrapParagraph(paragraph, maxWidth, width, lines);
    return lines;
}

} // namespace ui
