#pragma once

#include <QStringView>

namespace datesettings {

// Whether the settings can be changed in a workbook whose sheet 1 A1 holds `stamp`: the three
// characters after the first ("4.0" of "V4.0.0"), read as a number by their leading numeric part
// (an empty or non-numeric text reads as 0), must reach 2.1. Workbooks of format 2.03 and older
// lack the settings block.
bool acceptsFormatStamp(QStringView stamp);

} // namespace datesettings
