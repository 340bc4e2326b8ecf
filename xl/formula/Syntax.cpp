#include "xl/formula/Syntax.h"

#include "xl/core/CellAddress.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

bool isAsciiLetter(QChar c) {
    return detail::isAsciiLetter(c.unicode());
}
bool isAsciiDigit(QChar c) {
    return detail::isAsciiDigit(c.unicode());
}
bool is(QStringView s, qsizetype i, char16_t c) {
    return i < s.size() && s[i] == QChar(c);
}
bool isOneOf(QStringView s, qsizetype i, char16_t a, char16_t b) {
    return is(s, i, a) || is(s, i, b);
}

// Whether `text` is `upper` (upper-case ASCII) in any case, as a case-insensitive comparison
// finds; ASCII text is compared here, without the general comparison's case folding.
bool equalsIgnoringCase(QStringView text, QStringView upper) {
    if (text.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u >= 0x80)
            return text.compare(upper, Qt::CaseInsensitive) == 0;
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        if (u != upper[i].unicode())
            return false;
    }
    return true;
}

// A reference may be followed by an operator, a separator or the end, never by more of a name,
// an opening parenthesis (a function such as LOG10) or "!" (a sheet called A1).
bool endsCleanly(QStringView text, qsizetype length) {
    if (length >= text.size())
        return true;
    const QChar next = text[length];
    return !isNameChar(next) && next != u'(' && next != u'!' && next != u'[';
}

// Tries "first:second" and then "first" alone; returns the longest that `parse` accepts, trying
// "first" alone only where `mayBeOneEnd` lets it, and gives the area parsed in `area`.
template <typename Scan, typename Parse, typename OneEnd>
qsizetype scanArea(QStringView text, Scan scanEnd, Parse parse, OneEnd mayBeOneEnd,
                   std::optional<AreaReference>& area) {
    area.reset();
    const qsizetype first = scanEnd(text, 0);
    if (first == 0)
        return 0;
    // The cheap test first: a function name ("IF(") is no reference, whatever its letters.
    if (is(text, first, u':')) {
        const qsizetype second = scanEnd(text, first + 1);
        if (second > first + 1 && endsCleanly(text, second))
            if ((area = parse(text.first(second))))
                return second;
    }
    if (mayBeOneEnd(text.first(first)) && endsCleanly(text, first))
        if ((area = parse(text.first(first))))
            return first;
    return 0;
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

// Whether the text may be an A1 area, one end or two, at all: most names fail this without being
// parsed.
bool mayBeA1Area(QStringView text) {
    const qsizetype first = detail::scanA1End(text, 0);
    if (first == 0)
        return false;
    return first == text.size() ||
           (text[first] == u':' && detail::scanA1End(text, first + 1) == text.size());
}
// The same for R1C1: every R1C1 area starts with its R or its C, in either case.
bool mayBeR1C1Area(QStringView text) {
    if (text.isEmpty())
        return false;
    const char16_t c = text[0].unicode();
    if (c < 0x80)
        return c == u'R' || c == u'r' || c == u'C' || c == u'c';
    const QChar upper = text[0].toUpper(); // as the parser compares it
    return upper == u'R' || upper == u'C';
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

// The name classes of every UTF-16 unit, read once from the character tables: names in a
// workbook's formulas are often Japanese, and a look-up here is cheaper than one there.
const std::array<unsigned char, 0x10000>& nameClasses() {
    static const auto classes = [] {
        auto table = std::make_unique<std::array<unsigned char, 0x10000>>();
        for (char32_t u = 0; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            (*table)[u] = (c.isLetterOrNumber() ? detail::kNameChar : 0) |
                          (c.isLetter() ? detail::kNameStart : 0);
        }
        return table;
    }();
    return *classes;
}

} // namespace

const std::array<unsigned char, 0x10000>& detail::nameClassesBeyondAscii() {
    return nameClasses();
}

bool detail::isNameStartBeyondAscii(QChar c) {
    return (nameClasses()[c.unicode()] & kNameStart) != 0;
}

bool detail::isNameCharBeyondAscii(QChar c) {
    return (nameClasses()[c.unicode()] & kNameChar) != 0;
}

bool isBooleanWord(QStringView word) {
    return equalsIgnoringCase(word, u"TRUE") || equalsIgnoringCase(word, u"FALSE");
}

qsizetype scanA1Reference(QStringView text) {
    std::optional<AreaReference> area;
    return scanA1Reference(text, area);
}

namespace {

// The most common reference of all, one cell ("B12", "$A$3") that no ":" follows, read in one
// pass: its length and the cell, or 0 for anything else, which scanArea reads (and refuses) as
// it always has.
qsizetype scanPlainA1Cell(QStringView text, std::optional<AreaReference>& area) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    CellReference cell;
    cell.columnAbsolute = i < size && text[i] == u'$';
    i += cell.columnAbsolute;
    int column = 0;
    const qsizetype letters = i;
    for (; i < size && i - letters < 3 && detail::isAsciiLetter(text[i].unicode()); ++i)
        column = column * 26 + ((text[i].unicode() & ~0x20) - u'A' + 1); // either case
    if (i == letters)
        return 0;
    cell.rowAbsolute = i < size && text[i] == u'$';
    i += cell.rowAbsolute;
    int row = 0;
    const qsizetype digits = i;
    for (; i < size && i - digits < 8 && detail::isAsciiDigit(text[i].unicode()); ++i)
        row = row * 10 + (text[i].unicode() - u'0');
    if (i == digits || column > kMaxColumns || row < 1 || row > kMaxRows)
        return 0;
    if (i < size) {
        const char16_t next = text[i].unicode();
        if (next == u'$' || next == u':' || detail::isAsciiLetter(next) ||
            detail::isAsciiDigit(next) || !endsCleanly(text, i))
            return 0;
    }
    cell.row = row;
    cell.column = column;
    area = AreaReference{cell, cell, AreaReference::Kind::Cells};
    return i;
}

} // namespace

qsizetype scanA1Reference(QStringView text, std::optional<AreaReference>& area) {
    if (const qsizetype length = scanPlainA1Cell(text, area))
        return length;
    // One end alone is a reference only as a cell: most words tried here (names, numbers, TRUE)
    // fail the test of its shape without being parsed.
    return scanArea(text, detail::scanA1End, parseA1Area, hasA1CellShape, area);
}

qsizetype scanR1C1Reference(QStringView text) {
    std::optional<AreaReference> area;
    return scanArea(
        text, scanR1C1End, [](QStringView end) { return parseR1C1Area(end, CellPos{}); },
        [](QStringView) { return true; }, area);
}

bool looksLikeReference(QStringView text) {
    return (mayBeA1Area(text) && isA1Area(text)) || (mayBeR1C1Area(text) && isR1C1Area(text));
}

bool isValidName(QStringView text) {
    if (text.isEmpty() || !isNameStart(text[0]))
        return false;
    for (QChar c : text)
        if (!isNameChar(c))
            return false;
    return !isBooleanWord(text) && !looksLikeReference(text);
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
