#pragma once

#include "features/seatplan/SeatPlan.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/core/Value.h"
#include "xl/model/Application.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace installation {
class SheetPasswords;
}

namespace seatplan_testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// The window of a test: records what the editor asked of it.
struct RecordingView : seatplan::SeatPlanView {
    void refresh() override { ++refreshes; }
    void showSeatWarning(int seat, bool on) override { warnings.emplace_back(seat, on); }
    void closeWindow() override { closed = true; }

    int refreshes = 0;
    std::vector<std::pair<int, bool>> warnings;
    bool closed = false;
};

// The demo wedding "Demo-婚礼-配列型" as the installation writes it from the wedding master (the
// one the build installed): eight tables of eight seats, both sides' guests seated at them in the
// guest list, the seat blocks of sheet 1 still empty. The edited workbook is bound as the editor's
// opener binds it.
class SeatPlanTest : public ::testing::Test {
protected:
    SeatPlanTest();
    ~SeatPlanTest() override;

    // The editor over the bound workbook, opened; the test fails when the opening fails.
    seatplan::SeatPlan& opened();
    seatplan::SeatPlan& editor();

    xl::Worksheet& sheet1() const;
    xl::Worksheet& guests() const;
    xl::Worksheet& store() const;
    // The row of guest `number`, found by its number.
    int rowOf(int number) const;
    xl::Value tableOf(int number) const;
    xl::Value seatOf(int number) const;
    // The guest number in seat `seat` of table `table`'s block on sheet 1.
    xl::Value blockSeat(int table, int seat) const;
    // Guests whom the guest list seats at `table`, by seat (0: none).
    std::vector<int> guestsAt(int table) const;
    // Types the numbers into seats 1 to 12 (an empty text empties a box).
    void typeSeats(const QStringList& ids);
    // Every seat of the table's block holds the guest whom the guest list seats there.
    void expectBlockAgreesWithList(int table) const;
    // Sorts the guest list by name, so that no guest stands in the row of its number.
    void sortGuestsByName();

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    QuietLog log;
    xl::Application app;
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> book;
    guests::GuestColumns columns;
    RecordingView view;

private:
    std::unique_ptr<seatplan::SeatPlan> editor_;
};

// The installation's sheet passwords, which protect the demo's sheets.
const installation::SheetPasswords& testPasswords();

} // namespace seatplan_testing
