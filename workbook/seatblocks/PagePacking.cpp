#include "workbook/seatblocks/PagePacking.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace seatblocks {

std::vector<xl::Rect> packedPages(std::vector<xl::Rect> pieces,
                                  const std::function<bool(const xl::Rect&)>& fits) {
    std::sort(pieces.begin(), pieces.end(), [](const xl::Rect& a, const xl::Rect& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    std::vector<bool> printed(pieces.size(), false);
    std::vector<xl::Rect> pages;
    const auto has = [](const std::vector<std::size_t>& list, std::size_t i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (printed[first])
            continue;
        xl::Rect page = pieces[first];
        std::vector<std::size_t> taken{first};
        // The pieces a page holds with the first one, nearest first (in the order of their tops:
        // the first that does not fit below it ends the search once none further down can).
        std::vector<std::size_t> near;
        for (std::size_t i = first + 1; i < pieces.size(); ++i) {
            if (!fits({page.top, page.left, std::max(page.bottom, pieces[i].top), page.right}))
                break;
            if (!printed[i] && fits(page.united(pieces[i])))
                near.push_back(i);
        }
        const auto distance = [&](std::size_t i) {
            return std::abs(pieces[i].top - page.top) + std::abs(pieces[i].left - page.left);
        };
        std::stable_sort(near.begin(), near.end(),
                         [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
        for (std::size_t candidate : near) {
            if (printed[candidate] || has(taken, candidate))
                continue;
            // The rectangle with the candidate, grown over every piece it reaches into.
            xl::Rect grown = page.united(pieces[candidate]);
            std::vector<std::size_t> with = taken;
            with.push_back(candidate);
            bool holds = fits(grown);
            for (bool growing = holds; growing && holds;) {
                growing = false;
                for (std::size_t i = 0; i < pieces.size() && holds && pieces[i].top <= grown.bottom;
                     ++i) {
                    if (has(with, i) || !pieces[i].intersects(grown))
                        continue;
                    if (printed[i]) {
                        holds = false;
                    } else {
                        grown = grown.united(pieces[i]);
                        with.push_back(i);
                        holds = fits(grown);
                        growing = true;
                    }
                }
            }
            if (holds) {
                page = grown;
                taken = std::move(with);
            }
        }
        for (std::size_t i : taken)
            printed[i] = true;
        pages.push_back(page);
    }
    return pages;
}

bool printsEveryPieceWholeOnce(const std::vector<xl::Rect>& pages,
                               const std::vector<xl::Rect>& pieces) {
    return std::all_of(pieces.begin(), pieces.end(), [&](const xl::Rect& piece) {
        int whole = 0;
        for (const xl::Rect& page : pages) {
            if (!page.intersects(piece))
                continue;
            if (!page.contains(piece))
                return false;
            ++whole;
        }
        return whole == 1;
    });
}

namespace {
constexpr double kLeastPageUse = 0.27;
constexpr double kInkedShare = 0.75;
constexpr double kLeastPaperUse = 0.25;
} // namespace

double PageUse::inked() const {
    return std::min(across, 1.0) * std::min(down, 1.0) * kInkedShare;
}

int littleUsedPages(const std::vector<PageUse>& uses) {
    double fullest = 0.5;
    for (const PageUse& use : uses)
        fullest = std::max(fullest, use.inked());
    int little = 0;
    for (std::size_t i = 1; i < uses.size(); ++i) {
        const double inked = uses[i].inked();
        if (inked < kLeastPageUse && uses[i - 1].inked() + inked <= fullest &&
            uses[i - 1].down + uses[i].down <= 1)
            ++little;
    }
    return little;
}

int sparePages(const std::vector<PaperUse>& uses) {
    double fullest = 0.5, lowest = 0.9;
    for (const PaperUse& use : uses) {
        fullest = std::max(fullest, use.span);
        lowest = std::max(lowest, use.bottom);
    }
    int spare = 0;
    for (std::size_t i = 1; i < uses.size(); ++i) {
        const PaperUse& page = uses[i];
        const bool fitsBelow = page.bottom - page.top <= lowest - uses[i - 1].bottom;
        if (page.span < kLeastPaperUse && uses[i - 1].span + page.span <= fullest && fitsBelow)
            ++spare;
    }
    return spare;
}

} // namespace seatblocks
