#include "ui/kit/WindowRegistry.h"

#include "DeferredDelete.h"
#include "ui/kit/Form.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using namespace ui;

class FrmFirst : public Form {
    Q_OBJECT
public:
    int state = 0;
};

class FrmSecond : public Form {
    Q_OBJECT
};

TEST(WindowRegistry, LoadingALoadedWindowGivesTheSameOne) {
    FrmFirst& first = windows().load<FrmFirst>();
    first.state = 5;
    first.show();
    first.hide();
    EXPECT_EQ(&windows().load<FrmFirst>(), &first);
    EXPECT_EQ(windows().load<FrmFirst>().state, 5) << "hiding keeps the state";
    EXPECT_EQ(windows().find(QStringLiteral("FrmFirst")), &first);
    EXPECT_EQ(windows().find<FrmSecond>(), nullptr);
    first.unload();
    deleteUnloaded();
}

TEST(WindowRegistry, UnloadingDestroysAndTheNextLoadStartsAfresh) {
    QPointer<FrmFirst> first = &windows().load<FrmFirst>();
    first->state = 5;
    first->unload();
    EXPECT_FALSE(windows().isLoaded<FrmFirst>());
    deleteUnloaded();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(windows().load<FrmFirst>().state, 0);
    windows().unloadAll();
    deleteUnloaded();
}

TEST(WindowRegistry, UnloadAllUnloadsEveryWindow) {
    QPointer<FrmFirst> first = &windows().load<FrmFirst>();
    QPointer<FrmSecond> second = &windows().load<FrmSecond>();
    EXPECT_EQ(windows().loadedClassNames(),
              (QStringList{QStringLiteral("FrmFirst"), QStringLiteral("FrmSecond")}));
    windows().unloadAll();
    EXPECT_TRUE(windows().loadedClassNames().isEmpty());
    deleteUnloaded();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(WindowRegistry, AWindowDestroyedOtherwiseIsNoLongerLoaded) {
    delete &windows().load<FrmSecond>();
    EXPECT_FALSE(windows().isLoaded<FrmSecond>());
    EXPECT_NE(&windows().load<FrmSecond>(), nullptr);
    windows().unloadAll();
    deleteUnloaded();
}

#include "WindowRegistryTest.moc"
