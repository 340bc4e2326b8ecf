#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>

namespace xl::io {

// Searches of a few-byte word through a whole part of several megabytes (a drawing's, a
// sheet's): Horspool's skips look at about one byte in the word's length, where QByteArrayView's
// search of a long text reads them all.

// Where `word` first occurs in `text` from `from` on; -1 where it does not.
inline qsizetype findWord(QByteArrayView text, QByteArrayView word, qsizetype from = 0) {
    if (from < 0 || from > text.size())
        return -1;
    const char* const found =
        std::search(text.begin() + from, text.end(),
                    std::boyer_moore_horspool_searcher(word.begin(), word.end()));
    return found == text.end() && !word.isEmpty() ? -1 : found - text.begin();
}

inline bool containsWord(QByteArrayView text, QByteArrayView word) {
    return findWord(text, word) >= 0;
}

// Whether any of `words` occurs in `text`, in one pass with Horspool's skips over the words'
// beginnings as long as the shortest (the drawing's three kinds of element it does not model).
inline bool containsAnyWord(QByteArrayView text, std::initializer_list<QByteArrayView> words) {
    if (words.size() == 0)
        return false;
    qsizetype m = std::min(words, [](QByteArrayView a, QByteArrayView b) {
                      return a.size() < b.size();
                  }).size();
    if (m == 0)
        return true;
    std::array<qsizetype, 256> skip;
    skip.fill(m);
    for (const QByteArrayView word : words)
        for (qsizetype i = 0; i + 1 < m; ++i)
            skip[static_cast<unsigned char>(word[i])] =
                std::min(skip[static_cast<unsigned char>(word[i])], m - 1 - i);
    for (qsizetype at = 0; at + m <= text.size();) {
        const char last = text[at + m - 1];
        for (const QByteArrayView word : words)
            if (word[m - 1] == last && at + word.size() <= text.size() &&
                std::equal(word.begin(), word.end(), text.begin() + at))
                return true;
        at += skip[static_cast<unsigned char>(last)];
    }
    return false;
}

// Where `word` last occurs in `text`; -1 where it does not.
inline qsizetype findLastWord(QByteArrayView text, QByteArrayView word) {
    using Back = std::reverse_iterator<const char*>;
    const Back textBack(text.end());
    const Back found =
        std::search(textBack, Back(text.begin()),
                    std::boyer_moore_horspool_searcher(Back(word.end()), Back(word.begin())));
    if (word.isEmpty())
        return text.size();
    return found == Back(text.begin()) ? -1 : (found.base() - text.begin()) - word.size();
}

} // namespace xl::io
