#include "xl/crypto/AgileEncryption.h"

#include "xl/crypto/CryptoError.h"
#include "xl/crypto/Primitives.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <openssl/crypto.h>

using namespace Qt::StringLiterals;

namespace xl::crypto {
namespace {

constexpr int segmentBytes = 4096;
constexpr QStringView passwordEncryptorUri =
    u"http://schemas.microsoft.com/office/2006/keyEncryptor/password";

// The block keys that make one password hash give different keys for each purpose.
const QByteArray verifierInputBlock = QByteArray::fromHex("fea7d2763b4b9e79");
const QByteArray verifierHashBlock = QByteArray::fromHex("d7aa0f6d3061344e");
const QByteArray keyValueBlock = QByteArray::fromHex("146e0be7abacd0d6");
const QByteArray hmacKeyBlock = QByteArray::fromHex("5fb2ad010cb9e1f6");
const QByteArray hmacValueBlock = QByteArray::fromHex("a0677f02b22c8433");

// The attributes shared by <keyData> and <p:encryptedKey>.
struct CipherParameters {
    HashAlgorithm hash = HashAlgorithm::Sha512;
    int keyBytes = 32;
    int blockSize = 16;
    QByteArray salt;
};

struct Descriptor {
    CipherParameters keyData;
    QByteArray encryptedHmacKey, encryptedHmacValue; // empty when the writer left them out
    CipherParameters passwordKey;
    int spinCount = 0;
    QByteArray encryptedVerifierHashInput, encryptedVerifierHashValue, encryptedKeyValue;
};

QByteArray roundedUp(QByteArray data, int blockSize) {
    data.append((blockSize - data.size() % blockSize) % blockSize, '\0');
    return data;
}

int intAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    if (!ok)
        failDamaged(u"the encryption descriptor has no valid %1"_s.arg(name));
    return value;
}

QByteArray base64Attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    const auto decoded = QByteArray::fromBase64Encoding(attributes.value(name).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        failDamaged(u"the encryption descriptor has no valid %1"_s.arg(name));
    return decoded.decoded;
}

CipherParameters cipherParameters(const QXmlStreamAttributes& attributes) {
    if (attributes.value("cipherAlgorithm"_L1) != u"AES")
        failUnsupported(u"cipher %1"_s.arg(attributes.value("cipherAlgorithm"_L1)));
    if (attributes.value("cipherChaining"_L1) != u"ChainingModeCBC")
        failUnsupported(u"chaining %1"_s.arg(attributes.value("cipherChaining"_L1)));
    const auto hash = hashAlgorithmFromName(attributes.value("hashAlgorithm"_L1));
    if (!hash)
        failUnsupported(u"hash %1"_s.arg(attributes.value("hashAlgorithm"_L1)));
    CipherParameters p;
    p.hash = *hash;
    const int keyBits = intAttribute(attributes, "keyBits"_L1);
    if (keyBits != 128 && keyBits != 192 && keyBits != 256)
        failUnsupported(u"AES with a %1-bit key"_s.arg(keyBits));
    p.keyBytes = keyBits / 8;
    p.blockSize = intAttribute(attributes, "blockSize"_L1);
    if (p.blockSize != 16)
        failDamaged(u"the AES block size is given as %1"_s.arg(p.blockSize));
    if (intAttribute(attributes, "hashSize"_L1) != hashSize(p.hash))
        failDamaged(u"the hash size does not match the hash algorithm"_s);
    p.salt = base64Attribute(attributes, "saltValue"_L1);
    if (intAttribute(attributes, "saltSize"_L1) != p.salt.size())
        failDamaged(u"the salt size does not match the salt"_s);
    return p;
}

Descriptor parseDescriptor(QByteArrayView xml) {
    Descriptor d;
    bool haveKeyData = false, haveKey = false;
    QXmlStreamReader reader(xml.toByteArray());
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // No descriptor has a document type declaration: refused, as in every part, before an
        // entity in it could be expanded.
        if (token == QXmlStreamReader::DTD)
            failDamaged(u"the encryption descriptor has a document type declaration"_s);
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"keyData") {
            d.keyData = cipherParameters(attributes);
            haveKeyData = true;
        } else if (reader.name() == u"dataIntegrity") {
            d.encryptedHmacKey = base64Attribute(attributes, "encryptedHmacKey"_L1);
            d.encryptedHmacValue = base64Attribute(attributes, "encryptedHmacValue"_L1);
        } else if (reader.name() == u"encryptedKey" &&
                   reader.namespaceUri() == passwordEncryptorUri) {
            d.passwordKey = cipherParameters(attributes);
            d.spinCount = intAttribute(attributes, "spinCount"_L1);
            if (d.spinCount < 0 || d.spinCount > maximumSpinCount)
                failDamaged(u"the spin count is out of range"_s);
            d.encryptedVerifierHashInput =
                base64Attribute(attributes, "encryptedVerifierHashInput"_L1);
            d.encryptedVerifierHashValue =
                base64Attribute(attributes, "encryptedVerifierHashValue"_L1);
            d.encryptedKeyValue = base64Attribute(attributes, "encryptedKeyValue"_L1);
            haveKey = true;
        }
    }
    if (reader.hasError())
        failDamaged(u"the encryption descriptor is not well-formed XML"_s);
    if (!haveKeyData)
        failDamaged(u"the encryption descriptor has no key data"_s);
    if (!haveKey)
        failUnsupported(u"the file has no password key (it may be encrypted with a certificate)"_s);
    return d;
}

