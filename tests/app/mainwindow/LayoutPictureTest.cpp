#include "app/mainwindow/LayoutPicture.h"

#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

// A layout sheet with two batch groups of two tables each and a shape outside the groups.
class LayoutPictureTest : public ::testing::Test {
protected:
    LayoutPictureTest() {
        xl::drawing::Shapes& shapes = sheet().shapes();
        for (int group = 1; group <= 2; ++group) {
            const double top = 100 * group;
            shapes.addShape(xl::drawing::AutoShape::Oval, 50, top, 40, 40).setName(u"a"_s);
            shapes.addShape(xl::drawing::AutoShape::Oval, 120, top, 40, 40).setName(u"b"_s);
            shapes.range({u"a"_s, u"b"_s}).group().setName(u"GrpCopy%1"_s.arg(group));
        }
        shapes.addShape(xl::drawing::AutoShape::Rectangle, 400, 0, 30, 30).setName(u"Title"_s);
        xl::drawing::FillFormat fill = shapes.range().fill();
        fill.solid();
        fill.foreColor().setRgb(0x0000FF); // red, in the application's blue-green-red order
    }
    xl::Worksheet& sheet() { return *book->sheet(1); }

    std::unique_ptr<xl::Application> engine = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> book = engine->addWorkbook();
};

TEST_F(LayoutPictureTest, NamesTheBatchGroupsAndFindsAMissingOne) {
    EXPECT_EQ(batchGroupNames(3), (QStringList{u"GrpCopy1"_s, u"GrpCopy2"_s, u"GrpCopy3"_s}));
    EXPECT_TRUE(batchGroupNames(0).isEmpty());
    EXPECT_EQ(firstMissingShape(sheet(), batchGroupNames(2)), std::nullopt);
    EXPECT_EQ(firstMissingShape(sheet(), batchGroupNames(3)), u"GrpCopy3"_s);
}

TEST_F(LayoutPictureTest, TheDrawnTablesOfASeatingChartAreNamedFromTheirRecords) {
    xl::Worksheet& layout = sheet();
    xl::drawing::Shapes& shapes = layout.shapes();
    shapes.addShape(xl::drawing::AutoShape::Oval, 50, 400, 40, 40).setName(u"Tbl7"_s);
    shapes.addShape(xl::drawing::AutoShape::Oval, 100, 400, 10, 10).setName(u"Tbl7-1"_s);
    shapes.range({u"Tbl7"_s, u"Tbl7-1"_s}).group().setName(u"Smb7"_s);
    shapes.addShape(xl::drawing::AutoShape::Oval, 150, 400, 40, 40).setName(u"Tbl8"_s);
    xl::Worksheet& records = *book->addSheet();
    records.range(u"A6").setValue(7);
    records.range(u"A7").setValue(u"8"_s); // a record typed over by hand
    records.range(u"A9").setValue(9);      // beyond the drawn count
    EXPECT_EQ(drawnTableUnits(layout, records, 3), (QStringList{u"Smb7"_s, u"Tbl8"_s}));
    EXPECT_TRUE(drawnTableUnits(layout, records, 0).isEmpty());
    const QImage image = insertLayoutPicture(layout, drawnTableUnits(layout, records, 2));
    EXPECT_FALSE(image.isNull());
}

// A rendered picture in place of the original's enhanced metafile, which the platform lacks.
TEST_F(LayoutPictureTest, ThePictureOfTheGroupsLandsAtTheActiveCellAtTheirSize) {
    sheet().view().activeCell = {5, 3};
    const int before = sheet().shapes().count();
    const QImage image = insertLayoutPicture(sheet(), batchGroupNames(2));

    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(sheet().shapes().count(), before + 1) << "the drawing itself stays as it was";
    EXPECT_TRUE(sheet().shapes().find(u"GrpCopy2"));
    const xl::drawing::Shape picture = sheet().shapes().item(before + 1);
    EXPECT_EQ(picture.type(), xl::drawing::ShapeType::Picture);
    const xl::Range corner = sheet().range(u"C5");
    EXPECT_DOUBLE_EQ(picture.left(), corner.left());
    EXPECT_DOUBLE_EQ(picture.top(), corner.top());
    // Two rows of tables 110 points wide and 140 points high, with the half lines outside.
    EXPECT_NEAR(picture.width(), 110, 2);
    EXPECT_NEAR(picture.height(), 140, 2);
    EXPECT_NEAR(double(image.width()) / image.height(), picture.width() / picture.height(), 0.02);
    // The shape outside the groups is not painted: the top right of the picture stays white.
    EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(image.width() * 20 / 110, image.height() * 20 / 140),
              QColor(Qt::white))
        << "the centre of the first table";
}

} // namespace
