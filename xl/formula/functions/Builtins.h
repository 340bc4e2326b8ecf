#pragma once

// The implementations of the catalogued functions, one family per source file.

#include "xl/formula/functions/FunctionCall.h"

namespace xl::formula::builtins {

// Logical.cpp
Operand ifFunction(FunctionCall& call);
Operand ifError(FunctionCall& call);
Operand andFunction(FunctionCall& call);
Operand orFunction(FunctionCall& call);
Operand notFunction(FunctionCall& call);
Operand trueFunction(FunctionCall& call);
Operand falseFunction(FunctionCall& call);

// Information.cpp
Operand isBlank(FunctionCall& call);
Operand isError(FunctionCall& call);
Operand isNA(FunctionCall& call);
Operand isNumber(FunctionCall& call);
Operand isText(FunctionCall& call);
Operand row(FunctionCall& call);
Operand column(FunctionCall& call);

// Aggregates.cpp
Operand sum(FunctionCall& call);
Operand count(FunctionCall& call);
Operand countA(FunctionCall& call);
Operand average(FunctionCall& call);
Operand product(FunctionCall& call);
Operand max(FunctionCall& call);
Operand min(FunctionCall& call);
Operand sumProduct(FunctionCall& call);

// Conditional.cpp
Operand countIfs(FunctionCall& call); // COUNTIF too
Operand sumIf(FunctionCall& call);
Operand sumIfs(FunctionCall& call);
Operand averageIf(FunctionCall& call);
Operand averageIfs(FunctionCall& call);

// Arithmetic.cpp
Operand abs(FunctionCall& call);
Operand intFunction(FunctionCall& call);
Operand mod(FunctionCall& call);
Operand round(FunctionCall& call);

// Lookup.cpp
Operand index(FunctionCall& call);
Operand vlookup(FunctionCall& call);
Operand match(FunctionCall& call);
Operand lookup(FunctionCall& call);

// Text.cpp
Operand left(FunctionCall& call);
Operand right(FunctionCall& call);
Operand mid(FunctionCall& call);
Operand len(FunctionCall& call);
Operand search(FunctionCall& call);
Operand find(FunctionCall& call);
Operand concatenate(FunctionCall& call);
Operand text(FunctionCall& call);
Operand phonetic(FunctionCall& call);

// DateTime.cpp
Operand now(FunctionCall& call);
Operand today(FunctionCall& call);

} // namespace xl::formula::builtins
