#pragma once

#include <QLabel>
#include <QPushButton>

// The labels and command buttons of the maintenance windows, by their control names.
namespace maintenance {

inline QLabel* namedLabel(QStringView text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    return label;
}

// A command button that Return never presses unasked.
inline QPushButton* namedButton(QStringView text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace maintenance
