#pragma once

// The command 「3.席次入力」 of the arrangement dialogs: asks, saves the arrangement, builds the
// seat-input sheet with the generator, sets up the place-card page, records the sheet's sizes,
// writes the history line and offers the layout drawing (the simulation's dialog points on to
// 「次へ」 instead). A failed save stops the run (the save reports it); any later failure ends the
// run with the dialog's one failure message and no history line.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/Formulas.h"
#include "features/seatsheet/SheetPlan.h"
#include "features/seatsheet/TemplateSheet.h"
#include "features/tableplan/Collaborators.h"

#include <functional>

namespace installation {
class SheetPasswords;
}
namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class CellsCheckpoint;
}

namespace app::wiring {

// The start-up's settings that the dialog's shared state does not carry.
struct SeatSheetSettings {
    int designCode = 1;                                       // SekijiDesign
    bool readingRow = false;                                  // ExtraRowFlag
    guests::GuestColumns guest = guests::fieldOrderColumns(); // GuestColNo
    bool tableNameColumn = false; // the guest list has the table-name column
    bool initials = false;        // FieldConfigCode 20, 21, 50 or 51
};

class SeatSheetCommand : public tableplan::SeatSheetGenerator {
public:
    // `settings` is read at every run, so that the design dialogs' changes apply.
    SeatSheetCommand(binding::Bindings& bindings, const installation::SheetPasswords& passwords,
                     std::function<SeatSheetSettings()> settings);

    void generate(tableplan::Arrangement& dialog) override;
    // Called each time the sheet has been rebuilt: a notice that it needs redrawing is then over.
    void onSheetRebuilt(std::function<void()> rebuilt) { rebuilt_ = std::move(rebuilt); }
    // The 27-column arrangement: each page's tables on its page sheet, read with their pages from
    // the store (ThreePageGenerator). A dialog whose grid has several pages runs it unasked.
    void setThreePages(bool threePages) { threePages_ = threePages; }

private:
    void build(tableplan::Arrangement& dialog, const SeatSheetSettings& settings,
               xl::CellsCheckpoint& checkpoint);
    seatsheet::SheetPlan
    buildPages(tableplan::Arrangement& dialog, const std::vector<seatsheet::ArrangedTable>& tables,
               const seatsheet::SheetSettings& settings, const seatsheet::EventSheets& sheets,
               const seatsheet::TemplateSheet& templates, const seatsheet::FillerChoices& choices);
    // The one failure message of the dialog; the commands back on.
    void fail(tableplan::Arrangement& dialog);

    binding::Bindings& bindings_;
    const installation::SheetPasswords& passwords_;
    std::function<SeatSheetSettings()> settings_;
    std::function<void()> rebuilt_;
    bool threePages_ = false;
};

} // namespace app::wiring
