#include "features/imports/SourceSummary.h"

#include "workbook/firstsheet/CellValueText.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace imports {

namespace {

// The cell's value as text (a date in the short date form), not the text its format shows.
QString shown(xl::Worksheet& sheet, QStringView cell) {
    try {
        return firstsheet::cellValueText(sheet.range(cell));
    } catch (const xl::Error&) {
        return {}; // a cell that cannot be shown leaves its box empty; the others still fill
    }
}

} // namespace

SourceSummary readSourceSummary(xl::Worksheet& sheet1, const QString& fileName) {
    SourceSummary s;
    s.fileName = fileName;
    s.managementId = shown(sheet1, u"C3");
    s.eventName = shown(sheet1, u"C2");
    // Each principal: surname, given name, their readings one row up.
    const std::array<std::array<QStringView, 4>, 4> principalCells{{
        {u"D6", u"E6", u"D5", u"E5"},
        {u"H6", u"I6", u"H5", u"I5"},
        {u"D9", u"E9", u"D8", u"E8"},
        {u"H9", u"I9", u"H8", u"I8"},
    }};
    for (size_t i = 0; i < 4; ++i) {
        const auto& c = principalCells[i];
        s.principals[i] = {shown(sheet1, c[0]), shown(sheet1, c[1]), shown(sheet1, c[2]),
                           shown(sheet1, c[3])};
    }
    const std::array<std::array<QStringView, 5>, 2> occasionCells{{
        {u"D12", u"F12", u"D13", u"E13", u"D14"},
        {u"D15", u"F15", u"D16", u"E16", u"D17"},
    }};
    for (size_t i = 0; i < 2; ++i) {
        const auto& c = occasionCells[i];
        s.occasions[i] = {shown(sheet1, c[0]), shown(sheet1, c[1]), shown(sheet1, c[2]),
                          shown(sheet1, c[3]), shown(sheet1, c[4])};
    }
    s.maskedPassword = QString(shown(sheet1, u"D20").size(), u'*');
    s.personInCharge = shown(sheet1, u"H20");
    return s;
}

SummaryCaptions summaryCaptions(bool banquetMode) {
    if (banquetMode)
        return {{u"芳名１"_s, u"芳名２"_s, u"芳名３"_s, u"芳名４"_s}, u"式"_s, u"宴会"_s, true};
    return {{u"新郎様"_s, u"新婦様"_s, u"媒酌人"_s, u"令夫人"_s}, u"挙式"_s, u"披露宴"_s, false};
}

} // namespace imports
