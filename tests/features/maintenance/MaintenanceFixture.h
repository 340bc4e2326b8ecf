#pragma once

#include "features/maintenance/MaintenanceFlags.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/model/Application.h"

#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace installation {
class SheetPasswords;
}

namespace maintenance::testing {

const installation::SheetPasswords& testPasswords();

struct QuietMaintenanceLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

// How the small master of a test is laid out.
struct MasterLayout {
    QString g3 = QStringLiteral("男女"); // the header probe's cells of the guest list
    QString j3 = QStringLiteral("親戚");
    QString m3 = QStringLiteral("進行表");
    bool thirtyGifts = false; // "7.集計表" B59 marks a thirty-symbol master
    bool withSample = true;   // "招待者一覧 (ｻﾝﾌﾟﾙ)"
};

// A small wedding master saved in the test's folder (the sheets maintenance binds, the symbol,
// gift and venue blocks, the guidance on the guest lists' dish and gift header cells, the names
// the editors go to), the main engine instance with bindings over it and a scripted prompt.
class MaintenanceTest : public ::testing::Test {
protected:
    MaintenanceTest();
    ~MaintenanceTest() override;

    // Writes the master at masterPath (dish column Y, gift column Z with the default layout).
    void writeMaster(const MasterLayout& layout = {});
    // The master as saved, read by an engine of its own.
    std::shared_ptr<xl::Workbook> savedMaster();
    // The environment workbook, saved in the folder and opened in the main instance.
    void openEnvironment();
    std::shared_ptr<xl::Workbook> savedEnvironment();

    QTemporaryDir dir;
    QString masterPath;
    QString environmentPath;
    QuietMaintenanceLog log;
    std::unique_ptr<xl::Application> main;
    binding::Bindings bindings;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    MaintenanceFlags flags;
    static constexpr int kFirstGuestRow = 4;

private:
    std::unique_ptr<xl::Application> reader_;
};

// Runs `act` on the window of type W once it is shown: a modal window runs its own event loop,
// which runs `act`. Only a window that never shows ends the wait.
template <typename W> void whenShown(std::function<void(W&)> act, int turnsLeft = 200000) {
    QTimer::singleShot(1, [act = std::move(act), turnsLeft] {
        W* window = ui::windows().find<W>();
        if (window && window->isVisible())
            return act(*window);
        if (turnsLeft > 0)
            whenShown<W>(act, turnsLeft - 1);
        else
            ADD_FAILURE() << "the window was never shown";
    });
}

} // namespace maintenance::testing
