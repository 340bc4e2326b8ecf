#pragma once

// A small event for the seat-named layout: the sheets the window reads, a head-table block at
// R6, four tables of four seats on a two-by-two grid with their blocks and typed guest numbers,
// twelve guests, and the drawn groups of "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" (each a group whose first member is named
// after its table, "Tbl<n>", the head table's "Tbl0"), with a scripted prompt.

#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Application.h"

#include <gtest/gtest.h>
#include <memory>

namespace seatnamedlayout::testing {

// How the seat-input sheet was generated.
struct EventDesign {
    int designCode = 1;
    bool readingRow = false; // DE2
    bool headTable = true;   // the layout's head-table switch and the block "高砂"
};

class SeatNamedFixture : public ::testing::Test {
protected:
    SeatNamedFixture();
    ~SeatNamedFixture() override;

    void makeEvent(const EventDesign& design);
    SeatNamedBook seatBook() const;
    // The controller loaded on the event.
    SeatNamedLayout& loaded();
    // A confirmed drawing.
    bool drawConfirmed();

    xl::Worksheet& sheet(QStringView name) const;
    xl::Worksheet& seatNamed() const;
    // The top-left cell of a shape of the seat-named sheet, as the cell whose corner it sits on.
    QString anchorOf(const QString& shapeName) const;
    QString boxText(const QString& shapeName) const;
    int shapesNamed(const QString& name) const;

    // The tables' blocks and their seat pitch.
    static constexpr int kSeats = 4;
    xl::CellPos blockOf(int table) const;
    int pairRows() const;

    // An engine that saves and opens files, for the readers of the saved sheet.
    std::unique_ptr<xl::Application> engine;
    std::shared_ptr<xl::Workbook> book;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    EventDesign design;
    std::unique_ptr<SeatNamedLayout> controller;

private:
    void typeGuest(int table, bool right, int pair, const xl::Value& value);
};

} // namespace seatnamedlayout::testing
