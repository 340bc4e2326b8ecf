#include "xl/formula/TextScan.h"

#include "xl/formula/Functions.h"

#include <QString>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xl::formula {

namespace {

enum Class : unsigned char { NameChar, EndsName, Quote, Parenthesis, Stops };

// What each ASCII character is to the scan: a name's characters are letters, digits, '.', '_',
// '\\' and '?' (as the lexer reads a function's name); beyond ASCII every character is one.
constexpr std::array<unsigned char, 128> kClasses = [] {
    std::array<unsigned char, 128> classes{};
    for (unsigned c = 0; c < 128; ++c) {
        const bool name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '\\' || c == '?';
        classes[c] = name ? NameChar : EndsName;
    }
    classes['"'] = Quote;
    classes['\''] = Quote;
    classes['('] = Parenthesis;
    classes['['] = Stops;
    classes['#'] = Stops;
    return classes;
}();

// The functions named last, so that the few a file's formulas call are each looked up once: a
// slot by the name's length and characters; a name longer than a slot holds is looked up.
const FunctionInfo* functionNamed(QStringView name) {
    struct Seen {
        std::array<char16_t, 16> chars{};
        qsizetype size = -1;
        const FunctionInfo* function = nullptr;
    };
    thread_local std::array<Seen, 256> seen;
    if (name.size() > 16)
        return findFunction(name);
    std::size_t h = std::size_t(name.size());
    for (const QChar c : name)
        h = h * 31 + c.unicode();
    Seen& slot = seen[h % seen.size()];
    if (slot.size != name.size() ||
        !std::equal(name.utf16(), name.utf16() + name.size(), slot.chars.begin())) {
        std::copy(name.utf16(), name.utf16() + name.size(), slot.chars.begin());
        slot.size = name.size();
        slot.function = findFunction(name);
    }
    return slot.function;
}

// The common name, of up to eight ASCII characters, by its characters packed into one number as
// the scan reads them backwards (`key`, never 0, tells the name apart from every other): one
// compare finds it among those named last.
const FunctionInfo* shortFunctionNamed(std::uint64_t key, QStringView name) {
    struct Seen {
        std::uint64_t key = 0;
        const FunctionInfo* function = nullptr;
    };
    thread_local std::array<Seen, 256> seen;
    Seen& slot = seen[(key * 0x9E3779B97F4A7C15ull) >> 56];
    if (slot.key != key) {
        slot.key = key;
        slot.function = findFunction(name);
    }
    return slot.function;
}

// The first of the characters the scan stops at ('"', '\'', '(', '[' and '#') from `p`, or `end`.
// Every other character only ends or continues a name, which the scan reads backwards from a
// '(' instead: sixteen characters are looked at at once where the processor can, narrowed to
// bytes (a character beyond U+00FF becomes 0 or 0xFF, neither of them a stop). Inline, as the
// scan calls it at every stop.
[[gnu::always_inline]] inline const char16_t* nextStop(const char16_t* p, const char16_t* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), apostrophe = _mm_set1_epi8('\''),
                  open = _mm_set1_epi8('('), bracket = _mm_set1_epi8('['),
                  hash = _mm_set1_epi8('#');
    for (; end - p >= 16; p += 16) {
        const __m128i v =
            _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)));
        __m128i stop = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, open));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, bracket));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, hash));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(stop)))
            return p + std::countr_zero(mask);
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c < 128 && kClasses[c] != NameChar && kClasses[c] != EndsName)
            return p;
    }
    return end;
}

} // namespace

TextScan scanFormulaText(QStringView text) {
    TextScan scan;
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* floor = begin; // no name reaches back past a stop before it
    for (const char16_t* p = nextStop(begin, end); p < end; p = nextStop(p + 1, end)) {
        const char16_t c = *p;
        const unsigned char kind = kClasses[c];
        if (kind == Quote) {
            // A text or a quoted sheet name, its quote doubled inside it.
            for (++p; p < end; ++p)
                if (*p == c) {
                    if (p + 1 < end && p[1] == c)
                        ++p;
                    else
                        break;
                }
            if (p >= end)
                break;
        } else if (kind == Stops) {
            return scan;
        } else { // a parenthesis, after a function's name or none
            // The name read backwards, its characters packed into `key` as it goes.
            const char16_t* nameStart = p;
            std::uint64_t key = 0;
            bool ascii = true;
            for (; nameStart > floor; --nameStart) {
                const char16_t n = nameStart[-1];
                if (n >= 128)
                    ascii = false;
                else if (kClasses[n] != NameChar)
                    break;
                key = key << 8 | n;
            }
            if (p > nameStart) {
                const QStringView name(nameStart, p - nameStart);
                const FunctionInfo* f =
                    ascii && name.size() <= 8 ? shortFunctionNamed(key, name) : functionNamed(name);
                if (!f || f->id == FunctionId::Unknown)
                    return scan;
                scan.callsVolatile = scan.callsVolatile || f->isVolatile;
            }
        }
        floor = p + 1;
    }
    scan.canWait = true;
    return scan;
}

} // namespace xl::formula
