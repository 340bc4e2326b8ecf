#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <array>
#include <cstddef>

namespace xl::io {

// A table of the file's words for one enumeration, read both ways. The first entry is the word
// written for a value missing from the table.
template <typename E> struct Term {
    E value;
    const char* text;
};

template <typename E, std::size_t N> const char* termOf(const std::array<Term<E>, N>& table, E v) {
    for (const auto& t : table)
        if (t.value == v)
            return t.text;
    return table[0].text;
}

template <typename E, std::size_t N>
E valueOf(const std::array<Term<E>, N>& table, QStringView text, E fallback) {
    for (const auto& t : table)
        if (text == QLatin1StringView(t.text))
            return t.value;
    return fallback;
}

} // namespace xl::io
