// The seat cells the generator writes are those the locator reads: a sheet is generated with a
// stored guest in every seat, and the locator, on the geometry the generation recorded (or, in an
// older workbook without the record, on the rows per name of N2), finds each guest in its seat.

#include "features/guestcheck/SeatLocator.h"

#include "../seatsheet/EventFixture.h"
#include "features/guestcheck/CheckSheets.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace guestcheck {
namespace {

using seatblocks::LinkType;
using seatblocks::TableLink;
using seatsheet::ArrangedTable;

struct LayoutCase {
    const char* what;
    int design;
    bool readingRow;
    std::optional<int> rowsPerName; // N2 as the arrangement stores it
};

constexpr LayoutCase kLayouts[] = {
    {"N2 0: design 0", 0, false, std::nullopt},
    {"N2 1: one row", 1, false, 1},
    {"N2 2: two rows, pitch 5", 12, false, 2},
    {"N2 2: two rows, pitch 6", 12, true, 2},
};

struct Variant {
    bool sheetPerPage; // the tables of pages 2 and 3 on sheets of their own
    bool recorded;     // the generation's record is kept; otherwise an older workbook's N2
};

class GeneratedSheet : public seatsheet::testing::EventFixture,
                       public ::testing::WithParamInterface<std::tuple<LayoutCase, Variant>> {
protected:
    GeneratedSheet() {
        std::shared_ptr<xl::Worksheet> after = sheets.seatInput;
        for (int page = 2; page <= 3; ++page) {
            after = event->addSheet(nullptr, after.get(), u"3.席次入力(P%1)"_s.arg(page));
            sheets.laterPages[std::size_t(page - 2)] = after;
        }
    }

    CheckSheets checkSheets() const {
        CheckSheets s;
        s.guests = guestList;
        s.pages = {sheets.seatInput, sheets.laterPages[0], sheets.laterPages[1]};
        s.venue = venue;
        s.summary = sheets.summary;
        s.tableAttributes = sheets.tableAttributes;
        return s;
    }
};

TEST_P(GeneratedSheet, TheLocatorFindsEveryStoredGuestInTheCellTheGeneratorWroteIt) {
    const auto& [layout, variant] = GetParam();
    const std::vector<ArrangedTable> tables{
        {1, {1, 1, false}, {}, 2},
        {2, {1, 2, false}, {LinkType::Across, 3}, 1},
        {3, {2, 1, true}, {LinkType::Down, 2}, 3},
    };
    seatsheet::SheetSettings settings;
    settings.designCode = layout.design;
    settings.seatsPerTable = 8;
    settings.readingRow = layout.readingRow;
    settings.sheetPerPage = variant.sheetPerPage;
    const seatblocks::BlockGeometry geometry(layout.design, 8, layout.readingRow);
    tables::TableStore store(sheets.tableAttributes);
    for (const ArrangedTable& t : tables) {
        const int row = tables::TableStore::rowOf(t.number);
        sheets.tableAttributes->cells(row, tables::store::kLinkType).setValue(double(t.link.type));
        sheets.tableAttributes->cells(row, tables::store::kLinkCount)
            .setValue(double(t.link.count));
        if (variant.sheetPerPage)
            sheets.tableAttributes->cells(row, 90).setValue(double(t.page)); // CL
        for (int seat = 1; seat <= geometry.seatsOfTable(t.link); ++seat)
            storeGuest(t.number, seat, double(100 * t.number + seat));
    }
    generate(tables, settings);
    xl::Worksheet& attributes = *sheets.tableAttributes;
    if (layout.rowsPerName)
        attributes.cells(seatblocks::record::kRow, seatblocks::record::kRowsPerNameColumn)
            .setValue(double(*layout.rowsPerName));
    if (!variant.recorded)
        attributes.range(u"DD1:DD2").clearContents();

    const std::optional<seatblocks::BlockGeometry> recorded =
        seatblocks::readRecordedGeometry(attributes);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->family(), geometry.family());
    EXPECT_EQ(recorded->pairRows(), geometry.pairRows());
    const CheckSheets check = checkSheets();
    const SeatLocator locator(check, store, *recorded);
    for (const ArrangedTable& t : tables) {
        SCOPED_TRACE(t.number);
        const int page = variant.sheetPerPage ? t.page : 1;
        const std::optional<TableBlock> block = locator.block(t.number);
        ASSERT_TRUE(block);
        ASSERT_EQ(block->sheet, check.page(page));
        ASSERT_EQ(locator.seatsOf(*block), geometry.seatsOfTable(t.link));
        for (int seat = 1; seat <= locator.seatsOf(*block); ++seat) {
            const std::optional<SeatCell> cell = locator.seatCell(*block, seat);
            ASSERT_TRUE(cell) << "seat " << seat;
            EXPECT_EQ(cell->sheet->cellValue(cell->row, cell->column).toString(),
                      QString::number(100 * t.number + seat))
                << "seat " << seat << " at R" << cell->row << "C" << cell->column;
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<LayoutCase, Variant>>& info) {
    const auto& [layout, variant] = info.param;
    std::string name = "Design" + std::to_string(layout.design) +
                       (layout.readingRow ? "ReadingRow" : "") +
                       (variant.sheetPerPage ? "SheetPerPage" : "OneSheet") +
                       (variant.recorded ? "Recorded" : "OlderWorkbook");
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    RowsPerNamePitchAndPages, GeneratedSheet,
    ::testing::Combine(::testing::ValuesIn(kLayouts),
                       ::testing::Values(Variant{false, true}, Variant{false, false},
                                         Variant{true, true}, Variant{true, false})),
    caseName);

} // namespace
} // namespace guestcheck
