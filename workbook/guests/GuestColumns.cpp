#include "workbook/guests/GuestColumns.h"

#include <span>

namespace guestcheck {

GuestColumns standardGuestColumns() {
    return {{0,  1,  3, 8, 9, 16, 18, 19, 20, 24, 25, 26, 27, 28, 29,
             30, 31, 5, 6, 7, 4,  2,  4,  14, 21, 22, 17, 32, 33, 36}};
}

namespace {

// How far a variant moves each of the three bands of fields that groups A, B and C split.
struct VariantShift {
    QStringView code;
    int sideBand;  // entries 3, 4 and 19: behind group A
    int dishBand;  // entries 5 to 8 and 23 to 26: behind groups A and B
    int tableBand; // entries 9 to 16 and 27 to 29: behind every group
};

constexpr VariantShift kShifts[] = {
    {u"1", 3, 3, 3},  {u"20", 0, 3, 3}, {u"21", 3, 6, 6}, {u"30", 0, 0, 2},
    {u"31", 3, 3, 5}, {u"50", 0, 3, 5}, {u"51", 3, 6, 8},
};

constexpr int kSideBand[] = {3, 4, 19};
constexpr int kDishBand[] = {5, 6, 7, 8, 23, 24, 25, 26};
constexpr int kTableBand[] = {9, 10, 11, 12, 13, 14, 15, 16, 27, 28, 29};

void shift(GuestColumns& columns, std::span<const int> entries, int by) {
    for (const int k : entries)
        columns.entry[std::size_t(k)] += by;
}

} // namespace

GuestColumns shiftedToVariant(const GuestColumns& standard, QStringView fieldConfigCode,
                              bool tableNameColumn) {
    GuestColumns columns = standard;
    for (const VariantShift& v : kShifts) {
        if (v.code != fieldConfigCode)
            continue;
        shift(columns, kSideBand, v.sideBand);
        shift(columns, kDishBand, v.dishBand);
        shift(columns, kTableBand, v.tableBand);
    }
    if (tableNameColumn)
        shift(columns, kTableBand, 1); // the table name stands before the table number
    return columns;
}

} // namespace guestcheck
