#pragma once

#include "ui/kit/Form.h"

#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;

namespace app {
struct ProgramState;
}

namespace app::mainwindow {

// The sheets whose visibility a save sets, in the order the save applies them.
inline constexpr int kFixedSheets = 9;
inline constexpr int kExtensionSheets = 10;

// What the per-file save settings hand to the save.
struct SaveChoices {
    std::array<bool, kFixedSheets> hideFixed{}; // "4.席札" … "12.宿泊名簿", see FrmEndPW.cpp
    std::array<bool, kExtensionSheets> hideExtension{};
    QString password; // the password to open; empty: none
    bool legacyFormat = false;
    QString savedPath; // the path the file is written to
};

// FrmEndPW, "保存時の個別設定": the per-file settings of one save of the bound edited workbook:
// the sheets to hide, the password to open and the older file format. "実行" writes the sheet
// settings into the workbook and appends the save log's record; the entry into the
// basic-information workbook follows the save itself (FrmEnd). "保存しない" gives the save up. The
// password is a secret: it is kept in sheet 1 D20 only in a workbook saved encrypted, and never in
// the log.
class FrmEndPW : public ui::Form {
    Q_OBJECT
public:
    FrmEndPW(ProgramState& state, const QString& saveFileName);

    // Valid after the dialog ended committed (showModal() true).
    const SaveChoices& choices() const { return choices_; }

    void commandEndClicked();    // "実行"
    void commandCancelClicked(); // "保存しない"

private:
    void load();
    void writeSettings();
    bool writeSaveLog(); // false: the user waits for the log to be closed

    ProgramState& state_;
    QString saveFileName_;
    SaveChoices choices_;
    std::array<QCheckBox*, kFixedSheets> checkFixed_{};
    std::array<QCheckBox*, kExtensionSheets> checkExtension_{};
    int extensionCount_ = 0;
    QLineEdit* textPassword_ = nullptr;
    QCheckBox* checkBook2003_ = nullptr;
};

} // namespace app::mainwindow
