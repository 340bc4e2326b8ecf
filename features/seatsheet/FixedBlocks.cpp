#include "features/seatsheet/FixedBlocks.h"

#include "features/seatsheet/Formulas.h"
#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/model/Constants.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <array>

using namespace Qt::StringLiterals;
namespace templates = seatblocks::templates;
using seatblocks::BlockGeometry;

namespace seatsheet {

namespace f = formulas;

namespace {

constexpr int kFixedTop = 6;        // the guidance, summaries and head table: rows 6 to 17
constexpr int kHeadTableWidth = 23; // columns H to H + 22

QString n(int value) {
    return QString::number(value);
}

void put(xl::Worksheet& sheet, int row, int column, const QString& formula) {
    sheet.cells(row, column).setFormulaR1C1(formula);
}

QString area(const QString& sheetName, int top, int left, int bottom, int right) {
    return u"='"_s + sheetName + u"'!R"_s + n(top) + u'C' + n(left) + u":R"_s + n(bottom) + u'C' +
           n(right);
}

// The sum of a symbol counted in several cells of the principals' row.
QString principalsCount(int up, const QList<int>& columns, const QString& symbol) {
    QStringList terms;
    for (int column : columns)
        terms << u"COUNTIF("_s + f::relative(up, column) + u',' + f::literalCriterion(symbol) +
                     u')';
    return u'=' + terms.join(u" + "_s);
}

// The principals of the head table: guest number, first mark column, the caption cell ten rows
// over row 17.
struct HeadTablePrincipal {
    int guest;
    int column;
    int captionOffset;
};

std::array<HeadTablePrincipal, 4> headTablePrincipals(int h) {
    return {HeadTablePrincipal{3, h + 3, -2}, HeadTablePrincipal{1, h + 7, -2},
            HeadTablePrincipal{2, h + 14, 2}, HeadTablePrincipal{4, h + 18, 2}};
}

} // namespace

FixedBlocks::FixedBlocks(const EventSheets& sheets, const TemplateSheet& templates,
                         const FillerChoices& choices)
    : sheets_(sheets)
    , templates_(templates)
    , choices_(choices) {}

void FixedBlocks::write(const SheetPlan& plan, const SheetSettings& settings) const {
    writeTitle(plan, settings);
    writeDeadlineCell();
    writeGuidance(settings);
    writeDishSummary(settings);
    if (settings.headTable)
        writeHeadTable(plan.fixed.headTable, settings);
    writeGiftSummary(plan.fixed.giftSummary, settings);
}

void FixedBlocks::writeTitle(const SheetPlan& plan, const SheetSettings& settings) const {
    xl::Worksheet& sheet = *sheets_.seatInput;
    const int left = plan.fixed.title;
    writeTitleOn(sheet, left, settings);
    sheet.parent().names().addR1C1(u"式名タイトル３"_s,
                                   area(settings.sheetName, 3, left, 4, left + 42));
}

void FixedBlocks::writeTitleOn(xl::Worksheet& sheet, int left,
                               const SheetSettings& settings) const {
    templates_.paste(
        {templates::inSet(templates::titleBlock(settings.designCode), settings.templateSet),
         {3, left},
         PasteContent::FormatsOnly},
        sheet);
    put(sheet, 3, left, u"=タイトル３"_s);
}

void FixedBlocks::writeDeadlineCell() const {
    xl::Range cell = sheets_.seatInput->range(u"C3:O5");
    cell.setVerticalAlignment(xl::VAlign::Center);
    cell.setWrapText(true);
    cell.setShrinkToFit(true);
    cell.setMergeCells(true);
    xl::FormatConditions conditions = cell.formatConditions();
    conditions.deleteAll();
    xl::FormatCondition warning = conditions.add(xl::FormatConditionType::CellValue,
                                                 xl::ConditionOperator::NotEqual, u"=\"\""_s);
    warning.font().setColorIndex(-4105);
    warning.interior().setColorIndex(3); // red
    xl::RangeFont font = sheets_.seatInput->range(u"C3").font();
    font.setName(u"ＭＳ 明朝"_s);
    font.setBold(true);
    font.setSize(14);
}

void FixedBlocks::writeDeadlineWarning() const {
    put(*sheets_.seatInput, 3, 3,
        u"=IF(締日警告=\"ＯＮ\",IF(システム日>=締日,\"締日を過ぎましたので変更を行わないでください。\",\"\"),\"\")"_s);
}

void FixedBlocks::writeGuidance(const SheetSettings& settings) const {
    xl::Worksheet& sheet = *sheets_.seatInput;
    templates_.paste(
        {templates::inSet(templates::guidancePanel(settings.designCode), settings.templateSet),
         {kFixedTop, 3}},
        sheet);
    bool receptionOnly = false;
    if (sheets_.basicInfo) {
        xl::Worksheet& info = *sheets_.basicInfo;
        receptionOnly = info.range(u"D12").value().toString().isEmpty() &&
                        !info.range(u"D15").value().toString().isEmpty();
    }
    put(sheet, 7, 9, receptionOnly ? u"=披露宴日"_s : u"=挙式日"_s);
    if (receptionOnly)
        sheet.range(u"C7").setLiteral(settings.banquetMode ? u"宴　会　日："_s : u"披露宴日　："_s);
    else if (settings.banquetMode)
        sheet.range(u"C7").setLiteral(u"式　　　日："_s);
    const QString time =
        u"=IF(%1時間<>\"\",%1時間 & \"時\",\"\") & IF(%1分<>\"\",\" \" & %1分 & \"分\",\"\")"_s;
    put(sheet, 9, 9, time.arg(u"挙式"_s));
    put(sheet, 11, 9, u"=挙式会場"_s);
    put(sheet, 13, 9, time.arg(u"披露宴"_s));
    put(sheet, 15, 9, u"=披露宴会場"_s);
    sheet.parent().names().addR1C1(u"式ご案内"_s, area(settings.sheetName, 6, 3, 17, 17));
    if (settings.banquetMode) {
        sheet.range(u"C9").setLiteral(u"式　時　間："_s);
        sheet.range(u"C11").setLiteral(u"式　会　場："_s);
        sheet.range(u"C13").setLiteral(u"宴 会 時 間："_s);
        sheet.range(u"C15").setLiteral(u"宴 会 会 場："_s);
    }
}

void FixedBlocks::writeDishSummary(const SheetSettings& settings) const {
    xl::Worksheet& sheet = *sheets_.seatInput;
    sheet.parent().names().addR1C1(u"料理集計"_s, area(sheets_.summary->name(), 15, 18, 24, 21));
    writeDishSummaryOn(sheet, settings);
}

void FixedBlocks::writeDishSummaryOn(xl::Worksheet& sheet, const SheetSettings& settings) const {
    templates_.paste(
        {templates::inSet(templates::dishSummary(), settings.templateSet), {kFixedTop, 19}}, sheet);
    const int columns[] = {19, 20, 22, 24}; // S, T, V, X
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 4; ++j)
            put(sheet, i + 5, columns[j - 1], u"=INDEX(料理集計,"_s + n(i) + u',' + n(j) + u')');
    put(sheet, 17, 24, f::sumAbove(10));
}

