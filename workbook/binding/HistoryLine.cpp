#include "workbook/binding/HistoryLine.h"

#include "ui/kit/WrappedLines.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/format/SerialDate.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace binding {

namespace {

// The row height of one history line, as the installation lays the history out.
constexpr double kOneLineHeight = 24;
// The printing application sets the message in a font of its own, up to a fifth wider than the
// engine counts it, and a line 1.45 times the font's size (LibreOffice's Japanese Mincho): the
// lines are counted in a cell that much narrower, each half a size taller, so that the row holds
// the text on paper too.
constexpr double kWiderFont = 1.2;
constexpr double kLineHeight = 1.5;
constexpr double kCellPadding = 4;
// The tallest row a sheet takes: a message with more lines shows as many as fit.
constexpr double kTallestRow = 409;

double serialOf(const QDateTime& when) {
    const std::optional<int> day = xl::serialFromDate(when.date());
    if (!day)
        return 0;
    return *day + when.time().msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
}

bool isHalfWidth(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x1100 || (u >= 0xFF61 && u <= 0xFFDC); // Latin and half-width katakana
}

} // namespace

int historyLineCount(const QString& message, double widthPoints, double fontPoints) {
    const double ems = std::max(1.0, std::floor(widthPoints / std::max(1.0, fontPoints)));
    // Japanese breaks keep words whole and may leave a line short, so the row counts the lines
    // the window shows rather than ems.
    const auto widthInEms = [](const QString& text) {
        double width = 0;
        for (QChar c : text)
            width += isHalfWidth(c) ? 0.5 : 1.0;
        return width;
    };
    return static_cast<int>(ui::wrappedLines(message, ems, widthInEms).size());
}

int lastHistoryLineRow(xl::Worksheet& sheet1) {
    const xl::Range used = sheet1.usedRange();
    // The row below the used area, or the sheet's last row when the area reaches it.
    const int below =
        std::clamp(used.row() + used.rowCount(), firstsheet::kFirstHistoryRow, xl::kMaxRows);
    const xl::Range start = sheet1.cells(below, 2);
    const int last = start.value().isEmpty() ? start.end(xl::Direction::Up).row() : below;
    return std::max(last, firstsheet::kHistoryHeaderRow);
}

int nextHistoryLineRow(xl::Worksheet& sheet1) {
    return firstsheet::nextHistoryRow(lastHistoryLineRow(sheet1));
}

int appendHistoryLine(xl::Worksheet& sheet1, const QString& message, const QString& userName,
                      const QDateTime& when) {
    const int row = nextHistoryLineRow(sheet1);
    xl::Range date = sheet1.cells(row, 2);
    date.setValue(xl::Value(serialOf(when)));
    date.setNumberFormat(kHistoryDateFormat.toString());
    xl::Range text = sheet1.cells(row, 4);
    text.setLiteral(message);
    text.setWrapText(true);
    sheet1.cells(row, 10).setLiteral(userName);
    // A merged message cell (D:I in the installation's sheet) shows its text over the whole area.
    const xl::Range area = text.mergeArea();
    const int lines = historyLineCount(message, area.width() / kWiderFont, text.font().size());
    const double height = std::clamp(lines * text.font().size() * kLineHeight + kCellPadding,
                                     kOneLineHeight, kTallestRow);
    if (height > sheet1.rows(row).rowHeight())
        sheet1.rows(row).setRowHeight(height);
    sheet1.range(u"B%1:J%1"_s.arg(row)).setLocked(true);
    return row;
}

} // namespace binding
