/*
 * Checks the rosters' pure rules from tables of inputs and expected results, without a workbook or
 * a controller. The cases cover ranking and grouping guests, headings and sort order of the two
 * sides, which commands are enabled, page layouts, report file names and messages, and the links
 * of the running order. Most loops stream the input into the failure text, so a failing case can
 * be told from its neighbours.
 */
#include "features/rosters/RosterRules.h"

#include "support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace rosters;

namespace {

// Ranks count from 1 and the match is exact. 母 stands at positions 2 and 4 and ranks 2; 叔父 without
// the trailing space finds nothing, while 叔父 with it ranks 5. An empty relationship matches the
// empty entry at 3, so blanks in the list hold a position of their own.
TEST(RosterRules, RelationshipRankIsTheFirstEqualPositionInTheList) {
    const QStringList list = {u"父"_s, u"母"_s, QString(), u"母"_s, u"叔父 "_s};
    const struct {
        QString relation;
        std::optional<int> rank;
    } cases[] = {{u"父"_s, 1},    {u"母"_s, 2},
                 {QString(), 3},  {u"叔父"_s, std::nullopt},
                 {u"叔父 "_s, 5}, {u"祖母"_s, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(relationshipRank(list, c.relation), c.rank) << c.relation.toStdString();
}

// Hiragana, katakana and half-width kana give the same row, as the three spellings of がっこう show. ん
// files under ワ, but ヲ, small kana, the long mark, kanji, Latin letters and digits have no row.
TEST(RosterRules, KanaRowsFileVoicedKanaUnderTheirBaseAndLeaveMarksOut) {
    const struct {
        QString reading;
        QString heading;
    } cases[] = {
        {u"あいだ"_s, u"ア"_s},   {u"ヴぇると"_s, u"ア"_s}, {u"がっこう"_s, u"カ"_s},
        {u"ガッコウ"_s, u"カ"_s}, {u"ｶﾞｯｺｳ"_s, u"カ"_s},    {u"ざわ"_s, u"サ"_s},
        {u"だて"_s, u"タ"_s},     {u"なかの"_s, u"ナ"_s},   {u"ぱく"_s, u"ハ"_s},
        {u"ばば"_s, u"ハ"_s},     {u"まつ"_s, u"マ"_s},     {u"よしだ"_s, u"ヤ"_s},
        {u"りゅう"_s, u"ラ"_s},   {u"わたなべ"_s, u"ワ"_s}, {u"ん"_s, u"ワ"_s},
        {u"ヲ"_s, QString()},     {u"ッ"_s, QString()},     {u"ゃ"_s, QString()},
        {u"ー"_s, QString()},     {u"ヶ"_s, QString()},     {u"ヵ"_s, QString()},
        {u"Smith"_s, QString()},  {u"山田"_s, QString()},   {u"1"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // A reading without a row is compared as an empty heading, so both outcomes fit one column
        // of the table.
        const auto row = kanaRow(c.reading);
        EXPECT_EQ(row ? kanaRowHeading(*row) : QString(), c.heading) << c.reading.toStdString();
    }
}

// Page numbers are full-width and unpadded, so 12 becomes １２. When the side's own name is empty,
// the name and the dash both go and only the page remains, as in （３）.
TEST(RosterRules, SideHeadingsCarryTheSideAndFullWidthPageNumbers) {
    const SideNames wedding;
    const SideNames banquet{true, u"ご主催"_s, u"ご来賓"_s};
    const SideNames unnamed{true, QString(), u"ご来賓"_s};
    const struct {
        SideNames names;
        Side side;
        int page;
        QString heading;
    } cases[] = {
        {wedding, Side::First, 1, u"（ご新郎側－１）"_s},
        {wedding, Side::First, 12, u"（ご新郎側－１２）"_s},
        {wedding, Side::Second, 2, u"（ご新婦側－２）"_s},
        {banquet, Side::First, 1, u"（ご主催－１）"_s},
        {banquet, Side::Second, 10, u"（ご来賓－１０）"_s},
        {unnamed, Side::First, 3, u"（３）"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sideHeading(c.names, c.side, c.page), c.heading);
}

// Default wedding names sort descending whether or not the adjustment is set. Given names are
// compared: A before B needs ascending, B before A descending, and equal names fall to descending.
// The adjustment turns the order round for differing names.
TEST(RosterRules, SideOrderPutsTheFirstSideFirst) {
    using O = xl::SortOrder;
    const struct {
        SideNames names;
        bool adjust;
        O order;
    } cases[] = {
        {SideNames{}, false, O::Descending},
        {SideNames{}, true, O::Descending},
        {SideNames{true, u"A"_s, u"B"_s}, false, O::Ascending},
        {SideNames{true, u"B"_s, u"A"_s}, false, O::Descending},
        {SideNames{true, u"A"_s, u"A"_s}, false, O::Descending},
        {SideNames{true, u"A"_s, u"B"_s}, true, O::Descending},
        {SideNames{true, u"B"_s, u"A"_s}, true, O::Ascending},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sideOrder(c.names, c.adjust), c.order) << c.names.first.toStdString();
}

// The classification must match exactly, so a trailing space prevents the second side from
// starting. An unnamed second side is not matched by an empty cell; otherwise the first guest
// without a classification would start it.
TEST(RosterRules, SecondSideStartsAtTheBridesSideOrANamedSecondClassification) {
    EXPECT_TRUE(startsSecondSide(SideNames{}, u"新婦側"_s));
    EXPECT_FALSE(startsSecondSide(SideNames{}, u"新婦側 "_s));
    EXPECT_TRUE(startsSecondSide(SideNames{true, u"A"_s, u"B"_s}, u"B"_s));
    EXPECT_FALSE(startsSecondSide(SideNames{true, u"A"_s, QString()}, xl::Value()));
}

TEST(RosterRules, CommandsAreEnabledByE253AndTheFormNumber) {
    // Text that reads as a number counts like the number: "2" enables and "0" does not. An empty
    // cell and text such as "abc" count as off.
    const struct {
        xl::Value e253;
        bool enabled;
    } runningOrder[] = {{xl::Value(), false}, {0.0, false},    {1.0, true},
                        {u"2"_s, true},       {u"0"_s, false}, {u"abc"_s, false}};
    for (const auto& c : runningOrder)
        EXPECT_EQ(runningOrderEnabled(c.e253), c.enabled);
    // Form "200" depends on the hikkou flag, while "10" and "110" are enabled without it.
    const struct {
        QString form;
        bool hikkou;
        bool enabled;
    } reports[] = {{u"200"_s, false, false}, {u"200"_s, true, true}, {u"10"_s, false, true},
                   {u"110"_s, false, true},  {u"0"_s, false, false}, {u"100"_s, true, true}};
    for (const auto& c : reports)
        EXPECT_EQ(reportsEnabled(c.form, c.hikkou), c.enabled) << c.form.toStdString();
}

// Forms "10" and "200" (the installed layout) date their roster in E4:F4 below the title, not in
// E1 and B1 above it (decisions.md: "The lodging roster's date stands below its title").
TEST(RosterRules, LodgingLayoutFollowsTheFormNumber) {
    // The forms fall into two page sizes: 45 rows with 35 entries for "0", "1" and "100", and 32
    // rows with 25 entries for "10", "200" and "110". Form "110" shares the shorter page but has
    // its own heading column and cells for date and caption.
    const struct {
        QString form;
        int pageLength, entries, headingColumn;
        QString dateCell, captionCell;
    } cases[] = {
        {u"0"_s, 45, 35, 4, u"I3"_s, u"G3"_s},   {u"1"_s, 45, 35, 4, u"I3"_s, u"G3"_s},
        {u"100"_s, 45, 35, 4, u"I3"_s, u"G3"_s}, {u"10"_s, 32, 25, 6, u"F4"_s, u"E4"_s},
        {u"200"_s, 32, 25, 6, u"F4"_s, u"E4"_s}, {u"110"_s, 32, 25, 7, u"B1"_s, u"F1"_s},
    };
    for (const auto& c : cases) {
        const RosterLayout l = rosterLayout(Roster::Lodging, c.form);
        EXPECT_EQ(l.pageLength, c.pageLength) << c.form.toStdString();
        EXPECT_EQ(l.entriesPerPage, c.entries);
        EXPECT_EQ(l.headingColumn, c.headingColumn);
        EXPECT_EQ(l.dateCell, c.dateCell);
        EXPECT_EQ(l.captionCell, c.captionCell);
    }
}

// The edited workbook's name less its last four characters: an ".xlsx" keeps its dot.
TEST(RosterRules, ReportFileNamesDropTheLastFourCharactersOfTheBooksName) {
    // The cut counts characters and does not look for an extension: X.xlsx leaves "X.", X.xls
    // leaves "X", and a name shorter than four characters leaves nothing before the suffix. The
    // legacy flag changes only the extension of the new file, and inner dots stay.
    const struct {
        QString book;
        bool legacy;
        QString calligraphy, printing;
    } cases[] = {
        {u"X.xlsx"_s, false, u"/ed/X.-(筆耕用).xlsx"_s, u"/ed/X.-(印刷用).xlsx"_s},
        {u"X.xls"_s, false, u"/ed/X-(筆耕用).xlsx"_s, u"/ed/X-(印刷用).xlsx"_s},
        {u"田中.様.xlsx"_s, true, u"/ed/田中.様.-(筆耕用).xls"_s, u"/ed/田中.様.-(印刷用).xls"_s},
        {u"abc"_s, false, u"/ed/-(筆耕用).xlsx"_s, u"/ed/-(印刷用).xlsx"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reportFileName(u"/ed"_s, c.book, ReportFile::Calligraphy, c.legacy),
                  c.calligraphy);
        EXPECT_EQ(reportFileName(u"/ed"_s, c.book, ReportFile::Printing, c.legacy), c.printing);
    }
}

// An empty name stands for a file that was not made. With both names empty the message is empty
// too, so a caller can tell that there is nothing to report.
TEST(RosterRules, ReportMessagesNameWhatWasMade) {
    EXPECT_EQ(
        reportFilesMessage(u"H"_s, u"I"_s, false),
        u"①筆耕用ファイル（ H ) と\r\n\r\n②印刷用ファイル（ I ) を　作成して保存しました。"_s);
    EXPECT_EQ(reportFilesMessage(u"H"_s, {}, true),
              u"①筆耕用ファイル（ H ) だけを　作成して保存しました。"_s);
    EXPECT_EQ(reportFilesMessage({}, u"I"_s, false),
              u"②印刷用ファイル（ I ) を　作成して保存しました。"_s);
    EXPECT_TRUE(reportFilesMessage({}, {}, false).isEmpty());
}

TEST(RosterRules, RunningOrderLinksFollowTheInstallationsFormNumber) {
    // Joining the cells into one string checks their number and order together, so a missing,
    // extra or moved link fails.
    const auto cells = [](const std::vector<RunningOrderLink>& links) {
        QStringList list;
        for (const auto& l : links)
            list << l.cell;
        return list.join(u' ');
    };
    // Forms "1" and "200" differ only near the top: D10 and D11 for the first, D14 and D16 for the
    // second. Form "100" has a different set, without C9, A42 and A43.
    EXPECT_EQ(cells(runningOrderLinks(u"1"_s, u"1.ご婚礼情報"_s)),
              u"C9 D10 D11 D13 D18 D19 D27 D28 D29 D30 D34 F34 A42 A43"_s);
    EXPECT_EQ(cells(runningOrderLinks(u"100"_s, u"1.ご婚礼情報"_s)),
              u"D11 D13 D14 D16 D20 D21 D22 D23 D27 D28 D29 D30 D31 D32 D35 F35"_s);
    const auto links = runningOrderLinks(u"200"_s, u"1.基本情報"_s);
    EXPECT_EQ(cells(links), u"C9 D13 D14 D16 D18 D19 D27 D28 D29 D30 D34 F34 A42 A43"_s);
    // RC without offsets means the link's own cell, so the link in C9 reads C9 of the sheet passed
    // in. The test on 媒酌人姓 keeps it blank when no surname is entered.
    EXPECT_EQ(links.front().formulaR1C1, u"=IF(媒酌人姓<>\"\",'1.基本情報'!RC,\"\")"_s);
    // The second link, in D13, reads the fixed cell D257 of another sheet, whatever sheet name is
    // passed. Testing the source for "" first avoids the 0 that a plain reference to an empty cell
    // would show.
    EXPECT_EQ(links[1].formulaR1C1,
              u"=IF('6.式場・料理他'!R257C4<>\"\",'6.式場・料理他'!R257C4,\"\")"_s);
}

} // namespace
