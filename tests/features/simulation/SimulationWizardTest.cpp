#include "SimulationFixture.h"
#include "features/simulation/SideSheets.h"
#include "features/simulation/SimulationTexts.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/ConditionalAppearance.h"
#include "xl/model/Range.h"
#include "xl/model/Window.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace simulation;
using namespace simulation_testing;
using binding::names::kSekiji;
using binding::names::kSyoutai;
using binding::names::kTblZokusei;

namespace {

class SimulationWizardTest : public SimulationTest {
protected:
    // Steps ① and ② on the demo event; the test fails when either does not pass.
    void readAndCheck() {
        wizard().readGuestList();
        ASSERT_EQ(wizard().state(), WizardState::Input) << view.status.toStdString();
        wizard().checkAndStore();
        ASSERT_EQ(wizard().state(), WizardState::Layout)
            << prompt.messageTexts().join(u'|').toStdString();
    }

    // The side sheet's column as texts, rows 4 down to the last guest.
    QStringList sideColumn(QStringView sheetName, int column) {
        xl::Worksheet& side = sheet(sheetName);
        QStringList texts;
        for (int row = kFirstSideRow; !side.cellValue(row, 2).isEmpty(); ++row)
            texts.append(side.cellValue(row, column).toString());
        return texts;
    }

    // Every guest number found in a seat cell of the blocks, with how often.
    std::map<int, int> seatedInBlocks() {
        std::map<int, int> seen;
        xl::Worksheet& seats = sheet(kSekiji);
        const xl::Range used = seats.usedRange();
        for (int row = used.row(); row < used.row() + used.rowCount(); ++row)
            for (int column = used.column(); column < used.column() + used.columnCount();
                 ++column) {
                const xl::Value v = seats.cellValue(row, column);
                if (v.isNumber())
                    ++seen[int(v.number())];
            }
        return seen;
    }
};

TEST_F(SimulationWizardTest, StepOneListsEachSidesAttendingGuestsCountsThemAndOpensStepTwo) {
    fillGuests(80);
    wizard().readGuestList();
    EXPECT_EQ(wizard().state(), WizardState::Input);
    EXPECT_EQ(view.status, texts::kStateInput);
    // The side sheets stand in front of "3.席次入力", groom first.
    QStringList names;
    for (const auto& s : edited->sheets())
        names.append(s->name());
    EXPECT_EQ(names.indexOf(u"2.1新郎側"_s) + 1, names.indexOf(u"2.2新婦側"_s));
    EXPECT_EQ(names.indexOf(u"2.2新婦側"_s) + 1, names.indexOf(kSekiji.toString()));
    // Guests 5 to 80: 38 on each side; C2 counts them through the looked-up names.
    EXPECT_EQ(sheet(kGroomSheet).range(u"C2"_s).value(), xl::Value(38));
    EXPECT_EQ(sheet(kBrideSheet).range(u"C2"_s).value(), xl::Value(38));
    EXPECT_EQ(sheet(kGroomSheet).range(u"A1"_s).value(), xl::Value(u"新郎側"_s));
    // Sorted by the group's reading: 会社 (かいしゃ), 親戚 (しんせき), 友人 (ゆうじん).
    const QStringList groups = sideColumn(kGroomSheet, 6);
    QStringList runs;
    for (const QString& group : groups)
        if (runs.isEmpty() || runs.last() != group)
            runs.append(group);
    EXPECT_EQ(runs, (QStringList{u"会社"_s, u"親戚"_s, u"友人"_s}));
    // Every guest counted: the check mark stands in every row.
    for (const QString& mark : sideColumn(kGroomSheet, 10))
        EXPECT_EQ(mark, u"TRUE");
    const SideGrid& groom = wizard().grid().side(Side::Groom);
    EXPECT_EQ(groom.countTotal.text, u"38");
    EXPECT_FALSE(groom.countMismatch);
    // The relative's rank is the position of the relationship in the order list.
    EXPECT_EQ(sideColumn(kGroomSheet, 8)[groups.indexOf(u"親戚"_s)], u"1");
    // Guests of honour share seat order 1 with the friends' row.
    EXPECT_EQ(groom.rows[0].order.text, u"1");
    EXPECT_EQ(groom.rows[1].order.text, u"1");
    EXPECT_EQ(groom.rows[2].order.text, u"2");
}

TEST_F(SimulationWizardTest, AGuestNoRowCountsKeepsStepOneOpenWithTheMismatch) {
    fillGuests(40);
    sheet(kSyoutai).cells(guestRow(7), 15).setLiteral(u"9.近所"_s); // guest 7 is on the groom side
    wizard().readGuestList();
    EXPECT_EQ(wizard().state(), WizardState::Read);
    EXPECT_EQ(view.status, texts::kMismatchGroom);
    EXPECT_TRUE(view.gridLocked);
    EXPECT_EQ(view.mismatch, std::make_pair(true, false));
    // The uncounted guest's group and priority show rose, the counted guests' light turquoise.
    xl::Worksheet& groomSheet = sheet(kGroomSheet);
    const QStringList numbers = sideColumn(kGroomSheet, 2);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const xl::DifferentialFormat shown =
            xl::conditionalFormatAt(groomSheet, {kFirstSideRow + int(i), 7});
        ASSERT_TRUE(shown.fill) << i;
        const bool uncounted = numbers[i] == u"7";
        EXPECT_EQ(shown.fill->color, xl::Color::fromColorIndex(uncounted ? 38 : 34)) << i;
    }
    prompt.answer(ui::Answer::Ok);
    wizard().checkAndStore();
    ASSERT_FALSE(prompt.messageTexts().isEmpty());
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(texts::kCheckMismatchGroom));
    EXPECT_EQ(wizard().state(), WizardState::Read);
}

