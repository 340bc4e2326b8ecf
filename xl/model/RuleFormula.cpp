#include "xl/model/RuleFormula.h"

#include "xl/core/Error.h"
#include "xl/format/TypedInput.h"
#include "xl/formula/Evaluator.h"
#include "xl/formula/Parser.h"
#include "xl/formula/Printer.h"
#include "xl/formula/ReferenceAdjuster.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace xl {

formula::FormulaPtr compileRuleFormula(const Workbook& book, QStringView text,
                                       formula::Notation notation, CellPos host) {
    formula::ParseError error;
    auto parsed = formula::parseFormula(text, {notation, host, &book.calculation()}, &error);
    if (!parsed)
        fail(ErrorNumber::ApplicationDefined,
             u"\"%1\" is not a valid formula: %2"_s.arg(text, error.message));
    return std::make_shared<const formula::Formula>(std::move(*parsed));
}

formula::FormulaPtr literalFormula(const Value& value) {
    formula::FormulaBuilder builder;
    switch (value.type()) {
    case Value::Type::Number:
        builder.addNumber(value.number());
        break;
    case Value::Type::Boolean:
        builder.addBoolean(value.boolean());
        break;
    case Value::Type::Error:
        builder.addError(value.error());
        break;
    case Value::Type::Empty:
    case Value::Type::Text:
        builder.addText(value.toString());
        break;
    }
    return std::make_shared<const formula::Formula>(std::move(builder).build());
}

QString printRuleFormula(const Workbook& book, const formula::Formula& formula,
                         formula::Notation notation, CellPos host) {
    return formula::printFormula(formula, notation, host, &book.calculation());
}

std::optional<Value> ruleFormulaLiteral(const formula::Formula& formula) {
    switch (formula.root().kind) {
    case formula::NodeKind::Number:
    case formula::NodeKind::Text:
    case formula::NodeKind::Boolean:
    case formula::NodeKind::Error:
        return formula.literal(formula.root());
    default:
        return std::nullopt;
    }
}

bool sameFormula(const formula::FormulaPtr& a, const formula::FormulaPtr& b) {
    return a == b || (a && b && *a == *b);
}

Value evaluateRuleFormula(const Worksheet& sheet, const formula::Formula& formula, CellPos cell) {
    formula::Evaluator evaluator(sheet.parent().calculation().calculator(), formulaSheetId(sheet),
                                 cell);
    return evaluator.toValue(evaluator.evaluate(formula));
}

formula::Operand evaluateRuleOperand(const Worksheet& sheet, const formula::Formula& formula,
                                     CellPos cell) {
    formula::Evaluator evaluator(sheet.parent().calculation().calculator(), formulaSheetId(sheet),
                                 cell);
    return evaluator.evaluate(formula);
}

namespace {
formula::Notation notationOf(const Worksheet& sheet) {
    return sheet.application().referenceStyle() == ReferenceStyle::R1C1 ? formula::Notation::R1C1
                                                                        : formula::Notation::A1;
}
} // namespace

formula::FormulaPtr compileRuleText(const Worksheet& sheet, const QString& text, bool keepText) {
    if (text.startsWith(u'='))
        return compileRuleFormula(sheet.parent(), text, notationOf(sheet), sheet.view().activeCell);
    if (keepText)
        return literalFormula(Value(text));
    const TypedInput typed = interpretTypedInput(text);
    return literalFormula(typed.kind == TypedInput::Kind::Value ? typed.value : Value(text));
}

QString ruleText(const Worksheet& sheet, const formula::FormulaPtr& formula,
                 bool literalsWrittenOut) {
    if (!formula)
        return {};
    if (const auto literal = ruleFormulaLiteral(*formula); literal && literalsWrittenOut)
        return literal->toString();
    return printRuleFormula(sheet.parent(), *formula, notationOf(sheet), sheet.view().activeCell);
}

formula::FormulaPtr rebindRuleFormula(const formula::FormulaPtr& formula, const Workbook& from,
                                      const Workbook& to) {
    if (!formula || &from == &to)
        return formula;
    return std::make_shared<const formula::Formula>(
        formula::rebindSheets(*formula, from.calculation(), to.calculation()));
}

} // namespace xl
