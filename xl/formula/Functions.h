#pragma once

// The catalogue of worksheet functions the engine knows: their canonical (upper-case) names and
// how many arguments each takes. The parser checks calls against it; the evaluator dispatches
// on FunctionId. A function not in the catalogue still parses and evaluates to #NAME?.

#include <QStringView>
#include <cstdint>

namespace xl::formula {

enum class FunctionId : std::uint8_t {
    Unknown,
    Abs,
    And,
    Average,
    AverageIf,
    AverageIfs,
    Column,
    Concatenate,
    Count,
    CountA,
    CountIf,
    CountIfs,
    False,
    Find,
    If,
    IfError,
    Index,
    Int,
    IsBlank,
    IsError,
    IsNA,
    IsNumber,
    IsText,
    Left,
    Len,
    Lookup,
    Match,
    Max,
    Mid,
    Min,
    Mod,
    Not,
    Now,
    Or,
    Phonetic,
    Product,
    Right,
    Round,
    Row,
    Search,
    Sum,
    SumIf,
    SumIfs,
    SumProduct,
    Text,
    Today,
    True,
    VLookup,
};

struct FunctionInfo {
    FunctionId id;
    const char16_t* name;
    int minArguments;
    int maxArguments;
    bool isVolatile; // recalculated whenever anything changes (the clock functions)
};

constexpr int kMaxArguments = 255;

// The function of that name, any case; nullptr when the catalogue has none.
const FunctionInfo* findFunction(QStringView name);
const FunctionInfo& functionInfo(FunctionId id);
// Whether the function takes the argument as a reference only, reading none of its cells
// (ROW) or just the ones it picks (INDEX), rather than the values of all of them.
bool takesReferenceOnly(FunctionId id, int argument);
// Whether the function reads references across sheets ("Sheet1:Sheet3!A1"), as the
// application's SUM, COUNT, COUNTA, AVERAGE, MIN, MAX and PRODUCT do; others get #REF!.
bool takesReferencesAcrossSheets(FunctionId id);

} // namespace xl::formula
