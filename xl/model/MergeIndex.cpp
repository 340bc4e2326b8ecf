#include "xl/model/MergeIndex.h"

#include <algorithm>

namespace xl {

namespace {

constexpr int kBandRows = 32;
// An area across more bands than this goes to the list that every question reads.
constexpr int kMostBands = 64;

int bandOf(int row) {
    return (row - 1) / kBandRows;
}

bool anyMeets(const std::vector<Rect>& areas, const Rect& area) {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const Rect& m) { return m.intersects(area); });
}

} // namespace

void MergeIndex::clear() {
    askedSinceChange_ = false;
    if (!built_)
        return;
    built_ = false;
    bands_.clear();
    tall_.clear();
}

bool MergeIndex::meets(const std::vector<Rect>& merges, const Rect& area) {
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    // A question over many rows reads the list as it is.
    if (last - first > kMostBands || (!built_ && !askedSinceChange_)) {
        askedSinceChange_ = true;
        return anyMeets(merges, area);
    }
    if (!built_) {
        for (const Rect& m : merges)
            insert(m);
        built_ = true;
    }
    if (anyMeets(tall_, area))
        return true;
    for (int band = first; band <= last && band < int(bands_.size()); ++band)
        if (anyMeets(bands_[std::size_t(band)], area))
            return true;
    return false;
}

void MergeIndex::add(const Rect& area) {
    if (built_)
        insert(area);
}

void MergeIndex::insert(const Rect& area) {
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    if (last - first > kMostBands) {
        tall_.push_back(area);
        return;
    }
    if (bands_.size() <= std::size_t(last))
        bands_.resize(std::size_t(last) + 1);
    for (int band = first; band <= last; ++band)
        bands_[std::size_t(band)].push_back(area);
}

} // namespace xl
