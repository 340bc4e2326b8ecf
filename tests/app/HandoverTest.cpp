#include "app/Handover.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace app;
using namespace Qt::StringLiterals;

TEST(Handover, ASecondStartHandsOverItsWorkbookMadeAbsolute) {
    EXPECT_EQ(secondStartRequest(parseStartCommandLine(u"events/a.xlsx,g.tsv"_s)),
              platform::OpenRequest::execute(QDir::current().absoluteFilePath(u"events/a.xlsx"_s)));
    EXPECT_EQ(secondStartRequest(parseStartCommandLine(u"/srv/a.xlsx"_s)),
              platform::OpenRequest::execute(u"/srv/a.xlsx"_s));
    EXPECT_EQ(secondStartRequest(parseStartCommandLine(u"debug"_s)), std::nullopt);
    EXPECT_EQ(secondStartRequest(parseStartCommandLine(u",g.tsv"_s)), std::nullopt);
}

TEST(Handover, ASecondStartWithoutAWorkbookSaysTheProgramRuns) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services(prompt);
    prompt.answer(ui::Answer::Ok);
    QTemporaryDir folder;
    EXPECT_EQ(handOverSecondStart(parseStartCommandLine(QString()),
                                  QDir(folder.path()).filePath(u"requests.socket"_s)),
              0);
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text, u"既に FesteriaV4 は起動中です。");
    EXPECT_EQ(prompt.records()[0].icon, ui::Icon::Exclamation);
}

// The open request carries the workbook alone: a second start with linked files says that they
// stay behind before it hands the workbook over; one without them asks nothing.
TEST(Handover, ASecondStartWithLinkedFilesTellsTheUserTheyAreNotTaken) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services(prompt);
    QTemporaryDir folder;
    const QString socket = QDir(folder.path()).filePath(u"requests.socket"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(handOverSecondStart(parseStartCommandLine(u"/srv/a.xlsx,/srv/g.tsv"_s), socket,
                                  std::chrono::milliseconds(0)),
              int(SendStatus::NotRunning));
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text, linkedFilesStayMessage(u"/srv/a.xlsx"_s));
    EXPECT_TRUE(prompt.records()[0].text.contains(u"/srv/a.xlsx"_s));
    EXPECT_EQ(prompt.records()[0].icon, ui::Icon::Exclamation);

    prompt.clear();
    prompt.answer(ui::Answer::Ok);
    handOverSecondStart(parseStartCommandLine(u"/srv/a.xlsx,,/srv/info.tsv"_s), socket,
                        std::chrono::milliseconds(0));
    EXPECT_EQ(prompt.records().size(), 1u) << "the basic-information file alike";

    prompt.clear();
    handOverSecondStart(parseStartCommandLine(u"/srv/a.xlsx"_s), socket,
                        std::chrono::milliseconds(0));
    EXPECT_TRUE(prompt.records().empty());
}

TEST(Handover, TheStartsWorkbookIsTheFirstPendingRequest) {
    platform::OpenRequestStore store;
    enterStartRequest(parseStartCommandLine(u"/events/2026/a.xlsx,/events/g.tsv"_s), store);
    EXPECT_EQ(store.count(), 1);
    EXPECT_TRUE(store.pending());
    EXPECT_EQ(store.path(1), u"/events/2026/a.xlsx");
    EXPECT_EQ(store.fileName(1), u"a.xlsx");

    platform::OpenRequestStore none;
    enterStartRequest(parseStartCommandLine(u"debug"_s), none);
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(none.pending());
}
