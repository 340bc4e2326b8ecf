#pragma once

#include <functional>
#include <vector>

namespace xl {
class Worksheet;
}

namespace printing {

// The cells of one direction of a sheet, from `first` to `last`, with the points each takes,
// summed once so that any run of cells is measured at once.
class CellLine {
public:
    using Size = std::function<double(int cell)>;

    CellLine(int first, int last, Size size);
    // The cells from `first` on, one a size of `sizes`, summed without a call for each.
    CellLine(int first, std::vector<double> sizes);

    int first() const { return first_; }
    int last() const { return first_ + int(ends_.size()) - 2; }
    // The points of cells `from` to `to` (0 where `to` is before `from`).
    double span(int from, int to) const {
        if (to < from)
            return 0;
        return ends_[std::size_t(to - first_ + 1)] - ends_[std::size_t(from - first_)];
    }
    // The points of the cells from first() to the one before `cell` (first() … last() + 1): a
    // run's span is the difference of two, for a walk that holds its first.
    double before(int cell) const { return ends_[std::size_t(cell - first_)]; }
    // The cells from `from` on measured again, after their sizes changed (the sums before stay).
    void measureFrom(int from);

private:
    int first_;
    Size size_;                 // empty where the sizes are given (sizes_)
    std::vector<double> sizes_; // sizes_[i]: the points of cell first_ + i
    std::vector<double> ends_;  // ends_[i]: the points of the cells before first_ + i
};

// The cells from `first` on, one a size of `sizes` (the sizes a page plan is given, say).
CellLine cellsOfSizes(int first, std::vector<double> sizes);

// The sheet's rows from `first` to `last` as they print at 100 % (a hidden one takes none).
CellLine printedRows(const xl::Worksheet& sheet, int first, int last);
// The sheet's columns likewise, as wide as another application prints them (printedColumnWidth).
CellLine printedColumns(const xl::Worksheet& sheet, int first, int last);
// The sheet's columns as wide as the engine measures them (a hidden one takes none), for a print
// that counts them kWiderColumns wider where it weighs them against a page.
CellLine measuredColumns(const xl::Worksheet& sheet, int first, int last);

} // namespace printing
