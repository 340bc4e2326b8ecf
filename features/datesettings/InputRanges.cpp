#include "features/datesettings/InputRanges.h"

#include "workbook/firstsheet/HistoryRows.h"
#include "workbook/guests/GuestVariants.h"
#include "xl/core/CellAddress.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

constexpr int kPrincipalsRow = 4;
constexpr int kThirdPrincipalRow = 6; // the go-between's row
constexpr int kFirstGuestRow = 8;
constexpr int kLastGuestRow = 1003;

// The rows a field takes input in: from `weddingTop` (wedding) or `banquetTop` down to the last
// guest. The wedding's principals' rows hold formulas of sheet 1 in some fields.
struct InputField {
    int firstColumn; // standard columns
    int lastColumn;
    int weddingTop;
    int banquetTop;
};

// The standard list's input fields ("環境設定" rows 144 to 172 give its columns).
constexpr InputField kStandardInputFields[] = {
    {3, 3, kFirstGuestRow, kFirstGuestRow},       // name (rows 4 to 7 from sheet 1)
    {4, 5, kPrincipalsRow, kPrincipalsRow},       // honorific, category
    {6, 6, kFirstGuestRow, kFirstGuestRow},       // reading
    {7, 7, kPrincipalsRow, kPrincipalsRow},       // relatives mark
    {8, 8, kThirdPrincipalRow, kPrincipalsRow},   // side
    {9, 9, kFirstGuestRow, kPrincipalsRow},       // relation or title
    {10, 15, kPrincipalsRow, kPrincipalsRow},     // postal code to post or hand delivery
    {16, 16, kFirstGuestRow, kPrincipalsRow},     // attendance
    {17, 17, kThirdPrincipalRow, kPrincipalsRow}, // ceremony
    {18, 23, kPrincipalsRow, kPrincipalsRow},     // child mark to short name
    {33, 36, kPrincipalsRow, kPrincipalsRow},     // rank, memos, remarks
};

// Every field group of the variant takes input in its three columns from the principals' row.
constexpr int kGroupFields = 3;

QString columnRange(int firstColumn, int lastColumn, int top, int bottom) {
    return u"%1%2:%3%4"_s.arg(xl::columnLetters(firstColumn))
        .arg(top)
        .arg(xl::columnLetters(lastColumn))
        .arg(bottom);
}

QString rowsRange(int top, int bottom) {
    return u"B%1:J%2"_s.arg(top).arg(bottom);
}

} // namespace

QStringList firstSheetInputRanges(bool banquetMode) {
    QStringList ranges{u"C3"_s,  u"D6:E6"_s,   u"H6:I6"_s, u"D9:E9"_s, u"H9:I9"_s,  u"D12"_s,
                       u"F12"_s, u"D13:E13"_s, u"D14"_s,   u"D15"_s,   u"F15"_s,    u"D16:E16"_s,
                       u"D17"_s, u"D18"_s,     u"D20"_s,   u"H20"_s,   u"B22:J27"_s};
    if (banquetMode)
        ranges.prepend(u"C2"_s); // the banquet's name
    return ranges;
}

std::optional<QStringList> guestListInputRanges(QStringView variantCode, bool tableNameColumn,
                                                bool banquetMode) {
    const guestcheck::GuestVariant* variant = guestcheck::guestVariant(variantCode);
    if (!variant)
        return std::nullopt;
    // The top row of each column's input, by column.
    std::map<int, int> tops;
    for (const InputField& field : kStandardInputFields)
        for (int standard = field.firstColumn; standard <= field.lastColumn; ++standard)
            tops[guestcheck::variantColumn(*variant, tableNameColumn, standard)] =
                banquetMode ? field.banquetTop : field.weddingTop;
    for (const guestcheck::OptionGroup& group : guestcheck::optionGroups()) {
        if (!variant->has(group))
            continue;
        const int first = guestcheck::groupPlacement(*variant, group).firstColumn;
        for (int column = first; column < first + kGroupFields; ++column)
            tops[column] = kPrincipalsRow;
    }
    // Neighbouring columns with the same rows make one range.
    QStringList ranges;
    for (auto it = tops.begin(); it != tops.end();) {
        auto last = it;
        while (std::next(last) != tops.end() && std::next(last)->first == last->first + 1 &&
               std::next(last)->second == it->second)
            ++last;
        ranges << columnRange(it->first, last->first, it->second, kLastGuestRow);
        it = std::next(last);
    }
    return ranges;
}

QStringList historyRanges(int lastLineRow) {
    const int continuation = firstsheet::historyContinuationRow();
    const int lastRow = std::max(firstsheet::lastLaidOutHistoryRow(), lastLineRow);
    return {rowsRange(firstsheet::kFirstHistoryRow, firstsheet::lastUpperHistoryRow()),
            rowsRange(continuation, lastRow)};
}

QStringList unwrittenHistoryRanges(int lastLineRow) {
    const int continuation = firstsheet::historyContinuationRow();
    const int lastLaidOut = firstsheet::lastLaidOutHistoryRow();
    QStringList ranges;
    const int next = firstsheet::nextHistoryRow(lastLineRow);
    if (next <= firstsheet::lastUpperHistoryRow()) {
        ranges << rowsRange(next, firstsheet::lastUpperHistoryRow());
        ranges << rowsRange(continuation, lastLaidOut);
    } else if (next <= lastLaidOut) {
        ranges << rowsRange(next, lastLaidOut);
    }
    return ranges;
}

} // namespace datesettings
