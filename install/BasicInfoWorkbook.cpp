#include "install/BasicInfoWorkbook.h"

#include "install/DemoEvents.h"
#include "install/SheetStyle.h"
#include "xl/format/SerialDate.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace install {

namespace {

constexpr int kModelRow = 3;
constexpr int kFirstEventRow = 9;
constexpr int kLastColumn = 87; // CI

double serial(QDate date) {
    return *xl::serialFromDate(date);
}

// One stored event, in the columns that the end-of-work entry writes.
void writeEvent(xl::Worksheet& sheet, int row, const DemoEvent& e) {
    const auto text = [&](int column, const QString& value) {
        if (!value.isEmpty())
            sheet.cells(row, column).setLiteral(value);
    };
    const auto number = [&](int column, double value) {
        sheet.cells(row, column).setValue(value);
    };
    const auto& p = e.principals;
    text(2, e.managementId);
    text(3, p[0].surname + p[0].givenName + p[1].surname + p[1].givenName +
                e.receptionDate.toString(u"yyyy/MM/dd"_s));
    number(4, serial(e.receptionDate.addMonths(-4)));
    number(5, serial(e.receptionDate));
    text(6, e.mode == Mode::Banquet ? u"宴会"_s : u"婚礼"_s);
    text(7, e.banquetName);
    for (std::size_t i = 0; i < 4; ++i) {
        const int c = 8 + 4 * int(i);
        text(c, p[i].surname);
        text(c + 1, p[i].givenName);
        text(c + 2, p[i].surnameReading);
        text(c + 3, p[i].givenNameReading);
    }
    number(24, serial(e.ceremonyDate));
    text(25, e.ceremonyDay);
    number(26, e.ceremonyHour);
    number(27, e.ceremonyMinute);
    text(28, e.ceremonyVenue);
    number(29, serial(e.receptionDate));
    text(30, e.receptionDay);
    number(31, e.receptionHour);
    number(32, e.receptionMinute);
    text(33, e.receptionVenue);
    // AH, the event's password, stays empty: the workbook keeps no password of an event.
    text(35, e.personInCharge);
    text(36, u"C:\\Festeria_V4\\"_s + e.fileName);
    text(37, e.classification1);
    text(38, e.classification2);
    int attending = 0, children = 0;
    for (const DemoGuest& g : e.guests) {
        if (g.attendance == u"○")
            ++attending;
        if (!g.child.isEmpty())
            ++children;
    }
    number(39, attending); // sheet 1 I15
    number(40, children);  // sheet 1 I16
    number(42, double(e.tables.size()));
    number(43, attending); // "7.集計表" D9
}

void dress(xl::Worksheet& sheet) {
    style::areaFont(sheet, u"A1:CI200", style::kPGothic, 10);
    sheet.setStandardWidth(11);
    style::columnWidths(sheet, {{u"A", 6}, {u"C", 30}, {u"AJ", 40}});
    style::heading(sheet.range(u"A1"), 14);
    style::captionRow(sheet.range(sheet.cells(8, 1), sheet.cells(8, kLastColumn)));
    sheet.rows(kModelRow).setHidden(true);
    for (int column : {4, 5, 24, 29})
        sheet.columns(column).setNumberFormat(u"yyyy/mm/dd"_s);
    sheet.view().frozenRows = 8;
}

} // namespace

std::shared_ptr<xl::Workbook> buildBasicInfoWorkbook(xl::Application& app, const WorkbookMap& map,
                                                     bool sample, SheetProtector& protector) {
    const CellMapWriter writer(map, std::nullopt);
    return buildWorkbook(
        app, writer,
        [sample](xl::Workbook& book) {
            xl::Worksheet& sheet = *book.sheet(1);
            dress(sheet);
            if (!sample)
                return;
            const xl::Range model =
                sheet.range(sheet.cells(kModelRow, 1), sheet.cells(kModelRow, kLastColumn));
            int row = kFirstEventRow;
            for (const DemoEvent& event : demoEvents()) {
                if (event.tables.empty())
                    continue; // not yet entered at the end of work
                // A stored row starts as a copy of the model row's formulas.
                for (int column = 1; column <= kLastColumn; ++column)
                    if (model.cells(1, column).hasFormula())
                        sheet.cells(row, column)
                            .setFormulaR1C1(model.cells(1, column).formulaR1C1());
                writeEvent(sheet, row, event);
                ++row;
            }
        },
        protector);
}

} // namespace install
