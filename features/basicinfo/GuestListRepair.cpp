#include "features/basicinfo/GuestListRepair.h"

#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace basicinfo {

void repairGuestListFormats(xl::Worksheet& masterGuests, xl::Worksheet& editedGuests) {
    masterGuests.range(u"A8:AS8").copy();
    editedGuests
        .range(editedGuests.cells(kRepairFirstRow, 1), editedGuests.cells(kRepairLastRow, 45))
        .pasteSpecial(xl::PasteType::Formats);
}

} // namespace basicinfo
