#include "app/benchmarks/LargestEvent.h"

#include "app/Settings.h"
#include "app/wiring/ArrangementDialog.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "install/CellMaps.h"
#include "install/DemoEvents.h"
#include "install/DemoWorkbook.h"
#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/GuestListRows.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;
using workbook::Sheet;

namespace benchmarks {

BenchmarkPlanner& BenchmarkPlanner::answer(ui::Answer answer) {
    answers_.push_back(answer);
    return *this;
}

ui::Answer BenchmarkPlanner::message(const ui::Message& message) {
    texts << message.text;
    // Questions come with the exclamation mark too; a warning only tells.
    if ((message.icon == ui::Icon::Critical || message.icon == ui::Icon::Exclamation) &&
        message.buttons == ui::Buttons::Ok)
        warnings << message.text;
    if (answers_.empty())
        return ui::buttonAnswers(message.buttons).front();
    const ui::Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

namespace {

[[noreturn]] void fixtureFails(const QString& why) {
    throw std::runtime_error("the largest event could not be made: " + why.toStdString());
}

// The event's people and dates are those of the arranged wedding demo.
install::DemoEvent weddingOfTheDemo() {
    for (const install::DemoEvent& event : install::demoEvents())
        if (event.mode == install::Mode::Wedding && !event.tables.empty())
            return event;
    fixtureFails(u"the demos hold no arranged wedding"_s);
}

// Guest number `number` (5 and on) as a planner enters one: names of their own, the sides
// table by table, relations, categories, the ceremony, dishes, gifts, some children and some
// lodging.
install::DemoGuest guestNumbered(int number) {
    static const std::array<std::array<QString, 2>, 10> surnames{{{u"佐藤"_s, u"サトウ"_s},
                                                                  {u"鈴木"_s, u"スズキ"_s},
                                                                  {u"田中"_s, u"タナカ"_s},
                                                                  {u"伊藤"_s, u"イトウ"_s},
                                                                  {u"渡辺"_s, u"ワタナベ"_s},
                                                                  {u"山本"_s, u"ヤマモト"_s},
                                                                  {u"加藤"_s, u"カトウ"_s},
                                                                  {u"吉田"_s, u"ヨシダ"_s},
                                                                  {u"山田"_s, u"ヤマダ"_s},
                                                                  {u"森"_s, u"モリ"_s}}};
    static const std::array<QString, 6> relations{u"友人"_s, u"会社上司"_s, u"同僚"_s,
                                                  u"叔父"_s, u"叔母"_s,     u"恩師"_s};
    static const std::array<QString, 6> categories{u"友人"_s, u"会社"_s, u"会社"_s,
                                                   u"親族"_s, u"親族"_s, u"恩師"_s};
    static const std::array<QString, 5> gifts{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    const int seat = number - kPrincipals - 1; // from 0
    const int table = seat / kSeatsPerTable + 1;
    const auto& surname = surnames[std::size_t(number % 10)];
    install::DemoGuest guest;
    guest.name = {surname[0], u"客%1"_s.arg(number), surname[1], u"キャク%1"_s.arg(number)};
    const std::size_t kind = std::size_t(number % 6);
    guest.relation = relations[kind];
    guest.category = categories[kind];
    guest.relatives = guest.category == u"親族"_s ? u"親戚"_s : QString();
    guest.side = table % 2 == 1 ? u"新郎側"_s : u"新婦側"_s;
    guest.attendance = u"○"_s;
    // Every attending guest has a ceremony entry, as the check asks while the column is shown.
    guest.ceremony = guest.relatives.isEmpty() ? u"○"_s : u"親紹"_s;
    const bool child = number % 25 == 0;
    guest.child = child ? u"子"_s : QString();
    guest.dish = child ? u"子"_s : (number % 3 == 0 ? u"和"_s : u"洋"_s);
    guest.gift = child ? u"子"_s : gifts[std::size_t(number % 5)];
    guest.lodging = number % 10 == 0 ? u"b.当日泊"_s : QString();
    guest.postalCode = u"100-0001"_s;
    guest.address1 = u"東京都千代田区千代田1-%1"_s.arg(number);
    guest.table = table;
    guest.seat = seat % kSeatsPerTable + 1;
    return guest;
}

install::DemoEvent largestWedding() {
    install::DemoEvent event = weddingOfTheDemo();
    event.fileName = u"最大の婚礼.xlsx"_s;
    event.seatsPerTable = kSeatsPerTable;
    // The arrangement goes on the large grid below; the demo writer knows the standard one only.
    event.tables.clear();
    event.guests.clear();
    event.guests.reserve(std::size_t(kSeatedGuests));
    for (int number = kPrincipals + 1; number <= kLastGuestNumber; ++number)
        event.guests.push_back(guestNumbered(number));
    return event;
}

// The master's numbered rows lengthened to the last row the list can have, as the guest list's
// own command lengthens them.
void lengthenGuestList(ProgramSession& session) {
    workbook::Bindings& bindings = session.state.bindings;
    bindings.hensyuuFileSet();
    xl::Worksheet& guests = bindings.edited.sheet(Sheet::Syoutai);
    const int lastRow = guestcheck::lastNumberedRow(guests);
    const int lastNumber = int(guests.cells(lastRow, 1).value().number());
    const int count = kLastGuestNumber - lastNumber;
    if (count > 0) {
        if (!guestcheck::rowsFitInList(lastRow, count))
            fixtureFails(u"the guest list cannot take %1 rows more"_s.arg(count));
        guestcheck::appendGuestRows(guests,
                                    app::guestColumns(session.state.settings.guestColMap),
                                    lastRow, lastNumber, count);
    }
    bindings.hensyuuFileNothing();
}

// The 625 tables one to a box of the 25 × 25 grid, row by row, each with its sixteen seated
// guests, as the large-grid dialog's store reads them; the dialog's own save then writes the rest
// of the arrangement.
void storeLargeGrid(ProgramSession& session) {
    workbook::Bindings& bindings = session.state.bindings;
    bindings.hensyuuFileSet();
    bindings.edited.sheet(Sheet::Kihon).range(u"I19").setValue(kSeatsPerTable);
    xl::Worksheet& store = bindings.edited.sheet(Sheet::TblZokusei);
    for (int table = 1; table <= kTables; ++table) {
        const int row = table + 5;
        store.cells(row, 11).setValue(table);
        store.cells(row, 12).setLiteral(u"卓%1"_s.arg(table));
        store.cells(row, 13).setValue(table); // the box: row by row
        store.cells(row, 16).setValue(1);
        store.cells(row, 17).setValue(1);
        for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
            const int number = kPrincipals + (table - 1) * kSeatsPerTable + seat;
            if (number <= kLastGuestNumber)
                store.cells(row, 20 + seat).setValue(number);
        }
    }
    store.range(u"K2").setValue(kTables);
    bindings.hensyuuFileNothing();
}

// The large-grid dialog's load and 「3.席次入力」 with the layout drawing, as a planner runs them.
void buildSeatInputAndLayout(ProgramSession& session) {
    app::wiring::WindowlessArrangement windowless(session.state, session.commands,
                                                  tableplan::largeGridPlan(), {});
    tableplan::Arrangement& arrangement = windowless.arrangement();
    if (!arrangement.load())
        fixtureFails(u"the large-grid arrangement did not load"_s);
    if (arrangement.grid().tableCount() != kTables)
        fixtureFails(u"the grid holds %1 tables"_s.arg(arrangement.grid().tableCount()));
    arrangement.generateSeatSheet(); // OK to start, Yes to the layout drawing
    if (!session.edited().names().find(u"TblArea%1"_s.arg(kTables)))
        fixtureFails(u"the seat-input sheet has no block of the last table"_s);
}

} // namespace

const LargestEvent& LargestEvent::instance() {
    static const LargestEvent event;
    return event;
}

LargestEvent::LargestEvent() {
    if (!folder_.isValid())
        fixtureFails(u"no temporary folder"_s);
    path_ = folder_.filePath(u"最大の婚礼.xlsx"_s);
    // A profile of one command need not make the event every time: the variable names a file
    // that is taken when it exists and written when it does not.
    const QString kept = qEnvironmentVariable("FESTERIA_LARGEST_EVENT");
    if (!kept.isEmpty() && QFile::exists(kept)) {
        if (!QFile::copy(kept, path_))
            fixtureFails(u"the event could not be copied from "_s + kept);
        return;
    }
    const install::DemoEvent event = largestWedding();
    // A new event starts as a copy of the master.
    const QString master = QDir(testsupport::installationFolder())
                               .filePath(install::Installation::masterFile(event.mode));
    if (!QFile::copy(master, path_))
        fixtureFails(u"the master could not be copied from "_s + master);
    const auto session = ProgramSession::withoutEvent(path_);
    session->openEvent();
    lengthenGuestList(*session);
    install::writeDemoEvent(
        session->edited(), install::masterMap(), session->state.sheetPasswords, event,
        u"[Org]\\%1[Sys]%2[Name]%3"_s.arg(install::Installation::masterFile(event.mode),
                                          install::Installation::environmentFile(),
                                          event.personInCharge));
    storeLargeGrid(*session);
    buildSeatInputAndLayout(*session);
    if (!session->planner.warnings.isEmpty())
        fixtureFails(session->planner.warnings.join(u" / "_s));
    session->edited().save();
    if (!kept.isEmpty() && !QFile::copy(path_, kept))
        fixtureFails(u"the event could not be kept at "_s + kept);
}

ProgramSession::ProgramSession(const QString& eventPath, Unopened) {
    if (!folder_.isValid())
        fixtureFails(u"no temporary folder"_s);
    eventPath_ = eventPath;
    state.sheetPasswords = testsupport::installedSheetPasswords();
    state.engine.application = xl::io::makeApplication();
    xl::Application& engine = *state.engine.application;
    state.bindings.mainInstance = &engine;
    environment_ = testsupport::openInstalled(engine, install::Installation::environmentFile());
    state.bindings.environment.name = environment_->name();
    state.bindings.iniFileSet();
    app::iniParamLoad(state.bindings.environment, state.settings, state.pathFile,
                      state.orgFileName);
    commands = app::wiring::initialCommandState(state);
}

ProgramSession::ProgramSession(const QString& eventPath)
    : ProgramSession(eventPath, Unopened{}) {
    // The session's own copy of the event.
    eventPath_ = folder_.filePath(QFileInfo(eventPath).fileName());
    if (!QFile::copy(eventPath, eventPath_))
        fixtureFails(u"the event could not be copied from "_s + eventPath);
    openEvent();
}

std::unique_ptr<ProgramSession> ProgramSession::withoutEvent(const QString& eventPath) {
    return std::unique_ptr<ProgramSession>(new ProgramSession(eventPath, Unopened{}));
}

void ProgramSession::openFile() {
    edited_ = state.engine.application->open(eventPath_);
}

void ProgramSession::bindEvent() {
    state.setMode(false);
    state.bindings.edited.name = edited_->name();
    state.bindings.hensyuuFileSet();
    state.options.tblNameCol =
        state.bindings.edited.sheet(Sheet::Shikijo).range(u"B318").text() == u"追加";
    commands = app::wiring::initialCommandState(state);
    if (!app::wiring::loadDrawingDefaults(state, commands, true))
        fixtureFails(u"the drawing defaults could not be read"_s);
    state.bindings.hensyuuFileNothing();
}

ProgramSession::~ProgramSession() {
    // The workbooks close before the engine: the event's file is no longer marked in use.
    for (const auto& book : {edited_, environment_})
        if (book) {
            try {
                book->close();
            } catch (const xl::Error&) {
            }
        }
}

} // namespace benchmarks
