#include "features/printsheets/GiftOrderSheet.h"

#include "features/printsheets/PrintPages.h"
#include "features/printsheets/PrintTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Constants.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <span>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

const QString kSummary = u"'7.集計表'!"_s;

QString summaryCell(int row, int column) {
    return u"="_s + kSummary + u"R%1C%2"_s.arg(row).arg(column);
}

void lockHidden(xl::Range range) {
    range.setLocked(true);
    range.setFormulaHidden(true);
}

void formatsFrom(xl::Worksheet& sheet, QStringView source, QStringView target) {
    sheet.range(source).copy();
    sheet.range(target).pasteSpecial(xl::PasteType::Formats);
}

// A block of "7.集計表" brought over with its formats, then its formulas.
void fromSummary(xl::Worksheet& summary, QStringView source, xl::Worksheet& sheet,
                 QStringView target) {
    summary.range(source).copy();
    sheet.range(target).pasteSpecial(xl::PasteType::Formats);
    sheet.range(target).pasteSpecial(xl::PasteType::Formulas);
}

void sheetSizes(xl::Worksheet& sheet) {
    sheet.columns(u"C:AZ").setColumnWidth(9);
    sheet.columns(u"A:A").setColumnWidth(3);
    sheet.columns(u"B:B").setColumnWidth(5);
    sheet.columns(u"L:L").setColumnWidth(3);
    sheet.columns(u"M:M").setColumnWidth(5);
    sheet.columns(u"P:V").setColumnWidth(18);
    xl::RangeFont font = sheet.columns(u"A:A").font();
    font.setName(u"ＭＳ Ｐ明朝"_s);
    font.setSize(14);
    font.setColorIndex(xl::xlAutomatic);
    sheet.rows(u"1:36").setRowHeight(30);
}

void combinations(xl::Worksheet& sheet, xl::Worksheet& summary, bool thirty) {
    fromSummary(summary, u"F5:P16", sheet, u"M2");
    sheet.range(u"Q2").clearContents();
    lockHidden(sheet.range(u"M2:W13"));
    formatsFrom(sheet, u"M4:W13", u"M14");
    lockHidden(sheet.range(u"M14:W23"));
    formatsFrom(sheet, u"M4:W13", u"M24");
    lockHidden(sheet.range(u"M24:W33"));
    formatsFrom(sheet, u"N3:O33", u"X3");
    formatsFrom(sheet, u"M31:Y33", u"M34");
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            sheet.cells(3 + i, 13 + j).setFormulaR1C1(summaryCell(6 + i, 6 + j));
    if (thirty) {
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 10; ++j)
                sheet.cells(13 + i, 13 + j).setFormulaR1C1(summaryCell(84 + i, 6 + j));
    }
    for (int i = 1; i <= 30; ++i)
        sheet.cells(3 + i, 13).setValue(double(i));
    sheet.range(u"X3").setValue(u"注文数"_s);
    sheet.range(u"Y3").setValue(u"残数"_s);
    sheet.range(u"Y4:Y33").setFormulaR1C1(u"=IF(RC[-1]<>\"\",RC[-1]-RC[-2],\"\")"_s);
    sheet.range(u"P34:V34")
        .setFormulaR1C1(thirty ? u"='7.集計表'!R[105]C[-2]"_s : tenCombinationTotal());
    sheet.range(u"W34:Y34").setFormulaR1C1(u"=SUM(R[-30]C:R[-1]C)"_s);
    sheet.range(u"P36:Y36").setFormulaR1C1(u"=IF(R[-1]C<>\"\",R[-1]C-R[-2]C,\"\")"_s);
    for (QStringView edge : {u"M13:Y13", u"M23:Y23"}) {
        xl::RangeBorder border = sheet.range(edge).borders(xl::BorderIndex::EdgeBottom);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Thin);
        border.setColorIndex(xl::xlAutomatic);
    }
}

// The three-page layout's combination table: the ten combinations of "7.集計表" and their totals
// right below them.
void combinationsOfTen(xl::Worksheet& sheet, xl::Worksheet& summary) {
    fromSummary(summary, u"F5:P16", sheet, u"M2");
    lockHidden(sheet.range(u"M2:W13"));
    formatsFrom(sheet, u"N3:O13", u"X3");
    formatsFrom(sheet, u"M11:Y13", u"M14");
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            sheet.cells(3 + i, 13 + j).setFormulaR1C1(summaryCell(6 + i, 6 + j));
    sheet.range(u"Y4:Y13").setFormulaR1C1(u"=IF(RC[-1]<>\"\",RC[-1]-RC[-2],\"\")"_s);
    sheet.range(u"X3").setValue(u"注文数"_s);
    sheet.range(u"Y3").setValue(u"残数"_s);
    sheet.range(u"P14:V14").setFormulaR1C1(tenCombinationTotal(-10));
    sheet.range(u"W14:Y14").setFormulaR1C1(u"=SUM(R[-10]C:R[-1]C)"_s);
    sheet.range(u"P16:Y16").setFormulaR1C1(u"=IF(R[-1]C<>\"\",R[-1]C-R[-2]C,\"\")"_s);
}

