#include "xl/core/Value.h"

#include <gtest/gtest.h>

using namespace xl;

TEST(ValueText, NumbersConvertAsFormulasConvertThem) {
    const struct {
        double n;
        const char16_t* text;
    } cases[] = {
        {0, u"0"},
        {1, u"1"},
        {-2.5, u"-2.5"},
        {0.1 + 0.2, u"0.3"},
        {1.0 / 3, u"0.333333333333333"},
        {123456789012345, u"123456789012345"},
        {1e15, u"1E+15"},
        {1.5e20, u"1.5E+20"},
        {0.0001, u"0.0001"},
        {1e-10, u"1E-10"},
        {-1.25e-12, u"-1.25E-12"},
        {100, u"100"},
        {-7, u"-7"},
        {-0.0, u"0"},
        {999999999999999, u"999999999999999"},
        {-999999999999999, u"-999999999999999"},
        {-1e15, u"-1E+15"},
        {1e14 + 0.5, u"100000000000000"}, // 15 significant digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value(c.n).toString(), QString::fromUtf16(c.text)) << c.n;
        // Appended after what a formula printed so far, as the printer appends a literal.
        QString printed = QStringLiteral("=A1+");
        appendNumberText(printed, c.n);
        EXPECT_EQ(printed, QStringLiteral("=A1+") + QString::fromUtf16(c.text)) << c.n;
    }
}

TEST(ValueText, OtherKinds) {
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_EQ(Value(true).toString(), u"TRUE");
    EXPECT_EQ(Value(ErrorValue::NA).toString(), u"#N/A");
    EXPECT_EQ(Value(u"席次").toString(), u"席次");
}

TEST(ErrorValues, ParseTheirTexts) {
    for (ErrorValue e : {ErrorValue::Null, ErrorValue::Div0, ErrorValue::Value, ErrorValue::Ref,
                         ErrorValue::Name, ErrorValue::Num, ErrorValue::NA})
        EXPECT_EQ(errorFromText(errorText(e)), e);
    EXPECT_EQ(errorFromText(u"#n/a"), ErrorValue::NA);
    EXPECT_FALSE(errorFromText(u"#NA"));
}
