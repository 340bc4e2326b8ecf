#include "ModelFixture.h"

#include <QRandomGenerator>
#include <algorithm>
#include <iterator>

using namespace xl;

namespace {

// The merged areas as the rules say they are: merging takes away every area the new one meets,
// unmerging every area the range meets.
struct MergeModel {
    std::vector<Rect> areas;
    void merge(const Rect& r) {
        unmerge(r);
        if (!r.isSingleCell())
            areas.push_back(r);
    }
    void unmerge(const Rect& r) {
        std::erase_if(areas, [&](const Rect& m) { return m.intersects(r); });
    }
};

std::vector<Rect> sorted(std::vector<Rect> areas) {
    std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) <
               std::tie(b.top, b.left, b.bottom, b.right);
    });
    return areas;
}

} // namespace

// The sheet finds the areas a merge or unmerge meets through an index by bands of rows, kept
// through merges and rebuilt after other changes of the list: thousands of random merges and
// unmerges of small, wide and tall areas, with whole rows inserted and deleted between them (which
// move the areas by the list itself), leave the areas the rules give; the merge area of a cell,
// found through the same index, is the one area that holds it, and the areas inside a block are
// those of the list, in its order, and an area meets a block partly where one of the list does.
TEST_F(ModelTest, MergesAndUnmergesThroughTheIndexLeaveTheAreasTheRulesGive) {
    QRandomGenerator random(20261219);
    MergeModel model;
    const auto someRect = [&] {
        const int top = 1 + int(random.bounded(3000));
        const int left = 1 + int(random.bounded(60));
        const quint32 kind = random.bounded(20);
        // mostly a seat line; now and then a block, or an area across thousands of rows
        const int rows = kind == 0  ? 2000 + int(random.bounded(4000))
                         : kind < 4 ? 1 + int(random.bounded(40))
                                    : 1;
        const int columns = 1 + int(random.bounded(kind < 4 ? 6 : 12));
        return Rect{top, left, top + rows - 1, left + columns - 1};
    };
    for (int step = 0; step < 4000; ++step) {
        const Rect r = someRect();
        const quint32 what = random.bounded(100);
        if (what < 80) {
            sheet->range(sheet->cells(r.top, r.left), sheet->cells(r.bottom, r.right)).merge();
            model.merge(r);
        } else if (what < 98) {
            sheet->range(sheet->cells(r.top, r.left), sheet->cells(r.bottom, r.right)).unmerge();
            model.unmerge(r);
        } else {
            // A whole row inserted or deleted moves the areas below it by one row.
            const bool insert = what == 98;
            const int row = r.top;
            if (insert)
                sheet->cells(row, 1).entireRow().insert();
            else
                sheet->cells(row, 1).entireRow().deleteCells();
            model.areas = sorted(std::as_const(*sheet).merges());
        }
        ASSERT_EQ(sorted(std::as_const(*sheet).merges()), sorted(model.areas)) << "step " << step;
        for (int probe = 0; probe < 4; ++probe) {
            // a corner of the area just merged or unmerged, or a cell anywhere
            const CellPos cell =
                probe < 2   ? CellPos{r.top, r.left}
                : probe < 3 ? CellPos{r.bottom, r.right}
                            : CellPos{1 + int(random.bounded(6000)), 1 + int(random.bounded(70))};
            const auto holding =
                std::find_if(model.areas.begin(), model.areas.end(),
                             [&](const Rect& m) { return m.contains(cell.row, cell.column); });
            const Rect expected = holding == model.areas.end() ? Rect::cell(cell) : *holding;
            ASSERT_EQ(sheet->cells(cell.row, cell.column).mergeArea().rect(), expected)
                << "step " << step << ", cell " << cell.row << "," << cell.column;
        }
        // The areas inside a block (as a copy takes them), in the list's order: a block of
        // tables, a band of rows, or one across thousands of rows that the list answers.
        const Rect block = someRect();
        const Rect probe{block.top, block.left, block.bottom + int(random.bounded(80)),
                         block.right + int(random.bounded(30))};
        std::vector<Rect> inside;
        std::copy_if(std::as_const(*sheet).merges().begin(), std::as_const(*sheet).merges().end(),
                     std::back_inserter(inside), [&](const Rect& m) { return probe.contains(m); });
        ASSERT_EQ(sheet->mergesInside(probe), inside) << "step " << step;
        // Whether an area meets the block without lying inside it (as a clearing of contents
        // asks), through the same index.
        const bool straddled =
            std::any_of(model.areas.begin(), model.areas.end(),
                        [&](const Rect& m) { return m.intersects(probe) && !probe.contains(m); });
        ASSERT_EQ(sheet->mergeStraddles(probe), straddled) << "step " << step;
    }
    EXPECT_GT(model.areas.size(), 300u) << "the index held many areas at once";
}
