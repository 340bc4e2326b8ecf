#pragma once

#include "features/datesettings/SettingsCells.h"
#include "features/datesettings/WriteLock.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace binding {
class BoundBook;
} // namespace binding
namespace xl {
class Worksheet;
}

namespace datesettings {

// Which workbook the dialog changes: the edited event (FrmEditShimebi, with the write lock and a
// history line) or the master open for maintenance (FrmMastShimebi, saved or discarded at its
// end, its older layout brought up to date).
enum class Target { EditedFile, Master };

// What the controller asks of its window.
class DateSettingsView {
public:
    virtual ~DateSettingsView() = default;
    virtual void refresh() = 0;                  // every box and list from the controller
    virtual void setButtonsEnabled(bool on) = 0; // CmdEnabledOn / CmdEnabledOff
    virtual void closeWindow() = 0;
};

// What the dialog reaches outside the workbook. Every build fills those of the dialog's target
// (appendHistory, readingRowChanged and release for the edited file; release, closeMaster and
// masterChanged for the master): the controller refuses an empty one where it is built
// (std::invalid_argument).
struct DateSettingsCollaborators {
    // Appends a line to the edited file's history (the edited file only).
    std::function<void(const QString& message)> appendHistory;
    // ExtraRowFlag, set from G322 on opening and when written (the edited file only).
    std::function<void(bool readingRow)> readingRowChanged;
    // Releases the workbook (HensyuuFileNothing, or OrgFileNothingMent).
    std::function<void()> release;
    // Closes the master, saving it or not (the master only).
    std::function<void(bool save)> closeMaster;
    // flgMastChgShimebi (the master only).
    bool* masterChanged = nullptr;
    // The password of "6.式場・料理他" and the version of the protection calls: an older master's
    // rows 320 to 322 take lists, which a protected sheet refuses even to the program.
    QString settingsPassword;
    int version = 14;
    // The write lock's settings (the edited file only).
    LockSettings lock;
    // The installation's form number, which lays out the lodging roster: in forms "10", "110"
    // and "200" its date stands in B1, in the others in I3.
    QString formKanriNo;
};

// The date, deadline and notation settings (FrmEditShimebi and FrmMastShimebi) without a window:
// one controller, the target its parameter. The workbook is bound by the caller and stays bound
// while the dialog is open; the controller releases it when the dialog ends.
class DateSettings {
public:
    DateSettings(Target target, const binding::BoundBook& book,
                 DateSettingsCollaborators collaborators);
    void setView(DateSettingsView* view) { view_ = view; }

    Target target() const { return target_; }

    // Loading: reads the settings. False, after the version message and the release, when the
    // workbook is not of the current layout.
    bool open();

    // The user's input.
    void chooseFormat(int position);    // ComboDateForm
    void typeDays(const QString& text); // TextShimeNissu's Change
    void leaveDays();                   // TextShimeNissu's LostFocus
    void choose(Option option, int position);

    // The commands.
    void change();  // 変更
    void end();     // 終了, or the master's 保存・終了
    void cancel();  // the master's ｷｬﾝｾﾙ
    void lockOn();  // 書込を禁止する
    void lockOff(); // 書込禁止の解除

    // What the window shows.
    const QString& receptionText() const { return receptionText_; } // TextHirouDate
    const QString& deadlineText() const { return deadlineText_; }   // TextShimeDate
    const QString& dayText() const { return dayText_; }             // TextShimeNissu
    int formatPosition() const { return format_ - 1; }
    int position(Option option) const { return positions_[std::size_t(option)]; }
    bool applied() const { return applied_; }

private:
    xl::Worksheet& sheet(binding::Sheet sheet) const;
    void load();
    void showDates();
    void apply(); // EditShimebiSet, MastShimebiSet
    void formatDateCells();
    void writeReadings();
    void addReadingRows(xl::Worksheet& venue); // an older master's rows 320 to 322
    void failChange(const QString& description, int number);
    // Releases the workbook, closes the master when told whether to save it, and closes the
    // window last, which may destroy the window that holds this controller.
    void finish(std::optional<bool> closeMasterSaving = std::nullopt);
    void setReadingRow(bool on);

    Target target_;
    const binding::BoundBook& book_;
    DateSettingsCollaborators collaborators_;
    DateSettingsView* view_ = nullptr;
    std::optional<double> reception_;
    std::optional<double> deadline_;
    int openingFormat_ = 4;
    int format_ = 4;
    QString openingDays_;
    int days_ = 0;
    QString dayText_, receptionText_, deadlineText_;
    std::array<int, kOptionCount> positions_{};
    std::array<int, kOptionCount> openingPositions_{};
    int appliedKanaType_ = 0; // the kana type of the readings as last written
    bool applied_ = false;
    bool masterChangedAtOpening_ = false;
};

} // namespace datesettings