// The mismatch says 「ピンク色の招待者の情報を修正後に…」: the guests it means show rose across
// their row, wherever the side window is scrolled (their group and priority alone were off the
// window's edge), and the planner is taken to the first of them in the groom's window (a mend:
// docs/decisions.md, "The simulation shows its uncounted guests and takes the planner to them").
TEST_F(SimulationWizardTest, AMismatchShowsItsGuestsRowsRoseAndTakesThePlannerToTheFirst) {
    fillGuests(80);
    sheet(kSyoutai).cells(guestRow(71), 15).setLiteral(u"9.近所"_s); // on the groom side
    sheet(kSyoutai).cells(guestRow(73), 15).setLiteral(u"9.近所"_s);
    wizard().readGuestList();
    ASSERT_EQ(view.mismatch, std::make_pair(true, false));
    xl::Worksheet& groomSheet = sheet(kGroomSheet);
    const QStringList numbers = sideColumn(kGroomSheet, 2);
    const int first =
        kFirstSideRow + int(std::min(numbers.indexOf(u"71"_s), numbers.indexOf(u"73"_s)));
    for (const int column : {1, 3, 9}) { // the number, the name, the side: A, C, I
        const xl::DifferentialFormat shown = xl::conditionalFormatAt(groomSheet, {first, column});
        ASSERT_TRUE(shown.fill) << column;
        EXPECT_EQ(shown.fill->color, xl::Color::fromColorIndex(38)) << column;
    }
    EXPECT_FALSE(xl::conditionalFormatAt(groomSheet, {kFirstSideRow, 3}).fill)
        << "a counted guest's name keeps its look";
    const xl::Window shownWindow = *app.activeWindow();
    EXPECT_EQ(shownWindow.caption(), edited->name() + u":1"_s);
    EXPECT_EQ(shownWindow.activeSheet()->name(), kGroomSheet);
    EXPECT_EQ(groomSheet.view().activeCell, (xl::CellPos{first, 3}));
    EXPECT_LE(shownWindow.scrollRow(), first);
    EXPECT_GE(shownWindow.scrollRow(), first - 3);
}

// Guests typed with a side and attendance but without a group or priority belong to no grid
// row: neither side counts any of them, and step ① names both sides' mismatch.
TEST_F(SimulationWizardTest, GuestsWithoutAGroupLeaveBothSidesUncountedAndStepOneOpen) {
    fillGuests(20);
    for (int g = 5; g <= 20; ++g) {
        sheet(kSyoutai).cells(guestRow(g), 14).clearContents();
        sheet(kSyoutai).cells(guestRow(g), 15).clearContents();
    }
    wizard().readGuestList();
    EXPECT_EQ(wizard().state(), WizardState::Read);
    EXPECT_EQ(view.status, texts::kMismatchBoth);
    EXPECT_EQ(view.mismatch, std::make_pair(true, true));
    EXPECT_EQ(sheet(kGroomSheet).range(u"C2"_s).value(), xl::Value(8));
    for (const Side side : {Side::Groom, Side::Bride})
        EXPECT_EQ(wizard().grid().side(side).countTotal.text, u"0");
}

TEST_F(SimulationWizardTest, StepOneRefusesAListWithOnlyThePrincipals) {
    prompt.answer(ui::Answer::Ok);
    wizard().readGuestList();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kNoGuests.toString()});
    EXPECT_EQ(edited->sheets().size(), 6u);
}

