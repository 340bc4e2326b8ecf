#pragma once

#include <QString>
#include <string>

namespace xl {
class Workbook;
}

namespace formatupgrade::testing {

// Everything of a workbook that an upgrade step may change, as text: per sheet its cells
// (values, formulas, formats), merges, validations and conditional formats by rule, protection,
// row heights and column widths; then the names. Two workbooks in the same state give the same
// text, whatever order their records were written in.
QString dumpBook(const xl::Workbook& book);

// The first lines in which two dumps differ, each side marked, for a failure message.
std::string dumpDifference(const QString& a, const QString& b);

} // namespace formatupgrade::testing
