// ⑧ on an arrangement of three grid pages: the print sheets hold the tables of every page, side
// by side as the pages join, not the first page's alone.

#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/PrintSheetsCommand.h"
#include "features/printsheets/PrintBook.h"
#include "features/printsheets/PrintSheets.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "install/Installation.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "xl/crypto/ProtectionHash.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A wedding made from the installed master with one table on each of `boxes` of the 27-column
// grid, its seat-input sheets and layout built by the dialog's 「3.席次入力」.
std::unique_ptr<benchmarks::ProgramSession> arrangedEvent(const QString& path,
                                                          const tableplan::PlanParameters& plan,
                                                          std::initializer_list<int> boxes) {
    const QString master = QDir(testsupport::installationFolder())
                               .filePath(installation::masterFile(installation::Mode::Wedding));
    EXPECT_TRUE(QFile::copy(master, path));
    auto session = benchmarks::ProgramSession::withoutEvent(path);
    session->openEvent();
    app::wiring::WindowlessArrangement windowless(session->state, session->commands, plan, {});
    tableplan::Arrangement& arrangement = windowless.arrangement();
    EXPECT_TRUE(arrangement.load());
    for (int box : boxes)
        arrangement.clickBox(box);
    session->planner.answer(ui::Answer::Ok).answer(ui::Answer::Yes); // the layout drawn too
    arrangement.generateSeatSheet();
    return session;
}

} // namespace

TEST(PrintSheetsRoad, AnArrangementOfThreePagesPrintsTheTablesOfEveryPage) {
    QTemporaryDir folder;
    // Tables 1, 2 and 3 in the first grid row of pages 1, 2 and 3.
    const auto session = arrangedEvent(QDir(folder.path()).filePath(u"三頁.xlsx"_s),
                                       tableplan::threePagePlan(), {3, 140, 276});
    xl::Workbook& book = session->edited();
    ASSERT_TRUE(book.names().find(u"TblArea3"_s))
        << session->planner.texts.join(u" / "_s).toStdString();
    const binding::EditedFileScope edited(session->state.bindings);
    session->state.bindings.iniFileSet();
    const printsheets::PrintBook printBook = app::wiring::printSheetsBook(session->state);
    EXPECT_TRUE(printBook.layout.joinsPages);
    printsheets::PrintSheets dialog(printBook, session->planner);
    dialog.load();
    ASSERT_TRUE(dialog.build(printsheets::PrintSheet::Chart))
        << session->planner.texts.join(u" / "_s).toStdString();
    // A name shown in each table's block of its own page's seat-input sheet is the name its
    // chart block prints (the standard sheets read "3.席次入力" alone, at the chart's own columns).
    for (int table = 1; table <= 3; ++table) {
        const xl::Range seats = book.names().find(u"TblArea%1"_s.arg(table))->refersToRange();
        seats.cells(3, 4).setValue(u"試験 卓%1"_s.arg(table));
    }
    for (int table = 1; table <= 3; ++table) {
        const xl::Name* block = book.names().find(u"PrintTblArea%1"_s.arg(table));
        ASSERT_TRUE(block) << table;
        const xl::Range chart = block->refersToRange();
        EXPECT_EQ(chart.cells(3, 2).text(), u"試験 卓%1"_s.arg(table)) << table;
    }
}

TEST(PrintSheetsRoad, AnArrangementOfOnePagePrintsWithTheStandardSheets) {
    QTemporaryDir folder;
    const auto session = arrangedEvent(QDir(folder.path()).filePath(u"標準.xlsx"_s),
                                       tableplan::standardPlan(), {3, 5});
    ASSERT_TRUE(session->edited().names().find(u"TblArea2"_s));
    const binding::EditedFileScope edited(session->state.bindings);
    session->state.bindings.iniFileSet();
    EXPECT_FALSE(app::wiring::printSheetsBook(session->state).layout.joinsPages);
}

// The program binds the event and the environment before the print sheets' window opens, which
// checks each sheet's password once in the session. The commands then protect and unprotect the
// sheets and "管理" with the records the binding checked: a build that made a new record would
// spin a password's hash (100,000 rounds, some 30 ms) in every command. The serving table is
// built twice, the second replacing the first.
TEST(PrintSheetsRoad, TheSheetsOfABoundSessionAreBuiltWithoutHashingAPasswordAgain) {
    QTemporaryDir folder;
    const auto session = arrangedEvent(QDir(folder.path()).filePath(u"保護.xlsx"_s),
                                       tableplan::standardPlan(), {3, 5});
    ASSERT_TRUE(session->edited().names().find(u"TblArea2"_s));
    const binding::EditedFileScope edited(session->state.bindings);
    session->state.bindings.iniFileSet();
    printsheets::PrintSheets dialog(app::wiring::printSheetsBook(session->state), session->planner);
    dialog.load();
    for (const printsheets::PrintSheet which :
         {printsheets::PrintSheet::Chart, printsheets::PrintSheet::Serving,
          printsheets::PrintSheet::GiftOrder, printsheets::PrintSheet::Serving}) {
        const quint64 before = xl::crypto::saltedHashesComputed();
        session->planner.answer(ui::Answer::Ok);
        ASSERT_TRUE(dialog.build(which)) << session->planner.texts.join(u" / "_s).toStdString();
        EXPECT_EQ(xl::crypto::saltedHashesComputed(), before) << int(which);
    }
}
