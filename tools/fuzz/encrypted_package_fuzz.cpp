// Feeds arbitrary bytes to the reader of password-protected packages (the compound file and its
// encryption records): any input must end in bytes or an xl::Error.
#include "xl/core/Error.h"
#include "xl/crypto/PackageEncryption.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)xl::crypto::decryptPackage(
            QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), u"password");
    } catch (const xl::Error&) {
        // A refused input is a correct answer; only crashes and sanitizer reports are findings.
    }
    return 0;
}
