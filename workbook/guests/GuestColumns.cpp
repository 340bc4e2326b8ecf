#include "workbook/guests/GuestColumns.h"

#include "workbook/guests/GuestVariants.h"

#include <span>

namespace guests {

GuestColumns standardGuestColumns() {
    return {{0,  1,  3, 8, 9, 16, 18, 19, 20, 24, 25, 26, 27, 28, 29,
             30, 31, 5, 6, 7, 4,  2,  4,  14, 21, 22, 17, 32, 33, 36}};
}

GuestColumns fieldOrderColumns() {
    GuestColumns columns;
    for (std::size_t k = 1; k < columns.entry.size(); ++k)
        columns.entry[k] = int(k);
    return columns;
}

namespace {

// The field-map entries move in three bands, each as far as a standard column of the band moves
// in the variant: the side band behind group A, the dish band behind groups A and B, the table
// band behind every group and the table-name column.
struct Band {
    int standardColumn;
    std::span<const int> entries;
};

constexpr int kSideBand[] = {3, 4, 19};
constexpr int kDishBand[] = {5, 6, 7, 8, 23, 24, 25, 26};
constexpr int kTableBand[] = {9, 10, 11, 12, 13, 14, 15, 16, 27, 28, 29};
constexpr Band kBands[] = {
    {standardcol::kKin, kSideBand}, {10, kDishBand}, {standardcol::kTable, kTableBand}};

} // namespace

GuestColumns shiftedToVariant(const GuestColumns& standard, QStringView fieldConfigCode,
                              bool tableNameColumn) {
    static const GuestVariant kNoGroup{u"", u"", false, false, false};
    const GuestVariant* found = guestVariant(fieldConfigCode);
    const GuestVariant& variant = found ? *found : kNoGroup; // any other code: no group
    GuestColumns columns = standard;
    for (const Band& band : kBands) {
        const int by =
            variantColumn(variant, tableNameColumn, band.standardColumn) - band.standardColumn;
        for (const int k : band.entries)
            columns.entry[std::size_t(k)] += by;
    }
    return columns;
}

} // namespace guests
