#include "workbook/numbers/PanelNumbers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct WholeCase {
    QString text;
    std::optional<int> expected;
};

class WholeNumberFromText : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberFromText, RoundsHalvesToEvenWithinSixteenBits) {
    EXPECT_EQ(numbers::wholeNumber16(GetParam().text), GetParam().expected)
        << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberFromText,
    ::testing::Values(WholeCase{u"12"_s, 12}, WholeCase{u" 7 "_s, 7}, WholeCase{u"2.5"_s, 2},
                      WholeCase{u"3.5"_s, 4}, WholeCase{u"-2.5"_s, -2}, WholeCase{u"2.51"_s, 3},
                      WholeCase{u"32767"_s, 32767}, WholeCase{u"32767.5"_s, std::nullopt},
                      WholeCase{u"-32768"_s, -32768}, WholeCase{u"-32768.6"_s, std::nullopt},
                      WholeCase{u""_s, std::nullopt}, WholeCase{u"abc"_s, std::nullopt},
                      WholeCase{u"1e3"_s, 1000}, WholeCase{u"inf"_s, std::nullopt}));

TEST(SingleLength, KeepsWhatSinglePrecisionKeepsAndRefusesWhatItCannot) {
    EXPECT_EQ(numbers::singleLength(0.1), 0.1f);
    EXPECT_NE(double(numbers::singleLength(0.1)), 0.1);
    EXPECT_EQ(numbers::singleLength(u"12.36"_s), 12.36f);
    EXPECT_EQ(numbers::singleLength(u"x"_s), std::nullopt);
    EXPECT_EQ(numbers::singleLength(u"1e300"_s), std::nullopt);
}

struct MillimetreCase {
    double length;
    int unit;
    float expected;
};

class WholeMillimetres : public ::testing::TestWithParam<MillimetreCase> {};

// A stored length rounds as a whole number does, halves to even, but in millimetres whatever the
// unit: 1.5 m stays 1.5 m.
TEST_P(WholeMillimetres, RoundHalvesToEvenAndKeepTheMillimetresOfEveryUnit) {
    const MillimetreCase& c = GetParam();
    EXPECT_FLOAT_EQ(numbers::wholeMillimetres(c.length, c.unit), c.expected)
        << c.length << " in unit " << c.unit;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeMillimetres,
    ::testing::Values(MillimetreCase{1500.5, 0, 1500}, MillimetreCase{1501.5, 0, 1502},
                      MillimetreCase{1500.4, 0, 1500}, MillimetreCase{150.25, 1, 150.2f},
                      MillimetreCase{150.35, 1, 150.4f}, MillimetreCase{1.5, 2, 1.5f},
                      MillimetreCase{2.5, 2, 2.5f}, MillimetreCase{3.5, 2, 3.5f},
                      MillimetreCase{1.2344, 2, 1.234f}, MillimetreCase{7.25, 5, 7.25f}));

} // namespace
