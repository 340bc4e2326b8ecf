#include "xl/formula/Syntax.h"

#include "xl/core/CellAddress.h"

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool is(QStringView s, qsizetype i, char16_t c) {
    return i < s.size() && s[i] == QChar(c);
}
bool isOneOf(QStringView s, qsizetype i, char16_t a, char16_t b) {
    return is(s, i, a) || is(s, i, b);
}

// A reference may be followed by an operator, a separator or the end, never by more of a name,
// an opening parenthesis (a function such as LOG10) or "!" (a sheet called A1).
bool endsCleanly(QStringView text, qsizetype length) {
    if (length >= text.size())
        return true;
    const QChar next = text[length];
    return !isNameChar(next) && next != u'(' && next != u'!' && next != u'[';
}

// Tries "first:second" and then "first" alone; returns the longest that `valid` accepts, trying
// "first" alone only where `mayBeOneEnd` lets it.
template <typename Scan, typename Valid, typename OneEnd>
qsizetype scanArea(QStringView text, Scan scanEnd, Valid valid, OneEnd mayBeOneEnd) {
    const qsizetype first = scanEnd(text, 0);
    if (first == 0)
        return 0;
    // The cheap test first: a function name ("IF(") is no reference, whatever its letters.
    if (is(text, first, u':')) {
        const qsizetype second = scanEnd(text, first + 1);
        if (second > first + 1 && endsCleanly(text, second) && valid(text.first(second)))
            return second;
    }
    return endsCleanly(text, first) && mayBeOneEnd(text.first(first)) && valid(text.first(first))
               ? first
               : 0;
}

qsizetype scanA1End(QStringView s, qsizetype i) {
    while (i < s.size() && (s[i] == u'$' || isAsciiLetter(s[i]) || isAsciiDigit(s[i])))
        ++i;
    return i;
}

// One R1C1 axis after its letter: nothing, digits, or a bracketed signed offset.
qsizetype scanR1C1Axis(QStringView s, qsizetype i) {
    if (is(s, i, u'[')) {
        qsizetype j = i + 1;
        if (isOneOf(s, j, u'-', u'+'))
            ++j;
        const qsizetype digits = j;
        while (j < s.size() && isAsciiDigit(s[j]))
            ++j;
        return j > digits && is(s, j, u']') ? j + 1 : i;
    }
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    return i;
}

qsizetype scanR1C1End(QStringView s, qsizetype i) {
    if (isOneOf(s, i, u'R', u'r'))
        i = scanR1C1Axis(s, i + 1);
    if (isOneOf(s, i, u'C', u'c'))
        i = scanR1C1Axis(s, i + 1);
    return i;
}

// "$A$1", "b12": an optional "$", one to three letters, an optional "$" and digits.
bool hasA1CellShape(QStringView s) {
    qsizetype i = is(s, 0, u'$') ? 1 : 0;
    const qsizetype letters = i;
    while (i < s.size() && isAsciiLetter(s[i]))
        ++i;
    if (i == letters || i - letters > 3)
        return false;
    if (is(s, i, u'$'))
        ++i;
    const qsizetype digits = i;
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    return i > digits && i == s.size();
}

bool isA1Area(QStringView text) {
    return parseA1Area(text).has_value();
}
bool isR1C1Area(QStringView text) {
    return parseR1C1Area(text, CellPos{}).has_value();
}

// Whether the name begins like an R1C1 reference ("R1…", "C2…", "RC3…"), which the application
// also quotes.
bool startsLikeR1C1(QStringView name) {
    qsizetype i = 0;
    if (isOneOf(name, i, u'R', u'r'))
        ++i;
    if (isOneOf(name, i, u'C', u'c'))
        ++i;
    return i > 0 && (i == name.size() || isAsciiDigit(name[i]));
}

} // namespace

bool isNameStart(QChar c) {
    if (c.unicode() < 0x80) // most formula text: no look-up in the character tables
        return isAsciiLetter(c) || c == u'_' || c == u'\\';
    return c.isLetter();
}

bool isNameChar(QChar c) {
    if (c.unicode() < 0x80)
        return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_' || c == u'.' || c == u'\\' ||
               c == u'?';
    return c.isLetterOrNumber();
}

qsizetype scanA1Reference(QStringView text) {
    // One end alone is a reference only as a cell: most words tried here (names, numbers, TRUE)
    // fail the test of its shape without being parsed.
    return scanArea(text, scanA1End, isA1Area, hasA1CellShape);
}

qsizetype scanR1C1Reference(QStringView text) {
    return scanArea(text, scanR1C1End, isR1C1Area, [](QStringView) { return true; });
}

bool looksLikeReference(QStringView text) {
    return isA1Area(text) || isR1C1Area(text);
}

bool isValidName(QStringView text) {
    if (text.isEmpty() || !isNameStart(text[0]))
        return false;
    for (QChar c : text)
        if (!isNameChar(c))
            return false;
    if ((text.size() == 4 && text.compare(u"TRUE", Qt::CaseInsensitive) == 0) ||
        (text.size() == 5 && text.compare(u"FALSE", Qt::CaseInsensitive) == 0))
        return false;
    return !looksLikeReference(text);
}

QString quoteSheetName(const QString& name) {
    bool plain = !name.isEmpty() && !name[0].isDigit() && name[0] != u'.';
    for (QChar c : name)
        plain = plain && (c.isLetterOrNumber() || c == u'_' || c == u'.');
    if (plain && !isA1Area(name) && !startsLikeR1C1(name))
        return name;
    QString quoted = name;
    quoted.replace(u"'"_s, u"''"_s);
    return u'\'' + quoted + u'\'';
}

} // namespace xl::formula
