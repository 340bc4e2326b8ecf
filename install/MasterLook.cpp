#include "install/MasterLook.h"

#include "install/GuestListLayout.h"
#include "install/SheetStyle.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace install {

namespace {

using xl::Range;
using xl::Worksheet;

Range rowRange(Worksheet& sheet, int row, int firstColumn, int lastColumn) {
    return sheet.range(sheet.cells(row, firstColumn), sheet.cells(row, lastColumn));
}

void dressSheet1(Worksheet& sheet) {
    style::areaFont(sheet, u"A1:J62", style::kMincho, 11);
    style::columnWidths(sheet, {{u"A", 2},
                                {u"B", 10},
                                {u"C", 12},
                                {u"D:E", 14},
                                {u"F", 16},
                                {u"G", 12},
                                {u"H:I", 14},
                                {u"J", 12}});
    style::merge(sheet.range(u"B1:J1"));
    style::heading(sheet.range(u"B1"), 16);
    Range warning = sheet.range(u"B2");
    warning.setShrinkToFit(true);
    style::font(warning, style::kMincho, 12, true);
    warning.font().setColorIndex(style::kRed);
    sheet.range(u"C2:E2").merge();
    style::merge(sheet.range(u"I2:J2"));
    sheet.range(u"I2").setNumberFormat(style::kEraTag +
                                       u"\"入\"\"力\"\"締\"\"日\"ggge\"年\"m\"月\"d\"日\""_s);
    style::labelBox(sheet.range(u"B3"), sheet.range(u"C3"));
    sheet.range(u"C3").setNumberFormat(u"@"_s);
    style::heading(sheet.range(u"B4"));
    style::heading(sheet.range(u"B7"));
    style::heading(sheet.range(u"B11"));
    style::heading(sheet.range(u"B15"));
    for (QStringView names : {u"D6:E6", u"H6:I6", u"D9:E9", u"H9:I9"}) {
        style::fill(sheet.range(names), style::kInputFill);
        style::grid(sheet.range(names));
        style::font(sheet.range(names), style::kMincho, 14, true);
    }
    for (QStringView readings : {u"D5:E5", u"H5:I5", u"D8:E8", u"H8:I8"})
        style::font(sheet.range(readings), style::kMincho, 9);
    for (QStringView labels :
         {u"C5:C6", u"G5:G6", u"C8:C9", u"G8:G9", u"C12:C18", u"H15:H16", u"H18:H19", u"G12:G13"})
        sheet.range(labels).setHorizontalAlignment(xl::HAlign::Right);
    for (QStringView inputs : {u"D12", u"F12", u"D13:E13", u"D14:F14", u"D15", u"F15", u"D16:E16",
                               u"D17:F17", u"D18:F18"}) {
        style::fill(sheet.range(inputs), style::kInputFill);
        style::grid(sheet.range(inputs));
    }
    for (QStringView venue : {u"D14:F14", u"D17:F17", u"D18:F18"})
        sheet.range(venue).merge();
    sheet.range(u"D18").setWrapText(true);
    // A date in the longest of the date settings' forms (令和09年12月28日) is wider than the
    // cell: it shrinks rather than showing "#".
    for (QStringView date : {u"D12", u"D15"}) {
        sheet.range(date).setNumberFormat(style::kEraDate);
        sheet.range(date).setShrinkToFit(true);
    }
    for (QStringView figures : {u"I15:I16", u"I18:I19"})
        style::grid(sheet.range(figures));
    style::merge(sheet.range(u"B20:C20"));
    style::merge(sheet.range(u"D20:F20"));
    style::labelBox(sheet.range(u"B20:C20"), sheet.range(u"D20:F20"));
    style::labelBox(sheet.range(u"G20"), sheet.range(u"H20"));
    for (QStringView text : {u"D20:F20", u"H20"})
        sheet.range(text).setNumberFormat(u"@"_s);
    style::merge(sheet.range(u"I20:J20"));
    sheet.range(u"I20").setNumberFormat(style::kEraDate + u" \"現\"\"在\""_s);
    style::heading(sheet.range(u"B21"), 14);
    Range remarks = sheet.range(u"B22:J27");
    remarks.setVerticalAlignment(xl::VAlign::Center);
    style::outline(remarks, xl::BorderWeight::Medium);
    style::fill(remarks, style::kInputFill);
    sheet.rows(u"21:27").setRowHeight(20);
    style::heading(sheet.range(u"B28"), 14);
    // The history: date and time in B:C, the message in D:I, the user in J; its rows above the
    // seat plan editor's blocks and its continuation below them.
    style::captionRow(sheet.range(u"B29:J29"));
    sheet.range(u"B29:C29").merge();
    sheet.range(u"D29:I29").merge();
    const int continuation = firstsheet::historyContinuationRow();
    for (const auto& [first, last] :
         {std::pair{firstsheet::kFirstHistoryRow, firstsheet::lastUpperHistoryRow()},
          std::pair{continuation, firstsheet::lastLaidOutHistoryRow()}}) {
        for (int row = first; row <= last; ++row) {
            sheet.range(sheet.cells(row, 2), sheet.cells(row, 3)).merge();
            sheet.range(sheet.cells(row, 4), sheet.cells(row, 9)).merge();
        }
        Range history = sheet.range(sheet.cells(first, 2), sheet.cells(last, 10));
        style::outline(history, xl::BorderWeight::Medium);
        history.borders(xl::BorderIndex::InsideHorizontal).setLineStyle(xl::LineStyle::Continuous);
        history.borders(xl::BorderIndex::InsideHorizontal).setWeight(xl::BorderWeight::Hairline);
        Range texts = sheet.range(sheet.cells(first, 4), sheet.cells(last, 10));
        texts.setNumberFormat(u"@"_s);
        texts.setWrapText(true);
        sheet.rows(u"%1:%2"_s.arg(first).arg(last)).setRowHeight(24);
        style::areaFont(sheet, u"B%1:J%2"_s.arg(first).arg(last), style::kMincho, 11);
    }
    // The format stamps and the seat plan editor's table list are the program's, not the planner's.
    sheet.columns(u"A").setHidden(true);
    sheet.columns(u"X").setHidden(true);
}

void dressGuestList(Worksheet& sheet, bool sample) {
    using namespace guestlist;
    const int last = sample ? LastColumn - 1 : int(LastColumn);
    const auto column = [&](Column c) {
        return sample ? sampleColumn(c) : int(c);
    };
    rowRange(sheet, 1, 1, last).setColumnWidth(8.5);
    sheet.columns(No).setColumnWidth(5);
    for (const auto& [c, width] :
         {std::pair{Status, 3.5}, {Name, 16.0},          {Honorific, 4.5},
          {Reading, 16.0},        {Gender, 3.0},         {Married, 5.86},
          {Birthday, 8.86},       {Relatives, 4.5},      {Side, 7.0},
          {Relation, 14.0},       {RunningOrder, 11.43}, {Address1, 20.0},
          {Address2, 16.0},       {Attendance, 4.5},     {Ceremony, 4.5},
          {Child, 4.5},           {Dish, 4.5},           {Gift, 4.5},
          {Room, 12.0},           {TableNumber, 6.0},    {SeatNumber, 5.0}})
        sheet.columns(column(c)).setColumnWidth(width);
    if (!sample) {
        sheet.columns(TableName).setColumnWidth(8);
        Range names =
            sheet.range(sheet.cells(kHeaderRow, TableName), sheet.cells(kLastRow, TableName));
        names.font().setBold(true);
        names.font().setColorIndex(32);
    }
    style::merge(sheet.range(u"F1:K1"));
    style::heading(sheet.range(u"F1"), 12);
    style::heading(sheet.range(u"A1"), 12);
    Range warning = sheet.range(u"A2:C2");
    warning.merge();
    warning.setWrapText(true);
    warning.font().setBold(true);
    warning.font().setColorIndex(style::kRed);
    style::captionRow(rowRange(sheet, kHeaderRow, 1, last));
    rowRange(sheet, kHeaderRow, 1, last).setWrapText(true);
    sheet.rows(kHeaderRow).setRowHeight(30);
    Range body = sheet.range(sheet.cells(kFirstPrincipalRow, 1), sheet.cells(kLastRow, last));
    style::grid(body);
    Range principals =
        sheet.range(sheet.cells(kFirstPrincipalRow, 1), sheet.cells(kFirstGuestRow - 1, last));
    style::fill(principals, 35); // pale green: the rows that sheet 1 fills
    sheet.range(sheet.cells(kFirstPrincipalRow, 1), sheet.cells(kLastRow, 1))
        .setHorizontalAlignment(xl::HAlign::Center);
    sheet.range(sheet.cells(kFirstPrincipalRow, Birthday), sheet.cells(kLastRow, Birthday))
        .setNumberFormat(style::kEraDate);
    for (Column c :
         {Status, Relatives, Attendance, Ceremony, Child, Dish, Gift, TableNumber, SeatNumber})
        sheet.range(sheet.cells(kFirstPrincipalRow, column(c)), sheet.cells(kLastRow, column(c)))
            .setHorizontalAlignment(xl::HAlign::Center);
    sheet.view().frozenRows = kHeaderRow;
    sheet.view().frozenColumns = Reading;
}

void dressMasterSettings(Worksheet& sheet) {
    style::areaFont(sheet, u"A1:Y330", style::kMincho, 11);
    style::columnWidths(sheet, {{u"A", 4},
                                {u"B", 24},
                                {u"C", 10},
                                {u"D", 16},
                                {u"E:I", 9},
                                {u"J", 5},
                                {u"K:N", 6},
                                {u"Q", 5},
                                {u"R", 14},
                                {u"T", 5},
                                {u"W", 5}});
    style::heading(sheet.range(u"A1"), 14);
    for (QStringView heading : {u"A2", u"A19", u"A35", u"J35", u"A69", u"A105", u"B200"})
        style::heading(sheet.range(heading));
    for (QStringView caption :
         {u"B3:D3", u"L3:N3", u"B20:D20", u"L20:N20", u"Q3:R3", u"T3:Y3", u"B36", u"J37:N37"})
        style::captionRow(sheet.range(caption));
    for (QStringView lists : {u"A4:D13", u"L4:N13", u"A21:D30", u"L21:N30", u"Q4:R138", u"A37:B66",
                              u"J38:N237", u"B122:C132", u"B157:C167", u"B305:C315"})
        style::grid(sheet.range(lists));
    for (QStringView inputs : {u"B4:B13", u"D4:D13", u"B21:B30", u"D21:D30", u"R4:R138", u"B37:B66",
                               u"K38:N237", u"B123:C132", u"B158:C167", u"B306:C315"})
        style::fill(sheet.range(inputs), style::kInputFill);
    for (int row = 36; row <= 237; ++row)
        sheet.range(sheet.cells(row, 11), sheet.cells(row, 14)).merge();
    for (QStringView choice :
         {u"O35", u"O36", u"C25", u"D73", u"D75", u"E106:F106", u"E136:F136", u"E138:F138",
          u"E151:F151", u"E152:F152", u"E153:F153", u"E154:F154", u"B318:C318", u"F320:G320",
          u"G322", u"D325", u"B326", u"B327", u"D302"}) {
        Range range = sheet.range(choice);
        style::merge(range);
        style::fill(range, style::kInputFill);
        style::outline(range);
        range.font().setBold(true);
    }
    for (int row = 109; row <= 119; ++row) {
        Range title = sheet.range(sheet.cells(row, 3), sheet.cells(row, 8));
        style::merge(title);
        style::fill(title, style::kInputFill);
        style::outline(title);
        title.font().setBold(true);
    }
    sheet.range(u"D71").setNumberFormat(style::kEraDate);
    // The deadline, wider than its column in the era format ("###" in print): over F:G.
    Range deadline = sheet.range(u"F73:G73");
    deadline.merge();
    deadline.setHorizontalAlignment(xl::HAlign::Left);
    sheet.range(u"F73").setNumberFormat(style::kEraDate);
    for (QStringView lists : {u"B245:C251", u"E245:F251", u"H245:I251", u"B255:C286", u"E255:F286",
                              u"H255:I286", u"L255:M286", u"O255:P286", u"R255:S286"}) {
        style::grid(sheet.range(lists));
    }
    style::captionRow(sheet.range(u"B82:H82"));
    style::grid(sheet.range(u"B83:H102"));
    style::fill(sheet.range(u"C83:H102"), style::kInputFill);
    style::heading(sheet.range(u"B172"));
    style::grid(sheet.range(u"C173:D187"));
    style::fill(sheet.range(u"D257:D286"), style::kInputFill);
    style::grid(sheet.range(u"D257:D286"));
    // The table names of every table number (ﾃｰﾌﾞﾙ名2) are the program's, not the planner's.
    sheet.columns(u"BA:BB").setHidden(true);
}

void dressSummary(Worksheet& sheet) {
    style::areaFont(sheet, u"A1:EZ104", style::kMincho, 10);
    style::columnWidths(sheet, {{u"A", 2},
                                {u"B", 10},
                                {u"C", 8},
                                {u"D", 14},
                                {u"E:H", 7},
                                {u"I:P", 9},
                                {u"Q", 2},
                                {u"R:U", 7},
                                {u"V:EZ", 5}});
    style::heading(sheet.range(u"B1"), 14);
    Range warning = sheet.range(u"C2:F2");
    warning.merge();
    warning.setShrinkToFit(true);
    warning.font().setBold(true);
    warning.font().setColorIndex(style::kRed);
    for (QStringView heading : {u"B5", u"B30", u"B44", u"F5"})
        style::heading(sheet.range(heading));
    for (QStringView caption : {u"C11:E11", u"E20:I20", u"C30:F30", u"C44:F44", u"F6:P6",
                                u"K25:P25", u"R15:U15", u"R30:U30"})
        style::captionRow(sheet.range(caption));
    for (QStringView block :
         {u"B7:D7", u"B9:D9", u"C12:E14", u"E21:I22", u"B22:D22", u"C31:F39", u"C45:F54", u"F7:P17",
          u"K26:P55", u"R16:U26", u"R31:U40", u"T42:U42", u"U7:U10"})
        style::grid(sheet.range(block));
    // The gift-set and product tables, which the gift order copies with their formats: a set or a
    // product that nobody receives, and a product row that names no product, show no "0".
    for (QStringView counts : {u"G7:P17", u"K26:Q56"})
        sheet.range(counts).setNumberFormat(u"General;-General;;@"_s);
    for (QStringView inputs : {u"F31:F39", u"F45:F54", u"I7:O16", u"K26:K55"})
        style::fill(sheet.range(inputs), style::kInputFill);
    for (int row = 25; row <= 55; ++row)
        sheet.range(sheet.cells(row, 11), sheet.cells(row, 13)).merge();
    sheet.view().frozenColumns = 21;
}

void dressStore(Worksheet& sheet) {
    sheet.setStandardWidth(7);
}

// A roster's first page, which the roster commands copy for every further page: its title row,
// the captions, the entry rows `entries` (numbers and guest numbers in `numbers` centred), the
// column widths and the cells of the date the roster command writes: `date` shows it in the era
// format of the master's dates, wide enough for the longest (令和10年12月31日).
struct RosterPage {
    QStringView page, title, captions, entries, numbers;
    std::initializer_list<std::pair<QStringView, double>> widths;
    QStringView date;
};

constexpr double kRosterTitleSize = 16;
constexpr double kRosterTitleRowHeight = 21; // points: a 16-point title with its line spacing

void dressRoster(Worksheet& sheet, const RosterPage& p) {
    style::areaFont(sheet, p.page, style::kMincho, 11);
    style::columnWidths(sheet, p.widths);
    style::merge(sheet.range(p.title));
    style::heading(sheet.range(p.title.left(p.title.indexOf(u':'))), kRosterTitleSize);
    // The row holds its title whole: at the standard height its top was cut on the screen.
    sheet.rows(sheet.range(p.title).row()).setRowHeight(kRosterTitleRowHeight);
    style::captionRow(sheet.range(p.captions));
    style::grid(sheet.range(p.entries));
    sheet.range(p.numbers).setHorizontalAlignment(xl::HAlign::Center);
    Range date = sheet.range(p.date);
    style::font(date, style::kMincho, 11);
    if (date.count() > 1)
        date.merge();
    date.setNumberFormat(style::kEraDate);
    date.setHorizontalAlignment(xl::HAlign::Left);
}

void dressRunningOrder(Worksheet& sheet) {
    style::areaFont(sheet, u"A1:N60", style::kMincho, 11);
    style::columnWidths(sheet, {{u"A", 2}, {u"B", 8}, {u"C", 24}, {u"D", 5}, {u"E:N", 9}});
    style::merge(sheet.range(u"A1:N1"));
    style::heading(sheet.range(u"A1"), 16);
    style::captionRow(sheet.range(u"B6:N6"));
    style::grid(sheet.range(u"B7:N60"));
}

// The place cards: a card of five columns on each side (A:E and I:M, the guest number in the
// outer column) and the table's name in G. A row of cards prints across the portrait A4 page at
// the full scale, its names at their 22 points: at the default widths the right-hand cards printed
// on pages of their own after the left-hand ones.
void dressPlaceCards(Worksheet& sheet) {
    style::columnWidths(
        sheet, {{u"A", 3}, {u"B:E", 6}, {u"F", 1}, {u"G", 5}, {u"H", 1}, {u"I:L", 6}, {u"M", 3}});
}

void dressProse(Worksheet& sheet) {
    style::columnWidths(sheet, {{u"A", 2}, {u"B", 110}});
    style::heading(sheet.range(u"B2"), 16);
}

} // namespace

