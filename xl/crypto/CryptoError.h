#pragma once

#include "xl/core/Error.h"

namespace xl::crypto {

// Why an encrypted package could not be opened. Callers ask the user again on a wrong password
// and report the other two as they are.
enum class CryptoFailure {
    WrongPassword, // the password verifier does not match
    Damaged,       // the container or the encryption records are inconsistent or truncated
    Unsupported,   // a valid file that uses an encryption this program does not read
};

// The error of password-to-open encryption. Its number is the application's generic failure
// (1004), as opening a workbook with a wrong password reports it; `failure()` tells the kinds
// apart.
class CryptoError : public Error {
public:
    CryptoError(CryptoFailure failure, const QString& message, const QString& detail = {});

    CryptoFailure failure() const { return failure_; }
    // What is wrong, without the sentence around it ("the file ends inside the header").
    const QString& detail() const { return detail_; }

private:
    CryptoFailure failure_;
    QString detail_;
};

[[noreturn]] void failWrongPassword();
// The wrong-password failure when no password was given: the file needs one to open.
[[noreturn]] void failPasswordNeeded();
[[noreturn]] void failDamaged(const QString& detail);
[[noreturn]] void failUnsupported(const QString& detail);

} // namespace xl::crypto
