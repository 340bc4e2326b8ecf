// A seat of the chart's sides form stands on one line, its title beside its name, only where each
// text reads whole in the narrower room LibreOffice fits it into (decisions.md, "seats on one line
// where the sides chart holds no page").

#include "features/printsheets/SeatOnOneLine.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// At 24 % a title reads at 26 points of the sheet and up (6 on paper with its margin), a name at
// 34.5 (8). Each column is 27.75 points, which LibreOffice may print 15 % wider: k columns leave a
// line 31.9 × k − 4 points, of which the narrower fit takes an eighth. One line of a title at 26
// points is 36.4 high, of a name at 36, 50.4: a one-line name's rows hold 52.25 points (19 rows
// of 2.75), a two-line name's 104.5.
constexpr int kZoom = 24;
constexpr double kTitleSize = 26;
constexpr double kNameSize = 36;
constexpr double kOneNameLine = 52.25;
constexpr double kTwoNameLines = 104.5;

class SeatOnOneLine : public ::testing::Test {
protected:
    SeatOnOneLine() {
        book = app.addWorkbook();
        sheet = book->sheet(1);
        sheet->columns(u"A:Z"_s).setColumnWidth(4);
    }
    static xl::Rect columns(int k) { return {2, 2, 2, 1 + k}; }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet;
};

TEST_F(SeatOnOneLine, TheLeastSizesAreThePageFittings) {
    EXPECT_EQ(leastSheetSize(false, kZoom), 26);
    EXPECT_EQ(leastSheetSize(true, kZoom), 34.5);
}

TEST_F(SeatOnOneLine, ATitleStandsBesideItsNameOnlyWhereItsLinesReadInTheNameRows) {
    struct Case {
        const char* what;
        QString title;
        int columns;
        double height;
        bool stands;
    };
    const Case cases[] = {
        {"one line in the narrower room", u"新郎父"_s, 3, kOneNameLine, true},
        {"one line of four characters", u"新郎の父"_s, 4, kOneNameLine, true},
        // It reads on one line by the estimate, so that the page fitting shrinks it there, where
        // LibreOffice fits it under 6 points.
        {"one line only by the estimate", u"新郎の父a"_s, 4, kTwoNameLines, false},
        // Three characters a line: two lines of 36.4 points, which a one-line name's rows do not
        // hold, so that the title keeps its line above its name.
        {"wrapped beside a one-line name", u"新郎の叔父"_s, 3, kOneNameLine, false},
        {"wrapped beside a two-line name", u"新郎の叔父"_s, 3, kTwoNameLines, true},
        {"a title nobody wrote", u""_s, 1, kOneNameLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            titleStandsBeside(*sheet, columns(c.columns), c.title, kTitleSize, c.height, kZoom),
            c.stands);
    }
}

TEST_F(SeatOnOneLine, ANameStandsBesideItsTitleOnlyWhereItReadsWholeInTheNarrowerRoom) {
    struct Case {
        const char* what;
        QString line;
        int columns;
        double height;
        bool stands;
    };
    const Case cases[] = {
        {"one line in the narrower room", u"原 健太  様"_s, 7, kOneNameLine, true},
        // 8.6 points on paper by the estimate, 7.7 in the narrower room.
        {"one line only by the estimate", u"原 健太  様"_s, 6, kTwoNameLines, false},
        {"surname over given name", u"左衛門三郎 結衣  様"_s, 7, kTwoNameLines, true},
        {"two lines in one line's rows", u"左衛門三郎 結衣  様"_s, 7, kOneNameLine, false},
        // The surname fits its line by the estimate only (gen-73-50: printed 左衛門三).
        {"surname wider than the narrower room", u"左衛門三郎 結衣  様"_s, 6, kTwoNameLines, false},
        {"a seat nobody takes", u""_s, 1, kOneNameLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nameStandsBeside(*sheet, columns(c.columns), c.line, kNameSize, c.height, kZoom),
                  c.stands);
    }
}

} // namespace
} // namespace printsheets
