/*
 * Moves event data between the edited seating workbook and other workbooks: entry into the members
 * file, import from a basic-information file, re-creation from another seating plan, and repair of
 * guest-list formats from the master. The two imports share one path: the user chooses a workbook,
 * it is bound in state.bindings, and a modal window gets a small adapter through which it binds
 * and releases the edited file and closes the source. A source that turns out unsuitable is closed
 * and its binding cleared before the function returns.
 */
#include "app/wiring/BasicInfoCommand.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfo.h"
#include "features/basicinfo/FrmKonreiInfoGet.h"
#include "features/basicinfo/FrmKonreiInfoGet2.h"
#include "features/basicinfo/FrmMembersList.h"
#include "features/basicinfo/GuestListRepair.h"
#include "features/basicinfo/ImportBooks.h"
#include "features/basicinfo/MembersEntry.h"
#include "features/imports/WorkbookOpening.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

using binding::Sheet;

// These two are entry numbers for settings.guestColumn(), not sheet columns; the column itself is
// the number field of the entry returned.
constexpr int kRecreationTableNumberEntry = 9;
constexpr int kRecreationSeatNumberEntry = 10;

void informBasicInfoUser(QStringView text) {
    ui::prompt().message({text.toString(), ui::Buttons::Ok, ui::Icon::Information});
}

// Accepts null and swallows xl::Error, so every clean-up path can call it without checking whether
// the workbook is still there.
void closeBasicInfoWorkbook(const std::shared_ptr<xl::Workbook>& book) {
    try {
        if (book)
            book->close(false);
    } catch (const xl::Error&) {
        // Closed in the meantime.
    }
}

// Throws xl::Error when the edited file cannot be bound, so callers never get a partly filled
// result. Sheet Shikijo is passed as a raw pointer that may be null and does not keep the sheet
// alive, so use it only while the binding lasts. User name and time are those of the moment of the
// call.
basicinfo::EditedSheets boundEditedSheets(ProgramState& state) {
    if (!state.bindings.hensyuuFileSet())
        throw xl::Error(binding::kObjectVariableNotSet, u"編集ファイル"_s);
    const binding::BoundBook& edited = state.bindings.edited;
    xl::Application& engine = *state.engine.application;
    return {edited.sheet(Sheet::Kihon), edited.handle(Sheet::Shikijo).get(), engine.userName(),
            engine.now()};
}

// The basic-information workbook of the browser, bound as KihonDbBook.
class BrowsedBooks : public basicinfo::BasicInfoBooks {
public:
    explicit BrowsedBooks(ProgramState& state)
        : state_(state) {}
    basicinfo::EditedSheets bindEdited() override { return boundEditedSheets(state_); }
    void releaseEdited() override { state_.bindings.hensyuuFileNothing(); }
    void closeSource() override {
        // The workbook is closed before the binding is cleared, because the binding is where its
        // pointer is read from. RecreationSource keeps the same order.
        closeBasicInfoWorkbook(state_.bindings.basicInfoImport.book);
        state_.bindings.subBookNothing1();
    }

private:
    ProgramState& state_;
};

// The source of a re-creation, bound as YomikomiBook2.
class RecreationSource : public basicinfo::RecreationBooks {
public:
    explicit RecreationSource(ProgramState& state)
        : state_(state) {}
    // Expects the source to be bound already, which bookRecreation does before it creates this
    // object. Only the edited file is bound here, and that must come first, since the target
    // sheets below are read from it.
    basicinfo::RecreationBinding bindEdited() override {
        basicinfo::EditedSheets edited = boundEditedSheets(state_);
        const binding::BoundBook& target = state_.bindings.edited;
        const binding::BoundBook& source = state_.bindings.importSource2;
        const Settings& settings = state_.settings;
        basicinfo::RecreationSettings guestList;
        guestList.tableNumberColumn = settings.guestColumn(kRecreationTableNumberEntry).number;
        guestList.seatNumberColumn = settings.guestColumn(kRecreationSeatNumberEntry).number;
        guestList.fieldConfigCode = state_.pathFile.curFieldConfigCode;
        xl::Worksheet& guests = target.sheet(Sheet::Syoutai);
        // Looks for the table-name heading in row 3, just left of the table-number column. If
        // table numbers are in column 5, cell (3, 4) is read. In column 1 there is no left
        // neighbour, so the result is false without reading a cell.
        guestList.tableNameColumn =
            guestList.tableNumberColumn > 1 &&
            guests.cellValue(3, guestList.tableNumberColumn - 1) == xl::Value(u"ﾃｰﾌﾞﾙ名"_s);
        // The order counts, because the values are matched by position: four source sheets first,
        // then the target's. Sample is passed as a pointer, so its absence does not stop the
        // re-creation at this point.
        basicinfo::RecreationSheets sheets{
            source.sheet(Sheet::Kihon),         source.sheet(Sheet::Syoutai),
            source.sheet(Sheet::TblZokusei),    source.sheet(Sheet::IsuZokusei),
            target.sheet(Sheet::Kihon),         guests,
            target.handle(Sheet::Sample).get(), target.sheet(Sheet::TblZokusei),
            target.sheet(Sheet::IsuZokusei)};
        return {edited, sheets, guestList};
    }
    void releaseEdited() override { state_.bindings.hensyuuFileNothing(); }
    void closeSource() override {
        closeBasicInfoWorkbook(state_.bindings.importSource2.book);
        state_.bindings.yomikomiFileNothing2();
    }

private:
    ProgramState& state_;
};

} // namespace

