#include "ModelFixture.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/StyleTable.h"

using namespace xl;

TEST_F(ModelTest, FontMembersReadBackAndShareOneFormat) {
    Range r = sheet->range(u"A1:C3");
    RangeFont font = r.font();
    font.setName(u"ＭＳ 明朝"_s);
    font.setSize(14);
    font.setFontStyle(u"太字"_s);
    font.setColorIndex(3);
    font.setUnderline(Underline::Single);
    const RangeFont back = sheet->range(u"C3").font();
    EXPECT_EQ(back.name(), u"ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(back.size(), 14);
    EXPECT_TRUE(back.bold());
    EXPECT_FALSE(back.italic());
    EXPECT_EQ(back.fontStyle(), u"太字");
    EXPECT_EQ(back.colorIndex(), 3);
    EXPECT_EQ(back.color(), 255); // red
    EXPECT_EQ(back.underline(), Underline::Single);
    EXPECT_EQ(sheet->cellStore().find(1, 1)->format, sheet->cellStore().find(3, 3)->format);
    font.setFontStyle(u"Bold Italic"_s);
    EXPECT_EQ(back.fontStyle(), u"太字 斜体");
    EXPECT_XL_ERROR(font.setFontStyle(u"heavy"_s), ErrorNumber::ApplicationDefined);
    EXPECT_EQ(sheet->range(u"D4").font().name(), u"ＭＳ Ｐゴシック");
}

TEST_F(ModelTest, ColoursByNumberAndByIndex) {
    RangeInterior in = sheet->range(u"B2").interior();
    EXPECT_EQ(in.colorIndex(), xlNone);
    in.setColor(0x00FFFF); // yellow as a colour number (red + green × 256)
    EXPECT_EQ(in.colorIndex(), 6);
    EXPECT_EQ(in.pattern(), Pattern::Solid);
    in.setColor(rgbToColorNumber(0xFE0101)); // nearest palette entry is red
    EXPECT_EQ(in.colorIndex(), 3);
    in.setColorIndex(xlNone);
    EXPECT_EQ(in.pattern(), Pattern::None);
    EXPECT_XL_ERROR(in.setColorIndex(57), ErrorNumber::ApplicationDefined);
}

TEST(BorderStyles, LineStyleAndWeightMapToTheFilesBorderStyles) {
    const struct {
        LineStyle style;
        BorderWeight weight;
        BorderStyle stored;
    } cases[] = {
        {LineStyle::Continuous, BorderWeight::Hairline, BorderStyle::Hair},
        {LineStyle::Continuous, BorderWeight::Thin, BorderStyle::Thin},
        {LineStyle::Continuous, BorderWeight::Medium, BorderStyle::Medium},
        {LineStyle::Continuous, BorderWeight::Thick, BorderStyle::Thick},
        {LineStyle::Dash, BorderWeight::Thin, BorderStyle::Dashed},
        {LineStyle::Dash, BorderWeight::Medium, BorderStyle::MediumDashed},
        {LineStyle::Dot, BorderWeight::Thin, BorderStyle::Dotted},
        {LineStyle::Double, BorderWeight::Thick, BorderStyle::Double},
        {LineStyle::DashDot, BorderWeight::Medium, BorderStyle::MediumDashDot},
        {LineStyle::DashDotDot, BorderWeight::Thin, BorderStyle::DashDotDot},
        {LineStyle::SlantDashDot, BorderWeight::Medium, BorderStyle::SlantDashDot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(borderStyleFor(c.style, c.weight), c.stored);
        const BorderLine line{c.stored, Color()};
        EXPECT_EQ(line.lineStyle(), c.style);
        EXPECT_EQ(line.weight(), c.weight);
    }
}

TEST_F(ModelTest, BordersOfARangeEdgeTheRightCells) {
    Range r = sheet->range(u"B2:D4");
    r.borders(BorderIndex::EdgeTop).setLineStyle(LineStyle::Continuous);
    r.borders(BorderIndex::EdgeBottom).setWeight(BorderWeight::Medium);
    r.borders(BorderIndex::InsideVertical).setLineStyle(LineStyle::Dot);
    r.borders(BorderIndex::EdgeLeft).setColorIndex(5);
    EXPECT_EQ(sheet->range(u"C2").borders(BorderIndex::EdgeTop).lineStyle(), LineStyle::Continuous);
    EXPECT_EQ(sheet->range(u"C3").borders(BorderIndex::EdgeTop).lineStyle(), LineStyle::None);
    EXPECT_EQ(sheet->range(u"D4").borders(BorderIndex::EdgeBottom).weight(), BorderWeight::Medium);
    EXPECT_EQ(sheet->range(u"C3").borders(BorderIndex::EdgeLeft).lineStyle(), LineStyle::Dot);
    EXPECT_EQ(sheet->range(u"C3").borders(BorderIndex::EdgeRight).lineStyle(), LineStyle::Dot);
    EXPECT_EQ(sheet->range(u"D3").borders(BorderIndex::EdgeRight).lineStyle(), LineStyle::None);
    EXPECT_EQ(sheet->range(u"B4").borders(BorderIndex::EdgeLeft).colorIndex(), 5);
    sheet->range(u"B2:D4").borders().setLineStyle(LineStyle::None);
    EXPECT_EQ(sheet->range(u"C2").borders(BorderIndex::EdgeTop).lineStyle(), LineStyle::None);
    r.borders(BorderIndex::DiagonalUp).setLineStyle(LineStyle::Continuous);
    EXPECT_EQ(sheet->range(u"C3").borders(BorderIndex::DiagonalUp).lineStyle(),
              LineStyle::Continuous);
    EXPECT_EQ(sheet->range(u"C3").borders(BorderIndex::DiagonalDown).lineStyle(), LineStyle::None);
}

TEST_F(ModelTest, AlignmentNumberFormatAndProtectionFlags) {
    Range r = sheet->range(u"A1");
    r.setHorizontalAlignment(HAlign::Center);
    r.setVerticalAlignment(VAlign::Top);
    r.setWrapText(true);
    r.setShrinkToFit(true);
    r.setOrientation(static_cast<int>(Orientation::Vertical));
    r.setIndentLevel(2);
    EXPECT_FALSE(r.addIndent());
    r.setAddIndent(true);
    r.setNumberFormat(u"ggge\"年\"m\"月\"d\"日\""_s);
    r.setLocked(false);
    r.setFormulaHidden(true);
    EXPECT_EQ(r.horizontalAlignment(), HAlign::Center);
    EXPECT_EQ(r.verticalAlignment(), VAlign::Top);
    EXPECT_TRUE(r.wrapText());
    EXPECT_TRUE(r.shrinkToFit());
    EXPECT_EQ(r.orientation(), static_cast<int>(Orientation::Vertical));
    EXPECT_EQ(r.indentLevel(), 2);
    EXPECT_TRUE(r.addIndent());
    EXPECT_FALSE(sheet->range(u"A2").addIndent());
    EXPECT_EQ(r.numberFormat(), u"ggge\"年\"m\"月\"d\"日\"");
    EXPECT_FALSE(r.locked());
    EXPECT_TRUE(r.formulaHidden());
    r.setOrientation(-45);
    EXPECT_EQ(r.orientation(), -45);
    EXPECT_XL_ERROR(r.setOrientation(91), ErrorNumber::ApplicationDefined);
}

TEST_F(ModelTest, WholeColumnFormatsReachEmptyCellsWithoutCreatingThem) {
    sheet->range(u"C5").setValue(Value(1));
    sheet->columns(u"B:C").font().setBold(true);
    EXPECT_TRUE(sheet->range(u"B900000").font().bold());
    EXPECT_TRUE(sheet->range(u"C5").font().bold());
    EXPECT_FALSE(sheet->range(u"D1").font().bold());
    EXPECT_EQ(sheet->cellStore().cellCount(), 1u);
    sheet->rows(7).interior().setColorIndex(4);
    EXPECT_EQ(sheet->range(u"Z7").interior().colorIndex(), 4);
    EXPECT_TRUE(sheet->range(u"B7").font().bold());
}

TEST(ColorPalette, IndexAndNumberConversions) {
    EXPECT_EQ(colorNumberToRgb(255), 0xFF0000u);
    EXPECT_EQ(rgbToColorNumber(0x0000FF), 0xFF0000);
    EXPECT_EQ(Color::fromColorIndex(1).colorIndex(defaultPalette()), 1);
    EXPECT_EQ(Color::fromColorIndex(56).resolve(defaultPalette()), 0x333333u);
    EXPECT_EQ(Color::automatic().colorIndex(defaultPalette()), xlAutomatic);
    EXPECT_EQ(Color::theme(4, -0.25).resolve(defaultPalette()), 0x376092u);
}

// A sheet laid out and dropped leaves no format in the book: what it interned goes with it, the
// formats before stay as they were, and the same format asked again takes the next free index
// (not the dropped one's, which no longer exists).
TEST_F(ModelTest, FormatsInternedSinceAnExtentGoWithTheSheetThatTookThem) {
    sheet->range(u"A1"_s).font().setSize(14);
    sheet->range(u"B2"_s).setNumberFormat(u"0.0"_s);
    StyleTable& styles = book->styles();
    const StyleTable::Extent before = styles.extent();
    const std::uint32_t a1 = sheet->cellStore().find(1, 1)->format;
    {
        auto dropped = book->addSheet();
        Range r = dropped->range(u"C3:D4"_s);
        r.font().setName(u"ＭＳ 明朝"_s);
        r.font().setSize(23);
        r.interior().setColorIndex(6);
        r.borders().setLineStyle(LineStyle::Continuous);
        r.setNumberFormat(u"0.000"_s);
        EXPECT_GT(styles.extent().formats, before.formats);
        dropped->deleteSheet();
    }
    styles.dropSince(before);
    const StyleTable::Extent after = styles.extent();
    EXPECT_EQ(after.fonts, before.fonts);
    EXPECT_EQ(after.fills, before.fills);
    EXPECT_EQ(after.borders, before.borders);
    EXPECT_EQ(after.numberFormats, before.numberFormats);
    EXPECT_EQ(after.formats, before.formats);
    EXPECT_EQ(sheet->cellStore().find(1, 1)->format, a1);
    EXPECT_DOUBLE_EQ(sheet->range(u"A1"_s).font().size(), 14);
    EXPECT_EQ(sheet->range(u"B2"_s).numberFormat(), u"0.0");
    RangeFont again = sheet->range(u"E5"_s).font();
    again.setName(u"ＭＳ 明朝"_s);
    again.setSize(23);
    EXPECT_EQ(styles.extent().fonts, before.fonts + 2); // the name alone, then with the size
    EXPECT_EQ(sheet->range(u"E5"_s).font().name(), u"ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(sheet->range(u"E5"_s).font().size(), 23);
}
