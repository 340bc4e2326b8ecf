// The save that copies the parts nothing changed (xl/io/KeptPackage.h) on the installed events,
// worked as a planner works them in sessions of the program: the file opened and bound, the
// seat-input generation (③), the guest-information check (⑥), a guest moved to another seat in
// the seat plan editor and random edits of the object model, each followed by a save written
// both ways; every few steps the session ends and the next opens the file the last one saved.
// The package the save writes is, part by part, the one written anew, and LibreOffice and
// openpyxl read the same from both. A seeded, bounded number of cases runs by default;
// FESTERIA_PASS_THROUGH_CASES asks for more.

#include "app/state/Settings.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/GuestInfoCheck.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/seatplan/SeatPlan.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "support/PackageParts.h"
#include "support/SamePackagesInOtherReaders.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/CellAddress.h"
#include "xl/io/PassThroughEdits.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using benchmarks::ProgramSession;

namespace {

// ③ 「3.席次入力」 of the standard dialog over the event's stored arrangement.
void seatInputSheet(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    app::wiring::WindowlessArrangement windowless(session.state, session.commands,
                                                  tableplan::standardPlan(), [](const QString&) {});
    if (windowless.arrangement().load())
        windowless.arrangement().generateSeatSheet();
}

// ⑥ as the main window runs it.
void guestCheck(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    guestcheck::runCheckCommand(guestcheck::CheckSheets::fromBound(session.state.bindings.edited),
                                app::wiring::guestCheckSettings(session.state, true),
                                session.planner, {});
}

// The first guest of table 1 to seat 12 of the last table, in the seat plan editor.
void moveOneGuest(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    seatplan::SeatPlan editor(session.state.bindings.edited,
                              app::guestColumns(session.state.settings.guestColMap));
    if (!editor.open())
        return;
    const QString guest = editor.guestId(1);
    editor.chooseTable(int(editor.tableList().size()) - 1);
    editor.typeGuestId(seatplan::kSeats, guest);
    editor.update();
    editor.registerSeats();
}

// Edits of the object model as a command makes them, inside the binding.
void modelEdit(ProgramSession& session, std::mt19937& random) {
    const binding::EditedFileScope edited(session.state.bindings);
    passthrough::applyRandomEdit(session.edited(), random);
}

struct Saved {
    QByteArray anew, copied;
    QStringList clocks;
};

// The installed event saved once as the program saves it: a drawing read from a file and written
// again may differ from it by a rounding of its extents (an EMU), which the save that copies the
// drawing does not make. From this file on, the two saves write the same drawing.
QString savedOnce(const QString& event, const QTemporaryDir& folder) {
    auto app = xl::io::makeApplication();
    auto book = app->open(event, {.readOnly = true, .password = {}, .writePassword = {}});
    const QString path = folder.filePath(u"installed.xlsx"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(xl::io::writeXlsx(*book, xl::io::PartReuse::WriteAll));
    book->close();
    return path;
}

// The cells that compute the clock: a reader that computes on loading gives them its own time.
QStringList clockCells(const xl::Workbook& book) {
    QStringList cells;
    for (const auto& sheet : book.sheets())
        sheet->cellStore().forEach(
            xl::Rect{1, 1, xl::kMaxRows, xl::kMaxColumns}, [&](int row, const xl::Cell& cell) {
                if (cell.formula && book.calculation().formulas().at(cell.formula)->isVolatile())
                    cells << sheet->name() + u'!' + xl::columnLetters(cell.column) +
                                 QString::number(row);
            });
    return cells;
}

// The parts that differ, where a drawing part that differs only as one more reading and writing
// of it changes it is the same: a drawing's extents read from a file and written again may move
// by an EMU (a rounding of the drawing's reader), which the copying save does not make, as it
// keeps the drawing as the file has it.
QStringList differingBeyondDrawingRounding(const QByteArray& anew, const QByteArray& copied) {
    QStringList differ = testsupport::differingParts(anew, copied);
    if (std::none_of(differ.begin(), differ.end(),
                     [](const QString& part) { return part.startsWith(u"xl/drawings/"_s); }))
        return differ;
    auto app = xl::io::makeApplication();
    const QStringList again = testsupport::differingParts(
        xl::io::writeXlsx(*xl::io::readXlsx(*app, anew), xl::io::PartReuse::WriteAll),
        xl::io::writeXlsx(*xl::io::readXlsx(*app, copied), xl::io::PartReuse::WriteAll));
    differ.removeIf([&](const QString& part) {
        return part.startsWith(u"xl/drawings/"_s) && !again.contains(part);
    });
    return differ;
}

class Case {
public:
    Case(const QString& event, unsigned seed)
        : random_(seed)
        , session_(std::make_unique<ProgramSession>(savedOnce(event, folder_))) {}

    // Runs `step`, then saves both ways and compares; the step's name goes into what a failure
    // says.
    template <typename Step> bool run(const QString& name, Step step) {
        done_ << name;
        step(*session_);
        saved_.anew = xl::io::writeXlsx(session_->edited(), xl::io::PartReuse::WriteAll);
        session_->edited().save(); // the planner's save: copies what did not change
        QFile file(session_->eventPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        saved_.copied = file.readAll();
        saved_.clocks = clockCells(session_->edited());
        const QStringList differ = differingBeyondDrawingRounding(saved_.anew, saved_.copied);
        EXPECT_TRUE(differ.isEmpty()) << "after " << done_.join(u", "_s).toStdString() << ": "
                                      << differ.join(u", "_s).toStdString();
        if (!differ.isEmpty() && qEnvironmentVariableIsSet("KEEP_TEST_FILES")) {
            QFile a(u"/tmp/pts-anew.xlsx"_s), b(u"/tmp/pts-copied.xlsx"_s);
            if (a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly)) {
                a.write(saved_.anew);
                b.write(saved_.copied);
            }
        }
        return differ.isEmpty();
    }
    // The session ends and the next opens the file it saved.
    void openAgain() {
        const QString kept = folder_.filePath(u"event.xlsx"_s);
        QFile::remove(kept);
        QFile::copy(session_->eventPath(), kept);
        session_.reset();
        session_ = std::make_unique<ProgramSession>(kept);
        done_ << u"(opened again)"_s;
    }
    std::mt19937& random() { return random_; }
    const Saved& saved() const { return saved_; }

private:
    QTemporaryDir folder_;
    std::mt19937 random_;
    std::unique_ptr<ProgramSession> session_;
    QStringList done_;
    Saved saved_;
};

// A planner's work on the installed event `fileName`, as a case of the property.
Saved workOn(const QString& fileName, unsigned seed, int edits) {
    Case c(QDir(testsupport::installationFolder()).filePath(fileName), seed);
    if (!c.run(u"opened"_s, [](ProgramSession&) {}) || !c.run(u"③"_s, seatInputSheet) ||
        !c.run(u"⑥"_s, guestCheck))
        return c.saved();
    c.openAgain();
    if (!c.run(u"a guest moved"_s, moveOneGuest))
        return c.saved();
    for (int i = 0; i < edits; ++i) {
        if (!c.run(u"model edit"_s, [&](ProgramSession& s) { modelEdit(s, c.random()); }))
            break;
        if (std::uniform_int_distribution<int>(0, 3)(c.random()) == 0)
            c.openAgain();
    }
    return c.saved();
}

const QStringList kEvents{u"Demo-婚礼-配列型.xlsx"_s, u"Demo-宴会-金婚式.xlsx"_s};

} // namespace

TEST(PassThroughSessions, EachSaveOfAPlannersWorkWritesWhatASaveWritingAllWrites) {
    const int cases = passthrough::caseCount(1);
    for (const QString& event : kEvents)
        for (int c = 0; c < cases; ++c)
            workOn(event, 100 + unsigned(c), 6);
}

TEST(PassThroughSessions, OtherReadersReadTheSavedEventsAsTheEventsWrittenAnew) {
    if (!testsupport::openpyxlAvailable())
        GTEST_SKIP() << "openpyxl is not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    QStringList clocks;
    for (int n = 0; n < kEvents.size(); ++n) {
        const Saved saved = workOn(kEvents[n], 7 + unsigned(n), 2);
        pairs.emplace_back(saved.anew, saved.copied);
        clocks << saved.clocks;
    }
    const QString differences = testsupport::differencesInOtherReaders(pairs, clocks, dir.path());
    EXPECT_TRUE(differences.isEmpty()) << differences.toStdString();
}
