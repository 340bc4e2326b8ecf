#include "install/PrintSheetTemplates.h"

#include "install/SheetStyle.h"
#include "workbook/seatblocks/PrintTemplates.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace install {
namespace {

namespace p = seatsheet::printtemplates;

using style::rectArea;

xl::Range rowOf(xl::Worksheet& sheet, const xl::Rect& rect, int row) {
    return sheet.range(sheet.cells(row, rect.left), sheet.cells(row, rect.right));
}

void bottomEdge(const xl::Range& range, xl::BorderWeight weight) {
    xl::RangeBorder border = range.borders(xl::BorderIndex::EdgeBottom);
    border.setLineStyle(xl::LineStyle::Continuous);
    border.setWeight(weight);
}

// A table's print block: the name area over the middle of the header, a hairline under every
// seat pair, the name lines a size larger than the title lines, an outline.
void chartBlock(xl::Worksheet& sheet, int pairRows) {
    const xl::Rect block = p::chartBlock(pairRows, p::kMostPairs, 25);
    xl::Range whole = rectArea(sheet, block);
    style::font(whole, style::kPMincho, 11);
    whole.setNumberFormat(u"General;-General;;@"_s);
    xl::Range name = sheet.range(sheet.cells(block.top, block.left + 8),
                                 sheet.cells(block.top + 1, block.left + 16));
    style::merge(name);
    style::font(name, style::kPMincho, 14, true);
    for (int pair = 1; pair <= p::kMostPairs; ++pair) {
        const int last = block.top + 1 + pair * pairRows;
        bottomEdge(rowOf(sheet, block, last), xl::BorderWeight::Hairline);
        for (int line = last - pairRows + 1; line <= last; ++line) {
            for (int column : {block.left + 1, block.left + 15})
                sheet.cells(line, column).setShrinkToFit(true);
        }
    }
    style::outline(whole);
}

void servingBlock(xl::Worksheet& sheet, bool withNames) {
    const xl::Rect block = p::servingBlock(p::kMostPairs, withNames);
    xl::Range whole = rectArea(sheet, block);
    whole.setHorizontalAlignment(xl::HAlign::Center);
    whole.setVerticalAlignment(xl::VAlign::Center);
    whole.setShrinkToFit(true);
    style::font(rowOf(sheet, block, block.top), style::kPMincho, 12, true);
    bottomEdge(rowOf(sheet, block, block.top), xl::BorderWeight::Thin);
    if (withNames) {
        // The name rows: a smaller face, a hairline under every pair.
        for (int row = block.top + 2; row <= block.bottom; row += 2) {
            style::font(rowOf(sheet, block, row), style::kPMincho, 10);
            bottomEdge(rowOf(sheet, block, row), xl::BorderWeight::Hairline);
        }
    }
    style::outline(whole);
}

} // namespace

void layOutPrintSheetTemplates(xl::Worksheet& kanri) {
    chartBlock(kanri, 3);
    chartBlock(kanri, 5);
    const xl::Range head = rectArea(kanri, p::servingHeadTable());
    style::grid(head);
    style::centre(head);
    style::captionRow(rowOf(kanri, p::servingHeadTable(), p::servingHeadTable().top));
    servingBlock(kanri, false);
    servingBlock(kanri, true);
}

} // namespace install
