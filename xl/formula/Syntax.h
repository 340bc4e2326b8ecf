#pragma once

// Lexical rules shared by the lexer, the parser and the printer: which characters make a name,
// what looks like a cell reference in either notation, when a sheet name must be quoted.

#include "xl/core/CellAddress.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace xl::formula {

enum class Notation : unsigned char { A1, R1C1 };

struct ParseError {
    qsizetype position = 0; // offset in the formula text
    QString message;
};

namespace detail {
// The ASCII characters of names, looked up per character of every formula split: a table here,
// inline, rather than a call per character. Beyond ASCII the character tables of QChar decide.
enum NameClass : unsigned char { kNameChar = 1, kNameStart = 2 };
constexpr auto kAsciiNameClasses = [] {
    std::array<unsigned char, 128> classes{};
    for (char16_t c = u'0'; c <= u'9'; ++c)
        classes[c] = kNameChar;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        classes[c] = classes[c + (u'a' - u'A')] = kNameChar | kNameStart;
    classes[u'_'] = classes[u'\\'] = kNameChar | kNameStart;
    classes[u'.'] = classes[u'?'] = kNameChar;
    return classes;
}();
bool isNameStartBeyondAscii(QChar c);
bool isNameCharBeyondAscii(QChar c);
// The classes of every UTF-16 unit beyond ASCII (NameClass bits), for a loop over many
// characters to look up without a call each.
const std::array<unsigned char, 0x10000>& nameClassesBeyondAscii();

constexpr bool isAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
constexpr bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The run of "$", letters and digits from `i`, where it can be one end of an A1 area: an optional
// "$", up to three letters, an optional "$" and up to eight digits. A longer run (a name such as
// "TblArea3", a function such as "VLOOKUP") is no end: `i` is returned without reading it whole.
inline qsizetype scanA1End(QStringView s, qsizetype i) {
    const qsizetype start = i;
    const auto at = [&](qsizetype k) {
        return k < s.size() ? s[k].unicode() : char16_t(0);
    };
    if (at(i) == u'$')
        ++i;
    for (int letters = 0; letters < 3 && isAsciiLetter(at(i)); ++letters)
        ++i;
    if (at(i) == u'$')
        ++i;
    for (int digits = 0; digits < 8 && isAsciiDigit(at(i)); ++digits)
        ++i;
    const char16_t next = at(i);
    return next == u'$' || isAsciiLetter(next) || isAsciiDigit(next) ? start : i;
}
} // namespace detail

inline bool isNameStart(QChar c) {
    return c.unicode() < 0x80 ? (detail::kAsciiNameClasses[c.unicode()] & detail::kNameStart) != 0
                              : detail::isNameStartBeyondAscii(c);
}
inline bool isNameChar(QChar c) {
    return c.unicode() < 0x80 ? (detail::kAsciiNameClasses[c.unicode()] & detail::kNameChar) != 0
                              : detail::isNameCharBeyondAscii(c);
}

// Whether the word is TRUE or FALSE, in any case.
bool isBooleanWord(QStringView word);

// Length of the reference ("B3", "$A:$C", "2:5", "A1:C4"; "RC[-2]", "R6C8:R17C30", "C2:C4")
// at the start of `text`, or 0 when the text does not start with one. A reference must not run
// on into a name or a function call: "LOG10(" and "TblArea1" are not references.
qsizetype scanA1Reference(QStringView text);
// The same, giving the area read where there is one.
qsizetype scanA1Reference(QStringView text, std::optional<AreaReference>& area);
// False only where scanA1Reference finds no reference, a test cheap enough to make before it on
// every word of a formula: the text starts with no end of an area, or with one end that is no
// cell (it has no letters) and no colon after it.
inline bool mayStartA1Reference(QStringView text) {
    const qsizetype first = detail::scanA1End(text, 0);
    if (first == 0)
        return false;
    if (first < text.size() && text[first] == u':')
        return true;
    for (qsizetype i = 0; i < first; ++i)
        if (detail::isAsciiLetter(text[i].unicode()))
            return true;
    return false;
}
qsizetype scanR1C1Reference(QStringView text);

// Whether the whole text is a reference in either notation ("A1", "TBL1", "R1C1", "RC", "C").
bool looksLikeReference(QStringView text);

// Whether the text is acceptable as a defined name: name characters only, not TRUE or FALSE,
// and not something that reads as a reference.
bool isValidName(QStringView text);

// A sheet name as a formula writes it: bare when it is a plain word that cannot be taken for
// anything else, otherwise between single quotes with inner quotes doubled.
QString quoteSheetName(const QString& name);

} // namespace xl::formula
