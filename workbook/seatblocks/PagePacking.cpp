#include "workbook/seatblocks/PagePacking.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

namespace seatblocks {

namespace {

// The rectangle around two, as xl::Rect::united gives it, inline: the packing asks for it for
// every piece near each page.
xl::Rect around(const xl::Rect& a, const xl::Rect& b) {
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
            std::max(a.right, b.right)};
}

} // namespace

std::vector<xl::Rect> packedPages(std::vector<xl::Rect> pieces,
                                  const std::function<bool(const xl::Rect&)>& fits) {
    std::sort(pieces.begin(), pieces.end(), [](const xl::Rect& a, const xl::Rect& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    std::vector<bool> printed(pieces.size(), false);
    std::vector<xl::Rect> pages;
    // The first piece that can reach down into a rectangle from `top`: none before it is as tall.
    int tallest = 0;
    for (const xl::Rect& p : pieces)
        tallest = std::max(tallest, p.bottom - p.top);
    const auto firstReaching = [&](int top) {
        return std::size_t(std::lower_bound(pieces.begin(), pieces.end(), top - tallest,
                                            [](const xl::Rect& p, int t) { return p.top < t; }) -
                           pieces.begin());
    };
    // Where the row of pieces with each piece's top ends (the pieces sharing a top go left to
    // right).
    std::vector<std::size_t> rowEnd(pieces.size());
    for (std::size_t i = pieces.size(); i-- > 0;)
        rowEnd[i] =
            i + 1 < pieces.size() && pieces[i + 1].top == pieces[i].top ? rowEnd[i + 1] : i + 1;
    const auto has = [](const std::vector<std::size_t>& list, std::size_t i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (printed[first])
            continue;
        xl::Rect page = pieces[first];
        std::vector<std::size_t> taken{first};
        // The pieces a page holds with the first one, nearest first (in the order of their tops:
        // the first row that does not fit below it ends the search once none further down can).
        // A row's pieces go left to right: those so far left or right that the page's rows
        // alone, widened to them, do not fit are passed over without a look (`fits` refuses
        // whatever holds a rectangle it refuses).
        std::vector<std::size_t> near;
        const auto lookAt = [&](std::size_t i) {
            if (!printed[i] && fits(around(page, pieces[i])))
                near.push_back(i);
        };
        for (std::size_t row = first + 1; row < pieces.size(); row = rowEnd[row]) {
            if (!fits({page.top, page.left, std::max(page.bottom, pieces[row].top), page.right}))
                break;
            const auto begin = pieces.begin();
            const std::size_t end = rowEnd[row];
            const std::size_t right = std::size_t(
                std::partition_point(begin + std::ptrdiff_t(row), begin + std::ptrdiff_t(end),
                                     [&](const xl::Rect& p) { return p.left < page.left; }) -
                begin);
            const std::size_t from = std::size_t(
                std::partition_point(begin + std::ptrdiff_t(row), begin + std::ptrdiff_t(right),
                                     [&](const xl::Rect& p) {
                                         return !fits({page.top, p.left, page.bottom, page.right});
                                     }) -
                begin);
            for (std::size_t i = from; i < right; ++i)
                lookAt(i);
            for (std::size_t i = right;
                 i < end && fits({page.top, page.left, page.bottom, pieces[i].left}); ++i)
                lookAt(i);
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
            xl::Rect grown = around(page, pieces[candidate]);
            std::vector<std::size_t> with = taken;
            with.push_back(candidate);
            bool holds = fits(grown);
            for (bool growing = holds; growing && holds;) {
                growing = false;
                for (std::size_t i = firstReaching(grown.top);
                     i < pieces.size() && holds && pieces[i].top <= grown.bottom; ++i) {
                    if (!pieces[i].intersects(grown) || has(with, i))
                        continue;
                    if (printed[i]) {
                        holds = false;
                    } else {
                        grown = around(grown, pieces[i]);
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

namespace {

constexpr double kLeastPaperUse = 0.25;

// The rectangle around the pieces `which` names.
xl::Rect boundsOf(const std::vector<xl::Rect>& pieces, const std::vector<std::size_t>& which) {
    xl::Rect bounds = pieces[which.front()];
    for (std::size_t i : which)
        bounds = bounds.united(pieces[i]);
    return bounds;
}

// A way to print two pages' pieces: one page or two, and how it reads.
struct Sharing {
    std::vector<xl::Rect> pages;
    int littleUsed = 0;
    double leastUse = 0;
};

} // namespace

std::vector<xl::Rect> balancedPages(std::vector<xl::Rect> pages,
                                    const std::vector<xl::Rect>& pieces,
                                    const std::function<bool(const xl::Rect&)>& fits,
                                    const std::function<double(const xl::Rect&)>& paperShare) {
    // Each piece is on the one page that holds it (a page of whole pieces holds no other page's
    // piece); pieces in a row are mostly on the same page, which is asked first.
    // The others are looked for among the pages over the piece's top row, in their order.
    std::vector<int> tops;
    for (const xl::Rect& piece : pieces)
        tops.push_back(piece.top);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    std::vector<std::vector<std::size_t>> over(tops.size());
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (auto top = std::lower_bound(tops.begin(), tops.end(), pages[page].top);
             top != tops.end() && *top <= pages[page].bottom; ++top)
            over[std::size_t(top - tops.begin())].push_back(page);
    std::vector<std::vector<std::size_t>> on(pages.size());
    std::size_t lastFound = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (lastFound < pages.size() && pages[lastFound].contains(pieces[i])) {
            on[lastFound].push_back(i);
            continue;
        }
        const auto top = std::lower_bound(tops.begin(), tops.end(), pieces[i].top);
        for (std::size_t page : over[std::size_t(top - tops.begin())])
            if (pages[page].contains(pieces[i])) {
                on[page].push_back(i);
                lastFound = page;
                break;
            }
    }
    // The pieces by their top row, so that two pages ask only the pieces that reach their rows
    // (those within the tallest piece's rows above them and down to their bottom) for the ones
    // standing in their way.
    std::vector<std::size_t> piecesByTop(pieces.size());
    std::iota(piecesByTop.begin(), piecesByTop.end(), std::size_t(0));
    std::stable_sort(piecesByTop.begin(), piecesByTop.end(),
                     [&](std::size_t x, std::size_t y) { return pieces[x].top < pieces[y].top; });
    int tallestPiece = 0; // rows below its top
    for (const xl::Rect& piece : pieces)
        tallestPiece = std::max(tallestPiece, piece.bottom - piece.top);
    const auto little = [&](const xl::Rect& page) {
        return paperShare(page) < kLeastPaperUse;
    };
    const auto sharing = [&](std::vector<xl::Rect> parts) {
        Sharing s{std::move(parts), 0, 1.0};
        for (const xl::Rect& page : s.pages) {
            s.littleUsed += little(page) ? 1 : 0;
            s.leastUse = std::min(s.leastUse, paperShare(page));
        }
        return s;
    };
    // Whether two pages, parted by rows (or by columns), can hold `whole`: the most that a page
    // holds from its top (its left) leaves a rest that a page holds.
    const auto twoPagesHold = [&](const xl::Rect& whole, bool byRows) {
        const auto part = [&](int from, int to) {
            return byRows ? xl::Rect{from, whole.left, to, whole.right}
                          : xl::Rect{whole.top, from, whole.bottom, to};
        };
        const int first = byRows ? whole.top : whole.left;
        const int last = byRows ? whole.bottom : whole.right;
        int held = first - 1; // the last row (column) a page from the first holds
        for (int step = 1 << 20; step > 0; step /= 2)
            if (held + step <= last && fits(part(first, held + step)))
                held += step;
        return held >= first && (held == last || fits(part(held + 1, last)));
    };
    // The best way to print the pieces of pages `a` and `b` where one is better than theirs: one
    // page, else two parted by a row or a column that no piece crosses.
    const auto shared = [&](std::size_t a, std::size_t b) -> std::optional<Sharing> {
        const xl::Rect whole = pages[a].united(pages[b]);
        const bool byRows = twoPagesHold(whole, true), byColumns = twoPagesHold(whole, false);
        if (!byRows && !byColumns)
            return std::nullopt;
        std::vector<std::size_t> all = on[a];
        all.insert(all.end(), on[b].begin(), on[b].end());
        std::vector<std::size_t> others; // the pieces of other pages that stand in the way
        for (auto at =
                 std::lower_bound(piecesByTop.begin(), piecesByTop.end(), whole.top - tallestPiece,
                                  [&](std::size_t i, int row) { return pieces[i].top < row; });
             at != piecesByTop.end() && pieces[*at].top <= whole.bottom; ++at)
            if (pieces[*at].intersects(whole) &&
                std::find(all.begin(), all.end(), *at) == all.end())
                others.push_back(*at);
        const auto printsOnlyItsOwn = [&](const xl::Rect& page) {
            return std::none_of(others.begin(), others.end(),
                                [&](std::size_t i) { return pieces[i].intersects(page); });
        };
        const xl::Rect around = boundsOf(pieces, all);
        if (fits(around) && printsOnlyItsOwn(around))
            return sharing({around});
        const Sharing now = sharing({pages[a], pages[b]});
        std::optional<Sharing> best;
        for (const bool rows : {true, false}) {
            if (!(rows ? byRows : byColumns))
                continue;
            for (std::size_t at : all) {
                const int line = rows ? pieces[at].top : pieces[at].left;
                std::vector<std::size_t> before, after;
                bool crossed = false;
                for (std::size_t i : all) {
                    const int begin = rows ? pieces[i].top : pieces[i].left;
                    const int end = rows ? pieces[i].bottom : pieces[i].right;
                    if (end < line)
                        before.push_back(i);
                    else if (begin >= line)
                        after.push_back(i);
                    else
                        crossed = true;
                }
                if (crossed || before.empty() || after.empty())
                    continue;
                const xl::Rect first = boundsOf(pieces, before), second = boundsOf(pieces, after);
                if (first.intersects(second) || !fits(first) || !fits(second) ||
                    !printsOnlyItsOwn(first) || !printsOnlyItsOwn(second))
                    continue;
                Sharing s = sharing({first, second});
                if (s.littleUsed < now.littleUsed &&
                    (!best || std::pair(s.littleUsed, -s.leastUse) <
                                  std::pair(best->littleUsed, -best->leastUse)))
                    best = std::move(s);
            }
        }
        return best;
    };
    // Each change prints fewer pages or fewer little used ones, so that the sharing ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t a = 0; a < pages.size() && !changed; ++a) {
            if (!little(pages[a]))
                continue;
            for (std::size_t b = 0; b < pages.size() && !changed; ++b) {
                const xl::Rect& p = pages[a];
                const xl::Rect& q = pages[b];
                const bool inLine = (p.left <= q.right && q.left <= p.right) ||
                                    (p.top <= q.bottom && q.top <= p.bottom);
                if (b == a || !inLine)
                    continue;
                std::optional<Sharing> s = shared(a, b);
                if (!s)
                    continue;
                std::vector<std::size_t> all = on[a];
                all.insert(all.end(), on[b].begin(), on[b].end());
                pages[a] = s->pages.front();
                on[a].clear();
                if (s->pages.size() == 2) {
                    pages[b] = s->pages.back();
                    on[b].clear();
                } else {
                    pages.erase(pages.begin() + std::ptrdiff_t(b));
                    on.erase(on.begin() + std::ptrdiff_t(b));
                    if (b < a)
                        --a;
                }
                for (std::size_t i : all)
                    on[pages[a].contains(pieces[i]) ? a : b].push_back(i);
                changed = true;
            }
        }
    }
    std::vector<std::size_t> order(pages.size());
    std::vector<std::pair<int, int>> firsts;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        order[page] = page;
        std::pair<int, int> first{pages[page].top, pages[page].left};
        if (!on[page].empty()) {
            first = {pieces[on[page].front()].top, pieces[on[page].front()].left};
            for (std::size_t i : on[page])
                first = std::min(first, std::pair(pieces[i].top, pieces[i].left));
        }
        firsts.push_back(first);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return firsts[x] < firsts[y]; });
    std::vector<xl::Rect> ordered;
    for (std::size_t page : order)
        ordered.push_back(pages[page]);
    return ordered;
}

bool printsEveryPieceWholeOnce(const std::vector<xl::Rect>& pages,
                               const std::vector<xl::Rect>& pieces) {
    // Each piece looks only at the pages whose top row lies within the tallest page's rows above
    // its own top and its bottom: no other page reaches its rows. The fit asks this for every
    // scale it tries, and a layout of 900 tables prints on hundreds of pages.
    std::vector<xl::Rect> byTop = pages;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const xl::Rect& a, const xl::Rect& b) { return a.top < b.top; });
    int tallest = 0; // rows below its top
    for (const xl::Rect& page : pages)
        tallest = std::max(tallest, page.bottom - page.top);
    const auto above = [](const xl::Rect& page, int row) {
        return page.top < row;
    };
    return std::all_of(pieces.begin(), pieces.end(), [&](const xl::Rect& piece) {
        int whole = 0;
        for (auto page = std::lower_bound(byTop.begin(), byTop.end(), piece.top - tallest, above);
             page != byTop.end() && page->top <= piece.bottom; ++page) {
            if (!page->intersects(piece))
                continue;
            if (!page->contains(piece))
                return false;
            ++whole;
        }
        return whole == 1;
    });
}

namespace {
constexpr double kLeastPageUse = 0.27;
constexpr double kInkedShare = 0.75;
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
