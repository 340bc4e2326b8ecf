// The column-width dialog's checks of a typed width and the seat-input sheet's ▲▼ steps.

#include "features/maintenance/ColumnWidthRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace maintenance;

namespace {

TEST(WidthRules, TypedWidthsAreCheckedAndShownWithTwoDecimals) {
    struct Case {
        QString typed;
        std::optional<QString> shown; // nothing: no number
        WidthRefusal refusal;
    };
    const Case cases[] = {
        {u"0"_s, u"0.00"_s, WidthRefusal::None},
        {u"100"_s, u"100.00"_s, WidthRefusal::None},
        {u"100.01"_s, u"100.01"_s, WidthRefusal::OverLimit},
        {u"-0.01"_s, u"-0.01"_s, WidthRefusal::Negative},
        {u"3.456"_s, u"3.46"_s, WidthRefusal::None},
        {u" 8.43 "_s, u"8.43"_s, WidthRefusal::None},
        {u"abc"_s, std::nullopt, WidthRefusal::None},
        {u"7.5abc"_s, std::nullopt, WidthRefusal::None},
        {u""_s, std::nullopt, WidthRefusal::None},
    };
    for (const Case& c : cases) {
        const std::optional<float> width = typedWidth(c.typed);
        ASSERT_EQ(width.has_value(), c.shown.has_value()) << c.typed.toStdString();
        if (!width)
            continue;
        EXPECT_EQ(widthText(*width), *c.shown) << c.typed.toStdString();
        EXPECT_EQ(widthRefusal(*width), c.refusal) << c.typed.toStdString();
    }
}

TEST(WidthRules, StepsMoveOneWholeStepUntilTheLimitAndCountTextAsZero) {
    using enum SeatSheetSize;
    using enum StepDirection;
    struct Case {
        QString box;
        SeatSheetSize size;
        StepDirection direction;
        float step;
        QString result;
    };
    const Case cases[] = {
        {u"7.49"_s, ColumnWidth, Up, 1.0f, u"8.49"_s},   // one step past the limit
        {u"8.49"_s, ColumnWidth, Up, 1.0f, u"8.49"_s},   // beyond it: unchanged
        {u"7.50"_s, ColumnWidth, Up, 0.01f, u"7.50"_s},  // at the limit
        {u"8.49"_s, ColumnWidth, Down, 1.0f, u"6.50"_s}, // from the limit, one step
        {u"2.00"_s, ColumnWidth, Down, 1.0f, u"1.00"_s},
        {u"1.00"_s, ColumnWidth, Up, 0.01f, u"1.51"_s}, // below the limit: from it
        {u"2.71"_s, ColumnWidth, Up, 0.01f, u"2.72"_s},
        {u"35.00"_s, RowHeight, Down, 0.01f, u"29.99"_s},
        {u"13.25"_s, RowHeight, Up, 1.0f, u"14.25"_s},
        {u"10"_s, RowHeight, Down, 0.01f, u"10.00"_s},
        {u"abc"_s, ColumnWidth, Down, 0.01f, u"0.00"_s}, // text is 0: every column hidden
        {u"abc"_s, ColumnWidth, Up, 0.01f, u"1.51"_s},
        {u"abc"_s, RowHeight, Up, 0.01f, u"10.01"_s},
        {u"abc"_s, RowHeight, Down, 1.0f, u"0.00"_s},
        {u""_s, ColumnWidth, Up, 1.0f, u"2.50"_s},
        {u"3.5cm"_s, ColumnWidth, Up, 0.01f, u"3.51"_s}, // the number it begins with
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedSize(c.box, c.size, c.direction, c.step), c.result)
            << c.box.toStdString() << " " << int(c.size) << " " << int(c.direction) << " "
            << c.step;
}

TEST(WidthRules, GridsNameTheirColumns) {
    EXPECT_EQ(widthColumnLabel(3), u"C(3)列");
    EXPECT_EQ(widthColumnLabel(36), u"AJ(36)列");
    EXPECT_EQ(widthColumnLabel(1), u"A(1)列");
    const WidthGrid& guests = kWidthGrids[0];
    EXPECT_EQ(guests.firstColumn + guests.rows - 1, 36); // C to AJ
    EXPECT_EQ(kWidthGrids[1].rows, 13);                  // A to M
    EXPECT_EQ(kWidthGrids[3].rows, 11);                  // A to K
}

} // namespace
