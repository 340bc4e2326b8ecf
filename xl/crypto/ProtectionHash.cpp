#include "xl/crypto/ProtectionHash.h"

#include "xl/core/Error.h"
#include "xl/crypto/Primitives.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringEncoder>
#include <algorithm>
#include <atomic>
#include <openssl/crypto.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace xl::crypto {
namespace {

// Remembers spun hashes. The key is a SHA-256 digest of all inputs, so the memo never holds a
// password; it is cleared when full, which only costs recomputation.
class SpunHashMemo {
public:
    std::optional<QByteArray> find(const QByteArray& key) {
        const QMutexLocker lock(&mutex_);
        const auto found = hashes_.constFind(key);
        if (found == hashes_.cend())
            return std::nullopt;
        return found.value();
    }
    void insert(const QByteArray& key, const QByteArray& value) {
        const QMutexLocker lock(&mutex_);
        if (hashes_.size() >= capacity)
            hashes_.clear();
        hashes_.insert(key, value);
    }

private:
    static constexpr qsizetype capacity = 256;
    QMutex mutex_;
    QHash<QByteArray, QByteArray> hashes_;
};

std::atomic<quint64> computedHashes{0};

SpunHashMemo& memo() {
    static SpunHashMemo instance;
    return instance;
}

QByteArray passwordBytes(QStringView password) {
    QStringEncoder encoder("cp932");
    if (!encoder.isValid())
        return password.toLatin1();
    return encoder.encode(password);
}

} // namespace

quint16 legacyPasswordHash(QStringView password) {
    if (password.isEmpty())
        return 0;
    QByteArray bytes = passwordBytes(password);
    quint16 verifier = 0;
    auto step = [&](quint8 byte) {
        verifier = quint16((((verifier >> 14) & 1) | ((verifier << 1) & 0x7FFF)) ^ byte);
    };
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        step(quint8(bytes[i]));
    step(quint8(bytes.size()));
    wipe(bytes);
    return verifier ^ 0xCE4B;
}

QString legacyPasswordHashText(QStringView password) {
    return u"%1"_s.arg(uint(legacyPasswordHash(password)), 4, 16, QChar(u'0')).toUpper();
}

QByteArray saltedPasswordHash(QStringView password, QStringView algorithmName, QByteArrayView salt,
                              int spinCount) {
    const auto algorithm = hashAlgorithmFromName(algorithmName);
    if (!algorithm)
        fail(ErrorNumber::ApplicationDefined,
             u"The password hash algorithm \"%1\" is not supported."_s.arg(algorithmName));
    if (spinCount < 0 || spinCount > maximumSpinCount)
        fail(ErrorNumber::ApplicationDefined,
             u"A password hash spin count of %1 is out of range."_s.arg(spinCount));
    QByteArray secret = utf16LittleEndian(password);
    WipeOnExit wipeSecret(secret);
    const QByteArray key = hash(HashAlgorithm::Sha256,
                                {secret, QByteArray(1, '\0'), algorithmName.toUtf8().toUpper(),
                                 QByteArray(1, '\0'), salt, littleEndian32(quint32(spinCount))});
    if (auto known = memo().find(key))
        return *known;
    const QByteArray result = spunHash(*algorithm, salt, secret, spinCount, RoundNumber::After);
    computedHashes.fetch_add(1, std::memory_order_relaxed);
    memo().insert(key, result);
    return result;
}

quint64 saltedHashesComputed() {
    return computedHashes.load(std::memory_order_relaxed);
}

ProtectionPassword makeProtectionPassword(QStringView password) {
    if (password.isEmpty())
        return {};
    ProtectionPassword record;
    const QByteArray salt = randomBytes(16);
    record.algorithmName = u"SHA-512"_s;
    record.saltValue = QString::fromLatin1(salt.toBase64());
    record.spinCount = standardProtectionSpinCount;
    record.hashValue = QString::fromLatin1(
        saltedPasswordHash(password, record.algorithmName, salt, record.spinCount).toBase64());
    return record;
}

namespace {

// The records to protect with, found by a digest of the password under a key of this run (the
// digests mean nothing outside it), never by the password itself.
class ReusableRecords {
public:
    std::optional<ProtectionPassword> find(QStringView password) {
        const QByteArray key = keyOf(password);
        const QMutexLocker lock(&mutex_);
        const auto found = records_.constFind(key);
        if (found == records_.cend())
            return std::nullopt;
        return found.value();
    }
    // Whether `record` is kept (for the one password it matches).
    bool holds(const ProtectionPassword& record) {
        const QMutexLocker lock(&mutex_);
        return std::any_of(records_.cbegin(), records_.cend(), [&](const ProtectionPassword& r) {
            return r.hashValue == record.hashValue && r.saltValue == record.saltValue &&
                   r.algorithmName == record.algorithmName && r.spinCount == record.spinCount;
        });
    }
    // Keeps `record` for `password` unless one is kept already.
    void keep(QStringView password, const ProtectionPassword& record) {
        const QByteArray key = keyOf(password);
        const QMutexLocker lock(&mutex_);
        if (records_.contains(key))
            return;
        if (records_.size() >= capacity)
            records_.clear();
        records_.insert(key, record);
    }

private:
    static QByteArray keyOf(QStringView password) {
        static const QByteArray runKey = randomBytes(32);
        QByteArray secret = utf16LittleEndian(password);
        WipeOnExit wipeSecret(secret);
        return hmac(HashAlgorithm::Sha256, runKey, secret);
    }

    static constexpr qsizetype capacity = 64;
    QMutex mutex_;
    QHash<QByteArray, ProtectionPassword> records_;
};

ReusableRecords& reusableRecords() {
    static ReusableRecords records;
    return records;
}

// A record as strong as a new one: another protection with its password may take it as it is.
bool isStandardRecord(const ProtectionPassword& record) {
    return record.algorithmName.compare(u"SHA-512"_s, Qt::CaseInsensitive) == 0 &&
           record.spinCount >= standardProtectionSpinCount && !record.saltValue.isEmpty();
}

} // namespace

ProtectionPassword reusableProtectionPassword(QStringView password) {
    if (password.isEmpty())
        return {};
    if (auto found = reusableRecords().find(password))
        return *std::move(found);
    const ProtectionPassword made = makeProtectionPassword(password);
    reusableRecords().keep(password, made);
    return made;
}

bool passwordMatches(const ProtectionPassword& record, QStringView password) {
    if (!record.hashValue.isEmpty()) {
        const auto salt = QByteArray::fromBase64Encoding(record.saltValue.toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        const auto stored = QByteArray::fromBase64Encoding(record.hashValue.toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!salt || !stored || !hashAlgorithmFromName(record.algorithmName))
            return false;
        try {
            const QByteArray actual =
                saltedPasswordHash(password, record.algorithmName, salt.decoded, record.spinCount);
            const bool matches = actual.size() == stored.decoded.size() &&
                                 CRYPTO_memcmp(actual.constData(), stored.decoded.constData(),
                                               size_t(actual.size())) == 0;
            // The sheet unprotected now is most often protected again with the same password. A
            // record kept already needs no digest of the password to be kept: a program that
            // protects a sheet again before each copy from it checks the same record each time.
            if (matches && isStandardRecord(record) && !reusableRecords().holds(record))
                reusableRecords().keep(password, record);
            return matches;
        } catch (const Error&) {
            return false;
        }
    }
    if (!record.legacyHash.isEmpty()) {
        bool ok = false;
        const uint stored = record.legacyHash.toUInt(&ok, 16);
        return ok && stored == legacyPasswordHash(password);
    }
    return true;
}

} // namespace xl::crypto
