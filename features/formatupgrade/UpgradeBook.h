#pragma once

#include "features/formatupgrade/GuestLayout.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"

#include <QString>
#include <QStringView>
#include <functional>

namespace xl {
class Range;
class Workbook;
class Worksheet;
} // namespace xl

namespace formatupgrade {

class StepUnit;

// A fault injected at a step's numbered point (tests): the hook throws to make the step fail there.
using FaultHook = std::function<void(QStringView step, int point)>;

// What the steps take from the installation and the program.
struct UpgradeSettings {
    const installation::SheetPasswords* passwords = nullptr;
    bool banquetMode = false;
    // The variant in force (FieldConfigSetting), for a guest list whose columns do not tell.
    QString fieldConfigCode;
    int excelVersion = 14; // chooses the protection form the binder gives a sheet back
    // The master of the current mode (SysFolder and OrgFileName), whose blocks two steps take.
    QString masterPath;
    // OptionFieldAddAB and OptionFieldAddC on the edited workbook: the guest lists brought to the
    // groups of its variant once a step has defined the option lists (empty: not available).
    // True when that rewrote the rosters' lookups of a workbook with a stored arrangement
    // (flgFormulaRewritten): the seat-input sheet is to be laid out again.
    std::function<bool(xl::Workbook&)> optionGroups;
    // The installation's options: the form number (FormKanriNo), the payee option (flgShiharai)
    // and the table-name column (flgTblNameCol).
    QString formKanriCode;
    bool payeeOption = false;
    bool tableNameColumn = false;
    FaultHook fault;
};

// The edited workbook as the upgrade steps see it: its sheets by role (a sheet it lacks is null),
// the layout of its guest list, the passwords of its sheets and the stamp it was opened with.
class UpgradeBook {
public:
    UpgradeBook(xl::Workbook& book, const UpgradeSettings& settings, QString openingStamp);

    xl::Workbook& workbook() const { return book_; }
    const UpgradeSettings& settings() const { return settings_; }
    const QString& openingStamp() const { return openingStamp_; }
    // Read when the step starts: a step before it may have changed the list.
    const GuestLayout& layout() const { return layout_; }
    void readLayout();

    // The sheet of `role`, null when the workbook lacks it.
    xl::Worksheet* find(binding::Sheet role) const;
    // The sheet of `role`; fails as an unset sheet handle does when the workbook lacks it.
    xl::Worksheet& sheet(binding::Sheet role) const;
    QString sheet1Name() const;

    bool hasName(QStringView name) const;
    // A workbook-level name on `cells` of the sheet of `role` (an A1 reference such as "C109").
    void defineName(QStringView name, binding::Sheet role, QStringView cells) const;

    // Runs `edit` with the sheet unprotected by its role's password and protects it again as the
    // binder leaves it (for the program's writes only).
    void whileUnprotected(xl::Worksheet& sheet, binding::Sheet role,
                          const std::function<void()>& edit) const;
    // Unprotects the sheet with its role's password and leaves it so.
    void unprotect(xl::Worksheet& sheet, binding::Sheet role) const;
    // Gives the sheet back the binder's protection.
    void protectAsBound(xl::Worksheet& sheet, binding::Sheet role) const;

    // The guest list's last row: the last entry of column A at or above row 10000, never above
    // the list's last template row 1003.
    int guestListEnd(xl::Worksheet& guestList) const;

    // A numbered point of the running step, where a test may inject a fault.
    void point(QStringView step, int number) const;

    // The unit the running step belongs to, set by the chain around each step.
    void setUnit(StepUnit* unit) { unit_ = unit; }
    // A structural change the step has just made, undone by `undo` if the step fails later.
    void onRollBack(std::function<void()> undo) const;

private:
    xl::Workbook& book_;
    const UpgradeSettings& settings_;
    QString openingStamp_;
    GuestLayout layout_;
    StepUnit* unit_ = nullptr;
};

} // namespace formatupgrade
