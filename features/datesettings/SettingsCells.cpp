#include "features/datesettings/SettingsCells.h"

#include "features/datesettings/DateSettingsTexts.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace datesettings {
namespace {

struct OptionRow {
    QStringView cell;
    QStringView entries[2];
    QStringView words[2];  // written for positions 0 and 1
    QStringView matchWord; // a cell holding this text selects `matchPosition`, any other text
    int matchPosition;     // the other position
};

const OptionRow& optionRow(Option option) {
    namespace t = texts;
    static const std::array<OptionRow, kOptionCount> rows{{
        {u"D75", {t::kOn, t::kOff}, {t::kOn, t::kOff}, t::kOn, 0},
        {u"E106",
         {t::kBaisyaku1, t::kBaisyaku2},
         {t::kWordBaisyaku, t::kWordBaisyaku2},
         t::kWordBaisyaku,
         0},
        {u"E136", {t::kTitle1, t::kReading2}, {t::kWordTitle, t::kWordReading}, t::kWordTitle, 0},
        {u"E138",
         {t::kHidden1, t::kShown2},
         {t::kWordHidden, t::kWordShownLong},
         t::kWordHidden,
         0},
        {u"O35", {t::kHidden1, t::kShown2}, {t::kWordHidden, t::kWordShown}, t::kWordHidden, 0},
        {u"F320",
         {t::kKatakana1, t::kHiragana2},
         {t::kWordKatakana, t::kWordHiragana},
         t::kWordHiragana,
         1},
        {u"G322", {t::kOff1, t::kOn2}, {t::kOff, t::kOn}, t::kOn, 1},
    }};
    return rows[std::size_t(option)];
}

} // namespace

QStringView optionCell(Option option) {
    return optionRow(option).cell;
}

std::array<QStringView, 2> optionEntries(Option option) {
    const OptionRow& row = optionRow(option);
    return {row.entries[0], row.entries[1]};
}

int positionOfCellText(Option option, const QString& text) {
    const OptionRow& row = optionRow(option);
    return text == row.matchWord ? row.matchPosition : 1 - row.matchPosition;
}

QStringView cellWordOf(Option option, int position) {
    return optionRow(option).words[position == 0 ? 0 : 1];
}

int readPosition(xl::Worksheet& venue, Option option) {
    return positionOfCellText(option, venue.range(optionCell(option)).value().toString());
}

void writePosition(xl::Worksheet& venue, Option option, int position) {
    venue.range(optionCell(option)).setLiteral(cellWordOf(option, position).toString());
}

} // namespace datesettings
