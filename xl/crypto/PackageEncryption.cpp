#include "xl/crypto/PackageEncryption.h"

#include "xl/crypto/AgileEncryption.h"
#include "xl/crypto/CompoundFile.h"
#include "xl/crypto/CryptoError.h"
#include "xl/crypto/DataSpaces.h"
#include "xl/crypto/Primitives.h"
#include "xl/crypto/StandardEncryption.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace xl::crypto {
namespace {

const QString encryptionInfoStream = u"EncryptionInfo"_s;
const QString encryptedPackageStream = u"EncryptedPackage"_s;

void checkPasswordLength(QStringView password) {
    if (password.size() > maximumPasswordLength)
        fail(ErrorNumber::ApplicationDefined,
             u"A password to open has at most %1 characters."_s.arg(maximumPasswordLength));
}

} // namespace

bool isEncryptedPackage(QByteArrayView file) {
    if (!CompoundFileReader::hasSignature(file))
        return false;
    try {
        return CompoundFileReader(file.toByteArray()).hasStream(encryptionInfoStream);
    } catch (const CryptoError&) {
        return false;
    }
}

QByteArray encryptPackage(QByteArrayView package, QStringView password,
                          const EncryptionSettings& settings) {
    checkPasswordLength(password);
    if (settings.spinCount < 0 || settings.spinCount > maximumSpinCount)
        fail(ErrorNumber::ApplicationDefined,
             u"A spin count of %1 is out of range."_s.arg(settings.spinCount));
    EncryptedStreams streams = agileEncrypt(package, password, settings.spinCount);
    CompoundFileWriter file;
    file.addStream(encryptionInfoStream, std::move(streams.encryptionInfo));
    file.addStream(encryptedPackageStream, std::move(streams.encryptedPackage));
    addEncryptionDataSpaces(file);
    return file.finish();
}

QByteArray decryptPackage(const QByteArray& file, QStringView password) {
    checkPasswordLength(password);
    const CompoundFileReader reader(file);
    if (!reader.hasStream(encryptionInfoStream))
        failDamaged(u"the file holds no encryption information"_s);
    const QByteArray info = reader.stream(encryptionInfoStream);
    const QByteArray package = reader.stream(encryptedPackageStream);
    if (info.size() < 8)
        failDamaged(u"the encryption information is cut short"_s);
    const quint16 major = qFromLittleEndian<quint16>(info.constData());
    const quint16 minor = qFromLittleEndian<quint16>(info.constData() + 2);
    try {
        if (major == 4 && minor == 4)
            return agileDecrypt(info, package, password);
        if (minor == 2 && major >= 2 && major <= 4)
            return standardDecrypt(info, package, password);
    } catch (const CryptoError& e) {
        // Not a wrong password when none was given: say that the file needs one.
        if (e.failure() == CryptoFailure::WrongPassword && password.isEmpty())
            failPasswordNeeded();
        throw;
    }
    if (minor == 3 && (major == 3 || major == 4))
        failUnsupported(u"extensible encryption"_s);
    failUnsupported(u"encryption version %1.%2"_s.arg(major).arg(minor));
}

} // namespace xl::crypto
