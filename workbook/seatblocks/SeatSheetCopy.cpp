#include "workbook/seatblocks/SeatSheetCopy.h"

#include "workbook/seatblocks/EmptyRows.h"
#include "xl/model/Names.h"
#include "xl/model/PrintNames.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <vector>

namespace seatblocks {

std::shared_ptr<xl::Worksheet> copySeatInputSheet(xl::Worksheet& seatInput, xl::Worksheet& before,
                                                  const QString& password, bool withCells) {
    std::shared_ptr<xl::Worksheet> copy =
        seatInput.parent().copySheet(seatInput, &before, nullptr, withCells);
    try {
        copy->unprotect(password);
        xl::Names& names = copy->parent().names();
        std::vector<xl::Name*> local;
        for (const auto& name : names.all()) {
            const bool pageSetup =
                xl::Names::sameName(name->localName(), xl::kPrintAreaName.toString()) ||
                xl::Names::sameName(name->localName(), xl::kPrintTitlesName.toString());
            if (name->scope() == copy.get() && !pageSetup)
                local.push_back(name.get());
        }
        // As one change: a formula that reads several of them (a large grid's blocks each
        // have one) is linked again once, not once a name.
        names.remove(local);
        // The blocks' merged areas go with the cells the copy's users clear and lay out anew: a
        // clearing that reached into part of one would fail.
        copy->cells().unmerge();
        // The empty rows the seat-input sheet's print hides between its blocks: the copy's users
        // lay out rows of their own. A copy without the cells has no used range of its own.
        showEmptyRows(*copy, seatInput);
    } catch (...) {
        copy->deleteSheet();
        throw;
    }
    return copy;
}

} // namespace seatblocks
