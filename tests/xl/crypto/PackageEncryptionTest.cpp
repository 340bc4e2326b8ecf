#include "xl/crypto/PackageEncryption.h"

#include "xl/crypto/CompoundFile.h"
#include "xl/crypto/CryptoError.h"

#include <QRegularExpression>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl::crypto;

namespace {

// Fewer password-hash rounds keep the many encryptions here quick; one test uses the default.
const EncryptionSettings quick{.spinCount = 1000};
const QString japanesePassword = u"披露宴の席次表🎉"_s;

QByteArray patterned(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    return bytes;
}

CryptoFailure failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const CryptoError& e) {
        return e.failure();
    }
    ADD_FAILURE() << "no CryptoError";
    return CryptoFailure::Unsupported;
}

using Streams = QMap<QString, QByteArray>;

Streams streamsOf(const QByteArray& file) {
    const CompoundFileReader reader(file);
    Streams streams;
    for (const QString& path : reader.streamPaths())
        streams.insert(path, reader.stream(path));
    return streams;
}

QByteArray fileOf(const Streams& streams) {
    CompoundFileWriter writer;
    for (auto it = streams.cbegin(); it != streams.cend(); ++it)
        writer.addStream(it.key(), it.value());
    return writer.finish();
}

QString descriptorOf(const Streams& streams) {
    return QString::fromUtf8(streams.value(u"EncryptionInfo"_s).sliced(8));
}

void setDescriptor(Streams& streams, const QString& xml) {
    streams[u"EncryptionInfo"_s] = streams.value(u"EncryptionInfo"_s).first(8) + xml.toUtf8();
}

QString attribute(const QString& xml, const QString& element, const QString& name) {
    const QRegularExpression pattern(u"<%1 [^>]*\\b%2=\"([^\"]*)\""_s.arg(element, name));
    return pattern.match(xml).captured(1);
}

} // namespace

TEST(PackageEncryption, RoundTripsEverySegmentBoundary) {
    for (qsizetype size : {0, 1, 15, 16, 17, 4095, 4096, 4097, 8192, 1 << 20}) {
        const QByteArray package = patterned(size);
        const QByteArray file = encryptPackage(package, japanesePassword, quick);
        EXPECT_TRUE(isEncryptedPackage(file)) << size;
        EXPECT_EQ(decryptPackage(file, japanesePassword), package) << size;
        const QByteArray stored = CompoundFileReader(file).stream(u"EncryptedPackage");
        EXPECT_EQ(qFromLittleEndian<quint64>(stored.constData()), quint64(size));
        EXPECT_EQ(stored.size(), 8 + (size + 15) / 16 * 16) << size;
        if (size >= 64) {
            EXPECT_FALSE(stored.contains(package.first(64))) << size;
        }
    }
}

TEST(PackageEncryption, WritesTheApplicationsAgileDescriptorAndDataSpaces) {
    const QByteArray file = encryptPackage("PK\3\4 workbook", u"pass");
    EXPECT_EQ(decryptPackage(file, u"pass"), "PK\3\4 workbook");
    const Streams streams = streamsOf(file);
    EXPECT_EQ(
        streams.keys(),
        (QStringList{
            u"\x06"_s + u"DataSpaces/DataSpaceInfo/StrongEncryptionDataSpace"_s,
            u"\x06"_s + u"DataSpaces/DataSpaceMap"_s,
            u"\x06"_s + u"DataSpaces/TransformInfo/StrongEncryptionTransform/\x06Primary"_s,
            u"\x06"_s + u"DataSpaces/Version"_s, u"EncryptedPackage"_s, u"EncryptionInfo"_s}));
    EXPECT_EQ(streams.first().size(), 64);
    EXPECT_EQ(streams.value(u"\x06"_s + u"DataSpaces/DataSpaceMap"_s).size(), 112);
    EXPECT_EQ(streams.value(u"\x06"_s + u"DataSpaces/Version"_s).size(), 76);
    const char16_t feature[] = u"Microsoft.Container.DataSpaces";
    EXPECT_EQ(streams.value(u"\x06"_s + u"DataSpaces/Version"_s).sliced(4, 60),
              QByteArray(reinterpret_cast<const char*>(feature), 60));
    EXPECT_EQ(streams.value(u"EncryptionInfo"_s).first(8), QByteArray("\4\0\4\0\x40\0\0\0", 8));

    const QString xml = descriptorOf(streams);
    for (const QString& element : {u"keyData"_s, u"p:encryptedKey"_s}) {
        EXPECT_EQ(attribute(xml, element, u"cipherAlgorithm"_s), u"AES");
        EXPECT_EQ(attribute(xml, element, u"cipherChaining"_s), u"ChainingModeCBC");
        EXPECT_EQ(attribute(xml, element, u"hashAlgorithm"_s), u"SHA512");
        EXPECT_EQ(attribute(xml, element, u"keyBits"_s), u"256");
        EXPECT_EQ(attribute(xml, element, u"saltSize"_s), u"16");
    }
    EXPECT_EQ(attribute(xml, u"p:encryptedKey"_s, u"spinCount"_s), u"100000");
    EXPECT_FALSE(attribute(xml, u"dataIntegrity"_s, u"encryptedHmacValue"_s).isEmpty());

    const QString again = descriptorOf(streamsOf(encryptPackage("PK\3\4 workbook", u"pass")));
    EXPECT_NE(attribute(again, u"keyData"_s, u"saltValue"_s),
              attribute(xml, u"keyData"_s, u"saltValue"_s))
        << "every file has fresh salts";
}

