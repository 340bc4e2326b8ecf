#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <optional>

namespace ui {

// Controls carry their original names as object names, so that code and tests find them with
// findChild. A member of a control array is named after the array and its index joined by an
// underscore: element 12 of the array "Text1" is "Text1_12".
QString indexedName(const QString& arrayName, int index);

// Names `control` as element `index` of the array `arrayName`.
void setIndexedName(QObject& control, const QString& arrayName, int index);

// The index of a control named as an array element ("Text1_12" gives 12), or nullopt.
std::optional<int> controlIndex(const QObject& control);

// Element `index` of the array `arrayName` among the descendants of `parent`, or null.
template <typename T> T* findIndexed(const QObject& parent, const QString& arrayName, int index) {
    return parent.findChild<T*>(indexedName(arrayName, index));
}

// A new control of type W under `parent`, named `name`, with `text` where the control shows one.
template <typename W>
W* namedControl(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* w = new W(parent);
    w->setObjectName(name);
    if constexpr (requires { w->setText(text); })
        w->setText(text);
    return w;
}

// Sets a box's text only when it differs, so that the box sends no change signal and keeps its
// cursor for an unchanged value.
inline void setTextIfChanged(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

} // namespace ui
