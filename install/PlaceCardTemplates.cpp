#include "install/PlaceCardTemplates.h"

#include "install/SheetStyle.h"
#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace install {
namespace {

// A card with nothing to show (the formulas' 0 of an empty seat) stays blank; texts show as
// they are.
const QString kCardZeroHidden = QStringLiteral("General;-General;;@");

// The card is read across a table: the name at 22 points prints at 16 points and more at the
// smallest scale the place-card page takes (75 %), and fits the 30-point rows the fillers give
// the cards. The title above it and the guest number in its corner are the planner's.
constexpr double kNameSize = 22;
constexpr double kTitleSize = 12;
constexpr double kGuestNumberSize = 9;
constexpr double kMiddleSize = 14;

xl::Range cardArea(xl::Worksheet& sheet, int top, int left, int bottom, int right) {
    return sheet.range(sheet.cells(top, left), sheet.cells(bottom, right));
}

// One guest's card: the title row `row` and the name row below it, over the five columns from
// `left`; the guest number stands in the card's outer column, `numberColumn`.
void layOutCard(xl::Worksheet& sheet, int row, int left, int numberColumn) {
    const int textLeft = numberColumn == left ? left + 1 : left;
    const int textRight = textLeft + 3;
    xl::Range title = cardArea(sheet, row, textLeft, row, textRight);
    style::merge(title);
    title.setShrinkToFit(true);
    style::font(title, style::kPMincho, kTitleSize);
    xl::Range name = cardArea(sheet, row + 1, textLeft, row + 1, textRight);
    style::merge(name);
    name.setShrinkToFit(true); // only a name too long for its card

    style::font(name, style::kPMincho, kNameSize, true);
    xl::Range number = sheet.cells(row, numberColumn);
    number.setShrinkToFit(true); // a four- or five-digit guest number shows whole, never "###"
    number.setVerticalAlignment(xl::VAlign::Top);
    number.setHorizontalAlignment(numberColumn == left ? xl::HAlign::Left : xl::HAlign::Right);
    style::font(number, style::kPMincho, kGuestNumberSize);
    style::outline(cardArea(sheet, row, left, row + 1, left + 4));
}

} // namespace

// The place cards: a card for each guest on both sides (A:E and I:M) and the table in column G.
void layOutPlaceCardTemplates(xl::Worksheet& kanri) {
    namespace t = seatsheet::templates;
    for (int seats : {2, 4, 6, 40}) {
        const xl::Rect cards = t::placeCards(seats);
        style::rectArea(kanri, cards).setNumberFormat(kCardZeroHidden);
        for (int pair = 1; pair <= seats / 2; ++pair) {
            const int row = cards.top + 3 * pair - 2;
            layOutCard(kanri, row, cards.left, cards.left);
            layOutCard(kanri, row, cards.left + 8, cards.left + 12);
        }
        // The table's name and head count between the cards, shrunk to the column when long.
        xl::Range middle = cardArea(kanri, cards.top, cards.left + 6, cards.bottom, cards.left + 6);
        style::font(middle, style::kPMincho, kMiddleSize, true);
        style::centre(middle);
        middle.setShrinkToFit(true);
    }
}

} // namespace install
