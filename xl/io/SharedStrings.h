#pragma once

#include "xl/model/Phonetics.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <bit>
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
        void add(const Use& other) {
            if (other.items.size() > items.size())
                items.resize(other.items.size());
            for (std::size_t i = 0; i < other.items.size(); ++i)
                items[i] |= other.items[i];
            references += other.references;
        }
        bool sharesAny(const Use& other) const {
            for (std::size_t i = 0; i < std::min(items.size(), other.items.size()); ++i)
                if (items[i] & other.items[i])
                    return true;
            return false;
        }
        std::size_t itemCount() const {
            std::size_t n = 0;
            for (const std::uint64_t word : items)
                n += std::size_t(std::popcount(word));
            return n;
        }
        friend bool operator==(const Use&, const Use&) = default;
    };

    // A table over one written before, in three steps, so that the sheets referring to its
    // items may keep their parts' bytes while the table holds only texts some cell shows:
    // startFrom takes the earlier items (false, and nothing taken, when two of them are one: a
    // table no writer of this engine made); keep notes what the save's cells will show, the
    // items of sheets taken as written before by their use and the texts of every other sheet;
    // settle then sizes the table at the texts kept. An item kept keeps its index where that
    // lies within the table, as does every item of a sheet taken as written before unless
    // settle returns it: the items settled beyond the table's end, which take free indices.
    // A text new to the table takes the lowest free index. Without startFrom every text
    // follows the ones before it.
    bool startFrom(const std::vector<Item>& items);
    void keep(const Use& use);
    void keep(const QString& text);
    void keep(const QString& text, const PhoneticText& phonetic);
    Use settle();
    // The index of a text, taken into the table when it is not there yet.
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
    void keepKey(const QString& key);
    int add(const QString& key, Item item);
    int freeIndex();
    QHash<QString, int> index_; // by text (and readings): the item's index, or its earlier one
    std::vector<Item> earlier_; // the items of the table started from
    Use kept_;                  // the earlier items the save's cells show
    QSet<QString> newKeys_;     // the texts new to the table that they show
    int size_ = -1;             // the settled size; -1 before settle, when texts just follow
    std::vector<Item> items_;
    std::vector<bool> filled_; // by index, in a settled table
    std::size_t nextFree_ = 0;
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