TEST_F(SimulationWizardTest, AListBeyondTheGridsLimitsStaysAtStepOne) {
    fillGuests(20);
    xl::Worksheet& lists = sheet(binding::names::kShikijo);
    for (int k = 0; k < 11; ++k)
        lists.cells(265 + k, 8).setLiteral(u"5.叔父%1"_s.arg(k));
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    wizard().readGuestList();
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{texts::kTooManyEntries.toString(), texts::kStepFailed.toString()}));
    EXPECT_EQ(wizard().state(), WizardState::Read);
}

// After a failed step ① a later run lays out the grid again but makes no side sheets until the
// window is loaded again.
TEST_F(SimulationWizardTest, AfterAFailedReadTheSideSheetsWaitForTheWindowToBeReopened) {
    fillGuests(20);
    xl::Worksheet& lists = sheet(binding::names::kShikijo);
    for (int k = 0; k < 11; ++k)
        lists.cells(265 + k, 8).setLiteral(u"5.叔父%1"_s.arg(k));
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    wizard().readGuestList();
    ASSERT_EQ(wizard().state(), WizardState::Read);
    {
        const binding::EditedFileScope bound(bindings); // the wizard protected the sheets again
        lists.range(u"H265:H275").clearContents();
    }
    wizard().readGuestList();
    EXPECT_FALSE(edited->findSheet(kGroomSheet.toString())) << "the side sheets are skipped";
    EXPECT_EQ(prompt.messageTexts().size(), 2) << "no further message";

    wizard().load();
    wizard().readGuestList();
    EXPECT_TRUE(edited->findSheet(kGroomSheet.toString()));
    EXPECT_EQ(wizard().state(), WizardState::Input);
}

TEST_F(SimulationWizardTest, StepTwoGivesEachGuestTheSeatOrderOfTheRowThatCountedIt) {
    fillGuests(80);
    readAndCheck();
    const SideGrid& groom = wizard().grid().side(Side::Groom);
    // The group texts sort 会社 before 友人, the settings list 友人 first: orders follow the rows.
    const QStringList groups = sideColumn(kGroomSheet, 6);
    const QStringList priorities = sideColumn(kGroomSheet, 7);
    const QStringList orders = sideColumn(kGroomSheet, 11);
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const std::optional<int> row =
            countingRow(wizard().grid().rows(), groups[i], priorities[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(orders[i], groom.rows[std::size_t(*row)].order.text) << i;
    }
    QList<int> numeric;
    for (const QString& order : orders)
        numeric.append(order.toInt());
    EXPECT_TRUE(std::is_sorted(numeric.begin(), numeric.end()));
    xl::Worksheet& store = sheet(kTblZokusei);
    EXPECT_EQ(store.range(u"DE3"_s).value().toString(), groom.tableTotal.text);
    EXPECT_EQ(store.range(u"DF3"_s).value().toString(),
              wizard().grid().side(Side::Bride).tableTotal.text);
    EXPECT_EQ(wizard().groomTables(), groom.tableTotal.text.toInt());
    EXPECT_TRUE(view.baseLocked);
}

TEST_F(SimulationWizardTest, StepTwoRefusesASideShortOfChairs) {
    fillGuests(40);
    wizard().readGuestList();
    for (SideRow& row : wizard().grid().side(Side::Bride).rows)
        if (!row.tables.text.isEmpty())
            row.tables.text = u"0"_s;
    prompt.answer(ui::Answer::Ok);
    wizard().checkAndStore();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kChairsShortBride.toString()});
    EXPECT_EQ(wizard().state(), WizardState::Input);
}

// Every build fills the neighbours: an empty one is refused where the wizard is built, not when
// the planner reaches its step.
TEST_F(SimulationWizardTest, AnEmptyNeighbourIsRefusedWhereTheWizardIsBuilt) {
    using Clear = void (*)(SimulationCollaborators&);
    const Clear clears[] = {[](SimulationCollaborators& c) { c.layout = nullptr; },
                            [](SimulationCollaborators& c) { c.guestCheck = nullptr; },
                            [](SimulationCollaborators& c) {
                                c.setSimulationMode = nullptr;
                            }};
    for (std::size_t i = 0; i < std::size(clears); ++i) {
        SimulationCollaborators given = collaborators;
        clears[i](given);
        EXPECT_THROW(SimulationWizard(bindings, settings, given), std::invalid_argument)
            << "neighbour " << i;
    }
    EXPECT_NO_THROW(SimulationWizard(bindings, settings, collaborators));
}

