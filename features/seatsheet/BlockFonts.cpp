#include "features/seatsheet/BlockFonts.h"

#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

namespace seatsheet {

void applyFontSizes(xl::Worksheet& sheet, const BlockGeometry& geometry, const PartPlan& part,
                    const FontSizes& sizes) {
    const xl::CellPos o = part.origin;
    const auto size = [&](int row, int first, int last, int points) {
        if (points > 0)
            sheet
                .range(sheet.cells(o.row + row, o.column + first),
                       sheet.cells(o.row + row, o.column + last))
                .font()
                .setSize(points);
    };
    const int firstDish = geometry.dishColumnOffset(1, part.part, part.link.partsAcross());
    // The header: dish symbols over their counts, the head counts.
    size(0, firstDish, firstDish + BlockGeometry::kDishSlots - 1, sizes.dish);
    size(1, firstDish, firstDish + BlockGeometry::kDishSlots - 1, sizes.count);
    for (int row : {0, 1})
        size(row, BlockGeometry::adults().column - 2, BlockGeometry::adults().column + 1,
             sizes.count);
    // The gift symbols and their counts.
    const int firstGift = geometry.giftColumnOffset(1) - 1;
    const int lastGift = geometry.giftColumnOffset(BlockGeometry::kGiftSlots);
    size(geometry.giftSymbolRowOffset(part.link), firstGift, lastGift, sizes.gift);
    size(geometry.giftCountRowOffset(part.link), firstGift, lastGift, sizes.count);
    // Every seat: its title, and its dish and gift cells.
    for (int pair = 1; pair <= geometry.pairsInBlock(part.link); ++pair) {
        const int top = geometry.pairRowOffset(pair);
        for (Side side : {Side::Left, Side::Right}) {
            const SeatCells cells = geometry.seatCells(side);
            size(top + cells.title.row, cells.title.column, cells.title.column, sizes.title);
            const int dish = cells.dish.column;
            const int gift = cells.gift.column;
            size(top + cells.dish.row, std::min(dish, gift), std::max(dish, gift), sizes.count);
        }
    }
}

} // namespace seatsheet
