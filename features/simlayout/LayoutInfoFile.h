#pragma once

#include <QString>
#include <functional>

namespace binding {
class Bindings;
} // namespace binding

// The layout-information workbook: a copy of the master of the current mode that carries the
// edited workbook's table and chair stores and its table count and seats per table, so that a
// later event can import the simulated layout (LayoutFileNameMake, LayoutInfoSave).
namespace simlayout {

// What the proposed name counts.
struct LayoutFileCounts {
    int tables = 0;
    int seatsPerTable = 0;
    int groomTables = 0; // ranked on the groom's side
    int brideTables = 0;
};
// "12卓-8人掛(M7-F5)コメント.xlsx": "コメント" stands for the venue's name the planner types.
QString layoutFileName(const LayoutFileCounts& counts);

struct LayoutFilePlaces {
    QString masterPath; // the master of the current mode
    QString dataFolder; // the folder "レイアウト" lies in
    // Shows the message of a missing master (the start-up's).
    std::function<void()> reportMissingMaster;
};

enum class LayoutFileOutcome { Saved, Cancelled, NotMade };

// Opens the master, binds it as an import source, copies the edited workbook's layout into it
// and saves it under the name the planner chooses in the save dialog, which proposes the counts'
// name in the folder "レイアウト" (created when missing). A cancelled dialog asks whether to end
// without the file, and shows the dialog again on No; a save that fails is reported and the
// dialog shown again. The master is never written: without a master, folder or name nothing is
// made. The edited workbook must be bound; the workbook made is closed on every road.
LayoutFileOutcome saveLayoutFile(binding::Bindings& bindings, const LayoutFilePlaces& places,
                                 const LayoutFileCounts& counts);

} // namespace simlayout
