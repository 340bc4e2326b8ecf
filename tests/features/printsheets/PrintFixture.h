#pragma once

// A demo event of 12 tables for the print sheets' tests: the wedding master and environment
// workbook that the build installed, filled with an event whose tables stand on the
// arrangement grid, its seat-input sheet made by the seat-input generator, one drawn group per
// table on the layout sheet, and the print sheets' controller over it with a scripted prompt.

#include "features/printsheets/PrintSheets.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"

#include <gtest/gtest.h>
#include <memory>

namespace printsheets::testing {

class PrintFixture : public ::testing::Test {
protected:
    PrintFixture();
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
    static constexpr int kTables = 12;
    static constexpr int kSeats = 8;
};

} // namespace printsheets::testing
