/*
 * Runs the seat-named layout window from opening to closing without knowing its controls. Loading
 * fills the settings and binds or creates the sheet, and both must be in place before a drawing;
 * drawing then works on that sheet, and storing writes the settings back. Settings live here, and
 * the view is told to show them again after a change made here. Workbook errors while loading or
 * storing end in one shared path that warns the planner and closes the window.
 */
#include "features/seatnamedlayout/SeatNamedLayout.h"

#include "features/seatnamedlayout/SeatNamedTexts.h"
#include "ui/kit/FontBoxes.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/SeatSheetCopy.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace seatnamedlayout {
namespace {

namespace names = binding::names;

// GA, the last column of the seat-input sheet's first grids.
constexpr int kLastClearedColumn = 183;

} // namespace

// The prompt is held by reference and must outlive this object. The view may be null, which is why
// each call to it is guarded.
SeatNamedLayout::SeatNamedLayout(SeatNamedBook book, ui::Prompt& prompt, SeatNamedLayoutView* view)
    : book_(std::move(book))
    , prompt_(prompt)
    , view_(view) {}

bool SeatNamedLayout::load() {
    try {
        book_.sheet(names::kSekiji).activate();
        settings_ = loadSettings(*book_.edited, book_.sheet(names::kShikijo),
                                 book_.sheet(names::kTblZokusei));
    } catch (const xl::Error&) {
        fileClosed();
        return false;
    }
    // The settings are shown before the sheet is bound, so the window is already filled in while a
    // missing sheet is being made.
    if (view_)
        view_->showSettings();
    try {
        if (book_.hasSheet(names::kLayoutSekiji)) {
            sheet_ = book_.edited->sheet(names::kLayoutSekiji.toString());
            sheet_->activate();
        } else {
            makeSheet();
        }
    } catch (const xl::Error&) {
        fileClosed();
        return false;
    }
    return true;
}

void SeatNamedLayout::makeSheet() {
    // A copy of the seat-input sheet's grid before "6.式場・料理他", never protected.
    std::shared_ptr<xl::Worksheet> copy = seatblocks::copySeatInputSheet(
        book_.sheet(names::kSekiji), book_.sheet(names::kShikijo), book_.seatInputPassword);
    // Until the copy is renamed and emptied it belongs to this method alone. A failure deletes it,
    // as otherwise a later load could find a sheet of that name still holding seat-input blocks
    // and take it for a finished one.
    try {
        copy->setName(names::kLayoutSekiji.toString());
        // From C to the last column the seat-input sheet uses, at least GA: its blocks reach
        // beyond GA, and what was left of them printed under the boxes.
        const xl::Rect used = copy->usedRange().rect();
        // Columns A and B are kept. With cells used up to column 210 the clearing runs to 210;
        // with 90 it still runs to 183.
        copy->range(copy->cells(1, 3),
                    copy->cells(xl::kMaxRows, std::max(kLastClearedColumn, used.right)))
            .clear();
    } catch (...) {
        copy->deleteSheet();
        throw;
    }
    // Bound once nothing more can fail in preparing the copy. The sheet is activated for the
    // selection, and the drawn layout's sheet is then brought to the front.
    sheet_ = copy;
    sheet_->activate();
    sheet_->range(u"C3").select();
    book_.sheet(names::kLayout).activate();
}

void SeatNamedLayout::fileClosed() {
    ui::Message m;
    m.text = ui::fileClosedMessage();
    m.icon = ui::Icon::Exclamation;
    prompt_.message(m);
    if (view_)
        view_->closeWindow();
}

void SeatNamedLayout::chooseFont(FontRole role) {
    // A reference into the settings, so the assignments below change them directly.
    ui::FontBoxes& boxes = role == FontRole::Upper ? settings_.upperFont : settings_.nameFont;
    if (boxes.size.isEmpty())
        boxes.size = withDefaults(role, {}).size;
    bool ok = false;
    // Text that is no number, or a size of zero or less, opens the dialog at the role's default
    // size.
    double points = boxes.size.trimmed().toFloat(&ok);
    if (!ok || points <= 0)
        points = withDefaults(role, {}).size.toDouble();
    ui::FontRequest request;
    request.initial = ui::dialogFontOf(boxes, points);
    // Whichever button closed the dialog: after a cancel the font it opened with, the size and
    // the style word in their plain forms.
    boxes = ui::boxesOf(prompt_.chooseFont(request).value_or(request.initial));
    if (view_)
        view_->showSettings();
}

void SeatNamedLayout::setUpperLine(UpperLine line) {
    settings_.upperLine = line;
    if (view_)
        view_->showSettings();
}

bool SeatNamedLayout::draw() {
    ui::Message ask;
    ask.text = ui::joinLines(
        {texts::kConfirmLine1.toString(), QString(), texts::kConfirmLine2.toString(), QString(),
         texts::kConfirmLine3.toString(), QString(), texts::kConfirmLine4.toString()});
    ask.buttons = ui::Buttons::OkCancel;
    ask.icon = ui::Icon::Information;
    if (prompt_.message(ask) != ui::Answer::Ok)
        return false;
    if (view_)
        view_->setCommandsEnabled(false);
    // The workbook is open to changes while the window stands, so the sheet bound at load is
    // checked again. The null test comes first because the one after it uses the pointer.
    if (!sheet_ || !sheet_->isAlive() || !book_.hasSheet(names::kSekiji)) {
        fileClosed();
        if (view_)
            view_->setCommandsEnabled(true);
        return false;
    }
    // Gaps in the font boxes are filled before drawing, because an empty size would stop it. The
    // filled values stay in the settings and are what gets stored later.
    settings_.upperFont = withDefaults(FontRole::Upper, settings_.upperFont);
    settings_.nameFont = withDefaults(FontRole::Name, settings_.nameFont);
    if (view_)
        view_->showSettings();
    // A new drawing object for each command, so the smallest name font of an earlier run does not
    // affect this run's print scale.
    outcome_ = SeatNamedDrawing(book_, *sheet_).draw(settings_);
    if (outcome_.headTableFailed) {
        ui::Message m;
        m.text = texts::kHeadTableFailure.toString();
        m.icon = ui::Icon::Exclamation;
        prompt_.message(m);
    }
    // Tested apart from the head table's failure, as one run can have both and then shows two
    // messages.
    if (outcome_.tablesFailed) {
        ui::Message m;
        m.text = ui::joinLines({texts::kTableFailureLine1.toString(), QString(),
                                texts::kTableFailureLine2.toString()});
        m.icon = ui::Icon::Exclamation;
        prompt_.message(m);
    }
    if (view_) {
        view_->beep();
        view_->setCommandsEnabled(true);
    }
    // Title, guidance copy and print failures are not in the outcome, so the result can be true
    // without them.
    return !outcome_.headTableFailed && !outcome_.tablesFailed;
}

void SeatNamedLayout::storeAndClose() {
    try {
        storeSettings(settings_, book_.sheet(names::kShikijo), book_.sheet(names::kTblZokusei));
    } catch (const xl::Error&) {
        // A store that failed is reported as any failure of the window, which then unloads.
        fileClosed();
        // The failure path has already closed the window; returning keeps it from being closed
        // twice.
        return;
    }
    if (view_)
        view_->closeWindow();
}

void SeatNamedLayout::cancel() {
    if (view_)
        view_->closeWindow();
}

} // namespace seatnamedlayout
