#pragma once

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/model/Application.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace installation {
class SheetPasswords;
}

namespace datesettings_testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// The installation's sheet passwords, with which its workbooks are protected.
const installation::SheetPasswords& installedPasswords();

// A copy of an installed workbook opened in an engine of its own: the demo wedding
// "Demo-婚礼-配列型" as the edited file (its seat-input sheet and layout made by the build), or
// the wedding master for the master's dialog.
class InstalledBookTest : public ::testing::Test {
protected:
    InstalledBookTest();
    ~InstalledBookTest() override;

    // Opens the demo wedding and binds it as the edited file.
    void openEvent();
    // Opens the wedding master as the master being maintained and binds it.
    void openMaster();

    xl::Worksheet& sheet(binding::Sheet sheet) const;
    // Writes a history line as the program's commands do, with a fixed clock and user.
    void appendHistory(const QString& message);
    // The messages of the history lines, from row 30 on.
    QStringList historyMessages() const;

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    QuietLog log;
    std::unique_ptr<xl::Application> app;
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> book;
    binding::BoundBook* bound = nullptr; // the set the test's workbook is bound in

private:
    std::shared_ptr<xl::Workbook> openCopy(const QString& fileName);
    QTemporaryDir dir_;
};

} // namespace datesettings_testing
