// Format 2.122: the status mark of every guest row in column B of both guest lists ("○" seated
// by name, "▲" an entry in the check columns, "！" only the last check column), coloured by three
// conditional formats; and the relationship list 続柄名 widened to 200 entries.
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Application.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

// The name this step passes with its progress points and registers with in kStatusMarks.
constexpr QStringView kStatusStep = u"Conv212to2122";
// The check columns the mark reads and the column whose entry makes a guest row count as named,
// as standard columns of the guest list.
constexpr int kFirstCheckColumn = 26, kLastCheckColumn = 31, kNamedColumn = 24;

bool statusNeeded(const UpgradeBook& book) {
    return book.sheet(Sheet::Kihon).range(u"A2").text().isEmpty();
}

// The guest rows the mark is copied over: B9 to row 1003, and on to the list's last row when
// column B is filled beyond it.
int statusEnd(const UpgradeBook& book, xl::Worksheet& list) {
    // End-down from B9 stops at the end of the filled run, or far down the sheet when nothing
    // follows, so the list's own last row caps it. Filled to 1200 with the list ending at 1100
    // gives 1100; filled to 50 gives 1003.
    const int filled = list.range(u"B9").end(xl::Direction::Down).row();
    return std::max(1003, std::min(filled, book.guestListEnd(list)));
}

// The end row comes from statusEnd here and in statusMarks, so what is kept matches what is
// written. The area starts at B4 to take in the principals' rows.
void keepStatus(const UpgradeBook& book, StepUnit& unit) {
    for (Sheet role : {Sheet::Sample, Sheet::Syoutai})
        if (xl::Worksheet* list = book.find(role))
            unit.keepArea(*list, u"B4:B%1"_s.arg(statusEnd(book, *list)));
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    unit.keepArea(settings, u"J156:N237"_s);
    unit.keepRows(settings, 158, 237);
}

// Offsets count from column B: with check columns at 26 and 31 the ranges are RC[24]:RC[29] and,
// without the last column, RC[24]:RC[28]. A check entry outranks the name test, so "○" needs all
// of them empty. nameTest is filled in last, so no other argument can land inside it.
QString statusFormula(const UpgradeBook& book, const QString& nameTest) {
    const int b = 2;
    const int first = book.layout().column(kFirstCheckColumn) - b;
    const int last = book.layout().column(kLastCheckColumn) - b;
    return u"=IF(COUNTA(RC[%1]:RC[%2])<>0,IF(COUNTA(RC[%1]:RC[%3])<>0,\"▲\",\"！\"),IF(%4<>\"\",\"○\",\"\"))"_s
        .arg(first)
        .arg(last)
        .arg(last - 1)
        .arg(nameTest);
}

void statusColours(const xl::Range& cells) {
    const xl::FormatConditions conditions = cells.formatConditions();
    // Without this, a repeated call would stack three more conditions on the same cells.
    conditions.deleteAll();
    struct Colour {
        QString mark;
        bool automaticFont;
        int fill;
    };
    for (const Colour& c : {Colour{u"=\"○\""_s, true, 8}, Colour{u"=\"▲\""_s, true, 3},
                            Colour{u"=\"！\""_s, false, 6}}) {
        xl::FormatCondition condition = conditions.add(xl::FormatConditionType::CellValue,
                                                       xl::ConditionOperator::Equal, c.mark);
        if (c.automaticFont)
            condition.font().setColorIndex(xl::xlAutomatic);
        condition.interior().setColorIndex(c.fill);
    }
}

void statusMarks(const UpgradeBook& book, xl::Worksheet& list) {
    list.activate();
    const int end = statusEnd(book, list);
    const QStringView principals[] = {u"新郎姓", u"新婦姓", u"媒酌人姓", u"媒酌令夫人姓"};
    // Rows 4 to 7 are the four principals, tested through workbook names: row 4 by 新郎姓, row 7 by
    // 媒酌令夫人姓. From row 8 on the test reads a cell of the same row.
    for (int i = 0; i < 4; ++i)
        list.cells(4 + i, 2).setFormulaR1C1(statusFormula(book, principals[i].toString()));
    statusColours(list.range(u"B4:B7"));
    const int named = book.layout().column(kNamedColumn) - 2;
    xl::Range first = list.range(u"B8");
    first.setFormulaR1C1(statusFormula(book, u"RC[%1]"_s.arg(named)));
    statusColours(first);
    // B8 is the model for the rows below, its references being relative to the row. Copy mode must
    // last through both pastes; the formats paste brings the conditional formats along.
    first.copy();
    const xl::Range rest = list.range(u"B9:B%1"_s.arg(end));
    rest.pasteSpecial(xl::PasteType::Formulas);
    rest.pasteSpecial(xl::PasteType::Formats);
    list.application().setCutCopyMode(false);
    list.range(u"C8").select();
}

void longerRelationList(xl::Worksheet& settings) {
    settings.activate();
    settings.range(u"J154:N154").copy();
    // Starting at row 156, inside the old list, replaces the frame's former bottom edge at row
    // 157, which would otherwise cut through the longer list.
    const xl::Range block = settings.range(u"J156:N237");
    block.pasteSpecial(xl::PasteType::Formats);
    settings.application().setCutCopyMode(false);
    block.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
    block.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
    const auto line = [&](xl::BorderIndex index, xl::LineStyle style, xl::BorderWeight weight) {
        xl::RangeBorder border = block.borders(index);
        border.setLineStyle(style);
        border.setWeight(weight);
        border.setColorIndex(xl::xlAutomatic);
    };
    line(xl::BorderIndex::EdgeLeft, xl::LineStyle::Continuous, xl::BorderWeight::Medium);
    line(xl::BorderIndex::EdgeTop, xl::LineStyle::Dot, xl::BorderWeight::Thin);
    line(xl::BorderIndex::EdgeBottom, xl::LineStyle::Continuous, xl::BorderWeight::Medium);
    line(xl::BorderIndex::EdgeRight, xl::LineStyle::Continuous, xl::BorderWeight::Medium);
    line(xl::BorderIndex::InsideHorizontal, xl::LineStyle::Dot, xl::BorderWeight::Thin);
    settings.rows(u"158:237").setRowHeight(18);
    // Row and number differ by 37: i = 1 puts 121 in J158, i = 80 puts 200 in J237.
    for (int i = 1; i <= 80; ++i)
        settings.cells(157 + i, 10).setValue(xl::Value(double(120 + i)));
    settings.range(u"A1").select();
}

void runStatus(const UpgradeBook& book) {
    if (xl::Worksheet* sample = book.find(Sheet::Sample))
        statusMarks(book, *sample);
    statusMarks(book, book.sheet(Sheet::Syoutai));
    book.point(kStatusStep, 1);
    // Entry 1 is in row 38, so the name spans 201 rows for 200 entries.
    book.defineName(u"続柄名", Sheet::Shikijo, u"K37:K237");
    longerRelationList(book.sheet(Sheet::Shikijo));
    book.point(kStatusStep, 2);
}

} // namespace

const UpgradeStep kStatusMarks{kStatusStep, statusNeeded, keepStatus, runStatus};

} // namespace formatupgrade::steps