TEST(PackageEncryption, WrongPasswordsAreToldApart) {
    const QByteArray file = encryptPackage("data", u"Secret", quick);
    for (QString wrong : {u"secret"_s, u""_s, u"Secret "_s, japanesePassword}) {
        try {
            decryptPackage(file, wrong);
            ADD_FAILURE() << "accepted " << wrong.toStdString();
        } catch (const CryptoError& e) {
            EXPECT_EQ(e.failure(), CryptoFailure::WrongPassword);
            EXPECT_EQ(e.number(), xl::ErrorNumber::ApplicationDefined);
            EXPECT_TRUE(e.message().contains(u"password"));
        }
    }
}

TEST(PackageEncryption, EmptyAndLongestPasswords) {
    const QByteArray empty = encryptPackage("data", u"", quick);
    EXPECT_EQ(decryptPackage(empty, u""), "data");
    EXPECT_EQ(failureOf([&] { decryptPackage(empty, u"x"); }), CryptoFailure::WrongPassword);

    const QString longest(maximumPasswordLength, u'席');
    EXPECT_EQ(decryptPackage(encryptPackage("data", longest, quick), longest), "data");
    const QString tooLong = longest + u'x';
    EXPECT_THROW(encryptPackage("data", tooLong, quick), xl::Error);
    EXPECT_THROW(decryptPackage(empty, tooLong), xl::Error);
}

