#include "ui/kit/TextSelectAll.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

struct EditorWindow {
    QWidget widget;
    QLineEdit* first = new QLineEdit(u"100"_s, &widget);
    QLineEdit* second = new QLineEdit(u"2500"_s, &widget);
    QPlainTextEdit* note = new QPlainTextEdit(u"備考"_s, &widget);
    EditorWindow() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(note);
        widget.show();
        QApplication::setActiveWindow(&widget);
        first->setFocus();
    }
};

} // namespace

TEST(TextSelectAll, ClickingIntoABoxSelectsItsWholeText) {
    EditorWindow window;
    selectAllOnFocus(*window.second);
    QTest::mouseClick(window.second, Qt::LeftButton, {}, QPoint(2, window.second->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.second->hasFocus());
    EXPECT_EQ(window.second->selectedText(), u"2500");
}

TEST(TextSelectAll, TabbingIntoABoxSelectsItsWholeText) {
    EditorWindow window;
    selectAllOnFocus(*window.note);
    window.note->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.note->textCursor().selectedText(), u"備考");
}

TEST(TextSelectAll, ABoxWithoutItKeepsTheClickedCursor) {
    EditorWindow window;
    QTest::mouseClick(window.second, Qt::LeftButton, {}, QPoint(2, window.second->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.second->selectedText().isEmpty());
}
