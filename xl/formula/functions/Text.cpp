#include "xl/format/LocalFormat.h"
#include "xl/format/NumberFormat.h"
#include "xl/formula/Wildcard.h"
#include "xl/formula/functions/Builtins.h"

#include <algorithm>

namespace xl::formula::builtins {

namespace {

// A character count argument: `otherwise` when absent, #VALUE! when negative.
Checked<qsizetype> countArgument(FunctionCall& call, int i, double otherwise) {
    const auto n = call.integer(i, otherwise);
    if (!n.ok())
        return *n.error;
    if (n.value < 0)
        return ErrorValue::Value;
    return qsizetype(std::min(n.value, 1e9));
}

template <typename Take> Operand takePart(FunctionCall& call, Take take) {
    const auto text = call.text(0);
    if (!text.ok())
        return *text.error;
    const auto n = countArgument(call, 1, 1);
    if (!n.ok())
        return *n.error;
    return Value(take(text.value, n.value));
}

// SEARCH and FIND: the 1-based position of `find` in `within` from the start position, which may
// be one past the end only for an empty `find`.
template <typename Locate> Operand locate(FunctionCall& call, Locate locateFrom) {
    const auto find = call.text(0);
    if (!find.ok())
        return *find.error;
    const auto within = call.text(1);
    if (!within.ok())
        return *within.error;
    const auto start = call.integer(2, 1);
    if (!start.ok())
        return *start.error;
    if (start.value < 1 || start.value > double(within.value.size()) + 1)
        return ErrorValue::Value;
    const qsizetype from = qsizetype(start.value) - 1;
    if (find.value.isEmpty())
        return Value(start.value);
    const qsizetype at = locateFrom(find.value, within.value, from);
    if (at < 0)
        return ErrorValue::Value;
    return Value(double(at + 1));
}

} // namespace

Operand left(FunctionCall& call) {
    return takePart(call, [](const QString& s, qsizetype n) { return s.left(n); });
}

Operand right(FunctionCall& call) {
    return takePart(call, [](const QString& s, qsizetype n) { return s.right(n); });
}

Operand mid(FunctionCall& call) {
    const auto text = call.text(0);
    if (!text.ok())
        return *text.error;
    const auto start = call.integer(1, 1);
    if (!start.ok())
        return *start.error;
    if (start.value < 1)
        return ErrorValue::Value;
    const auto n = countArgument(call, 2, 0);
    if (!n.ok())
        return *n.error;
    if (start.value > double(text.value.size()))
        return Value(QString());
    return Value(text.value.mid(qsizetype(start.value) - 1, n.value));
}

Operand len(FunctionCall& call) {
    const auto text = call.text(0);
    if (!text.ok())
        return *text.error;
    return Value(double(text.value.size()));
}

Operand search(FunctionCall& call) {
    return locate(call, [](const QString& find, const QString& within, qsizetype from) {
        return WildcardPattern(find).search(within, from);
    });
}

Operand find(FunctionCall& call) {
    return locate(call, [](const QString& find, const QString& within, qsizetype from) {
        return within.indexOf(find, from, Qt::CaseSensitive);
    });
}

Operand concatenate(FunctionCall& call) {
    QString joined;
    for (int i = 0; i < call.count(); ++i) {
        const auto part = call.text(i);
        if (!part.ok())
            return *part.error;
        joined += part.value;
        if (joined.size() > kMaxTextLength)
            return ErrorValue::Value;
    }
    return Value(joined);
}

Operand text(FunctionCall& call) {
    Value v = call.value(0);
    if (v.isError())
        return v;
    const auto code = call.text(1);
    if (!code.ok())
        return *code.error;
    // A text that reads as a number is formatted as that number.
    if (v.isText())
        if (const auto n = numberFromText(v.text(), call.evaluator().date1904()))
            v = *n;
    if (v.isEmpty())
        v = 0.0;
    // No code shows no number (a cell's empty code is General, TEXT's is not).
    if (code.value.isEmpty() && v.isNumber())
        return Value(QString());
    // The text a cell with this number format shows, without its colour or fill; where the cell
    // would show "#" (a negative date, no section's condition met) there is no text.
    const FormattedText shown =
        NumberFormat::of(fromLocalFormatCode(code.value))->format(v, call.context().date1904());
    if (shown.overflow)
        return ErrorValue::Value;
    return Value(shown.text);
}

Operand phonetic(FunctionCall& call) {
    const Operand o = call.operand(0);
    if (o.isValue() && o.value().isError())
        return o;
    if (!o.isReference()) {
        const Value v = call.evaluator().toValue(o);
        return Value(v.isText() ? v.text() : QString());
    }
    // The readings of the text cells, in order; a text without a reading stands for itself.
    QString reading;
    EvaluationContext& context = call.context();
    for (const Area& area : o.areas()) {
        context.forEachValue(area.sheet, area.rect, [&](CellPos p, const Value& v) {
            if (v.isText())
                reading += context.phonetic(area.sheet, p).value_or(v.text());
            return true;
        });
    }
    return Value(reading);
}

} // namespace xl::formula::builtins
