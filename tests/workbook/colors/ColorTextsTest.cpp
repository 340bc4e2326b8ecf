#include "workbook/colors/ColorTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace colors {
namespace {

// One colour in its three forms: the palette text, the colour number and the attribute text.
struct ColourCase {
    QString palette;
    int colorNumber;
    QString attribute;
    Rgb rgb;
};

const ColourCase kColours[] = {
    {u"&H8080FF"_s, 0xFF8080, u"HFF8080"_s, {0x80, 0x80, 0xFF}},
    {u"&HFFFF00"_s, 0x00FFFF, u"H00FFFF"_s, {0xFF, 0xFF, 0x00}},
    {u"&HFF8000"_s, 0x0080FF, u"H0080FF"_s, {0xFF, 0x80, 0x00}},
    {u"&H87CEEB"_s, 0xEBCE87, u"HEBCE87"_s, {0x87, 0xCE, 0xEB}},
    {u"&H000000"_s, 0x000000, u"H000000"_s, {0, 0, 0}},
    {u"&HFFFFFF"_s, 0xFFFFFF, u"HFFFFFF"_s, {0xFF, 0xFF, 0xFF}},
};

TEST(ColorTexts, EachColourConvertsBetweenPaletteTextColourNumberAndAttributeText) {
    for (const ColourCase& c : kColours) {
        SCOPED_TRACE(c.palette.toStdString());
        EXPECT_EQ(paletteColor(c.palette), c.rgb);
        EXPECT_EQ(c.rgb.colorNumber(), c.colorNumber);
        EXPECT_EQ(Rgb::fromColorNumber(c.colorNumber), c.rgb);
        EXPECT_EQ(tableText(c.rgb), c.attribute);
        EXPECT_EQ(tableColor(c.attribute), c.rgb);
        EXPECT_EQ(tableColor(u"&"_s + c.attribute), c.rgb); // as the drawing prefixes it
        EXPECT_EQ(paletteText(c.rgb), c.palette);
        // A palette entry written to the attribute sheet is drawn in the palette's colour.
        EXPECT_EQ(tableTextOfPalette(c.palette), c.attribute);
        EXPECT_EQ(tableColor(tableTextOfPalette(c.palette)), paletteColor(c.palette));
    }
}

TEST(ColorTexts, LowerCaseDigitsReadAsUpperCase) {
    EXPECT_EQ(paletteColor(u"&hff8000"), (Rgb{255, 128, 0}));
    EXPECT_EQ(tableColor(u"h0080ff"), (Rgb{255, 128, 0}));
}

TEST(ColorTexts, UnreadableTextsGiveNoColour) {
    for (const QString& text : {u""_s, u"&H"_s, u"&H12345"_s, u"&H1234567"_s, u"&HGG0000"_s,
                                u"FF8000"_s, u"&H-10000"_s, u"&H+10000"_s, u"&H 10000"_s}) {
        EXPECT_FALSE(paletteColor(text)) << text.toStdString();
        EXPECT_TRUE(tableTextOfPalette(text).isEmpty()) << text.toStdString();
    }
    for (const QString& text : {u""_s, u"X000000"_s, u"H12345"_s, u"H-10000"_s, u"&&H000000"_s})
        EXPECT_FALSE(tableColor(text)) << text.toStdString();
    EXPECT_FALSE(Rgb::fromColorNumber(-1));
    EXPECT_FALSE(Rgb::fromColorNumber(0x1000000));
}

} // namespace
} // namespace colors