void FixedBlocks::writeHeadTable(int h, const SheetSettings& settings) const {
    xl::Worksheet& sheet = *sheets_.seatInput;
    templates_.paste(
        {templates::inSet(templates::headTableBlock(settings.designCode), settings.templateSet),
         {kFixedTop, h}},
        sheet);
    sheet.parent().names().addR1C1(u"高砂"_s,
                                   area(settings.sheetName, 6, h, 17, h + kHeadTableWidth - 1));
    writePrincipalsDown(sheet, h);
    for (int left : {h + 3, h + 14}) {
        xl::Range marks = sheet.range(sheet.cells(6, left), sheet.cells(6, left + 5));
        marks.setHorizontalAlignment(xl::HAlign::Center);
        marks.setVerticalAlignment(xl::VAlign::Bottom);
        marks.setShrinkToFit(true);
        xl::RangeFont font = marks.font();
        font.setName(u"ＭＳ 明朝"_s);
        font.setSize(10);
        font.setColorIndex(-4105);
    }
    const guests::GuestColumns& g = choices_.guest;
    for (const HeadTablePrincipal& p : headTablePrincipals(h)) {
        const QString guest = n(p.guest);
        put(sheet, 6, p.column,
            u"=LEFT(VLOOKUP("_s + guest + u",招待者ﾘｽﾄ,"_s + n(g[17]) + u",FALSE),1)"_s);
        put(sheet, 6, p.column + 1,
            u"=LEFT(VLOOKUP("_s + guest + u",招待者ﾘｽﾄ,"_s + n(choices_.columnBeforeTable()) +
                u",FALSE),2)"_s);
    }
    writeHeadTablePrincipals(sheet, h);
    if (settings.banquetMode) {
        const auto caption = [](int row) {
            return u"=IF('2.招待者一覧'!R%1C3<>\"\",'2.招待者一覧'!R%1C12,\"\")"_s.arg(row);
        };
        put(sheet, 7, h + 1, caption(6));
        put(sheet, 7, h + 5, caption(4));
        put(sheet, 7, h + 16, caption(5));
        put(sheet, 7, h + 20, caption(7));
        const auto count = [](const QString& mark) {
            QStringList terms;
            for (int row = 4; row <= 7; ++row)
                terms
                    << u"IF(AND('2.招待者一覧'!R%1C3<>\"\",'2.招待者一覧'!R%1C24=\"%2\")=TRUE,1,0)"_s
                           .arg(row)
                           .arg(mark);
            return u'=' + terms.join(u'+');
        };
        sheet.cells(16, h + 10).setLiteral(u"大人："_s);
        put(sheet, 16, h + 12, count(QString()));
        sheet.cells(17, h + 10).setLiteral(u"子供："_s);
        put(sheet, 17, h + 12, count(u"子"_s));
        for (int column : {h + 10, h + 12}) {
            sheet.cells(16, column).setHorizontalAlignment(xl::HAlign::Center);
            sheet.cells(16, column).font().setSize(12);
        }
    }
    // Dishes in column H and gifts in column H + 22, one row per symbol from row 6.
    bool remainderPlaced = false;
    for (int i = 1; i <= BlockGeometry::kDishSlots; ++i) {
        const QString& symbol = choices_.dishSymbols[i - 1];
        const int up = 12 - i;
        if (!symbol.isEmpty()) {
            put(sheet, i + 5, h, principalsCount(up, {3, 7, 14, 18}, symbol));
        } else if (!remainderPlaced) {
            put(sheet, i + 5, h, f::headTableRemainder(i, settings.banquetMode));
            remainderPlaced = true;
        } else {
            put(sheet, i + 5, h, QString());
        }
    }
    for (int i = 1; i <= BlockGeometry::kGiftSlots; ++i) {
        const QString& symbol = choices_.giftSymbols[i - 1];
        put(sheet, i + 5, h + 22,
            symbol.isEmpty() ? QString() : principalsCount(12 - i, {-18, -14, -7, -3}, symbol));
    }
    writeHeadTableSummary();
}

