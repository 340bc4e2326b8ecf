// A few small generated events made from the installed masters by the program's own commands and
// printed by LibreOffice one sheet a PDF, as `scripts/print-demos --generated` prints them, each
// printed sheet checked against the print goals (tools/printdemos/PrintVerdicts.h). The goals that
// faults being mended now keep from holding are marked with their reasons; the mark fails the
// test once its goal holds. The PDFs of a failed case are kept, and the test names their folder.

#include "OwnPrints.h"
#include "support/KnownFault.h"
#include "support/LibreOffice.h"
#include "tools/printdemos/GeneratedEvents.h"
#include "tools/printdemos/PrintVerdicts.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace faults = printdemos::faults;

struct KnownFault {
    QStringView fault;
    QStringView sheet;
    const char* reason;
};

// A word of LibreOffice's print of a sheet that the program breaks into lines otherwise: a
// wrapped cell breaks at a space or between kanji and kana by the Japanese line-breaking rules
// where LibreOffice breaks inside a name or a run of kanji; or a long text shrunk to fit that
// LibreOffice shrinks further (docs/decisions.md, "Printing: where the program's pages and
// LibreOffice's differ").
struct WrappedOtherwise {
    QStringView sheet;
    QStringView word;
};

struct PrintCase {
    const char* label;
    unsigned seed;
    int number;
    std::vector<KnownFault> known;
    std::vector<WrappedOtherwise> wrappedOtherwise = {};
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.label << " (gen-" << c.seed << "-" << c.number << ")";
}

constexpr QStringView kChart = u"3.1席次表(印刷用)";
constexpr QStringView kServing = u"3.2配膳表";
constexpr QStringView kPlaceCards = u"4.席札";
constexpr QStringView kLayout = u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ";

class GeneratedEventPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(GeneratedEventPrint, EveryPrintedSheetMeetsThePrintGoals) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    const PrintCase& c = GetParam();
    const printdemos::GeneratedEvent generated = printdemos::generatedEvent(c.seed, c.number);
    SCOPED_TRACE(generated.description.toStdString());
    const printdemos::EventContents contents = printdemos::contentsOf(generated.demo);
    ASSERT_LE(contents.tables, 15) << "a small event keeps the test within its time";

    QTemporaryDir folder;
    const printdemos::PrintedEvent printed =
        printdemos::printDemo(generated.demo, folder.path(), 1, false);
    EXPECT_TRUE(printed.told.warnings.isEmpty()) << printed.told.warnings.join(u'\n').toStdString();
    EXPECT_TRUE(printed.failures.isEmpty()) << printed.failures.join(u'\n').toStdString();
    ASSERT_FALSE(printed.pdfs.isEmpty());

    // Each goal missed, by the fault and the sheet; and each sheet printed by the program's own
    // renderer against LibreOffice's print of it, as PrintedSheetsComparisonTest compares them.
    std::map<std::pair<QString, QString>, QString> missed;
    testing_printed::OwnPrints ours(printed.eventFile);
    for (const printdemos::PrintedPdf& pdf : printed.pdfs) {
        const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf.pdf);
        EXPECT_FALSE(pages.isEmpty()) << pdf.sheet.toStdString() << " printed no page";
        if (pdf.kind) {
            const QStringList faults =
                ours.differencesFrom(pdf.sheet, pages, [&](const QString& word) {
                    return std::any_of(c.wrappedOtherwise.begin(), c.wrappedOtherwise.end(),
                                       [&](const WrappedOtherwise& w) {
                                           return w.sheet == pdf.sheet && w.word == word;
                                       });
                });
            EXPECT_TRUE(faults.isEmpty())
                << pdf.sheet.toStdString() << " as LibreOffice prints it:\n"
                << faults.mid(0, 20).join(u'\n').toStdString();
        }
        for (const printdemos::Verdict& v :
             printdemos::verdictsOf(contents, pdf.sheet, pdf.kind, pages, pdf.areas))
            missed[{v.fault, v.sheet}] = u"%1 (%2)"_s.arg(v.detail).arg(v.count);
    }
    for (const KnownFault& known : c.known) {
        const auto found = missed.find({known.fault.toString(), known.sheet.toString()});
        const bool holds = found == missed.end();
        EXPECT_GOAL_WITH_KNOWN_FAULT(holds, known.reason)
            << known.sheet.toString().toStdString() << ": " << known.fault.toString().toStdString()
            << ": " << (holds ? std::string() : found->second.toStdString());
        if (!holds)
            missed.erase(found);
    }
    for (const auto& [where, detail] : missed)
        ADD_FAILURE() << where.second.toStdString() << ": " << where.first.toStdString() << ": "
                      << detail.toStdString();
    if (::testing::Test::HasFailure()) {
        folder.setAutoRemove(false);
        std::cout << "the printed sheets stay in " << folder.path().toStdString() << std::endl;
    }
}

