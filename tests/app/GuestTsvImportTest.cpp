// The guest text file of a linked start, imported into the guest list of the installation's demo
// workbooks: principals and head-table rows, ordinary guests as texts, and the lines that stop the
// import, an empty one among them.

#include "app/mainwindow/GuestTsvImport.h"

#include "ProgramFixture.h"
#include "app/state/TextFile.h"
#include "install/Installation.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <map>

using namespace app;
using namespace testing_app;
using namespace Qt::StringLiterals;

namespace {

const QString kWeddingDemo = u"Demo-婚礼-連結サンプル.xlsx"_s;
const QString kTableNameFormula = uR"(=IF(RC[1]<>"",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),""))"_s;
const QString kReadError = u"招待者読込用ファイルを読み込み中にエラーが発生しました。"_s;

// A guest line of 34 fields: the name in field 2, the role in 11, the table in 32, field 31
// "略" and the others empty unless given.
QString guestLine(const QString& name, const QString& role = {}, const QString& table = u"1"_s,
                  const std::map<int, QString>& more = {}) {
    QStringList fields(34);
    fields[0] = u"0"_s;
    fields[2] = name;
    fields[11] = role;
    fields[31] = u"略"_s;
    fields[32] = table;
    for (const auto& [field, text] : more)
        fields[field] = text;
    return fields.join(u'\t');
}

class GuestTsvImportTest : public ::testing::Test {
protected:
    GuestTsvImportTest() {
        state.engine.application = xl::io::makeApplication();
        state.bindings.mainInstance = state.engine.application.get();
        state.sheetPasswords =
            installation::SheetPasswords::readFile(installedFile(u"SheetPasswords.conf"_s));
        state.linked.guestFile = folder.filePath(u"guests.tsv"_s);
        state.linked.importGuests = true;
    }

    void openDemo(const QString& name, bool banquet) {
        book = state.engine.application->open(installedFile(name));
        state.bindings.edited.name = book->name();
        state.setMode(banquet);
    }
    void writeGuests(const QStringList& lines) {
        writeTextLines(state.linked.guestFile, QStringList{u"header"_s} + lines);
    }
    xl::Worksheet& guestList() { return *book->sheet(u"2.招待者一覧"_s); }
    QString text(const QString& cell) { return guestList().range(cell).value().toString(); }
    QString formula(const QString& cell) {
        const xl::Range range = guestList().range(cell);
        return range.hasFormula() ? range.formula() : QString();
    }
    QString names(int firstRow, int lastRow) {
        QStringList column;
        for (int row = firstRow; row <= lastRow; ++row)
            column << text(u"C"_s + QString::number(row));
        return column.join(u'|');
    }
    void expectFailed() {
        EXPECT_TRUE(state.linked.guestImportFailed);
        EXPECT_FALSE(state.linked.importGuests);
        EXPECT_FALSE(state.linked.noLayout);
    }

    QTemporaryDir folder;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    ProgramState state;
    std::shared_ptr<xl::Workbook> book;
};

} // namespace

TEST_F(GuestTsvImportTest, WeddingPrincipalsTakeTheirRowsAndGuestsFollowFromRowEight) {
    openDemo(kWeddingDemo, false);
    writeGuests({guestLine(u"坂本 蓮"_s, u"会社上司"_s),
                 guestLine(u"井上 亮"_s, u"新郎"_s, u"1"_s, {{10, u"新郎側"_s}, {22, u"x"_s}}),
                 guestLine(u"前田 博之"_s, u"新郎様"_s), // more than a role word: a guest
                 guestLine(u"長谷川 雄一"_s, u"ご媒妁人"_s, u"2"_s, {{10, u"新郎側"_s}}),
                 guestLine(u"森 結衣（高砂）"_s, u"新婦"_s, u"高砂"_s), // the head table: skipped
                 guestLine(u"=1+2"_s, u"友人"_s, u"3"_s, {{33, u"=A1"_s}})});
    guestTsvRead(state);

    EXPECT_EQ(names(8, 10), u"坂本 蓮|前田 博之|=1+2");
    EXPECT_FALSE(guestList().range(u"C10").hasFormula()) << "a field is text as it stands";
    EXPECT_EQ(text(u"AH10"_s), u"=A1");
    EXPECT_EQ(guestList().range(u"AG8").value(), xl::Value(u"1"_s)) << "the table number as text";
    EXPECT_EQ(guestList().range(u"AH10").value(), xl::Value(u"=A1"_s));
    EXPECT_EQ(guestList().range(u"AF8").formulaR1C1(), kTableNameFormula);
    EXPECT_EQ(guestList().range(u"AF10").formulaR1C1(), kTableNameFormula);

    EXPECT_EQ(formula(u"C4"_s), uR"(=IF(新郎姓<>"",新郎姓&" "&新郎名,"新郎"))");
    EXPECT_EQ(formula(u"F4"_s), uR"(=IF(新郎姓フリ<>"",新郎姓フリ&" "&新郎名フリ,""))");
    EXPECT_EQ(formula(u"K4"_s), uR"(=IF(新郎姓<>"","新郎側",""))");
    EXPECT_EQ(text(u"L4"_s), u"新郎");
    EXPECT_EQ(formula(u"V4"_s), uR"(=IF(新郎姓<>"","○",""))");
    EXPECT_EQ(text(u"W4"_s), u"親紹") << "replaces the file's field 22";
    EXPECT_EQ(guestList().range(u"AF4").formulaR1C1(), kTableNameFormula);
    EXPECT_EQ(formula(u"C6"_s),
              uR"(=IF(媒酌人姓<>"",媒酌人姓&" "&媒酌人名,"ご" & 媒酌人表記 & "人"))");
    EXPECT_EQ(text(u"K6"_s), u"新郎側") << "the go-between's side stays the file's";
    EXPECT_EQ(text(u"L6"_s), u"ご媒妁人");
    EXPECT_NE(text(u"C5"_s), u"森 結衣（高砂）") << "the bride's head-table line wrote nothing";

    EXPECT_FALSE(state.linked.guestImportFailed);
    EXPECT_TRUE(state.linked.importGuests);
    EXPECT_FALSE(state.linked.noLayout) << "the demo has its tables";
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Syoutai)) << "released";
    EXPECT_TRUE(prompt.records().empty());
}

