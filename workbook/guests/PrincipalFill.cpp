#include "workbook/guests/PrincipalFill.h"

#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/PrincipalRows.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace guestcheck {

namespace {

struct VariantFront {
    QStringView code;
    std::vector<int> front; // the columns in front of the table number, left to right
};

// Column S (19) stands in "21" and "51" where the other variants have their counterpart of
// column M of "0"; it is filled there as well.
const VariantFront kFronts[] = {
    {u"0", {4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23}},
    {u"1", {4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26}},
    {u"20", {4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26}},
    {u"21", {4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 28, 29}},
    {u"30", {4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24, 25}},
    {u"31", {4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28}},
    {u"50", {4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28}},
    {u"51",
     {4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 28, 29, 30, 31}},
};

constexpr int kFirstPrincipalRow = 4;
constexpr int kBehindInputBlock = 10; // table number + 10: the first column behind the block

bool isEmptyText(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

} // namespace

std::optional<PrincipalFillColumns> principalFillColumns(QStringView fieldConfigCode,
                                                         bool tableNameColumn) {
    for (const VariantFront& variant : kFronts) {
        if (variant.code != fieldConfigCode)
            continue;
        const GuestColumns map =
            shiftedToVariant(standardGuestColumns(), fieldConfigCode, tableNameColumn);
        PrincipalFillColumns fill{variant.front, map.side()};
        for (int k = 0; k < 3; ++k)
            fill.columns.push_back(map.table() + kBehindInputBlock + k);
        return fill;
    }
    return std::nullopt;
}

int fillPrincipalRows(xl::Worksheet& source, xl::Worksheet& edited,
                      const PrincipalFillColumns& columns) {
    int written = 0;
    for (int row = kFirstPrincipalRow; row < kFirstPrincipalRow + kPrincipalRows; ++row) {
        const bool goBetweenRow = row >= kFirstPrincipalRow + 2;
        for (const int column : columns.columns) {
            if (column == columns.betweenRowsOnly && !goBetweenRow)
                continue;
            xl::Range target = edited.cells(row, column);
            if (!isEmptyText(target.value()))
                continue;
            target.setStoredValue(source.cells(row, column).value());
            ++written;
        }
    }
    return written;
}

} // namespace guestcheck
