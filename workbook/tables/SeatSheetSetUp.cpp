#include "workbook/tables/SeatSheetSetUp.h"

#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace tables {

bool isEmptyCell(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

StoreSettings setUpStoreSettings(TableStore& s, const xl::Worksheet& settings,
                                 SharedArrangement& shared) {
    StoreSettings result;
    if (isEmptyCell(s.cell(1, store::kHeightOfHeadRows))) {
        shared.summaryWidth = 2;
        s.setText(1, store::kHeightOfHeadRows, u"高砂行の高さ"_s);
        s.setCell(2, store::kHeightOfHeadRows, 20);
        s.setText(1, store::kSummaryFont, u"引集計ﾌｫﾝﾄ"_s);
        s.setCell(2, store::kSummaryFont, settings.cellValue(21, 3));
        result.headRows = u"20"_s;
        result.summaryFont = textOf(settings.cellValue(21, 3));
    } else {
        result.headRows = textOf(s.cell(2, store::kHeightOfHeadRows));
        result.summaryFont = textOf(s.cell(2, store::kSummaryFont));
    }
    if (result.summaryFont.isEmpty())
        s.setCell(2, store::kSummaryFont, 12);

    const int variant = integerOf(s.cell(2, store::kLayoutVariant));
    shared.layoutVariant = variant != 0;
    shared.seatPairPitch = variant != 0 ? 6 : 5;

    if (isEmptyCell(s.cell(2, store::kLinkType)))
        s.setCell(2, store::kLinkType, shared.templateSet);
    shared.templateSet = integerOf(s.cell(2, store::kLinkType));
    if (isEmptyCell(s.cell(2, store::kLinkCount))) {
        s.setText(2, store::kLinkCount, shared.defaultColumnWidth);
        const bool tallFont = shared.templateSet == 1 && shared.dishFontSize >= 13;
        s.setText(2, store::kRightmost, tallFont ? u"14.5"_s : shared.defaultRowHeight);
    }
    result.columnWidth = textOf(s.cell(2, store::kLinkCount));
    result.rowHeight = textOf(s.cell(2, store::kRightmost));
    return result;
}

void setUpSymbolsAndFontCells(xl::Worksheet& settings, SharedArrangement& shared) {
    auto longest = [&](int firstRow, int count, QStringList& symbols) {
        symbols.clear();
        int length = 0;
        for (int i = 0; i < count; ++i) {
            symbols << textOf(settings.cellValue(firstRow + i, 2));
            length = std::max(length, int(symbols.back().size()));
        }
        return length;
    };
    const int dish = longest(4, 9, shared.dishSymbols);
    const int gift = longest(21, 10, shared.giftSymbols);
    settings.activate();
    auto fontFor = [](int length) {
        return length == 1 ? 12 : length == 2 ? 11 : length == 3 ? 10 : 9;
    };
    // The input-cell format of the font-size cells.
    auto inputCell = [&](QStringView address, bool allEdges) {
        xl::Range cell = settings.range(address);
        cell.setHorizontalAlignment(xl::HAlign::Center);
        cell.setVerticalAlignment(xl::VAlign::Center);
        cell.font().setName(u"ＭＳ 明朝"_s);
        cell.font().setFontStyle(u"標準"_s);
        cell.font().setSize(12);
        cell.interior().setColorIndex(36);
        cell.setLocked(false);
        cell.setFormulaHidden(false);
        std::vector<xl::BorderIndex> edges{xl::BorderIndex::EdgeTop, xl::BorderIndex::EdgeBottom};
        if (allEdges)
            edges.insert(edges.end(), {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeRight});
        for (xl::BorderIndex edge : edges) {
            xl::RangeBorder border = cell.borders(edge);
            border.setLineStyle(xl::LineStyle::Continuous);
            border.setWeight(xl::BorderWeight::Medium);
            border.setColorIndex(-4105);
        }
    };
    if (isEmptyCell(settings.cellValue(3, 3))) {
        settings.range(u"C3").setLiteral(u"ﾌｫﾝﾄｻｲｽﾞ"_s);
        inputCell(u"C4", false);
    }
    if (isEmptyCell(settings.cellValue(20, 3))) {
        settings.range(u"C20").setLiteral(u"ﾌｫﾝﾄｻｲｽﾞ"_s);
        inputCell(u"C21", false);
    }
    if (isEmptyCell(settings.cellValue(4, 3)))
        settings.range(u"C4").setValue(fontFor(dish));
    if (isEmptyCell(settings.cellValue(21, 3)))
        settings.range(u"C21").setValue(fontFor(gift));
    if (isEmptyCell(settings.cellValue(15, 3)))
        settings.range(u"C15").setValue(12);
    shared.dishFontSize = integerOf(settings.cellValue(4, 3));
    shared.quantityFontSize = integerOf(settings.cellValue(15, 3));
    shared.giftFontSize = integerOf(settings.cellValue(21, 3));
    if (isEmptyCell(settings.cellValue(34, 11))) {
        settings.range(u"J34").setLiteral(u"ﾌｫﾝﾄｻｲｽﾞ"_s);
        inputCell(u"K34", true);
        shared.titleFontSize = shared.dishFontSize;
        settings.range(u"K34").setValue(shared.titleFontSize);
    } else {
        shared.titleFontSize = integerOf(settings.cellValue(34, 11));
    }
}

void setUpBlockRows(xl::Worksheet& settings, SharedArrangement& shared) {
    if (isEmptyCell(settings.cellValue(298, 3))) {
        shared.blockRows = 3;
        settings.cells(298, 3).setValue(3);
    } else {
        shared.blockRows = integerOf(settings.cellValue(298, 3));
    }
}

void loadLayoutParameters(const xl::Worksheet& environment, SharedArrangement& shared) {
    for (int k = 0; k < 9; ++k) {
        const xl::Value v = environment.cellValue(174 + k, 4);
        shared.layoutParams[std::size_t(k)] =
            v.isNumber() ? QVariant(v.number()) : QVariant(textOf(v));
    }
}

} // namespace tables
