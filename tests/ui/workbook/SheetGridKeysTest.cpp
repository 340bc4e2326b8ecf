// Keys and input-method events during an edit, delivered as a keyboard delivers them: to the
// focused widget (the cell's editor) and, as the grid also receives them, to the grid. A key the
// editor leaves unhandled must neither end the program nor the edit.

#include "GridFixture.h"
#include "xl/model/Validation.h"

#include <QInputMethodEvent>

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Every class of key the editor does not take: modifiers alone, function keys, the navigation
// keys a line edit leaves, and keys that no widget handles.
const KeyCase kUnhandledKeys[] = {
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
    {"Control", Qt::Key_Control, Qt::ControlModifier},
    {"Alt", Qt::Key_Alt, Qt::AltModifier},
    {"Meta", Qt::Key_Meta, Qt::MetaModifier},
    {"CapsLock", Qt::Key_CapsLock, Qt::NoModifier},
    {"F1", Qt::Key_F1, Qt::NoModifier},
    {"F5", Qt::Key_F5, Qt::NoModifier},
    {"F12", Qt::Key_F12, Qt::NoModifier},
    {"Insert", Qt::Key_Insert, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier},
    {"Menu", Qt::Key_Menu, Qt::NoModifier},
    {"Pause", Qt::Key_Pause, Qt::NoModifier},
    {"Print", Qt::Key_Print, Qt::NoModifier},
    {"HenkanZenkaku", Qt::Key_Zenkaku_Hankaku, Qt::NoModifier},
    {"Muhenkan", Qt::Key_Muhenkan, Qt::NoModifier},
    {"Henkan", Qt::Key_Henkan, Qt::NoModifier},
};

class SheetGridKeys : public GridFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    // A key pressed and released at `widget`, delivered as Qt delivers the keyboard's: through
    // the application, which hands an unaccepted key on to the widget's parents.
    static void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(widget, &release);
    }
    void startTyping() {
        click({3, 2});
        type(u"ab"_s);
        ASSERT_TRUE(grid.isEditing());
    }
};

} // namespace

TEST_P(SheetGridKeys, AKeyTheEditorLeavesKeepsTheEditAndItsText) {
    const KeyCase& k = GetParam();
    startTyping();
    // As the keyboard: to the focused editor, and from there up through its parents.
    keyClick(grid.editor(), k.key, k.modifiers);
    ASSERT_TRUE(grid.isEditing());
    // As a caller that addresses the grid itself.
    keyClick(&grid, k.key, k.modifiers);
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editor()->text(), u"ab"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(guests->range(u"B3"_s).value(), xl::Value(u"ab"_s));
}

INSTANTIATE_TEST_SUITE_P(EveryKeyClass, SheetGridKeys, ::testing::ValuesIn(kUnhandledKeys),
                         [](const auto& tested) { return std::string(tested.param.name); });

namespace {

class SheetGridInputMethod : public GridFixture {};

} // namespace

TEST_F(SheetGridInputMethod, CommittedJapaneseReachesTheEditorWhereverItIsSent) {
    click({4, 3});
    QInputMethodEvent composing(u"やまだ"_s, {});
    QApplication::sendEvent(&grid, &composing);
    ASSERT_TRUE(grid.isEditing());
    // The commit arrives at the grid while the editor is open (the input method still speaks to
    // the widget that had the focus when composing began).
    QInputMethodEvent committed;
    committed.setCommitString(u"山田"_s);
    QApplication::sendEvent(&grid, &committed);
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editor()->text(), u"山田"_s);
    QInputMethodEvent more;
    more.setCommitString(u"花子"_s);
    QApplication::sendEvent(grid.editor(), &more);
    EXPECT_EQ(grid.editor()->text(), u"山田花子"_s);
    QTest::keyClick(grid.editor(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(grid.editor(), Qt::Key_Return);
    EXPECT_EQ(guests->range(u"C4"_s).value(), xl::Value(u"山田花子"_s));
}

TEST_F(SheetGridInputMethod, ACommitIntoACellWithTheInputMethodOffStaysOneEdit) {
    guests->range(u"B2"_s).validation().add(xl::ValidationType::InputOnly);
    guests->range(u"B2"_s).validation().setImeMode(xl::ImeMode::Disable);
    click({2, 2});
    QInputMethodEvent committed;
    committed.setCommitString(u"12"_s);
    QApplication::sendEvent(&grid, &committed);
    ASSERT_TRUE(grid.isEditing());
    QApplication::sendEvent(&grid, &committed);
    QTest::keyClick(grid.editor(), Qt::Key_F1);
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(grid.editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.isEditing());
}

TEST_F(SheetGridInputMethod, ModifiersAloneOutsideAnEditStartNone) {
    click({2, 2});
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_F1, Qt::Key_Insert})
        QTest::keyClick(&grid, key);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(active(), (xl::CellPos{2, 2}));
}
