/*
 * Moves the table designer's defaults between a worksheet, the DesignerDefaults structure and the
 * drawing pages. readWorkbookDefaults either writes the installation's values into a sheet without
 * any or reads the sheet's own, and returns the same structure in both cases. applyDefaults and
 * pagesFromDefaults then carry such values into the settings and the pages. Entries stay in whole
 * millimetres until pagesFromDefaults converts them.
 */
#include "features/layout/DesignerDefaults.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr int kColumn = 6; // F
constexpr int kFirstRow = 201;
constexpr int kPaletteRow = 220;
constexpr int kSizesRow = 222;

// Takes a numeric cell or a text that reads as a number, so " 900 " gives 900. Halves go to the
// even neighbour under the default rounding mode: 12.5 gives 12 and 13.5 gives 14.
std::optional<int> wholeNumber(const xl::Value& value) {
    if (value.isNumber())
        return int(std::nearbyint(value.number()));
    bool ok = false;
    const double n = value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional(int(std::nearbyint(n))) : std::nullopt;
}

void showReadError(int row) {
    ui::prompt().message(
        {ui::joinLines({u"初期設定値の読込み時にエラーが発生しましたので処理を中断します。"_s,
                        QString(), u"エラー番号を確認してください。"_s}),
         ui::Buttons::Ok, ui::Icon::Exclamation});
    ui::prompt().message({u"型が一致しません。(F%1) ErrNo.( 13 )"_s.arg(row), ui::Buttons::Ok,
                          ui::Icon::Exclamation});
}

} // namespace

Unit DesignerDefaults::unit() const {
    return unitAt(entry(2) - 1).value_or(Unit::Millimetre);
}

std::optional<WorkbookDefaults> readWorkbookDefaults(xl::Worksheet& shikijo,
                                                     const DesignerDefaults& installation,
                                                     bool withOptionCodes) {
    WorkbookDefaults result;
    const auto cell = [&](int row, int column) {
        return shikijo.cells(row, column);
    };
    // F201 alone decides whether the sheet has defaults; the other rows are not looked at first.
    if (cell(kFirstRow, kColumn).value().isEmpty()) {
        for (int i = 1; i <= DesignerDefaults::kEntries; ++i)
            cell(kFirstRow + i - 1, kColumn).setValue(installation.entry(i));
        cell(kPaletteRow, kColumn).setLiteral(tableText(installation.paletteColor1));
        cell(kPaletteRow + 1, kColumn).setLiteral(tableText(installation.paletteColor2));
        result.designer = installation;
        result.seeded = true;
    } else {
        // Entry i lies in row 200 + i, so entry 1 is F201 and entry 19 is F219, just above the two
        // palette rows.
        for (int i = 1; i <= DesignerDefaults::kEntries; ++i) {
            const int row = kFirstRow + i - 1;
            const auto value = wholeNumber(cell(row, kColumn).value());
            if (!value) {
                showReadError(row);
                return std::nullopt;
            }
            result.designer.entries[std::size_t(i)] = *value;
        }
        // Unlike an entry, a palette text that cannot be read is no error: the installation's
        // colour stands in.
        result.designer.paletteColor1 = tableColor(cell(kPaletteRow, kColumn).value().toString())
                                            .value_or(installation.paletteColor1);
        result.designer.paletteColor2 =
            tableColor(cell(kPaletteRow + 1, kColumn).value().toString())
                .value_or(installation.paletteColor2);
        // F222 decides for all four sizes; when it is empty they stay unset, even if the rows
        // below hold something.
        if (!cell(kSizesRow, kColumn).value().isEmpty())
            result.seatInputSizes = SeatInputSizes{
                cell(kSizesRow, kColumn).text(), cell(kSizesRow + 1, kColumn).text(),
                cell(kSizesRow + 2, kColumn).text(), cell(kSizesRow + 3, kColumn).text()};
    }
    if (withOptionCodes) {
        result.fieldConfigCode = cell(241, 4).value().toString();
        result.formNumber = cell(293, 3).value().toString();
    }
    return result;
}

void applyDefaults(const DesignerDefaults& defaults, DrawingSettings& settings) {
    // The gap is passed on in millimetres, whatever unit entry 2 names.
    settings.chairGapMillimetres = defaults.entry(13);
    settings.palette.setValue(1, paletteText(defaults.paletteColor1));
    settings.palette.setValue(2, paletteText(defaults.paletteColor2));
}

DrawingPages pagesFromDefaults(const DesignerDefaults& d, DrawingPages pages) {
    const Unit unit = d.unit();
    // Converts an entry to the chosen unit, so 900 becomes 90 in centimetres. Counts such as
    // entries 1, 14 and 15 must not go through it.
    const auto length = [&](int index) {
        return roundToUnit(convertLength(float(d.entry(index)), Unit::Millimetre, unit), int(unit));
    };
    pages.unit = unit;
    SimplePage& a = pages.simple;
    GeneralPage& b = pages.general;
    a.chairsPerTable = b.chairsPerTable = d.entry(1);
    a.headWidth = length(3);
    a.headDepth = length(4);
    a.headCentreX = length(5);
    a.headCentreY = length(6);
    a.headGap = length(7);
    a.startX = b.startX = length(8);
    b.startY = length(9);
    a.diameter = b.diameter = length(10);
    a.width = b.width = length(11);
    a.depth = b.depth = length(12);
    a.columns = b.columns = d.entry(14);
    a.rows = b.rows = d.entry(15);
    a.columnPitch = b.columnPitch = length(16);
    a.rowPitch = b.rowPitch = length(17);
    b.chairWidth = a.headChairWidth = length(18);
    b.chairDepth = a.headChairDepth = length(19);
    return pages;
}

} // namespace layout
