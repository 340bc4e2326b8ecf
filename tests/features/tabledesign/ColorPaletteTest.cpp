// The colour palettes: swatches from the palette texts and 変更's check of the number.

#include "features/tabledesign/ColorPalette.h"

#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tabledesign;

namespace {

QStringList palette() {
    QStringList texts;
    for (int n = 1; n <= 30; ++n)
        texts << u"&H%1"_s.arg(n * 8, 6, 16, QChar(u'0')).toUpper();
    texts[0] = u"&HFF0000"_s; // red
    texts[1] = u"&H0000FF"_s; // blue
    texts[6] = QString();     // colour 7 without colour
    texts[7] = u"&H"_s;
    texts[8] = u"&HGG0000"_s; // not hexadecimal
    return texts;
}

TEST(ColorPalette, SwatchesShowRedGreenBlueAndHideNumbersWithoutColour) {
    const ColorPalette p(PaletteTarget::Table, palette(), u"4"_s);
    EXPECT_EQ(p.swatch(1), QColor(255, 0, 0));
    EXPECT_EQ(p.swatch(2), QColor(0, 0, 255));
    EXPECT_EQ(p.swatch(7), std::nullopt);
    EXPECT_EQ(p.swatch(8), std::nullopt);
    EXPECT_EQ(p.swatch(9), std::nullopt);
    EXPECT_TRUE(p.swatch(30).has_value());
    EXPECT_EQ(p.number, u"4");
    EXPECT_EQ(p.title(), u"テーブルカラーの変更");
    EXPECT_EQ(ColorPalette(PaletteTarget::Chair, palette(), u"1"_s).title(), u"椅子カラーの変更");
}

TEST(ColorPalette, ChangeAcceptsOneToThirtyOnly) {
    ui::testing::ScriptedPrompt prompt;
    const ui::ServiceOverride services(prompt);
    ColorPalette p(PaletteTarget::Chair, palette(), u"1"_s);
    const std::pair<QString, bool> cases[] = {{u"30"_s, true},   {u"7"_s, true},  {u"1"_s, true},
                                              {u"31"_s, false},  {u"0"_s, false}, {u"-2"_s, false},
                                              {u"abc"_s, false}, {u""_s, false}};
    for (const auto& [typed, accepted] : cases) {
        prompt.clear();
        if (!accepted)
            prompt.answer(ui::Answer::Ok);
        p.number = typed;
        EXPECT_EQ(p.change().has_value(), accepted) << typed.toStdString();
        EXPECT_EQ(prompt.messageTexts(),
                  accepted ? QStringList{} : QStringList{u"色番号が無効です。"_s});
    }
    p.clickSwatch(12);
    EXPECT_EQ(p.change(), u"12");
}

} // namespace

namespace {

struct ColorRoad {
    QString palette;   // "&H" red, green, blue
    int number;        // red + green × 256 + blue × 65536
    QString attribute; // "H" blue, green, red
};

TEST(ColorTextsOfTheTables, APaletteColourBecomesTheSameAttributeColour) {
    const ColorRoad cases[] = {{u"&HFF0000"_s, 255, u"H0000FF"_s},
                               {u"&H0000FF"_s, 0xFF0000, u"HFF0000"_s},
                               {u"&H123456"_s, 0x563412, u"H563412"_s},
                               {u"&H000001"_s, 0x010000, u"H010000"_s}};
    for (const ColorRoad& c : cases) {
        SCOPED_TRACE(c.palette.toStdString());
        const ColorPalette p(PaletteTarget::Table, {c.palette}, u"1"_s);
        const QColor swatch = *p.swatch(1);
        EXPECT_EQ(swatch.red() + swatch.green() * 256 + swatch.blue() * 65536, c.number);
        EXPECT_EQ(textOfColor(swatch), c.attribute);
        EXPECT_EQ(colorOfText(c.attribute), swatch);
        EXPECT_EQ(colorHexText(QString::number(c.number)), c.attribute);
    }
}

} // namespace
