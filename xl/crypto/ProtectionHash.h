#pragma once

// The password hashes that sheet and workbook protection store in a workbook: the legacy 16-bit
// hash (password="CBEB") and the salted, spun hash (algorithmName, hashValue, saltValue,
// spinCount). Neither encrypts anything; they only let a password be checked again.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace xl::crypto {

constexpr int standardProtectionSpinCount = 100'000;

// The 16-bit hash of the password's bytes in the Japanese ANSI code page (cp932; ASCII is
// itself). 0 for the empty password.
quint16 legacyPasswordHash(QStringView password);
QString legacyPasswordHashText(QStringView password); // four upper-case hex digits: "CBEB"

// H0 = H(salt + UTF-16LE password), Hn = H(Hn-1 + n as 4-byte little-endian), for n below
// `spinCount`. `algorithmName` as files write it: "SHA-512", "SHA-384", "SHA-256", "SHA-1".
// Results are remembered, keyed by a digest of the inputs, so that protecting and unprotecting
// with the same record again costs one lookup. Thread-safe.
QByteArray saltedPasswordHash(QStringView password, QStringView algorithmName, QByteArrayView salt,
                              int spinCount);

// A protection password as a workbook stores it. Either form may be present; neither means the
// protection has no password.
struct ProtectionPassword {
    QString legacyHash;    // "CBEB"
    QString algorithmName; // "SHA-512"
    QString hashValue;     // base64
    QString saltValue;     // base64
    int spinCount = 0;

    bool isEmpty() const { return legacyHash.isEmpty() && hashValue.isEmpty(); }
    friend bool operator==(const ProtectionPassword&, const ProtectionPassword&) = default;
};

// How many salted hashes were computed rather than taken from the memo, since the start.
quint64 saltedHashesComputed();

// A new salted record: SHA-512, a random 16-byte salt, 100000 rounds. The empty password gives
// the empty record, as the application stores protection without a password.
ProtectionPassword makeProtectionPassword(QStringView password);

// The record to protect with `password`: the one made for the same password earlier in this run,
// or a record as strong as a new one that the password opened (passwordMatches), else a new one
// (makeProtectionPassword). A salted record costs 100,000 hash rounds to make; protecting a
// workbook's sheets with their role passwords again and again reuses them. The records are found
// by a keyed digest of the password, never by the password itself.
ProtectionPassword reusableProtectionPassword(QStringView password);

// Whether `password` opens the protection. The salted form wins when both are stored; an empty
// record accepts any password. A record with an unknown algorithm accepts none.
bool passwordMatches(const ProtectionPassword& record, QStringView password);

} // namespace xl::crypto
