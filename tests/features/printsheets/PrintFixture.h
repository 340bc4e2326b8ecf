#pragma once

// A demo event for the print sheets' tests: the wedding master and environment workbook that the
// build installed, filled with an event whose tables stand on the arrangement grid, its seat-input
// sheet made by the seat-input generator at the arrangement dialog's column width and row height,
// one drawn group per table on the layout sheet, and the print sheets' controller over it with a
// scripted prompt. By default 12 tables of 8 seats; the other events are made by the shapes below.

#include "features/printsheets/PrintSheets.h"
#include "install/DemoEvents.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace printsheets::testing {

// An event's tables and guests, and the grid rows whose blocks stand half a block to the right.
struct FixtureEvent {
    install::DemoEvent event;
    std::vector<int> shiftedRows;
    int designCode = 1;
};

// Twelve tables, four a grid row on rows 1, 3 and 5, every other column; row 3 is shifted, table
// 6 is two tables linked across and table 11 two stacked.
FixtureEvent twelveTables();
// A wedding of `tables` tables of `seats` seats, `perRow` side by side a grid row in neighbouring
// grid columns, every other grid row, every seat taken by a guest.
FixtureEvent packedEvent(int tables, int perRow, int seats = 8);
// A wedding of tables at the grid places given (row, column), `seats` a table, every seat taken.
// With `longNames`, four- and five-kanji surnames, three-kanji given names and titles of up to 24
// characters; else two-kanji names and a short title.
struct GridPlace {
    int row = 1;
    int column = 1;
};
FixtureEvent placedEvent(const std::vector<GridPlace>& places, int seats, bool longNames);

class PrintFixture : public ::testing::Test {
protected:
    PrintFixture();
    explicit PrintFixture(const FixtureEvent& shape);
    ~PrintFixture() override;

    // The controller's opening and a confirmed build.
    void open();
    bool buildConfirmed(PrintSheet sheet);

    xl::Worksheet& sheet(QStringView name) const;
    std::string formula(QStringView sheetName, int row, int column) const;
    xl::Value value(QStringView sheetName, QStringView a1) const;
    int sheetIndex(QStringView name) const;

    std::unique_ptr<xl::Application> engine;
    std::shared_ptr<xl::Workbook> event;
    std::shared_ptr<xl::Workbook> environment;
    ui::testing::ScriptedPrompt prompt;
    std::unique_ptr<PrintSheets> controller;
    // The default event's.
    static constexpr int kTables = 12;
    static constexpr int kSeats = 8;
};

} // namespace printsheets::testing
