#include "xl/formula/TextScan.h"

#include "xl/formula/Functions.h"

#include <QString>
#include <array>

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

} // namespace

TextScan scanFormulaText(QStringView text) {
    TextScan scan;
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* nameStart = begin; // where the run of name characters before p began
    for (const char16_t* p = begin; p < end; ++p) {
        const char16_t c = *p;
        const unsigned char kind = c < 128 ? kClasses[c] : static_cast<unsigned char>(NameChar);
        if (kind == NameChar)
            continue;
        if (kind == Quote) {
            // A text or a quoted sheet name, its quote doubled inside it.
            for (++p; p < end; ++p)
                if (*p == c) {
                    if (p + 1 < end && p[1] == c)
                        ++p;
                    else
                        break;
                }
        } else if (kind == Stops) {
            return scan;
        } else if (kind == Parenthesis && p > nameStart) {
            const FunctionInfo* f = functionNamed(QStringView(nameStart, p - nameStart));
            if (!f || f->id == FunctionId::Unknown)
                return scan;
            scan.callsVolatile = scan.callsVolatile || f->isVolatile;
        }
        nameStart = p + 1;
    }
    scan.canWait = true;
    return scan;
}

} // namespace xl::formula
