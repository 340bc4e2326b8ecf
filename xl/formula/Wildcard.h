#pragma once

// Text patterns with the application's wildcards: "*" any run of characters, "?" any one
// character, "~" before either (or before "~") for the character itself. Matching ignores case.
// Used by COUNTIF/SUMIF criteria, SEARCH, MATCH and VLOOKUP.

#include <QChar>
#include <QStringView>
#include <QVarLengthArray>

namespace xl::formula {

bool containsWildcards(QStringView pattern);

class WildcardPattern {
public:
    explicit WildcardPattern(QStringView pattern);

    // Whether the whole text matches.
    bool matches(QStringView text) const;
    // The first position at or after `from` where the pattern matches the start of the rest of
    // the text (as SEARCH finds it); -1 when there is none.
    qsizetype search(QStringView text, qsizetype from) const;

private:
    enum class Kind : unsigned char { Literal, AnyOne, AnyRun };
    struct Element {
        Kind kind;
        QChar folded; // Literal only
    };
    bool matchesFrom(QStringView text, bool wholeText) const;

    // In place for the patterns formulas write (SEARCH makes one at each call).
    QVarLengthArray<Element, 32> elements_;
};

} // namespace xl::formula
