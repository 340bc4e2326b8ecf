#pragma once

#include "xl/core/XmlReader.h"

#include <QByteArrayView>
#include <QRandomGenerator>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace xl {

// What a reader makes of elements that repeat byte for byte in a part (the 10,000 chairs of a
// drawing share one text body and one outline), kept by the elements' bytes so that each is read
// once: equal bytes standing where XmlReader::repeatableElement vouches for them read the same,
// faults included (the first reading of them had none). The part's bytes outlive the reader's
// use of this. The value must depend on the element's bytes alone, not on what the reader
// read before.
template <typename T> class RepeatedElements {
public:
    // The value of the current element: `readElement()` reads it (consuming the element) the
    // first time its bytes occur; later the value kept is given and the element skipped.
    template <typename Read> T read(XmlReader& r, Read&& readElement) {
        const QByteArrayView bytes = r.repeatableElement();
        if (!bytes.isNull()) {
            if (const auto known = known_.find(bytes); known != known_.end()) {
                r.skipRepeated(bytes);
                return known->second;
            }
        }
        T value = std::forward<Read>(readElement)();
        if (!bytes.isNull() && known_.size() < kMostKept && r.readExactly(bytes))
            known_.emplace(bytes, value);
        return value;
    }

private:
    // Enough for a large plan's kinds of shape; a part of ever new elements keeps no more.
    static constexpr std::size_t kMostKept = 4096;
    // Eight bytes a step, mixed by a multiplication: a few instructions for each, where the
    // elements run to hundreds of bytes. Seeded at random, so that a file cannot be made of
    // elements that all fall together (the values found never depend on it).
    struct Hash {
        std::uint64_t seed = 0;
        std::size_t operator()(QByteArrayView bytes) const {
            constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
            std::uint64_t h = (seed | 1) ^ std::uint64_t(bytes.size());
            const char* p = bytes.data();
            qsizetype left = bytes.size();
            for (; left >= 8; p += 8, left -= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                h = (h ^ word) * kMix;
                h ^= h >> 29;
            }
            std::uint64_t word = 0;
            std::memcpy(&word, p, std::size_t(left));
            h = (h ^ word) * kMix;
            return std::size_t(h ^ (h >> 32));
        }
    };
    std::unordered_map<QByteArrayView, T, Hash> known_{
        0, Hash{QRandomGenerator::global()->generate64()}};
};

} // namespace xl
