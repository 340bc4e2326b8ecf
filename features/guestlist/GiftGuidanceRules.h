#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace guestlist {

// One gift set of "7.集計表": its symbol (H) and up to seven items (I to O).
struct GiftSet {
    xl::Value symbol;
    std::array<xl::Value, 7> items;
};

// The validation list of the gift column: symbols 1 to 10 as they stand, empty ones included,
// comma-separated; with the extended symbols in use a comma follows symbol 10 and each filled
// symbol of 11 to 30 follows, each but the thirtieth with its comma.
QString giftSymbolList(const QStringList& symbols1to10, bool extended,
                       const QStringList& symbols11to30);

// A cell of a gift set counts when it is neither empty nor the number 0.
bool giftCellCounts(const xl::Value& value);

// The new guidance in the window's form (lines ended by CR LF): the heading, an empty line and
// one line per set whose symbol counts, "<symbol>：" then "　<item>" for each counted item.
QString giftGuidanceText(const std::vector<GiftSet>& sets);

// The guidance as the workbook's validation keeps it (lines separated by LF alone) and back.
QString guidanceToWorkbookForm(const QString& windowText);
QString guidanceToWindowForm(const QString& storedText);

// A validation's input message holds at most 255 characters.
inline constexpr int kInputMessageLimit = 255;
bool guidanceFitsInputMessage(const QString& windowText);

} // namespace guestlist
