#pragma once

#include "features/simlayout/SimDesign.h"
#include "features/simlayout/SimulationLayout.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace simlayout_testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// The drawing of a test: records what the store held when the guest tables were drawn, and
// releases the edited workbook after each drawing as the layout drawing does.
struct RecordingDrawing : simlayout::SimLayoutDrawing {
    bool readyToDraw() override { return ready; }
    bool drawHeadTable() override {
        ++headDrawings;
        if (bindings)
            bindings->hensyuuFileNothing();
        return true;
    }
    bool drawGuestTables() override;
    void applyChairAttributes() override { ++chairApplies; }
    void clearDrawing() override { ++clears; }

    xl::Worksheet* store = nullptr;
    binding::Bindings* bindings = nullptr;
    bool ready = true;
    int headDrawings = 0;
    int guestDrawings = 0;
    int chairApplies = 0;
    int clears = 0;
    // Per table drawn: its row K to R and CV to DF as texts, joined by "|".
    QStringList drawnRows;
};

// The ranking window of a test: the save choices it answers and whether it was closed.
struct RecordingRankingView : simlayout::RankingView {
    void refresh() override { ++refreshes; }
    void showLayoutMessage(bool shown) override { messageShown = shown; }
    simlayout::SaveChoice askSaveChoice() override {
        ++choicesAsked;
        if (choices.empty())
            return simlayout::SaveChoice::Back;
        const simlayout::SaveChoice c = choices.front();
        choices.pop_front();
        return c;
    }
    void closeWindow() override { closed = true; }

    int refreshes = 0;
    int choicesAsked = 0;
    bool messageShown = false;
    bool closed = false;
    std::deque<simlayout::SaveChoice> choices;
};

// One event of the simulation in an engine that reads and writes files: the nine sheets of a
// seating-plan workbook beside the environment workbook, its arrangement stored by the tests.
struct SimEvent {
    std::shared_ptr<xl::Workbook> book;
    xl::Worksheet& sheet(QStringView name) const;
    xl::Worksheet& store() const;
};

class SimLayoutTest : public ::testing::Test {
protected:
    SimLayoutTest();
    ~SimLayoutTest() override;

    // A seating-plan workbook of the nine sheets, saved to `path` when given.
    SimEvent makeEvent(const QString& fileName);
    // Binds `event` as the edited workbook.
    void edit(const SimEvent& event);
    // `boxes` as single tables 1, 2 … (a negative entry: the box of a table linked across two
    // boxes), seats per table, the sides' totals, names 卓1, 卓2 … on "6.式場・料理他".
    void arrange(const SimEvent& event, const std::vector<int>& boxes, int seats, int groom,
                 int bride);

    simlayout::SimulationLayout& ranking();
    xl::Worksheet& store() const { return event.store(); }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    QuietLog log;
    std::unique_ptr<xl::Application> app;
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> environment;
    QTemporaryDir folder;
    SimEvent event;
    tables::SharedArrangement shared;
    simlayout::RankingSettings settings;
    RecordingDrawing drawing;
    RecordingRankingView view;
    QStringList history;

private:
    std::unique_ptr<simlayout::SimulationLayout> ranking_;
};

} // namespace simlayout_testing
