#pragma once

#include "ui/kit/ButtonLock.h"
#include "ui/kit/WindowTexts.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QString>

class QAbstractButton;

namespace ui {

// How a window recovers after its workbook was closed in the middle of a command.
struct FileClosedRecovery {
    QStringView firstLine = kFileClosedFirstLine;
    bool enableButtons = true;        // its command buttons and the window itself enabled again
    bool calculationAutomatic = true; // the engine's calculation back to automatic
    bool unload = true;               // false: the window stays open to be used again
};

// The base of every window of the program. It gives each window the program's conventions once:
// - load and unload through the window registry (WindowRegistry.h); hide keeps the window loaded;
// - modal use that reports whether the dialog ended committed or cancelled;
// - the title bar's close box refused with a message, closing by the program allowed;
// - Escape presses the cancel button, when the window has one, and does nothing otherwise;
// - Return presses the focused push button, else the window's default button wherever the focus
//   stands (a box's own Return handling first), and does nothing in a window without one; every
//   window says which it is (setDefaultButton or setNoDefaultButton), never Qt's guess of the
//   first button;
// - the command buttons disabled during long work and enabled again (CmdEnabledOff/On);
// - the recovery after the workbook was closed midway (FileClosedErrMsg);
// - the window brought in front of the workbook window when it is shown;
// - its wrapped labels broken where Japanese text breaks (wrapLabelsAsJapanese) when it is shown.
// Windows live on the heap; the registry makes them. A dialog in short:
//
//   class FrmOptionShinzoku : public ui::Form {
//       Q_OBJECT
//   public:
//       FrmOptionShinzoku() {
//           auto* commandEnd = new QPushButton(u"実行"_s, this);
//           commandEnd->setObjectName(u"CommandEnd"_s);
//           connect(commandEnd, &QPushButton::clicked, this, [this] {
//               sortKey_ = ...;
//               setCancelled(false);
//               unload();
//           });
//       }
//       int sortKey() const { return sortKey_; }
//   };
//
//   auto& dialog = ui::windows().load<FrmOptionShinzoku>();
//   if (dialog.showModal())
//       use(dialog.sortKey());
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window modally until it is hidden or unloaded. True when it ended committed (see
    // setCancelled); a window that was not told otherwise ends cancelled.
    bool showModal();
    bool cancelled() const { return cancelled_; }

    // The button that Return presses, shown as the window's default button.
    void setDefaultButton(QPushButton* button);
    // A window of several commands of equal weight: Return presses only a focused button.
    void setNoDefaultButton();

    // What Return presses: the default button, or none, once the window has said so.
    enum class ReturnKey { Unsaid, DefaultButton, NoDefault };
    ReturnKey returnKey() const { return returnKey_; }
    QPushButton* defaultButton() const { return defaultButton_; }
    void setCancelled(bool cancelled) { cancelled_ = cancelled; }

    // Closes the window as the program does and destroys it. A window shown by showModal() lives
    // until showModal() returns, so that its caller can still read its results.
    void unload();

    void cmdEnabledOff();
    void cmdEnabledOn();

    // Warns that the workbook may have been closed midway and puts the engine, the buttons, the
    // pointer and the window back as `recovery` says. Every step goes on when another fails.
    void fileClosedErrMsg(const FileClosedRecovery& recovery = {});

protected:
    // The message shown when the user tries to close the window with the close box.
    void setCloseBoxMessage(QStringView message) { closeBoxMessage_ = message.toString(); }
    // What the close box does; by default it shows the refusal message and the window stays.
    virtual void closeBoxClicked();
    // The button that Escape presses.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    // The buttons that cmdEnabledOff() disables, when not every push button of the window.
    void setCommandButtons(QList<QAbstractButton*> buttons) {
        buttonLock_.setButtons(std::move(buttons));
    }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void showDefaultButton();

    QString closeBoxMessage_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QPushButton> defaultButton_;
    ReturnKey returnKey_ = ReturnKey::Unsaid;
    ButtonLock buttonLock_;
    bool cancelled_ = true;
    bool closingByProgram_ = false;
    bool inModal_ = false;
    bool unloadAfterModal_ = false;
};

} // namespace ui
