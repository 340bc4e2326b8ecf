// The rules of the symbol editors and the environment settings that need no workbook.

#include "features/maintenance/EnvironmentSettings.h"
#include "features/maintenance/SymbolRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace maintenance;

namespace {

TEST(HeaderProbe, TellsTheDishAndGiftColumnsByG3AndThePostalCodeHeading) {
    struct Case {
        QString g3, j3, m3;
        std::optional<std::pair<int, int>> columns;
    };
    const Case cases[] = {
        {u"親戚"_s, u"〒番号"_s, u""_s, std::pair{19, 20}},
        {u"男女"_s, u""_s, u"〒番号"_s, std::pair{22, 23}},
        {u"親戚"_s, u"住所"_s, u"〒番号"_s, std::pair{22, 23}},
        {u"男女"_s, u"〒番号"_s, u"進行表"_s, std::pair{25, 26}},
        {u"男女"_s, u""_s, u"〒番号（自宅）"_s, std::pair{22, 23}},
        {u""_s, u"〒番号"_s, u"〒番号"_s, std::nullopt},
        {u"性別"_s, u""_s, u""_s, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = probeSymbolColumns(c.g3, c.j3, c.m3);
        ASSERT_EQ(found.has_value(), c.columns.has_value()) << c.g3.toStdString();
        if (found) {
            EXPECT_EQ(found->dish, c.columns->first) << c.g3.toStdString();
            EXPECT_EQ(found->gift, c.columns->second) << c.g3.toStdString();
        }
    }
}

TEST(SymbolFontSize, FollowsTheLongestSymbol) {
    const std::pair<int, int> cases[] = {{0, 9}, {1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 9}};
    for (const auto& [longest, size] : cases)
        EXPECT_EQ(symbolFontSize(longest), size) << longest;
}

TEST(SymbolListText, HoldsEverySymbolInItsPlaceEmptyOnesTooAndRefusesWhatWouldBreakTheList) {
    struct Case {
        QStringList symbols;
        QString text;
        int longest;
        SymbolList::Refusal refusal;
    };
    QStringList thirty;
    for (int n = 1; n <= 30; ++n)
        thirty.append(n == 10 || n > 20 ? QString() : u"G%1"_s.arg(n));
    QStringList tooLong(10, QString(30, u'長'));
    const Case cases[] = {
        // Every symbol keeps its place: the editors and the comparison give the same list.
        {{u"A"_s, u"B"_s, u"C"_s, {}, {}, {}, {}, {}, {}, {}}, u"A,B,C,,,,,,,"_s, 1, {}},
        {{u"A"_s, {}, u"C"_s, {}, {}, {}, {}, {}, {}, {}}, u"A,,C,,,,,,,"_s, 1, {}},
        {QStringList(10, QString()), u",,,,,,,,,"_s, 0, {}},
        {{u"洋"_s, u"和食"_s, u"子ども"_s, u"x"_s, u"y"_s, u"z"_s, u"p"_s, u"q"_s, u"r"_s, u"s"_s},
         u"洋,和食,子ども,x,y,z,p,q,r,s"_s,
         3,
         {}},
        {thirty,
         u"G1,G2,G3,G4,G5,G6,G7,G8,G9,,G11,G12,G13,G14,G15,G16,G17,G18,G19,G20,,,,,,,,,,"_s,
         3,
         {}},
        {{u"A,B"_s, u"C"_s}, u"A,B,C"_s, 3, SymbolList::Refusal::Comma},
        {tooLong, tooLong.join(u','), 30, SymbolList::Refusal::TooLong},
    };
    for (const Case& c : cases) {
        const SymbolList list = symbolList(c.symbols);
        EXPECT_EQ(list.text, c.text);
        EXPECT_EQ(list.longest, c.longest) << c.text.toStdString();
        EXPECT_EQ(list.refusal, c.refusal) << c.text.toStdString();
    }
}

TEST(Guidance, LinesAreLineFeedsInTheWorkbookAndCrLfInTheWindows) {
    EXPECT_EQ(guidanceForWorkbook(u"一\r\n二\r\n三"_s), u"一\n二\n三");
    EXPECT_EQ(guidanceForWindow(u"一\n二\n三"_s), u"一\r\n二\r\n三");
    EXPECT_EQ(guidanceForWorkbook(QString()), QString());
    EXPECT_EQ(guidanceForWindow(QString()), QString());
}

TEST(NumberLabels, ReserveABlankForTheSign) {
    EXPECT_EQ(signedNumberText(1), u" 1");
    EXPECT_EQ(signedNumberText(20), u" 20");
    EXPECT_EQ(pageLabel(2), u"(  2ページ )");
}

class EnvironmentChangeTest : public ::testing::Test {
protected:
    EnvironmentChangeTest() {
        current.iniBookFolder = u"/sys"_s;
        current.editFolder = u"/data"_s;
        current.orgFileName = u"/Marivela(OrgV4).xlsx"_s;
        current.mastPassword = u"stored:secret"_s;
        current.startModeCode = u"0"_s;
        current.saveFormatCode = u"0"_s;
        loaded.fill(1);
        form.iniFolder = current.iniBookFolder;
        form.editFolder = current.editFolder;
        form.orgName = u"Marivela(OrgV4).xlsx"_s;
        form.saveFormat = 0;
        form.hide.fill(true);
        passwords.matches = [](const QString& stored, const QString& typed) {
            return stored == u"stored:"_s + typed;
        };
    }
    EnvironmentValues current;
    std::array<qint16, 12> loaded{};
    EnvironmentForm form;
    PasswordForms passwords;
};

TEST_F(EnvironmentChangeTest, EachSettingCountsAsAChangeOnlyWhenItDiffers) {
    struct Case {
        const char* what;
        std::function<void(EnvironmentForm&, EnvironmentValues&)> edit;
        bool changed;
        bool newPassword;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, false, false},
        {"environment folder", [](auto& f, auto&) { f.iniFolder = u"/srv"_s; }, true, false},
        {"master name", [](auto& f, auto&) { f.orgName = u"Marivela(OrgV5).xlsx"_s; }, true, false},
        {"edit folder", [](auto& f, auto&) { f.editFolder = u"/other"_s; }, true, false},
        {"password new", [](auto& f, auto&) { f.password = u"other"_s; }, true, true},
        {"password same", [](auto& f, auto&) { f.password = u"secret"_s; }, false, false},
        {"password empty", [](auto& f, auto&) { f.password.clear(); }, false, false},
        {"password where none is configured",
         [](auto& f, auto& v) {
             v.mastPassword.clear();
             f.password = u"first"_s;
         },
         true, true},
        {"start mode", [](auto& f, auto&) { f.banquetStart = true; }, true, false},
        {"start mode of an unknown code",
         [](auto& f, auto& v) {
             v.startModeCode = u"9"_s;
             f.banquetStart = true;
         },
         true, false},
        {"save format", [](auto& f, auto&) { f.saveFormat = 2; }, true, false},
        {"no save format chosen", [](auto& f, auto&) { f.saveFormat.reset(); }, false, false},
        {"hide flag", [](auto& f, auto&) { f.hide[3] = false; }, true, false},
    };
    for (const Case& c : cases) {
        EnvironmentForm f = form;
        EnvironmentValues v = current;
        c.edit(f, v);
        const EnvironmentChanges changes = environmentChanges(f, v, loaded, passwords);
        EXPECT_EQ(changes.changed, c.changed) << c.what;
        EXPECT_EQ(changes.newPassword, c.newPassword) << c.what;
    }
}

TEST_F(EnvironmentChangeTest, TheCodesTakeTheChosenOptions) {
    form.banquetStart = true;
    form.saveFormat = 1;
    const EnvironmentChanges changes = environmentChanges(form, current, loaded, passwords);
    EXPECT_EQ(changes.startModeCode, u"1");
    EXPECT_EQ(changes.saveFormatCode, u"1");
    form.saveFormat.reset();
    EXPECT_EQ(environmentChanges(form, current, loaded, passwords).saveFormatCode, u"0");
}

TEST_F(EnvironmentChangeTest, AHideRowHolding2CountsAsChangedWhenSavedUnchecked) {
    loaded[0] = 2;
    form.hide[0] = false;
    EXPECT_TRUE(environmentChanges(form, current, loaded, passwords).changed);
}

TEST(MasterName, OnlyAPlainWorkbookNameOfTheModeIsUsable) {
    const QString prefix = u"Marivela(Org"_s;
    const std::pair<QString, bool> cases[] = {
        {u"Marivela(OrgV4).xlsx"_s, true},       {u"Marivela(OrgV5).xls"_s, true},
        {u"Marivela(OrgV4).XLS"_s, false},       {u"Festeria(OrgBQV4).xlsx"_s, false},
        {u"../Marivela(OrgV4).xlsx"_s, false},   {u"/tmp/Marivela(OrgV4).xlsx"_s, false},
        {u"sub\\Marivela(OrgV4).xlsx"_s, false}, {QString(), false},
    };
    for (const auto& [name, usable] : cases)
        EXPECT_EQ(isUsableMasterName(name, prefix), usable) << name.toStdString();
}

} // namespace
