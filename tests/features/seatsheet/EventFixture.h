#pragma once

// A small event for the generator's tests: an edited workbook with the sheets a generation
// writes, a guest list and the names its formulas use, and an environment workbook whose "管理"
// carries marked templates, all in one engine application.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetGenerator.h"
#include "support/TextPrinting.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"

#include <gtest/gtest.h>
#include <memory>

namespace seatsheet::testing {

struct Guest {
    int number;
    QString name;
    QString title;
    QString childMark;
    QString dish;
    QString gift;
    QString reading;
};

class EventFixture : public ::testing::Test {
protected:
    EventFixture();

    void addGuests(const std::vector<Guest>& guests);
    void storeGuest(int table, int seat, const xl::Value& guest);
    SheetPlan generate(const std::vector<ArrangedTable>& tables, const SheetSettings& settings);

    // Reads of the edited workbook.
    xl::Value seatValue(xl::CellPos cell) const;
    xl::Value value(xl::Worksheet& sheet, QStringView a1) const;
    // Formula texts as std::string, so that failures print them readably.
    std::string formula(xl::Worksheet& sheet, int row, int column) const;

    static constexpr QStringView kPassword = u"kanri-test";

    std::unique_ptr<xl::Application> engine = xl::io::makeApplication();
    xl::Application& app = *engine;
    std::shared_ptr<xl::Workbook> event;
    std::shared_ptr<xl::Workbook> environment;
    EventSheets sheets;
    std::shared_ptr<xl::Worksheet> guestList;
    std::shared_ptr<xl::Worksheet> venue; // "6.式場・料理他": the table names
    std::shared_ptr<xl::Worksheet> kanri;
    FillerChoices choices;
};

} // namespace seatsheet::testing
