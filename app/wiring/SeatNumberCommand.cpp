#include "app/wiring/SeatNumberCommand.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/guestlist/FrmSeatNoChange.h"
#include "features/guestlist/GuestListTexts.h"
#include "features/guestlist/SeatNumbers.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

guestlist::SeatBook seatBook(const binding::BoundBook& edited) {
    using binding::Sheet;
    guestlist::SeatBook book;
    book.book = &edited.workbook();
    book.basicInfo = &edited.sheet(Sheet::Kihon);
    book.guests = &edited.sheet(Sheet::Syoutai);
    book.summary = &edited.sheet(Sheet::Syukei);
    book.tableAttributes = &edited.sheet(Sheet::TblZokusei);
    book.pages = {&edited.sheet(Sheet::Sekiji), edited.handle(Sheet::SekijiP2).get(),
                  edited.handle(Sheet::SekijiP3).get()};
    return book;
}

void warn(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

bool importSeatNumbers(ProgramState& state, mainwindow::FrmMain* mainWindow, bool ask,
                       bool guestsImported) {
    xl::Application& engine = *state.engine.application;
    bool carried = false;
    try {
        const binding::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound()) {
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return false;
        }
        const guestlist::SeatBook book = seatBook(state.bindings.edited);
        guestlist::SeatNumberSettings settings;
        settings.columns = guestColumns(state.settings.guestColMap);
        settings.headTableDrawn = mainWindow && mainWindow->headTableDrawn();
        settings.userName = engine.userName();
        settings.now = engine.now();
        const guestlist::SeatLayout layout = guestlist::readSeatLayout(book);
        if (layout.tableCount == 0) {
            warn(ui::joinLines({guestlist::texts::kNoSeatLayout.toString(), QString(),
                                guestlist::texts::kNoSeatLayoutTail.toString()}));
            return false;
        }
        guestlist::TableDestinations destinations(layout.tableCount);
        if (ask) {
            // The seat-number change: the user gives tables new numbers, or keeps them.
            QStringList names;
            for (int t = 1; t <= layout.tableCount; ++t) {
                const xl::Value name = book.tableAttributes->cellValue(t + 5, 12);
                names.append(name.isNumber() && name.number() == 0 ? QString() : name.toString());
            }
            auto& change = ui::windows().load<guestlist::FrmSeatNoChange>(layout.tableCount, names,
                                                                          guestsImported);
            if (!change.showModal())
                return false;
            destinations = change.destinations();
        } else {
            destinations.check(); // every table keeps its number
        }
        guestlist::SeatOutcome outcome = guestlist::renumberTables(book, destinations, settings);
        if (outcome.done)
            outcome = guestlist::transferSeatNumbers(book, settings);
        carried = outcome.done;
        if (!outcome.done)
            warn(outcome.warning);
        else if (!outcome.notice.isEmpty())
            ui::prompt().message({outcome.notice, ui::Buttons::Ok, ui::Icon::Information});
        book.pages[0]->activate();
    } catch (const xl::Error&) {
        warn(ui::joinLines({guestlist::texts::kNotASeatingBook.toString(), QString(),
                            guestlist::texts::kNotASeatingBookTail.toString()}));
    }
    xl::restoreCalculationDefaults(engine);
    return carried;
}

} // namespace

void linkedSeatNumberImport(ProgramState& state, mainwindow::FrmMain* mainWindow) {
    importSeatNumbers(state, mainWindow, false, false);
}

bool seatNumberImport(ProgramState& state, mainwindow::FrmMain* mainWindow, bool guestsImported) {
    return importSeatNumbers(state, mainWindow, true, guestsImported);
}

} // namespace app::wiring
