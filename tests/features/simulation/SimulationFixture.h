#pragma once

#include "features/simulation/SimulationWizard.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace simulation_testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// The window of a test: remembers what the wizard showed.
struct RecordingView : simulation::SimulationView {
    void showGrid() override { ++gridShown; }
    void showState(simulation::WizardState s) override { state = s; }
    void showStatus(const QString& text) override {
        status = text;
        statuses.append(text);
    }
    void setWizardEnabled(bool on) override { enabled = on; }
    void setGridLocked(bool locked) override { gridLocked = locked; }
    void setBaseLocked(bool locked) override { baseLocked = locked; }
    void showMismatch(bool groom, bool bride) override { mismatch = {groom, bride}; }
    void hideForGuestCheck() override { visible = false; }
    void showModeless() override {
        visible = true;
        modeless = true;
    }

    int gridShown = 0;
    simulation::WizardState state = simulation::WizardState::Read;
    QString status;
    QStringList statuses; // every status line shown, in order
    bool enabled = true;
    bool gridLocked = false;
    bool baseLocked = false;
    std::pair<bool, bool> mismatch{false, false};
    bool visible = true;
    bool modeless = false;
};

// A demo event: the settings' groups and priorities, a guest list of `guests` guests (the four
// principals first) with groups, priorities and sides, and the seat-input sheet's ranked tables
// of the simulated layout, as the layout steps leave them.
class SimulationTest : public ::testing::Test {
protected:
    SimulationTest();
    ~SimulationTest() override;

    // Guests 5 to `count`: sides alternate; groups and priorities cycle through the settings.
    void fillGuests(int count);
    // `tables` per side, `chairs` each, one-row design: table t on the side of its parity,
    // ranked in order, its block TblArea<t> on "3.席次入力".
    void layOutTables(int tablesPerSide, int chairs);

    simulation::SimulationWizard& wizard();
    xl::Worksheet& sheet(QStringView name) const;
    int guestRow(int guest) const { return columns.firstRow() + guest - 1; }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    QuietLog log;
    xl::Application app;
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> edited;
    guests::GuestColumns columns;
    simulation::SimulationSettings settings;
    simulation::SimulationCollaborators collaborators;
    RecordingView view;
    int guestChecks = 0;
    int layoutTables = 0;
    bool simulationMode = false;

private:
    std::unique_ptr<simulation::SimulationWizard> wizard_;
};

} // namespace simulation_testing
