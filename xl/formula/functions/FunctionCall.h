#pragma once

// The arguments of one function call, evaluated on demand (so that IF evaluates only the branch
// it takes), with the conversions the functions share.

#include "xl/formula/Coercion.h"
#include "xl/formula/Evaluator.h"

#include <functional>

namespace xl::formula {

class FunctionCall {
public:
    FunctionCall(Evaluator& evaluator, const Formula& formula, const Node& node)
        : evaluator_(evaluator)
        , formula_(formula)
        , node_(node) {}

    int count() const { return node_.childCount; }
    // Whether argument i was left out: beyond the last one, or empty as in IF(A1,,2).
    bool isMissing(int i) const {
        return i >= count() || formula_.child(node_, i).kind == NodeKind::Missing;
    }

    // A reference across sheets is #REF! unless the function takes one.
    Operand operand(int i);
    // The argument as an array (see Evaluator::evaluateAsArray), or an error value.
    Operand arrayOperand(int i) {
        return evaluator_.evaluateAsArray(formula_, formula_.child(node_, i));
    }
    // One value (see Evaluator::toValue); an empty cell stays empty.
    Value value(int i) { return evaluator_.valueOf(formula_, formula_.child(node_, i)); }
    Checked<double> number(int i) { return toNumber(value(i), evaluator_.date1904()); }
    // The argument truncated toward zero, or `otherwise` when it was not given at all.
    Checked<double> integer(int i, double otherwise);
    Checked<QString> text(int i) { return toText(value(i)); }
    Checked<bool> boolean(int i) { return toBoolean(value(i)); }

    // Every value the argument supplies, for SUM, COUNT, AND and their kind: a value given
    // directly (`fromRange` false), or each non-empty cell of a reference and each element of an
    // array (`fromRange` true). `visit` returns false to stop.
    using ValueVisitor = std::function<bool(const Value& value, bool fromRange)>;
    void forEachValue(int i, const ValueVisitor& visit);

    Evaluator& evaluator() { return evaluator_; }
    EvaluationContext& context() { return evaluator_.context(); }

private:
    Evaluator& evaluator_;
    const Formula& formula_;
    const Node& node_;
};

// The implementation of a catalogued function.
Operand invokeFunction(FunctionId id, FunctionCall& call);

} // namespace xl::formula
