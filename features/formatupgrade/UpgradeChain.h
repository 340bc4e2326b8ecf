#pragma once

#include "features/formatupgrade/UpgradeBook.h"

#include <QString>
#include <QStringList>

namespace xl {
class Workbook;
}

namespace formatupgrade {

// What one run of the chain did.
struct ChainReport {
    QStringList done;    // steps that ran whole
    QStringList failed;  // steps that failed and were rolled back; they run again next time
    QStringList reasons; // the engine's message of each failure, for the check log
    // The option groups that followed the steps rewrote the rosters' lookups (flgFormulaRewritten).
    bool lookupsRewritten = false;
    bool complete() const { return failed.isEmpty(); }
};

// Runs the upgrade chain on the edited workbook, whose sheet 1 A1 held `stamp` when it was
// opened. The caller has bound the workbook (its sheets protected for the program's writes) and
// refused a workbook without a stamp; a workbook of the current form ("V4.0.0") runs no step.
// Each step that is needed runs as one unit: it is done whole, or it fails, is undone and is
// reported, and its test finds it needed again at the next opening. The chain stops at a failed
// step: each step is written for the format the steps before it leave, so the later ones wait
// for the next opening. Once a step has defined the option lists, `optionGroups` brings the
// guest lists to them, and the report passes on whether that rewrote the rosters' lookups.
// Sheet 1 is active at the end.
ChainReport runUpgradeChain(xl::Workbook& book, const UpgradeSettings& settings,
                            const QString& stamp);

// "6.式場・料理他" protected again after the chain: with its password for the program's writes,
// then in the release form (drawing objects, contents and scenarios; formatting allowed unless
// the application's version is 9).
void protectSettingsSheet(xl::Workbook& book, const UpgradeSettings& settings);

// What the opening road does with the format once the edited workbook is bound.
struct OpeningUpgrade {
    bool refused = false; // no stamp: the road refuses the workbook and leaves it unchanged
    ChainReport report;
};

// The opening road's part on the format: refuses a workbook without a stamp; otherwise runs the
// chain (none for "V4.0.0"), protects "6.式場・料理他" again and, when no step is left undone,
// stamps sheet 1: A3 the group letters of `fieldConfigCode` (kept for the codes without
// letters), A1 `version`, A2 `version` followed by `suffix`. A workbook with a step left undone
// keeps its stamps, so that the steps its stamp guards run again at its next opening.
OpeningUpgrade upgradeOnOpening(xl::Workbook& book, const UpgradeSettings& settings,
                                const QString& version, const QString& suffix);

// The failure report's text for the steps left undone.
QString failureMessage(const ChainReport& report);

} // namespace formatupgrade
