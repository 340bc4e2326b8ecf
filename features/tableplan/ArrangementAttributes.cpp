// The per-table attributes of the arrangement: their defaults, the head table and the spacing of
// the drawn layout, and the per-table settings command.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/tables/AttributeDefaults.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <exception>

using namespace Qt::StringLiterals;
using workbook::Sheet;

namespace tableplan {

namespace {

// A cell that holds an attribute: neither empty nor 0.
bool isSet(const xl::Value& v) {
    return !(v.isEmpty() || (v.isText() && v.text().isEmpty()) ||
             (v.isNumber() && v.number() == 0));
}
std::optional<float> setNumber(const xl::Value& v) {
    return isSet(v) && v.isNumber() ? std::optional<float>(float(v.number())) : std::nullopt;
}
std::optional<QString> setText(const xl::Value& v) {
    return isSet(v) ? std::optional<QString>(textOf(v)) : std::nullopt;
}
int thresholdOf(const xl::Value& v, int fallback) {
    return isSet(v) && v.isNumber() ? int(v.number()) : fallback;
}

} // namespace

void Arrangement::initTableAttributes() {
    const xl::ManualCalculation manual(application());
    application().setScreenUpdating(true);
    TableStore& s = *store_;
    s.sheet().activate();
    xl::Worksheet& settings = edited(Sheet::Shikijo);
    const ShapeThresholds defaults;
    AttributeInputs inputs;
    inputs.thresholds = {thresholdOf(settings.cellValue(191, 4), defaults.singleRectangleSeats),
                         thresholdOf(settings.cellValue(193, 4), defaults.downRectangleSeats),
                         thresholdOf(settings.cellValue(194, 4), defaults.downRectangleBoxes),
                         thresholdOf(settings.cellValue(196, 4), defaults.acrossLongSeats),
                         thresholdOf(settings.cellValue(197, 4), defaults.acrossLongBoxes)};
    SimpleDrawingPage& page = shared_.drawingPage;
    HeadTableAndSpacing& head = shared_.head;
    head.chairs = textOf(edited(Sheet::Kihon).cellValue(9, 4)).isEmpty() ? 2 : 4;

    const QStringView spacingCaptions[] = {u"高砂開始Ｙ", u"高砂との間隔", u"開始Ｘ", u"間隔Ｘ",
                                           u"間隔Ｙ"};
    for (int k = 0; k < 5; ++k)
        s.setText(1, store::kHeadTableSeats + k, spacingCaptions[k].toString());
    // A stored spacing wins and shows in the main window's box; else the box's value counts.
    struct Spacing {
        int column;
        float* box;
        std::function<void(float)> apply;
    };
    const Spacing spacings[] = {
        {0, &page.headStartY,
         [&](float v) {
             shared_.headTableStartY = v;
         }},
        {1, &page.headGap,
         [&](float v) {
             head.gap = v;
         }},
        {2, &page.startX,
         [&](float v) {
             head.startX = v;
         }},
        {3, &page.spacingX,
         [&](float v) {
             head.spacingX = v;
         }},
        {4, &page.spacingY,
         [&](float v) {
             head.spacingY = v;
         }},
    };
    for (const Spacing& spacing : spacings) {
        if (const auto stored = setNumber(s.cell(2, store::kHeadTableSeats + spacing.column)))
            *spacing.box = *stored;
        spacing.apply(*spacing.box);
    }
    const int headRow = 5;
    if (const auto stored = setNumber(s.cell(headRow, store::kHeadTableSeats + 3)))
        page.headWidth = *stored;
    head.width = page.headWidth;
    if (const auto stored = setNumber(s.cell(headRow, store::kHeadTableSeats + 4)))
        page.headDepth = *stored;
    head.depth = page.headDepth;
    head.tableColor =
        setText(s.cell(headRow, store::kHeadTableSeats + 7)).value_or(page.headTableColor);
    head.chairColor =
        setText(s.cell(headRow, store::kHeadTableSeats + 8)).value_or(page.headChairColor);

    edited(Sheet::Kihon).range(u"I18").setValue(grid_.tableCount());
    shared_.tableCount = grid_.tableCount();

    inputs.seatsPerTable = shared_.seatsPerTable;
    inputs.shapeChoice = page.shapeChoice;
    inputs.width = page.width;
    inputs.depth = page.depth;
    inputs.diameter = page.diameter;
    inputs.tableColor = page.tableColor;
    inputs.chairColor = page.chairColor;
    for (int t = 1; t <= grid_.tableCount(); ++t) {
        const int row = TableStore::rowOf(t);
        auto cell = [&](int k) {
            return s.cell(row, store::kHeadTableSeats + k);
        };
        StoredAttributes stored;
        if (const auto v = setNumber(cell(0)))
            stored.chairTotal = int(*v);
        if (const auto v = setNumber(cell(1)))
            stored.chairsOnShortSides = int(*v);
        stored.shape = setText(cell(2));
        stored.width = setNumber(cell(3));
        stored.depth = setNumber(cell(4));
        stored.angle = setNumber(cell(5));
        stored.chairArrangement = setText(cell(6));
        stored.tableColor = setText(cell(7));
        stored.chairColor = setText(cell(8));
        TableAttributes& entry = shared_.tables[std::size_t(t)];
        entry = completeAttributes(stored, entry, grid_.table(t), inputs);
        entry.name = tableName(t);
    }
    writeAttributeCaptions();
}

void Arrangement::writeAttributeCaptions() {
    const QStringView captions[] = {u"椅子総数", u"縦ｻｲﾄﾞの数", u"ﾃｰﾌﾞﾙ形状", u"幅",    u"縦",
                                    u"角度",     u"椅子配置",   u"ﾃｰﾌﾞﾙ色",   u"椅子色"};
    for (int k = 0; k < 9; ++k)
        store_->setText(4, store::kHeadTableSeats + k, captions[k].toString());
}

void Arrangement::writeHeadTableAndSpacing() {
    const HeadTableAndSpacing& head = shared_.head;
    const xl::Value spacing[] = {double(shared_.headTableStartY), double(head.gap),
                                 double(head.startX), double(head.spacingX), double(head.spacingY)};
    for (int k = 0; k < 5; ++k)
        store_->setCell(2, store::kHeadTableSeats + k, spacing[k]);
    store_->setCell(5, store::kHeadTableSeats + 3, double(head.width));
    store_->setCell(5, store::kHeadTableSeats + 4, double(head.depth));
    store_->setCell(5, store::kHeadTableSeats, head.chairs);
    store_->setText(5, store::kHeadTableSeats + 7, head.tableColor);
    store_->setText(5, store::kHeadTableSeats + 8, head.chairColor);
}

void Arrangement::openPerTableSettings() {
    if (!collaborators_.openPerTableDialog) {
        ui::prompt().message(
            {texts::kNotYetAvailable.toString(), ui::Buttons::Ok, parameters_.informationIcon});
        return;
    }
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
