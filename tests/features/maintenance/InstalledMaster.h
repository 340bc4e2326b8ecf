#pragma once

#include "features/maintenance/MaintenanceFlags.h"
#include "features/maintenance/MasterSession.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/model/Application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace maintenance::testing {

struct QuietInstalledLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// A copy of the wedding master that the build installs, in the test's folder, and a copy of the
// demo wedding as the edited file in the main instance.
class InstalledMasterTest : public ::testing::Test {
protected:
    InstalledMasterTest();
    ~InstalledMasterTest() override;

    // The master copy opened for maintenance, as the menu opens it.
    std::unique_ptr<MasterSession> openMaster();
    // The master copy as saved, read by an engine of its own.
    std::shared_ptr<xl::Workbook> savedMaster();
    // Opens the demo wedding in the main instance and makes it the edited file.
    std::shared_ptr<xl::Workbook> openEditedFile();
    // The master as the live session holds it.
    xl::Worksheet& masterSheet(MasterSession& session, const QString& name) const;

    QTemporaryDir dir;
    QString masterPath;
    QuietInstalledLog log;
    std::unique_ptr<xl::Application> main;
    binding::Bindings bindings;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    MaintenanceFlags flags;

private:
    QString copyInstalled(const QString& fileName);
    std::unique_ptr<xl::Application> reader_;
};

} // namespace maintenance::testing
