#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace guestlist {

// The export sheet for the outside seat-planning application: one row of 52 columns per seated
// guest. These are its rules, without a workbook.
inline constexpr int kExportColumns = 52;
inline constexpr QStringView kExportSheetName = u"招待者一覧（Velkaro）";

// The name split at the later of the first half-width and the first full-width blank: family
// name before it, given name after; without a blank the whole name is the family name.
struct SplitName {
    QString family;
    QString given;
    friend bool operator==(const SplitName&, const SplitName&) = default;
};
SplitName splitName(const QString& name);

// The relation up to the control character, when the relation display is not "表示".
QString relationShown(const QString& relation, const QString& display, const QString& control);

// The first of the ten gift symbols (five dish symbols) equal to the guest's, 1-based; one past
// the list when none is.
int symbolPosition(const QString& symbol, const QStringList& symbols);

// The half of the table (1 left, 2 right) and the seat within it, for a seat of a table whose
// halves hold `halfSize` seats (seats per table × link count ÷ 2, which may be a half number).
struct HalfSeat {
    int half = 0;
    double seat = 0;
    friend bool operator==(const HalfSeat&, const HalfSeat&) = default;
};
HalfSeat halfSeat(double seat, double halfSize);

// The tables in the order of their stored numbers (column K of their rows): entry k (1-based)
// is the table whose number stands k-th; tables without a number come last, in their order.
std::vector<int> tableOrder(const std::vector<xl::Value>& storedNumbers);

} // namespace guestlist
