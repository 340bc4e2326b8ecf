/*
 * Two checks of the engine against LibreOffice, both through real xlsx files in a temporary
 * folder. The first fills a Data sheet, puts one formula per row on a Calc sheet, saves, has
 * LibreOffice recalculate the file, and compares the two sheets row by row; where the table of
 * departures lists a formula, its value takes the place of LibreOffice's. The second goes the
 * other way: LibreOffice computes the database functions, and the engine must carry those stored
 * results through a load and a save. Both tests skip themselves when LibreOffice is not installed.
 */
#include "support/LibreOffice.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// Formulas that use every function the program's workbooks use, the criteria functions, and their
// operators.
const char16_t* const kFormulas[] = {
    u"=IF(Data!A1>2,\"big\",\"small\")",
    u"=IF(Data!A4>2,\"big\")",
    u"=INDEX(Data!A1:C10,3,2)",
    u"=INDEX(Data!A1:A10,4)",
    u"=INDEX(名簿,2,1)",
    u"=INDEX(Data!A1:C10,8,3)",
    u"=INDEX(Data!A1:C10,11,1)",
    u"=VLOOKUP(\"佐藤\",Data!B1:C10,2,FALSE)",
    u"=VLOOKUP(\"さとう\",Data!B1:C10,2,FALSE)",
    u"=VLOOKUP(5,Data!A1:C10,2,TRUE)",
    u"=VLOOKUP(4.5,Data!A1:C10,3)",
    u"=VLOOKUP(\"none\",Data!B1:C10,2,FALSE)",
    u"=VLOOKUP(\"山田\",Data!B1:C10,2,FALSE)",
    u"=SUM(Data!A1:A10)",
    u"=SUM(Data!A1:A3,Data!C1:C3)",
    u"=SUM((Data!A1:A3,Data!C1:C3))",
    u"=SUM(Data!D1:D5)",
    u"=ISERROR(1/0)",
    u"=ISERROR(Data!A1)",
    u"=COUNTIF(Data!A1:A10,\">3\")",
    u"=COUNTIF(Data!A1:A10,\"<=2\")",
    u"=COUNTIF(Data!B1:B10,\"佐*\")",
    u"=COUNTIF(Data!B1:B10,\"?田\")",
    u"=COUNTIF(Data!B1:B10,\"~*\")",
    u"=COUNTIF(Data!A1:A10,\"3\")",
    u"=COUNTIF(Data!A1:A10,3)",
    u"=COUNTIF(Data!B1:B10,\"\")",
    u"=COUNTIF(Data!B1:B10,\"<>\")",
    u"=COUNTIF(Data!B1:B10,\"=\")",
    u"=COUNTIF(Data!B1:B10,\"<1\")",
    u"=COUNTIF(Data!A1:A10,Data!E1)", // criteria from a cell: blank, error, text, number
    u"=SUMIF(Data!B1:B10,Data!E1,Data!A1:A10)",
    u"=COUNTIF(Data!C1:C10,Data!E2)",
    u"=SUMIF(Data!B1:B10,Data!E3,Data!C1:C10)",
    u"=COUNTIF(Data!A1:A10,Data!E4)",
    u"=COUNTIFS(Data!A1:A10,\">3\",Data!C1:C10,\"<80\")",
    u"=COUNTIFS(Data!B1:B10,\"\",Data!D1:D10,\"\")",
    u"=COUNTIFS(Data!A1:A10,Data!E4,Data!B1:B10,\"<>\")",
    u"=COUNTIFS(Data!A1:A10,\">2\",Data!B1:B9,\"*\")",
    u"=SUMIFS(Data!C1:C10,Data!B1:B10,\"佐*\")",
    u"=SUMIFS(Data!A1:A10,Data!B1:B10,Data!E1)", // criteria from a cell: blank, error, text
    u"=SUMIFS(Data!A1:A10,Data!C1:C10,Data!E2)",
    u"=SUMIFS(Data!A1:A10,Data!B1:B10,Data!E3)",
    u"=SUMIFS(Data!C1:C10,Data!A1:A10,\">6\")",
    u"=AVERAGEIF(Data!B1:B10,\"*田*\",Data!A1:A10)",
    u"=AVERAGEIF(Data!A1:A10,Data!E1,Data!C1:C10)",
    u"=AVERAGEIF(Data!A1:A10,\">5\",Data!C1)",
    u"=AVERAGEIF(Data!C1:C10,\">=50\")",
    u"=AVERAGEIFS(Data!C1:C10,Data!A1:A10,\"<5\",Data!B1:B10,\"<>\")",
    u"=AVERAGEIFS(Data!A1:A10,Data!B1:B10,Data!E3)",
    u"=AVERAGEIFS(Data!A1:A10,Data!B1:B10,Data!E2)",
    u"=LEFT(\"新郎新婦\",2)",
    u"=LEFT(\"abc\")",
    u"=RIGHT(\"新郎新婦\",3)",
    u"=LEN(\"新郎新婦 \")",
    u"=LEN(Data!A1)",
    u"=SEARCH(\"婦\",\"新郎新婦\")",
    u"=SEARCH(\"?婦\",\"新郎新婦\")",
    u"=SEARCH(\"B*D\",\"abcde\")",
    u"=SEARCH(\"\",\"abc\")",
    u"=SEARCH(\"x\",\"abc\")",
    u"=FIND(\"b\",\"abcb\",3)",
    u"=AND(TRUE,1,Data!A1>0)",
    u"=AND(Data!A1>5,TRUE)",
    u"=OR(FALSE,Data!A1>0)",
    u"=NOT(Data!A1)",
    u"=ISTEXT(Data!B1)",
    u"=ISTEXT(Data!A1)",
    u"=ISNUMBER(Data!A1)",
    u"=ISBLANK(Data!D1)",
    u"=ISBLANK(Data!B1)",
    u"=COUNTA(Data!A1:C10)",
    u"=COUNT(Data!A1:C10)",
    u"=MAX(Data!A1:A10)",
    u"=MAX(Data!D1:D3)",
    u"=MIN(Data!A1:A10,-1)",
    u"=ROW()",
    u"=ROW(Data!A5)",
    u"=COLUMN(Data!C1)",
    u"=MID(\"新郎新婦様\",3,2)",
    u"=TEXT(45296,\"yyyy/m/d\")",
    u"=TEXT(0.256,\"0.0%\")",
    u"=TEXT(1234.5,\"#,##0\")",
    u"=CONCATENATE(\"山田\",\" \",\"様\",1)",
    u"=IFERROR(1/0,\"x\")",
    u"=IFERROR(2,\"x\")",
    u"=SUMIF(Data!A1:A10,\">2\",Data!C1:C10)",
    u"=SUMIF(Data!B1:B10,\"佐藤\",Data!A1:A10)",
    u"=MATCH(\"佐藤\",Data!B1:B10,0)",
    u"=MATCH(5,Data!A1:A10,1)",
    u"=MATCH(\"x\",Data!B1:B10,0)",
    u"=ROUND(2.5,0)",
    u"=ROUND(-2.5,0)",
    u"=ROUND(1.2345,2)",
    u"=ROUND(1234,-2)",
    u"=INT(-2.5)",
    u"=MOD(-7,3)",
    u"=MOD(7,0)",
    u"=ABS(-3)",
    u"=\"a\"&1.5",
    u"=1/0",
    u"=\"1\"+\"2\"",
    u"=TRUE+1",
    u"=\"abc\"=\"ABC\"",
    u"=1<\"a\"",
    u"=\"b\">\"A\"",
    u"=-2^2",
    u"=2^3^2",
    u"=50%*4",
    u"=Data!A1+Data!B1",
    u"=Data!D1&\"\"",
    u"=Data!D1+0",
    u"=0.1+0.2=0.3",
    u"=TRUE()",
    u"=LOOKUP(5,Data!A1:A10,Data!C1:C10)",
    u"=LOOKUP(4.5,Data!A1:C10)",
    u"=LOOKUP(0,Data!A1:A10,Data!B1:B10)",
    u"=LOOKUP(2,{1,2,3;\"a\",\"b\",\"c\"})",
    u"=SUMPRODUCT(Data!A1:A5,Data!C1:C5)",
    u"=SUMPRODUCT((Data!A1:A7>5)*Data!C1:C7)",
    u"=SUMPRODUCT(Data!A1:A3,Data!B1:B3)",
    u"=SUMPRODUCT(Data!A1:A3,Data!A1:A4)",
    u"=SUMPRODUCT(Data!C6:C9)",
    u"=INDEX(Calc!A1:A200,1)", // picks from a range that holds itself
};

