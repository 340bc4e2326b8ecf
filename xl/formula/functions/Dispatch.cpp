#include "xl/formula/functions/Builtins.h"

namespace xl::formula {

Operand invokeFunction(FunctionId id, FunctionCall& call) {
    using namespace builtins;
    switch (id) {
    case FunctionId::Unknown:
        break;
    case FunctionId::Abs:
        return abs(call);
    case FunctionId::And:
        return andFunction(call);
    case FunctionId::Average:
        return average(call);
    case FunctionId::AverageIf:
        return averageIf(call);
    case FunctionId::AverageIfs:
        return averageIfs(call);
    case FunctionId::Column:
        return column(call);
    case FunctionId::Concatenate:
        return concatenate(call);
    case FunctionId::Count:
        return count(call);
    case FunctionId::CountA:
        return countA(call);
    case FunctionId::CountIf:
    case FunctionId::CountIfs:
        return countIfs(call);
    case FunctionId::Find:
        return find(call);
    case FunctionId::If:
        return ifFunction(call);
    case FunctionId::IfError:
        return ifError(call);
    case FunctionId::Index:
        return index(call);
    case FunctionId::Int:
        return intFunction(call);
    case FunctionId::IsBlank:
        return isBlank(call);
    case FunctionId::IsError:
        return isError(call);
    case FunctionId::IsNA:
        return isNA(call);
    case FunctionId::IsNumber:
        return isNumber(call);
    case FunctionId::IsText:
        return isText(call);
    case FunctionId::Left:
        return left(call);
    case FunctionId::Len:
        return len(call);
    case FunctionId::Lookup:
        return lookup(call);
    case FunctionId::Match:
        return match(call);
    case FunctionId::Max:
        return max(call);
    case FunctionId::Mid:
        return mid(call);
    case FunctionId::Min:
        return min(call);
    case FunctionId::Mod:
        return mod(call);
    case FunctionId::Not:
        return notFunction(call);
    case FunctionId::True:
        return trueFunction(call);
    case FunctionId::False:
        return falseFunction(call);
    case FunctionId::Now:
        return now(call);
    case FunctionId::Or:
        return orFunction(call);
    case FunctionId::Phonetic:
        return phonetic(call);
    case FunctionId::Product:
        return product(call);
    case FunctionId::Right:
        return right(call);
    case FunctionId::Round:
        return round(call);
    case FunctionId::Row:
        return row(call);
    case FunctionId::Search:
        return search(call);
    case FunctionId::Sum:
        return sum(call);
    case FunctionId::SumIf:
        return sumIf(call);
    case FunctionId::SumIfs:
        return sumIfs(call);
    case FunctionId::SumProduct:
        return sumProduct(call);
    case FunctionId::Text:
        return text(call);
    case FunctionId::Today:
        return today(call);
    case FunctionId::VLookup:
        return vlookup(call);
    }
    return ErrorValue::Name;
}

} // namespace xl::formula
