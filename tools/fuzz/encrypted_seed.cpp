// Writes a seed for encrypted_package_fuzz: the package read from standard input, encrypted with
// the password the fuzz target uses and few hash rounds, so that each run of the fuzzer is quick.
#include "xl/crypto/PackageEncryption.h"

#include <QFile>

int main() {
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    const QByteArray package = in.readAll();
    out.write(xl::crypto::encryptPackage(package, u"password", {.spinCount = 1000}));
    return 0;
}
