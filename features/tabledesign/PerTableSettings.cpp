/*
 * Keeps edited table attributes in three places: the rows on show, a working copy of every table,
 * and the shared arrangement with its worksheet. Loading fills all three from the shared values.
 * Edits mostly land in the shown rows, and a page must be stored into the working copy before
 * another page is displayed, because displaying overwrites the rows. Committing checks the shown
 * page, stores it, judges the other pages from the working copy, and only then writes to the
 * shared arrangement and the sheet. Table numbers start at 1 and index the lists directly.
 */
#include "features/tabledesign/PerTableSettings.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace tabledesign {

namespace {

using tables::TableAttributes;
using tables::TableStore;
namespace store = tables::store;

// The other attributes follow at fixed offsets from here: +1 short-side seats, +2 shape, +3 to +5
// width, depth and angle, +6 arrangement, +7 and +8 the colours. The head table uses the same base
// in rows 2 and 5.
constexpr int kAttributes = store::kHeadTableSeats; // CV: the first attribute column

// A non-negative number gets a leading space where a minus sign would stand, so 16 becomes " 16"
// and -3 stays "-3".
QString signedText(int value) {
    return value >= 0 ? u" "_s + QString::number(value) : QString::number(value);
}

QString linesOf(std::initializer_list<QStringView> lines) {
    QStringList joined;
    for (const QStringView line : lines)
        joined << line.toString();
    return ui::joinLines(joined);
}

void warnFileClosed() {
    ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

// A shown value that its working list cannot keep: a count beyond the 16-bit whole numbers (the
// page check bounds the seats but not, from below, the seats on the short sides).
struct PageStoreFailed {};

// Unwraps a converted value or abandons the whole page save. PageStoreFailed does not derive from
// std::exception, so the file-closed handlers do not catch it; storePage does.
template <typename T> T storable(const std::optional<T>& value) {
    if (!value)
        throw PageStoreFailed{};
    return *value;
}

void warnPageStoreFailed() {
    ui::prompt().message(
        {texts::kPageStoreFailed.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace

// Rounds up: 15 tables give 29 / 15 = 1 page and 16 give 30 / 15 = 2. With no tables the division
// gives 0, which is raised to 1 so that there is still a page to show.
int PerTableSettings::pageCount(int tables) {
    return std::max(1, (tables + kRowsPerPage - 1) / kRowsPerPage);
}

// The working list gets the size of the shared one, so a table number is a valid index in both or
// in neither. The shared arrangement is held by reference and must outlive this object.
PerTableSettings::PerTableSettings(PerTableSheets sheets, tables::SharedArrangement& shared,
                                   PerTableContext context)
    : sheets_(std::move(sheets))
    , shared_(shared)
    , context_(std::move(context))
    , working_(shared.tables.size()) {}

// The model also works with no view attached; state changes are then simply not announced.
void PerTableSettings::refresh() {
    if (view_)
        view_->refresh();
}

// Colours are kept by control and row, with row 0 for the head-table and spacing boxes. Painting
// changes only the map; the window sees it at the next refresh.
void PerTableSettings::paint(BoxId box, const QColor& color) {
    colors_[{box.control, box.row}] = color;
}

// The colour boxes display the chosen colour itself, so a colour painted on them by a check or a
// row reset is never returned. For the two per-row colour boxes r must be at least 1, since row(r)
// indexes from r - 1.
QColor PerTableSettings::boxColor(PerTableControl control, int r) const {
    if (control == TextTableCol || control == TextChairCol) {
        const PerTableRow& shown = row(r);
        if (!shown.holdsTable())
            return kButtonFace;
        return colorOfText(control == TextTableCol ? shown.tableColor : shown.chairColor)
            .value_or(kButtonFace);
    }
    if (control == TextTakasagoTableCoror || control == TextTakasagoChairCoror)
        return colorOfText(control == TextTakasagoTableCoror ? head_.tableColor : head_.chairColor)
            .value_or(kNameBoxColor);
    const auto found = colors_.find({control, r});
    if (found != colors_.end())
        return found->second;
    if (control == TextNo)
        return kButtonFace;
    // A box that was never painted falls back by its place: the boxes of row 0 look ready for
    // entry, those of a table row look disabled.
    return r == 0 ? kEntryColor : kButtonFace;
}

QString PerTableSettings::pageLabel() const {
    return u"( "_s + signedText(pageNo_) + u"ページ )"_s;
}

QString PerTableSettings::unitLabel() const {
    return u"( 単位： "_s + context_.unitName + u" )"_s;
}

QString PerTableSettings::tableCountText() const {
    return signedText(tableTotal_);
}

// The run paints through this object, so it must not outlive it. Callers create one for each
// check, which also starts the error count afresh.
CheckRun PerTableSettings::run(bool counting, bool quiet) {
    return CheckRun(
        ui::prompt(), [this](BoxId box, const QColor& color) { paint(box, color); }, counting,
        quiet);
}

float PerTableSettings::threeMetres() const {
    return threeMetresIn(context_.unitName);
}

// Loading and pages ------------------------------------------------------------------------------

void PerTableSettings::fillRow(int r, int table, const TableAttributes& a) {
    PerTableRow& shown = row(r);
    shown.number = QString::number(table);
    shown.name = a.name;
    shown.chairs = QString::number(a.chairTotal);
    shown.sideChairs = QString::number(a.chairsOnShortSides);
    shown.shape = a.shape;
    // An empty shape is shown as the first entry of the shape list. Only the row changes here; the
    // working list takes the shape over when the page is stored.
    shown.shapeIndex = a.shape.isEmpty() ? 0 : shapeIndex(a.shape);
    if (a.shape.isEmpty())
        shown.shape = shapeList().at(0);
    shown.width = numberText(a.width);
    shown.depth = numberText(a.depth);
    shown.angle = numberText(a.angle);
    shown.tableColor = a.tableColor;
    shown.chairColor = a.chairColor;
    shown.arrangements = arrangementList(shown.shapeIndex);
    shown.arrangement = a.chairArrangement;
    shown.arrangementIndex = arrangementIndex(shown.shapeIndex, a.chairArrangement);
    // The saved arrangement may not belong to the list of this shape. The first entry is shown
    // instead, so that the index and the text of the box agree.
    if (shown.arrangementIndex < 0) {
        shown.arrangementIndex = 0;
        shown.arrangement = shown.arrangements.at(0);
    }
    shown.enabled = true;
    // Repainting every entry box clears failure colours left by the table that stood in this row
    // on the page before.
    paint({TextTableName, r}, kNameBoxColor);
    for (const int control :
         {TextChairCnt, TextChairRightCnt, ComboTableType, TextX, TextY, TextAngle, ComboChairType})
        paint({control, r}, kEntryColor);
    paint({TextNo, r}, kButtonFace);
}

// The default row has an empty number, which is what holdsTable tests, so checks and saves pass
// over it. The loop relies on the controls from TextNo to TextChairCol being consecutive in the
// enum.
void PerTableSettings::emptyRow(int r) {
    row(r) = PerTableRow{};
    for (int control = TextNo; control <= TextChairCol; ++control)
        paint({control, r}, kButtonFace);
}

bool PerTableSettings::load() {
    inputError_ = false;
    hint_.clear();
    try {
        pageNo_ = 1;
        currentRow_ = 1;
        // Index 0 of the list is not used for a table, so the highest table number is the size
        // less one: a list of 101 entries allows at most 100 tables.
        tableTotal_ = std::clamp(shared_.tableCount, 0, int(shared_.tables.size()) - 1);
        for (int r = 1; r <= kRowsPerPage; ++r)
            emptyRow(r);
        {
            // The guard covers all the cell writes of this block and ends with it, before screen
            // updating is turned on and the layout sheet is activated.
            const xl::ManualCalculation manual(sheets_.tables->application());
            for (int n = 1; n <= tableTotal_; ++n) {
                if (n <= kRowsPerPage)
                    fillRow(n, n, shared_.tables[std::size_t(n)]);
                // writeTable reads the shared list, so the sheet receives the shared values
                // whether or not the working copy is filled yet. Later edits touch the copy and
                // leave the shared entry alone until a commit.
                writeTable(n);
                working_[std::size_t(n)] = shared_.tables[std::size_t(n)];
            }
            const tables::HeadTableAndSpacing& h = shared_.head;
            TableStore store(sheets_.tables);
            head_.name = context_.headTableName;
            store.setText(5, kAttributes - 1, head_.name);
            head_.seats = QString::number(h.chairs);
            store.setCell(5, kAttributes, h.chairs);
            head_.gap = numberText(h.gap);
            store.setText(5, kAttributes + 7, h.tableColor);
            store.setText(5, kAttributes + 8, h.chairColor);
            head_.spacingX = numberText(h.spacingX);
            // The spacing is also kept as a number for the size hints. It stays at the loaded
            // value even when the user edits the spacing box.
            spacingXAtLoad_ = h.spacingX;
            head_.spacingY = numberText(h.spacingY);
            spacingYAtLoad_ = h.spacingY;
            head_.tableColor = h.tableColor;
            head_.chairColor = h.chairColor;
        }
        sheets_.tables->application().setScreenUpdating(true);
        if (sheets_.layout)
            sheets_.layout->activate();
    } catch (const std::exception&) {
        // The load may have stopped halfway, with some rows filled and some tables written.
        // Nothing is rolled back; the false result tells the caller not to go on with this window.
        warnFileClosed();
        return false;
    }
    refresh();
    return true;
}

void PerTableSettings::pageDataSave() {
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const PerTableRow& shown = row(r);
        if (!shown.holdsTable())
            continue;
        // The row is turned into a table number through the current page: row 3 of page 2 is table
        // 18. The page number must therefore still be the one whose rows are shown.
        TableAttributes& w = working_[std::size_t(tableOf(pageNo_, r))];
        w.name = shown.name;
        // When a conversion throws, the fields assigned before it keep their new values and those
        // after it keep their old ones.
        w.chairTotal = storable(numbers::wholeNumber16(shown.chairs));
        w.chairsOnShortSides = storable(numbers::wholeNumber16(shown.sideChairs));
        w.shape = shown.shape;
        w.width = storable(numbers::singleLength(shown.width));
        w.depth = storable(numbers::singleLength(shown.depth));
        w.angle = storable(numbers::singleLength(shown.angle));
        // A table keeps only an arrangement of its own family's list: a shape changed without
        // leaving its box still gets one.
        const int shape = shapeIndex(shown.shape);
        // For a shape found in the list, an arrangement foreign to it is replaced by the first of
        // its own list. A shape text that is not found gives no list to compare with, so the
        // arrangement is kept as shown.
        w.chairArrangement = shape >= 0 && arrangementIndex(shape, shown.arrangement) < 0
                                 ? arrangementList(shape).at(0)
                                 : shown.arrangement;
        w.tableColor = shown.tableColor;
        w.chairColor = shown.chairColor;
    }
}

// Overwrites all 15 rows from the working lists, so edits not yet stored are lost.
void PerTableSettings::pageDataDisplay() {
    for (int r = 1; r <= kRowsPerPage; ++r) {
        // With 20 tables, page 2 shows tables 16 to 20 in rows 1 to 5 and empties rows 6 to 15.
        const int n = tableOf(pageNo_, r);
        if (n > tableTotal_)
            emptyRow(r);
        else
            fillRow(r, n, working_[std::size_t(n)]);
    }
}

void PerTableSettings::previousPage() {
    if (!pageInputCheck())
        return;
    if (!storePage())
        return;
    // On page 1 the number stays, but the page has still been checked and stored and is displayed
    // again from the working lists.
    if (pageNo_ > 1)
        --pageNo_;
    pageDataDisplay();
    refresh();
}

void PerTableSettings::nextPage() {
    if (!pageInputCheck())
        return;
    // The last page ends the command before anything is stored. With 30 tables page 2 is the last,
    // as 30 <= 30; with 31 the step to page 3 is allowed.
    if (tableTotal_ <= pageNo_ * kRowsPerPage) {
        refresh();
        return;
    }
    if (!storePage())
        return;
    ++pageNo_;
    pageDataDisplay();
    refresh();
}

// Turns a failed save into a false result. A caller must then stop, because displaying another
// page would discard the rows that could not be stored.
bool PerTableSettings::storePage() {
    try {
        pageDataSave();
        return true;
    } catch (const PageStoreFailed&) {
        // The rows stored before the failing one stay stored; the page stays shown.
        refresh();
        warnPageStoreFailed();
        return false;
    }
}

// The page check -------------------------------------------------------------------------------

void PerTableSettings::checkRow(CheckRun& check, PerTableRow& shown, int r) {
    const BoxId seatsBox{TextChairCnt, r};
    check.beginStep();
    const float seats = CheckRun::number(shown.chairs, seatsBox);
    check.rule(seats >= 2, seatsBox, texts::kSeatsAtLeastTwo);
    check.rule(seats <= 40, seatsBox, texts::kSeatsAtMostForty);
    // Shapes 1 to 3 need an even number of seats. A count that does not fit 16 bits, such as
    // 40000, becomes 0 and passes as even; it has already failed the upper limit of 40.
    if (shown.shapeIndex >= 1 && shown.shapeIndex <= 3) {
        const int whole = numbers::wholeNumber16(double(seats)).value_or(0);
        check.rule(whole % 2 == 0, seatsBox, texts::kSeatsEven);
    }

    const BoxId sideBox{TextChairRightCnt, r};
    check.beginStep();
    const float side = CheckRun::number(shown.sideChairs, sideBox);
    // At most half of the seats may be on the short sides: 10 seats allow 5, and 6 would fail as
    // 10 < 12.
    check.rule(seats >= 2 * side, sideBox, texts::kSideSeatsHalf);

    const BoxId widthBox{TextX, r};
    const BoxId depthBox{TextY, r};
    const BoxId angleBox{TextAngle, r};
    if (shown.shape.isEmpty()) {
        shown.shapeIndex = 0;
        shown.shape = shapeList().at(0);
    }
    bool squareFailed = false;
    // A round table must be as wide as it is deep. Both the index and the text of the shape have
    // to be known before this family's rules apply.
    if (isRoundFamily(shown.shapeIndex) && shapeIndex(shown.shape) >= 0) {
        const float width = CheckRun::number(shown.width, {});
        const float depth = CheckRun::number(shown.depth, {});
        const float angle = CheckRun::number(shown.angle, {});
        if (width != depth) {
            check.fail({widthBox, depthBox}, texts::kRoundSquare);
            squareFailed = true;
        } else {
            check.pass({widthBox, depthBox});
        }
        if (width > threeMetres())
            check.warn({widthBox, depthBox}, texts::kRoundThreeMetres);
        if (angle > 0)
            check.warn({angleBox}, texts::kAngleNotZero);
    }
    // After a failed square test the remaining size rules are passed over. For a round table of
    // 1500 by 1800 the portrait question would be pointless, as exchanging the sides does not make
    // them equal.
    if (!squareFailed) {
        check.beginStep();
        const float width = CheckRun::number(shown.width, widthBox);
        check.rule(width > 0, widthBox, texts::kWidthPositive);
        check.beginStep();
        const float depth = CheckRun::number(shown.depth, depthBox);
        check.rule(depth > 0, depthBox, texts::kDepthPositive);
        // If the user agrees, a table of 900 by 1800 becomes 1800 by 900 turned by 90 degrees. The
        // depth text is rebuilt from the local width, because the width box has already been
        // overwritten.
        if (width < depth && check.askChange(texts::kPortraitQuestion)) {
            shown.width = shown.depth;
            shown.depth = numberText(width);
            shown.angle = u"90"_s;
        }
    }
    check.beginStep();
    // Read only after the possible exchange, so the range rule judges the new 90 and not the angle
    // that it replaced.
    const float angle = CheckRun::number(shown.angle, angleBox);
    check.rule(angle >= -360 && angle <= 360, angleBox, texts::kAngleRange);
}

// Rule failures are collected over all rows and reported as a count, while the first value that is
// no number ends the check at once, leaving later rows unjudged.
bool PerTableSettings::checkPage(CheckRun& check, bool forCommit) {
    bool anyTable = false;
    try {
        for (int r = 1; r <= kRowsPerPage; ++r) {
            if (!row(r).holdsTable())
                continue;
            anyTable = true;
            checkRow(check, row(r), r);
        }
        // The head-table and spacing rules apply only when the page shows a table.
        if (anyTable) {
            const BoxId seatsBox{TextTakasago, 0};
            check.beginStep();
            check.rule(CheckRun::number(head_.seats, seatsBox) >= 2, seatsBox, texts::kHeadSeats);
            const BoxId xBox{TextXsp, 0};
            check.beginStep();
            check.rule(CheckRun::number(head_.spacingX, xBox) > 0, xBox, texts::kSpacingXPositive);
            const BoxId yBox{TextYsp, 0};
            check.beginStep();
            check.rule(CheckRun::number(head_.spacingY, yBox) > 0, yBox, texts::kSpacingYPositive);
        }
        if (forCommit) {
            // The commit stores the seats as a 16-bit whole number and the three lengths as
            // whole millimetres within that range: a value that fits none is refused here rather
            // than written as something else. The gap may be 0, as the drawing allows.
            const std::pair<const QString*, BoxId> wholes[] = {
                {&head_.seats, {TextTakasago, 0}},
                {&head_.gap, {TextBoxTakasagoSpYA, 0}},
                {&head_.spacingX, {TextXsp, 0}},
                {&head_.spacingY, {TextYsp, 0}}};
            // This runs even on a page without tables. writeAll dereferences the converted seat
            // count without testing it, so a commit must have passed here first.
            for (const auto& [text, box] : wholes)
                if (!numbers::wholeNumber16(*text))
                    throw NotANumber{box};
        }
    } catch (const NotANumber& failure) {
        // Some values are read with an empty box id. Their failure has no control to colour and is
        // told by the message alone.
        if (failure.box.control != 0)
            check.paint(failure.box, kFailedColor);
        if (!check.quiet())
            ui::prompt().message(
                {texts::kNotANumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    if (check.errors() >= 1) {
        check.reportCount();
        return false;
    }
    return true;
}

// The window is refreshed after a pass too, since the check itself can exchange width and depth,
// set the angle or fill in an empty shape.
bool PerTableSettings::pageInputCheck() {
    CheckRun check = run(true);
    inputError_ = !checkPage(check, false);
    refresh();
    return !inputError_;
}

// The shown page must be stored before this call: the loop reuses rows_ for the other pages. If
// one of them fails, that page stays shown and the earlier one survives only in the working lists.
bool PerTableSettings::otherPagesPass() {
    const int shownPage = pageNo_;
    const auto savedRows = rows_;
    // Displaying a page repaints its boxes, so the colours of the shown page are put aside along
    // with its rows.
    const auto savedColors = colors_;
    for (int page = 1; page <= pageCount(tableTotal_); ++page) {
        if (page == shownPage)
            continue;
        pageNo_ = page;
        pageDataDisplay();
        CheckRun quiet = run(true, true);
        bool passed = true;
        try {
            for (int r = 1; r <= kRowsPerPage && passed; ++r)
                if (row(r).holdsTable()) {
                    // The check works on a copy, so that a corrected shape or an exchange of width
                    // and depth does not alter a row the user is not looking at.
                    PerTableRow copy = row(r);
                    checkRow(quiet, copy, r);
                }
        } catch (const NotANumber&) {
            passed = false;
        }
        if (passed && quiet.errors() == 0)
            continue;
        // The failing page is shown and checked aloud, so that the user sees what to mend.
        pageDataDisplay();
        pageInputCheck();
        return false;
    }
    // The loop leaves the page number and rows at the last page it judged. All three are put back
    // together, or the next save would store the rows under the wrong table numbers.
    pageNo_ = shownPage;
    rows_ = savedRows;
    colors_ = savedColors;
    return true;
}

// Single boxes ---------------------------------------------------------------------------------

void PerTableSettings::fieldRules(CheckRun& check, int r, FieldKind kind) {
    // Row 0 stands for the head-table and spacing boxes, whose rules do not touch this pointer.
    // The kinds that belong to a table need r from 1 to 15.
    PerTableRow* shown = r >= 1 ? &row(r) : nullptr;
    check.beginStep();
    switch (kind) {
    // The rule of even seats is not applied here; it waits for the page check, where the shape of
    // the row is judged as well.
    case FieldKind::Seats: {
        const BoxId box{TextChairCnt, r};
        const float seats = CheckRun::number(shown->chairs, box);
        check.rule(seats >= 2, box, texts::kSeatsAtLeastTwo);
        check.rule(seats <= 40, box, texts::kSeatsAtMostForty);
        break;
    }
    case FieldKind::SideSeats: {
        const BoxId box{TextChairRightCnt, r};
        const float side = CheckRun::number(shown->sideChairs, box);
        const float seats = CheckRun::number(shown->chairs, box);
        check.rule(seats >= 2 * side, box, texts::kSideSeatsHalf);
        break;
    }
    case FieldKind::Shape: {
        if (shown->shape.isEmpty()) {
            shown->shapeIndex = 0;
            shown->shape = shapeList().at(0);
        }
        if (shown->shapeIndex >= 1 && shown->shapeIndex <= 3) {
            const float depth = CheckRun::number(shown->depth, {});
            const float width = CheckRun::number(shown->width, {});
            // Equal sides count as not landscape: 900 by 900 gets the hint just as 900 by 1800
            // does.
            if (depth < width) {
                hint_.clear();
                check.paint({TextX, r}, kEntryColor);
            } else {
                hint_ = texts::kLandscapeHint.toString();
                if (view_)
                    view_->beep(true);
                check.paint({TextX, r}, kFailedColor);
            }
        }
        // Returning skips the last line of the method, so the landscape hint is only advice and
        // does not change the input error state.
        return;
    }
    case FieldKind::Width: {
        const BoxId box{TextX, r};
        const float width = CheckRun::number(shown->width, box);
        if (!check.rule(width > 0, box, texts::kWidthPositive))
            break;
        const float angle = CheckRun::number(shown->angle, box);
        // Unturned, the width runs along X; turned by exactly 90 degrees it runs along Y. A width
        // of 2400 with a loaded X spacing of 2000 and angle 0 gives a hint and a beep, but no
        // error. Other angles are not compared.
        if (width > spacingXAtLoad_ && angle == 0) {
            hint_ = texts::kWiderThanSpacingX.toString();
            if (view_)
                view_->beep(false);
        }
        if (width > spacingYAtLoad_ && angle == 90) {
            hint_ = texts::kTallerThanSpacingY.toString();
            if (view_)
                view_->beep(false);
        }
        break;
    }
    case FieldKind::Depth: {
        const BoxId box{TextY, r};
        const float depth = CheckRun::number(shown->depth, box);
        if (check.rule(depth > 0, box, texts::kDepthPositive)) {
            const float angle = CheckRun::number(shown->angle, box);
            if (depth > spacingYAtLoad_ && angle == 0) {
                hint_ = texts::kTallerThanSpacingY.toString();
                if (view_)
                    view_->beep(false);
            }
        }
        const float width = CheckRun::number(shown->width, box);
        // The same exchange as in the page check, offered as soon as the depth box is left.
        if (width < depth && check.askChange(texts::kPortraitQuestion)) {
            shown->width = shown->depth;
            shown->depth = numberText(width);
            shown->angle = u"90"_s;
        }
        break;
    }
    case FieldKind::Angle: {
        const BoxId box{TextAngle, r};
        const float angle = CheckRun::number(shown->angle, box);
        check.rule(angle >= -360 && angle <= 360, box, texts::kAngleRange);
        break;
    }
    case FieldKind::HeadSeats: {
        const BoxId box{TextTakasago, 0};
        check.rule(CheckRun::number(head_.seats, box) >= 2, box, texts::kHeadSeats);
        break;
    }
    case FieldKind::SpacingX: {
        const BoxId box{TextXsp, 0};
        check.rule(CheckRun::number(head_.spacingX, box) > 0, box, texts::kSpacingXPositive);
        break;
    }
    case FieldKind::SpacingY: {
        const BoxId box{TextYsp, 0};
        if (!check.rule(CheckRun::number(head_.spacingY, box) > 0, box, texts::kSpacingYPositive))
            ui::prompt().message(
                {texts::kErrorsFound.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        break;
    }
    case FieldKind::Arrangement: {
        // An emptied arrangement becomes its family's clockwise entry: a table keeps only
        // arrangements of its own family's list.
        if (shown->arrangement.isEmpty()) {
            shown->arrangement = clockwiseArrangement(shown->shapeIndex);
            shown->arrangementIndex = arrangementIndex(shown->shapeIndex, shown->arrangement);
        }
        return;
    }
    case FieldKind::HeadGap: {
        const BoxId box{TextBoxTakasagoSpYA, 0};
        check.rule(CheckRun::number(head_.gap, box) > 0, box, texts::kHeadGapPositive);
        break;
    }
    }
    inputError_ = check.failed();
}

// Checks one box as it loses the focus and sets the input error state from that box alone,
// whatever other boxes hold.
void PerTableSettings::fieldCheck(int r, FieldKind kind) {
    if (r >= 1 && !row(r).holdsTable())
        return; // a row without a table is disabled
    CheckRun check = run(false);
    try {
        fieldRules(check, r, kind);
    } catch (const NotANumber& failure) {
        // The shape rules read width and depth without naming a box, so there is none to mark and
        // only the message is shown.
        if (kind != FieldKind::Shape && kind != FieldKind::Arrangement)
            check.notANumber(failure.box);
        else
            ui::prompt().message(
                {texts::kNotANumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        inputError_ = true;
    }
    refresh();
}

// The shape check runs first because it can fill an empty shape, and the arrangement list below is
// built from the resulting index. The shape goes into the working list at once, without waiting
// for the page to be stored.
void PerTableSettings::shapeLeft(int r) {
    unmarkRow();
    fieldCheck(r, FieldKind::Shape);
    PerTableRow& shown = row(r);
    if (!shown.holdsTable())
        return;
    TableAttributes& w = working_[std::size_t(tableOf(pageNo_, r))];
    if (shown.shapeIndex >= 0)
        w.shape = shapeList().at(shown.shapeIndex);
    shown.arrangements = arrangementList(shown.shapeIndex);
    // The stored arrangement is looked up in the new shape's list: it stays chosen if that list
    // has it, otherwise the first entry is shown. The working list receives that replacement when
    // the page is stored.
    shown.arrangementIndex = arrangementIndex(shown.shapeIndex, w.chairArrangement);
    if (shown.arrangementIndex < 0)
        shown.arrangementIndex = 0;
    shown.arrangement = shown.arrangements.at(shown.arrangementIndex);
    refresh();
}

// Stored at once, because shapeLeft looks up the arrangement in the working list and would
// otherwise find an outdated one.
void PerTableSettings::arrangementLeft(int r) {
    unmarkRow();
    if (row(r).holdsTable())
        working_[std::size_t(tableOf(pageNo_, r))].chairArrangement = row(r).arrangement;
}

// Only the new row is coloured. An earlier mark stays until unmarkRow clears it, which has to
// happen before the current row changes.
void PerTableSettings::markRow(int r) {
    if (r == 0)
        return;
    currentRow_ = r;
    paint({TextNo, r}, kFailedColor);
    refresh();
}

void PerTableSettings::unmarkRow() {
    // The current row can be set from outside to any number, so it is tested before painting. It
    // is not reset here, and a later command still knows which row was used last.
    if (currentRow_ >= 1 && currentRow_ <= kRowsPerPage)
        paint({TextNo, currentRow_}, kButtonFace);
    refresh();
}

void PerTableSettings::chooseColor(PerTableControl box, int r) {
    if (r >= 1) {
        if (!row(r).holdsTable())
            return;
        markRow(r);
    }
    const QColor initial = boxColor(box, r);
    const auto chosen = ui::prompt().chooseColor({{}, initial});
    if (!chosen || !chosen->isValid())
        return;
    const QString text = textOfColor(*chosen);
    // A table's colour goes into the row and the working list together, so it survives a page
    // redisplay without a save. The head table's colour stays in its boxes until the commit.
    if (box == TextTableCol || box == TextChairCol) {
        TableAttributes& w = working_[std::size_t(tableOf(pageNo_, r))];
        if (box == TextTableCol)
            row(r).tableColor = w.tableColor = text;
        else
            row(r).chairColor = w.chairColor = text;
    } else if (box == TextTakasagoTableCoror) {
        head_.tableColor = text;
    } else if (box == TextTakasagoChairCoror) {
        head_.chairColor = text;
    }
    refresh();
}

// Commands -------------------------------------------------------------------------------------

void PerTableSettings::takeOverSeats() {
    namespace t = texts;
    const QString question =
        linesOf({t::kTakeOverQuestion[0], t::kTakeOverQuestion[1], t::kTakeOverQuestion[2],
                 t::kTakeOverQuestion[3], t::kTakeOverQuestion[4], t::kTakeOverQuestion[5],
                 t::kTakeOverQuestion[6], t::kTakeOverQuestion[7], t::kTakeOverQuestion[8]});
    if (ui::prompt().message({question, ui::Buttons::OkCancel, ui::Icon::Information}) !=
        ui::Answer::Ok)
        return;
    try {
        for (int n = 1; n <= tableTotal_; ++n) {
            // Each table has its own column, starting at 23 for table 1; table 5 is read from
            // column 27.
            const xl::Value guests = sheets_.summary->cellValue(10, n + 22);
            // A cell that holds no number (an error value of a damaged sheet) takes nothing.
            if (!guests.isNumber() || guests.number() == 0)
                continue;
            const auto whole = numbers::wholeNumber16(guests.number());
            if (!whole)
                continue;
            // At least 4 seats are set, and an odd count is raised by one unless the shape is of
            // the round family: 3 guests give 4, and 7 give 8, or 7 at a round table. There is no
            // upper limit here; more than 40 is left to the page check.
            int seats = std::max(*whole, 4);
            TableAttributes& w = working_[std::size_t(n)];
            if (!isRoundFamily(shapeIndex(w.shape)) && seats % 2 != 0)
                ++seats;
            w.chairTotal = seats;
        }
    } catch (const std::exception&) {
        warnFileClosed();
        return;
    }
    // Only the seat boxes are refilled. Displaying the whole page again would throw away edits in
    // the other boxes that are not stored yet.
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const int n = tableOf(pageNo_, r);
        if (n <= tableTotal_)
            row(r).chairs = QString::number(working_[std::size_t(n)].chairTotal);
    }
    refresh();
    ui::prompt().message({linesOf({t::kTakeOverDone[0], t::kTakeOverDone[1], t::kTakeOverDone[2],
                                   t::kTakeOverDone[3], t::kTakeOverDone[4], t::kTakeOverDone[5],
                                   t::kTakeOverDone[6]}),
                          ui::Buttons::Ok, ui::Icon::Information});
}

void PerTableSettings::copyAttributes(const std::function<void()>& openCopy) {
    if (!pageInputCheck())
        return;
    // openCopy works on the working lists, so the edits on this page have to be there before it
    // starts.
    if (!storePage())
        return;
    // Row 0 means that no row is current; the first row then serves as the one to mark.
    if (currentRow_ == 0)
        currentRow_ = 1;
    paint({TextNo, currentRow_}, kFailedColor);
    refresh();
    if (openCopy)
        openCopy();
    paint({TextNo, currentRow_}, kButtonFace);
    refresh();
}

// Takes its values from the shared list, not from the working one. A caller that wants edits
// written must copy them across first, as writeAll does.
void PerTableSettings::writeTable(int n) {
    TableStore store(sheets_.tables);
    const TableAttributes& a = shared_.tables[std::size_t(n)];
    const int r = TableStore::rowOf(n);
    store.setText(r, store::kName, a.name);
    store.setCell(r, kAttributes, a.chairTotal);
    store.setCell(r, kAttributes + 1, a.chairsOnShortSides);
    store.setText(r, kAttributes + 2, a.shape);
    store.setCell(r, kAttributes + 3, double(a.width));
    store.setCell(r, kAttributes + 4, double(a.depth));
    store.setCell(r, kAttributes + 5, double(a.angle));
    store.setText(r, kAttributes + 6, a.chairArrangement);
    store.setText(r, kAttributes + 7, a.tableColor);
    store.setText(r, kAttributes + 8, a.chairColor);
}

// Does no checking of its own and must run only after the commit checks have passed, since it
// unwraps converted numbers directly. An exception partway leaves the tables written so far in
// place.
void PerTableSettings::writeAll() {
    const xl::ManualCalculation manual(sheets_.tables->application());
    for (int n = 1; n <= tableTotal_; ++n) {
        shared_.tables[std::size_t(n)] = working_[std::size_t(n)];
        writeTable(n);
    }
    TableStore store(sheets_.tables);
    context_.headTableName = head_.name;
    store.setText(5, kAttributes - 1, head_.name);
    tables::HeadTableAndSpacing& h = shared_.head;
    h.chairs = *numbers::wholeNumber16(head_.seats);
    store.setCell(5, kAttributes, h.chairs);
    store.setText(5, kAttributes + 7, head_.tableColor);
    store.setText(5, kAttributes + 8, head_.chairColor);
    // Whole millimetres, halves to even, as the seating-chart guide stores them: a gap of 1.5 m
    // stays 1.5 m, so that a commit without a change leaves the layout where it was.
    const int unit = numbers::unitIndexOf(context_.unitName).value_or(0);
    const auto length = [unit](const QString& text) {
        return numbers::wholeMillimetres(*numbers::singleLength(text), unit);
    };
    h.gap = length(head_.gap);
    h.spacingX = length(head_.spacingX);
    h.spacingY = length(head_.spacingY);
    // The sheet gets the rounded values just put into the shared arrangement, so both agree. These
    // lengths stand in row 2, while the head table's name, seats and colours stand in row 5.
    store.setCell(2, kAttributes + 1, double(h.gap));
    store.setCell(2, kAttributes + 3, double(h.spacingX));
    store.setCell(2, kAttributes + 4, double(h.spacingY));
}

// The order matters: the shown page is stored before the other pages are judged, because judging
// them reuses the rows, and nothing is written until all pages have passed.
bool PerTableSettings::commit() {
    CheckRun check = run(true);
    inputError_ = !checkPage(check, true);
    refresh();
    if (inputError_)
        return false;
    if (!storePage())
        return false;
    if (!otherPagesPass()) {
        inputError_ = true;
        refresh();
        return false;
    }
    try {
        writeAll();
    } catch (const std::exception&) {
        // A failed write is reported, but the result is still true and the window unloads.
        warnFileClosed();
    }
    return true;
}

// No undo is needed: the edits live in the rows, the head boxes and the working lists, and are
// dropped with this object.
bool PerTableSettings::cancel() {
    return ui::prompt().message({texts::kCancelQuestion.toString(), ui::Buttons::OkCancel,
                                 ui::Icon::Information}) == ui::Answer::Ok;
}

} // namespace tabledesign