TEST(PackageEncryption, PlainFilesAreNotEncryptedPackages) {
    CompoundFileWriter other;
    other.addStream(u"Workbook"_s, "BIFF");
    const QByteArray legacyWorkbook = other.finish();
    for (const QByteArray& file : {QByteArray(), QByteArray("PK\3\4 zip"), legacyWorkbook,
                                   QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 cut")}) {
        EXPECT_FALSE(isEncryptedPackage(file));
        EXPECT_EQ(failureOf([&] { decryptPackage(file, u"x"); }), CryptoFailure::Damaged);
    }
}

TEST(PackageEncryption, DamagedFilesFailCleanly) {
    const QByteArray valid = encryptPackage(patterned(10'000), u"pw", quick);
    const auto editDescriptor = [](const QString& from, const QString& to) {
        return [=](Streams& s) {
            setDescriptor(s, descriptorOf(s).replace(from, to));
        };
    };
    const auto setStatedSize = [](quint64 size) {
        return [=](Streams& s) {
            qToLittleEndian(size, s[u"EncryptedPackage"_s].data());
        };
    };
    const auto withoutIntegrity = [](Streams& s) {
        setDescriptor(s, descriptorOf(s).remove(QRegularExpression(u"<dataIntegrity [^>]*/>"_s)));
    };
    const struct {
        const char* damage;
        std::function<void(Streams&)> apply;
        CryptoFailure expected;
    } cases[] = {
        {"a changed package byte", [](Streams& s) { s[u"EncryptedPackage"_s][5000] ^= 1; },
         CryptoFailure::Damaged},
        {"a changed stated size", setStatedSize(9000), CryptoFailure::Damaged},
        {"a package cut short", [](Streams& s) { s[u"EncryptedPackage"_s].truncate(4000); },
         CryptoFailure::Damaged},
        {"a package of four bytes", [](Streams& s) { s[u"EncryptedPackage"_s].truncate(4); },
         CryptoFailure::Damaged},
        {"no package stream", [](Streams& s) { s.remove(u"EncryptedPackage"_s); },
         CryptoFailure::Damaged},
        {"an absurd stated size without an integrity record",
         [&](Streams& s) {
             withoutIntegrity(s);
             setStatedSize(0x7FFFFFFFFFFFFFFF)(s);
         },
         CryptoFailure::Damaged},
        {"a changed integrity value",
         [](Streams& s) {
             const QString xml = descriptorOf(s);
             const QString value = attribute(xml, u"dataIntegrity"_s, u"encryptedHmacValue"_s);
             QByteArray bytes = QByteArray::fromBase64(value.toLatin1());
             bytes[3] ^= 0x40;
             setDescriptor(s, QString(xml).replace(value, QString::fromLatin1(bytes.toBase64())));
         },
         CryptoFailure::Damaged},
        {"a descriptor cut short", [](Streams& s) { s[u"EncryptionInfo"_s].truncate(200); },
         CryptoFailure::Damaged},
        {"an info stream of six bytes", [](Streams& s) { s[u"EncryptionInfo"_s].truncate(6); },
         CryptoFailure::Damaged},
        {"no info stream", [](Streams& s) { s.remove(u"EncryptionInfo"_s); },
         CryptoFailure::Damaged},
        {"a document type declaration",
         editDescriptor(u"<encryption "_s,
                        u"<!DOCTYPE encryption [<!ENTITY a \"aaaa\">]><encryption "_s),
         CryptoFailure::Damaged},
        {"a salt size that does not match",
         editDescriptor(u"saltSize=\"16\""_s, u"saltSize=\"17\""_s), CryptoFailure::Damaged},
        {"an absurd spin count",
         editDescriptor(u"spinCount=\"1000\""_s, u"spinCount=\"2000000000\""_s),
         CryptoFailure::Damaged},
        {"a salt that is not base64", editDescriptor(u"saltValue=\""_s, u"saltValue=\"#"_s),
         CryptoFailure::Damaged},
        {"a block size other than AES's",
         editDescriptor(u"blockSize=\"16\""_s, u"blockSize=\"32\""_s), CryptoFailure::Damaged},
        {"an encrypted key of the wrong length",
         [](Streams& s) {
             const QString xml = descriptorOf(s);
             setDescriptor(
                 s, QString(xml).replace(
                        attribute(xml, u"p:encryptedKey"_s, u"encryptedKeyValue"_s), u"AAAA"_s));
         },
         CryptoFailure::Damaged},
        {"another cipher",
         editDescriptor(u"cipherAlgorithm=\"AES\""_s, u"cipherAlgorithm=\"3DES\""_s),
         CryptoFailure::Unsupported},
        {"another chaining", editDescriptor(u"ChainingModeCBC"_s, u"ChainingModeCFB"_s),
         CryptoFailure::Unsupported},
        {"an unknown hash", editDescriptor(u"SHA512"_s, u"MD4"_s), CryptoFailure::Unsupported},
        {"a certificate key only",
         editDescriptor(u"keyEncryptor/password\" "_s, u"keyEncryptor/certificate\" "_s),
         CryptoFailure::Unsupported},
        {"extensible encryption", [](Streams& s) { s[u"EncryptionInfo"_s][2] = 3; },
         CryptoFailure::Unsupported},
        {"an unknown version", [](Streams& s) { s[u"EncryptionInfo"_s][0] = 9; },
         CryptoFailure::Unsupported},
    };
    for (const auto& c : cases) {
        Streams streams = streamsOf(valid);
        c.apply(streams);
        const QByteArray file = fileOf(streams);
        EXPECT_EQ(failureOf([&] { decryptPackage(file, u"pw"); }), c.expected) << c.damage;
    }
}
