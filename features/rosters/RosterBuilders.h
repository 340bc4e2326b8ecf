#pragma once

#include "features/rosters/RosterRules.h"
#include "features/rosters/RosterSettings.h"

#include <QString>
#include <functional>

namespace xl {
class Worksheet;
}

// The builders of the three rosters: each sorts the guest list for its roster, walks it, puts the
// guest-number order back (on every road) and writes the entries and page headings of its sheet.
// A failure of the engine stops the build at once and goes to the caller.
namespace rosters {

struct RosterBuild {
    xl::Worksheet& guests; // "2.招待者一覧"
    xl::Worksheet& venue;  // "6.式場・料理他"
    xl::Worksheet& roster; // the roster's sheet, emptied for the build
    const RosterSettings& settings;
    SideNames sides;
    bool sortAdjust = false;
    std::function<void(const QString&)> progress = [](const QString&) {
    };
};

struct RelativesChoice {
    RelativesOrder order = RelativesOrder::ByRelationship;
    RelativesColumn column = RelativesColumn::Kin;
};

// "10.ご親族リスト": the relatives who attend, in the chosen order.
void buildRelatives(const RosterBuild& build, const RelativesChoice& choice);
// "11.受付名簿": every guest who attends, by side and reading, with the kana-row headings.
void buildReception(const RosterBuild& build);
// "12.宿泊名簿": the guests who attend and stay, by side, lodging and room, in the layout of
// the form number.
void buildLodging(const RosterBuild& build);

} // namespace rosters