TEST_F(SimulationWizardTest, TheWizardSetsTheSharedSimulationFlagFromItsStartToItsEnd) {
    fillGuests(20);
    wizard();
    EXPECT_TRUE(simulationMode);
    readAndCheck();
    wizard().layout();
    EXPECT_TRUE(simulationMode);
    wizard().end();
    EXPECT_FALSE(simulationMode);
}

struct SeatingCase {
    const char* what;
    bool headTable;
    bool goBetween;
};

// The status line follows the work of steps ① and ④: the group rows, each side sheet, every row
// read, the formats, each group counted on each side, each side's guests seated and every guest
// row whose number goes into its seat cell.
TEST_F(SimulationWizardTest, TheStatusLineShowsTheProgressOfTheSteps) {
    fillGuests(80);
    layOutTables(8, 8);
    readAndCheck();
    wizard().layout();
    ASSERT_EQ(wizard().state(), WizardState::Seat);
    wizard().seatGuests();
    const int first = columns.firstRow();
    const QStringList expected{
        texts::kGroupRowsSetting.toString(),
        texts::kGroomSheetMaking.toString(),
        texts::kBrideSheetMaking.toString(),
        texts::kReading.toString() + QString::number(first),
        texts::kReading.toString() + QString::number(guestRow(80)),
        texts::kFormatting.toString(),
        texts::kCountingGroom.toString() + u"1"_s,
        texts::kCountingGroom.toString() + u"2"_s,
        texts::kCountingBride.toString() + u"1"_s,
        texts::kSeatingGroom.toString() + u"1"_s,
        texts::kSeatingBride.toString() + u"1"_s,
        texts::kSeatCells.toString() + QString::number(guestRow(80)),
        texts::kSeatingDone.toString(),
    };
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = view.statuses.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString();
        at = std::max(at, found);
    }
}

class StepFour : public SimulationWizardTest, public ::testing::WithParamInterface<SeatingCase> {};

TEST_P(StepFour, SeatsEveryAttendingGuestOnceInTheGuestListAndTheSeatCells) {
    const SeatingCase& c = GetParam();
    settings.headTable = c.headTable;
    int checksWithTheWindowHidden = 0;
    collaborators.guestCheck = [this, &checksWithTheWindowHidden] {
        ++guestChecks;
        checksWithTheWindowHidden += !view.visible;
    };
    if (c.goBetween)
        sheet(binding::names::kKihonWedding).range(u"D9"_s).setLiteral(u"山田"_s);
    fillGuests(80);
    layOutTables(8, 8);
    // A guest who does not attend but held a seat from earlier work loses it.
    xl::Worksheet& guests = sheet(kSyoutai);
    guests.cells(guestRow(80), columns.attendance()).clearContents();
    guests.cells(guestRow(80), columns.table()).setValue(3);
    guests.cells(guestRow(80), columns.seat()).setValue(2);
    readAndCheck();
    wizard().layout();
    ASSERT_EQ(wizard().state(), WizardState::Seat);

    wizard().seatGuests();
    wizard().seatGuests(); // a second run seats nobody twice
    EXPECT_EQ(guestChecks, 2);
    EXPECT_EQ(checksWithTheWindowHidden, 2);
    EXPECT_TRUE(view.visible && view.modeless);
    EXPECT_EQ(view.status, texts::kSeatingDone);

    std::set<std::pair<int, int>> taken;
    int seated = 0;
    for (int g = 1; g <= 80; ++g) {
        const xl::Value table = guests.cellValue(guestRow(g), columns.table());
        const xl::Value seat = guests.cellValue(guestRow(g), columns.seat());
        const bool principal = g <= (c.goBetween ? 4 : 2);
        const bool expected = g >= 5 ? g != 80 : (!c.headTable && principal);
        EXPECT_EQ(table.isNumber(), expected) << c.what << " guest " << g;
        if (!table.isNumber())
            continue;
        ++seated;
        EXPECT_TRUE(taken.insert({int(table.number()), int(seat.number())}).second)
            << c.what << " guest " << g;
    }
    const std::map<int, int> inBlocks = seatedInBlocks();
    EXPECT_EQ(int(inBlocks.size()), seated) << c.what;
    for (const auto& [number, times] : inBlocks)
        EXPECT_EQ(times, 1) << c.what << " guest " << number;
    // The side sheet keeps the table and chair given to each guest.
    const QStringList tables = sideColumn(kGroomSheet, 12);
    const QStringList guestNumbers = sideColumn(kGroomSheet, 2);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const int row = guestRow(guestNumbers[i].toInt());
        EXPECT_EQ(tables[i], guests.cellValue(row, columns.table()).toString()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StepFour,
                         ::testing::Values(SeatingCase{"head table", true, false},
                                           SeatingCase{"no head table, no go-between", false,
                                                       false},
                                           SeatingCase{"no head table, go-between", false, true}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(SimulationWizardTest, StepFourWithoutALayoutSaysSo) {
    fillGuests(20);
    readAndCheck();
    prompt.answer(ui::Answer::Ok);
    wizard().seatGuests();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kNoLayout.toString()});
    EXPECT_EQ(guestChecks, 0);
}

TEST_F(SimulationWizardTest, BackReturnsStepByStepAndUnlocksTheBaseAtStepTwo) {
    fillGuests(20);
    layOutTables(4, 8);
    readAndCheck();
    wizard().layout();
    EXPECT_EQ(wizard().state(), WizardState::Seat);
    wizard().back();
    EXPECT_EQ(wizard().state(), WizardState::Layout);
    wizard().back();
    EXPECT_EQ(wizard().state(), WizardState::Input);
    EXPECT_FALSE(view.baseLocked);
    wizard().back();
    EXPECT_EQ(view.status, texts::kStateRead);
}

} // namespace

