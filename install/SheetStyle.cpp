#include "install/SheetStyle.h"

#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

namespace install::style {

xl::Range rectArea(xl::Worksheet& sheet, const xl::Rect& rect) {
    return sheet.range(sheet.cells(rect.top, rect.left), sheet.cells(rect.bottom, rect.right));
}

void areaFont(xl::Worksheet& sheet, QStringView area, const QString& name, double size) {
    font(sheet.range(area), name, size);
}

void columnWidths(xl::Worksheet& sheet,
                  std::initializer_list<std::pair<QStringView, double>> widths) {
    for (const auto& [columns, width] : widths)
        sheet.columns(columns).setColumnWidth(width);
}

void font(const xl::Range& range, const QString& name, double size, bool bold) {
    xl::RangeFont f = range.font();
    f.setName(name);
    f.setSize(size);
    f.setBold(bold);
}

void heading(const xl::Range& range, double size) {
    font(range, kMincho, size, true);
}

void fill(const xl::Range& range, int colorIndex) {
    xl::RangeInterior interior = range.interior();
    interior.setColorIndex(colorIndex);
    interior.setPattern(xl::Pattern::Solid);
}

void centre(const xl::Range& range) {
    xl::Range r = range;
    r.setHorizontalAlignment(xl::HAlign::Center);
    r.setVerticalAlignment(xl::VAlign::Center);
}

void merge(const xl::Range& range) {
    xl::Range r = range;
    r.merge();
    centre(r);
}

void grid(const xl::Range& range) {
    xl::RangeBorders borders = range.borders();
    borders.setLineStyle(xl::LineStyle::Continuous);
    borders.setWeight(xl::BorderWeight::Thin);
}

void outline(const xl::Range& range, xl::BorderWeight weight) {
    for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                 xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight}) {
        xl::RangeBorder border = range.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(weight);
    }
}

void captionRow(const xl::Range& range) {
    range.font().setBold(true);
    centre(range);
    fill(range, kHeaderFill);
    grid(range);
}

void labelBox(const xl::Range& label, const xl::Range& value) {
    fill(label, kCaptionFill);
    centre(label);
    outline(label, xl::BorderWeight::Medium);
    fill(value, kInputFill);
    outline(value, xl::BorderWeight::Medium);
}

} // namespace install::style
