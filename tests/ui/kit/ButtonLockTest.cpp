#include "ui/kit/ButtonLock.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ui;

namespace {

struct LockWindow {
    QWidget widget;
    QPushButton* go = new QPushButton(&widget);
    QPushButton* end = new QPushButton(&widget);
    QPushButton* alreadyOff = new QPushButton(&widget);
    QCheckBox* option = new QCheckBox(&widget);
    LockWindow() { alreadyOff->setEnabled(false); }
};

} // namespace

TEST(ButtonLock, EnablesExactlyTheButtonsItDisabled) {
    LockWindow window;
    ButtonLock lock;
    lock.off(window.widget);
    EXPECT_TRUE(lock.isOff());
    EXPECT_FALSE(window.go->isEnabled());
    EXPECT_FALSE(window.end->isEnabled());
    EXPECT_TRUE(window.option->isEnabled()) << "only command buttons are locked";

    lock.on();
    EXPECT_FALSE(lock.isOff());
    EXPECT_TRUE(window.go->isEnabled());
    EXPECT_TRUE(window.end->isEnabled());
    EXPECT_FALSE(window.alreadyOff->isEnabled()) << "a button disabled before stays disabled";
}

TEST(ButtonLock, SecondOffKeepsTheFirstOnesButtons) {
    LockWindow window;
    ButtonLock lock;
    lock.off(window.widget);
    lock.off(window.widget);
    lock.on();
    EXPECT_TRUE(window.go->isEnabled());
    EXPECT_TRUE(window.end->isEnabled());
}

TEST(ButtonLock, LocksOnlyTheListedButtonsAndSurvivesDeletedOnes) {
    LockWindow window;
    ButtonLock lock;
    lock.setButtons({window.go, window.option});
    lock.off(window.widget);
    EXPECT_FALSE(window.go->isEnabled());
    EXPECT_FALSE(window.option->isEnabled());
    EXPECT_TRUE(window.end->isEnabled());

    delete window.go;
    lock.on();
    EXPECT_TRUE(window.option->isEnabled());
}
