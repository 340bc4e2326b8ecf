#include "ui/kit/Form.h"

#include "DeferredDelete.h"
#include "ui/kit/BusyPointer.h"
#include "ui/kit/EngineSettings.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

// A small dialog of the kind the program is made of: a command button, an end button that commits,
// a cancel button, and one button disabled by its design.
class FrmSample : public Form {
    Q_OBJECT
public:
    explicit FrmSample(QStringView closeBoxMessage = kCloseBoxRefused) {
        setCloseBoxMessage(closeBoxMessage);
        commandGo->setObjectName(u"CommandGo"_s);
        commandEnd->setObjectName(u"CommandEnd"_s);
        commandCancel->setObjectName(u"CommandCancel"_s);
        commandDisabled->setEnabled(false);
        connect(commandEnd, &QPushButton::clicked, this, [this] {
            chosen = 7;
            setCancelled(false);
            unload();
        });
        connect(commandCancel, &QPushButton::clicked, this, &Form::unload);
    }
    void useCancelButton() { setCancelButton(commandCancel); }
    void useEndAsDefault() { setDefaultButton(commandEnd); }

    QPushButton* commandGo = new QPushButton(this);
    QPushButton* commandEnd = new QPushButton(this);
    QPushButton* commandCancel = new QPushButton(this);
    QPushButton* commandDisabled = new QPushButton(this);
    QLineEdit* box = new QLineEdit(this);
    QCheckBox* option = new QCheckBox(this);
    int chosen = 0;
};

namespace {

// The engine's settings as a failure leaves them, recording what the recovery puts back.
class RecordingEngine : public EngineSettings {
public:
    void setScreenUpdating(bool on) override {
        if (failScreenUpdating)
            throw std::runtime_error("engine gone");
        screenUpdating = on;
    }
    void setCalculationAutomatic() override { calculationAutomatic = true; }
    void setCutCopyMode(bool on) override { cutCopyMode = on; }
    void setDisplayAlerts(bool on) override { displayAlerts = on; }

