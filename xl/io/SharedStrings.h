#pragma once

#include "xl/model/Phonetics.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace xl::io {

// The shared-strings part: every text of the workbook's cells once, referred to by index. A
// text with phonetic text (furigana) is an item of its own, its readings in runs after it.
class SharedStringsWriter {
public:
    struct Item {
        QString text;
        std::optional<PhoneticText> phonetic;
    };
    // Which items some cells refer to (a bit each, by index), and how often.
    struct Use {
        std::vector<std::uint64_t> items;
        qint64 references = 0;
        bool refers(int index) const {
            return std::size_t(index / 64) < items.size() &&
                   (items[std::size_t(index / 64)] >> (index % 64) & 1);
        }
        void note(int index) {
            const auto word = std::size_t(index / 64);
            if (word >= items.size())
                items.resize(word + 1);
            items[word] |= std::uint64_t(1) << (index % 64);
            ++references;
        }
        friend bool operator==(const Use&, const Use&) = default;
    };

    // Starts from the items of a table written before, each under its index, so that the
    // sheets referring to them may keep their parts' bytes; later texts follow them. False, and
    // nothing taken, when two of the items are one (a table no writer of this engine made).
    bool seed(const std::vector<Item>& items);
    int indexOf(const QString& text);
    int indexOf(const QString& text, const PhoneticText& phonetic);
    // The references of one sheet's cells, from beginSheet to endSheet.
    void beginSheet();
    Use endSheet();
    // The references of a sheet whose part is taken as written before.
    void addUse(const Use& use);
    // The items some sheet refers to.
    const Use& used() const { return used_; }
    const std::vector<Item>& items() const { return items_; }
    bool isEmpty() const { return items_.empty(); }
    QByteArray toXml() const;

private:
    int add(const QString& key, Item item);
    QHash<QString, int> index_;
    std::vector<Item> items_;
    Use used_;
    std::optional<Use> sheet_;
};

struct SharedStringsRead {
    std::vector<QString> strings;
    std::map<int, PhoneticText> phonetics; // by item index, for the items that have readings
    int richTextItems = 0;                 // items whose character formatting was not kept
    // The part's own counts (count, uniqueCount), -1 where it gives none.
    qint64 references = -1;
    qint64 uniqueItems = -1;
};

// The memory the texts of one workbook's shared strings may take once read (UTF-16 and a string's
// own overhead): a part that unpacks to a gigabyte of text is refused with an error that says so,
// rather than taking several gigabytes.
constexpr qint64 kSharedStringsMemoryLimit = 512LL << 20;

SharedStringsRead readSharedStrings(const QByteArray& xml,
                                    qint64 memoryLimit = kSharedStringsMemoryLimit);

} // namespace xl::io