// The principals stand in pairs of columns, caption beside name, written down rows 7 to 15 as a
// head table is written: the go-between's and the groom's captions left of their names, the
// bride's and the go-between's wife's right of theirs; names of 14 points, captions of 11. The
// caption and name formulas of row 7 stand in the areas' first cells, the marks above them and
// the dishes and gifts below. (On the sheet, not in the template of "管理", which the printable
// seating chart pastes too.)
void FixedBlocks::writePrincipalsDown(xl::Worksheet& sheet, int h) {
    for (int column : {1, 3, 5, 7, 14, 16, 18, 20}) {
        const bool name = column == 3 || column == 7 || column == 14 || column == 18;
        xl::Range cells = sheet.range(sheet.cells(7, h + column), sheet.cells(15, h + column + 1));
        cells.merge();
        cells.setHorizontalAlignment(xl::HAlign::Center);
        cells.setVerticalAlignment(xl::VAlign::Center);
        cells.setOrientation(int(xl::Orientation::Vertical));
        cells.setShrinkToFit(true);
        xl::RangeFont font = cells.font();
        font.setName(u"ＭＳ Ｐ明朝"_s);
        font.setSize(name ? 14 : 11);
    }
    // The counts' captions ("大人：", "子供：", "人数：") over two columns.
    for (int row : {16, 17}) {
        xl::Range caption = sheet.range(sheet.cells(row, h + 10), sheet.cells(row, h + 11));
        caption.merge();
        caption.setHorizontalAlignment(xl::HAlign::Center);
    }
}

