#include "xl/formula/functions/FunctionCall.h"

#include <cmath>

namespace xl::formula {

Checked<double> FunctionCall::integer(int i, double otherwise) {
    if (i >= count())
        return otherwise;
    const auto n = number(i);
    if (!n.ok())
        return n;
    return std::trunc(n.value);
}

Operand FunctionCall::operand(int i) {
    Operand o = evaluator_.evaluate(formula_, formula_.child(node_, i));
    if (o.isAcrossSheets() && !takesReferencesAcrossSheets(node_.function))
        return ErrorValue::Ref;
    return o;
}

void FunctionCall::forEachValue(int i, const ValueVisitor& visit) {
    const Operand o = operand(i);
    if (o.isValue()) {
        visit(o.value(), false);
        return;
    }
    if (o.isArray()) {
        for (const Value& v : o.array().values)
            if (!visit(v, true))
                return;
        return;
    }
    bool going = true;
    for (const Area& area : o.areas()) {
        context().forEachValue(area.sheet, area.rect, [&](CellPos, const Value& v) {
            going = visit(v, true);
            return going;
        });
        if (!going)
            return;
    }
}

} // namespace xl::formula
