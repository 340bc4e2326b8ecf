/*
 * Runs the design dialog's logic apart from its window: load() fills the fields from the wizard's
 * figures and the workbooks, and ok() checks and stores them, opens the arrangement and then
 * closes. importLayout() copies another workbook's layout into the edited one and goes on through
 * the same ok(). The view may be absent, so each call to it is guarded. The fields carry what the
 * planner typed, while result_ carries what was stored and is what the arrangement receives.
 */
#include "features/simlayout/SimDesign.h"

#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/tables/LayoutCopy.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace simlayout {

namespace {

// A typed count: its value as a real number and as the 16-bit whole number it converts to.
struct TypedCount {
    double value = 0;
    int whole = 0;
};
// Both forms are kept because the checks need both: "1.6" gives value 1.6 and whole 2. Empty text,
// text that is no number and a number outside the 16-bit range give nothing.
std::optional<TypedCount> typedCount(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const std::optional<int> whole = numbers::wholeNumber16(value);
    if (!whole)
        return std::nullopt;
    return TypedCount{value, *whole};
}

void closeSourceUnsaved(const std::shared_ptr<xl::Workbook>& source) {
    try {
        source->close(false);
    } catch (const std::exception&) {
        // A source already closed needs nothing more.
    }
}

} // namespace

SimDesign::SimDesign(binding::Bindings& bindings, DesignInputs inputs,
                     DesignCollaborators collaborators)
    : bindings_(bindings)
    , inputs_(inputs)
    , collaborators_(std::move(collaborators)) {
    // The members are tested, not the parameter, which has been moved from by now. Refusing here
    // keeps an empty function from failing only later, when OK or the import calls it.
    if (!collaborators_.openArrangement || !collaborators_.chooseLayoutSource)
        throw std::invalid_argument("the design window was given an empty collaborator");
}

