#pragma once

#include "ui/kit/ControlNames.h"

#include <QLineEdit>
#include <QString>
#include <utility>
#include <vector>

class QGroupBox;

namespace drawingsettings {

// A guide dialog's text box: named, limited in length and coloured as a box the user types into.
QLineEdit* guideEntryBox(QWidget* parent, const QString& name, int maxLength);

// A named, titled frame of a guide dialog.
QGroupBox* guideFrame(const QString& name, const QString& title, QWidget* parent);

// Shows a box as locked (read-only, light blue) or open for typing (light yellow).
void setGuideBoxLocked(QLineEdit& box, bool locked);

// The text boxes of a guide dialog, each bound to one text field of the dialog's form, so that the
// form is shown and read back in one pass.
template <typename Form> class GuideBoxes {
public:
    using Field = QString Form::*;

    QLineEdit* add(QWidget* parent, const QString& name, int maxLength, Field field) {
        QLineEdit* box = guideEntryBox(parent, name, maxLength);
        boxes_.emplace_back(field, box);
        return box;
    }

    QLineEdit* of(Field field) const {
        for (const auto& [f, box] : boxes_)
            if (f == field)
                return box;
        return nullptr;
    }

    // Sets every box whose text differs from the form, so unchanged boxes send no signal.
    void show(const Form& form) const {
        for (const auto& [field, box] : boxes_)
            ui::setTextIfChanged(box, form.*field);
    }

    void read(Form& form) const {
        for (const auto& [field, box] : boxes_)
            form.*field = box->text();
    }

    const std::vector<std::pair<Field, QLineEdit*>>& all() const { return boxes_; }

private:
    std::vector<std::pair<Field, QLineEdit*>> boxes_;
};

} // namespace drawingsettings
