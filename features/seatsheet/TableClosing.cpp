/*
 * Closes a table by writing formulas that read its blocks through their names, on the summary
 * sheet and on the place-card sheet. Both entry points need at least one part, since the last part
 * supplies the table number and the link. The summary column depends on its table alone. The card
 * blocks share nextCardRow_, which each block moves on, so without the fixed pitch the order of
 * the calls decides where they land.
 */
#include "features/seatsheet/TableClosing.h"

#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
namespace templates = seatblocks::templates;
using seatblocks::BlockGeometry;
using seatblocks::BlockOffset;
using seatblocks::DesignFamily;
using seatblocks::SeatCells;
using seatblocks::Side;

namespace seatsheet {

namespace f = formulas;

namespace {

constexpr int kCardA = 1, kCardB = 2, kCardG = 7, kCardI = 9, kCardM = 13;

void write(xl::Worksheet& sheet, int row, int column, const QString& formula) {
    sheet.cells(row, column).setFormulaR1C1(formula);
}

// Must follow the template paste, whose formats would replace these borders. InsideVertical is
// left out because the range is one column wide.
void frameMiddle(xl::Range middle) {
    using xl::BorderIndex;
    for (BorderIndex none :
         {BorderIndex::DiagonalDown, BorderIndex::DiagonalUp, BorderIndex::InsideHorizontal})
        middle.borders(none).setLineStyle(xl::LineStyle::None);
    for (BorderIndex edge : {BorderIndex::EdgeLeft, BorderIndex::EdgeTop, BorderIndex::EdgeBottom,
                             BorderIndex::EdgeRight}) {
        xl::RangeBorder border = middle.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Thin);
        border.setColorIndex(-4105); // automatic
    }
}

} // namespace

TableClosing::TableClosing(const BlockGeometry& geometry, const FillerChoices& choices,
                           const EventSheets& sheets, const TemplateSheet& templates)
    : geometry_(geometry)
    , choices_(choices)
    , sheets_(sheets)
    , templates_(templates)
    , leftCardTitle_(f::cardTitle(u"RC[-1]"_s, choices.guest.title(), choices.titleCut))
    , rightCardTitle_(f::cardTitle(u"RC[4]"_s, choices.guest.title(), choices.titleCut)) {}

void TableClosing::writeSummaryColumn(const std::vector<const PartPlan*>& parts) const {
    const PartPlan& last = *parts.back();
    const int table = last.table;
    // Table 1 gets column 23, table 2 column 24.
    const int column = table + 22;
    const QString& block = last.name;
    xl::Worksheet& sheet = *sheets_.summary;
    const auto number = [&](int row) {
        sheet.cells(row, column).setValue(double(table));
    };
    number(7);
    write(sheet, 8, column, f::guardedIndex(block, 1, 6));
    write(sheet, 9, column, f::guardedIndex(block, 2, 6));
    write(sheet, 10, column, f::sumAbove(2));
    number(15);
    const int partsAcross = last.link.partsAcross();
    // Slots count from 1, so the dishes start at row 16. Block offsets count from 0, hence the + 1
    // in the index.
    for (int slot = 1; slot <= BlockGeometry::kDishSlots; ++slot)
        write(sheet, 15 + slot, column,
              f::guardedIndex(block, 2,
                              geometry_.dishColumnOffset(slot, last.part, partsAcross) + 1));
    write(sheet, 26, column, f::sumAbove(10));
    number(30);
    for (int slot = 1; slot <= BlockGeometry::kGiftSlots; ++slot) {
        const BlockOffset count = geometry_.giftCount(slot, last.link);
        write(sheet, 30 + slot, column, f::guardedIndex(block, count.row + 1, count.column + 1));
    }
    write(sheet, 42, column, f::sumAbove(11));
}

void TableClosing::writePlaceCards(const std::vector<const PartPlan*>& parts) {
    const PartPlan& last = *parts.back();
    const int seats = geometry_.seatsOfTable(last.link);
    // Three rows for each pair of seats and one more: 10 seats give 16 rows.
    const int height = seats * 3 / 2 + 1;
    // With the fixed pitch the table number alone gives the row: at 16 rows a block, table 3
    // starts at 5 + 16 * 2 = 37. Otherwise table 1 starts again at the first row and later tables
    // follow the block written before.
    const int top = choices_.cardsAtTablePitch ? kFirstCardRow + height * (last.table - 1)
                    : last.table == 1          ? kFirstCardRow
                                               : nextCardRow_;
    xl::Worksheet& sheet = *sheets_.placeCards;
    templates_.paste({templates::placeCards(seats), {top, kCardA}}, sheet);
    // From the row above the cards, which keeps a gap to the table before; the formal dinner's
    // cards follow one another and start at their own first row.
    const int firstTallRow = choices_.cardsAtTablePitch ? top : top - 1;
    sheet.rows(u"%1:%2"_s.arg(firstTallRow).arg(top + height))
        .setRowHeight(templates::kCardRowHeight);
    // For 10 seats this is top + 1 to top + 14, from the first pair's title row to the fifth
    // pair's name row.
    frameMiddle(sheet.range(sheet.cells(top + 1, kCardG), sheet.cells(top + height - 2, kCardG)));
    const templates::CardMiddle middle = templates::cardMiddle(seats);
    write(sheet, top + middle.nameRow, kCardG, f::tableName(last.table));
    write(sheet, top + middle.countRow, kCardG, f::cardHeadCount(last.name));
    // Runs on across the parts, so that their cards follow one another: the first pair goes to top
    // + 1, the second to top + 4.
    int card = 0;
    for (const PartPlan* part : parts)
        for (int pair = 1; pair <= geometry_.pairsInBlock(part->link); ++pair)
            writeCardPair(top + 3 * ++card - 2, *part, pair);
    // The one-row cards keep two empty rows before the next table's.
    const int gap =
        geometry_.family() == DesignFamily::OneRow && !choices_.cardsAtTablePitch ? 2 : 0;
    nextCardRow_ = top + height + gap;
}

void TableClosing::writeCardPair(int row, const PartPlan& part, int pair) const {
    xl::Worksheet& sheet = *sheets_.placeCards;
    const guests::GuestColumns& g = choices_.guest;
    const int top = geometry_.pairRowOffset(pair) + 1; // block rows count from 1
    // Design 0 cards show the block's own title and name cells.
    const bool plain = geometry_.family() == DesignFamily::Design0 && choices_.plainDesignZeroCards;
    for (Side side : {Side::Left, Side::Right}) {
        const SeatCells cells = geometry_.seatCells(side);
        const bool left = side == Side::Left;
        const int numberColumn = left ? kCardA : kCardM;
        const int textColumn = left ? kCardB : kCardI;
        // Seen from the name's cell, one row below the guest number.
        const QString guestAbove = left ? u"R[-1]C[-1]"_s : u"R[-1]C[4]"_s;
        write(
            sheet, row, numberColumn,
            f::guardedIndex(part.name, top + cells.guestNumber.row, cells.guestNumber.column + 1));
        write(sheet, row, textColumn,
              plain ? f::guardedIndex(part.name, top + cells.title.row, cells.title.column + 1)
                    : (left ? leftCardTitle_ : rightCardTitle_));
        // Plain cards leave the reading out even when the choices ask for it.
        write(sheet, row + 1, textColumn,
              f::cardName(part.name, top + cells.nameLine.row, cells.nameLine.column + 1,
                          guestAbove, g.reading(), choices_.readingOnCards && !plain));
    }
}

} // namespace seatsheet
