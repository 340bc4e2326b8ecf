#include "features/rosters/Rosters.h"

#include "features/rosters/ColumnFit.h"
#include "features/rosters/PlaceCardOutput.h"
#include "features/rosters/ReportWorkbooks.h"
#include "features/rosters/RosterPages.h"
#include "features/rosters/RosterTexts.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QScopeGuard>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace rosters {
namespace {

using binding::Sheet;

struct RosterSheet {
    Sheet handle;
    QStringView name;
    installation::SheetRole role;
};

RosterSheet rosterSheet(Roster roster) {
    switch (roster) {
    case Roster::Relatives:
        return {Sheet::Shinzoku, binding::names::kShinzoku,
                installation::SheetRole::RelativesRoster};
    case Roster::Reception:
        return {Sheet::Uketsuke, binding::names::kUketsuke,
                installation::SheetRole::ReceptionRoster};
    case Roster::Lodging:
        break;
    }
    return {Sheet::Syukuhaku, binding::names::kSyukuhaku, installation::SheetRole::LodgingRoster};
}

// The date header: the reception's date when only it is set, else the ceremony's.
void writeDateHeader(xl::Worksheet& sheet1, xl::Worksheet& roster, const RosterLayout& layout) {
    const bool reception =
        sheet1.range(u"D12").value().isEmpty() && !sheet1.range(u"D15").value().isEmpty();
    roster.range(layout.dateCell)
        .setFormulaR1C1(reception ? u"=IF(披露宴日<>\"\",披露宴日,\"\")"_s
                                  : u"=IF(挙式日<>\"\",挙式日,\"\")"_s);
    roster.range(layout.captionCell)
        .setLiteral(reception ? layout.receptionCaption : texts::kCeremonyCaption.toString());
}

// Closes a report workbook that was not saved, however the command ends.
void closeUnsaved(const std::shared_ptr<xl::Workbook>& book) {
    if (!book || !book->isAlive())
        return;
    try {
        book->close(false);
    } catch (const xl::Error&) {
        // A workbook that cannot be closed is gone already.
    }
}

} // namespace

Rosters::Rosters(binding::Bindings& bindings, RosterSettings settings, RostersView& view,
                 RosterQuestions& questions, ui::Prompt& prompt, RunningOrderParts runningOrder,
                 std::shared_ptr<RelativesColumn> rememberedColumn)
    : bindings_(bindings)
    , settings_(std::move(settings))
    , view_(view)
    , questions_(questions)
    , prompt_(prompt)
    , runningOrder_(std::move(runningOrder))
    , rememberedColumn_(rememberedColumn
                            ? std::move(rememberedColumn)
                            : std::make_shared<RelativesColumn>(RelativesColumn::Kin)) {
    if (!runningOrder_.openMaster || !runningOrder_.masterInUse ||
        !runningOrder_.showRunningOrderDialog)
        throw std::invalid_argument("the rosters were given an empty running-order part");
}