void SimDesign::warn(const QString& text) const {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

void SimDesign::close() {
    // Set before the view is told, so that a view asking closed() while it closes already gets
    // true.
    closed_ = true;
    if (view_)
        view_->closeWindow();
}

void SimDesign::load() {
    layoutImported_ = false;
    // The wizard's figures need no workbook, so they are filled ahead of the try block and show
    // even if reading the workbooks fails.
    fields_.simChairs = QString::number(inputs_.chairsBase);
    fields_.simGroom = QString::number(inputs_.groomTables);
    fields_.simBride = QString::number(inputs_.brideTables);
    try {
        xl::Worksheet& first = bindings_.edited.sheet(Sheet::Kihon);
        first.activate();
        const QString form = first.range(u"D19").text();
        // An empty cell counts as the row arrangement; any text other than that arrangement's own
        // selects the formal one.
        fields_.formal = !(form.isEmpty() || form == texts::kArrangementRows);
        fields_.tableCount = first.range(u"I18").text();
        if (fields_.tableCount.isEmpty())
            fields_.tableCount = u"0"_s;
        fields_.chairs = first.range(u"I19").text();
        // Kept so that checkAndStore() can tell whether the planner changed the number of chairs.
        chairsAtLoad_ = tables::integerOf(first.range(u"I19").value());
        const xl::Worksheet& settings = bindings_.edited.sheet(Sheet::Shikijo);
        fields_.chairChoices.clear();
        // The choices end at the first blank cell, so entries below a gap are not offered.
        for (int row = 4;; ++row) {
            const QString choice = tables::textOf(settings.cellValue(row, 28));
            if (choice.isEmpty())
                break;
            fields_.chairChoices << choice;
        }
        bindings_.iniFileSet();
        const int color =
            tables::integerOf(bindings_.environment.sheet(Sheet::Kankyou).cellValue(201, 4));
        // A stored colour outside 1 to 4, such as 0, falls back to 1.
        fields_.color = color >= 1 && color <= 4 ? color : 1;
        fields_.font = inputs_.templateSet == 2 ? 2 : 1;
        tables::TableStore store(bindings_.edited.handle(Sheet::TblZokusei));
        // Loading can write to the edited workbook: a store without this caption gets the caption
        // and the value 1.
        if (tables::textOf(store.cell(1, 20)).isEmpty()) {
            store.setText(1, 20, u"座席表示"_s);
            store.setCell(2, 20, 1);
        }
        fields_.seatNumbers = true;
        bindings_.iniFileNothing();
    } catch (const std::exception&) {
        // The window shows what was filled; the OK binds the workbook again.
    }
    if (view_)
        view_->refresh();
}

bool SimDesign::checkAndStore() {
    // Both are declared outside the try block because the storing step at the end uses them again.
    xl::Worksheet* first = nullptr;
    std::optional<tables::TableStore> store;
    try {
        bindings_.hensyuuFileSet();
        first = &bindings_.edited.sheet(Sheet::Kihon);
        store.emplace(bindings_.edited.handle(Sheet::TblZokusei));
        // Changing to the formal type is refused while the store still holds tables; a sheet that
        // is already formal passes. The option is set back so that the dialog shows the type still
        // in force.
        if (fields_.formal && first->range(u"D19").text() != texts::kArrangementFormal &&
            store->tableCount() > 0) {
            warn(ui::joinLines({texts::kFormalRefusedLine1.toString(), QString(),
                                texts::kFormalRefusedLine2.toString()}));
            fields_.formal = false;
            if (view_)
                view_->refresh();
            return false;
        }
    } catch (const std::exception&) {
        warn(texts::kTableCountInvalid.toString());
        return false;
    }
    // An empty count is set to 0 and shown, but nothing is stored yet: the planner has to confirm
    // with another OK.
    if (fields_.tableCount.trimmed().isEmpty()) {
        ui::prompt().message(
            {texts::kInitialValues.toString(), ui::Buttons::Ok, ui::Icon::Information});
        fields_.tableCount = u"0"_s;
        if (view_)
            view_->refresh();
        return false;
    }
    const std::optional<TypedCount> tables = typedCount(fields_.tableCount);
    if (!tables) {
        warn(texts::kTableCountInvalid.toString());
        return false;
    }
    // Some refusals are only noted here so that the chairs are checked too: a table count of -1
    // with 7 chairs brings both warnings before the OK is refused.
    bool refused = false;
    if (tables->value < 0) {
        warn(texts::kTableCountNegative.toString());
        refused = true;
    }
    const std::optional<TypedCount> chairs = typedCount(fields_.chairs);
    if (!chairs) {
        warn(texts::kChairsInvalid.toString());
        return false;
    }
    // The whole number first (1.6 counts as 2), then the typed value against the limits.
    if (chairs->whole % 2 != 0) {
        warn(texts::kChairsOdd.toString());
        refused = true;
    }
    // The limits are tested only when nothing was refused before, and both 2 and 40 pass. The
    // typed value decides: 1.6 is even as 2 but below the limit, and 40.4 is even as 40 but above
    // it.
    if (!refused) {
        if (chairs->value < 2) {
            warn(texts::kChairsBelowTwo.toString());
            refused = true;
        }
        if (chairs->value > 40) {
            warn(texts::kChairsAboveForty.toString());
            refused = true;
        }
        // A fraction that passed as its even neighbour is no count of chairs: 39.6 would stand
        // on sheet 1 as the chairs of every table. It is told to be set correctly, since it is
        // neither odd nor out of the limits.
        if (!refused && chairs->value != double(chairs->whole)) {
            warn(texts::kChairsInvalid.toString());
            refused = true;
        }
    }
    if (refused)
        return false;

    try {
        tables::TableStore& s = *store;
        // The question comes last in the condition, so it is asked only when the first table has a
        // chair count and the number was changed. Yes gives every table the new count; No leaves
        // the tables as they are, while sheet 1 takes the new number either way.
        if (tables::integerOf(s.cell(6, 100)) != 0 && chairs->whole != chairsAtLoad_ &&
            ui::prompt().message({texts::kChairsChangedQuestion.toString(), ui::Buttons::YesNo,
                                  ui::Icon::Information}) == ui::Answer::Yes)
            for (int t = 1; t <= s.tableCount(); ++t)
                s.setCell(tables::TableStore::rowOf(t), 100, chairs->whole);
        first->range(u"I18").setValue(fields_.tableCount);
        first->range(u"I19").setValue(fields_.chairs);
        result_.color = fields_.color;
        result_.rowsPerName = 2;
        // The tens come from the rows per name and the units from the colour: two rows with colour
        // 3 give 1 * 10 + 3 = 13.
        result_.design = (result_.rowsPerName - 1) * 10 + result_.color;
        s.setText(1, 19, u"席次ｶﾗｰ"_s);
        s.setCell(2, 19, result_.color);
        bindings_.iniFileSet();
        xl::Worksheet& environment = bindings_.environment.sheet(Sheet::Kankyou);
        environment.cells(201, 4).setValue(result_.color);
        environment.cells(202, 4).setValue(result_.rowsPerName);
        environment.cells(203, 4).setValue(2);
        // The font choice travels as the template set, the reverse of what load() does with the
        // wizard's template set.
        result_.templateSet = fields_.font == 2 ? 2 : 1;
        result_.seatNumbers = fields_.seatNumbers ? 1 : 0;
        s.setCell(2, 20, result_.seatNumbers);
        bindings_.iniFileNothing();
        // The formal-dinner rows are passed on whatever the engine's version.
        result_.openMode = fields_.formal ? 1 : 0;
        result_.groupLabel =
            tables::textOf(bindings_.edited.sheet(Sheet::Shikijo).cellValue(324, 2));
    } catch (const std::exception&) {
        warn(texts::kChairsInvalid.toString());
        return false;
    }
    return true;
}

bool SimDesign::ok() {
    if (!checkAndStore())
        return false;
    // The arrangement opens only after everything is stored, and this window closes once that call
    // has returned.
    collaborators_.openArrangement(result_);
    close();
    return true;
}

void SimDesign::cancel() {
    // An import whose OK was refused leaves the mark set; cancelling clears it, so that later
    // windows do not take the layout unasked.
    layoutImported_ = false;
    close();
}

void SimDesign::importLayout() {
    ui::prompt().message(
        {texts::kChooseLayoutSource.toString(), ui::Buttons::Ok, ui::Icon::Information});
    const std::shared_ptr<xl::Workbook> source = collaborators_.chooseLayoutSource();
    if (!source)
        return;
    // The commands stay off through the question and the copy. Each path from here turns them on
    // again, except the one where ok() has closed the window.
    if (view_)
        view_->setCommandsEnabled(false);
    bool copied = false;
    if (ui::prompt().message({ui::joinLines({texts::kImportConfirmLine1.toString(), QString(),
                                             texts::kImportConfirmLine2.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) == ui::Answer::Ok) {
        try {
            bindings_.hensyuuFileSet();
            const binding::BoundBook& edited = bindings_.edited;
            const QString sheet1 = binding::sheet1Name(bindings_.banquetMode);
            tables::copyLayout({*source->sheet(sheet1),
                                *source->sheet(binding::names::kTblZokusei.toString()),
                                *source->sheet(binding::names::kIsuZokusei.toString())},
                               {edited.sheet(Sheet::Kihon), edited.sheet(Sheet::TblZokusei),
                                edited.sheet(Sheet::IsuZokusei)});
            xl::Application& app = edited.workbook().application();
            binding::appendHistoryLine(edited.sheet(Sheet::Kihon),
                                       source->name() + texts::kImportHistoryTail.toString(),
                                       app.userName(), app.now());
            // Set last, so an exception in the copy or in the history line leaves it false and the
            // OK below is not run.
            copied = true;
        } catch (const std::exception&) {
            // The copy writes all or nothing, so the edited workbook is as it was.
            warn(ui::fileClosedMessage());
        }
    }
    // Reached whether the planner agreed, declined or the copy failed, so the source workbook does
    // not stay open.
    closeSourceUnsaved(source);
    // Only a layout that came over makes the next windows take it without asking.
    layoutImported_ = copied;
    // ok() runs only for a layout that came over. If it refuses the fields, the window stays open
    // for the planner to correct them.
    if (copied && ok())
        return;
    if (view_)
        view_->setCommandsEnabled(true);
}

} // namespace simlayout
