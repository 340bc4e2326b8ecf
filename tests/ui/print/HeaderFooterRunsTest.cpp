// The looks and texts of a header or footer section as printed.

#include "ui/print/HeaderFooterRuns.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

xl::PrintedPage pageThree() {
    xl::PrintedPage page;
    page.page = 3;
    page.pages = 9;
    page.sheetName = u"2.招待者一覧"_s;
    page.fileName = u"event.xlsx"_s;
    return page;
}

} // namespace

TEST(HeaderFooterRunsTest, LookCodesStartRunsAndPageCodesPrintTheirTexts) {
    const auto runs =
        headerFooterRuns(u"&A&\"ＭＳ 明朝,太字\"&14 第&P頁 / &N&B&I&KFF0000 A&&B"_s, pageThree());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, u"2.招待者一覧"_s);
    EXPECT_TRUE(runs[0].family.isEmpty());
    EXPECT_EQ(runs[1].text, u" 第3頁 / 9"_s);
    EXPECT_EQ(runs[1].family, u"ＭＳ 明朝"_s);
    EXPECT_EQ(runs[1].size, 14);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_EQ(runs[2].text, u" A&B"_s);
    EXPECT_FALSE(runs[2].bold); // &B turns bold off again
    EXPECT_TRUE(runs[2].italic);
    EXPECT_EQ(runs[2].color, QColor(0xFF, 0, 0));
}

TEST(HeaderFooterRunsTest, ALongSectionAndBrokenCodesPrintWhatTheyHold) {
    const QString longText = QString(255, u'長');
    const auto runs = headerFooterRuns(longText, pageThree());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, longText);
    // A font code without its closing quote takes the rest; a lone "&" at the end prints.
    EXPECT_TRUE(headerFooterRuns(u"&\"ＭＳ 明朝"_s, pageThree()).empty());
    ASSERT_EQ(headerFooterRuns(u"終&"_s, pageThree()).size(), 1u);
    EXPECT_EQ(headerFooterRuns(u"終&"_s, pageThree())[0].text, u"終&"_s);
}
