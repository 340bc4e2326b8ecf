/*
 * Feeds typed cell text to the interpreter and checks the kind, value, implied number format and
 * quote prefix it reports. Most cases are table rows passed to two helpers, one for texts that
 * must become numbers and one for texts that must stay as typed. The typing helper supplies a
 * fixed day and a cell format, so results do not depend on the clock. The last tests call the
 * text-to-number coercion and the date parser directly, since both must accept the same spellings
 * as typing does.
 */
#include "xl/format/TypedInput.h"

#include "FormatTestSupport.h"
#include "xl/format/DateTimeText.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace xl;

namespace {

// Dates typed without a year take theirs from this day, so "1/5" becomes 2024-01-05.
const QDate kToday(2024, 6, 15);

TypedInput typed(const char16_t* text, const char16_t* cellFormat = u"General") {
    return interpretTypedInput(qs(text), {kToday, qs(cellFormat)});
}

struct ValueCase {
    const char16_t* text;
    double value;
    const char16_t* format; // implied number format, "" for none
};

// The cells are General here, so an implied format is reported whenever there is one. A failed
// ASSERT leaves only this helper: the remaining rows are skipped, but the calling test goes on.
void expectNumbers(std::initializer_list<ValueCase> cases) {
    for (const auto& c : cases) {
        const TypedInput in = typed(c.text);
        const std::string label = QString::fromUtf16(c.text).toStdString();
        ASSERT_EQ(in.kind, TypedInput::Kind::Value) << label;
        ASSERT_TRUE(in.value.isNumber()) << label;
        // The tolerance scales with the expected value, so an expected 0, as for "12:00 AM", must
        // match exactly.
        EXPECT_NEAR(in.value.number(), c.value, std::fabs(c.value) * 1e-15) << label;
        EXPECT_EQ(in.numberFormat, qs(c.format)) << label;
        EXPECT_FALSE(in.quotePrefix) << label;
    }
}

// The value must equal the whole input, spaces included: text that fails to parse is not trimmed.
void expectText(std::initializer_list<const char16_t*> texts) {
    for (const auto* text : texts) {
        const TypedInput in = typed(text);
        EXPECT_EQ(in.kind, TypedInput::Kind::Text) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(in.value, Value(qs(text))) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(in.numberFormat.isEmpty());
    }
}

// Two sections, positive then negative, so the minus sign comes after the yen sign: -1000 shows as
// ¥-1,000.
constexpr auto kYen = u"\"¥\"#,##0;\"¥\"\\-#,##0";
constexpr auto kEraShort = u"[$-411]ge.m.d";
constexpr auto kEraLong = u"[$-411]ggge\"年\"m\"月\"d\"日\"";

} // namespace

// Surrounding spaces, half or full width, are ignored, and parentheses negate. For the 17-digit
// case the tolerance is about 12, so keeping the last two digits, 67 away, would fail.
TEST(TypedInputNumbers, PlainSignedAndDecimal) {
    expectNumbers({
        {u"123", 123, u""},
        {u"-5", -5, u""},
        {u"+5", 5, u""},
        {u"1.5", 1.5, u""},
        {u".5", 0.5, u""},
        {u"5.", 5, u""},
        {u" 12 ", 12, u""},
        {u"　12　", 12, u""},
        {u"(123)", -123, u""},
        {u"12345678901234567", 12345678901234500, u""}, // digits past the 15th are dropped
    });
}

TEST(TypedInputNumbers, SeparatorsPercentExponentAndYenImplyFormats) {
    expectNumbers({
        {u"1,234", 1234, u"#,##0"},
        {u"1,234,567", 1234567, u"#,##0"},
        {u"-1,234.5", -1234.5, u"#,##0.00"},
        {u"(1,234)", -1234, u"#,##0"},
        {u"12%", 0.12, u"0%"},
        {u"12.5%", 0.125, u"0.00%"},
        {u"-3%", -0.03, u"0%"},
        {u"1.5E3", 1500, u"0.00E+00"},
        {u"2e-3", 0.002, u"0.00E+00"},
        {u"¥1,000", 1000, kYen},
        {u"\\1,000", 1000, kYen},
        {u"-¥1,000", -1000, kYen},
        {u"¥-1,000", -1000, kYen},
        {u"¥1,000.5", 1000.5, u"\"¥\"#,##0.00;\"¥\"\\-#,##0.00"},
        {u"1 1/2", 1.5, u"# ?/?"},
        {u"-2 3/16", -2.1875, u"# ?\?/?\?"},
    });
}

