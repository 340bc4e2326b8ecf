#include "workbook/tables/AttributeDefaults.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tables {

namespace {

bool isRoundLike(const QString& shape) {
    return shape == shapes::kRound || shape == shapes::kOctagon;
}
bool isRectangleLike(const QString& shape) {
    return shape == shapes::kRectangle || shape == shapes::kRoundedRectangle ||
           shape == shapes::kLongRound;
}

QString defaultShape(const QString& previous, const GridTable& table, int seats,
                     const AttributeInputs& inputs) {
    const ShapeThresholds& t = inputs.thresholds;
    switch (table.link) {
    case LinkType::Single: {
        QString shape = previous;
        if (inputs.shapeChoice == 0)
            shape = shapes::kRound.toString();
        else if (inputs.shapeChoice == 1)
            shape = shapes::kRectangle.toString();
        if (seats >= t.singleRectangleSeats)
            shape = shapes::kRectangle.toString();
        return shape;
    }
    case LinkType::Across:
        return (seats >= t.acrossLongSeats || table.count >= t.acrossLongBoxes ? shapes::kLongRound
                                                                               : shapes::kRound)
            .toString();
    case LinkType::Down:
        return ((inputs.seatsPerTable != 2 || !inputs.twoSeatDownLinkRound) &&
                        (seats >= t.downRectangleSeats || table.count >= t.downRectangleBoxes)
                    ? shapes::kRectangle
                    : shapes::kRound)
            .toString();
    }
    return previous;
}

} // namespace

int cappedEndChairs(int chairs, int ends) {
    return std::max(0, std::min(ends, chairs / 2));
}

int defaultLongRoundEnds(int chairs) {
    return cappedEndChairs(chairs, chairs / 6 + 2);
}

TableAttributes completeAttributes(const StoredAttributes& stored, const TableAttributes& previous,
                                   const GridTable& table, const AttributeInputs& inputs) {
    TableAttributes a = previous;
    const int count = table.link == LinkType::Single ? 1 : table.count;
    a.chairTotal = stored.chairTotal.value_or(count * inputs.seatsPerTable);
    a.shape =
        stored.shape ? *stored.shape : defaultShape(previous.shape, table, a.chairTotal, inputs);
    a.chairsOnShortSides = stored.chairsOnShortSides.value_or(
        a.shape == shapes::kLongRound ? defaultLongRoundEnds(a.chairTotal) : 0);

    std::optional<float> width;
    if (table.link == LinkType::Across)
        width = inputs.width * float(count) / 2;
    else if (table.link == LinkType::Down && a.shape == shapes::kRound)
        width = inputs.diameter;
    else if (table.link == LinkType::Down)
        width = inputs.width * float(count) / 2;
    else if (isRoundLike(a.shape))
        width = inputs.diameter;
    else if (isRectangleLike(a.shape))
        width = inputs.width;
    if (stored.width)
        a.width = *stored.width;
    else if (width)
        a.width = *width;

    if (stored.depth)
        a.depth = *stored.depth;
    else if (isRoundLike(a.shape))
        a.depth = inputs.diameter;
    else if (isRectangleLike(a.shape))
        a.depth = inputs.depth;

    a.angle = stored.angle.value_or(
        table.link == LinkType::Across || a.shape == shapes::kRound ? 0.0f : 90.0f);

    if (stored.chairArrangement)
        a.chairArrangement = *stored.chairArrangement;
    else if (isRoundLike(a.shape))
        a.chairArrangement = u"1.時計回り"_s;
    else if (a.shape == shapes::kLongRound)
        a.chairArrangement = u"2.時計回り"_s;
    else if (isRectangleLike(a.shape))
        a.chairArrangement = u"1.左→右"_s;

    a.tableColor = stored.tableColor.value_or(inputs.tableColor);
    a.chairColor = stored.chairColor.value_or(inputs.chairColor);
    return a;
}

} // namespace tables
