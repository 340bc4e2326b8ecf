#include "workbook/firstsheet/EventFields.h"

#include "xl/format/TypedInput.h"
#include "xl/model/Range.h"

namespace firstsheet {

void writeTextField(xl::Range cell, const QString& text) {
    // An empty value, not ClearContents: the top-left cell of a merged area may be emptied so.
    if (text.isEmpty())
        cell.setStoredValue(xl::Value());
    else
        cell.setLiteral(text);
}

void writeDateOrNumberField(xl::Range cell, const QString& text) {
    if (text.isEmpty()) {
        cell.setStoredValue(xl::Value());
        return;
    }
    const xl::TypedInput typed =
        xl::interpretTypedInput(text, {.today = {}, .cellFormat = cell.numberFormat()});
    if (typed.kind == xl::TypedInput::Kind::Value && typed.value.isNumber()) {
        cell.setStoredValue(typed.value);
        if (!typed.numberFormat.isEmpty())
            cell.setNumberFormat(typed.numberFormat);
        return;
    }
    cell.setLiteral(text);
}

} // namespace firstsheet
