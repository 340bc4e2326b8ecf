#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace xl {
class Worksheet;
}

namespace optionfields {

// The basic-information text file of a linked start (KihonInfoTsv): Japanese Windows code page,
// CR LF lines, a header line and one event record of tab-separated fields 0 to 30.
inline constexpr int kBasicInfoFields = 31;

struct BasicInfoRecord {
    enum class State { Read, NoRecord, ShortRecord };
    State state = State::NoRecord;
    QStringList fields; // as the record holds them, every field kept whole
};

// Reads the file's bytes: line 1 is dropped, line 2 split at every tab, later lines ignored.
// A record of fewer than 31 fields is refused whole, so nothing of it is written.
BasicInfoRecord parseBasicInfoText(const QByteArray& bytes);

// Writes a read record onto sheet 1 ("1.ご婚礼情報" or "1.基本情報") as the basic-information import
// windows write their boxes: the dates, hours and minutes as the date or number their text reads
// as, every other field as literal text (an empty field empties its cell), the readings as the
// phonetic text of their whole names; the banquet name only in the banquet mode. The workbook password of field 29 is a secret: it is not
// written into the sheet but returned, for the save that encrypts the workbook with it.
QString writeBasicInfo(xl::Worksheet& sheet1, const BasicInfoRecord& record, bool banquetMode);

// The messages of the import.
QString missingBasicInfoFileMessage(const QString& path);
QString unreadableBasicInfoFileMessage(const QString& path);

} // namespace optionfields
