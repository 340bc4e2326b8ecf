#include "workbook/tables/ArrangementGrid.h"

#include <stdexcept>

namespace tables {

int boxFromElevenColumnGrid(int box) {
    if (box < 12 || box > 121)
        return box;
    const int oldRow = (box - 1) / 11 + 1;
    return box - 2 * (oldRow - 1);
}

ArrangementForm nextForm(ArrangementForm form) {
    switch (form) {
    case ArrangementForm::Rows:
        return ArrangementForm::Formal1;
    case ArrangementForm::Formal1:
        return ArrangementForm::Formal2;
    case ArrangementForm::Formal2:
        break;
    }
    return ArrangementForm::Rows;
}

bool formShiftsRow(ArrangementForm form, int row) {
    switch (form) {
    case ArrangementForm::Formal1:
        return row % 2 == 1;
    case ArrangementForm::Formal2:
        return row % 2 == 0;
    case ArrangementForm::Rows:
        break;
    }
    return false;
}

ArrangementGrid::ArrangementGrid(GridShape shape)
    : shape_(shape)
    , shifted_(std::size_t(shape.rows), false) {}

std::vector<int> ArrangementGrid::boxesOf(int number) const {
    const GridTable& t = table(number);
    if (t.box <= 0 || lifted_ == number)
        return {};
    const int step = t.link == LinkType::Across ? 1 : shape_.columns;
    const int count = t.link == LinkType::Single ? 1 : t.count;
    std::vector<int> boxes;
    for (int k = 0; k < count; ++k)
        boxes.push_back(t.box + k * step);
    return boxes;
}

std::optional<int> ArrangementGrid::tableAt(int box) const {
    for (int n = 1; n <= tableCount(); ++n)
        for (int b : boxesOf(n))
            if (b == box)
                return n;
    return std::nullopt;
}

int ArrangementGrid::chairTotal(int seatsPerTable) const {
    int total = 0;
    for (int n = 1; n <= tableCount(); ++n)
        if (lifted_ != n)
            total += table(n).count * seatsPerTable;
    return total;
}

Fit ArrangementGrid::fits(int box, LinkType link, int count) const {
    const int c = column(box);
    const int r = row(box);
    switch (link) {
    case LinkType::Single:
        return Fit::Fits;
    case LinkType::Across:
        if (c > shape_.columns + 1 - count)
            return Fit::NoRoomRight;
        for (int k = 1; k < count; ++k)
            if (covered(box + k))
                return Fit::NoRoomRight;
        return Fit::Fits;
    case LinkType::Down:
        if (r > shape_.rows + 1 - count)
            return Fit::NoRoomBelow;
        for (int k = 1; k < count; ++k)
            if (covered(box + k * shape_.columns) || rowShifted(r + k) != rowShifted(r))
                return Fit::NoRoomBelow;
        return Fit::Fits;
    }
    return Fit::Fits;
}

void ArrangementGrid::checkNumber(int number, int highest) const {
    if (number < 1 || number > highest)
        throw std::out_of_range("table number outside the arrangement");
}

void ArrangementGrid::insert(int number, int box, LinkType link, int count) {
    checkNumber(number, tableCount() + 1);
    if (tableCount() >= shape_.tableBound)
        throw std::out_of_range("the arrangement holds no more tables");
    tables_.insert(tables_.begin() + (number - 1),
                   GridTable{box, link, link == LinkType::Single ? 1 : count});
    if (lifted_ && *lifted_ >= number)
        ++*lifted_;
}

void ArrangementGrid::remove(int number) {
    checkNumber(number, tableCount());
    tables_.erase(tables_.begin() + (number - 1));
    if (lifted_ == number)
        lifted_.reset();
    else if (lifted_ && *lifted_ > number)
        --*lifted_;
}

void ArrangementGrid::lift(int number) {
    checkNumber(number, tableCount());
    putBackLifted();
    lifted_ = number;
}

void ArrangementGrid::placeLifted(int box, LinkType link, int count) {
    if (!lifted_)
        return;
    tables_.at(std::size_t(*lifted_ - 1)) =
        GridTable{box, link, link == LinkType::Single ? 1 : count};
    lifted_.reset();
}

void ArrangementGrid::putBackLifted() {
    lifted_.reset();
}

bool ArrangementGrid::rowHasDownLink(int row) const {
    for (int n = 1; n <= tableCount(); ++n)
        if (table(n).link == LinkType::Down)
            for (int b : boxesOf(n))
                if (this->row(b) == row)
                    return true;
    return false;
}

bool ArrangementGrid::anyDownLink() const {
    for (int n = 1; n <= tableCount(); ++n)
        if (table(n).box > 0 && table(n).link == LinkType::Down && lifted_ != n)
            return true;
    return false;
}

void ArrangementGrid::load(std::vector<GridTable> tables, std::vector<bool> shifted) {
    if (int(tables.size()) > shape_.tableBound)
        throw std::out_of_range("more tables than the arrangement holds");
    tables_ = std::move(tables);
    shifted.resize(std::size_t(shape_.rows), false);
    shifted_ = std::move(shifted);
    lifted_.reset();
}

void ArrangementGrid::clear() {
    tables_.clear();
    shifted_.assign(std::size_t(shape_.rows), false);
    lifted_.reset();
}

} // namespace tables
