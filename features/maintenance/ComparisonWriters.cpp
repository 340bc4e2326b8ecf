#include "features/maintenance/ComparisonWriters.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/SymbolRules.h"
#include "features/maintenance/SymbolValidation.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace comparisonwriters {

// Rows 4 (the first guest row) to one below the last used cell of column A, as far as the list
// of guests reaches.
int lastGuestRow(xl::Worksheet& guests, int firstRow) {
    const int lastUsed = guests.range(u"A10000"_s).end(xl::Direction::Up).row();
    return std::max(firstRow, firstRow + lastUsed - 3);
}

std::optional<QString> refusal(const SymbolList& list, const QString& guidance) {
    if (list.refusal == SymbolList::Refusal::Comma)
        return texts::kCommaInSymbol.toString();
    if (list.refusal == SymbolList::Refusal::TooLong)
        return texts::kListTooLong.toString();
    if (guidance.size() > kGuidanceLimit)
        return texts::kGuideTooLong.toString();
    return std::nullopt;
}

struct SymbolBlock {
    int firstRow;      // of symbol 1 in column B
    QStringView title; // input title of the header cell
    bool gifts;
};

std::optional<QString> writeSymbols(const SymbolTarget& target, const SymbolBlock& block,
                                    const std::array<QString, 10>& symbols,
                                    const QString& typedGuidance) {
    const auto columns = targetSymbolColumns(target.book);
    if (!columns)
        return texts::kNoSymbolColumn.toString();
    xl::Worksheet& settings = target.book.sheet(binding::Sheet::Shikijo);
    QStringList entries(symbols.begin(), symbols.end());
    if (block.gifts && !target.book.sheet(binding::Sheet::Syukei).range(u"B59"_s).text().isEmpty())
        for (int row = 352; row <= 371; ++row) // symbols 11 to 30 of a thirty-symbol target
            entries.append(settings.cells(row, 2).text());
    const SymbolList list = symbolList(entries);
    const QString guidance = guidanceForWorkbook(typedGuidance);
    if (auto refused = refusal(list, guidance))
        return refused;

    settings.activate();
    for (int n = 0; n < 10; ++n)
        settings.cells(block.firstRow + n, 2).setLiteral(symbols[std::size_t(n)]);
    const int column = block.gifts ? columns->gift : columns->dish;
    const QString password = target.passwords.password(installation::SheetRole::GuestLists);
    xl::Worksheet& guests = target.book.sheet(binding::Sheet::Syoutai);
    rebuildSymbolValidation(guests, column, target.firstGuestRow,
                            lastGuestRow(guests, target.firstGuestRow), list.text, guidance,
                            block.title, password);
    try {
        xl::Worksheet& sample = target.book.sheet(binding::Sheet::Sample);
        rebuildSymbolValidation(sample, column, target.firstGuestRow,
                                lastGuestRow(sample, target.firstGuestRow), list.text, guidance,
                                block.title, password);
    } catch (const xl::Error&) {
        // The sample list is best effort: a workbook without it is written all the same.
    }
    settings.activate();
    return std::nullopt;
}

} // namespace comparisonwriters

std::optional<SymbolColumns> targetSymbolColumns(const binding::BoundBook& book) {
    xl::Worksheet& guests = book.sheet(binding::Sheet::Syoutai);
    return probeSymbolColumns(guests.range(u"G3"_s).text(), guests.range(u"J3"_s).text(),
                              guests.range(u"M3"_s).text());
}

std::optional<QString> writeDishSymbols(const SymbolTarget& target,
                                        const std::array<QString, 10>& symbols,
                                        const QString& typedGuidance) {
    return comparisonwriters::writeSymbols(target, {4, texts::kDishInputTitle, false}, symbols,
                                           typedGuidance);
}

std::optional<QString> writeGiftSymbols(const SymbolTarget& target,
                                        const std::array<QString, 10>& symbols,
                                        const QString& typedGuidance) {
    return comparisonwriters::writeSymbols(target, {21, texts::kGiftInputTitle, true}, symbols,
                                           typedGuidance);
}

void writeVenueNames(const SymbolTarget& target, const std::array<QString, 30>& venues) {
    xl::Worksheet& settings = target.book.sheet(binding::Sheet::Shikijo);
    settings.activate();
    for (int n = 0; n < 30; ++n)
        settings.cells(37 + n, 2).setLiteral(venues[std::size_t(n)]);
    rebuildVenueValidation(target.book.sheet(binding::Sheet::Kihon),
                           target.passwords.password(installation::SheetRole::Sheet1));
    settings.activate();
}

} // namespace maintenance