QByteArray writeDescriptor(const Descriptor& d) {
    auto cipher = [](const CipherParameters& p) {
        return uR"(saltSize="%1" blockSize="%2" keyBits="%3" hashSize="%4" cipherAlgorithm="AES" )"
               uR"(cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512" saltValue="%5")"_s
                   .arg(p.salt.size())
                   .arg(p.blockSize)
                   .arg(p.keyBytes * 8)
                   .arg(hashSize(p.hash))
                   .arg(QLatin1StringView(p.salt.toBase64()));
    };
    auto base64 = [](const QByteArray& b) {
        return QLatin1StringView(b.toBase64()).toString();
    };
    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"_s +
        uR"(<encryption xmlns="http://schemas.microsoft.com/office/2006/encryption" )"
        uR"(xmlns:p="http://schemas.microsoft.com/office/2006/keyEncryptor/password" )"
        uR"(xmlns:c="http://schemas.microsoft.com/office/2006/keyEncryptor/certificate">)"_s +
        u"<keyData "_s + cipher(d.keyData) + u"/>"_s +
        uR"(<dataIntegrity encryptedHmacKey="%1" encryptedHmacValue="%2"/>)"_s.arg(
            base64(d.encryptedHmacKey), base64(d.encryptedHmacValue)) +
        u"<keyEncryptors><keyEncryptor uri=\"%1\">"_s.arg(passwordEncryptorUri) +
        uR"(<p:encryptedKey spinCount="%1" )"_s.arg(d.spinCount) + cipher(d.passwordKey) +
        uR"( encryptedVerifierHashInput="%1" encryptedVerifierHashValue="%2" )"
        uR"(encryptedKeyValue="%3"/>)"_s.arg(base64(d.encryptedVerifierHashInput),
                                             base64(d.encryptedVerifierHashValue),
                                             base64(d.encryptedKeyValue)) +
        u"</keyEncryptor></keyEncryptors></encryption>"_s;
    // Version 4.4 with the "agile" flag.
    return QByteArray::fromHex("0400040040000000") + xml.toUtf8();
}

// The key derived from the spun password hash for one purpose, cut or padded to the key size.
QByteArray derivedKey(const CipherParameters& p, QByteArrayView spun, QByteArrayView blockKey) {
    QByteArray h = hash(p.hash, {spun, blockKey});
    QByteArray key = fitted(h, p.keyBytes, '\x36');
    wipe(h);
    return key;
}

QByteArray blockIv(const CipherParameters& p, QByteArrayView blockKey) {
    return fitted(hash(p.hash, {p.salt, blockKey}), p.blockSize, '\x36');
}

QByteArray segmentIv(const CipherParameters& p, quint32 segment) {
    return blockIv(p, littleEndian32(segment));
}

// Decrypts `encrypted` and keeps its first `size` bytes.
QByteArray decryptedPrefix(QByteArrayView key, QByteArrayView iv, const QByteArray& encrypted,
                           int size) {
    if (encrypted.size() < size || encrypted.size() % 16 != 0)
        failDamaged(u"an encrypted value in the descriptor has the wrong length"_s);
    return aesDecrypt(CipherMode::Cbc, key, iv, encrypted).first(size);
}

QByteArray transformSegments(bool encrypt, const CipherParameters& p, QByteArrayView key,
                             QByteArrayView data) {
    QByteArray out;
    out.reserve(data.size());
    for (qsizetype offset = 0, segment = 0; offset < data.size();
         offset += segmentBytes, ++segment) {
        const QByteArrayView slice =
            data.sliced(offset, std::min<qsizetype>(segmentBytes, data.size() - offset));
        const QByteArray iv = segmentIv(p, quint32(segment));
        out += encrypt ? aesEncrypt(CipherMode::Cbc, key, iv, slice)
                       : aesDecrypt(CipherMode::Cbc, key, iv, slice);
    }
    return out;
}

} // namespace

