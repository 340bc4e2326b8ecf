#pragma once

#include "xl/model/Phonetics.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace xl::io {

// The shared-strings part: every text of the workbook's cells once, referred to by index. A
// text with phonetic text (furigana) is an item of its own, its readings in runs after it.
class SharedStringsWriter {
public:
    int indexOf(const QString& text);
    int indexOf(const QString& text, const PhoneticText& phonetic);
    bool isEmpty() const { return items_.empty(); }
    QByteArray toXml() const;

private:
    struct Item {
        QString text;
        std::optional<PhoneticText> phonetic;
    };
    int add(const QString& key, Item item);
    QHash<QString, int> index_;
    std::vector<Item> items_;
    int references_ = 0;
};

struct SharedStringsRead {
    std::vector<QString> strings;
    std::map<int, PhoneticText> phonetics; // by item index, for the items that have readings
    int richTextItems = 0;                 // items whose character formatting was not kept
};

// The memory the texts of one workbook's shared strings may take once read (UTF-16 and a string's
// own overhead): a part that unpacks to a gigabyte of text is refused with an error that says so,
// rather than taking several gigabytes.
constexpr qint64 kSharedStringsMemoryLimit = 512LL << 20;

SharedStringsRead readSharedStrings(const QByteArray& xml,
                                    qint64 memoryLimit = kSharedStringsMemoryLimit);

} // namespace xl::io