    bool failScreenUpdating = false;
    bool screenUpdating = false;
    bool calculationAutomatic = false;
    bool cutCopyMode = true;
    bool displayAlerts = false;
};

// The user's click on the title bar's close box.
bool clickCloseBox(QWidget& window) {
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

class FormTest : public ::testing::Test {
protected:
    void TearDown() override {
        windows().unloadAll();
        deleteUnloaded();
    }
    ScriptedPrompt prompt;
    RecordingEngine engine;
    ServiceOverride services{prompt, &engine};
};

} // namespace

TEST_F(FormTest, CloseBoxIsRefusedWithTheWindowsMessage) {
    const QStringView messages[] = {kCloseBoxRefused, kCloseBoxRefusedClickEnd,
                                    kCloseBoxRefusedClickMenu, kCloseBoxRefusedNoStop};
    for (const QStringView message : messages) {
        FrmSample& window = windows().load<FrmSample>(message);
        window.show();
        prompt.answer(Answer::Ok);
        EXPECT_FALSE(clickCloseBox(window));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(windows().isLoaded<FrmSample>());
        ASSERT_EQ(prompt.records().size(), 1u);
        EXPECT_EQ(prompt.records()[0].text, message);
        EXPECT_EQ(prompt.records()[0].icon, Icon::Exclamation);
        EXPECT_EQ(prompt.records()[0].buttons, Buttons::Ok);
        window.unload();
        prompt.clear();
    }
    EXPECT_EQ(kCloseBoxRefusedClickEnd,
              u"[X}ボタンは使用できません。[終了]をクリックしてください。");
    EXPECT_EQ(kCloseBoxRefusedClickMenu,
              u"[X}ボタンは使用できません。[メニュー表示]をクリックしてください。");
}

TEST_F(FormTest, UnloadByTheProgramClosesWithoutAskingAndDestroys) {
    QPointer<FrmSample> window = &windows().load<FrmSample>();
    window->show();
    window->unload();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(windows().isLoaded<FrmSample>());
    EXPECT_TRUE(prompt.records().empty());
    deleteUnloaded();
    EXPECT_TRUE(window.isNull());
}

TEST_F(FormTest, ModalDialogReportsCommitAndKeepsItsResultsUntilItReturns) {
    FrmSample& window = windows().load<FrmSample>();
    QTimer::singleShot(0, window.commandEnd, &QPushButton::click);
    QPointer<FrmSample> alive = &window;
    EXPECT_TRUE(window.showModal());
    ASSERT_FALSE(alive.isNull()) << "the caller reads the results after showModal";
    EXPECT_EQ(window.chosen, 7);
    EXPECT_FALSE(windows().isLoaded<FrmSample>());
    deleteUnloaded();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FormTest, ModalDialogLeftOtherwiseIsCancelled) {
    FrmSample& window = windows().load<FrmSample>();
    QTimer::singleShot(0, window.commandCancel, &QPushButton::click);
    EXPECT_FALSE(window.showModal());
    EXPECT_TRUE(window.cancelled());
}

TEST_F(FormTest, HidingAModalDialogReturnsAndKeepsItLoaded) {
    FrmSample& window = windows().load<FrmSample>();
    window.chosen = 3;
    QTimer::singleShot(0, &window, &QWidget::hide);
    EXPECT_FALSE(window.showModal());
    EXPECT_EQ(windows().find<FrmSample>(), &window);
    EXPECT_EQ(windows().load<FrmSample>().chosen, 3);
}

TEST_F(FormTest, EscapePressesTheCancelButtonOnlyWhereThereIsOne) {
    FrmSample& window = windows().load<FrmSample>();
    window.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(windows().isLoaded<FrmSample>());

    window.useCancelButton();
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(windows().isLoaded<FrmSample>());
}

// Return as the planner presses it in a box: the window's default button, wherever the focus
// stands, and never the first button of the window, which Qt would otherwise take for one
// (docs/decisions.md, "Return presses the dialog's default button").
TEST_F(FormTest, ReturnPressesTheDefaultButtonOrTheFocusedOneAndNothingElse) {
    FrmSample& window = windows().load<FrmSample>();
    QSignalSpy goPressed(window.commandGo, &QPushButton::clicked);
    window.setNoDefaultButton();
    window.show();
    window.box->setFocus();
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(goPressed.count(), 0) << "a window without a default button presses none";
    EXPECT_TRUE(window.isVisible());

    window.commandGo->setFocus();
    QTest::keyClick(window.commandGo, Qt::Key_Return);
    EXPECT_EQ(goPressed.count(), 1) << "a focused button takes Return itself";

    window.useEndAsDefault();
    EXPECT_TRUE(window.commandEnd->isDefault());
    EXPECT_FALSE(window.commandGo->isDefault());
    window.box->setFocus();
    QTest::keyClick(window.box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(goPressed.count(), 1);
    EXPECT_EQ(window.chosen, 7) << "the default button, from the box";
}

TEST_F(FormTest, ReturnOnAFocusedCheckBoxPressesTheDefaultButtonAndLeavesTheBox) {
    FrmSample& window = windows().load<FrmSample>();
    window.useEndAsDefault();
    window.show();
    window.option->setFocus();
    QTest::keyClick(window.option, Qt::Key_Return);
    EXPECT_FALSE(window.option->isChecked());
    EXPECT_EQ(window.chosen, 7);
    EXPECT_FALSE(windows().isLoaded<FrmSample>());
}

TEST_F(FormTest, ReturnLeavesADisabledDefaultButtonAlone) {
    FrmSample& window = windows().load<FrmSample>();
    window.useEndAsDefault();
    window.show();
    window.commandEnd->setEnabled(false);
    window.box->setFocus();
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(window.chosen, 0);
    EXPECT_TRUE(windows().isLoaded<FrmSample>());
}

TEST_F(FormTest, FileClosedRecoveryWarnsAndPutsEverythingBack) {
    FrmSample& window = windows().load<FrmSample>();
    window.show();
    QPointer<FrmSample> alive = &window;
    BusyPointer busy;
    window.cmdEnabledOff();
    window.setEnabled(false);
    EXPECT_FALSE(window.commandGo->isEnabled());

    prompt.answer(Answer::Ok);
    window.fileClosedErrMsg();

    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text, u"ファイルが途中で閉じられた可能性があります。\r\n"
                                        u"\r\n"
                                        u"処理を中断しますので再度実行してください。。\r\n"
                                        u"\r\n"
                                        u"なお、ファイルは途中で絶対に閉じないでください。");
    EXPECT_EQ(prompt.records()[0].icon, Icon::Exclamation);
    EXPECT_EQ(prompt.records()[0].buttons, Buttons::Ok);
    EXPECT_TRUE(engine.screenUpdating);
    EXPECT_TRUE(engine.calculationAutomatic);
    EXPECT_TRUE(engine.displayAlerts);
    EXPECT_FALSE(engine.cutCopyMode);
    EXPECT_FALSE(BusyPointer::isBusy());
    EXPECT_FALSE(windows().isLoaded<FrmSample>());
    deleteUnloaded();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FormTest, FileClosedRecoveryCanKeepTheWindowOpenForAnotherTry) {
    FrmSample& window = windows().load<FrmSample>();
    window.show();
    window.cmdEnabledOff();
    window.setEnabled(false);
    engine.failScreenUpdating = true; // a failing step does not stop the others

    prompt.answer(Answer::Ok);
    window.fileClosedErrMsg({.firstLine = kBasicInfoFileClosedFirstLine,
                             .calculationAutomatic = false,
                             .unload = false});

    EXPECT_TRUE(prompt.records()[0].text.startsWith(
        u"基本情報ファイルが途中で閉じられた可能性があります。\r\n\r\n処理を中断"));
    EXPECT_FALSE(engine.calculationAutomatic);
    EXPECT_TRUE(engine.displayAlerts);
    EXPECT_TRUE(windows().isLoaded<FrmSample>());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.commandGo->isEnabled());
    EXPECT_TRUE(window.commandEnd->isEnabled());
    EXPECT_FALSE(window.commandDisabled->isEnabled()) << "disabled before the work, stays so";
}

#include "FormTest.moc"
