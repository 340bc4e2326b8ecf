#include "xl/crypto/StandardEncryption.h"

#include "xl/crypto/CryptoError.h"
#include "xl/crypto/Primitives.h"

#include <QtEndian>
#include <openssl/crypto.h>

using namespace Qt::StringLiterals;

namespace xl::crypto {
namespace {

constexpr int spinCount = 50000;
constexpr quint32 flagCryptoApi = 0x04;
constexpr quint32 flagAes = 0x20;

quint32 headerField32(QByteArrayView bytes, qsizetype at) {
    if (at < 0 || at + 4 > bytes.size())
        failDamaged(u"the encryption header is cut short"_s);
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

QByteArrayView headerSlice(QByteArrayView bytes, qsizetype at, qsizetype size) {
    if (at < 0 || size < 0 || at + size > bytes.size())
        failDamaged(u"the encryption header is cut short"_s);
    return bytes.sliced(at, size);
}

// The key of the standard method: the spun SHA-1 hash with block number 0, stretched by the
// CryptoAPI key derivation to the key size.
QByteArray standardKey(QStringView password, QByteArrayView salt, int keyBytes) {
    QByteArray secret = utf16LittleEndian(password);
    WipeOnExit wipeSecret(secret);
    QByteArray spun = spunHash(HashAlgorithm::Sha1, salt, secret, spinCount, RoundNumber::Before);
    WipeOnExit wipeSpun(spun);
    QByteArray final = hash(HashAlgorithm::Sha1, {spun, littleEndian32(0)});
    WipeOnExit wipeFinal(final);
    QByteArray inner(64, '\x36'), outer(64, '\x5c');
    for (qsizetype i = 0; i < final.size(); ++i) {
        inner[i] = char(inner[i] ^ final[i]);
        outer[i] = char(outer[i] ^ final[i]);
    }
    QByteArray derived = hash(HashAlgorithm::Sha1, {inner}) + hash(HashAlgorithm::Sha1, {outer});
    wipe(inner);
    wipe(outer);
    QByteArray key = derived.first(keyBytes);
    wipe(derived);
    return key;
}

} // namespace

QByteArray standardDecrypt(QByteArrayView encryptionInfo, QByteArrayView encryptedPackage,
                           QStringView password) {
    const quint32 flags = headerField32(encryptionInfo, 4);
    if (!(flags & flagCryptoApi) || !(flags & flagAes))
        failUnsupported(u"standard encryption without AES"_s);
    const quint32 headerSize = headerField32(encryptionInfo, 8);
    const QByteArrayView header = headerSlice(encryptionInfo, 12, headerSize);
    const quint32 algorithm = headerField32(header, 8);
    const quint32 hashAlgorithm = headerField32(header, 12);
    const quint32 keyBits = headerField32(header, 16);
    const bool aes = (algorithm == 0x660E && keyBits == 128) ||
                     (algorithm == 0x660F && keyBits == 192) ||
                     (algorithm == 0x6610 && keyBits == 256);
    if (!aes || (hashAlgorithm != 0x8004 && hashAlgorithm != 0))
        failUnsupported(u"algorithm %1 with a %2-bit key"_s.arg(algorithm, 0, 16).arg(keyBits));

    const qsizetype verifierAt = 12 + qsizetype(headerSize);
    const quint32 saltSize = headerField32(encryptionInfo, verifierAt);
    if (saltSize != 16)
        failDamaged(u"the verifier salt has %1 bytes"_s.arg(saltSize));
    const QByteArrayView salt = headerSlice(encryptionInfo, verifierAt + 4, 16);
    const QByteArrayView encryptedVerifier = headerSlice(encryptionInfo, verifierAt + 20, 16);
    const quint32 verifierHashSize = headerField32(encryptionInfo, verifierAt + 36);
    if (verifierHashSize != 20)
        failDamaged(u"the verifier hash has %1 bytes"_s.arg(verifierHashSize));
    const QByteArrayView encryptedVerifierHash = headerSlice(encryptionInfo, verifierAt + 40, 32);

    QByteArray key = standardKey(password, salt, int(keyBits / 8));
    WipeOnExit wipeKey(key);
    const QByteArray verifier = aesDecrypt(CipherMode::Ecb, key, {}, encryptedVerifier);
    const QByteArray verifierHash = aesDecrypt(CipherMode::Ecb, key, {}, encryptedVerifierHash);
    if (CRYPTO_memcmp(hash(HashAlgorithm::Sha1, {verifier}).constData(), verifierHash.constData(),
                      20) != 0)
        failWrongPassword();

    if (encryptedPackage.size() < 8)
        failDamaged(u"the encrypted package is cut short"_s);
    const quint64 size = qFromLittleEndian<quint64>(encryptedPackage.data());
    const QByteArrayView body = encryptedPackage.sliced(8);
    const quint64 needed = (size + 15) / 16 * 16;
    if (needed > quint64(body.size()))
        failDamaged(u"the encrypted package is shorter than its stated size"_s);
    QByteArray package = aesDecrypt(CipherMode::Ecb, key, {}, body.first(qsizetype(needed)));
    package.truncate(qsizetype(size));
    return package;
}

} // namespace xl::crypto