void membersListEntry(ProgramState& state, const QString& saveFileName) {
    const QString templateName = files::basicInfoFileName();
    // The last value is the template name without its first character; it becomes the displayName
    // given to the window.
    const basicinfo::MembersFiles membersFiles{
        state.folders.programFolder + templateName,
        state.folders.sysFolder + state.folders.basicInfoUserFile, templateName.mid(1)};
    // Runs when the window asks for the entry, not here. It keeps its own copies of the paths and
    // the save name but refers to state, which must outlive the window. The returned value tells
    // the window whether to close.
    auto entry = [&state, membersFiles, saveFileName]() -> bool {
        const binding::BoundBook& edited = state.bindings.edited;
        try {
            xl::Application& engine = *state.engine.application;
            const basicinfo::EntrySources sources{
                edited.sheet(Sheet::Kihon), edited.sheet(Sheet::Shikijo),
                edited.sheet(Sheet::Syukei), state.banquetMode(), saveFileName};
            return basicinfo::enterEvent(engine, membersFiles, sources, engine.now().date())
                .closeWindow;
        } catch (const xl::Error&) {
            // The edited workbook cannot be read: no entry, and the save goes on.
            return true;
        }
    };
    auto& window = ui::windows().load<basicinfo::FrmMembersList>(membersFiles.displayName, entry);
    window.showModal();
}

void basicInfoImport(ProgramState& state) {
    xl::Application& engine = *state.engine.application;
    engine.setScreenUpdating(true);
    informBasicInfoUser(basicinfo::texts::kChooseFile);
    imports::OpenSettings open;
    open.window = imports::OpenWindow::BasicInfo;
    open.orgFolder = state.pathFile.orgFolder;
    open.basicInfoUserFile = state.folders.basicInfoUserFile;
    open.basicInfoPath = state.folders.sysFolder + state.folders.basicInfoUserFile;
    const std::shared_ptr<xl::Workbook> book = imports::openChosenWorkbook(engine, open);
    if (!book)
        return;
    binding::Bindings& bindings = state.bindings;
    // subBookSet1 takes no argument, so the name has to be in the binding before it is called.
    bindings.basicInfoImport.name = book->name();
    bindings.subBookSet1();
    const std::shared_ptr<xl::Worksheet> records = bindings.basicInfoImport.handle(Sheet::First);
    // A workbook without a usable first sheet is given up completely: it is closed and the binding
    // emptied, so no later command finds a half-bound source.
    if (!records) {
        closeBasicInfoWorkbook(book);
        bindings.subBookNothing1();
        return;
    }
    records->activate();
    engine.setScreenUpdating(true);
    // The adapter lives on this stack frame. That is enough because showModal returns before the
    // frame ends, but the window must not use it afterwards.
    BrowsedBooks books(state);
    auto& window = ui::windows().load<basicinfo::FrmKonreiInfoGet>(records, book->fullName(),
                                                                   state.banquetMode(), books);
    if (window.loadFirst())
        window.showModal();
}

