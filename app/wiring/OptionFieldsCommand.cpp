#include "app/wiring/OptionFieldsCommand.h"

#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/optionfields/GroupInsertion.h"
#include "workbook/guests/GuestColumns.h"
#include "xl/core/Error.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

QString guestListPassword(const ProgramState& state) {
    return state.sheetPasswords.password(installation::SheetRole::GuestLists);
}

// The column map of the workbook's own guest list, however its groups and table-name column
// came there.
void takeWorkbookColumns(ProgramState& state, CommandState& commands, xl::Workbook& book) {
    try {
        const guests::GuestColumns map = optionfields::workbookGuestColumns(
            book, guestColumns(commands.standardGuestColumns), state.pathFile.curFieldConfigCode);
        for (int k = 1; k <= int(state.settings.guestColMap.size()); ++k)
            state.settings.guestColMap[std::size_t(k - 1)].number =
                qint16(map.entry[std::size_t(k)]);
        commands.tableNameColumn = optionfields::hasTableNameColumn(book);
    } catch (const xl::Error&) {
        // A workbook without its settings sheet keeps the map of its selection.
    }
}

} // namespace

bool optionFieldGroups(ProgramState& state, CommandState& commands) {
    const binding::BoundBook& edited = state.bindings.edited;
    if (!edited.isBound(binding::Sheet::Syoutai))
        return false;
    OptionFlags& options = state.options;
    if (state.pathFile.curFieldConfigCode == u"0"_s || options.curFormKanriNo == u"0"_s) {
        options.birthDate = options.shinkouhyou = options.shiharai = false;
        moveGuestColumnsToWorkbook(state, commands);
        return false;
    }
    xl::Workbook& book = edited.workbook();
    optionfields::GroupOptions groups;
    groups.guestListPassword = guestListPassword(state);
    groups.codeInForce = state.pathFile.curFieldConfigCode;
    groups.birthDateInUse = options.birthDate;
    groups.runningOrderInUse = options.shinkouhyou;
    groups.layout27 = options.y27Mode;
    groups.formKanriCode = options.curFormKanriNo;
    const optionfields::InsertionResult result = optionfields::addOptionGroups(book, groups);
    if (!result.fieldConfigCode.isEmpty())
        state.pathFile.curFieldConfigCode = result.fieldConfigCode;
    takeWorkbookColumns(state, commands, book);
    return result.redrawSeatInput;
}

bool tableNameColumn(ProgramState& state, CommandState& commands) {
    const binding::BoundBook& edited = state.bindings.edited;
    if (!edited.isBound(binding::Sheet::Syoutai))
        return false;
    xl::Workbook& book = edited.workbook();
    bool redraw = false;
    optionfields::addTableNameColumn(book, guestListPassword(state), &redraw);
    takeWorkbookColumns(state, commands, book);
    return redraw;
}

} // namespace app::wiring
