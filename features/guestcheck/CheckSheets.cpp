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

CheckSheets CheckSheets::fromBound(const binding::BoundBook& edited) {
    using binding::Sheet;
    // A sheet the check reads without fail: its absence is the engine's error, never a null.
    const auto required = [&](Sheet sheet) {
        edited.sheet(sheet);
        return edited.handle(sheet);
    };
    CheckSheets s;
    s.basicInfo = required(Sheet::Kihon);
    s.guests = required(Sheet::Syoutai);
    s.pages = {required(Sheet::Sekiji), edited.handle(Sheet::SekijiP2),
               edited.handle(Sheet::SekijiP3)};
    s.venue = required(Sheet::Shikijo);
    s.summary = required(Sheet::Syukei);
    s.tableAttributes = required(Sheet::TblZokusei);
    return s;
}

} // namespace guestcheck
