#include "xl/crypto/Primitives.h"

#include "xl/core/Error.h"

#include <QtEndian>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

using namespace Qt::StringLiterals;

namespace xl::crypto {
namespace {

const EVP_MD* digestOf(HashAlgorithm algorithm) {
    switch (algorithm) {
    case HashAlgorithm::Sha1:
        return EVP_sha1();
    case HashAlgorithm::Sha256:
        return EVP_sha256();
    case HashAlgorithm::Sha384:
        return EVP_sha384();
    case HashAlgorithm::Sha512:
        return EVP_sha512();
    }
    return EVP_sha512();
}

[[noreturn]] void failLibrary(const char* operation) {
    fail(ErrorNumber::ApplicationDefined,
         u"The cryptographic library failed in %1."_s.arg(QLatin1StringView(operation)));
}

void check(int result, const char* operation) {
    if (result != 1)
        failLibrary(operation);
}

const unsigned char* bytesOf(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const EVP_CIPHER* aesCipher(CipherMode mode, qsizetype keySize) {
    const bool cbc = mode == CipherMode::Cbc;
    switch (keySize) {
    case 16:
        return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
        return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
        return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
        fail(ErrorNumber::ApplicationDefined, u"An AES key has %1 bytes."_s.arg(keySize));
    }
}

QByteArray aesTransform(bool encrypt, CipherMode mode, QByteArrayView key, QByteArrayView iv,
                        QByteArrayView data) {
    constexpr int blockSize = 16;
    if (data.size() % blockSize != 0)
        fail(ErrorNumber::ApplicationDefined, u"AES data is not a whole number of blocks."_s);
    if (mode == CipherMode::Cbc && iv.size() != blockSize)
        fail(ErrorNumber::ApplicationDefined,
             u"An AES initialisation vector has %1 bytes."_s.arg(iv.size()));
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        failLibrary("EVP_CIPHER_CTX_new");
    check(EVP_CipherInit_ex(context.get(), aesCipher(mode, key.size()), nullptr, bytesOf(key),
                            mode == CipherMode::Cbc ? bytesOf(iv) : nullptr, encrypt ? 1 : 0),
          "EVP_CipherInit_ex");
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    QByteArray out(data.size(), Qt::Uninitialized);
    int written = 0;
    // OpenSSL counts in int: feed large inputs in slices.
    constexpr qsizetype slice = qsizetype(1) << 30;
    for (qsizetype offset = 0; offset < data.size(); offset += slice) {
        const int length = int(std::min(slice, data.size() - offset));
        int n = 0;
        check(EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()) + offset,
                               &n, bytesOf(data) + offset, length),
              "EVP_CipherUpdate");
        written += n;
    }
    int tail = 0;
    check(EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written,
                             &tail),
          "EVP_CipherFinal_ex");
    return out;
}

} // namespace

std::optional<HashAlgorithm> hashAlgorithmFromName(QStringView name) {
    const struct {
        QStringView name;
        HashAlgorithm algorithm;
    } known[] = {
        {u"SHA1", HashAlgorithm::Sha1},     {u"SHA-1", HashAlgorithm::Sha1},
        {u"SHA256", HashAlgorithm::Sha256}, {u"SHA-256", HashAlgorithm::Sha256},
        {u"SHA384", HashAlgorithm::Sha384}, {u"SHA-384", HashAlgorithm::Sha384},
        {u"SHA512", HashAlgorithm::Sha512}, {u"SHA-512", HashAlgorithm::Sha512},
    };
    for (const auto& k : known) {
        if (name.compare(k.name, Qt::CaseInsensitive) == 0)
            return k.algorithm;
    }
    return std::nullopt;
}

int hashSize(HashAlgorithm algorithm) {
    return EVP_MD_get_size(digestOf(algorithm));
}

QByteArray hash(HashAlgorithm algorithm, std::initializer_list<QByteArrayView> parts) {
    DigestContext context(EVP_MD_CTX_new());
    if (!context)
        failLibrary("EVP_MD_CTX_new");
    check(EVP_DigestInit_ex(context.get(), digestOf(algorithm), nullptr), "EVP_DigestInit_ex");
    for (QByteArrayView part : parts)
        check(EVP_DigestUpdate(context.get(), part.data(), size_t(part.size())),
              "EVP_DigestUpdate");
    QByteArray out(hashSize(algorithm), Qt::Uninitialized);
    check(EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()), nullptr),
          "EVP_DigestFinal_ex");
    return out;
}

QByteArray hmac(HashAlgorithm algorithm, QByteArrayView key, QByteArrayView data) {
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(digestOf(algorithm), key.data(), int(key.size()), bytesOf(data), size_t(data.size()),
              reinterpret_cast<unsigned char*>(out.data()), &length))
        failLibrary("HMAC");
    out.truncate(int(length));
    return out;
}

QByteArray spunHash(HashAlgorithm algorithm, QByteArrayView salt, QByteArrayView secret,
                    int spinCount, RoundNumber placement) {
    QByteArray current = hash(algorithm, {salt, secret});
    DigestContext context(EVP_MD_CTX_new());
    if (!context)
        failLibrary("EVP_MD_CTX_new");
    // Fetched once: a built-in digest object is looked up in the provider at every
    // initialisation, which costs more than the round's hash itself.
    const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> digest(
        EVP_MD_fetch(nullptr, EVP_MD_get0_name(digestOf(algorithm)), nullptr), &EVP_MD_free);
    if (!digest)
        failLibrary("EVP_MD_fetch");
    for (int round = 0; round < spinCount; ++round) {
        unsigned char number[4];
        qToLittleEndian<quint32>(quint32(round), number);
        check(EVP_DigestInit_ex(context.get(), digest.get(), nullptr), "EVP_DigestInit_ex");
        if (placement == RoundNumber::Before)
            EVP_DigestUpdate(context.get(), number, sizeof number);
        EVP_DigestUpdate(context.get(), current.constData(), size_t(current.size()));
        if (placement == RoundNumber::After)
            EVP_DigestUpdate(context.get(), number, sizeof number);
        check(EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(current.data()),
                                 nullptr),
              "EVP_DigestFinal_ex");
    }
    return current;
}

QByteArray aesEncrypt(CipherMode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView data) {
    return aesTransform(true, mode, key, iv, data);
}

QByteArray aesDecrypt(CipherMode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView data) {
    return aesTransform(false, mode, key, iv, data);
}

QByteArray randomBytes(int count) {
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        failLibrary("RAND_bytes");
    return out;
}

QByteArray utf16LittleEndian(QStringView text) {
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    if (!text.isEmpty()) // an empty view may have no data at all
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data());
    return out;
}

QByteArray littleEndian32(quint32 value) {
    QByteArray out(4, Qt::Uninitialized);
    qToLittleEndian(value, out.data());
    return out;
}

QByteArray fitted(QByteArrayView bytes, int size, char filler) {
    QByteArray out = bytes.first(std::min<qsizetype>(bytes.size(), size)).toByteArray();
    out.append(size - out.size(), filler);
    return out;
}

void wipe(QByteArray& secret) {
    // Cleanse the buffer in place: data() would detach a shared buffer and wipe only the copy.
    if (!secret.isEmpty())
        OPENSSL_cleanse(const_cast<char*>(secret.constData()), size_t(secret.size()));
    secret.clear();
}

} // namespace xl::crypto
