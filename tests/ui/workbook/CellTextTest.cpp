#include "ui/paint/CellText.h"

#include "ui/paint/CellStyles.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace ui;
using namespace Qt::StringLiterals;

TEST(CellText, GeneralAlignmentFollowsTheValue) {
    const CellStyles styles;
    const std::vector<std::pair<xl::Value, xl::HAlign>> cases = {
        {xl::Value(12.5), xl::HAlign::Right},
        {xl::Value(u"山田"_s), xl::HAlign::Left},
        {xl::Value(true), xl::HAlign::Center},
        {xl::Value(xl::ErrorValue::NA), xl::HAlign::Center},
    };
    for (const auto& [value, align] : cases)
        EXPECT_EQ(cellText(value, u"General"_s, xl::HAlign::General, styles).horizontal, align);
    EXPECT_EQ(cellText(xl::Value(1), u"General"_s, xl::HAlign::Center, styles).horizontal,
              xl::HAlign::Center);
}

TEST(CellText, FormatCodeGivesTextAndColour) {
    CellStyles styles;
    const CellText negative = cellText(xl::Value(-5), u"0;[Red]-0"_s, xl::HAlign::General, styles);
    EXPECT_EQ(negative.text, u"-5"_s);
    EXPECT_EQ(negative.color, QColor(Qt::red));
    const CellText date =
        cellText(xl::Value(45296), u"yyyy\"年\"m\"月\"d\"日\""_s, xl::HAlign::General, styles);
    EXPECT_EQ(date.text, u"2024年1月5日"_s);
    EXPECT_TRUE(date.numeric);
}

TEST(CellText, FittedTextFillsRepeatsAndHidesNumbersThatDoNotFit) {
    const CellStyles styles;
    const QFontMetricsF metrics(QFont(u"Noto Sans CJK JP"_s, 11));
    const CellText number = cellText(xl::Value(123456789), u"0"_s, xl::HAlign::General, styles);
    EXPECT_EQ(fittedText(number, metrics, 400), u"123456789"_s);
    const QString hashes = fittedText(number, metrics, 30);
    EXPECT_FALSE(hashes.isEmpty());
    EXPECT_EQ(hashes, QString(hashes.size(), u'#'));
    EXPECT_LE(metrics.horizontalAdvance(hashes), 30);

    const CellText filled = cellText(xl::Value(5), u"*-0"_s, xl::HAlign::General, styles);
    const QString line = fittedText(filled, metrics, 100);
    EXPECT_TRUE(line.startsWith(u"--"_s));
    EXPECT_TRUE(line.endsWith(u'5'));
    EXPECT_LE(metrics.horizontalAdvance(line), 100);
}
