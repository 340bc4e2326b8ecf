#include "features/layout/DesignerDefaults.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

DesignerDefaults installation() {
    DesignerDefaults d;
    const int values[] = {8,    1,   3600, 900, 5000, 1000, 1000, 2000, 2000, 1800,
                          1800, 900, 100,  3,   3,    2800, 2800, 450,  450};
    for (int i = 1; i <= DesignerDefaults::kEntries; ++i)
        d.entries[std::size_t(i)] = values[i - 1];
    d.paletteColor1 = {255, 255, 255};
    d.paletteColor2 = {255, 128, 0};
    return d;
}

class DesignerDefaultsTest : public ::testing::Test {
protected:
    std::shared_ptr<xl::Worksheet> newSheet() { return application.addWorkbook()->sheet(1); }

    xl::Application application;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(DesignerDefaultsTest, WorkbookWithoutDefaultsIsSeededFromTheInstallation) {
    // A workbook with its own block is read first; the next, without one, still gets the
    // installation's defaults.
    const auto own = newSheet();
    own->range(u"F201:F219"_s).setValue(6);
    own->range(u"F202"_s).setValue(2);
    ASSERT_TRUE(readWorkbookDefaults(*own, installation(), false));

    const auto empty = newSheet();
    const auto seeded = readWorkbookDefaults(*empty, installation(), false);
    ASSERT_TRUE(seeded);
    EXPECT_TRUE(seeded->seeded);
    EXPECT_EQ(seeded->designer.entry(1), 8);
    EXPECT_EQ(empty->range(u"F201"_s).value(), xl::Value(8));
    EXPECT_EQ(empty->range(u"F219"_s).value(), xl::Value(450));
    EXPECT_EQ(empty->range(u"F221"_s).value(), xl::Value(u"H0080FF"_s)); // blue, green, red
    EXPECT_TRUE(empty->range(u"F222"_s).value().isEmpty());
    // Read again, the block is the workbook's own.
    EXPECT_FALSE(readWorkbookDefaults(*empty, installation(), false)->seeded);
}

TEST_F(DesignerDefaultsTest, StoredBlockFillsThePagesInItsUnit) {
    const auto sheet = newSheet();
    for (int i = 1; i <= 19; ++i)
        sheet->cells(200 + i, 6).setValue(installation().entry(i));
    sheet->range(u"F202"_s).setValue(2);
    sheet->range(u"F211"_s).setValue(1800);
    sheet->range(u"F220"_s).setValue(u"HFF8000"_s);
    const auto read = readWorkbookDefaults(*sheet, installation(), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->designer.paletteColor1, (Rgb{0x00, 0x80, 0xFF}));
    EXPECT_FALSE(read->seatInputSizes); // F222 empty
    const DrawingPages pages = pagesFromDefaults(read->designer, {});
    EXPECT_EQ(pages.unit, Unit::Centimetre);
    EXPECT_FLOAT_EQ(pages.simple.width, 180);
    EXPECT_FLOAT_EQ(pages.general.width, 180);
    EXPECT_FLOAT_EQ(pages.simple.headCentreX, 500);
    DrawingSettings settings;
    applyDefaults(read->designer, settings);
    EXPECT_EQ(settings.palette.value(1), u"&H0080FF"_s);
    EXPECT_EQ(settings.chairGapMillimetres, 100);
}

TEST_F(DesignerDefaultsTest, UnitOutsideTheListReadsAsMillimetres) {
    DesignerDefaults d = installation();
    for (int unit : {0, 4, -1}) {
        d.entries[2] = unit;
        EXPECT_EQ(d.unit(), Unit::Millimetre) << unit;
    }
    d.entries[2] = 3;
    EXPECT_EQ(d.unit(), Unit::Metre);
    EXPECT_FLOAT_EQ(pagesFromDefaults(d, {}).simple.width, 1.8f);
}

TEST_F(DesignerDefaultsTest, SizesAndOptionCodesAreReadWhenPresentAndAsked) {
    const auto sheet = newSheet();
    sheet->range(u"F201:F219"_s).setValue(1);
    sheet->range(u"F222"_s).setLiteral(u"3.50"_s);
    sheet->range(u"F225"_s).setLiteral(u"30.00"_s);
    sheet->range(u"D241"_s).setLiteral(u"51"_s);
    sheet->range(u"C293"_s).setLiteral(u"200"_s);
    const auto plain = readWorkbookDefaults(*sheet, installation(), false);
    ASSERT_TRUE(plain && plain->seatInputSizes);
    EXPECT_EQ(plain->seatInputSizes->columnWidth, u"3.50"_s);
    EXPECT_EQ(plain->seatInputSizes->rowMaximum, u"30.00"_s);
    EXPECT_TRUE(plain->fieldConfigCode.isEmpty());
    const auto opening = readWorkbookDefaults(*sheet, installation(), true);
    EXPECT_EQ(opening->fieldConfigCode, u"51"_s);
    EXPECT_EQ(opening->formNumber, u"200"_s);
}

TEST_F(DesignerDefaultsTest, EntryThatIsNotANumberStopsWithTwoMessages) {
    const auto sheet = newSheet();
    sheet->range(u"F201:F219"_s).setValue(1);
    sheet->range(u"F203"_s).setValue(u"abc"_s);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(readWorkbookDefaults(*sheet, installation(), false));
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(u"初期設定値の読込み時に"_s));
    EXPECT_TRUE(prompt.messageTexts()[1].endsWith(u" ErrNo.( 13 )"_s));
}

} // namespace
} // namespace layout
