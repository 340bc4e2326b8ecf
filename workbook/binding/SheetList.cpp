#include "workbook/binding/SheetList.h"

#include "workbook/binding/SheetNames.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace binding {

QStringList SheetList::unknownNames() const {
    QStringList unknown;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty() && !known[i])
            unknown << names[i];
    return unknown;
}

void SheetList::record(const xl::Workbook& book) {
    names = {};
    known = {};
    recordNames(book);
    for (std::size_t i = 0; i < names.size(); ++i)
        known[i] = isKnownSheetName(names[i]);
}

void SheetList::recordNames(const xl::Workbook& book) {
    const int count = std::min(book.sheetCount(), kCapacity);
    for (int position = 1; position <= count; ++position)
        names[std::size_t(position - 1)] = book.sheet(position)->name();
}

void PresenceFlags::scan(const xl::Workbook& book) {
    *this = {};
    for (const auto& sheet : book.sheets()) {
        const QString name = sheet->name();
        hasSample = hasSample || name == names::kSample;
        hasSekijiP2 = hasSekijiP2 || name == names::kSekijiP2;
        hasSekijiP3 = hasSekijiP3 || name == names::kSekijiP3;
        hasPrintSekiji = hasPrintSekiji || name == names::kPrintSekiji;
        hasHaizen = hasHaizen || name == names::kHaizen;
        hasSekifudaOut = hasSekifudaOut || name == names::kSekifudaOut;
        hasHikiOrder = hasHikiOrder || name == names::kHikiOrder;
    }
}

} // namespace binding
