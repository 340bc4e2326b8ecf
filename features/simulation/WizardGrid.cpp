#include "features/simulation/WizardGrid.h"

#include "features/simulation/SimulationTexts.h"
#include "workbook/numbers/PanelNumbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace simulation {

std::optional<double> boxNumber(QStringView text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !numbers::wholeNumber16(number))
        return std::nullopt;
    return number;
}

int tablesFor(int guests, int chairs) {
    return guests / chairs + (guests % chairs != 0 ? 1 : 0);
}

namespace {

int whole(double number) {
    return *numbers::wholeNumber16(number);
}

// The table count of a row: the whole part of its number.
int tableCount(double number) {
    return int(std::floor(number));
}

QString text(int number) {
    return QString::number(number);
}

} // namespace

void WizardGrid::layOut(const std::vector<GridRow>& rows) {
    rows_.assign(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(kGridRows, rows.size()));
    const int sheetGuestsGroom = groom_.sheetGuests;
    const int sheetGuestsBride = bride_.sheetGuests;
    groom_ = {};
    bride_ = {};
    groom_.sheetGuests = sheetGuestsGroom;
    bride_.sheetGuests = sheetGuestsBride;
}

void WizardGrid::setBaseFromEvent(const QString& eventChairs) {
    base_ = {eventChairs, BoxColour::Plain};
    const std::optional<double> number = boxNumber(eventChairs);
    chairsBase_ = number ? int(std::floor(*number)) : 0;
}

std::optional<QString> WizardGrid::propose(Side s, const std::array<int, kGridRows>& counts,
                                           int sheetGuests) {
    SideGrid& grid = side(s);
    grid.sheetGuests = sheetGuests;
    grid.honourGuests = 0;
    int order = 0;
    int total = 0;
    for (int i = 0; i < int(rows_.size()); ++i) {
        SideRow& row = grid.rows[std::size_t(i)];
        row.count = counts[std::size_t(i)];
        if (row.count <= 0)
            continue;
        row.countText = text(row.count);
        const bool honour = rows_[std::size_t(i)].guestsOfHonour();
        if (honour) {
            row.order.text = u"1"_s;
            grid.honourGuests += row.count;
        } else {
            row.order.text = text(++order);
        }
        if (row.count >= 2) {
            if (chairsBase_ <= 0)
                return QString::number(i + 1) + texts::kCountFailedTail.toString();
            row.tables.text = text(tablesFor(row.count, chairsBase_));
        }
        if (!honour && order == 1)
            grid.firstRow = i;
        total += row.count;
    }
    grid.countMismatch = total != sheetGuests;
    grid.countTotal = {text(total),
                       grid.countMismatch ? BoxColour::Mismatch : BoxColour::LightPink};
    return std::nullopt;
}

std::vector<QStringView> WizardGrid::refuse(GridBox& box, QStringView message) {
    box.colour = BoxColour::Magenta;
    inputError_ = true;
    return {message};
}

std::vector<QStringView> WizardGrid::leave(GridInput input, Side s, int row) {
    groom_.remainingSum = 0;
    bride_.remainingSum = 0;
    SideGrid& grid = side(s);
    const bool rowInGrid = row >= 0 && row < kGridRows;
    if (input != GridInput::Base && !rowInGrid)
        return {};
    const bool honour =
        rowInGrid && row < int(rows_.size()) && rows_[std::size_t(row)].guestsOfHonour();

    GridBox& box = input == GridInput::Base     ? base_
                   : input == GridInput::Order  ? grid.rows[std::size_t(row)].order
                   : input == GridInput::Tables ? grid.rows[std::size_t(row)].tables
                                                : grid.rows[std::size_t(row)].chairs;
    const bool empty = box.text.trimmed().isEmpty();
    std::optional<double> number;
    if (!empty) {
        number = boxNumber(box.text);
        if (!number)
            return refuse(box, texts::kNotANumber);
    }

    switch (input) {
    case GridInput::Base: {
        if (empty || !(*number > 1 && *number <= 40 && whole(*number) % 2 == 0))
            return refuse(box, texts::kBaseRange);
        box.colour = BoxColour::LightYellow;
        chairsBase_ = whole(*number);
        proposeTables(groom_);
        proposeTables(bride_);
        return recompute();
    }
    case GridInput::Order:
        if (!empty && whole(*number) <= 0)
            return refuse(box, texts::kOrderPositive);
        box.colour = BoxColour::LightGreen;
        if (honour)
            return {};
        if (!empty && whole(*number) == 1)
            grid.firstRow = row;
        return recompute();
    case GridInput::Tables: {
        std::vector<QStringView> messages;
        if (!empty && whole(*number) < 0) {
            messages = refuse(box, texts::kTablesNotNegative);
        } else {
            box.colour = BoxColour::LightYellow;
            refreshTableTotal(grid);
        }
        for (QStringView message : recompute())
            messages.push_back(message);
        return messages;
    }
    case GridInput::Chairs:
        if (empty) {
            box.colour = BoxColour::LightYellow;
            return {};
        }
        if (whole(*number) < 2)
            return refuse(box, texts::kChairsAtLeastTwo);
        box.colour = BoxColour::LightYellow;
        refreshChairs(grid);
        return {};
    }
    return {};
}

