#pragma once

#include "features/maintenance/MaintenanceFlags.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace ui {
class Prompt;
}
namespace binding {
class Bindings;
} // namespace binding

namespace maintenance {

// The sheet-hide defaults in the order the editor reads and writes them: the row of "環境設定"
// column D and the sheet number of the HideSht<n> it sets.
struct HideRow {
    int row;
    int sheet;
};
inline constexpr std::array<HideRow, 12> kHideRows{{{135, 4},
                                                    {136, 5},
                                                    {138, 6},
                                                    {139, 8},
                                                    {140, 9},
                                                    {129, 13},
                                                    {130, 14},
                                                    {131, 15},
                                                    {211, 7},
                                                    {212, 10},
                                                    {213, 11},
                                                    {214, 12}}};

// Where the installation's files lie, as the editor compares and proposes them.
struct EnvironmentPlaces {
    QString sysFolder;        // SysFolder, the local copies
    QString installSysFolder; // BasePath + SysDirName, the installation's own system folder
    QString dataFolder;       // DataFolder, the default of the edit folder
    QString iniBookName;      // the environment workbook's name in the system folder
    QString iniBookNameSV;    // its name when it is kept in another folder
    QString masterPrefix;     // the master names of the program's mode begin with it
    QString masterMask;       // and match this mask
};

// The settings as the program holds them: read when the editor opens, written back when it
// saves. Paths are folders without a trailing "/"; the master name carries its leading "/".
struct EnvironmentValues {
    QString iniBookFolder;
    QString iniBookOpenName;
    QString editFolder;
    QString orgFileName;
    QString mastPassword; // the stored form: a verifier, a clear password of an older file, empty
    QString startModeCode;
    QString saveFormatCode;
    std::array<qint16, 12> hide{}; // in the order of kHideRows
};

// The maintenance password's forms, as the program keeps them.
struct PasswordForms {
    std::function<bool(const QString& stored, const QString& typed)> matches;
    std::function<QString(const QString& password)> newVerifier;
    std::function<QString(const QString& stored)> storedForm; // a clear password as a verifier
};

// What the window's controls hold.
struct EnvironmentForm {
    QString iniFolder;             // TextIniPass
    QString iniName;               // TextIniName
    bool iniNameServed = false;    // shown in red: the workbook is kept in another folder
    QString orgName;               // TextOrgName, without the leading "/"
    QString editFolder;            // TextBridalFilePass
    QString password;              // TextPassWord
    bool banquetStart = false;     // OptionBanquet, else OptionKonrei
    std::optional<int> saveFormat; // 0, 1, 2; none selected
    std::array<bool, 12> hide{};   // CheckSht…, in the order of kHideRows
};

// What "保存・終了" finds changed (the changed flag) and the codes it then stores.
struct EnvironmentChanges {
    bool changed = false;
    bool newPassword = false;
    QString startModeCode;
    QString saveFormatCode;
};
EnvironmentChanges environmentChanges(const EnvironmentForm& form, const EnvironmentValues& current,
                                      const std::array<qint16, 12>& loadedHide,
                                      const PasswordForms& passwords);

// A master name that the end of work may copy: a plain file name of a workbook, with the mode's
// prefix (case-sensitive, as the picker tests it).
bool isUsableMasterName(const QString& name, const QString& prefix);
// A folder that the end of work may copy into: it exists and can be written.
bool isUsableFolder(const QString& folder);

// What "参照" of ①, ② or ③ lets the administrator choose in the folder and file picker
// (FrmMastEnvFile): the environment workbook's folder, the master's file name, or the folder of
// edited workbooks.
enum class PickerMode { IniFolder = 1, MasterName = 2, EditFolder = 3 };

// How the picker opens for a mode: its title, where it starts, the caption of its path box, its
// instruction and the patterns of its file list.
struct PickerStart {
    QString title;
    QString startFolder;
    QString pathCaption;
    QString message;
    QStringList filePatterns;
};

// The environment settings editor without its window (FrmMastEnv) and its folder and file picker
// (FrmMastEnvFile).
class EnvironmentSettings {
public:
    EnvironmentSettings(binding::Bindings& bindings, const EnvironmentPlaces& places,
                        EnvironmentValues& values, const PasswordForms& passwords,
                        MaintenanceFlags& flags, ui::Prompt& prompt);

    // Load: reads the hide rows and D8 and fills the form. False when the environment workbook
    // cannot be read (the message has been shown; the window closes).
    bool load();
    EnvironmentForm& form() { return form_; }

    // "参照" of ①, ② and ③: how the picker opens, and its "採用": the path box's text, checked,
    // goes into the form. False when it was refused (the message has been shown; the picker
    // stays open).
    PickerStart pickerStart(PickerMode mode) const;
    bool adoptPicked(PickerMode mode, const QString& picked);
    // "初期設定値に戻す".
    void restoreDefaults();
    // "保存・終了". True when the window closes.
    bool save();

private:
    void followIniFolder();
    bool writeEnvironmentSheet(const QString& storedPassword);
    void warn(const QString& text);

    binding::Bindings& bindings_;
    EnvironmentPlaces places_;
    EnvironmentValues& values_;
    PasswordForms passwords_;
    MaintenanceFlags& flags_;
    ui::Prompt& prompt_;
    EnvironmentForm form_;
    std::array<qint16, 12> loadedHide_{};
};

} // namespace maintenance
