#pragma once

#include <QString>

namespace xl {
class Application;
class Workbook;
} // namespace xl

// The edited workbook in three windows while the side sheets are worked on: ":1" shows
// "2.1新郎側", ":2" "2.2新婦側" (both tiled side by side) and ":3" the sheet the wizard's sheet
// option chooses, at first "2.招待者一覧". Every step is attempted: a window or sheet that is not
// there (closed by the user) is passed over.
namespace simulation {

// The sheet options of window ":3": 1 the side sheets and the guest list, 2 the guest list,
// 3 "3.席次入力" at zoom 75, 4 "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" at zoom 100.
enum class SheetOption { Sides = 1, GuestList = 2, SeatInput = 3, Layout = 4 };

// Opens the two further windows and tiles the windows vertically, freezing the side sheets'
// panes at C4; window ":1" ends active.
void openSideWindows(xl::Application& engine, xl::Workbook& book);

// Closes windows ":2" and ":1" when the engine has at least three windows, then tiles the rest.
void closeSideWindows(xl::Application& engine, xl::Workbook& book);

// Makes the window of a side sheet (":1" the groom's, ":2" the bride's) active with `row` of its
// sheet selected from column C and in sight, as a planner is taken to a guest to correct.
void goToSideRow(xl::Application& engine, xl::Workbook& book, bool groom, int row);

// Shows the option's sheets in the three windows; the side option opens the windows first when
// the engine has at most two and `open` is false. Returns whether the windows are open.
bool showSheetOption(xl::Application& engine, xl::Workbook& book, SheetOption option, bool open);

} // namespace simulation
