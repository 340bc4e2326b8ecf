#include "xl/formula/Functions.h"

#include <array>
#include <optional>
#include <string_view>

namespace xl::formula {

namespace {

constexpr int N = kMaxArguments;

// Sorted by id so that functionInfo() can index it.
constexpr std::array kFunctions{
    FunctionInfo{FunctionId::Unknown, u"", 0, N, false},
    FunctionInfo{FunctionId::Abs, u"ABS", 1, 1, false},
    FunctionInfo{FunctionId::And, u"AND", 1, N, false},
    FunctionInfo{FunctionId::Average, u"AVERAGE", 1, N, false},
    FunctionInfo{FunctionId::AverageIf, u"AVERAGEIF", 2, 3, false},
    FunctionInfo{FunctionId::AverageIfs, u"AVERAGEIFS", 3, N, false},
    FunctionInfo{FunctionId::Column, u"COLUMN", 0, 1, false},
    FunctionInfo{FunctionId::Concatenate, u"CONCATENATE", 1, N, false},
    FunctionInfo{FunctionId::Count, u"COUNT", 1, N, false},
    FunctionInfo{FunctionId::CountA, u"COUNTA", 1, N, false},
    FunctionInfo{FunctionId::CountIf, u"COUNTIF", 2, 2, false},
    FunctionInfo{FunctionId::CountIfs, u"COUNTIFS", 2, N - 1, false},
    FunctionInfo{FunctionId::False, u"FALSE", 0, 0, false},
    FunctionInfo{FunctionId::Find, u"FIND", 2, 3, false},
    FunctionInfo{FunctionId::If, u"IF", 1, 3, false},
    FunctionInfo{FunctionId::IfError, u"IFERROR", 2, 2, false},
    FunctionInfo{FunctionId::Index, u"INDEX", 2, 4, false},
    FunctionInfo{FunctionId::Int, u"INT", 1, 1, false},
    FunctionInfo{FunctionId::IsBlank, u"ISBLANK", 1, 1, false},
    FunctionInfo{FunctionId::IsError, u"ISERROR", 1, 1, false},
    FunctionInfo{FunctionId::IsNA, u"ISNA", 1, 1, false},
    FunctionInfo{FunctionId::IsNumber, u"ISNUMBER", 1, 1, false},
    FunctionInfo{FunctionId::IsText, u"ISTEXT", 1, 1, false},
    FunctionInfo{FunctionId::Left, u"LEFT", 1, 2, false},
    FunctionInfo{FunctionId::Len, u"LEN", 1, 1, false},
    FunctionInfo{FunctionId::Lookup, u"LOOKUP", 2, 3, false},
    FunctionInfo{FunctionId::Match, u"MATCH", 2, 3, false},
    FunctionInfo{FunctionId::Max, u"MAX", 1, N, false},
    FunctionInfo{FunctionId::Mid, u"MID", 3, 3, false},
    FunctionInfo{FunctionId::Min, u"MIN", 1, N, false},
    FunctionInfo{FunctionId::Mod, u"MOD", 2, 2, false},
    FunctionInfo{FunctionId::Not, u"NOT", 1, 1, false},
    FunctionInfo{FunctionId::Now, u"NOW", 0, 0, true},
    FunctionInfo{FunctionId::Or, u"OR", 1, N, false},
    FunctionInfo{FunctionId::Phonetic, u"PHONETIC", 1, 1, false},
    FunctionInfo{FunctionId::Product, u"PRODUCT", 1, N, false},
    FunctionInfo{FunctionId::Right, u"RIGHT", 1, 2, false},
    FunctionInfo{FunctionId::Round, u"ROUND", 2, 2, false},
    FunctionInfo{FunctionId::Row, u"ROW", 0, 1, false},
    FunctionInfo{FunctionId::Search, u"SEARCH", 2, 3, false},
    FunctionInfo{FunctionId::Sum, u"SUM", 1, N, false},
    FunctionInfo{FunctionId::SumIf, u"SUMIF", 2, 3, false},
    FunctionInfo{FunctionId::SumIfs, u"SUMIFS", 3, N, false},
    FunctionInfo{FunctionId::SumProduct, u"SUMPRODUCT", 1, N, false},
    FunctionInfo{FunctionId::Text, u"TEXT", 2, 2, false},
    FunctionInfo{FunctionId::Today, u"TODAY", 0, 0, true},
    FunctionInfo{FunctionId::True, u"TRUE", 0, 0, false},
    FunctionInfo{FunctionId::VLookup, u"VLOOKUP", 3, 4, false},
};

constexpr bool isIndexedById() {
    for (std::size_t i = 0; i < kFunctions.size(); ++i)
        if (static_cast<std::size_t>(kFunctions[i].id) != i)
            return false;
    return true;
}
static_assert(isIndexedById(), "kFunctions must list the functions in FunctionId order");

// Function names are looked up once per call in every formula compiled: an open-addressed table
// over the upper-case ASCII names, built at compile time, replaces a scan of the catalogue.
constexpr std::size_t kMaxNameLength = 16;

struct FoldedName {
    std::array<char16_t, kMaxNameLength> chars{};
    std::size_t size = 0;
};

// The ASCII name in upper case; nullopt when it holds a character beyond ASCII. A name longer
// than any known one is given empty: it names no function.
std::optional<FoldedName> foldAscii(QStringView name) {
    FoldedName folded;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return std::nullopt;
        if (folded.size == kMaxNameLength)
            continue; // too long: only whether it is ASCII is still asked
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        folded.chars[folded.size++] = u;
    }
    if (std::size_t(name.size()) > kMaxNameLength)
        folded.size = 0;
    return folded;
}

constexpr std::size_t hashOf(const char16_t* chars, std::size_t size) {
    std::size_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ chars[i]) * 1099511628211ull;
    return h;
}

