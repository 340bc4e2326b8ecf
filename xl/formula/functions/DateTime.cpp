#include "xl/format/SerialDate.h"
#include "xl/formula/functions/Builtins.h"

#include <cmath>

namespace xl::formula::builtins {

namespace {

// The date and time as a serial number of the workbook's date system.
double serialFromDateTime(const QDateTime& t, bool date1904) {
    const auto day = serialFromDate(t.date());
    if (!day)
        return 0;
    return *day - (date1904 ? k1904SystemOffset : 0) +
           double(t.time().msecsSinceStartOfDay()) / (24.0 * 60 * 60 * 1000);
}

} // namespace

Operand now(FunctionCall& call) {
    return Value(serialFromDateTime(call.context().now(), call.context().date1904()));
}

Operand today(FunctionCall& call) {
    return Value(std::floor(serialFromDateTime(call.context().now(), call.context().date1904())));
}

} // namespace xl::formula::builtins
