#include "MapCheck.h"
#include "install/CellMaps.h"
#include "install/DemoEvents.h"
#include "install/GuestListLayout.h"
#include "install/Installation.h"
#include "support/FullCalculation.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/tables/TableNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace install;

namespace {

struct InstalledWorkbook {
    QString file;
    const WorkbookMap& (*map)();
    std::optional<Mode> mode;
    bool filledByPlanner; // a demo: the map's empty cells hold the event
    // A demo that the build's guest check ran on with no head table drawn: the check gave the
    // principals' rows the guests' table-name lookup in place of the head table's name.
    bool principalsLookUpTheirTable = false;
};

void PrintTo(const InstalledWorkbook& w, std::ostream* os) {
    *os << w.file.toStdString();
}

std::vector<InstalledWorkbook> installedWorkbooks() {
    std::vector<InstalledWorkbook> books{
        {installation::environmentFile(), environmentMap, std::nullopt, false},
        {installation::masterFile(Mode::Wedding), masterMap, Mode::Wedding, false},
        {installation::masterFile(Mode::Banquet), masterMap, Mode::Banquet, false},
        {installation::basicInfoFile(), basicInfoMap, std::nullopt, false},
        {installation::basicInfoSampleFile(), basicInfoMap, std::nullopt, false},
    };
    for (const DemoEvent& event : demoEvents()) {
        const bool checked = !event.tables.empty();
        const bool headTable = event.mode == Mode::Wedding && event.headTable;
        books.push_back({event.fileName, masterMap, event.mode, true, checked && !headTable});
    }
    return books;
}

class InstalledWorkbookTest : public ::testing::TestWithParam<InstalledWorkbook> {};

// Every sheet, cell, name and protection of the cell map is what the built workbook holds.
TEST_P(InstalledWorkbookTest, HoldsEveryCellAndNameOfItsCellMap) {
    const InstalledWorkbook& w = GetParam();
    const SheetPasswords passwords =
        SheetPasswords::readFile(QStringLiteral(FESTERIA_SHEET_PASSWORDS));
    auto app = xl::io::makeApplication();
    auto book = app->open(programFile(w.file));
    MapCheck check{w.mode, !w.filledByPlanner, &passwords, {}, {}};
    if (w.filledByPlanner)
        check.hiddenBySaving = sheetsHiddenOnSaving();
    if (w.principalsLookUpTheirTable) {
        const SheetMap& guests = w.map().sheet(u"2.招待者一覧");
        const auto lookup =
            std::find_if(guests.cells.begin(), guests.cells.end(),
                         [](const CellEntry& e) { return e.address == u"AF8:AF1003"; });
        ASSERT_NE(lookup, guests.cells.end());
        check.rewritten.push_back({guests.name,
                                   {guestlist::kFirstPrincipalRow, guestlist::TableName,
                                    guestlist::kFirstGuestRow - 1, guestlist::TableName},
                                   *lookup});
    }
    const QStringList differences = check.differences(*book, w.map());
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences, the first:\n"
                                       << differences.mid(0, 20).join(u'\n').toStdString();
}

// The installed files are the engine's own: opened, their formulas keep the values they were
// saved with instead of being computed again, and those are what computing every formula anew
// gives (the clock held still, so that NOW reads the same both times).
TEST_P(InstalledWorkbookTest, OpensWithTheValuesAFullCalculationGives) {
    auto app = xl::io::makeApplication();
    const QDateTime now = QDateTime::currentDateTime();
    app->setClock([now] { return now; });
    auto book = app->open(programFile(GetParam().file));
    const std::size_t toCompute = book->calculation().calculator().dirtyCount();
    const testsupport::FullCalculationCheck check = testsupport::compareWithFullCalculation(*book);
    if (check.formulaCells > 0) {
        EXPECT_LT(toCompute, check.formulaCells / 2) << "the stored values were not kept";
    }
    EXPECT_TRUE(check.differences.isEmpty())
        << check.differences.size() << " differences, the first:\n"
        << check.differences.mid(0, 20).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ProgramFolder, InstalledWorkbookTest,
                         ::testing::ValuesIn(installedWorkbooks()));

TEST(Installation, WritesEveryFileThatTheFirstRunCopies) {
    for (const QString& name : Installation::fileNames())
        EXPECT_TRUE(QFile::exists(programFile(name))) << name.toStdString();
}

TEST(Installation, KeepsTheSheetPasswordsReadableByTheirOwnerOnly) {
    const QString copy = programFile(installation::passwordsFile());
    EXPECT_EQ(QFile::permissions(copy) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile original(QStringLiteral(FESTERIA_SHEET_PASSWORDS)), installed(copy);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), installed.readAll());
}

