// The print fonts' boxes: defaults, the dialog's font and the boxes after the dialog.

#include "features/printsheets/PrintFonts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

TEST(PrintFonts, EmptyCellsShowTheGroupsDefaults) {
    const FontBoxes empty;
    EXPECT_EQ(withDefaults(FontGroup::Title, empty),
              (FontBoxes{u"ＭＳ Ｐ明朝"_s, u"26"_s, u"標準"_s}));
    EXPECT_EQ(withDefaults(FontGroup::Guidance, empty).size, u"16"_s);
    EXPECT_EQ(withDefaults(FontGroup::TitleAndReading, empty).size, u"12"_s);
    EXPECT_EQ(withDefaults(FontGroup::Name, {u"游明朝"_s, QString(), u"太字"_s}),
              (FontBoxes{u"游明朝"_s, u"26"_s, u"太字"_s}));
    EXPECT_EQ(fontFirstRow(FontGroup::Title), 173);
    EXPECT_EQ(fontFirstRow(FontGroup::Name), 185);
}

TEST(PrintFonts, TheDialogOpensWithTheBoxesFontAndFillsAnEmptySize) {
    FontBoxes boxes{u"ＭＳ 明朝"_s, QString(), u"太字 斜体"_s};
    const QFont font = dialogFont(FontGroup::TitleAndReading, boxes);
    EXPECT_EQ(boxes.size, u"12"_s);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    FontBoxes english{u"ＭＳ 明朝"_s, u"10.5"_s, u"Bold"_s};
    const QFont plain = dialogFont(FontGroup::Name, english);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 10.5);
}

TEST(PrintFonts, TheChosenFontBecomesTheBoxesTexts) {
    QFont font(u"ＭＳ ゴシック"_s);
    font.setPointSizeF(10.5);
    font.setBold(true);
    EXPECT_EQ(boxesOf(font), (FontBoxes{u"ＭＳ ゴシック"_s, u"10.5"_s, u"太字"_s}));
    font.setPointSizeF(26);
    font.setBold(false);
    font.setItalic(true);
    EXPECT_EQ(boxesOf(font), (FontBoxes{u"ＭＳ ゴシック"_s, u"26"_s, u"斜体"_s}));
}

TEST(PrintFonts, ASizeThatIsNoNumberOpensAtTheDefault) {
    EXPECT_DOUBLE_EQ(sizePoints(FontGroup::Guidance, u"大"_s), 16.0);
    EXPECT_DOUBLE_EQ(sizePoints(FontGroup::Guidance, u" 9 "_s), 9.0);
}

} // namespace
} // namespace printsheets
