// Upgraded workbooks open in LibreOffice, and the formulas the steps write (titles, status marks,
// the deadline warning on a fixed date) give there what the engine gives; an old workbook
// written as .xls through LibreOffice upgrades as the .xlsx does.
#include "support/LibreOffice.h"

#include "UpgradeFixture.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/CellStore.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

using namespace Qt::StringLiterals;

namespace formatupgrade::testing {
namespace {

class UpgradeInLibreOffice : public UpgradeFixture {};

// The value the file carries, as its writer computed it.
xl::Value storedValue(xl::Workbook& book, const QString& sheet, const QString& cell) {
    // The named sheet has to exist: the lookup result is dereferenced with no check, unlike the
    // cell below, where a missing one gives an empty value.
    xl::Worksheet& s = *book.findSheet(sheet);
    const xl::Range at = s.range(cell);
    const xl::Cell* c = s.cellStore().find(at.row(), at.column());
    return c ? c->value : xl::Value();
}

TEST_F(UpgradeInLibreOffice, TitlesMarksAndTheDeadlineWarningComputeAsInLibreOffice) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The writer of old books counts V203 as having none of the numbered steps, so this upgrade
    // starts with the deadline step and also has to write the titles and the status marks.
    const OldBook spec{OldFormat::V203, false, u"0"};
    auto book = oldBook(spec);
    ASSERT_TRUE(upgrade(*book, settingsFor(spec)).report.complete());
    xl::Worksheet& sheet1 = sheet(*book, u"1.ご婚礼情報");
    sheet1.range(u"D6").setValue(u"山田"_s);
    sheet1.range(u"H6").setValue(u"佐藤"_s);
    sheet1.range(u"D15").setValue(xl::Value(46032.0)); // the reception, 2026-01-10
    // 46030 is 2026-01-08, two days before the reception on 46032. A typed serial in the cell for
    // today's date keeps the warning the same on whatever day the test runs.
    sheet1.range(u"I20").setValue(xl::Value(46030.0)); // a fixed today, past the deadline
    xl::Worksheet& list = sheet(*book, u"2.招待者一覧");
    // Three guest rows get one entry each, in different columns, so that column B has to show a
    // different mark in each: ○ in row 9, ▲ in row 10 and ！ in row 11.
    list.range(u"X9").setValue(xl::Value(1.0));
    list.range(u"Z10").setValue(u"●"_s);
    list.range(u"AE11").setValue(u"●"_s);
    QTemporaryDir dir;
    const QString ours = dir.filePath(u"upgraded.xlsx"_s);
    book->saveAs(ours);
    // The converted file keeps the name upgraded.xlsx, so it needs a folder of its own; beside the
    // original the two would share one path.
    const QString out = dir.filePath(u"lo"_s);
    QDir().mkpath(out);
    const QString log =
        testsupport::convertWithLibreOffice({ours}, u"xlsx:Calc MS Excel 2007 XML"_s, out, true);
    const QString theirs = QDir(out).filePath(u"upgraded.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    // Both files are opened afresh by a second application, so the comparison is between what was
    // saved, not what the upgraded workbook still holds in memory.
    auto reader = xl::io::makeApplication();
    auto mine = reader->open(ours);
    auto lo = reader->open(theirs);
    const std::pair<QString, QString> cells[] = {
        {u"1.ご婚礼情報"_s, u"B1"_s},     {u"1.ご婚礼情報"_s, u"B2"_s},
        {u"1.ご婚礼情報"_s, u"I2"_s},     {u"1.ご婚礼情報"_s, u"B7"_s},
        {u"2.招待者一覧"_s, u"A1"_s},     {u"2.招待者一覧"_s, u"F1"_s},
        {u"2.招待者一覧"_s, u"B4"_s},     {u"2.招待者一覧"_s, u"B8"_s},
        {u"2.招待者一覧"_s, u"B9"_s},     {u"2.招待者一覧"_s, u"B10"_s},
        {u"2.招待者一覧"_s, u"B11"_s},    {u"2.招待者一覧"_s, u"C6"_s},
        {u"6.式場・料理他"_s, u"C109"_s}, {u"6.式場・料理他"_s, u"C115"_s},
        {u"6.式場・料理他"_s, u"F73"_s},  {u"7.集計表"_s, u"B1"_s},
        {u"7.集計表"_s, u"C2"_s},         {u"10.ご親族リスト"_s, u"A1"_s},
        {u"12.宿泊名簿"_s, u"A1"_s},
    };
    for (const auto& [sheetName, cell] : cells) {
        const xl::Value a = storedValue(*mine, sheetName, cell);
        const xl::Value b = storedValue(*lo, sheetName, cell);
        // Two numbers may differ by rounding up to 1e-9; any other pair, a number against a text
        // included, has to agree as text.
        if (a.isNumber() && b.isNumber())
            EXPECT_NEAR(a.number(), b.number(), 1e-9)
                << sheetName.toStdString() << cell.toStdString();
        else
            EXPECT_EQ(a.toString(), b.toString()) << sheetName.toStdString() << cell.toStdString();
    }
    // The loop above would also pass if both programs left a cell empty, so the warning, one title
    // and the three marks are checked against their literal texts too.
    EXPECT_EQ(storedValue(*mine, u"1.ご婚礼情報"_s, u"B2"_s).toString(),
              u"締日を過ぎましたので変更は行わないでください。");
    EXPECT_EQ(storedValue(*mine, u"1.ご婚礼情報"_s, u"B1"_s).toString(),
              u"山田・佐藤　御両家挙式披露宴　基本情報");
    EXPECT_EQ(storedValue(*mine, u"2.招待者一覧"_s, u"B9"_s).toString(), u"○");
    EXPECT_EQ(storedValue(*mine, u"2.招待者一覧"_s, u"B10"_s).toString(), u"▲");
    EXPECT_EQ(storedValue(*mine, u"2.招待者一覧"_s, u"B11"_s).toString(), u"！");
}

TEST_F(UpgradeInLibreOffice, AnOldWorkbookWrittenAsXlsUpgradesAsTheXlsxDoes) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    // V210 keeps the deadline step's work and lacks the titles, so the title name must be missing
    // before the upgrade and present after it.
    const OldBook spec{OldFormat::V210, true, u"1"};
    const QString xls = folder->filePath(u"old-2.10.xls"_s);
    writeOldBook(*engine, spec, xls);
    // Opening through openBound protects the sheets again, so the upgrade starts from protected
    // sheets here.
    auto book = openBound(*engine, xls, spec.banquet);
    EXPECT_EQ(sheet(*book, u"1.基本情報").range(u"A1").text(), u"V2.10");
    EXPECT_FALSE(book->names().find(u"タイトル１"_s));
    const OpeningUpgrade result = upgrade(*book, settingsFor(spec));
    EXPECT_TRUE(result.report.complete()) << result.report.failed.join(u',').toStdString();
    EXPECT_EQ(result.report.done.size(), qsizetype(upgradeSteps().size()) - 1)
        << "every step after the deadline step";
    EXPECT_TRUE(book->names().find(u"タイトル１"_s));
    // Variant "1" has the relationship in column 12, which is L, and row 8 is the first row whose
    // list the writer took out.
    EXPECT_EQ(sheet(*book, u"2.招待者一覧").range(u"L8").validation().formula1(), u"=続柄名");
    // The titles of format 2.12 are the same in both modes.
    EXPECT_EQ(sheet(*book, u"6.式場・料理他").range(u"C109").formula(),
              u"=新郎姓&\"・\"&新婦姓&\"　御両家挙式披露宴　基本情報\"");
}

} // namespace
} // namespace formatupgrade::testing
