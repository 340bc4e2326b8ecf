// The per-table attributes of the arrangement: their defaults, the head table and the spacing of
// the drawn layout, and the per-table settings command.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/tables/AttributeDefaults.h"
#include "workbook/tables/StoredAttributes.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <exception>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

// Fills shared_.tables for tables 1 to tableCount(); the completed attributes stay in memory here,
// and only the captions, the spacing and the table count go to the workbook. tableLayout relies on
// that order: it calls this before layoutClear empties the table rows, then writes the entries
// back after the save.
void Arrangement::initTableAttributes() {
    const xl::ManualCalculation manual(application());
    application().setScreenUpdating(true);
    tables::TableStore& s = *store_;
    s.sheet().activate();
    xl::Worksheet& settings = edited(Sheet::Shikijo);
    tables::AttributeInputs inputs;
    inputs.thresholds = tables::shapeThresholds(settings);
    const QStringView spacingCaptions[] = {u"高砂開始Ｙ", u"高砂との間隔", u"開始Ｘ", u"間隔Ｘ",
                                           u"間隔Ｙ"};
    for (int k = 0; k < 5; ++k)
        s.setText(1, tables::store::kHeadTableSeats + k, spacingCaptions[k].toString());
    // A stored spacing wins and shows in the main window's box; else the box's value counts.
    tables::settleHeadTableAndSpacing(
        s, shared_, !tables::textOf(edited(Sheet::Kihon).cellValue(9, 4)).isEmpty());
    const tables::SimpleDrawingPage& page = shared_.drawingPage;

    // The sheet's cell and the shared count are set together so that both agree with the grid; an
    // empty grid writes 0 and the loop below does not run.
    edited(Sheet::Kihon).range(u"I18").setValue(grid_.tableCount());
    shared_.tableCount = grid_.tableCount();

    inputs.seatsPerTable = shared_.seatsPerTable;
    inputs.shapeChoice = page.shapeChoice;
    inputs.width = page.width;
    inputs.depth = page.depth;
    inputs.diameter = page.diameter;
    inputs.tableColor = page.tableColor;
    inputs.chairColor = page.chairColor;
    inputs.twoSeatDownLinkRound = parameters_.twoSeatDownLinkRound;
    for (int t = 1; t <= grid_.tableCount(); ++t) {
        const tables::StoredAttributes stored = tables::storedAttributes(s, t);
        tables::TableAttributes& entry = shared_.tables[std::size_t(t)];
        // The old entry is an input as well as the target, so the stored values must be read
        // before it is replaced. The name is set afterwards because the assignment overwrites the
        // whole entry.
        entry = tables::completeAttributes(stored, entry, grid_.table(t), inputs);
        entry.name = tableName(t);
    }
    writeAttributeCaptions();
}

// The order must match the values array in tableLayout, which uses the same first column and
// offsets: k = 2 puts the shape caption in row 4 above each table's a.shape.
void Arrangement::writeAttributeCaptions() {
    const QStringView captions[] = {u"椅子総数", u"縦ｻｲﾄﾞの数", u"ﾃｰﾌﾞﾙ形状", u"幅",    u"縦",
                                    u"角度",     u"椅子配置",   u"ﾃｰﾌﾞﾙ色",   u"椅子色"};
    for (int k = 0; k < 9; ++k)
        store_->setText(4, tables::store::kHeadTableSeats + k, captions[k].toString());
}

void Arrangement::writeHeadTableAndSpacing() {
    tables::writeHeadTableAndSpacing(*store_, shared_);
}

// The sheet is activated before the question, so a workbook that cannot be reached is reported
// without asking. A declined question or a failed save leaves the per-table dialog unopened.
void Arrangement::openPerTableSettings() {
    try {
        bindings_.hensyuuFileSet();
        edited(Sheet::Layout).activate();
    } catch (const std::exception&) {
        fileClosed();
        return;
    }
    if (ask(texts::kPerTableConfirm, ui::Buttons::OkCancel, parameters_.informationIcon) !=
        ui::Answer::Ok)
        return;
    try {
        initTableAttributes();
    } catch (const std::exception&) {
        // As the command goes on with the save and the dialog when the defaults fail.
    }
    if (!save())
        return;
    collaborators_.openPerTableDialog();
}

} // namespace tableplan