EncryptedStreams agileEncrypt(QByteArrayView package, QStringView password, int spinCount) {
    Descriptor d;
    d.keyData.salt = randomBytes(16);
    d.passwordKey.salt = randomBytes(16);
    d.spinCount = spinCount;
    const int hashBytes = hashSize(d.keyData.hash);

    QByteArray packageKey = randomBytes(d.keyData.keyBytes);
    WipeOnExit wipePackageKey(packageKey);
    QByteArray secret = utf16LittleEndian(password);
    WipeOnExit wipeSecret(secret);
    QByteArray spun =
        spunHash(d.passwordKey.hash, d.passwordKey.salt, secret, spinCount, RoundNumber::Before);
    WipeOnExit wipeSpun(spun);

    const QByteArray keyIv = fitted(d.passwordKey.salt, d.passwordKey.blockSize, '\x36');
    auto encryptWithPassword = [&](QByteArrayView blockKey, const QByteArray& value) {
        QByteArray key = derivedKey(d.passwordKey, spun, blockKey);
        WipeOnExit wipeKey(key);
        return aesEncrypt(CipherMode::Cbc, key, keyIv, roundedUp(value, 16));
    };
    const QByteArray verifier = randomBytes(16);
    d.encryptedVerifierHashInput = encryptWithPassword(verifierInputBlock, verifier);
    d.encryptedVerifierHashValue =
        encryptWithPassword(verifierHashBlock, hash(d.passwordKey.hash, {verifier}));
    d.encryptedKeyValue = encryptWithPassword(keyValueBlock, packageKey);

    EncryptedStreams out;
    const quint64 size = quint64(package.size());
    out.encryptedPackage.resize(8);
    qToLittleEndian(size, out.encryptedPackage.data());
    out.encryptedPackage += transformSegments(
        true, d.keyData, packageKey, roundedUp(package.toByteArray(), d.keyData.blockSize));

    QByteArray hmacKey = randomBytes(hashBytes);
    WipeOnExit wipeHmacKey(hmacKey);
    d.encryptedHmacKey = aesEncrypt(CipherMode::Cbc, packageKey, blockIv(d.keyData, hmacKeyBlock),
                                    roundedUp(hmacKey, 16));
    d.encryptedHmacValue =
        aesEncrypt(CipherMode::Cbc, packageKey, blockIv(d.keyData, hmacValueBlock),
                   roundedUp(hmac(d.keyData.hash, hmacKey, out.encryptedPackage), 16));
    out.encryptionInfo = writeDescriptor(d);
    return out;
}

QByteArray agileDecrypt(QByteArrayView encryptionInfo, QByteArrayView encryptedPackage,
                        QStringView password) {
    const Descriptor d = parseDescriptor(encryptionInfo.sliced(8));
    const CipherParameters& pk = d.passwordKey;

    QByteArray secret = utf16LittleEndian(password);
    WipeOnExit wipeSecret(secret);
    QByteArray spun = spunHash(pk.hash, pk.salt, secret, d.spinCount, RoundNumber::Before);
    WipeOnExit wipeSpun(spun);
    const QByteArray keyIv = fitted(pk.salt, pk.blockSize, '\x36');
    auto decryptWithPassword = [&](QByteArrayView blockKey, const QByteArray& value, int size) {
        QByteArray key = derivedKey(pk, spun, blockKey);
        WipeOnExit wipeKey(key);
        return decryptedPrefix(key, keyIv, value, size);
    };

    const QByteArray verifier =
        decryptWithPassword(verifierInputBlock, d.encryptedVerifierHashInput, pk.salt.size());
    const QByteArray verifierHash =
        decryptWithPassword(verifierHashBlock, d.encryptedVerifierHashValue, hashSize(pk.hash));
    if (CRYPTO_memcmp(hash(pk.hash, {verifier}).constData(), verifierHash.constData(),
                      size_t(verifierHash.size())) != 0)
        failWrongPassword();
    QByteArray packageKey =
        decryptWithPassword(keyValueBlock, d.encryptedKeyValue, d.keyData.keyBytes);
    WipeOnExit wipePackageKey(packageKey);

    if (encryptedPackage.size() < 8)
        failDamaged(u"the encrypted package is cut short"_s);
    if (!d.encryptedHmacKey.isEmpty()) {
        const int hashBytes = hashSize(d.keyData.hash);
        QByteArray hmacKey = decryptedPrefix(packageKey, blockIv(d.keyData, hmacKeyBlock),
                                             d.encryptedHmacKey, hashBytes);
        WipeOnExit wipeHmacKey(hmacKey);
        const QByteArray expected = decryptedPrefix(packageKey, blockIv(d.keyData, hmacValueBlock),
                                                    d.encryptedHmacValue, hashBytes);
        const QByteArray actual = hmac(d.keyData.hash, hmacKey, encryptedPackage);
        if (CRYPTO_memcmp(expected.constData(), actual.constData(), size_t(hashBytes)) != 0)
            failDamaged(u"the encrypted package fails its integrity check"_s);
    }

    const quint64 size = qFromLittleEndian<quint64>(encryptedPackage.data());
    const QByteArrayView body = encryptedPackage.sliced(8);
    const quint64 blockSize = quint64(d.keyData.blockSize);
    const quint64 needed = (size + blockSize - 1) / blockSize * blockSize;
    if (size > quint64(body.size()) || needed > quint64(body.size()))
        failDamaged(u"the encrypted package is shorter than its stated size"_s);
    QByteArray package =
        transformSegments(false, d.keyData, packageKey, body.first(qsizetype(needed)));
    package.truncate(qsizetype(size));
    return package;
}

} // namespace xl::crypto