void FixedBlocks::writeHeadTablePrincipals(xl::Worksheet& sheet, int h) const {
    put(sheet, 7, h + 1, u"=IF(RC[2]=\"　\",\"\",媒酌人表記 & \"人\")"_s);
    put(sheet, 7, h + 3, u"=媒酌人姓&\"　\"&媒酌人名"_s);
    put(sheet, 7, h + 7, u"=新郎姓&\"　\"&新郎名"_s);
    put(sheet, 7, h + 14, u"=新婦姓&\"　\"&新婦名"_s);
    put(sheet, 7, h + 18, u"=媒酌令夫人姓&\"　\"&媒酌令夫人名"_s);
    put(sheet, 7, h + 20, u"=IF(RC[-2]=\"　\",\"\",媒酌人表記 & \"人令夫人\")"_s);
    const guests::GuestColumns& g = choices_.guest;
    for (const HeadTablePrincipal& p : headTablePrincipals(h))
        for (auto [offset, field] : {std::pair{0, g.dish()}, std::pair{1, g.gift()}})
            put(sheet, 17, p.column + offset,
                u"=IF("_s + f::relative(-10, p.captionOffset - offset) + u"<>\"\",VLOOKUP("_s +
                    n(p.guest) + u",招待者ﾘｽﾄ,"_s + n(field) + u",FALSE),\"\")"_s);
    put(sheet, 17, h + 12, u"=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)"_s);
}

void FixedBlocks::writeLaterPage(xl::Worksheet& page, const FixedColumns& columns,
                                 int firstHeadTable, const SheetSettings& settings) const {
    writeTitleOn(page, columns.title, settings);
    writeDishSummaryOn(page, settings);
    if (settings.headTable) {
        // The page-1 block as it stands, then the cells that read the principals on this page;
        // its counts, initials and remainder keep reading page 1's block.
        xl::Worksheet& first = *sheets_.seatInput;
        first
            .range(first.cells(kFixedTop, firstHeadTable),
                   first.cells(17, firstHeadTable + kHeadTableWidth - 1))
            .copy();
        const xl::Range target = page.cells(kFixedTop, columns.headTable);
        target.pasteSpecial(xl::PasteType::Formats);
        target.pasteSpecial(xl::PasteType::Formulas);
        writeHeadTablePrincipals(page, columns.headTable);
    }
    writeGiftSummaryOn(page, columns.giftSummary, settings);
}

void FixedBlocks::writeHeadTableSummary() const {
    xl::Worksheet& sheet = *sheets_.summary;
    constexpr int v = 22;
    for (int row : {7, 15, 30})
        sheet.cells(row, v).setLiteral(u"高砂"_s);
    put(sheet, 8, v, u"=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)"_s);
    put(sheet, 9, v, QString());
    put(sheet, 10, v, f::sumAbove(2));
    for (int k = 1; k <= 9; ++k)
        put(sheet, 15 + k, v, f::guardedIndex(u"高砂"_s, k, 1));
    put(sheet, 26, v, f::sumAbove(10));
    for (int k = 1; k <= 10; ++k)
        put(sheet, 30 + k, v, f::guardedIndex(u"高砂"_s, k, 23));
    put(sheet, 42, v, f::sumAbove(11));
}

void FixedBlocks::writeGiftSummary(int g, const SheetSettings& settings) const {
    xl::Worksheet& sheet = *sheets_.seatInput;
    // Once a run: the page sheets paste the template as page 1 leaves it.
    if (settings.wideGiftSummary && settings.giftSummaryFontSize)
        templates_.formatWideGiftSummary(settings.templateSet, *settings.giftSummaryFontSize);
    sheet.parent().names().addR1C1(u"引出物集計"_s, area(sheets_.summary->name(), 6, 6, 16, 16));
    writeGiftSummaryOn(sheet, g, settings);
}

void FixedBlocks::writeGiftSummaryOn(xl::Worksheet& sheet, int g,
                                     const SheetSettings& settings) const {
    const bool wide = settings.wideGiftSummary;
    templates_.paste(
        {templates::inSet(templates::giftSummary(wide), settings.templateSet), {kFixedTop, g}},
        sheet);
    const int step = wide ? 3 : 2;
    for (int i = 1; i <= 11; ++i) {
        const auto index = [&](int column) {
            return u"=INDEX(引出物集計,"_s + n(i) + u',' + n(column) + u')';
        };
        put(sheet, i + 5, g, index(1));
        put(sheet, i + 5, g + 1, index(2));
        put(sheet, i + 5, g + 3, index(3));
        for (int j = 1; j <= 8; ++j)
            put(sheet, i + 5, g + 5 + step * (j - 1), index(j + 3));
    }
    if (wide && !settings.combinationTotals) {
        put(sheet, 17, g + 26, f::sumAbove(10));
    } else if (wide) {
        for (int j = 1; j <= 8; ++j)
            put(sheet, 17, g + 5 + step * (j - 1),
                u"=組合せ計"_s + QChar(0xFF10 + j)); // full-width digit
    } else {
        put(sheet, 17, g + 19, f::sumAbove(10));
    }
}

} // namespace seatsheet
