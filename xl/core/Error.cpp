#include "xl/core/Error.h"

#include <atomic>

namespace xl {

namespace {
std::atomic<Describer> installedDescriber{nullptr};
} // namespace

void setDescriber(Describer describer) {
    installedDescriber.store(describer);
}

QString Error::message() const {
    const Describer describer = installedDescriber.load();
    return describer != nullptr ? describer(message_) : message_;
}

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
