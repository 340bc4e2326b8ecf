#include "workbook/tables/StoredAttributes.h"

#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Worksheet.h"

namespace store = tables::store;

namespace tables {

namespace {

std::optional<float> setAttributeNumber(const xl::Value& v) {
    return isSetAttribute(v) && v.isNumber() ? std::optional<float>(float(v.number()))
                                             : std::nullopt;
}
std::optional<QString> setAttributeText(const xl::Value& v) {
    return isSetAttribute(v) ? std::optional<QString>(textOf(v)) : std::nullopt;
}
int thresholdOrDefault(const xl::Value& v, int fallback) {
    return isSetAttribute(v) && v.isNumber() ? int(v.number()) : fallback;
}

} // namespace

bool isSetAttribute(const xl::Value& v) {
    return !(v.isEmpty() || (v.isText() && v.text().isEmpty()) ||
             (v.isNumber() && v.number() == 0));
}

StoredAttributes storedAttributes(const TableStore& store, int table) {
    const int row = TableStore::rowOf(table);
    const auto cell = [&](int k) {
        return store.cell(row, store::kHeadTableSeats + k);
    };
    StoredAttributes stored;
    if (const auto v = setAttributeNumber(cell(0)))
        stored.chairTotal = int(*v);
    if (const auto v = setAttributeNumber(cell(1)))
        stored.chairsOnShortSides = int(*v);
    stored.shape = setAttributeText(cell(2));
    stored.width = setAttributeNumber(cell(3));
    stored.depth = setAttributeNumber(cell(4));
    stored.angle = setAttributeNumber(cell(5));
    stored.chairArrangement = setAttributeText(cell(6));
    stored.tableColor = setAttributeText(cell(7));
    stored.chairColor = setAttributeText(cell(8));
    return stored;
}

ShapeThresholds shapeThresholds(const xl::Worksheet& settings) {
    const ShapeThresholds d;
    return {thresholdOrDefault(settings.cellValue(191, 4), d.singleRectangleSeats),
            thresholdOrDefault(settings.cellValue(193, 4), d.downRectangleSeats),
            thresholdOrDefault(settings.cellValue(194, 4), d.downRectangleBoxes),
            thresholdOrDefault(settings.cellValue(196, 4), d.acrossLongSeats),
            thresholdOrDefault(settings.cellValue(197, 4), d.acrossLongBoxes)};
}

void settleHeadTableAndSpacing(const TableStore& store, SharedArrangement& shared, bool goBetween) {
    SimpleDrawingPage& page = shared.drawingPage;
    HeadTableAndSpacing& head = shared.head;
    head.chairs = goBetween ? 4 : 2;
    float* const boxes[] = {&page.headStartY, &page.headGap, &page.startX, &page.spacingX,
                            &page.spacingY};
    for (int k = 0; k < 5; ++k)
        if (const auto stored = setAttributeNumber(store.cell(2, store::kHeadTableSeats + k)))
            *boxes[k] = *stored;
    shared.headTableStartY = page.headStartY;
    head.gap = page.headGap;
    head.startX = page.startX;
    head.spacingX = page.spacingX;
    head.spacingY = page.spacingY;
    const int headRow = 5;
    if (const auto stored = setAttributeNumber(store.cell(headRow, store::kHeadTableSeats + 3)))
        page.headWidth = *stored;
    head.width = page.headWidth;
    if (const auto stored = setAttributeNumber(store.cell(headRow, store::kHeadTableSeats + 4)))
        page.headDepth = *stored;
    head.depth = page.headDepth;
    head.tableColor = setAttributeText(store.cell(headRow, store::kHeadTableSeats + 7))
                          .value_or(page.headTableColor);
    head.chairColor = setAttributeText(store.cell(headRow, store::kHeadTableSeats + 8))
                          .value_or(page.headChairColor);
}

void writeHeadTableAndSpacing(TableStore& store, const SharedArrangement& shared) {
    const HeadTableAndSpacing& head = shared.head;
    const xl::Value spacing[] = {double(shared.headTableStartY), double(head.gap),
                                 double(head.startX), double(head.spacingX), double(head.spacingY)};
    for (int k = 0; k < 5; ++k)
        store.setCell(2, store::kHeadTableSeats + k, spacing[k]);
    store.setCell(5, store::kHeadTableSeats + 3, double(head.width));
    store.setCell(5, store::kHeadTableSeats + 4, double(head.depth));
    store.setCell(5, store::kHeadTableSeats, head.chairs);
    store.setText(5, store::kHeadTableSeats + 7, head.tableColor);
    store.setText(5, store::kHeadTableSeats + 8, head.chairColor);
}

} // namespace tables
