#pragma once

// The sheets of an event that a planner prints, in the order they lie in the workbook: the guest
// lists, the seat-input sheet and its page sheets, the print sheets, the place cards, the layout,
// the totals, the rosters and the running order. The settings and attribute sheets the program
// keeps for itself, sheet 1, the operating guide and the guest-list sample are not printed; nor
// the place-card output "4.1席札(出力用)" and the export sheet, which are data for other programs.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace printdemos {

enum class SheetKind {
    GuestList,
    SideSheet, // the simulation's guests of one side
    SeatInput,
    Chart,
    Serving,
    GiftOrder,
    PlaceCards,
    Layout,
    Totals,
    Roster,
    RunningOrder,
    ReportSheet, // a sheet of the calligraphy or printing workbook that ④ saves beside the event
};

struct PrintedSheet {
    QStringView name;
    SheetKind kind;
};

inline constexpr std::array<PrintedSheet, 17> kPrintedSheets{{
    {u"2.招待者一覧", SheetKind::GuestList},
    {u"2.1新郎側", SheetKind::SideSheet},
    {u"2.2新婦側", SheetKind::SideSheet},
    {u"3.席次入力", SheetKind::SeatInput},
    {u"3.席次入力(P2)", SheetKind::SeatInput},
    {u"3.席次入力(P3)", SheetKind::SeatInput},
    {u"3.1席次表(印刷用)", SheetKind::Chart},
    {u"3.2配膳表", SheetKind::Serving},
    {u"3.3引出物注文表", SheetKind::GiftOrder},
    {u"4.席札", SheetKind::PlaceCards},
    {u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ", SheetKind::Layout},
    {u"5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)", SheetKind::Layout},
    {u"7.集計表", SheetKind::Totals},
    {u"10.ご親族リスト", SheetKind::Roster},
    {u"11.受付名簿", SheetKind::Roster},
    {u"12.宿泊名簿", SheetKind::Roster},
    {u"13.進行表", SheetKind::RunningOrder},
}};

// The kind of the sheet named `name`; nullopt for a sheet a planner does not print.
std::optional<SheetKind> printedKind(QStringView name);

// The sheets of `book` a planner prints: those of the table that the workbook has, shows and has
// filled, in the workbook's order.
QStringList printedSheetsOf(const xl::Workbook& book);

// Every visible sheet of a report workbook that holds something, in its order.
QStringList filledSheetsOf(const xl::Workbook& book);

// Whether a sheet holds a value or a drawing: an empty sheet (the seat-input sheet and the layout
// of an event not yet arranged) is not printed.
bool holdsSomething(xl::Worksheet& sheet);

} // namespace printdemos
