// A zip entry's bytes: deflated in chunks that join into one stream, and read back whole or
// piece by piece with the same checks of size and checksum.
#include "xl/core/Error.h"
#include "xl/io/DeflateChunks.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

using namespace Qt::StringLiterals;
using namespace xl;
using namespace xl::io;

namespace {

// zlib's inflater, independent of the code under test; nothing unless the stream ends exactly
// at the end of `deflated`.
std::optional<QByteArray> inflated(const QByteArray& deflated) {
    z_stream s{};
    inflateInit2(&s, -MAX_WBITS);
    QByteArray out(4 << 20, Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
    s.avail_in = uInt(deflated.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    const int rc = inflate(&s, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && s.avail_in == 0;
    out.resize(qsizetype(s.total_out));
    inflateEnd(&s);
    return whole ? std::optional(out) : std::nullopt;
}

QByteArray xmlText(qsizetype size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += "<c r=\"A" + QByteArray::number(i) + "\" s=\"3\"><v>" +
                QByteArray::number(random() % 5000) + "</v></c>";
    return text.first(size);
}

QByteArray noise(qsizetype size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

} // namespace

TEST(DeflateChunks, ChunksJoinIntoOneStreamWhateverBitTheirBlocksEndOn) {
    // Texts of every length up to a few thousand bytes end their last block on every bit of a
    // byte; noise is stored rather than compressed, and ends on a byte.
    int endsOn[8] = {};
    for (int length = 1; length < 2400; length += 7) {
        SCOPED_TRACE(length);
        const QByteArray text = xmlText(length, unsigned(length));
        ChunkDeflater deflater(6);
        QByteArray whole;
        ASSERT_TRUE(deflater.compress(text, true, whole));
        const auto final = findFinalBlock(whole);
        ASSERT_TRUE(final);
        EXPECT_EQ((final->endBit + 7) / 8, whole.size());
        ++endsOn[final->endBit % 8];
        QByteArray joined;
        ASSERT_TRUE(deflater.compress(text, false, joined));
        ASSERT_TRUE(deflater.compress(noise(length, 7), false, joined));
        ASSERT_TRUE(deflater.compress(text, true, joined));
        EXPECT_EQ(inflated(joined), text + noise(length, 7) + text);
    }
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_GT(endsOn[bit], 0) << bit;
}

TEST(DeflateChunks, LargeMixedChunksAtEveryLevelInflateToTheirBytes) {
    for (const int level : {1, 3, 6, 9, 12}) {
        SCOPED_TRACE(level);
        ChunkDeflater deflater(level);
        QByteArray joined, expected;
        const QByteArray chunks[] = {xmlText(700000, 1), noise(90000, 2),
                                     xmlText(300000, 3) + noise(70000, 4), QByteArray("x"),
                                     QByteArray()};
        for (const QByteArray& chunk : chunks) {
            const bool last = &chunk == &chunks[std::size(chunks) - 1];
            ASSERT_TRUE(deflater.compress(chunk, last, joined));
            expected += chunk;
        }
        EXPECT_EQ(inflated(joined), expected);
    }
}

TEST(DeflateChunks, AStreamCutShortOrDamagedHasNoFinalBlock) {
    QByteArray whole;
    ASSERT_TRUE(ChunkDeflater(6).compress(xmlText(200000, 5), true, whole));
    EXPECT_TRUE(findFinalBlock(whole));
    EXPECT_FALSE(findFinalBlock(whole.first(whole.size() / 2)));
    EXPECT_FALSE(findFinalBlock(QByteArray()));
    EXPECT_FALSE(findFinalBlock(QByteArray("\x07", 1))); // the reserved block type
}

TEST(DeflateChunks, TheChecksumIsZipsCrc32) {
    const QByteArray text = xmlText(100000, 9);
    const auto zlibs =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
    EXPECT_EQ(crc32Of(text), zlibs);
    EXPECT_EQ(crc32Of(text.sliced(5000), crc32Of(text.first(5000))), zlibs);
}

namespace {

// A package of one part, deflated or stored, and where its central directory entry lies.
struct OnePart {
    QByteArray zip;
    qsizetype directoryEntry = 0;
};

// A little-endian field of a zip header.
template <typename Field> void put(QByteArray& out, Field v) {
    char bytes[sizeof v];
    qToLittleEndian(v, bytes);
    out.append(bytes, sizeof v);
}
void put16(QByteArray& out, quint16 v) {
    put(out, v);
}
void put32(QByteArray& out, quint32 v) {
    put(out, v);
}

OnePart storedPart(const QByteArray& data) {
    const QByteArray name = "part.xml";
    QByteArray zip;
    const auto header = [&](bool central) {
        put32(zip, central ? 0x02014b50 : 0x04034b50);
        if (central)
            put16(zip, 20);
        for (const quint16 v : {20, 0, 0, 0, 0})
            put16(zip, v);
        put32(zip, crc32Of(data));
        put32(zip, quint32(data.size()));
        put32(zip, quint32(data.size()));
        put16(zip, quint16(name.size()));
        put16(zip, 0);
        if (central) {
            for (int i = 0; i < 3; ++i)
                put16(zip, 0);
            put32(zip, 0);
            put32(zip, 0); // the local header's offset
        }
        zip += name;
    };
    header(false);
    zip += data;
    const qsizetype directory = zip.size();
    header(true);
    const qsizetype directorySize = zip.size() - directory;
    put32(zip, 0x06054b50);
    for (const quint16 v : {0, 0, 1, 1})
        put16(zip, v);
    put32(zip, quint32(directorySize));
    put32(zip, quint32(directory));
    put16(zip, 0);
    return {zip, directory};
}

OnePart deflatedPart(const QByteArray& data) {
    ZipWriter writer;
    writer.add(u"part.xml"_s, data);
    const QByteArray zip = writer.finish();
    return {zip, zip.lastIndexOf("PK\x01\x02")};
}

// The part read whole, and read in pieces of 1,000 bytes through its stream.
QByteArray readWhole(const QByteArray& zip) {
    ZipReader reader(zip);
    return reader.read(u"part.xml"_s);
}
// Read whole, checked by a checksum put together from its three thirds' (as a sheet's reader
// takes its cells' checksum on the way).
QByteArray readWholeCheckedByThirds(const QByteArray& zip) {
    ZipReader reader(zip);
    return reader.stream(u"part.xml"_s)->readAll([](QByteArrayView whole) {
        const qsizetype third = whole.size() / 3;
        const QByteArrayView middle = whole.sliced(third, third), last = whole.sliced(2 * third);
        return quint32(crc32_combine(
            crc32_combine(crc32Of(whole.first(third)), crc32Of(middle), z_off_t(middle.size())),
            crc32Of(last), z_off_t(last.size())));
    });
}
QByteArray readInPieces(const QByteArray& zip) {
    ZipReader reader(zip);
    const auto stream = reader.stream(u"part.xml"_s);
    QByteArray out;
    char buffer[1000];
    while (const qsizetype n = stream->read(buffer, sizeof buffer))
        out.append(buffer, n);
    stream->finish();
    return out;
}

} // namespace

TEST(ZipPartReading, WholeAndInPiecesGiveTheSameBytesAndRefuseTheSameDamage) {
    const QByteArray data = xmlText(300000, 11) + noise(5000, 12);
    // Fields of the central directory entry, which the reader trusts.
    constexpr int kCrc = 16, kCompressedSize = 20, kSize = 24;
    const auto changed = [](QByteArray zip, qsizetype at, qint32 by) {
        qToLittleEndian(qFromLittleEndian<quint32>(zip.constData() + at) + quint32(by),
                        zip.data() + at);
        return zip;
    };
    for (const auto& [kind, part] :
         {std::pair{"deflated", deflatedPart(data)}, std::pair{"stored", storedPart(data)}}) {
        SCOPED_TRACE(kind);
        const qsizetype entry = part.directoryEntry;
        ASSERT_EQ(part.zip.mid(entry, 4), QByteArray("PK\x01\x02"));
        EXPECT_EQ(readWhole(part.zip), data);
        EXPECT_EQ(readInPieces(part.zip), data);
        EXPECT_EQ(readWholeCheckedByThirds(part.zip), data);
        QByteArray badByte = part.zip;
        badByte[40 + part.zip.size() / 3] = char(badByte[40 + part.zip.size() / 3] ^ 0x55);
        const std::pair<const char*, QByteArray> damaged[] = {
            {"the checksum", changed(part.zip, entry + kCrc, 1)},
            {"a byte of the data", badByte},
            {"stated one byte shorter", changed(part.zip, entry + kSize, -1)},
            {"stated one byte longer", changed(part.zip, entry + kSize, 1)},
            {"cut short", changed(part.zip, entry + kCompressedSize, -100)},
        };
        for (const auto& [what, zip] : damaged) {
            SCOPED_TRACE(what);
            for (const auto read : {readWhole, readInPieces, readWholeCheckedByThirds}) {
                try {
                    read(zip);
                    ADD_FAILURE() << "a damaged part was read";
                } catch (const Error& e) {
                    EXPECT_TRUE(e.message().contains(u"damaged"_s)) << e.message().toStdString();
                }
            }
        }
    }
}
