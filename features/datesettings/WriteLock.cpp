#include "features/datesettings/WriteLock.h"

#include "features/datesettings/DateSettingsTexts.h"
#include "features/datesettings/InputRanges.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

using binding::Sheet;

constexpr int kTableCountRow = 2;
constexpr int kStorePageColumn = 90; // CL: the page of a table's block in the 27-column layout
constexpr Sheet kPageSheets[] = {Sheet::Sekiji, Sheet::SekijiP2, Sheet::SekijiP3};

// The notice of the lock on sheet 1.
constexpr QStringView kNoticeArea = u"F2:H2";
constexpr QStringView kNoticeCell = u"F2";
constexpr double kNoticeSize = 12;
constexpr int kNoticeColour = 3; // red
constexpr int kNoticeFill = 8;   // turquoise

// A stored number of the table store: a number, or a text that reads as one; 0 otherwise.
int storedWholeNumber(xl::Worksheet& store, int row, int column) {
    const xl::Value value = store.cellValue(row, column);
    if (value.isNumber())
        return std::isfinite(value.number()) ? int(std::lround(value.number())) : 0;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

std::optional<xl::CellPos> blockOrigin(xl::Workbook& book, int table) {
    const xl::Name* name = book.names().find(u"TblArea%1"_s.arg(table));
    if (!name)
        return std::nullopt;
    try {
        const xl::Range area = name->refersToRange();
        return xl::CellPos{area.row(), area.column()};
    } catch (const xl::Error&) {
        return std::nullopt; // the name refers to no range: the table has no block
    }
}

} // namespace

std::vector<PageSeatCells> seatInputCells(const binding::BoundBook& edited) {
    xl::Worksheet& store = edited.sheet(Sheet::TblZokusei);
    std::vector<PageSeatCells> pages;
    for (Sheet sheet : kPageSheets)
        pages.push_back({sheet, {}});
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(store);
    if (!geometry)
        return pages;
    const int tables = storedWholeNumber(store, kTableCountRow, tables::store::kNumber);
    for (int table = 1; table <= tables; ++table) {
        const int row = table + 5;
        const std::optional<xl::CellPos> origin = blockOrigin(edited.workbook(), table);
        if (!origin)
            continue;
        const int page = geometry->sheetPage(storedWholeNumber(store, row, kStorePageColumn));
        if (page < 1 || page > 3 || !edited.isBound(kPageSheets[page - 1]))
            continue;
        const seatblocks::TableLink link = seatblocks::TableLink::fromStored(
            storedWholeNumber(store, row, tables::store::kLinkType),
            storedWholeNumber(store, row, tables::store::kLinkCount));
        std::vector<xl::CellPos>& cells = pages[std::size_t(page - 1)].cells;
        for (int seat = 1; seat <= geometry->seatsOfTable(link); ++seat) {
            const seatblocks::SeatPlace place = geometry->placeOf(seat, link);
            const xl::CellPos partOrigin{origin->row, origin->column + geometry->columnPitch() *
                                                                           (place.part - 1)};
            cells.push_back(geometry->guestNumberCell(partOrigin, place));
        }
    }
    return pages;
}

WriteLock::WriteLock(const binding::BoundBook& edited, LockSettings settings, HistoryWriter history)
    : edited_(edited)
    , settings_(std::move(settings))
    , history_(std::move(history)) {}

std::vector<WriteLock::SheetRanges> WriteLock::lockRanges() const {
    xl::Worksheet& guests = edited_.sheet(Sheet::Syoutai);
    return {
        {Sheet::Kihon,
         firstSheetLockRanges(binding::lastHistoryLineRow(edited_.sheet(Sheet::Kihon)))},
        {Sheet::Syoutai, guestListLockRanges(settings_.rankColumn, lockedGuestRowsEnd(guests))}};
}

std::vector<WriteLock::SheetRanges> WriteLock::releaseRanges() const {
    std::vector<SheetRanges> sheets{
        {Sheet::Kihon,
         firstSheetReleaseRanges(settings_.banquetMode,
                                 binding::lastHistoryLineRow(edited_.sheet(Sheet::Kihon)))}};
    if (const std::optional<QStringList> guests =
            guestListReleaseRanges(settings_.fieldConfigCode, settings_.tableNameColumn,
                                   lockedGuestRowsEnd(edited_.sheet(Sheet::Syoutai))))
        sheets.push_back({Sheet::Syoutai, *guests});
    return sheets;
}

void WriteLock::setSeatCells(const std::vector<PageSeatCells>& pages, bool locked) const {
    for (const PageSeatCells& page : pages) {
        if (page.cells.empty())
            continue;
        xl::Worksheet& sheet = edited_.sheet(page.sheet);
        for (const xl::CellPos& cell : page.cells)
            sheet.cells(cell.row, cell.column).setLocked(locked);
    }
}

void WriteLock::lock() {
    const std::vector<PageSeatCells> seats = seatInputCells(edited_);
    const std::vector<SheetRanges> inputs = lockRanges();
    setSeatCells(seats, true);
    for (const SheetRanges& s : inputs)
        for (const QString& range : s.ranges)
            edited_.sheet(s.sheet).range(range).setLocked(true);
    xl::Worksheet& sheet1 = edited_.sheet(Sheet::Kihon);
    xl::Range notice = sheet1.range(kNoticeArea);
    xl::RangeFont font = notice.font();
    font.setName(texts::kNoticeFont.toString());
    font.setBold(true);
    font.setSize(kNoticeSize);
    font.setColorIndex(kNoticeColour);
    notice.interior().setColorIndex(kNoticeFill);
    notice.setHorizontalAlignment(xl::HAlign::Center);
    notice.setVerticalAlignment(xl::VAlign::Center);
    notice.merge();
    sheet1.range(kNoticeCell).setLiteral(texts::kNotice.toString());
    history_(texts::kHistoryLocked.toString());
}

ReleaseOutcome WriteLock::release() {
    const std::vector<PageSeatCells> seats = seatInputCells(edited_);
    const std::vector<SheetRanges> inputs = releaseRanges();
    ReleaseOutcome outcome;
    outcome.guestListLeft = inputs.size() < 2;
    setSeatCells(seats, false);
    for (const SheetRanges& s : inputs)
        for (const QString& range : s.ranges)
            edited_.sheet(s.sheet).range(range).setLocked(false);
    xl::Worksheet& sheet1 = edited_.sheet(Sheet::Kihon);
    sheet1.range(kNoticeArea).interior().setColorIndex(xl::xlNone);
    sheet1.range(kNoticeCell).setLiteral(QString());
    history_(texts::kHistoryReleased.toString());
    return outcome;
}

} // namespace datesettings