namespace {

TEST_F(SimulationWizardTest, AWorkbookClosedMidwayEndsTheStepWithTheWarning) {
    fillGuests(20);
    wizard().readGuestList();
    edited->sheet(u"2.1新郎側"_s)->deleteSheet();
    view.enabled = false;
    prompt.answer(ui::Answer::Ok);
    wizard().checkAndStore();
    EXPECT_EQ(prompt.messageTexts(), QStringList{ui::fileClosedMessage()});
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(wizard().state(), WizardState::Input);
}

} // namespace

namespace {

TEST_F(SimulationWizardTest, TheWizardWorksInTheA1StyleAndPutsAnR1C1StyleBackAtItsEnd) {
    app.setReferenceStyle(xl::ReferenceStyle::R1C1);
    fillGuests(20);
    wizard().readGuestList();
    EXPECT_EQ(app.referenceStyle(), xl::ReferenceStyle::A1);
    EXPECT_EQ(wizard().state(), WizardState::Input);
    wizard().end();
    EXPECT_EQ(app.referenceStyle(), xl::ReferenceStyle::R1C1);
}

} // namespace

namespace {

TEST_F(SimulationWizardTest, ReadingTheGuestListAgainRebuildsTheProtectedSideSheets) {
    fillGuests(30);
    readAndCheck();
    wizard().back();
    wizard().back();
    ASSERT_EQ(wizard().state(), WizardState::Read);
    wizard().readGuestList();
    EXPECT_EQ(wizard().state(), WizardState::Input);
    int sideSheets = 0;
    for (const auto& s : edited->sheets())
        sideSheets += s->name().startsWith(u"2.1") || s->name().startsWith(u"2.2") ? 1 : 0;
    EXPECT_EQ(sideSheets, 2);
    // The new sheets carry no seat orders of the earlier step ②.
    EXPECT_TRUE(sheet(kGroomSheet).range(u"K4"_s).value().isEmpty());
    EXPECT_TRUE(sheet(kGroomSheet).protection().contents);
}

} // namespace

namespace {

QStringList windowSheets(xl::Application& app) {
    QStringList shown;
    for (const xl::Window& w : app.windows())
        shown.append(w.caption().section(u':', 1) + u'=' + w.activeSheet()->name());
    return shown;
}

TEST_F(SimulationWizardTest, TheSideSheetsShowInThreeWindowsUntilStepTwo) {
    fillGuests(30);
    wizard().readGuestList();
    EXPECT_TRUE(wizard().sideWindowsOpen());
    EXPECT_EQ(windowSheets(app),
              (QStringList{u"1=2.1新郎側"_s, u"2=2.2新婦側"_s, u"3=2.招待者一覧"_s}));
    EXPECT_EQ(app.window(edited->name() + u":1"_s).splitColumn(), 2);
    EXPECT_TRUE(app.window(edited->name() + u":1"_s).isActive());
    wizard().showSheet(SheetOption::SeatInput);
    EXPECT_EQ(windowSheets(app).last(), u"3=3.席次入力");
    EXPECT_EQ(app.window(edited->name() + u":3"_s).zoom(), 75);
    wizard().checkAndStore();
    EXPECT_FALSE(wizard().sideWindowsOpen());
    EXPECT_EQ(app.windows().size(), 1u);
    wizard().back(); // to step ②: the windows again
    EXPECT_EQ(app.windows().size(), 3u);
    wizard().end();
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(edited->activeSheet()->name(), kSekiji.toString());
}

} // namespace
