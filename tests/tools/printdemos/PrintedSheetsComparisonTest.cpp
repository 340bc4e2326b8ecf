// Every printed sheet of the installed demos and of the banquet of 200 tables, and the chart and
// the gift order of the largest event, as LibreOffice printed them for the tests
// (the fixture printed_sheets), against the program's own print of the
// same sheet of the same saved event: the same number of pages, every word on the same page, within
// 3 mm of where LibreOffice puts it and at a type size within 10 % of LibreOffice's.

#include "OwnPrints.h"
#include "PrintedEvents.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A word of LibreOffice's print of a sheet of one event that the program places otherwise.
struct PlacedOtherwise {
    QStringView sheet;
    QStringView word;
};

struct ComparedEvent {
    const char* label;
    QString name;
    std::vector<PlacedOtherwise> placedOtherwise = {};
};

void PrintTo(const ComparedEvent& event, std::ostream* out) {
    *out << event.label;
}

class PrintedSheetsComparison : public ::testing::TestWithParam<ComparedEvent> {};

TEST_P(PrintedSheetsComparison, EveryPrintedSheetPrintsAsLibreOfficePrintsIt) {
    if (!testing_printed::toolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    const QString event = GetParam().name;
    const auto& sheets = testing_printed::printedSheets(event);
    ASSERT_FALSE(sheets.empty());
    testing_printed::OwnPrints ours(
        QDir(QStringLiteral(FESTERIA_PRINTED_FOLDER)).filePath(event + u".xlsx"_s));
    for (const testing_printed::PrintedSheet& sheet : sheets) {
        const auto& otherwise = GetParam().placedOtherwise;
        const QStringList faults =
            ours.differencesFrom(sheet.name, sheet.pages, [&](const QString& word) {
                return std::any_of(otherwise.begin(), otherwise.end(),
                                   [&](const PlacedOtherwise& o) {
                                       return o.sheet == sheet.name && o.word == word;
                                   });
            });
        EXPECT_TRUE(faults.isEmpty()) << sheet.name.toStdString() << ":\n"
                                      << faults.mid(0, 20).join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, PrintedSheetsComparison,
    ::testing::Values(ComparedEvent{"Wedding", testing_printed::kWedding},
                      ComparedEvent{"Banquet", testing_printed::kBanquet},
                      ComparedEvent{"LinkedWedding", testing_printed::kLinkedWedding},
                      ComparedEvent{"SimulatedWedding", testing_printed::kSimulatedWedding},
                      // The venues on the chart, shrunk to fit I:Q: LibreOffice shrinks them
                      // a tenth further than the cells need (docs/decisions.md, "Printing:
                      // where the program's pages and LibreOffice's differ").
                      ComparedEvent{"GoldenWedding",
                                    testing_printed::kGoldenWedding,
                                    {{u"3.1席次表(印刷用)", u"レストラン"},
                                     {u"3.1席次表(印刷用)", u"ル・シエル"}}},
                      ComparedEvent{"Ceremony", testing_printed::kCeremony},
                      // Its chart and gift order alone
                      // (testing_printed::largestWeddingSheets; docs/decisions.md, "Printing:
                      // where the program's pages and LibreOffice's differ").
                      ComparedEvent{"LargestWedding", testing_printed::kLargestWedding}),
    [](const ::testing::TestParamInfo<ComparedEvent>& event) {
        return std::string(event.param.label);
    });

} // namespace
