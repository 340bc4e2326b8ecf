#include "xl/io/DeflateChunks.h"

#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>

namespace xl::io {

namespace {

// Bits of a deflate stream, least significant first; past the end it reads zeros and says so.
class BitReader {
public:
    explicit BitReader(QByteArrayView bytes)
        : begin_(reinterpret_cast<const std::uint8_t*>(bytes.data()))
        , at_(begin_)
        , end_(begin_ + bytes.size()) {}

    // At least 56 bits in the buffer.
    void refill() {
        if (end_ - at_ >= 8) { // whole bytes up to 63 bits, from one load
            std::uint64_t next;
            std::memcpy(&next, at_, 8);
            buffer_ |= qFromLittleEndian(next) << count_;
            at_ += (63 - count_) / 8;
            count_ |= 56;
            return;
        }
        while (count_ <= 56) {
            buffer_ |= std::uint64_t(at_ < end_ ? *at_++ : (++beyond_, 0)) << count_;
            count_ += 8;
        }
    }
    std::uint32_t peek(int n) const { return std::uint32_t(buffer_ & ((1ull << n) - 1)); }
    void drop(int n) {
        buffer_ >>= n;
        count_ -= n;
    }
    std::uint32_t take(int n) {
        refill();
        const std::uint32_t v = peek(n);
        drop(n);
        return v;
    }
    void alignToByte() { drop(count_ % 8); }
    // Bits in the buffer, at least 56 after a refill.
    int available() const { return count_; }
    // Bits read so far.
    qint64 position() const { return (at_ - begin_ + beyond_) * 8 - count_; }
    bool overrun() const { return position() > (end_ - begin_) * 8; }
    // Far past the end: a stream cut short, whose zeros may decode for ever.
    bool exhausted() const { return beyond_ > 16; }

private:
    const std::uint8_t* begin_;
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    qint64 beyond_ = 0;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// A canonical Huffman code: codes of up to kFastBits bits found in one table lookup, longer
// ones by counting through the code lengths (rare: they are the rarest symbols). A symbol's
// extra bits (of a length or a distance) are skipped with its code, never read.
class Huffman {
public:
    static constexpr int kMaxBits = 15;
    static constexpr int kFastBits = 10;

    // False for lengths that do not form a code (an incomplete code is allowed, as in the
    // distance code of a block without matches). `extraBits` gives each symbol's, or nothing.
    bool build(const std::uint8_t* lengths, int symbols, int (*extraBits)(int) = nullptr) {
        count_.fill(0);
        for (int s = 0; s < symbols; ++s)
            ++count_[lengths[s]];
        count_[0] = 0;
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left = 2 * left - count_[len];
            if (left < 0)
                return false; // over-subscribed
        }
        std::array<int, kMaxBits + 2> offset{};
        for (int len = 1; len <= kMaxBits; ++len)
            offset[len + 1] = offset[len] + count_[len];
        for (int s = 0; s < symbols; ++s)
            if (lengths[s])
                symbol_[std::size_t(offset[lengths[s]]++)] = std::uint16_t(s);
        extraBits_ = extraBits;
        fast_.fill(0);
        // Codes in canonical order, written bit-reversed (the stream sends them first bit first).
        int code = 0, index = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int i = 0; i < count_[len]; ++i, ++code, ++index) {
                int reversed = 0;
                for (int b = 0; b < len; ++b)
                    reversed |= ((code >> b) & 1) << (len - 1 - b);
                const int symbol = symbol_[std::size_t(index)];
                const std::uint32_t entry =
                    std::uint32_t(symbol) << 5 | std::uint32_t(len + extra(symbol));
                for (int fill = reversed; fill < (1 << kFastBits); fill += 1 << len)
                    fast_[std::size_t(fill)] = entry;
            }
            code <<= 1;
        }
        return true;
    }

