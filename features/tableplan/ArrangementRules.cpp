/*
 * Works out cell places, sizes, page rows and colour numbers from the values passed in, without
 * touching a sheet or keeping state between calls.
 */
#include "features/tableplan/ArrangementRules.h"

#include "xl/core/CellAddress.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tableplan {

QString signedNumberText(long long number) {
    return number < 0 ? QString::number(number) : u" "_s + QString::number(number);
}

// With 9 columns, box 12 gives row 2, column 3, and an Across link of 2 tables reaches column 4.
// Box 0 has no place, so callers skip it.
StoredPlace storedPlace(const tables::GridShape& shape, const tables::GridTable& table) {
    // Row and column within the table's own page.
    const int b = shape.pages > 1 ? (table.box - 1) % shape.pageBoxCount() + 1 : table.box;
    StoredPlace place;
    // Box 18 divides evenly: 18 / 9 = 2 is already the row, without the + 1 used below.
    if (b % shape.columns == 0) {
        // The last grid column: the remainder 0 stands for the column itself.
        place = {b / shape.columns, shape.columns, shape.columns};
    } else {
        place = {b / shape.columns + 1, b % shape.columns, b % shape.columns};
        if (table.link == tables::LinkType::Across)
            place.rightmost = place.column + table.count - 1;
    }
    return place;
}

QString lastSeatColumnLetters(int rightmost) {
    // Grid column 9 gives 9 * 26 + 2 = 236, column IB.
    return xl::columnLetters(rightmost * 26 + 2);
}

AutoAdjustment autoAdjustment(int longestTitle, double defaultWidth) {
    AutoAdjustment adjustment;
    // 25 characters add (25 - 21) / 2.0 * 0.29 = 0.58; 22 add nothing.
    adjustment.width =
        longestTitle > 22 ? defaultWidth + (longestTitle - 21) / 2.0 * 0.29 : defaultWidth;
    if (longestTitle >= 11)
        adjustment.rowHeight = 13.6;
    return adjustment;
}

long long roundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value)); // the default rounding is to even
}

int placeCardPageRow(int seatsPerTable, int widestAcrossLink) {
    // 7 seats and link 1 give 3.5, rounded to 4, so row 86.
    const long long pairs = roundHalfEven(seatsPerTable * widestAcrossLink / 2.0);
    return 82 + int(std::min<long long>(pairs, 20));
}

std::optional<unsigned> colorNumber(const QString& colorText) {
    QStringView digits(colorText);
    if (digits.startsWith(u"&H", Qt::CaseInsensitive))
        digits = digits.mid(2);
    else if (digits.startsWith(u"H", Qt::CaseInsensitive))
        digits = digits.mid(1);
    // A prefix without digits ends here as well.
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    bool ok = false;
    const unsigned number = digits.toUInt(&ok, 16);
    return ok ? std::optional<unsigned>(number) : std::nullopt;
}

} // namespace tableplan