// The drop-down lists offer what the planner chooses from: the venues of "6.式場・料理他" on
// sheet 1, the two ways to write the go-between, and the banquet's own classifications.
TEST(Installation, GivesTheDropDownListsTheirChoices) {
    auto app = xl::io::makeApplication();
    auto wedding = app->open(programFile(installation::masterFile(Mode::Wedding)));
    EXPECT_EQ(wedding->sheet(1)->range(u"D14").validation().formula1(), u"=式場名リスト");
    EXPECT_EQ(wedding->sheet(u"6.式場・料理他"_s)->range(u"E106").validation().formula1(),
              u"媒酌,媒妁");
    EXPECT_EQ(wedding->sheet(u"2.招待者一覧"_s)->range(u"K1003").validation().formula1(),
              u"新郎側,新婦側");
    auto banquet = app->open(programFile(installation::masterFile(Mode::Banquet)));
    EXPECT_EQ(banquet->sheet(u"2.招待者一覧"_s)->range(u"K8").validation().formula1(),
              u"=分類リスト");
}

// A guest at any table of the large grid's 625 is shown its table's name: the planner's name for
// tables 1 to 135, the number beyond, never an error nor the optional fields' lists that stand
// in column R's rows 255 to 286. The arrangement dialogs, the simulation layout and the place
// cards name every table the same.
TEST(Installation, NamesTheTablesOfTheLargeGridInTheGuestList) {
    const SheetPasswords passwords =
        SheetPasswords::readFile(QStringLiteral(FESTERIA_SHEET_PASSWORDS));
    auto app = xl::io::makeApplication();
    for (const Mode mode : {Mode::Wedding, Mode::Banquet}) {
        auto master = app->open(programFile(installation::masterFile(mode)));
        xl::Worksheet& guests = *master->sheet(u"2.招待者一覧"_s);
        guests.unprotect(passwords.password(SheetRole::GuestLists));
        xl::Worksheet& venue = *master->sheet(u"6.式場・料理他"_s);
        venue.range(u"R5").setValue(u"桜"_s);
        const std::pair<int, QString> tables[] = {{2, u"桜"_s},    {135, u"135"_s},
                                                  {136, u"136"_s}, {252, u"252"_s},
                                                  {283, u"283"_s}, {625, u"625"_s}};
        int row = guestlist::kFirstGuestRow;
        for (const auto& [table, name] : tables)
            guests.cells(row++, guestlist::TableNumber).setValue(double(table));
        row = guestlist::kFirstGuestRow;
        for (const auto& [table, name] : tables) {
            EXPECT_EQ(guests.cells(row++, guestlist::TableName).value(), xl::Value(name))
                << "table " << table;
            EXPECT_EQ(tables::tableNameValue(venue, table), xl::Value(name)) << "table " << table;
        }
    }
}

} // namespace

// A large event's four-digit guest numbers showed as "###" in the seat cells of the seat-input
// sheet: every seat cell the planner types a guest number into, and the dish totals, shrink to fit.
TEST(Installation, TheSeatInputSheetShrinksLargeNumbersToFitTheirCells) {
    auto app = xl::io::makeApplication();
    auto book = app->open(programFile(u"Demo-婚礼-配列型.xlsx"_s));
    xl::Worksheet& seats = *book->sheet(u"3.席次入力"_s);
    int seatCells = 0;
    for (int row = 18; row <= 60; ++row) {
        for (int column = 3; column <= 120; ++column) {
            xl::Range cell = seats.cells(row, column);
            if (cell.locked())
                continue;
            ++seatCells;
            EXPECT_TRUE(cell.shrinkToFit()) << cell.address().toStdString();
        }
    }
    EXPECT_GT(seatCells, 8);
    EXPECT_TRUE(seats.range(u"X12"_s).shrinkToFit()) << "the dish total";
}

// The ceremony and reception dates of sheet 1 showed "#############" in the date settings' era
// form with two-digit months and days (令和09年12月28日), wider than their cells: they shrink.
TEST(Installation, SheetOnesDatesShrinkToFitTheirCells) {
    auto app = xl::io::makeApplication();
    for (const Mode mode : {Mode::Wedding, Mode::Banquet}) {
        auto master = app->open(programFile(installation::masterFile(mode)));
        for (const QStringView date : {u"D12", u"D15"})
            EXPECT_TRUE(master->sheet(1)->range(date).shrinkToFit())
                << date.toString().toStdString();
    }
}

// The rosters' 16-point titles in row 1 were cut at the top on the screen at the standard row
// height; the roster commands copy the first page's heights to every further page.
TEST(Installation, TheRostersTitleRowsHoldTheirTitlesWhole) {
    auto app = xl::io::makeApplication();
    auto master = app->open(programFile(installation::masterFile(Mode::Wedding)));
    const std::pair<QString, int> titles[] = {
        {u"10.ご親族リスト"_s, 1}, {u"11.受付名簿"_s, 1}, {u"12.宿泊名簿"_s, 2}};
    for (const auto& [roster, row] : titles) {
        xl::Worksheet& sheet = *master->sheet(roster);
        const double titleSize = sheet.cells(row, 1).font().size();
        EXPECT_GE(titleSize, 16.0) << roster.toStdString();
        EXPECT_GE(sheet.rowHeight(row), titleSize * 1.3) << roster.toStdString();
    }
}
