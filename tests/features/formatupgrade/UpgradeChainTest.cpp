// The upgrade chain on workbooks of every older format: the steps a stamp runs, the upgraded
// workbook against the installed master, a second run, a failure in every step and a workbook
// without its sample list.
#include "BookDump.h"
#include "UpgradeFixture.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/core/Error.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/SheetFeatures.h"
#include "xl/model/Validation.h"
#include "xl/model/Validations.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace formatupgrade::testing {
namespace {

const QStringList kAllSteps{u"Conv203to210"_s,   u"ConvBaisyaku"_s,   u"Conv210to212"_s,
                            u"Conv212to2122"_s,  u"Conv2122to2123"_s, u"Conv2123to2124"_s,
                            u"Conv2124to2200"_s, u"Conv2203to2204"_s, u"Conv2210to2220"_s,
                            u"Conv2310to3000"_s, u"Conv3000Sht"_s,    u"Conv3000to3003"_s,
                            u"Conv3007to3008"_s, u"Conv3008to3010"_s, u"Conv3010to3112"_s,
                            u"Conv3112to3120"_s, u"ConvTblName625"_s};

QString sheet1Name(bool banquet) {
    return banquet ? u"1.基本情報"_s : u"1.ご婚礼情報"_s;
}

class UpgradeChainTest : public UpgradeFixture {};

TEST_F(UpgradeChainTest, EachStampRunsItsStepsAndEndsWithTheProgramsStamp) {
    const struct {
        QString stamp;
        bool refused;
        QStringList steps;
    } cases[] = {
        {u""_s, true, {}},
        {u"V2.03"_s, false, kAllSteps},
        {u"V2.10"_s, false, kAllSteps.mid(1)},
        {u"V4.0.0"_s, false, {}},
        {u"V4.1.2"_s, false, kAllSteps.mid(1)},
        {u"第3版"_s, false, kAllSteps.mid(1)},
    };
    const OldBook spec{OldFormat::V203, false, u"0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp.toStdString());
        auto book = oldBook(spec);
        xl::Worksheet& sheet1 = sheet(*book, sheet1Name(false));
        sheet1.range(u"A1").setValue(c.stamp);
        sheet1.range(u"A3").setValue(u"旧"_s);
        UpgradeSettings settings = settingsFor(spec);
        settings.fieldConfigCode = u"1"_s;
        const OpeningUpgrade result = upgrade(*book, settings);
        EXPECT_EQ(result.refused, c.refused);
        EXPECT_EQ(result.report.done, c.steps);
        EXPECT_TRUE(result.report.failed.isEmpty())
            << result.report.failed.join(u',').toStdString();
        EXPECT_EQ(sheet1.range(u"A1").text(), c.refused ? c.stamp : kVersion);
        EXPECT_EQ(sheet1.range(u"A2").text(), c.refused ? QString() : kVersion + kSuffix);
        EXPECT_EQ(sheet1.range(u"A3").text(), c.refused ? u"旧"_s : u"A"_s);
        if (c.stamp == u"V2.03") {
            EXPECT_EQ(sheet(*book, u"8.ﾃｰﾌﾞﾙ属性").range(u"J2").text(), u"V2.03");
        }
    }
}

TEST_F(UpgradeChainTest, AVariantWithoutLettersKeepsA3) {
    const OldBook spec{OldFormat::V2123, false, u"0"};
    auto book = oldBook(spec);
    xl::Worksheet& sheet1 = sheet(*book, sheet1Name(false));
    sheet1.range(u"A3").setValue(u"旧"_s);
    UpgradeSettings settings = settingsFor(spec);
    settings.fieldConfigCode = u"31"_s;
    upgrade(*book, settings);
    EXPECT_EQ(sheet1.range(u"A3").text(), u"旧");
    EXPECT_EQ(sheet1.range(u"A1").text(), kVersion);
}

// --- The upgraded workbook against the master ------------------------------------------------

struct MasterCase {
    OldFormat format;
    bool banquet;
    const char16_t* variant;
    QStringList steps;
};

std::string caseName(const ::testing::TestParamInfo<MasterCase>& info) {
    const char* formats[] = {"Before203", "V203", "V210", "V212", "V2122", "V2123"};
    return std::string(formats[int(info.param.format)]) +
           (info.param.banquet ? "Banquet" : "Wedding") + "Variant" +
           QString::fromUtf16(info.param.variant).toStdString();
}

class UpgradedAgainstMaster : public UpgradeFixture,
                              public ::testing::WithParamInterface<MasterCase> {
protected:
    // The row-3 captions of the guest-list columns a formula refers to, in its order.
    static QStringList referencedCaptions(xl::Worksheet& list, const QString& a1Formula) {
        QStringList captions;
        static const QRegularExpression reference(u"\\b\\$?([A-Z]{1,2})\\$?[0-9]+\\b"_s);
        for (const auto& m : reference.globalMatch(a1Formula)) {
            const QString letters = m.captured(1);
            captions << list.range(letters + u"3"_s).text();
        }
        return captions;
    }
    // The caption of the guest-list column that a VLOOKUP into 招待者ﾘｽﾄ reads.
    static QString lookedUpCaption(xl::Worksheet& list, const QString& formula) {
        static const QRegularExpression index(u"招待者ﾘｽﾄ,([0-9]+),"_s);
        const auto m = index.match(formula);
        return m.hasMatch() ? list.cells(3, m.captured(1).toInt()).text() : QString();
    }
    static int columnOfCaption(xl::Worksheet& list, QStringView caption) {
        for (int column = 1; column <= 60; ++column)
            if (list.cells(3, column).text().startsWith(caption))
                return column;
        return 0;
    }
};

TEST_P(UpgradedAgainstMaster, EveryCellNameAndListTheStepsWriteIsTheMasters) {
    const MasterCase& c = GetParam();
    const OldBook spec{c.format, c.banquet, QStringView(c.variant)};
    auto book = oldBook(spec);
    const OpeningUpgrade result = upgrade(*book, settingsFor(spec));
    ASSERT_FALSE(result.refused);
    EXPECT_EQ(result.report.done, c.steps);
    EXPECT_TRUE(result.report.failed.isEmpty()) << result.report.failed.join(u',').toStdString();
    xl::Workbook& m = master(c.banquet);
    const QString first = sheet1Name(c.banquet);

    for (QStringView name :
         {u"システム日", u"挙式曜日六曜", u"披露宴曜日六曜", u"締日警告", u"締日", u"締日設定",
          u"媒酌人表記", u"タイトル１", u"タイトル２", u"タイトル３", u"タイトル４", u"タイトル７",
          u"タイトル１０", u"タイトル１１", u"タイトル１２", u"ﾃｰﾌﾞﾙﾀｲﾌﾟ", u"続柄名", u"続柄表示",
          u"宿泊分類"}) {
        xl::Name* upgraded = book->names().find(name.toString());
        ASSERT_TRUE(upgraded) << name.toString().toStdString();
        EXPECT_EQ(upgraded->refersTo(), m.names().item(name.toString()).refersTo())
            << name.toString().toStdString();
    }

    // Cells the steps write whose content the master keeps.
    const auto sameCellsAs = [&](xl::Workbook& model, QStringView sheetName,
                                 const QStringList& areas) {
        xl::Worksheet& up = sheet(*book, sheetName);
        xl::Worksheet& ma = sheet(model, sheetName);
        for (const QString& area : areas) {
            const xl::Range cells = up.range(area);
            for (int r = 0; r < cells.rowCount(); ++r)
                for (int col = 0; col < cells.columnCount(); ++col) {
                    const int row = cells.row() + r, column = cells.column() + col;
                    EXPECT_EQ(up.cells(row, column).formula(), ma.cells(row, column).formula())
                        << sheetName.toString().toStdString() << " "
                        << up.cells(row, column).address(false, false).toStdString();
                }
        }
    };
    const auto sameCells = [&](QStringView sheetName, const QStringList& areas) {
        sameCellsAs(m, sheetName, areas);
    };
    sameCells(first, {u"B1:B2"_s, u"I2"_s, u"I20"_s, u"B7"_s, u"C9"_s});
    sameCells(u"6.式場・料理他", {u"A69:H78"_s, u"A105:B106"_s, u"E106"_s, u"A108:B116"_s, u"J35"_s,
                                  u"O35"_s, u"J38:J237"_s, u"Q104:Q138"_s, u"T104:T138"_s,
                                  u"W104:W138"_s, u"B123:B127"_s, u"B133"_s});
    // The titles the step of format 2.12 writes are the wedding master's in either mode; a
    // banquet master of today has its own.
    sameCellsAs(c.steps.contains(u"Conv210to212"_s) ? master(false) : m, u"6.式場・料理他",
                {u"C109:C116"_s});
    // The caption quotes the control character (a formula since 3.112), as the master shows it.
    EXPECT_EQ(sheet(*book, u"6.式場・料理他").range(u"N35").text(),
              sheet(m, u"6.式場・料理他").range(u"N35").text());
    sameCells(u"4.席札", {u"C2"_s});
    sameCells(u"7.集計表", {u"B1:C2"_s});
    sameCells(u"10.ご親族リスト", {u"A1"_s});
    sameCells(u"11.受付名簿", {u"A1"_s});

    // The same list as the master's; the hints the steps give are compared where the master
    // has them too, and a hint cell the master leaves without validation must have the step's.
    const auto sameList = [&](xl::Worksheet& up, const QString& upCell, xl::Worksheet& ma,
                              const QString& maCell) {
        const xl::Validation a = up.range(upCell).validation();
        const bool masterHasOne = ma.features().validations.ruleAt(
                                      ma.range(maCell).row(), ma.range(maCell).column()) != nullptr;
        if (!masterHasOne) {
            EXPECT_EQ(a.type(), xl::ValidationType::InputOnly) << upCell.toStdString();
            EXPECT_FALSE(a.inputTitle().isEmpty()) << upCell.toStdString();
            return;
        }
        const xl::Validation b = ma.range(maCell).validation();
        EXPECT_EQ(a.type(), b.type()) << upCell.toStdString();
        EXPECT_EQ(a.formula1(), b.formula1()) << upCell.toStdString();
        if (!b.inputTitle().isEmpty()) {
            EXPECT_EQ(a.inputTitle(), b.inputTitle()) << upCell.toStdString();
        }
        if (!b.inputMessage().isEmpty()) {
            EXPECT_EQ(a.inputMessage(), b.inputMessage()) << upCell.toStdString();
        }
    };
    xl::Worksheet& upSettings = sheet(*book, u"6.式場・料理他");
    xl::Worksheet& maSettings = sheet(m, u"6.式場・料理他");
    sameList(upSettings, u"E106"_s, maSettings, u"E106"_s);
    sameList(upSettings, u"O35"_s, maSettings, u"O35"_s);

    for (QStringView listName : {u"2.招待者一覧", u"招待者一覧 (ｻﾝﾌﾟﾙ)"}) {
        SCOPED_TRACE(listName.toString().toStdString());
        xl::Worksheet& up = sheet(*book, listName);
        xl::Worksheet& ma = sheet(m, listName);
        EXPECT_EQ(up.range(u"F1").formula(), ma.range(u"F1").formula());
        EXPECT_TRUE(up.range(u"F1").mergeCells());
        EXPECT_EQ(up.range(u"C6").formula(), ma.range(u"C6").formula());
        EXPECT_EQ(up.range(u"C7").formula(), ma.range(u"C7").formula());
        // The fields by their captions, wherever the variant puts them.
        const auto at = [](xl::Worksheet& s, QStringView caption, int row) {
            const int column = columnOfCaption(s, caption);
            EXPECT_GT(column, 0) << caption.toString().toStdString();
            return s.cells(row, std::max(column, 1)).address(false, false);
        };
        for (int row : {6, 7})
            EXPECT_EQ(up.range(at(up, u"続柄", row)).formula(),
                      ma.range(at(ma, u"続柄", row)).formula());
        EXPECT_EQ(up.range(at(up, u"親戚", 3)).text(), u"親戚");
        // The caption's hint comes with the step (the master's caption has none).
        if (c.steps.contains(u"Conv210to212"_s))
            sameList(up, at(up, u"親戚", 3), ma, at(ma, u"親戚", 3));
        sameList(up, at(up, u"親戚", 8), ma, at(ma, u"親戚", 8));
        sameList(up, at(up, u"続柄", 8), ma, at(ma, u"続柄", 8));
        sameList(up, at(up, u"続柄", 1003), ma, at(ma, u"続柄", 1003));
        sameList(up, at(up, u"宿泊", 3), ma, at(ma, u"宿泊", 3));
        sameList(up, at(up, u"宿泊", 8), ma, at(ma, u"宿泊", 8));
        // The master's own lodging width is its layout's; the step gives the column 10.3.
        EXPECT_NEAR(up.columnWidth(columnOfCaption(up, u"宿泊")), 10.3, 1e-9);
        for (int row : {4, 8, 500, 1003}) {
            const QString cell = u"B%1"_s.arg(row);
            EXPECT_EQ(referencedCaptions(up, up.range(cell).formula()),
                      referencedCaptions(ma, ma.range(cell).formula()))
                << cell.toStdString();
            // The master carries no conditional formats; the marks' colours are the step's.
            if (!c.steps.contains(u"Conv212to2122"_s))
                continue;
            const xl::FormatConditions colours = up.range(cell).formatConditions();
            ASSERT_EQ(colours.count(), 3) << cell.toStdString();
            EXPECT_EQ(colours.item(1).formula1(), u"=\"○\"");
            EXPECT_EQ(colours.item(2).formula1(), u"=\"▲\"");
            EXPECT_EQ(colours.item(3).formula1(), u"=\"！\"");
        }
    }
    // The rosters look the relationship up in the same field.
    xl::Worksheet& upList = sheet(*book, u"2.招待者一覧");
    xl::Worksheet& maList = sheet(m, u"2.招待者一覧");
    for (const auto& [roster, cell] :
         {std::pair{u"10.ご親族リスト"_s, u"E10"_s}, std::pair{u"11.受付名簿"_s, u"G10"_s}}) {
        const QString upFormula = sheet(*book, roster).range(cell).formula();
        EXPECT_EQ(lookedUpCaption(upList, upFormula),
                  lookedUpCaption(maList, sheet(m, roster).range(cell).formula()));
        EXPECT_TRUE(upFormula.contains(u"制御文字"));
        EXPECT_EQ(sheet(*book, roster).range(u"E44").formula().isEmpty(), false);
    }
    // Every sheet the steps unprotected is protected again.
    for (const auto& s : book->sheets())
        if (s->name() != u"操作ガイド") {
            EXPECT_TRUE(s->protectContents()) << s->name().toStdString();
        }
    EXPECT_FALSE(upSettings.protectionMode()) << "6.式場・料理他 in the release form";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, UpgradedAgainstMaster,
    ::testing::Values(MasterCase{OldFormat::V203, false, u"0", kAllSteps},
                      MasterCase{OldFormat::V203, true, u"0", kAllSteps},
                      MasterCase{OldFormat::V203, false, u"1", kAllSteps},
                      MasterCase{OldFormat::V203, true, u"1", kAllSteps},
                      MasterCase{OldFormat::V210, false, u"0", kAllSteps.mid(1)},
                      MasterCase{OldFormat::V210, true, u"1", kAllSteps.mid(1)},
                      MasterCase{OldFormat::V212, false, u"1", kAllSteps.mid(3)},
                      MasterCase{OldFormat::V212, true, u"0", kAllSteps.mid(3)},
                      MasterCase{OldFormat::V2122, false, u"0", kAllSteps.mid(4)},
                      MasterCase{OldFormat::V2122, true, u"1", kAllSteps.mid(4)},
                      MasterCase{OldFormat::V2123, false, u"1", kAllSteps.mid(5)},
                      MasterCase{OldFormat::V2123, true, u"0", kAllSteps.mid(5)}),
    caseName);

// --- Units: twice, failures, missing sheets ---------------------------------------------------

TEST_F(UpgradeChainTest, ASecondOpeningChangesNothing) {
    const OldBook spec{OldFormat::V203, true, u"1"};
    auto book = oldBook(spec);
    upgrade(*book, settingsFor(spec));
    const QString once = dumpBook(*book);
    bindAsOpened(*book, spec.banquet);
    const OpeningUpgrade again = upgrade(*book, settingsFor(spec));
    EXPECT_TRUE(again.report.done.isEmpty());
    const QString twice = dumpBook(*book);
    EXPECT_TRUE(twice == once) << dumpDifference(twice, once);
}

// The last numbered point of each step: a fault there comes after all of its work.
int lastPoint(QStringView step) {
    const std::pair<QStringView, int> points[] = {
        {u"Conv203to210", 3},   {u"ConvBaisyaku", 2},   {u"Conv210to212", 3},
        {u"Conv212to2122", 2},  {u"Conv2122to2123", 1}, {u"Conv2123to2124", 2},
        {u"Conv2124to2200", 2}, {u"Conv2203to2204", 1}, {u"Conv2210to2220", 2},
        {u"Conv2310to3000", 2}, {u"Conv3000Sht", 2},    {u"Conv3000to3003", 2},
        {u"Conv3007to3008", 1}, {u"Conv3008to3010", 3}, {u"Conv3010to3112", 1},
        {u"Conv3112to3120", 2}, {u"ConvTblName625", 1}};
    for (const auto& [name, point] : points)
        if (name == step)
            return point;
    ADD_FAILURE() << "no last point for " << step.toString().toStdString();
    return 0;
}

class FailingStep : public UpgradeFixture, public ::testing::WithParamInterface<QString> {};

TEST_P(FailingStep, IsUndoneReportedAndRunAgainAtTheNextOpening) {
    const OldBook spec{OldFormat::V203, false, u"0"};
    auto clean = oldBook(spec);
    upgrade(*clean, settingsFor(spec));
    const QString upgraded = dumpBook(*clean);
    const QString failing = GetParam();
    const auto faultAt = [&](int point) {
        UpgradeSettings settings = settingsFor(spec);
        settings.fault = [failing, point](QStringView step, int at) {
            if (step == failing && at == point)
                throw xl::Error(1004, u"injected"_s);
        };
        return settings;
    };
    auto before = oldBook(spec);
    const OpeningUpgrade untouched = upgrade(*before, faultAt(0));
    auto after = oldBook(spec);
    const OpeningUpgrade undone = upgrade(*after, faultAt(lastPoint(failing)));
    EXPECT_EQ(undone.report.failed, QStringList{failing});
    EXPECT_EQ(untouched.report.failed, QStringList{failing});
    const QString undoneDump = dumpBook(*after), untouchedDump = dumpBook(*before);
    EXPECT_TRUE(undoneDump == untouchedDump) << "the step is undone whole:\n"
                                             << dumpDifference(undoneDump, untouchedDump);
    EXPECT_TRUE(failureMessage(undone.report).contains(failing));
    // The next opening finds the step still needed and completes the workbook.
    bindAsOpened(*after, spec.banquet);
    const OpeningUpgrade next = upgrade(*after, settingsFor(spec));
    EXPECT_TRUE(next.report.done.contains(failing));
    EXPECT_TRUE(next.report.complete()) << next.report.reasons.join(u',').toStdString();
    const QString repaired = dumpBook(*after);
    EXPECT_TRUE(repaired == upgraded) << dumpDifference(repaired, upgraded);
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailingStep,
                         ::testing::ValuesIn(kAllSteps.begin(), kAllSteps.end()),
                         [](const ::testing::TestParamInfo<QString>& step) {
                             return step.param.toStdString();
                         });

TEST_F(UpgradeChainTest, AWorkbookWithoutItsSampleListGetsEverythingElse) {
    const OldBook spec{OldFormat::V203, false, u"0"};
    auto book = oldBook(spec);
    book->sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s)->deleteSheet();
    const OpeningUpgrade result = upgrade(*book, settingsFor(spec));
    EXPECT_EQ(result.report.done, kAllSteps);
    xl::Worksheet& list = sheet(*book, u"2.招待者一覧");
    EXPECT_EQ(list.range(u"F1").formula(), u"=タイトル２");
    EXPECT_EQ(list.range(u"I8").validation().formula1(), u"=続柄名");
    EXPECT_EQ(list.range(u"U8").validation().formula1(), u"=宿泊分類");
}