constexpr std::size_t lengthOf(const char16_t* s) {
    std::size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

class NameTable {
public:
    constexpr NameTable() {
        for (std::size_t i = 1; i < kFunctions.size(); ++i) {
            const char16_t* name = kFunctions[i].name;
            std::size_t slot = hashOf(name, lengthOf(name)) % kSlots;
            while (slots_[slot] != 0)
                slot = (slot + 1) % kSlots;
            slots_[slot] = std::uint8_t(i);
        }
    }

    const FunctionInfo* find(const FoldedName& folded) const {
        for (std::size_t slot = hashOf(folded.chars.data(), folded.size) % kSlots;
             slots_[slot] != 0; slot = (slot + 1) % kSlots) {
            const FunctionInfo& f = kFunctions[slots_[slot]];
            if (std::u16string_view(f.name) ==
                std::u16string_view(folded.chars.data(), folded.size))
                return &f;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kSlots = 128; // under half full: short probes
    static_assert(kFunctions.size() * 2 < kSlots);
    std::array<std::uint8_t, kSlots> slots_{}; // an index into kFunctions; 0 is an empty slot
};

constexpr NameTable kNameTable;

constexpr bool namesFitTheTable() {
    for (std::size_t i = 1; i < kFunctions.size(); ++i) {
        const std::size_t length = lengthOf(kFunctions[i].name);
        if (length == 0 || length > kMaxNameLength)
            return false;
        for (std::size_t k = 0; k < length; ++k)
            if (kFunctions[i].name[k] >= 0x80 ||
                (kFunctions[i].name[k] >= u'a' && kFunctions[i].name[k] <= u'z'))
                return false;
    }
    return true;
}
static_assert(namesFitTheTable(), "function names must be upper-case ASCII");

} // namespace

const FunctionInfo* findFunction(QStringView name) {
    if (const auto folded = foldAscii(name))
        return kNameTable.find(*folded);
    // Outside ASCII, case folding may still turn the name into a known one ("\u017FUM" is SUM):
    // the general comparison decides.
    for (std::size_t i = 1; i < kFunctions.size(); ++i)
        if (name.compare(QStringView(kFunctions[i].name), Qt::CaseInsensitive) == 0)
            return &kFunctions[i];
    return nullptr;
}

const FunctionInfo& functionInfo(FunctionId id) {
    return kFunctions[static_cast<std::size_t>(id)];
}

bool takesReferenceOnly(FunctionId id, int argument) {
    switch (id) {
    case FunctionId::Index:
    case FunctionId::Row:
    case FunctionId::Column:
        return argument == 0;
    case FunctionId::Lookup:
        return argument == 2; // the result vector: only the cell found is read
    default:
        return false;
    }
}

bool takesReferencesAcrossSheets(FunctionId id) {
    switch (id) {
    case FunctionId::Sum:
    case FunctionId::Count:
    case FunctionId::CountA:
    case FunctionId::Average:
    case FunctionId::Min:
    case FunctionId::Max:
    case FunctionId::Product:
        return true;
    default:
        return false;
    }
}

} // namespace xl::formula
