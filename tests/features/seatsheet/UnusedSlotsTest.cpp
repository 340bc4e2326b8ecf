// An unused gift slot is emptied in its own cells, the symbol and its count, and nowhere else:
// the template's cell beside it keeps what the template put there.

#include "EventFixture.h"
#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace seatsheet::testing {
namespace {

class UnusedSlotsTest : public EventFixture {
protected:
    void markTemplate(int row, int column, const QString& mark) {
        kanri->unprotect(kPassword.toString());
        kanri->cells(row, column).setValue(mark);
        xl::ProtectOptions protect;
        protect.password = kPassword.toString();
        kanri->protect(protect);
    }
};

TEST_F(UnusedSlotsTest, AnUnusedGiftSlotEmptiesItsOwnSymbolAndCountCellsOnly) {
    choices.giftSymbols = {u"A"_s};
    constexpr int kSlot = 3;
    for (int design : {0, 1, 12, 4}) {
        SCOPED_TRACE(design);
        SheetSettings settings;
        settings.designCode = design;
        settings.seatsPerTable = 8;
        const BlockGeometry geometry(design, 8, false);
        const templates::BlockTemplate tmpl = templates::blockTemplate(geometry, 1);
        // The template's last pair row: the gift symbols; the closing row repeats it.
        const int templateRow = tmpl.firstRow + 1 + tmpl.pairRows * geometry.pairsInBlock({});
        const int slotColumn = tmpl.leftColumn + geometry.giftColumnOffset(kSlot);
        markTemplate(templateRow, slotColumn, u"枠"_s);
        markTemplate(templateRow, slotColumn + 1, u"枠右"_s);

        const SheetPlan plan = generate({{1, {1, 1, false}, {}}, {2, {1, 2, false}, {}}}, settings);
        const xl::CellPos origin = plan.parts.front().origin;
        const int column = origin.column + geometry.giftColumnOffset(kSlot);
        for (int rowOffset : {geometry.giftSymbolRowOffset({}), geometry.giftCountRowOffset({})}) {
            xl::Worksheet& seats = *sheets.seatInput;
            EXPECT_TRUE(seats.cellValue(origin.row + rowOffset, column).isEmpty()) << rowOffset;
            EXPECT_EQ(seats.cellValue(origin.row + rowOffset, column + 1).toString(), u"枠右"_s)
                << rowOffset;
        }
    }
}

} // namespace
} // namespace seatsheet::testing