// Where LibreOffice departs from the spreadsheet application, the engine follows the application:
// LibreOffice keeps booleans in cells as numbers that SUM and MAX count, gives #VALUE! for INDEX
// past its range (the application: #REF!) and for an empty search text (the application: 1), and
// makes an error criterion the result (the application counts the cells holding that error).
struct Departure {
    // The key: it must repeat the text in kFormulas character for character, or the entry is not
    // found and LibreOffice's result is expected after all.
    const char16_t* formula;
    // The value the engine must give, whatever LibreOffice gives.
    Value application;
};
// The values follow from the Data sheet the test builds. C8 is the one #N/A in C1:C10, so COUNTIF
// with E2 gives 1 and SUMIFS adds A8 alone, 8; no cell of B1:B10 holds an error, so AVERAGEIFS has
// nothing to average and gives #DIV/0!. D1:D5 holds just a boolean and the text "12", which SUM
// and MAX pass over in a range, hence 0. A change to the data has to be carried over here.
const Departure kLibreOfficeDepartures[] = {
    {u"=INDEX(Data!A1:C10,11,1)", Value(ErrorValue::Ref)},
    {u"=SUM(Data!D1:D5)", Value(0)},
    {u"=SEARCH(\"\",\"abc\")", Value(1)},
    {u"=MAX(Data!D1:D3)", Value(0)},
    {u"=COUNTIF(Data!C1:C10,Data!E2)", Value(1)},
    {u"=SUMIFS(Data!A1:A10,Data!C1:C10,Data!E2)", Value(8)},
    {u"=AVERAGEIFS(Data!A1:A10,Data!B1:B10,Data!E2)", Value(ErrorValue::Div0)},
};

