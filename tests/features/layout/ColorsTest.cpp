#include "features/layout/Colors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

TEST(Colors, TableColourReadsBlueGreenRed) {
    EXPECT_EQ(tableColor(u"HEBCE87"), (Rgb{135, 206, 235}));
    EXPECT_EQ(tableColor(u"&HEBCE87"), (Rgb{135, 206, 235})); // as the drawing prefixes it
}

TEST(Colors, PaletteValueReadsRedGreenBlue) {
    EXPECT_EQ(paletteColor(u"&HFF8000"), (Rgb{255, 128, 0}));
    EXPECT_EQ(paletteColor(u"&H0000FF")->colorNumber(), 255 * 65536);
}

TEST(Colors, UnreadableTextsGiveNoColour) {
    for (const QString& text : {u""_s, u"&H12345"_s, u"&HGG0000"_s, u"FF8000"_s, u"&H-10000"_s})
        EXPECT_FALSE(paletteColor(text)) << text.toStdString();
    EXPECT_FALSE(tableColor(u"X000000"));
}

TEST(Colors, TheTwoFormsOfOneColourConvert) {
    const Rgb orange{255, 128, 0};
    EXPECT_EQ(paletteText(orange), u"&HFF8000"_s);
    EXPECT_EQ(tableText(orange), u"H0080FF"_s);
    EXPECT_EQ(tableColor(tableText(orange)), orange);
}

TEST(Colors, PaletteHasThirtyNumberedColoursAndNoColourZero) {
    Palette palette;
    palette.setValue(1, u"&H336699"_s);
    palette.setValue(30, u"&H000080"_s);
    palette.setValue(31, u"&HFFFFFF"_s);
    EXPECT_EQ(palette.color(1), (Rgb{0x33, 0x66, 0x99}));
    EXPECT_EQ(palette.color(30), (Rgb{0, 0, 0x80}));
    EXPECT_FALSE(palette.color(0));
    EXPECT_FALSE(palette.color(31));
    EXPECT_FALSE(palette.color(2)); // never set
}

} // namespace
} // namespace layout
