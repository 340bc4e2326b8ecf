// The main window's copy of the seat data of the edited file into the guest file, a second
// seating-plan workbook of the same layout that the user chooses.

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/mainwindow/SeatDataCopy.h"
#include "app/state/CellConversion.h"
#include "app/state/SharedState.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

GuestListColumns guestListColumns(const Settings& settings) {
    return {settings.guestColumn(1).number, settings.guestColumn(9).number,
            settings.guestColumn(10).number, settings.guestColumn(20).number};
}

} // namespace

// The guest file: an open workbook chosen by its path, or one the command opens; null when the
// user cancelled or the workbook cannot be opened.
std::shared_ptr<xl::Workbook> FrmMain::chooseGuestFile() {
    xl::Application& engine = *state_.engine.application;
    const std::optional<QString> path = ui::prompt().openFile(
        {u"招待者ﾌｧｲﾙの選択"_s, state_.pathFile.editFolder, {u"Excelファイル (*.xls *.xlsx)"_s}});
    if (!path)
        return nullptr;
    std::shared_ptr<xl::Workbook> book;
    for (const auto& open : engine.workbooks())
        if (open->fullName() == *path)
            book = open;
    if (!book) {
        book = openChosenWorkbook(*path, false);
        fileRefresh();
    }
    return book;
}

void FrmMain::putGuestInfo() {
    binding::Bindings& bindings = state_.bindings;
    if (bindings.edited.name.isEmpty())
        return warnUser(noEditedFileMessage());
    binding::BoundBook guestFile; // GuestFileBook with its sheet 1 and guest list
    const auto release = qScopeGuard([&] {
        bindings.hensyuuFileNothing();
        if (guestFile.book)
            bindings.release(binding::editedFileRole(), guestFile);
    });
    const GuestListColumns columns = guestListColumns(state_.settings);
    int tableCount = 0;
    try {
        bindings.hensyuuFileSet();
        xl::Worksheet& guests = bindings.edited.sheet(Sheet::Syoutai);
        guests.activate();
        if (!hasGuests(guests, columns))
            return warnUser(ui::joinLines(
                {u"招待者が一名も設定されていません。"_s, QString(), u"処理を中断します。"_s}));
        // The edited file's own table count, not that of whichever workbook set it last.
        tableCount = toInteger16(bindings.edited.sheet(Sheet::TblZokusei).range(u"K2").value());
    } catch (const xl::Error&) {
        return warnUser(noEditedFileMessage());
    }
    const std::shared_ptr<xl::Workbook> target = chooseGuestFile();
    if (!target)
        return;
    commandsOff();
    try {
        guestFile.name = target->name();
        bindings.bind(binding::editedFileRole(), guestFile);
        copySeatData(bindings.edited.sheet(Sheet::Kihon), bindings.edited.sheet(Sheet::Syoutai),
                     guestFile.sheet(Sheet::Kihon), guestFile.sheet(Sheet::Syoutai), tableCount,
                     columns);
    } catch (const xl::Error&) {
        // The one message of the command's failure, whatever failed; cells written stay written.
        warnUser(noEditedFileMessage());
    }
    commandsOn();
}

} // namespace app::mainwindow
