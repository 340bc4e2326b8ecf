#include "app/wiring/ImportCommands.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/imports/FrmGuestListGet.h"
#include "features/imports/FrmGuestListOnly.h"
#include "features/imports/FrmLayoutGet.h"
#include "features/imports/GuestListAgreement.h"
#include "features/imports/ImportTexts.h"
#include "features/imports/SourceCheck.h"
#include "features/imports/SourceSummary.h"
#include "features/imports/WorkbookOpening.h"
#include "features/optionfields/GroupInsertion.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/BookRoles.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

using binding::Sheet;
namespace importTexts = imports::texts;

void inform(QStringView text) {
    ui::prompt().message({text.toString(), ui::Buttons::Ok, ui::Icon::Information});
}

// A chosen source: the workbook, and whether the command opened it. A workbook that was open in
// the program before is never closed by the command.
class ChosenSource {
public:
    ChosenSource() = default;
    ChosenSource(std::shared_ptr<xl::Workbook> book, bool openedHere)
        : book_(std::move(book))
        , openedHere_(openedHere) {}
    ChosenSource(const ChosenSource&) = delete;
    ChosenSource& operator=(const ChosenSource&) = delete;
    ChosenSource(ChosenSource&&) = default;
    ChosenSource& operator=(ChosenSource&&) = default;
    ~ChosenSource() { close(); }

    xl::Workbook* book() const { return book_ && book_->isAlive() ? book_.get() : nullptr; }
    QString name() const { return book_ ? book_->name() : QString(); }
    void close() {
        if (book() && openedHere_)
            book_->close(false);
        book_.reset();
    }

private:
    std::shared_ptr<xl::Workbook> book_;
    bool openedHere_ = false;
};

enum class Choice { Cancelled, Refused, Chosen };

// The file-open window of an import source and the check of the chosen workbook.
Choice chooseSource(ProgramState& state, QStringView ask, imports::SourceNeeds needs,
                    ChosenSource& chosen) {
    xl::Application& engine = *state.engine.application;
    inform(ask);
    imports::OpenSettings open;
    open.window = imports::OpenWindow::ImportSource;
    open.editFolder = state.pathFile.editFolder;
    open.basicInfoPath = state.folders.sysFolder + state.folders.basicInfoUserFile;
    const int before = engine.workbookCount();
    std::shared_ptr<xl::Workbook> book = imports::openChosenWorkbook(engine, open);
    if (!book)
        return Choice::Cancelled;
    const bool openedHere = engine.workbookCount() > before;
    imports::SourceCheckContext context;
    context.banquetMode = state.banquetMode();
    context.adminRun = state.folders.isAdminRun;
    context.editedBookName = state.bindings.edited.name;
    context.log = &state.checkLog;
    const bool passed = imports::checkChosenWorkbook(*book, needs, context);
    state.checkLog.progress(importTexts::kSourceOpenedLog.toString());
    if (!passed)
        return Choice::Refused;
    chosen = ChosenSource(book, openedHere);
    return Choice::Chosen;
}

imports::SourceSummary summaryOf(xl::Workbook& book) {
    return imports::readSourceSummary(*book.sheet(1), book.name());
}

std::function<QDateTime()> engineClock(xl::Application& engine) {
    return [&engine] {
        return engine.now();
    };
}

// The edited file and the chosen source bound for each command of an import dialog.
class BoundSource {
public:
    BoundSource(ProgramState& state, ChosenSource& source)
        : state_(state)
        , source_(source) {}

protected:
    const binding::BoundBook& bindEdited() {
        if (!state_.bindings.hensyuuFileSet())
            throw xl::Error(binding::kObjectVariableNotSet, u"編集ファイル"_s);
        return state_.bindings.edited;
    }
    const binding::BoundBook& bindSource() {
        state_.bindings.importSource.name = source_.name();
        if (!source_.book() ||
            !state_.bindings.bind(binding::importSourceRole(), state_.bindings.importSource))
            throw xl::Error(binding::kObjectVariableNotSet, u"取込元ファイル"_s);
        return state_.bindings.importSource;
    }
    void releaseBoth() {
        state_.bindings.yomikomiFileNothing();
        state_.bindings.hensyuuFileNothing();
    }
    void closeChosen() {
        releaseBoth();
        source_.close();
        state_.bindings.importSource.name.clear();
    }

    ProgramState& state_;
    ChosenSource& source_;
};

class GuestImportBooks : public imports::GuestListImportBooks, BoundSource {
public:
    using BoundSource::BoundSource;
    xl::Worksheet& bindSourceList() override { return bindSource().sheet(Sheet::Syoutai); }
    imports::GuestImportSheets bindBoth() override {
        const binding::BoundBook& edited = bindEdited();
        const binding::BoundBook& source = bindSource();
        return {source.sheet(Sheet::Syoutai), edited.sheet(Sheet::Syoutai),
                edited.sheet(Sheet::Kihon)};
    }
    void release() override { releaseBoth(); }
    void closeSource() override { closeChosen(); }
};

class LayoutImportBooks : public imports::LayoutImportBooks, BoundSource {
public:
    using BoundSource::BoundSource;
    imports::LayoutImportSheets bindBoth() override {
        const binding::BoundBook& edited = bindEdited();
        const binding::BoundBook& source = bindSource();
        return {source.sheet(Sheet::Kihon),      source.sheet(Sheet::TblZokusei),
                source.sheet(Sheet::IsuZokusei), edited.sheet(Sheet::Kihon),
                edited.sheet(Sheet::TblZokusei), edited.sheet(Sheet::IsuZokusei)};
    }
    void release() override { releaseBoth(); }
    void closeSource() override { closeChosen(); }
};

