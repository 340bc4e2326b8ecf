#pragma once

#include <optional>
#include <vector>

namespace tables {

// How a table covers the grid: one box, boxes side by side (横), or boxes one above the other (縦).
enum class LinkType { Single = 1, Across = 2, Down = 3 };

// The arrangement forms that the form button cycles through: 配列型, 正餐型（タイプ１）with the
// odd rows shifted, 正餐型（タイプ２）with the even rows shifted.
enum class ArrangementForm { Rows = 0, Formal1 = 1, Formal2 = 2 };
ArrangementForm nextForm(ArrangementForm form);
// Whether `form` shifts grid row `row` (1-based).
bool formShiftsRow(ArrangementForm form, int row);

// The size of a grid: boxes are numbered row by row from 1, `columns` to a row, page after page.
struct GridShape {
    int columns = 9;
    int rows = 15;
    int tableBound = 135; // the highest table number the lists hold
    int pages = 1;        // pages of columns × rows boxes, numbered on from the page before
    int pageBoxCount() const { return columns * rows; }
    int boxCount() const { return pageBoxCount() * pages; }
};

// The first box of a table stored for the older grid of 11 columns, as a box of the 9-column
// grid: rows 2 to 11 of the old grid lose two boxes a row; other values stay.
int boxFromElevenColumnGrid(int box);

// One table on the grid: its first box (the leftmost or topmost), link type and box count.
struct GridTable {
    int box = 0; // 0: the number has no box
    LinkType link = LinkType::Single;
    int count = 1;
    friend bool operator==(const GridTable&, const GridTable&) = default;
};

// Why a table does not fit where it was asked to go.
enum class Fit { Fits, NoRoomRight, NoRoomBelow };

// The arrangement as the dialog edits it: tables numbered 1 to tableCount() with their boxes,
// the row-shift flags and a table lifted off the grid for a move. Pure: the dialog draws it and
// the table store keeps it.
class ArrangementGrid {
public:
    explicit ArrangementGrid(GridShape shape = {});

    const GridShape& shape() const { return shape_; }
    // The column and row of `box` within its page, and its page.
    int column(int box) const { return (box - 1) % shape_.columns + 1; }
    int row(int box) const { return pageIndex(box) / shape_.columns + 1; }
    int page(int box) const { return shape_.pages > 1 ? (box - 1) / shape_.pageBoxCount() + 1 : 1; }

    // Tables numbered 1 to tableCount(), the lifted one included.
    int tableCount() const { return int(tables_.size()); }
    // Tables standing on the grid: the count the dialog shows.
    int placedCount() const { return tableCount() - (lifted_ ? 1 : 0); }
    const GridTable& table(int number) const { return tables_.at(std::size_t(number - 1)); }
    // The boxes table `number` covers, first box first; none while it is lifted or boxless.
    std::vector<int> boxesOf(int number) const;
    // The table that covers `box`, whichever of its boxes it is.
    std::optional<int> tableAt(int box) const;
    bool covered(int box) const { return tableAt(box).has_value(); }
    // Chairs of the placed tables: each table counts its boxes' worth of seats.
    int chairTotal(int seatsPerTable) const;

    Fit fits(int box, LinkType link, int count) const;

    // Places a new table at `box` as number `number` (1 to tableCount() + 1); the tables from
    // `number` on are numbered one higher. The caller checked fits() and the number.
    void insert(int number, int box, LinkType link, int count);
    void append(int box, LinkType link, int count) { insert(tableCount() + 1, box, link, count); }
    // Removes table `number`; the later tables are numbered one lower.
    void remove(int number);

    // A move: the table leaves the grid keeping its number; placeLifted() sets it down,
    // putBackLifted() returns it to where it stood.
    void lift(int number);
    std::optional<int> lifted() const { return lifted_; }
    void placeLifted(int box, LinkType link, int count);
    void putBackLifted();

    bool rowShifted(int row) const { return shifted_.at(std::size_t(row - 1)); }
    void setRowShifted(int row, bool shifted) { shifted_.at(std::size_t(row - 1)) = shifted; }
    // Whether a box of `row` belongs to a vertically linked table.
    bool rowHasDownLink(int row) const;
    bool anyDownLink() const;

    // Loading: the tables as stored, unchecked (the sheet holds what the editing allowed).
    void load(std::vector<GridTable> tables, std::vector<bool> shifted);
    void clear();

private:
    void checkNumber(int number, int highest) const;
    // The 0-based place of `box` within its page.
    int pageIndex(int box) const {
        return shape_.pages > 1 ? (box - 1) % shape_.pageBoxCount() : box - 1;
    }

    GridShape shape_;
    std::vector<GridTable> tables_;
    std::vector<bool> shifted_;
    std::optional<int> lifted_;
};

} // namespace tables
