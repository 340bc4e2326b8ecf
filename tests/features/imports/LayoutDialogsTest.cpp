/*
 * Drives FrmLayoutGet through its buttons on two workbooks in memory, with the fixture itself
 * serving as the window's LayoutImportBooks. CommandGo asks through the scripted prompt and, once
 * confirmed, imports from the source into the edited book; CommandEnd closes the source. Setting
 * failBinding makes bindBoth() throw, which sends the same click down the failure path. Answers
 * have to be queued before the click that uses them.
 */
#include "features/imports/FrmGuestListOnly.h"
#include "features/imports/FrmLayoutGet.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;
namespace n = binding::names;

namespace {

// A source and an edited file with sheet 1 and the two stores; the books fail on demand.
class LayoutDialogs : public ::testing::Test, public LayoutImportBooks {
protected:
    LayoutDialogs() {
        // Looping over the members' addresses fills both pointers. Sheets 1, 2 and 3 come out in
        // the order that bindBoth() hands on by index.
        for (auto* book : {&source, &edited}) {
            *book = app.addWorkbook();
            (*book)->sheet(1)->setName(n::kKihonWedding.toString());
            (*book)->addSheet(nullptr, (*book)->sheet(1).get(), n::kTblZokusei.toString());
            (*book)->addSheet(nullptr, (*book)->sheet(2).get(), n::kIsuZokusei.toString());
        }
        // Gives the source the name under which sourceOpen() looks it up.
        source->setFile(u"/events/元.xlsx"_s, false);
        source->sheet(1)->range(u"I19").setStoredValue(xl::Value(8.0));
    }
    // The window works with this fixture and its `imported` flag, so it is unloaded and its
    // deferred deletion delivered before the members are destroyed.
    ~LayoutDialogs() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LayoutImportSheets bindBoth() override {
        // Throws before a sheet is handed out, so a failed binding leaves the edited book
        // untouched.
        if (failBinding)
            throw xl::Error(91, u"closed"_s);
        return {*source->sheet(1), *source->sheet(2), *source->sheet(3),
                *edited->sheet(1), *edited->sheet(2), *edited->sheet(3)};
    }
    // Nothing to let go of: the fixture keeps both books for its checks.
    void release() override {}
    void closeSource() override { source->close(false); }

    // The summary is read from the source when the window is loaded. `imported` is the fixture's
    // own flag, through which the tests see whether an import succeeded.
    FrmLayoutGet& shown() {
        auto& window = ui::windows().load<FrmLayoutGet>(
            readSourceSummary(*source->sheet(1), source->name()), false,
            static_cast<LayoutImportBooks&>(*this), LayoutImportSettings{source->name(), u"担当"_s},
            imported);
        window.show();
        return window;
    }
    static QPushButton& button(QWidget& window, const QString& name) {
        return *window.findChild<QPushButton*>(name);
    }
    bool sourceOpen() const { return app.findWorkbook(u"元.xlsx"_s) != nullptr; }

    xl::Application app;
    std::shared_ptr<xl::Workbook> source, edited;
    bool imported = false;
    bool failBinding = false;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

// Cancel comes first, while I19 of the edited sheet is still empty, so the 8 found later can only
// stem from the confirmed click.
TEST_F(LayoutDialogs, CancelImportsNothingAndGoImportsUntilEndClosesTheSource) {
    FrmLayoutGet& window = shown();
    EXPECT_TRUE(ui::testing::layoutFaults(window).isEmpty());
    prompt.answer(ui::Answer::Cancel);
    button(window, u"CommandGo"_s).click();
    EXPECT_FALSE(imported);
    EXPECT_TRUE(edited->sheet(1)->range(u"I19").value().isEmpty());
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    button(window, u"CommandGo"_s).click();
    EXPECT_TRUE(imported);
    EXPECT_EQ(edited->sheet(1)->range(u"I19").value(), xl::Value(8.0));
    EXPECT_TRUE(sourceOpen());
    button(window, u"CommandEnd"_s).click();
    EXPECT_FALSE(sourceOpen());
}

TEST_F(LayoutDialogs, AFailureMidwayWarnsAndClosesTheSourceUnsaved) {
    FrmLayoutGet& window = shown();
    // Switched on after the window is up, so that the failure falls into the click.
    failBinding = true;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    button(window, u"CommandGo"_s).click();
    EXPECT_FALSE(imported);
    EXPECT_TRUE(prompt.messageTexts().back().startsWith(ui::kFileClosedFirstLine.toString()));
    EXPECT_FALSE(sourceOpen());
}

} // namespace
