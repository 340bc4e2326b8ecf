#include "xl/core/Error.h"

namespace xl {

Error::Error(int number, const QString& message)
    : std::runtime_error(message.toStdString())
    , number_(number)
    , message_(message) {}

void fail(int number, const QString& message) {
    throw Error(number, message);
}

void failOutOfRange(const QString& what) {
    fail(ErrorNumber::ApplicationDefined,
         QStringLiteral("The value of %1 is out of range.").arg(what));
}

} // namespace xl