void dressMaster(xl::Workbook& book) {
    dressSheet1(*book.sheet(1));
    dressProse(*book.sheet(u"操作ガイド"_s));
    dressGuestList(*book.sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s), true);
    dressGuestList(*book.sheet(u"2.招待者一覧"_s), false);
    dressPlaceCards(*book.sheet(u"4.席札"_s));
    dressMasterSettings(*book.sheet(u"6.式場・料理他"_s));
    dressSummary(*book.sheet(u"7.集計表"_s));
    dressStore(*book.sheet(u"8.ﾃｰﾌﾞﾙ属性"_s));
    dressStore(*book.sheet(u"9.椅子属性"_s));
    // The relatives roster: No, ID, name, reading, relation, 式, table, seat; the date in I3.
    dressRoster(*book.sheet(u"10.ご親族リスト"_s), {u"A1:I45",
                                                    u"A1:I1",
                                                    u"A9:H9",
                                                    u"A10:I44",
                                                    u"A10:B44",
                                                    {{u"A", 4},
                                                     {u"B", 5},
                                                     {u"C", 18},
                                                     {u"D:E", 16},
                                                     {u"F", 8},
                                                     {u"G", 12},
                                                     {u"H", 8},
                                                     {u"I", 16}},
                                                    u"I3"});
    // The reception roster: No, the kana row, ID, name, reading, relatives mark, relation, table,
    // seat; the side heading in F3 runs over G3, the caption in H3 over I3, the date in J3.
    dressRoster(*book.sheet(u"11.受付名簿"_s), {u"A1:J45",
                                                u"A1:J1",
                                                u"A9:I9",
                                                u"A10:I44",
                                                u"A10:C44",
                                                {{u"A:B", 4},
                                                 {u"C", 5},
                                                 {u"D", 18},
                                                 {u"E", 16},
                                                 {u"F", 8},
                                                 {u"G", 14},
                                                 {u"H:I", 8},
                                                 {u"J", 16}},
                                                u"J3"});
    // The lodging roster in the 32-row layout of the installation's form number: under the title
    // and the side heading, the date's caption in E4 and the date in F4, over I4.
    dressRoster(
        *book.sheet(u"12.宿泊名簿"_s),
        {u"A1:I32",
         u"A2:I2",
         u"A6:H6",
         u"A7:I31",
         u"A7:B31",
         {{u"A", 4}, {u"B", 5}, {u"C", 18}, {u"D:E", 16}, {u"F", 8}, {u"G", 12}, {u"H:I", 8}},
         u"F4:I4"});
    dressRunningOrder(*book.sheet(u"13.進行表"_s));
}

} // namespace install
