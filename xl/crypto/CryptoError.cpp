#include "xl/crypto/CryptoError.h"

using namespace Qt::StringLiterals;

namespace xl::crypto {

CryptoError::CryptoError(CryptoFailure failure, const QString& message, const QString& detail)
    : Error(ErrorNumber::ApplicationDefined, message)
    , failure_(failure)
    , detail_(detail) {}

void failWrongPassword() {
    throw CryptoError(CryptoFailure::WrongPassword, u"The password you supplied is not correct."_s);
}

void failPasswordNeeded() {
    throw CryptoError(CryptoFailure::WrongPassword,
                      u"The file is protected with a password to open: give its password to "
                      "open it."_s);
}

void failDamaged(const QString& detail) {
    throw CryptoError(CryptoFailure::Damaged,
                      u"The encrypted file is damaged and cannot be opened: %1."_s.arg(detail),
                      detail);
}

void failUnsupported(const QString& detail) {
    throw CryptoError(
        CryptoFailure::Unsupported,
        u"The file is encrypted in a way this program cannot open: %1."_s.arg(detail));
}

} // namespace xl::crypto
