/*
 * Checks how the guest-list column map follows the workbook being selected. An installation map is
 * set up once and kept in the command state; each selection then binds a fresh guest list, sets
 * the variant, form and option, and calls moveGuestColumnsToWorkbook. The resulting numbers are
 * compared with a map computed directly from the installation's one. The program state is shared
 * by all selections on purpose, so anything left over from one of them would show in the next.
 */
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "workbook/guests/GuestColumns.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// Reduces the map to its column numbers, so two maps can be compared and printed as plain arrays.
std::array<qint16, 29> numbers(const Settings& settings) {
    std::array<qint16, 29> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = settings.guestColMap[i].number;
    return result;
}

std::array<qint16, 29> moved(const std::array<GuestColumn, 29>& standard, const QString& variant,
                             bool tableNameColumn) {
    const guests::GuestColumns columns =
        guests::shiftedToVariant(guestColumns(standard), variant, tableNameColumn);
    std::array<qint16, 29> result{};
    // The shifted map counts its entries from 1 and the result from 0, so entry 9 is found at
    // index 8.
    for (int k = 1; k <= 29; ++k)
        result[std::size_t(k - 1)] = qint16(columns.entry[std::size_t(k)]);
    return result;
}

// Each selection starts again from the installation's map: selecting workbooks of different
// variants one after the other never moves a column twice, and variant or form "0" gives the
// installation's map back. The table-name column moves the map only when the workbook's guest
// list has it, whatever the installation's option says.
TEST(GuestColumnMap, EachSelectedWorkbookGetsTheInstallationsMapMovedToItsOwnColumns) {
    ProgramState state;
    // Entry 20 shares column 6 with entry 6, so the map is not a plain run from 1 to 29 and one
    // rebuilt by counting would not match it.
    for (int k = 1; k <= 29; ++k)
        state.settings.guestColMap[std::size_t(k - 1)].number = qint16(k == 20 ? 6 : k);
    CommandState commands;
    // Copied before the first move; every expected map below is computed from this copy.
    commands.standardGuestColumns = state.settings.guestColMap;
    const auto standard = numbers(state.settings);
    std::unique_ptr<xl::Application> engine = xl::io::makeApplication();

    struct Selection {
        QString variant, form;
        bool option;       // the installation's table-name option
        bool hasTableName; // the workbook's guest list has the column
    };
    for (const Selection& selection :
         {Selection{u"51"_s, u"1"_s, true, true}, Selection{u"51"_s, u"1"_s, true, true},
          Selection{u"51"_s, u"1"_s, true, false}, Selection{u"20"_s, u"1"_s, false, false},
          Selection{u"20"_s, u"1"_s, false, true}, Selection{u"51"_s, u"0"_s, true, true},
          Selection{u"0"_s, u"1"_s, true, true}}) {
        SCOPED_TRACE((selection.variant + u"/"_s + selection.form + u"/"_s +
                      QString::number(selection.option) + QString::number(selection.hasTableName))
                         .toStdString());
        const std::shared_ptr<xl::Worksheet> guests = engine->addWorkbook()->sheet(1);
        if (selection.hasTableName) {
            // Entry 9 without the table-name shift tells where the extra column goes; the table
            // number then stands one column further right.
            const int tableNumber =
                moved(commands.standardGuestColumns, selection.variant, false)[8];
            guests->cells(3, tableNumber).setValue(u"ﾃｰﾌﾞﾙ名"_s);
            guests->cells(3, tableNumber + 1).setValue(u"ﾃｰﾌﾞﾙNo"_s);
        }
        state.bindings.edited.setHandle(binding::Sheet::Syoutai, guests);
        state.pathFile.curFieldConfigCode = selection.variant;
        state.options.curFormKanriNo = selection.form;
        state.options.tblNameCol = selection.option;
        moveGuestColumnsToWorkbook(state, commands);
        const bool stays = selection.variant == u"0"_s || selection.form == u"0"_s;
        EXPECT_EQ(numbers(state.settings), stays
                                               ? standard
                                               : moved(commands.standardGuestColumns,
                                                       selection.variant, selection.hasTableName));
        EXPECT_EQ(commands.tableNameColumn, !stays && selection.hasTableName);
    }
    // Keeps the loop meaningful: if variant 51 moved nothing, its comparisons would hold even for
    // a function that does nothing.
    EXPECT_NE(moved(commands.standardGuestColumns, u"51"_s, true), standard)
        << "the installed variant moves columns";
}

} // namespace
} // namespace app::wiring