void WizardGrid::proposeTables(SideGrid& grid) {
    for (SideRow& row : grid.rows)
        if (row.count >= 2)
            row.tables.text = text(tablesFor(row.count, chairsBase_));
}

void WizardGrid::refreshTableTotal(SideGrid& grid) {
    int total = 0;
    for (const SideRow& row : grid.rows)
        if (const std::optional<double> tables = boxNumber(row.tables.text))
            total += tableCount(*tables);
    grid.tableTotal.text = text(total);
}

void WizardGrid::refreshChairs(SideGrid& grid) {
    int largest = 0;
    for (SideRow& row : grid.rows) {
        if (row.count >= 2)
            row.chairs.text = text(std::min(row.count, chairsBase_));
        if (const std::optional<double> chairs = boxNumber(row.chairs.text))
            largest = std::max(largest, whole(*chairs));
    }
    grid.chairsMax.text = u"Max:"_s + text(largest);
}

std::vector<QStringView> WizardGrid::recompute() {
    groom_.remainingSum = 0;
    bride_.remainingSum = 0;
    for (SideGrid* grid : {&groom_, &bride_})
        for (int i = 0; i < int(rows_.size()); ++i)
            if (grid->rows[std::size_t(i)].order.text.trimmed() == u"1" &&
                !rows_[std::size_t(i)].guestsOfHonour()) {
                grid->firstRow = i;
                break;
            }
    for (SideGrid* grid : {&groom_, &bride_})
        if (!recomputeSide(*grid)) {
            inputError_ = true;
            return {texts::kNotANumber};
        }
    // The guests of honour sit at the table of seat order 1.
    for (SideGrid* grid : {&groom_, &bride_}) {
        if (grid->firstRow < 0 || grid->firstRow >= int(rows_.size()))
            continue;
        SideRow& row = grid->rows[std::size_t(grid->firstRow)];
        row.chairs.text = text(row.count + grid->honourGuests);
        if (const std::optional<double> remaining = boxNumber(row.remaining.text))
            row.remaining.text = text(int(std::floor(*remaining)) - grid->honourGuests);
    }
    for (SideGrid* grid : {&groom_, &bride_})
        grid->remainingTotal = {text(grid->remainingSum),
                                grid->remainingSum < 0 ? BoxColour::Magenta : BoxColour::LightPink};
    return {};
}

bool WizardGrid::recomputeSide(SideGrid& grid) {
    int tableTotal = 0;
    int largest = 0;
    bool anyChairs = false;
    for (int i = 0; i < int(rows_.size()); ++i) {
        SideRow& row = grid.rows[std::size_t(i)];
        std::optional<int> tables;
        if (!row.tables.text.trimmed().isEmpty()) {
            const std::optional<double> number = boxNumber(row.tables.text);
            if (!number)
                return false;
            tables = tableCount(*number);
            tableTotal += *tables;
            grid.tableTotal.text = text(tableTotal);
        }
        if (row.count >= 2) {
            row.chairs.text = text(std::min(chairsBase_, row.count));
            if (tables) {
                const int remaining = *tables * chairsBase_ - row.count;
                row.remaining.text = text(remaining);
                grid.remainingSum += remaining;
            } else if (!rows_[std::size_t(i)].guestsOfHonour()) {
                row.remaining.text = text(-row.count);
                grid.remainingSum -= row.count;
            } else {
                row.remaining.text.clear();
            }
        }
        if (!row.chairs.text.trimmed().isEmpty()) {
            const std::optional<double> chairs = boxNumber(row.chairs.text);
            if (!chairs)
                return false;
            anyChairs = true;
            largest = std::max(largest, whole(*chairs));
        }
    }
    grid.tableTotal.text = text(tableTotal);
    if (anyChairs)
        grid.chairsMax.text = u"Max:"_s + text(largest);
    return true;
}

} // namespace simulation
