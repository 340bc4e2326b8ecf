#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace xl {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// A cell position, 1-based as the application counts rows and columns.
struct CellPos {
    int row = 1;
    int column = 1;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A rectangle of cells, inclusive on every side.
struct Rect {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    static Rect cell(int row, int column) { return {row, column, row, column}; }
    static Rect cell(CellPos p) { return {p.row, p.column, p.row, p.column}; }

    int rowCount() const { return bottom - top + 1; }
    int columnCount() const { return right - left + 1; }
    qint64 cellCount() const { return qint64(rowCount()) * columnCount(); }
    CellPos topLeft() const { return {top, left}; }
    CellPos bottomRight() const { return {bottom, right}; }
    bool isSingleCell() const { return top == bottom && left == right; }
    bool isWholeColumns() const { return top == 1 && bottom == kMaxRows; }
    bool isWholeRows() const { return left == 1 && right == kMaxColumns; }
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool contains(const Rect& o) const {
        return o.top >= top && o.bottom <= bottom && o.left >= left && o.right <= right;
    }
    bool intersects(const Rect& o) const {
        return o.top <= bottom && o.bottom >= top && o.left <= right && o.right >= left;
    }
    std::optional<Rect> intersected(const Rect& o) const;
    Rect united(const Rect& o) const;
    bool isValid() const {
        return top >= 1 && left >= 1 && top <= bottom && left <= right && bottom <= kMaxRows &&
               right <= kMaxColumns;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Column letters "A" … "XFD" and back. columnNumber gives 0 for anything that is not a column.
QString columnLetters(int column);
int columnNumber(QStringView letters);

// One cell reference as written in a formula or an address: its resolved position and which
// parts are absolute. In R1C1 a relative part is written as an offset from the base cell.
struct CellReference {
    int row = 1;
    int column = 1;
    bool rowAbsolute = false;
    bool columnAbsolute = false;
    friend bool operator==(const CellReference&, const CellReference&) = default;
};

// An area as written: a cell, a block, whole columns ("A:C", "C1:C3") or whole rows ("1:3",
// "R1:R3"). For whole columns the row parts are unused, for whole rows the column parts.
struct AreaReference {
    enum class Kind : unsigned char { Cells, WholeColumns, WholeRows };
    CellReference first;
    CellReference last;
    Kind kind = Kind::Cells;

    Rect rect() const;
    friend bool operator==(const AreaReference&, const AreaReference&) = default;
};

// A1 notation: "B3", "$B$3", "B3:D9", "$A:$C", "2:5". No sheet part.
std::optional<AreaReference> parseA1Area(QStringView text);
QString formatA1(const AreaReference& area);
// The same, appended to `out` (printing a formula's references without a string each).
void appendA1(QString& out, const AreaReference& area);
// The same, written at `out`, which has room for kMaxA1Length characters; returns the end.
inline constexpr int kMaxA1Length = 48; // two ends of any int row and column, and ":"
char16_t* writeA1(char16_t* out, const AreaReference& area);

// R1C1 notation relative to a base cell: "R3C2", "R[-1]C", "RC[2]:R[3]C[4]", "C2:C4", "R1".
// Relative references beyond the sheet's edge wrap around, as the application wraps them.
std::optional<AreaReference> parseR1C1Area(QStringView text, CellPos base);
QString formatR1C1(const AreaReference& area, CellPos base);

// Wraps a row or column index into 1…limit (relative references that pass an edge).
int wrapIndex(int index, int limit);

} // namespace xl