// Every field is the text it is, the table and seat numbers and the birthday too, and none
// becomes a formula; the table's name still comes from its number, and the seat-number import
// reads the numbers from their text.
TEST_F(GuestTsvImportTest, EveryFieldIsWrittenAsItsText) {
    openDemo(kWeddingDemo, false);
    writeGuests(
        {guestLine(u"坂本 蓮"_s, u"友人"_s, u"1"_s,
                   {{8, u"1990/4/5"_s}, {33, u"3"_s}, {15, u"0012"_s}, {18, u"1"_s}}),
         guestLine(u"前田 博之"_s, u"友人"_s, u"1-2"_s, {{8, u"昭和"_s}, {33, u"=1+1"_s}})});
    guestTsvRead(state);
    const auto value = [&](const char16_t* cell) {
        return guestList().range(cell).value();
    };
    EXPECT_EQ(value(u"AG8"), xl::Value(u"1"_s));
    EXPECT_EQ(value(u"AH8"), xl::Value(u"3"_s));
    EXPECT_EQ(value(u"I8"), xl::Value(u"1990/4/5"_s));
    EXPECT_EQ(value(u"P8"), xl::Value(u"0012"_s)) << "a postal code stays as written";
    EXPECT_EQ(value(u"S8"), xl::Value(u"1"_s)) << "a phone number stays text";
    EXPECT_EQ(value(u"AG9"), xl::Value(u"1-2"_s));
    EXPECT_EQ(value(u"I9"), xl::Value(u"昭和"_s));
    EXPECT_EQ(value(u"AH9"), xl::Value(u"=1+1"_s));
    EXPECT_FALSE(guestList().range(u"AH9").hasFormula());
    const QString tableOne =
        book->sheet(u"6.式場・料理他"_s)->range(u"R4").value().toString(); // table 1's name
    ASSERT_FALSE(tableOne.isEmpty());
    EXPECT_EQ(value(u"AF8"), xl::Value(tableOne)) << "the name of table 1, read from the text 1";
}

TEST_F(GuestTsvImportTest, BanquetHeadTableLinesTakeRowsFourToSevenInFileOrder) {
    openDemo(kBanquetDemo, true);
    QStringList lines;
    for (int i = 1; i <= 5; ++i)
        lines << guestLine(u"高砂%1"_s.arg(i), u"新郎"_s, u"高砂"_s);
    lines.insert(2, guestLine(u"来賓"_s, u"新婦"_s));
    writeGuests(lines);
    guestTsvRead(state);

    EXPECT_EQ(formula(u"C4"_s), uR"(=IF(新郎姓<>"",新郎姓&" "&新郎名,""))");
    EXPECT_EQ(formula(u"F5"_s), uR"(=IF(新婦姓フリ<>"",新婦姓フリ&" "&新婦名フリ,""))");
    EXPECT_EQ(formula(u"C7"_s), uR"(=IF(媒酌令夫人姓<>"",媒酌令夫人姓&" "&媒酌令夫人名,""))");
    EXPECT_EQ(text(u"L4"_s), u"新郎") << "roles are not looked at";
    EXPECT_EQ(text(u"AF4"_s), u"略") << "head-table rows keep field 31";
    // The guest, then the fifth head-table line, from row 8.
    EXPECT_EQ(names(8, 9), u"来賓|高砂5");
    EXPECT_EQ(guestList().range(u"AF9").formulaR1C1(), kTableNameFormula);
    EXPECT_FALSE(state.linked.guestImportFailed);
}