// Finds the entry for a formula, or null when LibreOffice's own result is the one to expect.
const Departure* departureOf(const char16_t* formula) {
    // Compares the texts, not the pointers: equal literals in two arrays need not share an
    // address.
    for (const Departure& d : kLibreOfficeDepartures)
        if (QStringView(d.formula) == QStringView(formula))
            return &d;
    return nullptr;
}

// Equality for results that went through a file and two calculators.
bool sameValue(const Value& a, const Value& b) {
    // The tolerance grows with the first number but does not fall below 1e-9: for 0.3 it is 1e-9,
    // for 1,000,000 it is 0.001. Without the floor of 1.0, a result near zero would have to match
    // almost bit for bit.
    if (a.isNumber() && b.isNumber())
        return std::fabs(a.number() - b.number()) <= 1e-9 * std::max(1.0, std::fabs(a.number()));
    // Text, booleans, errors, blanks and mixed pairs get no tolerance.
    return a == b;
}

} // namespace

// The engine computes a workbook of formulas; LibreOffice computes it again from the formulas
// alone; every result agrees.
TEST(FormulasInLibreOffice, BothComputeTheSameResults) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    // With KEEP_TEST_FILES set, whatever its value, the folder stays, so that both workbooks can
    // be opened by hand after a failure.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto calc = book->sheet(1);
    // The name is used twice more: by the last formula, which refers to Calc, and to find the
    // sheet in LibreOffice's file.
    calc->setName(u"Calc"_s);
    auto data = book->addSheet(nullptr, calc.get(), u"Data"_s);
    // Column A counts up from 1 to 10, so it is sorted for the approximate matches of VLOOKUP,
    // MATCH and LOOKUP: 4.5 falls back to the row of 4. The text "*" in B3 is there for the
    // escaped criterion "~*", which must match a literal asterisk.
    const struct {
        double a;
        const char16_t* b;
        double c;
    } rows[] = {{1, u"山田", 10},   {2, u"佐藤", 20},   {3, u"*", 30},    {4, u"鈴木", 40},
                {5, u"", 50},       {6, u"佐々木", 60}, {7, u"田中", 70}, {8, u"吉田", 80},
                {9, u"さとう", 90}, {10, u"x", 100}};
    int r = 1;
    for (const auto& row : rows) {
        data->cells(r, 1).setValue(Value(row.a));
        // Row 5 has no text, and its B cell is left untouched instead of being given an empty
        // string, so the criteria "", "=" and "<>" meet a blank cell.
        if (QStringView(row.b).size())
            data->cells(r, 2).setLiteral(QString::fromUtf16(row.b));
        data->cells(r, 3).setValue(Value(row.c));
        ++r;
    }
    // Replaces the 80 the loop wrote, so it must come after it. INDEX(Data!A1:C10,8,3) then picks
    // an error, and sums and criteria over column C meet one.
    data->cells(8, 3).setValue(Value(ErrorValue::NA));
    // D2 is a boolean and D3 a number held as text; D1, D4 and D5 stay blank for ISBLANK and for
    // the sums with a blank.
    data->cells(2, 4).setValue(Value(true));
    data->cells(3, 4).setLiteral(u"12"_s);
    data->cells(2, 5).setValue(Value(ErrorValue::NA)); // E1 stays blank
    data->cells(3, 5).setLiteral(u"佐藤"_s);
    data->cells(4, 5).setValue(Value(4));
    // A defined name for B1:B10, so INDEX(名簿,2,1) picks B2, 佐藤.
    book->names().add(u"名簿"_s, u"=Data!$B$1:$B$10"_s);
    // From here r is the row on Calc: the formula at index i of kFormulas stands in row i + 1, and
    // after the loop r is one past the last row. The self-referring INDEX over Calc!A1:A200 holds
    // its own cell just as long as it stands within the first 200 rows.
    r = 1;
    for (const char16_t* f : kFormulas)
        calc->cells(r++, 1).setFormula(QString::fromUtf16(f));

    const QString ours = dir.filePath(u"formulas.xlsx"_s);
    book->saveAs(ours);
    // LibreOffice's file keeps the name formulas.xlsx, so it goes to a folder of its own and does
    // not overwrite the engine's.
    const QString outFolder = dir.filePath(u"lo"_s);
    QDir().mkpath(outFolder);
    const QString log = testsupport::convertWithLibreOffice(
        {ours}, u"xlsx:Calc MS Excel 2007 XML"_s, outFolder, true);
    const QString theirs = QDir(outFolder).filePath(u"formulas.xlsx"_s);
    // Stops the test here when the conversion left no file, with LibreOffice's log as the message;
    // everything below reads that file.
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();

    // LibreOffice's file carries its own results; reading it gives them back before the engine
    // computes anything.
    auto other = io::makeApplication();
    auto back = other->open(theirs);
    auto theirCalc = back->sheet(u"Calc"_s);
    for (int i = 1; i < r; ++i) {
        const Value mine = calc->cellValue(i, 1);
        // Looks in the cell store itself; a null pointer means the file has no such cell, and the
        // result then counts as a blank value.
        const Cell* cell = theirCalc->cellStore().find(i, 1);
        const Value lo = cell ? cell->value : Value();
        // Rows start at 1 and the array at 0, hence i - 1.
        const Departure* departure = departureOf(kFormulas[i - 1]);
        // For a listed departure LibreOffice's value is not compared at all; it just appears in
        // the message. A mismatch does not end the loop, so one run reports all the formulas that
        // disagree.
        EXPECT_TRUE(departure ? sameValue(mine, departure->application) : sameValue(mine, lo))
            << QString::fromUtf16(kFormulas[i - 1]).toStdString() << ": engine "
            << mine.toString().toStdString() << ", LibreOffice " << lo.toString().toStdString();
    }
}

