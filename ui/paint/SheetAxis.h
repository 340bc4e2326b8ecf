#pragma once

#include <utility>
#include <vector>

namespace ui {

// Positions along one axis of a sheet, the rows or the columns, in points from the sheet's edge.
// Most rows (columns) have the sheet's standard size; only the others are kept, sorted, with the
// running sum of how much they differ from the standard. A position and its inverse thus cost a
// binary search, never a walk over the rows, however long the sheet is.
class SheetAxis {
public:
    // `count` indices (1…count) of `standardSize`, except those listed as (index, size) in
    // increasing index order; a size of 0 is a hidden row or column.
    SheetAxis(double standardSize, int count, std::vector<std::pair<int, double>> exceptions = {});

    int count() const { return count_; }
    double standardSize() const { return standard_; }
    double size(int index) const;
    // Where `index` starts; start(count() + 1) is the end of the axis.
    double start(int index) const;
    double end(int index) const { return start(index + 1); }
    // The index whose span holds `position` (the one that starts there when it lies on an edge);
    // hidden indices are never the answer. Clamped to 1…count().
    int indexAt(double position) const;
    bool isHidden(int index) const { return size(index) <= 0; }
    // The first shown index from `index` on in the direction of `step` (+1 or -1), or 0 when
    // every index up to that edge of the axis is hidden.
    int nextShown(int index, int step) const;

private:
    // The position in `exceptions_` of the first exception at or after `index`.
    std::size_t firstExceptionFrom(int index) const;

    double standard_;
    int count_;
    std::vector<std::pair<int, double>> exceptions_;
    std::vector<double> differenceBefore_; // by exception: the sum of the differences before it
};

} // namespace ui
