#pragma once

#include "xl/drawing/SheetGeometry.h"

#include <map>

namespace xl::drawing {

// A sheet geometry of equal columns and rows with a few exceptions: what a new sheet looks like,
// and a stand-in wherever no sheet model is at hand.
class GridGeometry final : public SheetGeometry {
public:
    // The standard sheet of the program: columns 54 points wide (8.38 characters of the standard
    // font), rows 13.5 points high.
    static constexpr double kStandardColumnWidth = 54;
    static constexpr double kStandardRowHeight = 13.5;

    explicit GridGeometry(double columnWidth = kStandardColumnWidth,
                          double rowHeight = kStandardRowHeight);

    void setColumnWidth(int column, double points);
    void setRowHeight(int row, double points);

    double columnLeft(int column) const override;
    double rowTop(int row) const override;
    Position columnAt(double x) const override;
    Position rowAt(double y) const override;

    // The same widths and heights: shapes placed on either stand at the same cells.
    friend bool operator==(const GridGeometry& a, const GridGeometry& b) {
        return a.columns_ == b.columns_ && a.rows_ == b.rows_;
    }

private:
    struct Axis {
        double standard;
        std::map<int, double> exceptions;
        double start(int index) const;
        Position at(double point) const;
        friend bool operator==(const Axis&, const Axis&) = default;
    };

    Axis columns_;
    Axis rows_;
};

} // namespace xl::drawing
