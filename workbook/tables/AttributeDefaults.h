#pragma once

#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SharedArrangement.h"

#include <QString>
#include <optional>

namespace tables {

// The shapes a table can have, as the store writes them.
namespace shapes {
inline constexpr QStringView kRound = u"1.丸テーブル";
inline constexpr QStringView kRectangle = u"2.矩形テーブル";
inline constexpr QStringView kRoundedRectangle = u"3.角まるめテーブル";
inline constexpr QStringView kLongRound = u"4.丸長テーブル";
inline constexpr QStringView kOctagon = u"5.八角形テーブル";
} // namespace shapes

// When a linked or large table changes shape ("6.式場・料理他" D191 to D197; empty or 0 takes
// these values).
struct ShapeThresholds {
    int singleRectangleSeats = 12; // D191
    int downRectangleSeats = 12;   // D193
    int downRectangleBoxes = 3;    // D194
    int acrossLongSeats = 12;      // D196
    int acrossLongBoxes = 2;       // D197
};

// What the attributes of a table default to beside its link: the main window's simple drawing
// page and the palette's default colours, as "H" colour texts.
struct AttributeInputs {
    int seatsPerTable = 10;
    int shapeChoice = 0; // TblShpA(0): 0 round, 1 rectangular, anything else keeps the shape
    float width = 0;     // TextBoxTblWA
    float depth = 0;     // TextBoxTblHA
    float diameter = 0;  // TextBoxTblChokkeiWA
    QString tableColor;  // the palette's TblColorNoDef
    QString chairColor;  // the palette's ChairColorNoDef
    ShapeThresholds thresholds;
    // A vertical link of two-seat tables stays round whatever the thresholds say.
    bool twoSeatDownLinkRound = true;
};

// The cells of a table's row that are set (neither empty nor 0), CV to DD.
struct StoredAttributes {
    std::optional<int> chairTotal;
    std::optional<int> chairsOnShortSides;
    std::optional<QString> shape;
    std::optional<float> width;
    std::optional<float> depth;
    std::optional<float> angle;
    std::optional<QString> chairArrangement;
    std::optional<QString> tableColor;
    std::optional<QString> chairColor;
};

// Chairs at each end of a table of `chairs` chairs with `ends` asked for: never more than half the
// chairs, so that the long sides never count below zero.
int cappedEndChairs(int chairs, int ends);
// The end chairs of a long-round table when none is stored: a sixth of its chairs plus two,
// capped as above.
int defaultLongRoundEnds(int chairs);

// One table's full set of attributes: each set cell wins, every other attribute takes its
// default from the table's link, its seats and the inputs; where no default applies (a shape
// the rules do not know) the list keeps what it held in `previous`.
TableAttributes completeAttributes(const StoredAttributes& stored, const TableAttributes& previous,
                                   const GridTable& table, const AttributeInputs& inputs);

} // namespace tables
