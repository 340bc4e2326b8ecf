#include "features/layout/BatchPlacement.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

DrowParam table(DrawMode mode, Placement placement, float width = 1800) {
    DrowParam p;
    p.mode = mode;
    p.placement = placement;
    p.tableWidth = width;
    p.tableDepth = width;
    p.startX = 2000;
    p.startY = 2000;
    p.columnPitch = 2800;
    p.rowPitch = 2800;
    p.columns = 3;
    p.rows = 3;
    p.derive(100);
    return p;
}

QPointF centre(QPointF corner, const DrowParam& p) {
    return {corner.x() + p.tableWidthPt / 2, corner.y() + p.tableDepthPt / 2};
}

TEST(BatchPlacement, TablesOfDifferentSizesKeepTheirCentresOnTheGrid) {
    const std::vector<DrowParam> tables{table(DrawMode::General, Placement::Rows, 1800),
                                        table(DrawMode::General, Placement::Rows, 1200)};
    const auto corners = placeBatch(tables, nullptr);
    const QPointF first = centre(corners[0], tables[0]);
    const QPointF second = centre(corners[1], tables[1]);
    EXPECT_NEAR(second.x() - first.x(), toPoints(2800, Unit::Millimetre), 0.001);
    EXPECT_NEAR(second.y(), first.y(), 0.001);
}

TEST(BatchPlacement, StaggeredChartReadsEveryTablesOwnPlace) {
    Arrangement arrangement;
    arrangement.tables = {{{}, 1, 1}, {{}, 2, 1}};
    const std::vector<DrowParam> tables(2, table(DrawMode::Chart, Placement::StaggeredFullFirst));
    const auto corners = placeBatch(tables, &arrangement);
    // The odd grid row is shifted by half a pitch, the even one is not.
    EXPECT_NEAR(corners[0].x() - corners[1].x(), tables[0].columnPitchPt / 2, 0.001);
    EXPECT_NEAR(corners[1].y() - corners[0].y(), tables[0].rowPitchPt, 0.001);
}

TEST(BatchPlacement, SimpleHeadTableStandsAtItsOwnCentre) {
    const auto corners =
        placeBatch({table(DrawMode::HeadTable, Placement::StaggeredShortFirst)}, nullptr);
    EXPECT_NEAR(corners[0].x(), edgeToPoints(2000, 1800, Unit::Millimetre), 0.001);
}

TEST(BatchPlacement, NextGeneralBatchStartsPastTheLastTable) {
    DrowParam last = table(DrawMode::General, Placement::Columns);
    EXPECT_EQ(nextGeneralStart(last, {7600, 4800}, {2000, 2000}),
              QPointF(7600 + 1800 + 2800, 2000));
    last.placement = Placement::Rows;
    EXPECT_EQ(nextGeneralStart(last, {7600, 4800}, {2000, 2000}),
              QPointF(2000, 4800 + 1800 + 2800));
}

} // namespace
} // namespace layout