void products(xl::Worksheet& sheet, xl::Worksheet& summary) {
    fromSummary(summary, u"J25:Q56", sheet, u"B3");
    lockHidden(sheet.range(u"B3:I34"));
    formatsFrom(sheet, u"G3:H34", u"J3");
    for (int i = 1; i <= 30; ++i) {
        const int row = 3 + i;
        for (int column : {3, 6, 7, 8, 9})
            sheet.cells(row, column).setFormulaR1C1(summaryCell(25 + i, column + 8));
        sheet.cells(row, 11).setFormulaR1C1(u"=IF(RC[-1]<>\"\",RC[-1]-RC[-2],\"\")"_s);
    }
    sheet.range(u"J3").setValue(u"注文数"_s);
    sheet.range(u"K3").setValue(u"残数"_s);
    sheet.range(u"J34:K34").setFormulaR1C1(u"=SUM(R[-30]C:R[-1]C)"_s);
}

void finishLook(xl::Worksheet& sheet, bool ofTen) {
    // The totals rows below the tables in the same face: they came with the summary sheet's.
    xl::RangeFont font = sheet.range(ofTen ? u"B1:AZ34" : u"B1:AZ36").font();
    font.setName(u"ＭＳ Ｐ明朝"_s);
    font.setSize(12);
    font.setColorIndex(xl::xlAutomatic);
    sheet.range(u"B4:V34").interior().setColorIndex(xl::xlNone);
    for (const char16_t* typed : ofTen ? std::span(kTypedCountsOfTen) : std::span(kTypedCounts)) {
        xl::Range input = sheet.range(QStringView(typed));
        input.interior().setColorIndex(36);
        input.setLocked(false);
        input.setFormulaHidden(false);
    }
    const std::pair<const char16_t*, const char16_t*> totals[] = {
        {u"M34:O34", u"合計"}, {u"M35:O35", u"注文数"}, {u"M36:O36", u"残数"}};
    const int totalsRow = ofTen ? 14 : 34;
    for (const auto& [cells, caption] : totals) {
        xl::Range merged = sheet.range(QStringView(cells)).offset(totalsRow - 34, 0);
        merged.setHorizontalAlignment(xl::HAlign::Center);
        merged.setVerticalAlignment(xl::VAlign::Center);
        merged.merge();
        merged.font().setBold(true);
        merged.cells(1, 1).setValue(QString::fromUtf16(caption));
    }
}

} // namespace

QString tenCombinationTotal(int firstOffset) {
    QString formula = u"="_s;
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            formula += u"+"_s;
        formula += u"IF(R[%1]C=0,0,1)*R%2C23"_s.arg(firstOffset + i).arg(4 + i);
    }
    return formula;
}

void buildGiftOrder(const PrintBook& book, const BuildOptions& options, BuildProgress& progress) {
    progress.tableNo = 0;
    FreshSheet fresh(book, book.layout.giftOrderSheet, options);
    xl::Worksheet& sheet = fresh.sheet();
    const xl::ManualCalculation manual(sheet.application());
    sheetSizes(sheet);
    xl::Worksheet& summary = book.sheet(binding::names::kSyukei);
    const bool ofTen = book.layout.joinsPages;
    progress.tableNo = 1;
    if (ofTen)
        combinationsOfTen(sheet, summary);
    else
        combinations(sheet, summary, !summary.range(u"B59").value().toString().isEmpty());
    progress.tableNo = 2;
    products(sheet, summary);
    finishLook(sheet, ofTen);
    // The counts the planner typed on the sheet being replaced stay.
    const auto typedCounts = ofTen ? std::span(kTypedCountsOfTen) : std::span(kTypedCounts);
    if (const auto& previous = fresh.previous()) {
        for (const char16_t* typed : typedCounts)
            sheet.range(QStringView(typed))
                .setStoredValues(previous->range(QStringView(typed)).values());
    }
    sheet.range(u"A1").setFormulaR1C1(u"=タイトル７ & \"　（引出物組合せ　注文表）\""_s);
    sheet.range(u"B2").setValue(texts::kGiftOrderNote.toString());
    xl::ProtectOptions protect;
    protect.password = book.seatInputPassword;
    protect.userInterfaceOnly = true;
    sheet.protect(protect);
    // The three-page layout's title keeps the column's font.
    if (!ofTen) {
        xl::RangeFont title = sheet.range(u"A1").font();
        title.setName(u"ＭＳ Ｐゴシック"_s);
        title.setSize(18);
        title.setBold(true);
    }
    // The product table with the title and the note, and the combination table: a page edge cuts
    // neither.
    const std::vector<xl::Rect> printed{{1, 1, 36, 11}, {2, 13, 36, 25}}; // A1:K36, M2:Y36
    const std::vector<ShownText> texts = shownTexts(sheet, printed);
    fitRowsToText(sheet, texts);
    layOnPaper(sheet, printed, readableZoom(sheet, texts, {}));
    fresh.replace();
    showFinished(sheet, u"A1");
}

} // namespace printsheets
