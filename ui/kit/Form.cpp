#include "ui/kit/Form.h"

#include "ui/kit/BusyPointer.h"
#include "ui/kit/EngineSettings.h"
#include "ui/kit/JapaneseLabel.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WidgetServices.h"
#include "ui/kit/WindowRegistry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

namespace {

// Runs one step of a recovery; a failing step does not keep the next from running.
template <typename Step> void ignoringFailure(Step step) {
    try {
        step();
    } catch (...) {
        // Recovery: a failing step does not keep the next from running.
    }
}

} // namespace

Form::Form(QWidget* parent)
    : QDialog(parent)
    , closeBoxMessage_(kCloseBoxRefused.toString()) {}

Form::~Form() {
    windows().forget(*this);
}

bool Form::showModal() {
    inModal_ = true;
    exec();
    inModal_ = false;
    if (unloadAfterModal_)
        deleteLater(); // after the caller has read the results
    return !cancelled_;
}

void Form::unload() {
    windows().forget(*this);
    closingByProgram_ = true;
    close();
    if (inModal_)
        unloadAfterModal_ = true;
    else
        deleteLater();
}

void Form::cmdEnabledOff() {
    buttonLock_.off(*this);
}

void Form::cmdEnabledOn() {
    buttonLock_.on();
}

void Form::fileClosedErrMsg(const FileClosedRecovery& recovery) {
    ignoringFailure([&] {
        prompt().message({fileClosedMessage(recovery.firstLine), Buttons::Ok, Icon::Exclamation});
    });
    EngineSettings* settings = engine();
    if (settings) {
        ignoringFailure([&] { settings->setScreenUpdating(true); });
        // A command stopped midway may also have left alerts off or a copy pending.
        ignoringFailure([&] { settings->setDisplayAlerts(true); });
        ignoringFailure([&] { settings->setCutCopyMode(false); });
    }
    if (recovery.enableButtons) {
        cmdEnabledOn();
        setEnabled(true);
    }
    resetPointer();
    if (settings && recovery.calculationAutomatic)
        ignoringFailure([&] { settings->setCalculationAutomatic(); });
    if (recovery.unload)
        unload();
}

void Form::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    returnKey_ = button != nullptr ? ReturnKey::DefaultButton : ReturnKey::NoDefault;
    if (isVisible())
        showDefaultButton();
}

// Qt's own default is the first button in the focus order, whatever it does; Return is the
// window's own (keyPressEvent), and only its default button shows as one.
void Form::showDefaultButton() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->window() != this)
            continue;
        button->setAutoDefault(false);
        button->setDefault(button == defaultButton_);
    }
}

void Form::setNoDefaultButton() {
    setDefaultButton(nullptr);
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Reached here, Return was left by the focused control: a box that took it for its own
    // (a list's choice, a multi-line text) never passes it on. A focused check box or option
    // keeps its state, as on Windows: Return presses the default button.
    event->accept();
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused != nullptr && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
        defaultButton_->click();
}

void Form::closeBoxClicked() {
    prompt().message({closeBoxMessage_, Buttons::Ok, Icon::Exclamation});
}

void Form::closeEvent(QCloseEvent* event) {
    // Only a shown window has a close box; the program's own closing always goes through.
    if (closingByProgram_ || !isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    closeBoxClicked();
}

void Form::showEvent(QShowEvent* event) {
    showDefaultButton();
    QDialog::showEvent(event);
    // At each show, for the labels made since; its children have their sizes by now.
    wrapLabelsAsJapanese(*this);
    // Laid out again now, so that the window has the height of the new lines when first painted:
    // a label that a layout places asks it for their height, and its new height can change the
    // widths of the labels beside it and so their lines, a few rounds at most.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bringToFront(*this);
}

void Form::reject() {
    if (cancelButton_ && cancelButton_->isEnabled())
        cancelButton_->click();
}

} // namespace ui