// More guests than the list has rows: the list is lengthened first, so that every guest has a
// number and lies inside 招待者ﾘｽﾄ, and the history tells of the rows added.
TEST_F(GuestTsvImportTest, MoreGuestsThanTheListHoldsLengthenTheListFirst) {
    openDemo(kWeddingDemo, false);
    xl::Worksheet& list = guestList();
    const int lastBefore = list.cells(10000, 1).end(xl::Direction::Up).row();
    QStringList lines;
    for (int i = 1; i <= 1500; ++i)
        lines << guestLine(u"客%1"_s.arg(i));
    writeGuests(lines);
    guestTsvRead(state);
    EXPECT_FALSE(state.linked.guestImportFailed);
    EXPECT_TRUE(prompt.records().empty());
    ASSERT_LT(lastBefore, 1507);
    EXPECT_EQ(text(u"C1507"_s), u"客1500");
    EXPECT_EQ(list.range(u"A1507").value(), xl::Value(1504.0)) << "the last guest has a number";
    EXPECT_TRUE(text(u"A1508"_s).isEmpty());
    const auto name = book->names().find(u"招待者ﾘｽﾄ"_s);
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->refersTo().contains(u"1507"_s)) << name->refersTo().toStdString();
    const int historyRow = book->sheet(1)->cells(60000, 2).end(xl::Direction::Up).row();
    EXPECT_EQ(
        book->sheet(1)->cells(historyRow, 4).value().toString(),
        u"「2.招待者一覧」ｼｰﾄ　に　%1　行追加しました。最終行は　1504　行になりました。"_s.arg(
            1507 - lastBefore));
}

TEST_F(GuestTsvImportTest, ShortLinesAndUnreadableFilesStopTheImportWithTheirMessages) {
    openDemo(kWeddingDemo, false);
    const QString path = state.linked.guestFile;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString message;
        QString rowEight; // what row 8 holds afterwards
    };
    const Case cases[] = {
        {"a line of 33 fields after a guest",
         [&] {
             writeGuests({guestLine(u"一"_s), guestLine(u"二"_s).section(u'\t', 0, 32)});
         },
         kReadError + u"\r\n\r\n"_s + path, u"一"_s},
        {"an empty line after a guest",
         [&] {
             writeGuests({guestLine(u"一"_s), QString(), guestLine(u"二"_s)});
         },
         kReadError + u"\r\n\r\n"_s + path, u"一"_s},
        {"a file of zero bytes", [&] { writeTextLines(path, {}); },
         kReadError + u"\r\n\r\n"_s + path, QString()},
        {"a path that names a folder", [&] { QDir().mkpath(path); },
         u"招待者読込用ファイルが見つかりませんでした。\r\n\r\n"_s + path, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QDir(path).removeRecursively();
        guestList().unprotect(state.sheetPasswords.password(installation::SheetRole::GuestLists));
        guestList().range(u"C8").setLiteral(QString());
        state.linked = {};
        state.linked.guestFile = path;
        state.linked.importGuests = true;
        prompt.clear();
        prompt.answer(ui::Answer::Ok);
        c.arrange();
        guestTsvRead(state);
        EXPECT_EQ(prompt.messageTexts(), QStringList{c.message});
        EXPECT_EQ(prompt.records()[0].icon, ui::Icon::Exclamation);
        expectFailed();
        EXPECT_EQ(text(u"C8"_s), c.rowEight) << "rows written before the failure stay";
        EXPECT_NE(text(u"C9"_s), u"二") << "nothing after the failing line";
    }
}

TEST_F(GuestTsvImportTest, AFileThatIsNotJapaneseTextNamesItsLine) {
    openDemo(kWeddingDemo, false);
    QFile file(state.linked.guestFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("header\r\n\x82\r\n");
    file.close();
    prompt.answer(ui::Answer::Ok);
    guestTsvRead(state);
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(kReadError));
    EXPECT_TRUE(prompt.messageTexts()[0].contains(u"の 2 行目"_s));
    expectFailed();
}

TEST_F(GuestTsvImportTest, AWorkbookWithoutTablesIsImportedAndSaysSo) {
    openDemo(kWeddingDemo, false);
    xl::Worksheet& tables = *book->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s);
    tables.unprotect(state.sheetPasswords.password(installation::SheetRole::TableAttributes));
    tables.range(u"K2").setLiteral(QString());
    writeGuests({guestLine(u"一"_s)});
    guestTsvRead(state);
    EXPECT_EQ(text(u"C8"_s), u"一");
    EXPECT_TRUE(state.linked.noLayout);
    EXPECT_TRUE(state.linked.importGuests);
    EXPECT_FALSE(state.linked.guestImportFailed);
}
