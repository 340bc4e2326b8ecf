#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace xl {
class Worksheet;
}

// The settings cells of "6.式場・料理他" that the date settings read and write, each a choice of
// two words shown as a two-entry list.
namespace datesettings {

enum class Option {
    Warning,    // D75 締日警告: ＯＮ / ＯＦＦ
    Baisyaku,   // E106 媒酌人表記: 媒酌 / 媒妁
    TitleLine,  // E136 フリガナ表示: 肩書き / フリガナ
    PlaceCard,  // E138 席札フリガナ表示: 非表示 / 表示する
    Relation,   // O35 続柄表示: 非表示 / 表示
    KanaType,   // F320: カタカナ / ひらがな
    ReadingRow, // G322: ＯＦＦ / ＯＮ
};
inline constexpr int kOptionCount = 7;

// The order in which the dialog reads and writes them after the warning.
inline constexpr std::array<Option, kOptionCount> kAllOptions{
    Option::Warning,  Option::Baisyaku, Option::TitleLine, Option::PlaceCard,
    Option::Relation, Option::KanaType, Option::ReadingRow};

// The cell of an option on "6.式場・料理他".
QStringView optionCell(Option option);
// The list entries of an option, in list order.
std::array<QStringView, 2> optionEntries(Option option);
// The list position (0 or 1) that the cell's text selects; texts compare exactly.
int positionOfCellText(Option option, const QString& text);
// The word written for a list position; any position but 0 writes the second word.
QStringView cellWordOf(Option option, int position);

int readPosition(xl::Worksheet& venue, Option option);
void writePosition(xl::Worksheet& venue, Option option, int position);

} // namespace datesettings