// The database functions, which the engine does not compute, keep the values the file stored,
// whatever their criteria blocks hold (blank, a number, a text, an error): LibreOffice computes
// them, and the engine's save of LibreOffice's file keeps its results.
TEST(FormulasInLibreOffice, DatabaseFunctionsKeepTheirStoredValues) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    // A table with its header in A1:B5, and criteria blocks on its first column in D1:G2.
    sheet->cells(1, 1).setLiteral(u"Name"_s);
    sheet->cells(1, 2).setLiteral(u"Amount"_s);
    // Two texts and two numbers, one of them 0, so that a blank criterion can be told from a
    // criterion of 0.
    const Value keys[] = {u"a"_s, u"b"_s, 0, 1};
    for (int i = 0; i < 4; ++i) {
        sheet->cells(i + 2, 1).setValue(keys[i]);
        // The amounts are 1, 2, 4 and 8: each choice of rows has its own sum, so a total tells
        // which rows were taken.
        sheet->cells(i + 2, 2).setValue(Value(1 << i));
    }
    // A criteria block applies to the table column whose header it repeats, so D1 to G1 all say
    // Name.
    for (int column = 4; column <= 7; ++column)
        sheet->cells(1, column).setLiteral(u"Name"_s);
    // D2 is left blank on purpose; E2, F2 and G2 hold the number, the text and the error.
    sheet->cells(2, 5).setValue(Value(0));
    sheet->cells(2, 6).setLiteral(u"a"_s);
    sheet->cells(2, 7).setFormula(u"=1/0"_s);
    const QStringList formulas{u"=DSUM(A1:B5,\"Amount\",D1:D2)"_s, u"=DSUM(A1:B5,2,E1:E2)"_s,
                               u"=DCOUNT(A1:B5,\"Amount\",F1:F2)"_s,
                               u"=DAVERAGE(A1:B5,\"Amount\",G1:G2)"_s,
                               u"=DGET(A1:B5,\"Amount\",F1:F2)"_s};
    // The formulas go to column I, clear of the table in A1:B5 and the criteria in D1:G2.
    for (int i = 0; i < formulas.size(); ++i)
        sheet->cells(i + 1, 9).setFormula(formulas[i]);
    const QString ours = dir.filePath(u"criteria.xlsx"_s);
    book->saveAs(ours);
    QString log;
    const QString theirs = testsupport::recalculatedXlsx(ours, dir.filePath(u"lo"_s), log);
    // An empty path means that there is no recalculated file; the log, filled by the call, tells
    // why.
    ASSERT_FALSE(theirs.isEmpty()) << log.toStdString();

    auto other = io::makeApplication();
    auto fromLibreOffice = other->open(theirs);
    const QString warnings = fromLibreOffice->openWarnings().join(u'\n');
    // Opening the file must also warn about each function by name, so the user learns which
    // results are kept and not computed.
    for (const char16_t* name : {u"DSUM", u"DCOUNT", u"DAVERAGE", u"DGET"})
        EXPECT_TRUE(warnings.contains(QString::fromUtf16(name))) << warnings.toStdString();
    // LibreOffice's results as the engine loaded them, the reference for the comparison after the
    // second save.
    std::vector<Value> stored;
    for (int i = 0; i < formulas.size(); ++i)
        stored.push_back(fromLibreOffice->sheet(1)->cellStore().find(i + 1, 9)->value);
    // The four amounts add up to 15. A blank taken for 0 would match row 4 alone and give 4.
    EXPECT_EQ(stored[0], Value(15)) << "a blank criterion takes every row";
    // DCOUNT with the criterion "a" finds row 2 alone.
    EXPECT_EQ(stored[2], Value(1));
    const QString resaved = dir.filePath(u"resaved.xlsx"_s);
    fromLibreOffice->saveAs(resaved);
    auto third = io::makeApplication();
    auto back = third->open(resaved);
    // Compared without a tolerance: the values are carried over, so they must come back exactly as
    // they were, including the error criterion's result.
    for (int i = 0; i < formulas.size(); ++i)
        EXPECT_EQ(back->sheet(1)->cellValue(i + 1, 9), stored[std::size_t(i)])
            << formulas[i].toStdString();
}
