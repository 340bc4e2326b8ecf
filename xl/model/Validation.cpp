#include "xl/model/Validation.h"

#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/RuleFormula.h"
#include "xl/model/ValidationCheck.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl {

namespace {

void checkLength(const QString& text, int limit, QStringView what) {
    if (text.size() > limit)
        fail(ErrorNumber::ApplicationDefined,
             u"The %1 of a validation holds at most %2 characters."_s.arg(what).arg(limit));
}

} // namespace

void Validation::checkUnprotected() const {
    // Unlike cell writes, validation cannot change on a protected sheet at all.
    if (range_.worksheet().protection().contents)
        fail(ErrorNumber::ApplicationDefined,
             u"The validation of a protected sheet cannot be changed."_s);
}

formula::FormulaPtr Validation::compile(const QString& text, ValidationType type) const {
    if (text.isEmpty() || type == ValidationType::InputOnly)
        return nullptr;
    const bool list = type == ValidationType::List;
    if (list && !text.startsWith(u'='))
        checkLength(text, kValidationListLimit, u"list");
    return compileRuleText(range_.worksheet(), text, list);
}

QString Validation::print(const formula::FormulaPtr& formula) const {
    return ruleText(range_.worksheet(), formula, true);
}

void Validation::add(ValidationType type, std::optional<ValidationAlertStyle> alertStyle,
                     std::optional<ConditionOperator> op, const QString& formula1,
                     const QString& formula2) {
    checkUnprotected();
    Validations& validations = range_.worksheet().features().validations;
    for (const Rect& r : range_.areaRects())
        if (validations.meets(r))
            fail(ErrorNumber::ApplicationDefined,
                 u"The cells have a validation already; delete it first."_s);
    ValidationRule rule;
    rule.type = type;
    rule.alertStyle = alertStyle.value_or(ValidationAlertStyle::Stop);
    rule.op = op.value_or(ConditionOperator::Between);
    rule.formula1 = compile(formula1, type);
    rule.formula2 = compile(formula2, type);
    const bool needsFormula = type != ValidationType::InputOnly;
    const bool needsSecond =
        type != ValidationType::List && type != ValidationType::Custom &&
        (rule.op == ConditionOperator::Between || rule.op == ConditionOperator::NotBetween);
    if ((needsFormula && !rule.formula1) || (needsFormula && needsSecond && !rule.formula2))
        fail(ErrorNumber::ApplicationDefined, u"The validation needs its formulas."_s);
    validations.set(
        CellAreas(std::vector<Rect>(range_.areaRects().begin(), range_.areaRects().end())), rule);
    range_.worksheet().parent().setSaved(false);
}

void Validation::modify(std::optional<ValidationType> type,
                        std::optional<ValidationAlertStyle> alertStyle,
                        std::optional<ConditionOperator> op, const std::optional<QString>& formula1,
                        const std::optional<QString>& formula2) {
    // Formulas compile before anything changes, so that a bad one leaves the rules as they were.
    const ValidationType typeForFormulas = type.value_or(rule().type);
    const formula::FormulaPtr first = formula1 ? compile(*formula1, typeForFormulas) : nullptr;
    const formula::FormulaPtr second = formula2 ? compile(*formula2, typeForFormulas) : nullptr;
    change([&](ValidationRule& rule) {
        if (type)
            rule.type = *type;
        if (alertStyle)
            rule.alertStyle = *alertStyle;
        if (op)
            rule.op = *op;
        if (formula1)
            rule.formula1 = first;
        if (formula2)
            rule.formula2 = second;
    });
}

void Validation::deleteValidation() {
    checkUnprotected();
    for (const Rect& r : range_.areaRects())
        range_.worksheet().features().validations.remove(r);
    range_.worksheet().parent().setSaved(false);
}

const ValidationRule& Validation::rule() const {
    const CellPos first = range_.rect().topLeft();
    const ValidationRule* rule =
        range_.worksheet().features().validations.ruleAt(first.row, first.column);
    if (!rule)
        fail(ErrorNumber::ApplicationDefined, u"The cell has no validation."_s);
    return *rule;
}

void Validation::change(const std::function<void(ValidationRule&)>& edit) const {
    checkUnprotected();
    Validations& validations = range_.worksheet().features().validations;
    const auto& areas = range_.areaRects();
    if (std::none_of(areas.begin(), areas.end(),
                     [&](const Rect& r) { return validations.meets(r); }))
        fail(ErrorNumber::ApplicationDefined, u"The cells have no validation."_s);
    for (const Rect& r : areas)
        validations.modify(r, edit);
    range_.worksheet().parent().setSaved(false);
}

ValidationType Validation::type() const {
    return rule().type;
}
ValidationAlertStyle Validation::alertStyle() const {
    return rule().alertStyle;
}
ConditionOperator Validation::conditionOperator() const {
    return rule().op;
}
QString Validation::formula1() const {
    return print(rule().formula1);
}
QString Validation::formula2() const {
    return print(rule().formula2);
}

bool Validation::ignoreBlank() const {
    return rule().ignoreBlank;
}
void Validation::setIgnoreBlank(bool on) {
    change([on](ValidationRule& r) { r.ignoreBlank = on; });
}
bool Validation::inCellDropdown() const {
    return rule().inCellDropdown;
}
void Validation::setInCellDropdown(bool on) {
    change([on](ValidationRule& r) { r.inCellDropdown = on; });
}
bool Validation::showInput() const {
    return rule().showInput;
}
void Validation::setShowInput(bool on) {
    change([on](ValidationRule& r) { r.showInput = on; });
}
bool Validation::showError() const {
    return rule().showError;
}
void Validation::setShowError(bool on) {
    change([on](ValidationRule& r) { r.showError = on; });
}

QString Validation::inputTitle() const {
    return rule().inputTitle;
}
void Validation::setInputTitle(const QString& title) {
    checkLength(title, kValidationTitleLimit, u"input title");
    change([&](ValidationRule& r) { r.inputTitle = title; });
}
QString Validation::inputMessage() const {
    return rule().inputMessage;
}
void Validation::setInputMessage(const QString& text) {
    checkLength(text, kValidationInputMessageLimit, u"input message");
    change([&](ValidationRule& r) { r.inputMessage = text; });
}
QString Validation::errorTitle() const {
    return rule().errorTitle;
}
void Validation::setErrorTitle(const QString& title) {
    checkLength(title, kValidationTitleLimit, u"error title");
    change([&](ValidationRule& r) { r.errorTitle = title; });
}
QString Validation::errorMessage() const {
    return rule().errorMessage;
}
void Validation::setErrorMessage(const QString& text) {
    checkLength(text, kValidationErrorMessageLimit, u"error message");
    change([&](ValidationRule& r) { r.errorMessage = text; });
}
ImeMode Validation::imeMode() const {
    return rule().imeMode;
}
void Validation::setImeMode(ImeMode mode) {
    change([mode](ValidationRule& r) { r.imeMode = mode; });
}

bool Validation::value() const {
    const CellPos first = range_.rect().topLeft();
    const Worksheet& sheet = range_.worksheet();
    return validationAccepts(sheet, first, sheet.cellValue(first.row, first.column));
}

} // namespace xl

namespace xl {

Validation Range::validation() const {
    return Validation(*this);
}

} // namespace xl
