/*
 * Adds two page sheets behind the seat-input sheet, writes a table arrangement to the attributes
 * sheet and runs the three-page generator on it. The tables do not go to the generator directly:
 * they are stored as cells and read back through the table store, so a run tests the stored form
 * together with the drawing. The drawn blocks can then be read as text and compared. Tests may
 * change the shared sheets, choices and callback before a run.
 */
#include "ThreePageFixture.h"

#include "workbook/tables/PageSheets.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace seatsheet::testing {

ThreePageFixture::ThreePageFixture() {
    std::shared_ptr<xl::Worksheet> after = sheets.seatInput;
    for (int p = 2; p <= 3; ++p) {
        after = sheets.seatInput->copy(nullptr, after.get());
        after->setName(u"3.席次入力(P%1)"_s.arg(p));
        after->range(u"C:GA").clear();
        sheets.laterPages[std::size_t(p - 2)] = after;
    }
}

// Writes the rows of the given tables and sets shift flags without resetting any, so rows and
// flags of an earlier call stay; the maxima are rewritten on each call.
void ThreePageFixture::storeArrangement(const std::vector<ArrangedTable>& tables) {
    xl::Worksheet& store = *sheets.tableAttributes;
    namespace columns = tables::store;
    namespace pages = tables::pages;
    std::array<int, 3> rightmost{0, 0, 0};
    int widest = 0;
    int highestPage = 1;
    for (const ArrangedTable& t : tables) {
        const int row = tables::TableStore::rowOf(t.number);
        const int last = t.place.column + t.link.partsAcross() - 1;
        // Pages 0 and 4 are clamped to the slots of pages 1 and 3 to keep the array index in
        // range, while the page column gets the number as given.
        const std::size_t p = std::size_t(std::clamp(t.page, 1, 3) - 1);
        store.cells(row, columns::kNumber).setValue(double(t.number));
        store.cells(row, columns::kGridRow).setValue(double(t.place.row));
        store.cells(row, columns::kGridCol).setValue(double(t.place.column));
        store.cells(row, columns::kLinkType).setValue(double(int(t.link.type)));
        store.cells(row, columns::kLinkCount).setValue(double(t.link.count));
        store.cells(row, pages::kPageColumn).setValue(double(t.page));
        store.cells(row, pages::kRightmostColumns[p]).setValue(double(last));
        if (t.place.shifted)
            store.cells(2, columns::kRowFlags + t.place.row - 1).setLiteral(u"1"_s);
        rightmost[p] = std::max(rightmost[p], last);
        // Takes the table's own column, not the end of its link: a table in column 1 linked two
        // across counts as 1 here and as 2 in rightmost.
        widest = std::max(widest, t.place.column);
        highestPage = std::max(highestPage, t.page);
    }
    for (std::size_t p = 0; p < 3; ++p)
        store.cells(pages::kMaximaRow, pages::kRightmostColumns[p]).setValue(double(rightmost[p]));
    store.cells(pages::kMaximaRow, columns::kGridCol).setValue(double(widest));
    store.cells(pages::kMaximaRow, pages::kPageColumn).setValue(double(highestPage));
}

SheetPlan ThreePageFixture::generatePages(const std::vector<ArrangedTable>& tables,
                                          const SheetSettings& settings) {
    storeArrangement(tables);
    sheets.tableAttributes->range(u"L2").setValue(double(settings.seatsPerTable));
    const tables::TableStore store(sheets.tableAttributes);
    const std::vector<ArrangedTable> stored = readPagedTables(store, int(tables.size()));
    ThreePageGenerator generator(withPageSheets(sheets, settings),
                                 TemplateSheet(kanri, kPassword.toString()), choices);
    generator.onTable = onTable;
    return generator.generate(stored, readPageColumns(store, stored), settings);
}

// Starts two columns left of the area, so the area must begin in column 3 or later. The bar after
// each cell marks empty cells too, so a text moved by one column compares as different.
std::vector<std::string> ThreePageFixture::blockCells(xl::Worksheet& sheet,
                                                      const PartPlan& part) const {
    std::vector<std::string> cells;
    for (int row = part.area.top; row <= part.area.bottom; ++row) {
        std::string line;
        for (int column = part.area.left - 2; column <= part.area.right; ++column)
            line += sheet.cells(row, column).formulaR1C1().toStdString() + '|';
        cells.push_back(line);
    }
    return cells;
}

} // namespace seatsheet::testing