    // The next symbol, its code and extra bits skipped, or -1 for bits that are no code. The
    // reader holds at least kMaxBits + 13 bits.
    int skip(BitReader& in) const {
        const std::uint32_t entry = fast_[in.peek(kFastBits)];
        if (entry) {
            in.drop(int(entry & 31));
            return int(entry >> 5);
        }
        const std::uint32_t bits = in.peek(kMaxBits);
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= int(bits >> (len - 1)) & 1;
            const int count = count_[len];
            if (code - count < first) {
                const int symbol = symbol_[std::size_t(index + code - first)];
                in.drop(len + extra(symbol));
                return symbol;
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    int extra(int symbol) const { return extraBits_ ? extraBits_(symbol) : 0; }

    std::array<int, kMaxBits + 1> count_{};
    std::array<std::uint16_t, 288> symbol_{};
    std::array<std::uint32_t, 1 << kFastBits> fast_{};
    int (*extraBits_)(int) = nullptr;
};

int lengthExtraBits(int symbol) { // 257 … 285 (literals and the end have none)
    return symbol < 265 || symbol >= 285 ? 0 : (symbol - 261) / 4;
}
int distanceExtraBits(int symbol) { // 0 … 29
    return symbol < 4 || symbol > 29 ? 0 : symbol / 2 - 1;
}

// Walks one block's codes up to its end-of-block code. A refill leaves room for several codes:
// a literal or a length with its extra bits takes at most 20 bits, a distance with its 28.
bool skipCodes(BitReader& in, const Huffman& lengths, const Huffman& distances) {
    constexpr int kLengthBits = Huffman::kMaxBits + 5;
    constexpr int kDistanceBits = Huffman::kMaxBits + 13;
    for (;;) {
        in.refill();
        if (in.exhausted())
            return false;
        do {
            const int symbol = lengths.skip(in);
            if (symbol < 256) {
                if (symbol < 0)
                    return false;
                continue;
            }
            if (symbol == 256)
                return !in.overrun();
            if (symbol > 285)
                return false;
            if (in.available() < kDistanceBits) {
                in.refill();
                if (in.exhausted())
                    return false;
            }
            const int distance = distances.skip(in);
            if (distance < 0 || distance > 29)
                return false;
        } while (in.available() >= kLengthBits);
    }
}

bool readDynamicCodes(BitReader& in, Huffman& lengths, Huffman& distances) {
    const int literalCodes = int(in.take(5)) + 257;
    const int distanceCodes = int(in.take(5)) + 1;
    const int lengthCodes = int(in.take(4)) + 4;
    if (literalCodes > 286 || distanceCodes > 30)
        return false;
    static constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                   11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengths{};
    for (int i = 0; i < lengthCodes; ++i)
        codeLengths[std::size_t(kOrder[std::size_t(i)])] = std::uint8_t(in.take(3));
    Huffman lengthCode;
    if (!lengthCode.build(codeLengths.data(), 19))
        return false;
    std::array<std::uint8_t, 286 + 30> all{};
    const int total = literalCodes + distanceCodes;
    for (int i = 0; i < total;) {
        in.refill();
        const int symbol = lengthCode.skip(in);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            all[std::size_t(i++)] = std::uint8_t(symbol);
            continue;
        }
        int repeat = 0;
        std::uint8_t value = 0;
        if (symbol == 16) {
            if (i == 0)
                return false;
            value = all[std::size_t(i - 1)];
            repeat = 3 + int(in.take(2));
        } else if (symbol == 17) {
            repeat = 3 + int(in.take(3));
        } else {
            repeat = 11 + int(in.take(7));
        }
        if (i + repeat > total)
            return false;
        while (repeat--)
            all[std::size_t(i++)] = value;
    }
    if (all[256] == 0)
        return false; // no end-of-block code
    return lengths.build(all.data(), literalCodes, lengthExtraBits) &&
           distances.build(all.data() + literalCodes, distanceCodes, distanceExtraBits) &&
           !in.overrun();
}

} // namespace

std::optional<FinalBlock> findFinalBlock(QByteArrayView stream) {
    BitReader in(stream);
    Huffman lengths, distances;
    for (;;) {
        const qint64 header = in.position();
        const bool final = in.take(1) != 0;
        switch (in.take(2)) {
        case 0: { // stored
            in.alignToByte();
            const std::uint32_t size = in.take(16);
            if ((size ^ in.take(16)) != 0xFFFF)
                return std::nullopt;
            for (std::uint32_t i = 0; i < size; ++i)
                in.take(8);
            break;
        }
        case 1: { // fixed codes
            static const auto fixed = [] {
                std::array<std::uint8_t, 288 + 30> all{};
                for (int s = 0; s < 288; ++s)
                    all[std::size_t(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
                for (int s = 0; s < 30; ++s)
                    all[std::size_t(288 + s)] = 5;
                std::pair<Huffman, Huffman> codes;
                codes.first.build(all.data(), 288, lengthExtraBits);
                codes.second.build(all.data() + 288, 30, distanceExtraBits);
                return codes;
            }();
            if (!skipCodes(in, fixed.first, fixed.second))
                return std::nullopt;
            break;
        }
        case 2:
            if (!readDynamicCodes(in, lengths, distances) || !skipCodes(in, lengths, distances))
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
        if (in.overrun())
            return std::nullopt;
        if (final)
            return FinalBlock{header, in.position()};
    }
}

ChunkDeflater::ChunkDeflater(int level)
    : compressor_(libdeflate_alloc_compressor(level)) {}

ChunkDeflater::~ChunkDeflater() {
    libdeflate_free_compressor(compressor_);
}

bool ChunkDeflater::compress(QByteArrayView input, bool last, QByteArray& output) {
    if (!compressor_)
        return false;
    const qsizetype start = output.size();
    const auto bound =
        qsizetype(libdeflate_deflate_compress_bound(compressor_, size_t(input.size())));
    output.resize(start + bound + 5);
    const std::size_t written =
        libdeflate_deflate_compress(compressor_, input.data(), std::size_t(input.size()),
                                    output.data() + start, std::size_t(bound));
    if (written == 0)
        return false;
    qsizetype end = start + qsizetype(written);
    if (!last) {
        const auto final = findFinalBlock(QByteArrayView(output).sliced(start, qsizetype(written)));
        if (!final)
            return false;
        auto* bytes = reinterpret_cast<std::uint8_t*>(output.data() + start);
        bytes[final->headerBit / 8] &= std::uint8_t(~(1u << (final->headerBit % 8)));
        // An empty stored block: three bits of header (not final, stored) where the stream
        // ended, then on the next byte its length 0 and the length's complement.
        const int used = int(final->endBit % 8);
        end = start + qsizetype(final->endBit / 8);
        if (used > 0) {
            bytes[end - start] &= std::uint8_t((1u << used) - 1);
            ++end;
        }
        if (used == 0 || used > 5)
            output[end++] = 0;
        for (const char c : {'\0', '\0', '\xff', '\xff'})
            output[end++] = c;
    }
    output.resize(end);
    return true;
}

quint32 crc32Of(QByteArrayView bytes, quint32 crc) {
    return libdeflate_crc32(crc, bytes.data(), std::size_t(bytes.size()));
}

} // namespace xl::io
