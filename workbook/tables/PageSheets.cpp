#include "workbook/tables/PageSheets.h"

#include "xl/model/Names.h"
#include "xl/model/PrintNames.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace tables {

namespace pagesheets_detail {

// The columns of the table blocks and fixed blocks: emptied on a new page sheet.
constexpr QStringView kBlockColumns = u"C:GA";

std::shared_ptr<xl::Worksheet> findSheet(xl::Workbook& book, const QString& name) {
    for (const auto& sheet : book.sheets())
        if (sheet->name() == name)
            return sheet;
    return nullptr;
}

void removeLocalNames(xl::Workbook& book, const xl::Worksheet& sheet) {
    xl::Names& names = book.names();
    std::vector<xl::Name*> local;
    for (const auto& name : names.all()) {
        const bool pageSetup =
            xl::Names::sameName(name->localName(), xl::kPrintAreaName.toString()) ||
            xl::Names::sameName(name->localName(), xl::kPrintTitlesName.toString());
        if (name->scope() == &sheet && !pageSetup)
            local.push_back(name.get());
    }
    for (xl::Name* name : local)
        names.remove(*name);
}

std::shared_ptr<xl::Worksheet> makePageSheet(xl::Workbook& book, xl::Worksheet& seatSheet,
                                             xl::Worksheet& after, int page,
                                             const QString& password) {
    std::shared_ptr<xl::Worksheet> sheet = seatSheet.copy(nullptr, &after);
    sheet->unprotect(password);
    xl::ProtectOptions protection;
    protection.password = password;
    protection.userInterfaceOnly = true;
    sheet->protect(protection);
    sheet->setName(pageSheetName(page));
    sheet->activate();
    sheet->columns(kBlockColumns).clear();
    removeLocalNames(book, *sheet);
    sheet->range(u"A1").select();
    return sheet;
}

} // namespace pagesheets_detail

QString pageSheetName(int page) {
    switch (page) {
    case 1:
        return u"3.席次入力"_s;
    case 2:
        return u"3.席次入力(P2)"_s;
    case 3:
        return u"3.席次入力(P3)"_s;
    default:
        return {};
    }
}

std::vector<int> pagesNeeded(int highestPage) {
    std::vector<int> pages;
    for (int page = 2; page <= std::min(highestPage, kSeatSheetPages); ++page)
        pages.push_back(page);
    return pages;
}

std::vector<MadePageSheet> makePageSheets(xl::Workbook& book, xl::Worksheet& seatSheet,
                                          int highestPage, const QString& password) {
    std::vector<MadePageSheet> made;
    std::shared_ptr<xl::Worksheet> previous;
    for (int page : pagesNeeded(highestPage)) {
        std::shared_ptr<xl::Worksheet> sheet =
            pagesheets_detail::findSheet(book, pageSheetName(page));
        if (!sheet) {
            xl::Worksheet& after = previous ? *previous : seatSheet;
            sheet = pagesheets_detail::makePageSheet(book, seatSheet, after, page, password);
            made.push_back({page, sheet});
        }
        previous = sheet;
    }
    // With three pages the seat-input sheet is active again; a page sheet 2 made alone stays so.
    if (highestPage >= 3)
        seatSheet.activate();
    return made;
}

std::vector<std::shared_ptr<xl::Worksheet>> presentPageSheets(xl::Workbook& book) {
    std::vector<std::shared_ptr<xl::Worksheet>> sheets;
    for (int page = 2; page <= kSeatSheetPages; ++page)
        sheets.push_back(pagesheets_detail::findSheet(book, pageSheetName(page)));
    return sheets;
}

} // namespace tables