void bookRecreation(ProgramState& state) {
    xl::Application& engine = *state.engine.application;
    engine.setScreenUpdating(true);
    informBasicInfoUser(basicinfo::texts::kChooseFile);
    imports::OpenSettings open;
    open.window = imports::OpenWindow::SeatingPlan;
    open.editFolder = state.pathFile.editFolder;
    open.basicInfoPath = state.folders.sysFolder + state.folders.basicInfoUserFile;
    const std::shared_ptr<xl::Workbook> book = imports::openChosenWorkbook(engine, open);
    if (!book)
        return;
    binding::Bindings& bindings = state.bindings;
    // The edited file may come back as a different workbook object, so the name is compared as
    // well as the pointer. Case is ignored: "Plan.xls" and "PLAN.XLS" count as the same file.
    if (bindings.edited.book == book ||
        book->name().compare(bindings.edited.name, Qt::CaseInsensitive) == 0) {
        // The edited file itself stays open; a second, read-only copy of it is closed.
        ui::prompt().message({basicinfo::texts::kSourceIsEditedFile.toString(), ui::Buttons::Ok,
                              ui::Icon::Exclamation});
        if (bindings.edited.book != book)
            closeBasicInfoWorkbook(book);
        return;
    }
    bindings.importSource2.name = book->name();
    bindings.importSource2.book = book;
    bindings.yomikomiFileSet2();
    // Sheet Kihon is the test for a seating plan. It has to pass before sheet(Sheet::Kihon) is
    // used below, and a workbook that fails is closed and unbound again.
    if (!bindings.importSource2.isBound(Sheet::Kihon)) {
        ui::prompt().message({ui::joinLines({basicinfo::texts::kNotSeatingPlan.toString(),
                                             basicinfo::texts::kCheckBook.toString()}),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
        closeBasicInfoWorkbook(book);
        bindings.yomikomiFileNothing2();
        engine.setScreenUpdating(true);
        return;
    }
    xl::Worksheet& sourceSheet1 = bindings.importSource2.sheet(Sheet::Kihon);
    sourceSheet1.activate();
    engine.setScreenUpdating(true);
    // The event details are read once, before the window opens, so it starts with the source's
    // values and without the edited file having been bound here.
    const basicinfo::EventInfo info = basicinfo::readSheetOneInfo(sourceSheet1);
    RecreationSource books(state);
    auto& window = ui::windows().load<basicinfo::FrmKonreiInfoGet2>(info, book->fullName(),
                                                                    state.banquetMode(), books);
    window.showModal();
}

void protectionRepair(ProgramState& state) {
    namespace texts = basicinfo::texts;
    if (ui::prompt().message({ui::joinLines({texts::kRepairQuestion.toString(), QString(),
                                             texts::kRepairConfirm.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return;
    // Shared by the two refusals below, a master that cannot be opened and one that opens
    // read-only, so the user gets the same advice for both.
    const auto masterRefused = [] {
        ui::prompt().message({ui::joinLines({texts::kMasterMissingOrInUse.toString(), QString(),
                                             texts::kMasterCloseHint.toString()}),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
    };
    xl::Application& engine = *state.engine.application;
    std::shared_ptr<xl::Workbook> master;
    // Opening has its own try block because there is no workbook to close if it fails. From the
    // second block on, every way out closes the master.
    try {
        master = engine.open(state.folders.sysFolder + state.orgFileName);
    } catch (const xl::Error&) {
        masterRefused();
        return;
    }
    if (master->readOnly()) { // in use elsewhere: nothing is changed
        closeBasicInfoWorkbook(master);
        masterRefused();
        return;
    }
    try {
        const std::shared_ptr<xl::Worksheet> masterGuests =
            master->findSheet(binding::names::kSyoutai.toString());
        // Thrown to reach the handler at the end of this function, which closes the master and
        // shows the sheet name with the error number.
        if (!masterGuests)
            throw xl::Error(binding::kObjectVariableNotSet, binding::names::kSyoutai.toString());
        // The scope object lives until the end of this try block, so everything that uses the
        // edited file's sheets stays inside it. If an error is thrown, it is destroyed before the
        // handler runs.
        const binding::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound()) {
            closeBasicInfoWorkbook(master);
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return;
        }
        xl::Worksheet& guests = state.bindings.edited.sheet(Sheet::Syoutai);
        // The master's sheet is the pattern and the edited guest list the one repaired. An error
        // part way leads to the warning and not to the closing message.
        basicinfo::repairGuestListFormats(*masterGuests, guests);
        guests.activate();
        guests.range(u"C8").select();
    } catch (const xl::Error& error) {
        closeBasicInfoWorkbook(master);
        // The message comes first and the number after it: "Locked" with number 1004 reads "Locked
        // ErrNo.( 1004 )".
        mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
        return;
    }
    // Reached only after a complete repair, since every failure above returns early.
    closeBasicInfoWorkbook(master);
    informBasicInfoUser(texts::kRepairDone);
}

} // namespace app::wiring