// The form of a guest list on "6.式場・料理他".
imports::GuestListSettings listSettings(xl::Worksheet& venue) {
    return {venue.range(u"D241").value(), venue.range(u"B318").value()};
}

// Why the source's guest list does not agree with the edited file's; nullopt when it does, with
// the edited list's form in `form`.
std::optional<QString> disagreement(ProgramState& state, xl::Workbook& source,
                                    imports::GuestListForm& form) {
    const binding::EditedFileScope editedFile(state.bindings);
    if (!editedFile.bound())
        throw xl::Error(binding::kObjectVariableNotSet, u"編集ファイル"_s);
    const binding::BoundBook& edited = state.bindings.edited;
    xl::Worksheet& editedVenue = edited.sheet(Sheet::Shikijo);
    const std::optional<QString> reason = imports::guestListDisagreement(
        listSettings(*source.sheet(binding::names::kShikijo.toString())),
        listSettings(editedVenue));
    const QString code = editedVenue.range(u"D241").text().trimmed();
    form.fieldConfigCode = code.isEmpty() ? state.pathFile.curFieldConfigCode : code;
    form.columns = guestColumns(state.settings.guestColMap);
    form.tableNameColumn = optionfields::hasTableNameColumn(edited.workbook());
    return reason;
}

void guestImportFollowUp(const GuestImportFollowUps& followUps) {
    inform(importTexts::kSeatNumbersFollow);
    if (followUps.seatNumbers && followUps.seatNumbers()) {
        inform(importTexts::kCheckFollows);
        if (followUps.guestCheck)
            followUps.guestCheck();
    }
}

} // namespace

void guestListImportCommand(ProgramState& state, const GuestImportFollowUps& followUps) {
    xl::Application& engine = *state.engine.application;
    engine.setScreenUpdating(true);
    if (ui::prompt().message({importTexts::kGuestImportQuestion.toString(), ui::Buttons::OkCancel,
                              ui::Icon::Information}) != ui::Answer::Ok)
        return;
    if (followUps.hideOpener)
        followUps.hideOpener();
    bool imported = false;
    try {
        for (;;) {
            ChosenSource source;
            const Choice choice = chooseSource(state, importTexts::kChooseGuestSource,
                                               imports::SourceNeeds::GuestList, source);
            if (choice == Choice::Refused)
                return engine.setScreenUpdating(true);
            if (choice == Choice::Cancelled)
                break;
            imports::GuestListForm form;
            if (const std::optional<QString> reason = disagreement(state, *source.book(), form)) {
                mainwindow::warnUser(
                    imports::guestListRefusal(source.name(), state.bindings.edited.name, *reason));
                continue; // the source is closed; the choice starts again
            }
            GuestImportBooks books(state, source);
            imports::GuestListImportSettings settings{form, source.name(), engine.userName(),
                                                      engineClock(engine)};
            auto& dialog = ui::windows().load<imports::FrmGuestListGet>(
                summaryOf(*source.book()), state.banquetMode(), books, std::move(settings),
                imported);
            dialog.showModal();
            source.close();
            if (ui::prompt().message({importTexts::kAnotherGuestSource.toString(),
                                      ui::Buttons::YesNo, ui::Icon::Information}) !=
                ui::Answer::Yes)
                break;
        }
    } catch (const xl::Error& error) {
        mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
    }
    if (imported)
        guestImportFollowUp(followUps);
    engine.setScreenUpdating(true);
}

void layoutImportCommand(ProgramState& state, const std::function<void()>& seatInputLayout) {
    xl::Application& engine = *state.engine.application;
    engine.setScreenUpdating(true);
    bool imported = false;
    try {
        ChosenSource source;
        if (chooseSource(state, importTexts::kChooseLayoutSource, imports::SourceNeeds::SeatingPlan,
                         source) != Choice::Chosen)
            return engine.setScreenUpdating(true);
        LayoutImportBooks books(state, source);
        imports::LayoutImportSettings settings{source.name(), engine.userName(),
                                               engineClock(engine)};
        auto& dialog = ui::windows().load<imports::FrmLayoutGet>(
            summaryOf(*source.book()), state.banquetMode(), books, std::move(settings), imported);
        dialog.showModal();
    } catch (const xl::Error& error) {
        mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
    }
    engine.setScreenUpdating(true);
    if (imported) {
        inform(importTexts::kLayoutImported);
        if (seatInputLayout)
            seatInputLayout();
    }
}

void guestOnlyFileCommand(ProgramState& state) {
    xl::Application& engine = *state.engine.application;
    engine.setScreenUpdating(true);
    try {
        ChosenSource source;
        if (chooseSource(state, importTexts::kChooseGuestOnlySource,
                         imports::SourceNeeds::SeatingPlan, source) != Choice::Chosen)
            return engine.setScreenUpdating(true);
        // The copy is made from the file on disk in an instance of its own, opened with the
        // password the user gave for the chosen file.
        xl::OpenOptions open;
        open.password = source.book()->fileOptions().password;
        const QString path = source.book()->fullName();
        imports::showGuestOnlySource(*source.book());
        const imports::SourceSummary summary = summaryOf(*source.book());
        std::unique_ptr<xl::Application> own = xl::io::makeApplication();
        imports::GuestOnlyCopy copy(*own, path, state.pathFile.editFolder, state.banquetMode(),
                                    open,
                                    state.sheetPasswords.password(installation::SheetRole::Sheet1));
        auto& dialog =
            ui::windows().load<imports::FrmGuestListOnly>(summary, state.banquetMode(), copy);
        dialog.showModal();
    } catch (const xl::Error& error) {
        mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
    }
    engine.setScreenUpdating(true);
}

} // namespace app::wiring
