#include "xl/formula/Wildcard.h"

namespace xl::formula {

namespace {
QChar fold(QChar c) {
    return c.toCaseFolded();
}
} // namespace

bool containsWildcards(QStringView pattern) {
    return pattern.contains(u'*') || pattern.contains(u'?') || pattern.contains(u'~');
}

WildcardPattern::WildcardPattern(QStringView pattern) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'~' && i + 1 < pattern.size() &&
            (pattern[i + 1] == u'*' || pattern[i + 1] == u'?' || pattern[i + 1] == u'~')) {
            elements_.push_back({Kind::Literal, fold(pattern[++i])});
        } else if (c == u'*') {
            if (elements_.empty() || elements_.back().kind != Kind::AnyRun)
                elements_.push_back({Kind::AnyRun, {}});
        } else if (c == u'?') {
            elements_.push_back({Kind::AnyOne, {}});
        } else {
            elements_.push_back({Kind::Literal, fold(c)});
        }
    }
}

// Greedy matching that returns to the last "*" on a mismatch: linear in practice, and never
// worse than text × pattern.
bool WildcardPattern::matchesFrom(QStringView text, bool wholeText) const {
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    for (;;) {
        if (p == elements_.size() && (!wholeText || t == text.size()))
            return true;
        if (p < elements_.size() && elements_[p].kind == Kind::AnyRun) {
            starP = p++;
            starT = t;
            continue;
        }
        if (p < elements_.size() && t < text.size() &&
            (elements_[p].kind == Kind::AnyOne || elements_[p].folded == fold(text[t]))) {
            ++p;
            ++t;
            continue;
        }
        if (starP == -1 || starT >= text.size())
            return false;
        p = starP + 1;
        t = ++starT;
    }
}

bool WildcardPattern::matches(QStringView text) const {
    return matchesFrom(text, true);
}

qsizetype WildcardPattern::search(QStringView text, qsizetype from) const {
    for (qsizetype start = from; start <= text.size(); ++start)
        if (matchesFrom(text.sliced(start), false))
            return start;
    return -1;
}

} // namespace xl::formula
