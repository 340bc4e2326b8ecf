#include "features/layout/Colors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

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
