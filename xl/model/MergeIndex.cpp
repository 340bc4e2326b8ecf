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

const Rect* firstIn(const std::vector<Rect>& areas, const Rect& area) {
    const auto found =
        std::find_if(areas.begin(), areas.end(), [&](const Rect& m) { return m.intersects(area); });
    return found == areas.end() ? nullptr : &*found;
}

// Of two areas found, the one earlier in the list (the areas of a sheet meet none other, so
// that only one is ever found; the order keeps the answer the list's own if they did).
const Rect* earlier(const std::vector<Rect>& merges, const Rect* a, const Rect* b) {
    if (!a || !b)
        return a ? a : b;
    const auto indexOf = [&](const Rect* m) {
        return std::find(merges.begin(), merges.end(), *m) - merges.begin();
    };
    return indexOf(a) <= indexOf(b) ? a : b;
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
    return firstMeeting(merges, area) != nullptr;
}

std::optional<Rect> MergeIndex::containing(const std::vector<Rect>& merges, CellPos cell) {
    if (const Rect* found = firstMeeting(merges, Rect::cell(cell)))
        return *found;
    return std::nullopt;
}

const Rect* MergeIndex::firstMeeting(const std::vector<Rect>& merges, const Rect& area) {
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    // A question over many rows reads the list as it is.
    if (last - first > kMostBands || (!built_ && !askedSinceChange_)) {
        askedSinceChange_ = true;
        return firstIn(merges, area);
    }
    if (!built_) {
        for (const Rect& m : merges)
            insert(m);
        built_ = true;
    }
    const Rect* found = firstIn(tall_, area);
    for (int band = first; band <= last && band < int(bands_.size()); ++band)
        if (const Rect* inBand = firstIn(bands_[std::size_t(band)], area)) {
            found = earlier(merges, found, inBand);
            break;
        }
    return found;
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
