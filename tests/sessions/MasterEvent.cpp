#include "sessions/MasterEvent.h"

#include "app/state/Settings.h"
#include "install/CellMaps.h"
#include "install/DemoWorkbook.h"
#include "install/Installation.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestListRows.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace benchmarks {
namespace {

[[noreturn]] void eventFails(const install::DemoEvent& event, const QString& why) {
    throw std::runtime_error(
        (u"the event %1 could not be made: "_s.arg(event.fileName) + why).toStdString());
}

// The master's numbered rows lengthened to the event's last guest, as the guest list's own
// command lengthens them.
void lengthenGuestList(ProgramSession& session, const install::DemoEvent& event) {
    binding::Bindings& bindings = session.state.bindings;
    bindings.hensyuuFileSet();
    xl::Worksheet& guests = bindings.edited.sheet(Sheet::Syoutai);
    const int lastRow = guests::lastNumberedRow(guests);
    const int lastNumber = int(guests.cells(lastRow, 1).value().number());
    const int count = kPrincipals + int(event.guests.size()) - lastNumber;
    if (count > 0) {
        if (!guests::rowsFitInList(lastRow, count))
            eventFails(event, u"the guest list cannot take %1 rows more"_s.arg(count));
        guests::appendGuestRows(guests, app::guestColumns(session.state.settings.guestColMap),
                                lastRow, lastNumber, count);
    }
    bindings.hensyuuFileNothing();
}

} // namespace

std::unique_ptr<ProgramSession> writeEventFromMaster(const install::DemoEvent& event,
                                                     const QString& path) {
    // A new event starts as a copy of the master.
    const QString masterName = installation::masterFile(event.mode);
    const QString master = QDir(testsupport::installationFolder()).filePath(masterName);
    if (!QFile::copy(master, path))
        eventFails(event, u"the master could not be copied from "_s + master);
    auto session = ProgramSession::withoutEvent(path);
    session->openEvent();
    lengthenGuestList(*session, event);
    install::writeDemoEvent(session->edited(), install::masterMap(), session->state.sheetPasswords,
                            event,
                            u"[Org]\\%1[Sys]%2[Name]%3"_s.arg(
                                masterName, installation::environmentFile(), event.personInCharge));
    return session;
}

void chooseSeatSheetDesign(ProgramSession& session, int designCode) {
    drawingsettings::SeatInputDesign& design = session.commands.design;
    design.design = designCode;
    design.rowsPerName = designCode >= 10 ? 2 : 1;
    design.color = designCode % 10;
}

} // namespace benchmarks
