#include "features/guestcheck/CheckSheets.h"

#include "workbook/binding/BoundBook.h"
#include "xl/model/Worksheet.h"

namespace guestcheck {

xl::Workbook& CheckSheets::workbook() const {
    return guests->parent();
}

xl::Worksheet* CheckSheets::page(int page) const {
    if (page < 1 || page > 3)
        return nullptr;
    return pages[std::size_t(page - 1)].get();
}

CheckSheets CheckSheets::fromBound(const workbook::BoundBook& edited) {
    using workbook::Sheet;
    CheckSheets s;
    s.basicInfo = edited.handle(Sheet::Kihon);
    s.guests = edited.handle(Sheet::Syoutai);
    s.pages = {edited.handle(Sheet::Sekiji), edited.handle(Sheet::SekijiP2),
               edited.handle(Sheet::SekijiP3)};
    s.venue = edited.handle(Sheet::Shikijo);
    s.summary = edited.handle(Sheet::Syukei);
    s.tableAttributes = edited.handle(Sheet::TblZokusei);
    return s;
}

} // namespace guestcheck
