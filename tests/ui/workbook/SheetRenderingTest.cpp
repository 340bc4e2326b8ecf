#include "GridFixture.h"
#include "ui/paint/CellStyles.h"
#include "ui/paint/SheetPainter.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/FormatConditions.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

namespace {

// Colour numbers of the object model: red + green × 256 + blue × 65536.
constexpr long kRed = 0x0000FF;
constexpr long kBlue = 0xFF0000;

int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

class SheetRendering : public GridFixture {
protected:
    QImage picture() {
        settle();
        return grid.render();
    }
    QColor colourAt(const QImage& image, QPoint p) { return image.pixelColor(p); }
};

} // namespace

TEST_F(SheetRendering, FillsCoverTheirCellsAndMergedAreasShowNoGridlinesInside) {
    guests->range(u"A1"_s).interior().setColor(kRed);
    guests->range(u"B3:D4"_s).merge();
    const QImage image = picture();
    EXPECT_EQ(colourAt(image, centreOf({1, 1})), QColor(Qt::red));

    // The gridline between B and C shows in row 6 but not inside the merged area.
    const int gridlineX = grid.cellRect({6, 2}).right();
    EXPECT_EQ(colourAt(image, {gridlineX, centreOf({6, 2}).y()}), sheetColors::kGridline);
    EXPECT_EQ(colourAt(image, {gridlineX, grid.cellRect({3, 2}).center().y()}), QColor(Qt::white));
}

TEST_F(SheetRendering, BordersLieOnTheCellEdgesInTheirWeights) {
    guests->range(u"B2"_s).borders(xl::BorderIndex::EdgeBottom).setWeight(xl::BorderWeight::Thick);
    guests->range(u"B2"_s).borders(xl::BorderIndex::EdgeTop).setWeight(xl::BorderWeight::Thin);
    const QImage image = picture();
    const QRect cell = grid.cellRect({2, 2});
    const int x = cell.center().x();
    for (int y : {cell.bottom() - 1, cell.bottom(), cell.bottom() + 1})
        EXPECT_EQ(colourAt(image, {x, y}), QColor(Qt::black)) << y;
    EXPECT_EQ(colourAt(image, {x, cell.top() - 1}), QColor(Qt::black));
    EXPECT_NE(colourAt(image, {x, cell.top()}), QColor(Qt::black));
}

TEST_F(SheetRendering, TheStrongerOfTwoLinesOnASharedEdgeIsDrawn) {
    guests->range(u"B2"_s)
        .borders(xl::BorderIndex::EdgeRight)
        .setLineStyle(xl::LineStyle::Continuous);
    guests->range(u"C2"_s).borders(xl::BorderIndex::EdgeLeft).setLineStyle(xl::LineStyle::Double);
    const QImage image = picture();
    const int edge = grid.cellRect({2, 2}).right();
    const int y = centreOf({2, 2}).y();
    EXPECT_EQ(colourAt(image, {edge - 1, y}), QColor(Qt::black));
    EXPECT_NE(colourAt(image, {edge, y}), QColor(Qt::black));
    EXPECT_EQ(colourAt(image, {edge + 1, y}), QColor(Qt::black));
}

TEST_F(SheetRendering, TextRunsOnIntoEmptyCellsButNotIntoFilledOnes) {
    guests->range(u"A5"_s).setValue(xl::Value(u"山田太郎様ご一同様ご列席賜り"_s));
    guests->range(u"A6"_s).setValue(xl::Value(u"山田太郎様ご一同様ご列席賜り"_s));
    guests->range(u"B6"_s).setValue(xl::Value(u"x"_s));
    const QImage image = picture();
    const QRect b5 = grid.cellRect({5, 2});
    const QRect b6 = grid.cellRect({6, 2});
    const QRect rightHalf(b5.center().x(), 0, b5.width() / 2, 0);
    EXPECT_GT(darkPixels(image, QRect(rightHalf.left(), b5.top(), rightHalf.width(), b5.height())),
              10);
    EXPECT_EQ(darkPixels(image, QRect(rightHalf.left(), b6.top(), rightHalf.width(), b6.height())),
              0);
}

