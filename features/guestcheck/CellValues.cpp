#include "features/guestcheck/CellValues.h"

#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Worksheet.h"

namespace guestcheck {

std::optional<int> smallIntegerOf(const xl::Value& value) {
    try {
        const int n = tables::integerOf(value);
        if (n < -32768 || n > 32767)
            return std::nullopt;
        return n;
    } catch (const xl::Error&) {
        return std::nullopt;
    }
}

std::optional<QString> textOf(const xl::Value& value) {
    if (value.isError())
        return std::nullopt;
    return tables::textOf(value);
}

QString cellText(xl::Worksheet& sheet, int row, int column) {
    return textOf(sheet.cellValue(row, column)).value_or(QString());
}

bool isBlank(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

bool isFilled(const xl::Value& value) {
    return !value.isError() && !isBlank(value);
}

bool equalsText(const xl::Value& value, QStringView text) {
    const std::optional<QString> t = textOf(value);
    return t && *t == text;
}

} // namespace guestcheck
