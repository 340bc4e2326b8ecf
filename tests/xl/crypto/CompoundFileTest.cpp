#include "xl/crypto/CompoundFile.h"

#include "xl/crypto/CryptoError.h"
#include "xl/crypto/ExternalTools.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace xl::crypto;

namespace {

QByteArray patternedStream(qsizetype size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
void write32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// A file with streams on both sides of the mini-stream cutoff and in nested storages.
QList<std::pair<QString, QByteArray>> sampleStreams() {
    return {
        {u"EncryptionInfo"_s, patternedStream(300, 1)},
        {u"EncryptedPackage"_s, patternedStream(60'000, 2)},
        {u"\x06"_s + u"DataSpaces/Version"_s, patternedStream(76, 3)},
        {u"\x06"_s + u"DataSpaces/TransformInfo/Strong/\x06Primary"_s, patternedStream(200, 4)},
        {u"Empty"_s, QByteArray()},
        {u"JustBelowCutoff"_s, patternedStream(4095, 5)},
        {u"AtCutoff"_s, patternedStream(4096, 6)},
        {u"OneByte"_s, patternedStream(1, 7)},
    };
}

QByteArray writeSample(int version) {
    CompoundFileWriter writer(version);
    for (const auto& [path, data] : sampleStreams())
        writer.addStream(path, data);
    return writer.finish();
}

} // namespace

TEST(CompoundFile, StreamsRoundTripInBothVersions) {
    for (int version : {3, 4}) {
        const CompoundFileReader reader(writeSample(version));
        EXPECT_EQ(reader.streamPaths().size(), sampleStreams().size()) << version;
        for (const auto& [path, data] : sampleStreams()) {
            ASSERT_TRUE(reader.hasStream(path)) << version << " " << path.toStdString();
            EXPECT_EQ(reader.stream(path), data) << version << " " << path.toStdString();
        }
        EXPECT_TRUE(reader.hasStream(u"encryptioninfo")) << "names are case-insensitive";
        EXPECT_FALSE(reader.hasStream(u"Missing"));
    }
}

TEST(CompoundFile, LargeFileListsAllocationSectorsBeyondTheHeader) {
    // Over 109 allocation sectors of 128 entries: the DIFAT chain is needed.
    const QByteArray big = patternedStream(9'000'000, 9);
    CompoundFileWriter writer;
    writer.addStream(u"Big"_s, big);
    const QByteArray file = writer.finish();
    EXPECT_GT(read32(file, 72), 0u) << "DIFAT sectors";
    EXPECT_EQ(CompoundFileReader(file).stream(u"Big"), big);

    if (const QString why = festeria::test::nodeToolsUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir dir;
    QFile out(dir.filePath(u"big.cfb"_s));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const auto result = festeria::test::runOfficeCrypto(
        {u"cfb-stream"_s, out.fileName(), u"Big"_s, dir.filePath(u"big.bin"_s)});
    ASSERT_TRUE(result.succeeded()) << result.errors.toStdString();
    QFile extracted(dir.filePath(u"big.bin"_s));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_TRUE(extracted.readAll() == big) << "an independent reader sees the same stream";
}

TEST(CompoundFile, SiblingTreeIsAValidRedBlackTree) {
    // Enough siblings for three levels; every path from the storage down must pass the same
    // number of black entries, and no red entry may have a red child.
    CompoundFileWriter writer;
    for (int i = 0; i < 12; ++i)
        writer.addStream(u"S%1"_s.arg(i), patternedStream(10, i));
    const QByteArray file = writer.finish();
    const qsizetype directory = (qsizetype(read32(file, 48)) + 1) * 512;
    auto entry = [&](quint32 i) {
        return directory + qsizetype(i) * 128;
    };
    std::function<int(quint32, bool)> blackHeight = [&](quint32 i, bool parentRed) -> int {
        if (i == 0xFFFFFFFF)
            return 0;
        const bool red = file[entry(i) + 67] == 0;
        EXPECT_FALSE(red && parentRed);
        const int left = blackHeight(read32(file, entry(i) + 68), red);
        const int right = blackHeight(read32(file, entry(i) + 72), red);
        EXPECT_EQ(left, right);
        return left + (red ? 0 : 1);
    };
    EXPECT_GT(blackHeight(read32(file, entry(0) + 76), false), 0);
}

TEST(CompoundFile, DamagedFilesFailCleanly) {
    const QByteArray valid = writeSample(3);
    const qsizetype fatAt = (qsizetype(read32(valid, 76)) + 1) * 512;
    const qsizetype directoryAt = (qsizetype(read32(valid, 48)) + 1) * 512;
    const auto findEntry = [&](QStringView name) {
        for (qsizetype at = directoryAt;; at += 128) {
            const quint16 nameBytes = qFromLittleEndian<quint16>(valid.constData() + at + 64);
            if (QStringView(reinterpret_cast<const char16_t*>(valid.constData() + at),
                            std::max(nameBytes / 2 - 1, 0)) == name)
                return at;
        }
    };
    const qsizetype bigEntry = findEntry(u"EncryptedPackage");
    const quint32 bigStart = read32(valid, bigEntry + 116);

    const struct {
        const char* damage;
        std::function<void(QByteArray&)> apply;
    } cases[] = {
        {"empty file",
         [](QByteArray& f) {
             f.clear();
         }},
        {"cut inside the header",
         [](QByteArray& f) {
             f.truncate(300);
         }},
        {"cut after the header",
         [](QByteArray& f) {
             f.truncate(1024);
         }},
        {"cut inside a stream",
         [](QByteArray& f) {
             f.truncate(f.size() - 3000);
         }},
        {"wrong signature",
         [](QByteArray& f) {
             f[0] = 'X';
         }},
        {"unknown version",
         [](QByteArray& f) {
             f[26] = 5;
         }},
        {"sector size of another version",
         [](QByteArray& f) {
             f[30] = 12;
         }},
        {"absurd allocation sector count",
         [](QByteArray& f) {
             write32(f, 44, 0xFFFFFFF0);
         }},
        {"allocation sector outside the file",
         [](QByteArray& f) {
             write32(f, 76, 0x00FFFFFF);
         }},
        {"DIFAT chain in a circle",
         [&](QByteArray& f) {
             // More allocation sectors than the header lists, continued in a DIFAT "sector"
             // that names itself as the next one.
             write32(f, 44, 115);
             write32(f, 68, read32(f, 48));
             write32(f, directoryAt + 508, read32(f, 48));
         }},
        {"directory chain outside the file",
         [](QByteArray& f) {
             write32(f, 48, 0x7FFFFFF0);
         }},
        {"stream chain in a circle",
         [&](QByteArray& f) {
             write32(f, fatAt + bigStart * 4 + 4, bigStart);
         }},
        {"stream chain outside the file",
         [&](QByteArray& f) {
             write32(f, fatAt + bigStart * 4, 0x00ABCDEF);
         }},
        {"stream longer than its chain",
         [&](QByteArray& f) {
             write32(f, bigEntry + 120, 0x7FFFFFFF);
         }},
        {"directory tree in a circle",
         [&](QByteArray& f) {
             write32(f, bigEntry + 68, quint32((bigEntry - directoryAt) / 128));
         }},
        {"sibling index outside the directory",
         [&](QByteArray& f) {
             write32(f, bigEntry + 72, 5000);
         }},
        {"bad name length",
         [&](QByteArray& f) {
             f[bigEntry + 64] = char(200);
         }},
        {"no root entry",
         [&](QByteArray& f) {
             f[directoryAt + 66] = 1;
         }},
    };
    for (const auto& c : cases) {
        QByteArray file = valid;
        c.apply(file);
        try {
            const CompoundFileReader reader(file);
            for (const QString& path : reader.streamPaths())
                reader.stream(path);
            ADD_FAILURE() << c.damage << ": no error";
        } catch (const CryptoError& e) {
            EXPECT_EQ(e.failure(), CryptoFailure::Damaged) << c.damage;
            EXPECT_TRUE(e.message().contains(u"damaged")) << c.damage;
        }
    }
}

TEST(CompoundFile, RandomDamageNeverCrashes) {
    // Whatever bytes change, the reader either reads or reports damage; the sanitizers watch
    // for overruns.
    const QByteArray valid = writeSample(3);
    std::mt19937 random(20261216);
    std::uniform_int_distribution<qsizetype> position(0, valid.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255), count(1, 8);
    for (int round = 0; round < 1500; ++round) {
        QByteArray file = valid;
        for (int n = count(random); n > 0; --n)
            file[position(random)] = char(byte(random));
        try {
            const CompoundFileReader reader(file);
            for (const QString& path : reader.streamPaths())
                reader.stream(path);
        } catch (const CryptoError&) {
        }
    }
}

TEST(CompoundFile, WriterRejectsBadPaths) {
    for (QString path : {u""_s, u"a//b"_s, u"ThisNameIsLongerThanThirtyOneChars"_s}) {
        CompoundFileWriter writer;
        writer.addStream(path, "x");
        EXPECT_THROW(writer.finish(), xl::Error) << path.toStdString();
    }
    CompoundFileWriter twice;
    twice.addStream(u"A/B"_s, "x");
    twice.addStream(u"a/b"_s, "y");
    EXPECT_THROW(twice.finish(), xl::Error);
}
