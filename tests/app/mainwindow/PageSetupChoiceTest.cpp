#include "app/mainwindow/PageSetupChoice.h"

#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

TEST(PageSetupChoiceTest, AReductionSelectsItsPaperAndAPaperByHandPrintsAtFullSize) {
    PageSetupChoice choice;
    choice.chooseScale(kA3ToB4);
    EXPECT_EQ(choice.paper, Paper::B4);
    choice.choosePaper(Paper::A4);
    EXPECT_EQ(choice.scaleIndex, kFullSize);

    choice.chooseScale(kB4ToA4); // A4 is already chosen: the reduction stays
    EXPECT_EQ(choice.paper, Paper::A4);
    EXPECT_EQ(choice.scaleIndex, kB4ToA4);

    choice.choosePaper(Paper::A3);
    choice.chooseScale(kFreePrintArea); // any paper
    EXPECT_EQ(choice.paper, Paper::A3);
    EXPECT_EQ(choice.scaleIndex, kFreePrintArea);
}

struct AreaCase {
    const char* name;
    Paper paper;
    bool landscape;
    int scale;
    const char16_t* area; // nullptr: the print area is left as it is
};

class PrintAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PrintAreaTest, FollowsPaperOrientationAndReduction) {
    const AreaCase& c = GetParam();
    const std::optional<QString> area = printAreaFor({c.scale, c.paper, c.landscape});
    if (c.area) {
        EXPECT_EQ(area, QString::fromUtf16(c.area));
    } else {
        EXPECT_EQ(area, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintAreaTest,
    ::testing::Values(AreaCase{"LandscapeA4", Paper::A4, true, kFullSize, u"$B$2:$BE$39"},
                      AreaCase{"LandscapeA4From", Paper::A4, true, kA3ToA4, u"$B$2:$BY$50"},
                      AreaCase{"LandscapeB4FromA3", Paper::B4, true, kA3ToB4, u"$B$2:$CB$53"},
                      AreaCase{"PortraitB4FromA3", Paper::B4, false, kA3ToB4, u"$B$2:$BD$76"},
                      AreaCase{"PortraitA4FromB4", Paper::A4, false, kB4ToA4, u"$B$2:$AU$67"},
                      AreaCase{"B4WithAnA4Reduction", Paper::B4, true, kB4ToA4, nullptr},
                      AreaCase{"A4Free", Paper::A4, true, kFreePrintArea, nullptr},
                      AreaCase{"LandscapeA3Free", Paper::A3, true, kFreePrintArea, u"$B$2:$CC$57"},
                      AreaCase{"PortraitA3", Paper::A3, false, kFullSize, u"$B$2:$BE$81"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class ApplyPageSetupTest : public ::testing::Test {
protected:
    ApplyPageSetupTest() {
        setup.setZoom(55);
        setup.setPrintArea(u"$A$1:$C$3"_s);
        setup.setPrintTitleRows(u"$1:$2"_s);
    }

    std::unique_ptr<xl::Application> engine = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> book = engine->addWorkbook();
    xl::PageSetup setup = book->sheet(1)->pageSetup();
};

TEST_F(ApplyPageSetupTest, SetsZoomMarginsOrientationPaperAndArea) {
    applyPageSetup(setup, {kA3ToB4, Paper::B4, false});
    EXPECT_EQ(setup.zoom(), 86);
    EXPECT_EQ(setup.printArea(), u"$B$2:$BD$76");
    EXPECT_EQ(setup.printTitleRows(), u"");
    EXPECT_EQ(setup.paperSize(), xl::paper::kB4);
    EXPECT_EQ(setup.orientation(), xl::PageOrientation::Portrait);
    EXPECT_DOUBLE_EQ(setup.leftMargin(), 21.6);
    EXPECT_DOUBLE_EQ(setup.bottomMargin(), 21.6);
    EXPECT_DOUBLE_EQ(setup.headerMargin(), 18);
}

TEST_F(ApplyPageSetupTest, TheFreePrintAreaClearsTheAreaAndKeepsTheZoomButOnA3) {
    applyPageSetup(setup, {kFreePrintArea, Paper::B4, true});
    EXPECT_EQ(setup.printArea(), u"");
    EXPECT_EQ(setup.zoom(), 55);
    EXPECT_EQ(setup.orientation(), xl::PageOrientation::Landscape);

    applyPageSetup(setup, {kFreePrintArea, Paper::A3, true});
    EXPECT_EQ(setup.printArea(), u"$B$2:$CC$57");
    EXPECT_EQ(setup.paperSize(), xl::paper::kA3);
}

} // namespace
