#pragma once

#include "app/mainwindow/RequiredCommand.h"
#include "app/mainwindow/SaveRules.h"
#include "ui/kit/Form.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class OpenRequestStore;
}
namespace app {
struct ProgramState;
}
namespace binding {
class EditedFileScope;
} // namespace binding
namespace xl {
class Workbook;
}

namespace app::mainwindow {

struct SaveChoices;

// FrmEnd, "終了処理": the end dialog. It lists the workbooks open in the engine (at most twelve),
// saves each one the user keeps checked under a name the user chooses, with its per-file
// settings, and then closes every workbook: the environment workbook saved, the others after the
// user agreed to lose what was not saved. It ends committed when every workbook is closed.
class FrmEnd : public ui::Form {
    Q_OBJECT
public:
    static constexpr int kMaxListed = 12;

    FrmEnd(ProgramState& state, platform::OpenRequestStore& requests,
           RequiredCommand<void(const QString&)> membersList);

    void commandSaveClicked();   // "保存･終了"
    void commandCancelClicked(); // "戻る"

    // The file names a workbook is never saved under.
    SystemFileNames systemFileNames() const;

private:
    void saveOne(const QString& bookName); // BookSaveOne
    // Saves with the per-file settings; false when the save failed and another name is wanted.
    bool saveChosen(const QString& bookName, const QString& path, bool automatic,
                    bool& historyWritten);
    void applyVisibility(const SaveChoices& choices);
    // Binds `book` as the edited workbook, sheet 1 by the name of the book's own mode.
    void bindInItsMode(binding::EditedFileScope& scope, xl::Workbook& book);
    bool discardQuestion(const QString& bookName);
    bool closeAll(); // false: the user went back to editing

    ProgramState& state_;
    platform::OpenRequestStore& requests_;
    RequiredCommand<void(const QString&)> membersList_;
    QStringList bookNames_;     // EndBookName
    QStringList discardAgreed_; // workbooks whose save the user gave up
    std::array<QCheckBox*, kMaxListed> checkFileName_{};
    QLabel* labelProgress_ = nullptr;
    QPushButton* commandSave_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
};

} // namespace app::mainwindow
