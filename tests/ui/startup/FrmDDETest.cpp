#include "ui/startup/FrmDDE.h"

#include "platform/OpenRequestStore.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;
using platform::OpenRequest;
using platform::OpenRequestStore;

namespace {

QString confirmation(const QString& path) {
    return u"Salomarからファイルオープン指示が発行されました。\r\n\r\n( "_s + path +
           u" )\r\n\r\nファイルを開いてもよろしいですか？"_s;
}

class FrmDDETest : public ::testing::Test {
protected:
    FrmDDETest()
        : window(windows().load<FrmDDE>(store)) {
        window.setGuestFileOpen([this] { openedPaths.append(store.currentPath()); });
    }
    ~FrmDDETest() override {
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLineEdit& setFileNameBox() { return *window.findChild<QLineEdit*>(u"SetFileName"_s); }

    ScriptedPrompt prompt;
    ServiceOverride services{prompt};
    OpenRequestStore store;
    FrmDDE& window;
    QStringList openedPaths;
};

} // namespace

TEST_F(FrmDDETest, ConfirmedExecuteBecomesTheCurrentRequestAndIsOpened) {
    const QString path = u"/home/planner/婚礼/田中様 2026.xlsx"_s;
    prompt.answer(Answer::Yes);
    window.handle(OpenRequest::execute(path));

    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text, confirmation(path));
    EXPECT_EQ(prompt.records()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.records()[0].icon, Icon::Exclamation);
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(store.currentPath(), path);
    EXPECT_EQ(store.currentFileName(), u"田中様 2026.xlsx");
    EXPECT_TRUE(store.pending());
    EXPECT_EQ(openedPaths, QStringList{path});
}

TEST_F(FrmDDETest, DeclinedOrEmptyExecuteChangesNothing) {
    prompt.answer(Answer::No);
    window.linkExecute(u"/data/a.xlsx"_s);
    window.linkExecute(QString()); // asks nothing
    EXPECT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(store.pending());
    EXPECT_TRUE(openedPaths.isEmpty());
}

TEST_F(FrmDDETest, TheHundredAndFirstRequestGetsTheLimitMessage) {
    for (int i = 1; i <= OpenRequestStore::kMaxRequests; ++i) {
        prompt.answer(Answer::Yes);
        window.linkExecute(u"/data/%1.xlsx"_s.arg(i));
    }
    EXPECT_EQ(store.count(), 100);
    EXPECT_EQ(store.currentPath(), u"/data/100.xlsx");
    prompt.clear();

    prompt.answer(Answer::Ok);
    window.linkExecute(u"/data/101.xlsx"_s);
    ASSERT_EQ(prompt.records().size(), 1u) << "no confirmation after the limit message";
    EXPECT_EQ(prompt.records()[0].text,
              u"Salomarからのファイルオープン指示は１００回までに制限しています。\r\n\r\n"
              u"( /data/101.xlsx )\r\n\r\n"
              u"既に１００回を超えましたので、一旦、Tavolinを終了してください。");
    EXPECT_EQ(prompt.records()[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(prompt.records()[0].icon, Icon::Exclamation);
    EXPECT_EQ(store.count(), 100);
    EXPECT_EQ(openedPaths.size(), 100);
}

TEST_F(FrmDDETest, ARequestWithdrawnByTheOpenFreesItsPlace) {
    for (int i = 1; i < OpenRequestStore::kMaxRequests; ++i)
        store.append(u"/data/%1.xlsx"_s.arg(i));
    window.setGuestFileOpen([this] { store.withdrawCurrent(); }); // the workbook would not open
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    window.linkExecute(u"/data/broken.xlsx"_s);
    window.linkExecute(u"/data/good.xlsx"_s);
    EXPECT_EQ(store.count(), 99);
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(prompt.records().size(), 2u) << "no limit message";
}

TEST_F(FrmDDETest, PokedPathReplacesTheCurrentRequestsPathOnYes) {
    prompt.answer(Answer::Yes);
    window.linkExecute(u"/data/a.xlsx"_s);
    prompt.clear();

    prompt.answer(Answer::Yes);
    window.handle(OpenRequest::poke(u"SetFileName"_s, u"/data/b.xlsx"_s));
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text, confirmation(u"/data/b.xlsx"_s));
    EXPECT_EQ(prompt.records()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.records()[0].icon, Icon::Information);
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(store.currentPath(), u"/data/b.xlsx");
    EXPECT_EQ(store.currentFileName(), u"a.xlsx") << "the file name is not split again";
    EXPECT_EQ(openedPaths.size(), 1) << "nothing is opened";

    window.poke(u"SetFileName"_s, u"/data/b.xlsx"_s); // the same text again: no change, no question
    EXPECT_EQ(prompt.records().size(), 1u);
}

TEST_F(FrmDDETest, PokeDeclinedEmptiesTheBoxAndKeepsTheRequest) {
    prompt.answer(Answer::Yes);
    window.linkExecute(u"/data/a.xlsx"_s);
    prompt.clear();

    prompt.answer(Answer::No);
    window.poke(u"SetFileName"_s, u"/data/b.xlsx"_s);
    EXPECT_EQ(prompt.records().size(), 1u) << "emptying the box asks nothing";
    EXPECT_TRUE(setFileNameBox().text().isEmpty());
    EXPECT_EQ(store.currentPath(), u"/data/a.xlsx");

    window.poke(u"SetFileName"_s, u"/data/a.xlsx"_s); // the current path: no question
    EXPECT_EQ(prompt.records().size(), 1u);
}

TEST_F(FrmDDETest, PokeBeforeAnyRequestIsAskedButChangesNoRequest) {
    EXPECT_EQ(setFileNameBox().text(), u"Text1");
    prompt.answer(Answer::Yes);
    window.poke(u"SetFileName"_s, u"/data/x.xlsx"_s);
    EXPECT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(store.path(1), QString());
}

TEST_F(FrmDDETest, PokeOfAnotherItemIsIgnored) {
    window.poke(u"Text1"_s, u"/data/x.xlsx"_s);
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(setFileNameBox().text(), u"Text1");
}
