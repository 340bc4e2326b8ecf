#pragma once

#include "workbook/numbers/SeatSheetSizes.h"
#include "workbook/tables/ArrangementGrid.h"

#include <QString>

// The arithmetic of the arrangement that stands apart from windows and sheets.
namespace tableplan {

// A number as the dialog shows it in its boxes and counters: one blank where a minus sign would
// stand, then the digits (" 3", "-3").
QString signedNumberText(long long number);

// Where the store puts a table: grid row N, grid column O and the rightmost column R it covers.
struct StoredPlace {
    int row = 0;
    int column = 0;
    int rightmost = 0;
    friend bool operator==(const StoredPlace&, const StoredPlace&) = default;
};
StoredPlace storedPlace(const tables::GridShape& shape, const tables::GridTable& table);

// The letters of the last seat-input column that an arrangement reaching grid column
// `rightmost` uses: 26 sheet columns to a grid column, from column B.
QString lastSeatColumnLetters(int rightmost);

// The ▲/▼ buttons of the seat-input sheet's column width and row height.
using numbers::kColumnWidthLimits;
using numbers::kRowHeightLimits;
using numbers::leadingNumber;
using numbers::SizeLimits;
using numbers::sizeText;
using numbers::stepDown;
using numbers::stepUp;

// The automatic column adjustment for the longest guest title of `longestTitle` characters:
// the width to apply and, for titles of 11 characters or more, the row height 13.6.
struct AutoAdjustment {
    double width = 0;
    std::optional<double> rowHeight;
};
AutoAdjustment autoAdjustment(int longestTitle, double defaultWidth);

// The row of the place-card page table on "6.式場・料理他" for `seatsPerTable` and the widest
// horizontal link: 82 + seat pairs across, at most 20 pairs.
int placeCardPageRow(int seatsPerTable, int widestAcrossLink);

// Banker's rounding of the runtime's conversions to whole numbers.
long long roundHalfEven(double value);

// The colour number of the dialog's colour literals, "&H" (or "H") and up to six hexadecimal
// digits of the number (blue, green, red); nullopt when the text is not hexadecimal. The palette
// and attribute texts of tables are converted by workbook/colors.
std::optional<unsigned> colorNumber(const QString& colorText);

} // namespace tableplan