TEST_F(UpgradeChainTest, TheRelativesColumnTakesOverTheOldWord) {
    const OldBook spec{OldFormat::V210, false, u"1"};
    auto book = oldBook(spec);
    upgrade(*book, settingsFor(spec));
    xl::Worksheet& list = sheet(*book, u"2.招待者一覧");
    // Group A stands before the relatives column: J, not G.
    EXPECT_EQ(list.range(u"J3").text(), u"親戚");
    EXPECT_EQ(list.range(u"J8").text(), u"親戚");
    EXPECT_EQ(list.range(u"J9").text(), u"父方親戚の友人");
    EXPECT_EQ(list.range(u"J10").text(), u"友人");
    EXPECT_EQ(list.range(u"G3").text(), u"男女") << "the group's own column stays";
    EXPECT_EQ(list.range(u"L8").validation().formula1(), u"=続柄名");
    EXPECT_EQ(list.range(u"X8").validation().formula1(), u"=宿泊分類");
    EXPECT_EQ(list.range(u"I1").text(), QString()) << "the old heading beside the title goes";
}

TEST_F(UpgradeChainTest, StatusMarksComputeFromTheirRow) {
    const OldBook spec{OldFormat::V212, false, u"0"};
    auto book = oldBook(spec);
    upgrade(*book, settingsFor(spec));
    xl::Worksheet& list = sheet(*book, u"2.招待者一覧");
    const auto mark = [&](int row) {
        return list.cells(row, 2).text();
    };
    list.range(u"X9").setValue(u"1"_s); // named by its table number
    list.range(u"X10").setValue(u"1"_s);
    list.range(u"Z10").setValue(u"●"_s);
    list.range(u"AE11").setValue(u"●"_s);
    EXPECT_EQ(mark(9), u"○");
    EXPECT_EQ(mark(10), u"▲");
    EXPECT_EQ(mark(11), u"！");
    EXPECT_EQ(mark(12), QString());
}

} // namespace
} // namespace formatupgrade::testing
