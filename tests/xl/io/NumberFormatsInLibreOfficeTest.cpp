#include "support/LibreOffice.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// TEXT(value, code) for codes of every kind: sections and conditions, placeholders, dates,
// times and elapsed times, texts.
struct TextCase {
    const char16_t* value; // as written in the formula
    const char16_t* code;
};
const TextCase kTextCases[] = {
    {u"5", u"[<10]#\" Wow\""},
    {u"-5", u"[<10]#\" Wow\""},
    {u"15", u"[<10]#\" Wow\""},
    {u"15", u"[<10]#\" Wow\";#\" big\""},
    {u"5", u"[>=5]\"hi\";[<5]\"lo\""},
    {u"3", u"[>=5]\"hi\";[<5]\"lo\""},
    {u"150", u"[>100]0.0;[<-100]-0.0;0"},
    {u"7", u"[>100]0.0;[<-100]-0.0;0"},
    {u"0.75", u"h:mm am/pm"},
    {u"0.25", u"hh:mm:ss am/pm"},
    {u"0.75", u"h:mm AM/PM"},
    {u"0.75", u"h:mm a/p"},
    {u"0.75", u"h:mm A/P"},
    {u"1.5", u"[h]"},
    {u"1.5", u"[m]"},
    {u"1.5", u"[s]"},
    {u"1.5", u"[h]:mm"},
    {u"0.5", u"[h]:mm:ss.00"},
    {u"60.5", u"[mm]:ss"},
    {u"1.5", u"[h] \"hours\""},
    {u"45296", u"yyyy/mm/dd"},
    {u"45296.75", u"yyyy-mm-dd hh:mm:ss"},
    {u"45296", u"ddd dddd mmm mmmm"},
    {u"45296", u"d-mmm-yy"},
    {u"45296", u"[$-409]mmmm d, yyyy"},
    {u"\"abc\"", u";;;\"hi\""},
    {u"\"abc\"", u"\"x\"@\"y\""},
    {u"\"x\"", u"0;0;0;@\"!\""},
    {u"TRUE", u";;;\"hi\""},
    {u"TRUE", u"0.00"},
    {u"FALSE", u"@"},
    {u"1234.5678", u"#,##0.00"},
    {u"0.5", u"0%"},
    {u"1234.5", u"0.0E+00"},
    {u"1234.5", u"##0.0E+0"},
    {u"0.333", u"# ?/?"},
    {u"1.25", u"# ?\?/?\?"}, // "?\?" keeps "??/" from reading as a trigraph
    {u"-1.25", u"# ?/?"},
    {u"0.1", u"# ?\?/100"},
    {u"2.27", u"# ?/10"},
    {u"0", u"0;-0;\"zero\""},
    {u"-3", u"0;(0)"},
    {u"12", u"000"},
    {u"1.5", u"#.##"},
    {u"2", u"#.##"},
    {u"0.5", u"#"},
    {u"1000000", u"#,##0,,\"M\""},
    {u"12.345", u"0.0?"},
    {u"3", u"0 \"items\""},
    {u"2.5", u"0"},
    {u"-2.5", u"0"},
    {u"1.005", u"0.00"},
    {u"0.1", u"General"},
    {u"0.5125", u"ss:mm"},
    {u"0.5125", u"s m"},
    {u"1.5125", u"[h] h"},
    {u"1.5125", u"[h]:mm h"},
    {u"1.5125", u"[s] ss"},
    {u"1.5125", u"[h] ss"},
    {u"1209384", u"00.00E+00"},
    {u"123", u"00.00E+00"},
    {u"1234", u"00.00E+00"},
    {u"12345", u"#00.00E+00"},
    {u"12345678", u"##00.00E+00"},
    {u"0.000000000000123457", u"#0.0E+0"},
    {u"0.05", u"0.00E+00%"},
    {u"5", u""},
    {u"0", u""},
    {u"\"abc\"", u""},
};

// Where LibreOffice departs from the spreadsheet application, the engine follows the application:
// A/P keeps the letter as written (LibreOffice: lower case), a "." with no digit after it stays,
// TRUE and FALSE are no numbers (LibreOffice has no booleans: TEXT sees 1 and 0), and a percent
// sign beside an exponent shows without scaling (LibreOffice refuses the code).
struct TextDeparture {
    TextCase of;
    const char16_t* application;
};
const TextDeparture kTextDepartures[] = {
    {{u"0.75", u"h:mm A/P"}, u"6:00 P"}, {{u"2", u"#.##"}, u"2."},
    {{u"TRUE", u";;;\"hi\""}, u"hi"},    {{u"TRUE", u"0.00"}, u"TRUE"},
    {{u"FALSE", u"@"}, u"FALSE"},        {{u"0.05", u"0.00E+00%"}, u"5.00E-02%"},
};

const char16_t* applicationTextOf(const TextCase& c) {
    for (const TextDeparture& d : kTextDepartures)
        if (QStringView(d.of.value) == QStringView(c.value) &&
            QStringView(d.of.code) == QStringView(c.code))
            return d.application;
    return nullptr;
}

QString textFormula(const TextCase& c) {
    return u"=TEXT(%1,\"%2\")"_s.arg(QString::fromUtf16(c.value),
                                     QString::fromUtf16(c.code).replace(u"\""_s, u"\"\""_s));
}

} // namespace

// The engine computes TEXT for each code in workbooks of both date systems; LibreOffice computes
// them again from the formulas alone; every text agrees.
TEST(NumberFormatsInLibreOffice, TextGivesWhatLibreOfficeGives) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    QStringList files;
    std::vector<std::shared_ptr<Workbook>> books;
    for (const bool date1904 : {false, true}) {
        auto book = app->addWorkbook();
        book->setDate1904(date1904);
        auto sheet = book->sheet(1);
        int row = 1;
        for (const TextCase& c : kTextCases)
            sheet->cells(row++, 1).setFormula(textFormula(c));
        files << dir.filePath(date1904 ? u"texts1904.xlsx"_s : u"texts1900.xlsx"_s);
        book->saveAs(files.back());
        books.push_back(book);
    }
    const QString outFolder = dir.filePath(u"lo"_s);
    QDir().mkpath(outFolder);
    const QString log = testsupport::convertWithLibreOffice(files, u"xlsx:Calc MS Excel 2007 XML"_s,
                                                            outFolder, true);

    auto other = io::makeApplication();
    for (std::size_t b = 0; b < books.size(); ++b) {
        const QString theirs = QDir(outFolder).filePath(QFileInfo(files[qsizetype(b)]).fileName());
        ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
        // LibreOffice's file carries its own results, which reading it gives back.
        auto back = other->open(theirs);
        ASSERT_EQ(back->date1904(), books[b]->date1904());
        auto theirSheet = back->sheet(1);
        int row = 1;
        for (const TextCase& c : kTextCases) {
            const Value mine = books[b]->sheet(1)->cellValue(row, 1);
            const Cell* cell = theirSheet->cellStore().find(row, 1);
            const Value lo = cell ? cell->value : Value();
            const char16_t* application = applicationTextOf(c);
            const Value expected = application ? Value(QString::fromUtf16(application)) : lo;
            EXPECT_EQ(mine, expected)
                << textFormula(c).toStdString() << (books[b]->date1904() ? " (1904)" : "")
                << ": engine " << mine.toString().toStdString() << ", LibreOffice "
                << lo.toString().toStdString();
            ++row;
        }
    }
}