TEST(TypedInputNumbers, FullWidthDigitsAndSignsReadAsHalfWidth) {
    expectNumbers({
        {u"１２３", 123, u""},
        {u"－５", -5, u""},
        {u"１２．５％", 0.125, u"0.00%"},
        {u"￥１，０００", 1000, kYen},
        {u"１，２３４", 1234, u"#,##0"},
    });
}

// Each comma must be followed by a group of exactly three digits, so "1,23" and "1,2345" fail.
// Grouping cannot be combined with an exponent, and a zero denominator leaves "1 1/0" as text.
TEST(TypedInputNumbers, MisplacedSeparatorsAndOtherTextStayText) {
    expectText({u"1,23", u"12,34", u"1,2345", u",123", u"1-2-3-4", u"12 34", u"No.5", u"-", u"+",
                u"--", u"12abc", u"1.2.3", u"1,000E3", u"abc", u" ", u"¥", u"%", u"1 1/0"});
}

// Letter case does not matter, and the results are real boolean and error values rather than text.
TEST(TypedInputValues, BooleansAndErrorLiterals) {
    const struct {
        const char16_t* text;
        Value value;
    } cases[] = {
        {u"TRUE", true},
        {u"true", true},
        {u"False", false},
        {u"#N/A", ErrorValue::NA},
        {u"#DIV/0!", ErrorValue::Div0},
        {u"#value!", ErrorValue::Value},
        {u"#REF!", ErrorValue::Ref},
        {u"#NAME?", ErrorValue::Name},
    };
    for (const auto& c : cases) {
        const TypedInput in = typed(c.text);
        EXPECT_EQ(in.kind, TypedInput::Kind::Value) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(in.value, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

// With two parts, the second is a day if it can be one: "1/5" is 5 January of this year, while
// "1/32" falls back to January 1932. A month without a day gives its first day. Two-digit years
// split between centuries: 24 becomes 2024, but 32 and 99 become 1932 and 1999.
TEST(TypedInputDates, WesternForms) {
    const double friday = serialOf(2024, 1, 5);
    expectNumbers({
        {u"2024/1/5", friday, u"yyyy/m/d"},
        {u"2024-1-5", friday, u"yyyy/m/d"},
        {u"2024/01/05", friday, u"yyyy/m/d"},
        {u"24/1/5", friday, u"yyyy/m/d"},
        {u"99/1/5", serialOf(1999, 1, 5), u"yyyy/m/d"},
        {u"1/5", friday, u"m\"月\"d\"日\""}, // this year
        {u"12-31", serialOf(2024, 12, 31), u"m\"月\"d\"日\""},
        {u"2024/1", serialOf(2024, 1, 1), u"mmm-yy"},
        {u"1/32", serialOf(1932, 1, 1), u"mmm-yy"},
        {u"2024年1月5日", friday, u"yyyy\"年\"m\"月\"d\"日\""},
        {u"1月5日", friday, u"m\"月\"d\"日\""},
        {u"2024年1月", serialOf(2024, 1, 1), u"yyyy\"年\"m\"月\""},
        {u"２０２４／１／５", friday, u"yyyy/m/d"},
        {u"1900/2/29", 60, u"yyyy/m/d"},
        {u"2024/2/29", serialOf(2024, 2, 29), u"yyyy/m/d"},
    });
}

// An era year counts from 1, so H31 is 1989 + 31 - 1 = 2019, and 元 is accepted for year 1. Letters
// give the short format and era names the long one, whichever separator was typed.
TEST(TypedInputDates, JapaneseEras) {
    expectNumbers({
        {u"R6.1.5", serialOf(2024, 1, 5), kEraShort},
        {u"r6.1.5", serialOf(2024, 1, 5), kEraShort},
        {u"H31/4/30", serialOf(2019, 4, 30), kEraShort},
        {u"S64.1.7", serialOf(1989, 1, 7), kEraShort},
        {u"h1.1.8", serialOf(1989, 1, 8), kEraShort},
        {u"T1-7-30", serialOf(1912, 7, 30), kEraShort},
        {u"M45.7.29", serialOf(1912, 7, 29), kEraShort},
        {u"Ｈ３１．４．３０", serialOf(2019, 4, 30), kEraShort},
        {u"令和6年1月5日", serialOf(2024, 1, 5), kEraLong},
        {u"平成31年4月30日", serialOf(2019, 4, 30), kEraLong},
        {u"令和元年5月1日", serialOf(2019, 5, 1), kEraLong},
        {u"昭和元年12月25日", serialOf(1926, 12, 25), kEraLong},
    });
}

// Era dates must lie inside their era: H1.1.7 is the day before 平成 begins, and R1.4.30 the day
// before 令和. Dots separate only era dates, so "2024.1.5" stays text.
TEST(TypedInputDates, DaysThatDoNotExistStayText) {
    expectText({u"2024/2/30", u"2023/2/29", u"2024/13/1", u"1899/12/31", u"2024.1.5", u"R6.2.30",
                u"H1.1.7", u"R1.4.30", u"X6.1.5", u"123/1/5", u"平成元年", u"1/32/5"});
}

// Hours past 23 are accepted as a duration and get the [h] format. A fraction makes the two parts
// minutes and seconds, so "1:02.5" is 62.5 seconds. After a date the format is h:mm even when PM
// was typed.
TEST(TypedInputTimes, ClockAndKanjiForms) {
    expectNumbers({
        {u"12:30", 12.5 / 24, u"h:mm"},
        {u"9:05", (9 + 5 / 60.0) / 24, u"h:mm"},
        {u"12:30:15", (12 * 3600 + 30 * 60 + 15) / 86400.0, u"h:mm:ss"},
        {u"1:30 PM", 13.5 / 24, u"h:mm AM/PM"},
        {u"1:30pm", 13.5 / 24, u"h:mm AM/PM"},
        {u"12:00 AM", 0, u"h:mm AM/PM"},
        {u"1:30:15 am", (3600 + 30 * 60 + 15) / 86400.0, u"h:mm:ss AM/PM"},
        {u"12時30分", 12.5 / 24, u"h\"時\"mm\"分\""},
        {u"12時30分15秒", (12 * 3600 + 30 * 60 + 15) / 86400.0, u"h\"時\"mm\"分\"ss\"秒\""},
        {u"25:30", 25.5 / 24, u"[h]:mm:ss"},
        {u"1:02.5", 62.5 / 86400, u"mm:ss.0"},
        {u"１２：３０", 12.5 / 24, u"h:mm"},
        {u"2024/1/5 12:30", serialOf(2024, 1, 5) + 12.5 / 24, u"yyyy/m/d h:mm"},
        {u"2024/1/5 1:30 PM", serialOf(2024, 1, 5) + 13.5 / 24, u"yyyy/m/d h:mm"},
    });
    // The 25 hours allowed alone are refused after a date, where the time must fit within the day.
    expectText({u"12:60", u"13:00 PM", u"12:30:60", u"2024/1/5 25:00", u"12時"});
}

TEST(TypedInputKinds, EmptyFormulasAndForcedText) {
    EXPECT_EQ(typed(u"").kind, TypedInput::Kind::Empty);

    const TypedInput formula = typed(u"=A1+1");
    EXPECT_EQ(formula.kind, TypedInput::Kind::Formula);
    EXPECT_EQ(formula.formula, qs(u"=A1+1"));

    const struct {
        const char16_t* text;
        const char16_t* formula;
    } signedFormulas[] = {
        {u"+A1", u"=+A1"},
        {u"-A1", u"=-A1"},
        {u"-1-2", u"=-1-2"},
        {u"+SUM(A1:A3)", u"=+SUM(A1:A3)"},
    };
    // A leading sign starts a formula when the text is no number but parses as an expression. The
    // equals sign is put in front and the typed sign is kept.
    for (const auto& c : signedFormulas) {
        const TypedInput in = typed(c.text);
        EXPECT_EQ(in.kind, TypedInput::Kind::Formula) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(in.formula, qs(c.formula));
    }
    // A formula needs its equals sign as the very first character and something after it, so a
    // lone "=" and " =A1" are text.
    expectText({u"=", u"-ご案内-", u"- 5", u" =A1"});

    // The apostrophe is removed from the value and survives only as the quotePrefix flag.
    const TypedInput quoted = typed(u"'123");
    EXPECT_EQ(quoted.kind, TypedInput::Kind::Text);
    EXPECT_EQ(quoted.value, Value(u"123"));
    EXPECT_TRUE(quoted.quotePrefix);
    const TypedInput quotedFormula = typed(u"'=A1");
    EXPECT_EQ(quotedFormula.value, Value(u"=A1"));
    EXPECT_TRUE(quotedFormula.quotePrefix);
}

// The @ format is decided before any parsing, so even "=A1" is no formula. No quote prefix is set,
// as the format alone keeps the text.
TEST(TypedInputKinds, TextFormattedCellsKeepEverythingAsText) {
    for (const auto* text : {u"123", u"=A1", u"2024/1/5", u"TRUE", u"#N/A"}) {
        const TypedInput in = typed(text, u"@");
        EXPECT_EQ(in.kind, TypedInput::Kind::Text) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(in.value, Value(qs(text)));
        EXPECT_FALSE(in.quotePrefix);
    }
}

// An empty cell format counts as General. A number leaves 0.00 in place, but a date replaces it,
// since a serial such as 45297 would otherwise show as a plain number. A cell that already has a
// date format keeps it, even when only a time is typed.
TEST(TypedInputKinds, ImpliedFormatsReplaceOnlyGeneralOrANonDateFormatForDates) {
    EXPECT_EQ(typed(u"1,234", u"").numberFormat, qs(u"#,##0"));
    EXPECT_EQ(typed(u"1,234", u"0.00").numberFormat, QString());
    EXPECT_EQ(typed(u"2024/1/5", u"0.00").numberFormat, qs(u"yyyy/m/d"));
    EXPECT_EQ(typed(u"2024/1/5", u"ggge\"年\"m\"月\"d\"日\"").numberFormat, QString());
    EXPECT_EQ(typed(u"12:30", u"yyyy/m/d").numberFormat, QString());
}

// Coercion takes no cell format and yields numbers only, so "TRUE" and "#N/A" give nothing here
// although typing them makes values.
TEST(TextToNumber, CoercesNumberDateAndTimeTexts) {
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"12", 12},          {u" 12 ", 12},         {u"1,234", 1234},   {u"12%", 0.12},
        {u"¥1,000", 1000},    {u"1.5E3", 1500},      {u"(5)", -5},       {u"１２", 12},
        {u"2024/1/5", 45296}, {u"12:30", 12.5 / 24}, {u"R6.1.5", 45296}, {u"1 1/2", 1.5},
    };
    for (const auto& c : cases) {
        const auto n = textToNumber(qs(c.text), kToday);
        ASSERT_TRUE(n.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_NEAR(*n, c.value, 1e-12) << QString::fromUtf16(c.text).toStdString();
    }
    for (const auto* text : {u"abc", u"", u" ", u"TRUE", u"#N/A", u"1,23", u"2024/2/30"})
        EXPECT_FALSE(textToNumber(qs(text), kToday).has_value())
            << QString::fromUtf16(text).toStdString();
}

// The quick check must accept every text the parser can read, or a date would be missed. Both are
// therefore run on the same texts, full-width digits included.
TEST(TypedInputDates, OnlyATextWithADigitCanBeADateOrATime) {
    // The writer asks the clock for today's year only where this says a date may be typed.
    for (const char16_t* text : {u"1/5", u"１月５日", u"令和元年5月1日", u"R6.1.5", u"12:30 PM",
                                 u"12時30分", u"2024/1/5 9:05"}) {
        EXPECT_TRUE(mayBeDateOrTime(QString::fromUtf16(text)))
            << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(parseDateTimeText(QString::fromUtf16(text), QDate(2024, 6, 1)));
    }
    // None of these holds a digit. 令和元年 names a year, but without month and day the parser refuses
    // it too, so skipping it loses nothing.
    for (const char16_t* text : {u"山田", u"令和元年", u"元年", u"PM", u"時分", u"ー", u""}) {
        EXPECT_FALSE(mayBeDateOrTime(QString::fromUtf16(text)))
            << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(parseDateTimeText(QString::fromUtf16(text), QDate(2024, 6, 1)));
    }
}