void Rosters::load() {
    view_.setSortAdjustVisible(settings_.banquetMode);
    try {
        const binding::EditedFileScope edited(bindings_);
        if (!edited.bound())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook is bound."_s);
        cmdEnabledOn();
        bindings_.edited.sheet(Sheet::Syoutai).activate();
    } catch (const xl::Error&) {
        prompt_.message({texts::kNoEditedFile.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    }
}

void Rosters::cmdEnabledOff() {
    view_.setCommands({false, false, false});
}

void Rosters::cmdEnabledOn() {
    CommandStates states;
    // E253 that cannot be read leaves (2.1) disabled and the other buttons enabled.
    states.runningOrder = false;
    try {
        if (bindings_.edited.isBound(Sheet::Shikijo))
            states.runningOrder =
                runningOrderEnabled(bindings_.edited.sheet(Sheet::Shikijo).range(u"E253").value());
    } catch (const xl::Error&) {
        states.runningOrder = false;
    }
    states.reports = reportsEnabled(settings_.formKanriNo, settings_.hikkouOption);
    view_.setCommands(states);
}

void Rosters::reportRoadFailure(const QString& detail) {
    QStringList lines = {texts::kNotASeatingPlan.toString(), QString(),
                         texts::kCreateAgain.toString()};
    if (!detail.isEmpty())
        lines << QString() << detail;
    prompt_.message({ui::joinLines(lines), ui::Buttons::Ok, ui::Icon::Exclamation});
}

SideNames Rosters::sideNames() const {
    SideNames names;
    names.banquetMode = settings_.banquetMode;
    if (names.banquetMode && bindings_.edited.isBound(Sheet::Shikijo)) {
        xl::Worksheet& venue = bindings_.edited.sheet(Sheet::Shikijo);
        names.first = cellText(venue.range(u"B326").value());
        names.second = cellText(venue.range(u"B327").value());
    }
    return names;
}

void Rosters::relativesRoster() {
    runRoster(Roster::Relatives);
}
void Rosters::receptionRoster() {
    runRoster(Roster::Reception);
}
void Rosters::lodgingRoster() {
    runRoster(Roster::Lodging);
}

void Rosters::allRosters() {
    runRoster(Roster::Relatives);
    runRoster(Roster::Reception);
    runRoster(Roster::Lodging);
}

void Rosters::runRoster(Roster roster) {
    const RosterSheet which = rosterSheet(roster);
    const RosterLayout layout = rosterLayout(roster, settings_.formKanriNo);
    try {
        const binding::EditedFileScope edited(bindings_);
        binding::BoundBook& book = bindings_.edited;
        // The roster sheet's handle goes before the release, which then leaves its protection.
        const auto dropHandle = qScopeGuard([&] { book.setHandle(which.handle, nullptr); });
        xl::Worksheet& guests = book.sheet(Sheet::Syoutai);
        guests.activate();
        std::shared_ptr<xl::Worksheet> sheet = book.workbook().sheet(which.name.toString());
        book.setHandle(which.handle, sheet);
        xl::ProtectOptions protect;
        protect.password = settings_.password(which.role);
        protect.userInterfaceOnly = true;
        sheet->protect(protect);
        if (roster == Roster::Lodging) {
            // The lodging roster lets the user format its cells; the program still writes it.
            xl::ProtectOptions again;
            again.userInterfaceOnly = true;
            again.drawingObjects = again.contents = again.scenarios = true;
            again.allowFormattingCells = again.allowFormattingColumns = again.allowFormattingRows =
                true;
            sheet->protect(again);
        }
        sheet->activate();
        writeDateHeader(book.sheet(Sheet::Kihon), *sheet, layout);
        clearRoster(*sheet, layout);

        const bool relatives = roster == Roster::Relatives;
        view_.showTitle(relatives                     ? texts::kRelativesTitle.toString()
                        : roster == Roster::Reception ? texts::kReceptionTitle.toString()
                                                      : texts::kLodgingTitle.toString());
        view_.showProgress(roster == Roster::Reception ? texts::kSorting.toString()
                                                       : texts::kExtracting.toString());
        cmdEnabledOff();
        const auto enable = qScopeGuard([this] { cmdEnabledOn(); });
        RosterBuild build{guests,
                          book.sheet(Sheet::Shikijo),
                          *sheet,
                          settings_,
                          sideNames(),
                          view_.sortAdjust(),
                          [this](const QString& text) {
                              view_.showProgress(text);
                          }};
        QString history;
        switch (roster) {
        case Roster::Relatives: {
            const bool form110 = settings_.formKanriNo == u"110";
            RelativesChoice choice = questions_.relativesOptions(
                form110, form110 ? RelativesColumn::Ceremony : *rememberedColumn_);
            *rememberedColumn_ = choice.column;
            buildRelatives(build, choice);
            history = relativesHistory(choice.order).toString();
            break;
        }
        case Roster::Reception:
            buildReception(build);
            history = texts::kReceptionHistory.toString();
            break;
        case Roster::Lodging:
            buildLodging(build);
            history = texts::kLodgingHistory.toString();
            break;
        }
        shrinkOverwideTexts(*sheet, layout);
        view_.showProgress(texts::kDone.toString());
        binding::appendHistoryLine(book.sheet(Sheet::Kihon), history, settings_.userName,
                                   settings_.now());
        sheet->activate();
        sheet->range(u"A1").select();
    } catch (const xl::Error& error) {
        reportRoadFailure(u"%1 (%2)"_s.arg(error.message()).arg(error.number()));
    }
}

void Rosters::runningOrder() {
    try {
        const binding::EditedFileScope edited(bindings_);
        binding::BoundBook& book = bindings_.edited;
        book.sheet(Sheet::Syoutai).activate();
        setUpRunningOrder(book.workbook(), binding::sheet1Name(settings_.banquetMode), settings_,
                          runningOrder_, prompt_);
    } catch (const xl::Error& error) {
        reportRoadFailure(u"%1 (%2)"_s.arg(error.message()).arg(error.number()));
    }
}

std::shared_ptr<xl::Worksheet> Rosters::makePlaceCards(bool quiet) {
    binding::BoundBook& book = bindings_.edited;
    cmdEnabledOff();
    const auto enable = qScopeGuard([&] {
        if (!quiet)
            cmdEnabledOn();
    });
    try {
        if (!questions_.placeCardOrder())
            return nullptr;
        std::shared_ptr<xl::Worksheet> sheet = placeCardSheet(book.workbook());
        fillPlaceCards(*sheet, book.sheet(Sheet::Syoutai), book.sheet(Sheet::Shikijo),
                       settings_.columns);
        sheet->activate();
        sheet->range(u"A1").select();
        if (!quiet)
            prompt_.message(
                {texts::kPlaceCardsAdded.toString(), ui::Buttons::Ok, ui::Icon::Information});
        return sheet;
    } catch (const xl::Error& error) {
        reportRoadFailure(u"%1 (%2)"_s.arg(error.message()).arg(error.number()));
        return nullptr;
    }
}

void Rosters::placeCardOutput() {
    try {
        const binding::EditedFileScope edited(bindings_);
        bindings_.edited.sheet(Sheet::Syoutai).activate();
        makePlaceCards(false);
    } catch (const xl::Error& error) {
        reportRoadFailure(u"%1 (%2)"_s.arg(error.message()).arg(error.number()));
    }
}

void Rosters::reportFiles() {
    std::shared_ptr<xl::Workbook> calligraphyBook, printingBook;
    const auto closeBooks = qScopeGuard([&] {
        closeUnsaved(calligraphyBook);
        closeUnsaved(printingBook);
    });
    try {
        const binding::EditedFileScope edited(bindings_);
        binding::BoundBook& book = bindings_.edited;
        xl::Worksheet& guests = book.sheet(Sheet::Syoutai);
        guests.activate();
        cmdEnabledOff();
        const auto enable = qScopeGuard([this] { cmdEnabledOn(); });
        const guests::GuestColumns& c = settings_.columns;
        ReportFilesProposal proposal;
        proposal.form110 = settings_.formKanriNo == u"110";
        const QString name = book.workbook().name();
        proposal.calligraphyName =
            reportFileName(settings_.editFolder, name, ReportFile::Calligraphy, false);
        proposal.printingName =
            reportFileName(settings_.editFolder, name, ReportFile::Printing, false);
        proposal.password = cellText(book.sheet(Sheet::Kihon).range(u"D20").value());
        proposal.keyItems << u"0.なし"_s;
        for (int column = 1; column <= c.seat() + 11; ++column)
            proposal.keyItems << u"%1.%2"_s.arg(column).arg(cellText(guests.cellValue(3, column)));
        proposal.keys = {c.invitation() - 4, c.id(), c[18]};
        const std::optional<ReportFilesChoice> choice = questions_.reportFiles(proposal);
        if (!choice)
            return;
        // A typed name that ends in ".xls" asks for the older format too.
        const auto saveOptions = [&](const QString& path) {
            const bool legacy =
                choice->legacyFormat || path.endsWith(u".xls"_s, Qt::CaseInsensitive);
            return xl::SaveOptions{choice->password, {}, false, legacy ? 56 : 51};
        };
        QString madeCalligraphy, madePrinting;
        xl::Application& app = book.workbook().application();
        if (choice->calligraphy) {
            GuestOrderRestore restore(guests, c);
            if (!proposal.form110)
                sortGuests(guests, c, choice->keys, c.firstRow() + 4);
            calligraphyBook = app.addWorkbook();
            fillCalligraphy({guests, c, sideNames(), !proposal.form110}, *calligraphyBook);
            restore.restoreNow();
            try {
                calligraphyBook->saveAs(choice->calligraphyName,
                                        saveOptions(choice->calligraphyName));
            } catch (const xl::Error&) {
                prompt_.message(
                    {ui::joinLines({texts::kCalligraphyInUse.arg(choice->calligraphyName),
                                    QString(), texts::kCloseAndMakeAgain.toString()}),
                     ui::Buttons::Ok, ui::Icon::Exclamation});
                return;
            }
            calligraphyBook->close(false);
            madeCalligraphy = choice->calligraphyName;
        }
        if (choice->printing) {
            std::shared_ptr<xl::Worksheet> cards =
                book.workbook().findSheet(binding::names::kSekifudaOut.toString());
            if (!cards)
                cards = makePlaceCards(true);
            printingBook = app.addWorkbook();
            PrintingFill fill{book.workbook(), cards.get(), [this] {
                                  prompt_.message({texts::kNoPrintSheet.toString(), ui::Buttons::Ok,
                                                   ui::Icon::Exclamation});
                              }};
            fillPrinting(fill, *printingBook);
            try {
                printingBook->saveAs(choice->printingName, saveOptions(choice->printingName));
            } catch (const xl::Error&) {
                prompt_.message({ui::joinLines({texts::kPrintingInUse.arg(choice->printingName),
                                                QString(), texts::kCloseAndMakeAgain.toString()}),
                                 ui::Buttons::Ok, ui::Icon::Exclamation});
                return;
            }
            printingBook->close(false);
            madePrinting = choice->printingName;
        }
        const QString message = reportFilesMessage(madeCalligraphy, madePrinting, proposal.form110);
        if (!message.isEmpty())
            prompt_.message({message, ui::Buttons::Ok, ui::Icon::Information});
        guests.activate();
    } catch (const xl::Error& error) {
        reportRoadFailure(u"%1 (%2)"_s.arg(error.message()).arg(error.number()));
    }
}

} // namespace rosters
