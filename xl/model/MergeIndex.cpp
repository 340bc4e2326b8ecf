#include "xl/model/MergeIndex.h"

#include <algorithm>
#include <iterator>

namespace xl {

namespace {

constexpr int kBandRows = 32;
// An area across more bands than this goes to the list that every question reads.
constexpr int kMostBands = 64;

int bandOf(int row) {
    return (row - 1) / kBandRows;
}

const MergeIndex::Entry* firstIn(const std::vector<MergeIndex::Entry>& entries, const Rect& area) {
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const MergeIndex::Entry& e) { return e.area.intersects(area); });
    return found == entries.end() ? nullptr : &*found;
}

// Of two areas found, the one earlier in the list (the areas of a sheet meet none other, so
// that only one is ever found; the order keeps the answer the list's own if they did).
const MergeIndex::Entry* earlier(const MergeIndex::Entry* a, const MergeIndex::Entry* b) {
    if (!a || !b)
        return a ? a : b;
    return a->position <= b->position ? a : b;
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

bool MergeIndex::useIndex(const std::vector<Rect>& merges, const Rect& area) {
    // A question over many rows reads the list as it is.
    if (bandOf(area.bottom) - bandOf(area.top) > kMostBands || (!built_ && !askedSinceChange_)) {
        askedSinceChange_ = true;
        return false;
    }
    if (!built_) {
        for (std::size_t i = 0; i < merges.size(); ++i)
            insert({merges[i], i});
        built_ = true;
    }
    return true;
}

const Rect* MergeIndex::firstMeeting(const std::vector<Rect>& merges, const Rect& area) {
    if (!useIndex(merges, area)) {
        const auto found = std::find_if(merges.begin(), merges.end(),
                                        [&](const Rect& m) { return m.intersects(area); });
        return found == merges.end() ? nullptr : &*found;
    }
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    const Entry* found = firstIn(tall_, area);
    for (int band = first; band <= last && band < int(bands_.size()); ++band)
        if (const Entry* inBand = firstIn(bands_[std::size_t(band)], area)) {
            found = earlier(found, inBand);
            break;
        }
    return found ? &found->area : nullptr;
}

std::vector<Rect> MergeIndex::inside(const std::vector<Rect>& merges, const Rect& area) {
    std::vector<Rect> within;
    if (!useIndex(merges, area)) {
        std::copy_if(merges.begin(), merges.end(), std::back_inserter(within),
                     [&](const Rect& m) { return area.contains(m); });
        return within;
    }
    std::vector<Entry> found;
    for (const Entry& e : tall_)
        if (area.contains(e.area))
            found.push_back(e);
    // An area inside lies in the bands of `area`, listed in each band it spans: it is taken in
    // the band of its top row.
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    for (int band = first; band <= last && band < int(bands_.size()); ++band)
        for (const Entry& e : bands_[std::size_t(band)])
            if (bandOf(e.area.top) == band && area.contains(e.area))
                found.push_back(e);
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.position < b.position; });
    within.reserve(found.size());
    for (const Entry& e : found)
        within.push_back(e.area);
    return within;
}

bool MergeIndex::straddles(const std::vector<Rect>& merges, const Rect& area) {
    const auto partly = [&](const Rect& m) {
        return m.intersects(area) && !area.contains(m);
    };
    if (!useIndex(merges, area))
        return std::any_of(merges.begin(), merges.end(), partly);
    const auto partlyEntry = [&](const Entry& e) {
        return partly(e.area);
    };
    if (std::any_of(tall_.begin(), tall_.end(), partlyEntry))
        return true;
    const int first = bandOf(area.top), last = bandOf(area.bottom);
    for (int band = first; band <= last && band < int(bands_.size()); ++band)
        if (const auto& entries = bands_[std::size_t(band)];
            std::any_of(entries.begin(), entries.end(), partlyEntry))
            return true;
    return false;
}

void MergeIndex::add(const Rect& area, std::size_t position) {
    if (built_)
        insert({area, position});
}

void MergeIndex::insert(const Entry& entry) {
    const int first = bandOf(entry.area.top), last = bandOf(entry.area.bottom);
    if (last - first > kMostBands) {
        tall_.push_back(entry);
        return;
    }
    if (bands_.size() <= std::size_t(last))
        bands_.resize(std::size_t(last) + 1);
    for (int band = first; band <= last; ++band)
        bands_[std::size_t(band)].push_back(entry);
}

} // namespace xl
