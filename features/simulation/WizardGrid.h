#pragma once

#include "features/simulation/GroupRows.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// The wizard grid without its window: two sides of 25 rows with their counts, seat orders, table
// counts, chairs per table and remaining chairs, the totals and the base box, and the checks and
// recomputation that run when a box is left. The window shows the texts and colours it holds.
namespace simulation {

enum class Side { Groom, Bride };

// The boxes' background colours, as colour numbers ("&H" blue, green, red).
enum class BoxColour : unsigned {
    Plain = 0xFFFFFF,
    LightYellow = 0xC0FFFF,
    LightGreen = 0xC0FFC0,
    Magenta = 0xFF00FF,
    LightPink = 0xC0C0FF,
    Mismatch = 0xFF80FF,
};

struct GridBox {
    QString text;
    BoxColour colour = BoxColour::Plain;
};

struct SideRow {
    int count = 0; // guests of the side counted in the row
    QString countText;
    GridBox order, tables, chairs, remaining;
};

struct SideGrid {
    std::array<SideRow, kGridRows> rows;
    GridBox countTotal, tableTotal, chairsMax, remainingTotal;
    int honourGuests = 0; // guests counted in "1.主賓" rows
    int firstRow = -1;    // the row, not a "1.主賓" row, of seat order 1 (0-based)
    int remainingSum = 0; // sum of the remaining chairs of the last recompute
    int sheetGuests = 0;  // guests on the side sheet
    bool countMismatch = false;
};

// Which box was left.
enum class GridInput { Base, Order, Tables, Chairs };

class WizardGrid {
public:
    // Empties every box and count, and lays the rows out (the same texts on both sides).
    void layOut(const std::vector<GridRow>& rows);
    const std::vector<GridRow>& rows() const { return rows_; }

    SideGrid& side(Side s) { return s == Side::Groom ? groom_ : bride_; }
    const SideGrid& side(Side s) const { return s == Side::Groom ? groom_ : bride_; }

    GridBox& base() { return base_; }
    const GridBox& base() const { return base_; }
    int chairsBase() const { return chairsBase_; }
    // Step ① takes the event's chairs per table: the box shows it, the base is its whole part.
    void setBaseFromEvent(const QString& text);

    bool inputError() const { return inputError_; }
    void clearInputError() { inputError_ = false; }

    // Step ①'s counts of one side: the guests per grid row and the guests on its side sheet.
    // Proposes seat orders and table counts and marks a mismatch. The failure message when a
    // proposal cannot be computed (no base chairs).
    std::optional<QString> propose(Side s, const std::array<int, kGridRows>& counts,
                                   int sheetGuests);

    // A box left by the user (row 0-based; ignored for the base box): checks it and recomputes
    // what depends on it. Returns the messages to show, in order.
    std::vector<QStringView> leave(GridInput input, Side s, int row);

    // The recomputation of both sides (the remaining-chairs sums included).
    std::vector<QStringView> recompute();

private:
    bool recomputeSide(SideGrid& grid);
    void proposeTables(SideGrid& grid);
    void refreshChairs(SideGrid& grid);
    void refreshTableTotal(SideGrid& grid);
    std::vector<QStringView> refuse(GridBox& box, QStringView message);

    std::vector<GridRow> rows_;
    SideGrid groom_, bride_;
    GridBox base_;
    int chairsBase_ = 0;
    bool inputError_ = false;
};

// A grid box's text as a number: a decimal number with an optional sign and fraction whose
// nearest whole number fits 16 bits. Nothing for any other text.
std::optional<double> boxNumber(QStringView text);

// Tables for `guests` at `chairs` per table, rounded up.
int tablesFor(int guests, int chairs);

} // namespace simulation
