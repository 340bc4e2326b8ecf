#include "xl/formula/Functions.h"

#include <array>

namespace xl::formula {

namespace {

constexpr int N = kMaxArguments;

// Sorted by id so that functionInfo() can index it.
constexpr std::array kFunctions{
    FunctionInfo{FunctionId::Unknown, u"", 0, N, false},
    FunctionInfo{FunctionId::Abs, u"ABS", 1, 1, false},
    FunctionInfo{FunctionId::And, u"AND", 1, N, false},
    FunctionInfo{FunctionId::Average, u"AVERAGE", 1, N, false},
    FunctionInfo{FunctionId::Column, u"COLUMN", 0, 1, false},
    FunctionInfo{FunctionId::Concatenate, u"CONCATENATE", 1, N, false},
    FunctionInfo{FunctionId::Count, u"COUNT", 1, N, false},
    FunctionInfo{FunctionId::CountA, u"COUNTA", 1, N, false},
    FunctionInfo{FunctionId::CountIf, u"COUNTIF", 2, 2, false},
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

} // namespace

const FunctionInfo* findFunction(QStringView name) {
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
