#include "xl/formula/TextResults.h"

#include "xl/formula/Formula.h"

namespace xl::formula {

namespace {

bool operatorMayGiveText(Operator op) {
    switch (op) {
    case Operator::Power:
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Add:
    case Operator::Subtract:
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::LessOrEqual:
    case Operator::Greater:
    case Operator::GreaterOrEqual:
    case Operator::Negate:
    case Operator::Percent:
        return false;
    default: // a reference's cells, a concatenation, a leading plus that keeps its operand
        return true;
    }
}

bool functionMayGiveText(FunctionId function) {
    switch (function) {
    case FunctionId::Sum:
    case FunctionId::Count:
    case FunctionId::CountA:
    case FunctionId::CountIf:
    case FunctionId::CountIfs:
        return false;
    default:
        return true;
    }
}

} // namespace

bool mayGiveText(const Formula& formula) {
    // What the engine cannot compute keeps the value the file stored, which may be a text.
    if (!formula.keptText().isEmpty() || formula.callsUnknownFunction())
        return true;
    const Node* node = &formula.root();
    while (node->kind == NodeKind::Parenthesis && node->childCount == 1)
        node = &formula.node(formula.children(*node).front());
    switch (node->kind) {
    case NodeKind::Number:
    case NodeKind::Boolean:
    case NodeKind::Error:
        return false;
    case NodeKind::Unary:
    case NodeKind::Binary:
        return operatorMayGiveText(node->op);
    case NodeKind::Function:
        return functionMayGiveText(node->function);
    default:
        return true;
    }
}

} // namespace xl::formula
