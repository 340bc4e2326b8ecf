#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

namespace xl::io {

// Equal texts of a part's inline-string cells (or of the texts its formulas stored) as one
// shared string each, keyed by the bytes the file wrote them in: a guest list written with
// inline strings, or its formulas' texts, repeats its texts thousands of times, and one string
// per distinct text (as shared strings give) saves a string per cell and the decoding of each
// repeat. Bounded: past its limits a text is decoded, not kept.
class InternedTexts {
public:
    struct Text {
        QString plain; // the characters as the XML gives them
        QString value; // with the file format's "_xHHHH_" escapes undone
    };

    // The text for `raw`, made by `decode(raw)` the first time it is seen.
    template <typename Decode> const Text& get(QByteArrayView raw, Decode&& decode) {
        const std::string_view key(raw.data(), std::size_t(raw.size()));
        if (const auto it = texts_.find(key); it != texts_.end())
            return it->second;
        scratch_ = decode(raw);
        if (raw.size() > kLongestKept || texts_.size() >= kMostKept)
            return scratch_;
        return texts_.emplace(std::string(key), scratch_).first->second;
    }

private:
    static constexpr qsizetype kLongestKept = 1024;
    static constexpr std::size_t kMostKept = 1 << 20;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, Text, Hash, std::equal_to<>> texts_;
    Text scratch_;
};

} // namespace xl::io