TEST_F(SheetRendering, ConditionalFormatsAreLaidOverTheCellsTheyHoldFor) {
    // Seats left empty are marked, as the seat-input sheet marks them.
    guests->range(u"A2:A3"_s).setValue(xl::Value(u"山田"_s));
    xl::FormatCondition empty =
        guests->range(u"A2:C3"_s)
            .formatConditions()
            .add(xl::FormatConditionType::CellValue, xl::ConditionOperator::Equal, u"=\"\""_s);
    empty.interior().setColor(0x00FF00);
    const QImage image = picture();
    EXPECT_EQ(colourAt(image, centreOf({2, 3})), QColor(Qt::green));
    EXPECT_EQ(colourAt(image, centreOf({3, 2})), QColor(Qt::green));
    EXPECT_NE(colourAt(image, centreOf({2, 1})), QColor(Qt::green));
    EXPECT_EQ(colourAt(image, centreOf({4, 3})), QColor(Qt::white));
}

TEST_F(SheetRendering, ZoomScalesTheCellsAndHiddenColumnsTakeNoRoom) {
    const int width = grid.cellRect({2, 2}).width();
    guests->view().zoom = 200;
    grid.applyRefresh();
    EXPECT_NEAR(grid.cellRect({2, 2}).width(), 2 * width, 1);
    guests->columns(u"B"_s).setHidden(true);
    settle();
    EXPECT_TRUE(grid.cellRect({1, 2}).isEmpty());
    EXPECT_EQ(grid.cellRect({1, 3}).left(), grid.cellRect({1, 1}).right() + 1);
}

TEST_F(SheetRendering, FrozenRowsStayWhileTheSheetScrolls) {
    guests->view().frozenRows = 1;
    grid.scrollTo(100, 1);
    settle();
    const QRect title = grid.cellRect({1, 1});
    ASSERT_FALSE(title.isEmpty());
    EXPECT_TRUE(grid.cellRect({2, 1}).isEmpty());
    EXPECT_EQ(grid.cellRect({100, 1}).top(), title.bottom() + 1);
    EXPECT_EQ(grid.cellAt(grid.cellRect({100, 1}).center()), (xl::CellPos{100, 1}));
}

TEST_F(SheetRendering, ShapesAreDrawnOverTheCells) {
    guests->range(u"C3:E6"_s).interior().setColor(kRed);
    auto table = guests->shapes().addShape(xl::drawing::AutoShape::Oval, 100, 30, 60, 40);
    table.fill().foreColor().setRgb(static_cast<int>(kBlue));
    const QImage image = picture();
    const QPoint centre = QTransform::fromScale(4.0 / 3, 4.0 / 3).map(QPoint(130, 50)) +
                          grid.cellRect({1, 1}).topLeft();
    EXPECT_EQ(colourAt(image, centre), QColor(Qt::blue));
}

TEST_F(SheetRendering, AWrappedCellsJapaneseTextBreaksBetweenWordsNotInsideThem) {
    // The change history's message cell: wrapped, its column a little wider than "④欠席者エ".
    const QString message = u"④欠席者エラー:0"_s;
    xl::Range cell = guests->range(u"B2"_s);
    cell.setValue(xl::Value(message));
    cell.setWrapText(true);
    guests->rows(2).setRowHeight(60);
    const QFontMetricsF metrics(grid.cellFont({2, 2}));
    const double target =
        (metrics.horizontalAdvance(u"④欠席者エ"_s) + metrics.horizontalAdvance(u"④欠席者エラ"_s)) /
            2 +
        4; // the text's padding on either side
    // Widened in steps of a quarter character (some two pixels) until it is that wide.
    for (double width = 1; width <= 30 && grid.cellRect({2, 2}).width() < target; width += 0.25) {
        cell.setColumnWidth(width);
        settle();
    }
    ASSERT_LT(grid.cellRect({2, 2}).width(), metrics.horizontalAdvance(u"④欠席者エラ"_s));
    // Qt's word wrap gives "④欠席者エ" and "ラー:0".
    EXPECT_EQ(grid.wrappedLines({2, 2}), (QStringList{u"④欠席者"_s, u"エラー:0"_s}));

    cell.setWrapText(false);
    settle();
    EXPECT_TRUE(grid.wrappedLines({2, 2}).isEmpty());
}
