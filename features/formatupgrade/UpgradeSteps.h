#pragma once

#include <QStringView>
#include <span>

namespace formatupgrade {

class StepUnit;
class UpgradeBook;

// One step of the upgrade chain. `isNeeded` is its test (its marker or the stamp); `keep` names
// to the unit everything the step may change, before it changes anything; `run` does the work
// and writes the step's marker last, so that a workbook carries a marker only for a step done
// whole.
struct UpgradeStep {
    QStringView name;
    bool (*isNeeded)(const UpgradeBook& book);
    void (*keep)(const UpgradeBook& book, StepUnit& unit);
    void (*run)(const UpgradeBook& book);
};

// The steps in the order the chain runs them. A later format adds its step at the end.
std::span<const UpgradeStep> upgradeSteps();

// The steps, each in its own source.
namespace steps {
extern const UpgradeStep kDeadline;         // Conv203to210: deadline settings
extern const UpgradeStep kGoBetween;        // ConvBaisyaku: go-between notation
extern const UpgradeStep kTitles;           // Conv210to212: titles, relationship table, rosters
extern const UpgradeStep kStatusMarks;      // Conv212to2122: status marks, longer relation list
extern const UpgradeStep kRelationList;     // Conv2122to2123: the relationship drop-down
extern const UpgradeStep kLodgingClasses;   // Conv2123to2124: lodging categories
extern const UpgradeStep kManagementFields; // Conv2124to2200: reading options, sheet-1 boxes
extern const UpgradeStep kLodgingCount;     // Conv2203to2204: the lodging count of 7.集計表
extern const UpgradeStep kHonorifics;       // Conv2210to2220: display options, honorifics
extern const UpgradeStep kRemarks;          // Conv2310to3000: the remarks block of sheet 1
extern const UpgradeStep kFieldLists;       // Conv3000to3003: FieldB lists to row 286
extern const UpgradeStep kGuidanceNote;     // Conv3007to3008: D18 of sheet 1 takes any entry
extern const UpgradeStep kPayeeFields;      // Conv3008to3010: group C and the lodging roster
extern const UpgradeStep kControlCharacter; // Conv3010to3112: the display control character
extern const UpgradeStep kChildColumn;      // Conv3112to3120: calligraphy, child breakdown
extern const UpgradeStep kSettingsBlocks;   // Conv3000Sht: title rows and lists from the master
extern const UpgradeStep kTableNames; // ConvTblName625: ﾃｰﾌﾞﾙ名2 for the large grid's tables
} // namespace steps

} // namespace formatupgrade