// Two small events of the standard road and of the formal dinner's (the large grid's road prints
// in the goal tests' banquet of 200 tables), within the time a test of the suite may take.
INSTANTIATE_TEST_SUITE_P(
    Events, GeneratedEventPrint,
    ::testing::Values(
        // One table of a wedding with the head table.
        PrintCase{"OneTableWedding",
                  1,
                  2,
                  {},
                  {{kChart, u"由美"},
                   {kChart, u"子"},
                   {kChart, u"くん"},
                   {kServing, u"武者小路"},
                   {kServing, u"由美"},
                   {kServing, u"子"},
                   {kServing, u"くん"}}},
        // Nine tables of twelve seats, three linked, the last in reading order across two
        // grid columns: its drawing below its parts pushed the chart, chosen for one A3 page,
        // onto 4 A4 pages (docs/decisions.md, "The chart's scale counts its drawings").
        // Its long names with "ちゃん" take two lines on the chart, where LibreOffice would
        // shrink them under 8 points on one (docs/decisions.md, "The chart's long names allow
        // for LibreOffice's narrower fit"), broken by LibreOffice inside the honorific.
        PrintCase{"NineTablesTheLastLinkedAcross",
                  23,
                  111,
                  {},
                  {{kServing, u"ち"}, {kChart, u"ちゃ"}, {kChart, u"ん"}}},
        // Three tables of sixteen seats, table names of up to ten characters
        // and titles of up to 24.
        PrintCase{"FormalDinnerOfThreeTables",
                  1,
                  10,
                  {},
                  {{kChart, u"第二営業"},
                   {kChart, u"第二営業部部長代理"},
                   {kChart, u"兼務大学時"},
                   {kChart, u"フェステリア食品東日本"},
                   {kChart, u"営業本部第二営業部"},
                   // Long titles wrapped in their narrow cells, broken by
                   // LibreOffice inside the runs of kanji and katakana.
                   {kChart, u"式会社フェステリア食品東日"},
                   {kChart, u"本営業本部第二営業"},
                   {kChart, u"食品東日本営業本部第二営業"},
                   {kChart, u"部部長代理兼務大学時"},
                   {kChart, u"日本営業本部第二営業部"},
                   {kChart, u"部長代理兼務大"},
                   {kChart, u"フェステリア食品東日本営業"},
                   {kChart, u"本部第二営業部部長代"},
                   {kChart, u"リア食品東日本営業本部第二"},
                   // Titles that LibreOffice would shrink under 6 points on one
                   // line take two lines (docs/decisions.md, "The chart's long
                   // names allow for LibreOffice's narrower fit"), broken
                   // likewise.
                   {kChart, u"食品東日本営業本部第二"},
                   {kChart, u"営業部"},
                   {kChart, u"フェステリア食品東日"},
                   {kChart, u"本営業本部第二営業部"},
                   {kChart, u"部長代"},
                   {kChart, u"営業本部第二営業部部長"},
                   {kChart, u"代理兼"},
                   {kChart, u"株式会社フェステリア食"},
                   // Titles and relations shrunk to fit their merged
                   // cells: LibreOffice shrinks them a tenth further than
                   // their cells need, ending short of the cells' edge.
                   {kChart, u"食品東日本営業本部第二営業部"},
                   {kChart, u"理兼務大学時代友人叔父"},
                   {kChart, u"営業本部第二営業部部長代理兼"},
                   // The place cards' long titles, shrunk to fit: smaller
                   // in LibreOffice's print, so that they start further in.
                   {kPlaceCards, u"フェステリア食品東日本営業本部第二営業部部長代"},
                   {kPlaceCards, u"食品東日本営業本部第二営業部部長代理兼務大学時"},
                   {kServing, u"カトレア"},
                   {kServing, u"萩藍松竹"},
                   {kServing, u"竹3葵梅"},
                   {kServing, u"柊菫松桜"},
                   {kServing, u"ガーベラ"},
                   {kServing, u"杏杏柊桐"},
                   // The same names in the layout's narrow circles: the shapes'
                   // texts keep a run of katakana whole, where LibreOffice
                   // breaks after the last character that fits.
                   {kLayout, u"ア萩藍"},
                   {kLayout, u"松竹"},
                   {kLayout, u"ラ杏杏"},
                   {kLayout, u"柊桐萩"},
                   // A name of three lines in a circle, its lines closer
                   // together than LibreOffice's, which it spaces by the
                   // height of the face standing in for the sheet's
                   // (docs/decisions.md, "A shape's lines are spaced by
                   // their type's size").
                   {kLayout, u"梅柊菫"},
                   {kLayout, u"松桜"},
                   // The chart's quarter-turned names, in groups drawn 2.18 times
                   // their size: three a line across the table's depth in
                   // LibreOffice's print, which its insets leave room for two
                   // (docs/decisions.md, "A turned text's margins stay on its
                   // shape's sides").
                   {kChart, u"ア萩藍"},
                   {kChart, u"ラ杏杏"}}}),
    [](const ::testing::TestParamInfo<PrintCase>& c) { return std::string(c.param.label); });

} // namespace
