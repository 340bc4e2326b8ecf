#pragma once

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/FormalDinner.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tableplan_testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString& line) override { lines << line; }
    void note(const QString& line) override { lines << line; }
    QStringList lines;
};

// The view of a test: counts what the arrangement asked of its window and answers the
// move-or-delete dialog with `moveAnswer`.
struct RecordingView : tableplan::ArrangementView {
    void refresh() override { ++refreshes; }
    void setCommandsEnabled(bool on) override { commandsEnabled = on; }
    void askMoveOrDelete() override {
        ++moveDialogs;
        if (moveAnswer)
            moveAnswer();
    }
    void showSavingMessage() override { ++savingMessages; }
    void showLayoutMessage(bool shown) override { layoutMessageShown = shown; }
    void showDrawingProgress(int tablesLeft) override { drawingProgress = tablesLeft; }
    void setDialogEnabled(bool on) override { dialogEnabled = on; }

    std::function<void()> moveAnswer;
    int refreshes = 0;
    int moveDialogs = 0;
    int savingMessages = 0;
    bool commandsEnabled = true;
    bool layoutMessageShown = false;
    int drawingProgress = -1;
    bool dialogEnabled = true;
};

// A drawing that records its calls.
struct RecordingDrawing : tableplan::LayoutDrawing {
    bool readyToDraw() override {
        calls << QStringLiteral("check");
        return ready;
    }
    bool drawHeadTable() override {
        calls << QStringLiteral("head");
        return !refuseHead;
    }
    bool drawGuestTables() override {
        calls << QStringLiteral("guests");
        if (failGuests)
            throw xl::Error(1004, QStringLiteral("the workbook was closed"));
        return !refuseGuests;
    }
    void applyChairAttributes() override { calls << QStringLiteral("chairs"); }
    void clearDrawing() override {
        calls << QStringLiteral("clear");
        if (onClear)
            onClear();
    }
    void resetDrawnTotals() override { calls << QStringLiteral("totals"); }
    bool ready = true;
    bool failGuests = false;
    bool refuseHead = false;   // the head table's drawing refuses its inputs
    bool refuseGuests = false; // the guest tables' drawing refuses its inputs
    std::function<void()> onClear;
    QStringList calls;
};

// A generator that saves through the dialog as the real one does, and counts its runs.
struct RecordingGenerator : tableplan::SeatSheetGenerator {
    void generate(tableplan::Arrangement& dialog) override {
        ++runs;
        silentRuns += dialog.silentRecover() ? 1 : 0;
        dialog.save();
    }
    int runs = 0;
    int silentRuns = 0;
};

// An engine instance without files holding an edited seating-plan workbook and an environment
// workbook, both bound by name as the start-up binds them, and the arrangement over them.
class ArrangementTest : public ::testing::Test {
protected:
    ArrangementTest();
    ~ArrangementTest() override;

    // The fixture's collaborators, every one filled: each records that it was reached.
    tableplan::Collaborators collaborators();
    // The arrangement of the standard dialog with the fixture's collaborators.
    tableplan::Arrangement& arrangement();
    // Loads it; the test fails when the loading fails.
    tableplan::Arrangement& loaded();

    xl::Worksheet& sheet(QStringView name) const;
    xl::Value at(QStringView sheetName, QStringView address) const;
    xl::Worksheet& store() const;
    // A stored table in row number + 5 (K to R) as a saved arrangement holds it.
    void storeTable(int number, int box, int linkType = 1, int linkCount = 1);
    // Guests first .. first + seats − 1 seated at table `number` in the store.
    void seatGuests(int number, int first, int seats);
    // A block named TblArea<table> on "3.席次入力" whose first cell is at (row, column).
    void nameBlock(const QString& name, int row, int column);

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    QuietLog log;
    // An instance that reads and writes files, so that a test can save and reopen.
    xl::Application app{std::make_shared<xl::io::XlsxFileHandler>()};
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> environment;
    std::shared_ptr<xl::Workbook> edited;
    tables::SharedArrangement shared;
    RecordingView view;
    RecordingDrawing drawing;
    RecordingGenerator generator;
    QStringList history;
    int openerClosed = 0;
    QStringList reached; // the other parts the dialog reached, in order

private:
    std::unique_ptr<tableplan::Arrangement> arrangement_;
};

// Sheet passwords for the tests' workbooks.
const installation::SheetPasswords& testPasswords();

// Formal-dinner collaborators with `drawing` and every other part doing nothing; a test
// replaces the ones it watches.
tableplan::FormalDinnerCollaborators formalCollaborators(tableplan::LayoutDrawing& drawing);

} // namespace tableplan_testing
