// The arrangement over several grid pages (the 27-column dialog): each table's page stored in CL
// with its rightmost column in R, CM or CN by page, the page sheets "3.席次入力(P2)" and "(P3)"
// made, sized, cleared and read back beside "3.席次入力", and the page-gap choice of the drawing.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/PageSheetSizes.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/PageSheets.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace arrangementpages_detail {

constexpr Sheet kPageSheets[] = {Sheet::SekijiP2, Sheet::SekijiP3};

// The cell of a table's rightmost column on its page: R, CM or CN.
int rightmostColumnOfPage(int page) {
    return page == 2   ? tables::store::kPage2Rightmost
           : page == 3 ? tables::store::kPage3Rightmost
                       : tables::store::kRightmost;
}

} // namespace arrangementpages_detail

int Arrangement::storedPage(const tables::TableStore& source, int table) const {
    const int page =
        tables::integerOf(source.cell(tables::TableStore::rowOf(table), tables::store::kPage));
    return page >= 1 && page <= parameters_.grid.pages ? page : 1;
}

std::vector<xl::Worksheet*> Arrangement::seatSheets() const {
    std::vector<xl::Worksheet*> sheets{&edited(Sheet::Sekiji)};
    for (Sheet page : arrangementpages_detail::kPageSheets)
        if (const auto& handle = bindings_.edited.handle(page))
            sheets.push_back(handle.get());
    return sheets;
}

void Arrangement::makePageSheets() {
    bindings_.hensyuuSheetNameGet();
    const QString password = bindings_.passwords().password(installation::SheetRole::SeatInput);
    const std::vector<tables::MadePageSheet> made = tables::makePageSheets(
        bindings_.edited.workbook(), edited(Sheet::Sekiji), highestPage_, password);
    for (const tables::MadePageSheet& sheet : made)
        bindings_.edited.setHandle(arrangementpages_detail::kPageSheets[sheet.page - 2],
                                   sheet.sheet);
    if (!made.empty())
        bindings_.hensyuuSheetNameGet();
}

void Arrangement::loadPages() {
    highestPage_ = tables::highestPage(*store_);
    // The page sheets present take the width of the seat-input sheet's columns.
    if (highestPage_ > 1)
        sizePageSheets(true, columnWidth_);
    makePageSheets();
}

void Arrangement::copyPagedSeatIds(const tables::SeatBlockLayout& blocks) {
    // The sheet of a stored page as the design the sheets were built with places its blocks
    // (design 0 keeps every page on "3.席次入力"); a page outside 1 to 3 reads no sheet, and a
    // missing page sheet ends the copy.
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(store_->sheet());
    const auto sheetOfTable = [&](int table) -> const xl::Worksheet* {
        int page =
            tables::integerOf(store_->cell(tables::TableStore::rowOf(table), tables::store::kPage));
        if (page < 1 || page > tables::kSeatSheetPages)
            return nullptr;
        if (geometry)
            page = geometry->sheetPage(page);
        if (page == 1)
            return &edited(Sheet::Sekiji);
        const xl::Worksheet* pageSheet =
            bindings_.edited.handle(arrangementpages_detail::kPageSheets[page - 2]).get();
        if (!pageSheet)
            xl::fail(binding::kObjectVariableNotSet, u"The page sheet is missing."_s);
        return pageSheet;
    };
    tables::copySeatIds(sheetOfTable, blocks, grid_, *store_);
}

void Arrangement::storePages() {
    tables::TableStore& s = *store_;
    // Every table row's page cells are rewritten, so that the maxima of row 3 and the page
    // sheets follow the arrangement, not an earlier one.
    s.clearContents(tables::TableStore::rowOf(1), tables::store::kPage, s.shape().clearedLastRow(),
                    tables::store::kPage3Rightmost);
    s.setText(5, tables::store::kPage, u"ﾚｲｱｳﾄ頁"_s);
    s.setText(5, tables::store::kPage2Rightmost, u"P2列数"_s);
    s.setText(4, tables::store::kPage2Rightmost, u"連結込MAX"_s);
    s.setText(5, tables::store::kPage3Rightmost, u"P3列数"_s);
    s.setText(4, tables::store::kPage3Rightmost, u"連結込MAX"_s);
    const int count = grid_.tableCount();
    for (int t = 1; t <= count; ++t) {
        const tables::GridTable& table = grid_.table(t);
        if (table.box == 0)
            continue;
        const int row = tables::TableStore::rowOf(t);
        const int page = grid_.page(table.box);
        const StoredPlace place = storedPlace(parameters_.grid, table);
        s.setCell(row, tables::store::kPage, page);
        if (page != 1) {
            s.setText(row, tables::store::kRightmost, {});
            s.setCell(row, arrangementpages_detail::rightmostColumnOfPage(page), place.rightmost);
        }
    }
    const QString maximum = u"=MAX(R[3]C:R[%1]C)"_s.arg(count + 3);
    for (int column :
         {tables::store::kGridCol, tables::store::kRightmost, tables::store::kSpare,
          tables::store::kPage, tables::store::kPage2Rightmost, tables::store::kPage3Rightmost})
        s.sheet().cells(tables::store::kPageMaximaRow, column).setFormulaR1C1(maximum);
    highestPage_ = tables::highestPage(s);
    if (highestPage_ > 1)
        makePageSheets();
}

void Arrangement::choosePageGap() {
    tables::TableStore& s = *store_;
    s.setText(tables::store::kPageGapLabelRow, tables::store::kPage, u"ﾚｲｱｳﾄﾀｲﾌﾟ"_s);
    int gap = tables::integerOf(s.cell(tables::store::kPageGapRow, tables::store::kPage));
    if (gap < 1 || gap > 3) {
        if (tables::textOf(s.cell(tables::store::kPageGapRow, tables::store::kPage)).isEmpty())
            s.setCell(tables::store::kPageGapRow, tables::store::kPage, 1);
        gap = 1;
    }
    if (view_)
        s.setCell(tables::store::kPageGapRow, tables::store::kPage, view_->choosePageGap(gap));
}

void Arrangement::clearPageSheets() {
    bindings_.hensyuuSheetNameGet();
    for (Sheet page : arrangementpages_detail::kPageSheets) {
        const auto& handle = bindings_.edited.handle(page);
        if (!handle)
            continue;
        xl::Worksheet& sheet = *handle;
        sheet.range(sheet.range(u"B2"), sheet.range(u"B2").specialCells(xl::CellType::LastCell))
            .clear();
    }
}

void Arrangement::sizePageSheets(bool column, const QString& text) {
    applySizeToPageSheets(bindings_.edited,
                          column ? SeatSheetSize::ColumnWidth : SeatSheetSize::RowHeight, text,
                          parameters_.seatSheetColumns);
}

} // namespace tableplan
