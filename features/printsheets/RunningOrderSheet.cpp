#include "features/printsheets/RunningOrderSheet.h"

#include "features/printsheets/PrintTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace printsheets {
namespace {

QString text(xl::Worksheet& sheet, int row, int column) {
    return tables::textOf(sheet.cells(row, column).value());
}

} // namespace

RunningOrderCheck readRunningOrder(const RunningOrderBook& book) {
    namespace n = binding::names;
    xl::Worksheet& settings = *book.edited->sheet(n::kShikijo.toString());
    std::array<QString, kSlots> slots;
    for (int s = 0; s < kSlots; ++s)
        slots[std::size_t(s)] = text(settings, kFirstSlotRow + s, 2);
    xl::Worksheet& guests = *book.edited->sheet(n::kSyoutai.toString());
    const guests::GuestColumns& c = book.columns;
    const int entryColumn = c.title() + 1;
    const int lastRow = guests.usedRange().rect().bottom;
    std::vector<GuestEntry> entries;
    for (int row = c.firstRow(); row <= lastRow; ++row) {
        const QString entry = text(guests, row, entryColumn);
        if (entry.isEmpty())
            continue;
        entries.push_back({row, tables::integerOf(guests.cells(row, c.id()).value()),
                           text(guests, row, c.name()), text(guests, row, c.side()),
                           text(guests, row, c.title()), entry});
    }
    return checkRunningOrder(slots, entries);
}

bool writeRunningOrder(const RunningOrderBook& book, const RunningOrderCheck& check) {
    namespace n = binding::names;
    if (!check.duplicates.empty())
        return false;
    xl::Worksheet& settings = *book.edited->sheet(n::kShikijo.toString());
    const std::array<QString, kSlots> ids = check.storedIds();
    for (int s = 0; s < kSlots; ++s)
        settings.cells(kFirstSlotRow + s, 4).setLiteral(ids[std::size_t(s)]);
    binding::appendHistoryLine(*book.edited->sheet(binding::sheet1Name(book.banquetMode)),
                               texts::kWrittenHistory.toString(), book.userName, book.now);
    xl::Worksheet& order = *book.edited->sheet(n::kShinkou.toString());
    xl::ProtectOptions protect;
    protect.password = book.runningOrderPassword;
    protect.userInterfaceOnly = true;
    order.protect(protect);
    order.activate();
    return true;
}

} // namespace printsheets
