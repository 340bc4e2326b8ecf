// The dependency graph's flat containers against the standard ones, under random inserts and
// erases that make long probe runs wrap around the table's end.

#include "xl/formula/CellIndex.h"
#include "xl/formula/CellMap.h"
#include "xl/formula/FlatLists.h"
#include "xl/formula/ReaderList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

using namespace xl;
using namespace xl::formula;

namespace {

// Three sheets of 40 rows and 12 columns give 1440 possible cells, so 20000 steps draw each about
// 14 times. The added 1 keeps rows and columns counted from 1.
CellKey randomCell(std::mt19937& random) {
    // A small area, so that the same cells come back often.
    return CellKey(SheetId(random() % 3), CellPos{int(random() % 40) + 1, int(random() % 12) + 1});
}

} // namespace

TEST(CellMap, AgreesWithAStandardMap) {
    std::mt19937 random(7);
    CellMap<int> map;
    std::unordered_map<CellKey, int, CellKeyHash> expected;
    for (int step = 0; step < 20000; ++step) {
        const CellKey cell = randomCell(random);
        if (random() % 3 == 0) {
            // The standard erase returns a count of 0 or 1; the map must report the same fact as a
            // bool, also for a cell that was absent.
            EXPECT_EQ(map.erase(cell), expected.erase(cell) > 0);
        } else {
            // For a cell already present, the pointer must lead to its existing value, which the
            // write below then replaces.
            auto [value, inserted] = map.tryEmplace(cell);
            // Asked before `expected` is written below; after that write the cell would always be
            // found there.
            EXPECT_EQ(inserted, !expected.contains(cell));
            *value = step;
            expected[cell] = step;
        }
        ASSERT_EQ(map.size(), expected.size()) << "step " << step;
    }
    for (const auto& [cell, value] : expected) {
        ASSERT_NE(map.find(cell), nullptr);
        EXPECT_EQ(*map.find(cell), value);
    }
    std::size_t visited = 0;
    // at() throws on a cell the map should no longer hold, and the count checked afterwards
    // catches cells skipped or visited twice.
    map.forEach([&](const CellKey& cell, int value) {
        ++visited;
        EXPECT_EQ(expected.at(cell), value);
    });
    EXPECT_EQ(visited, expected.size());
}

TEST(ReaderList, AgreesWithAStandardSet) {
    std::mt19937 random(11);
    ReaderList list;
    std::set<std::uint32_t> expected;
    for (int step = 0; step < 20000; ++step) {
        // Few readers for a while, then many: both the inline slots and the set are used.
        const std::uint32_t range = step < 2000 ? 4 : 600;
        // Ids run from 0 to 3 for the first 2000 steps and up to 599 after them, so erasing an
        // absent id and inserting a present one both happen often, and neither may change the
        // list.
        const std::uint32_t id = random() % range;
        if (random() % 2 == 0) {
            list.erase(id);
            expected.erase(id);
        } else {
            list.insert(id);
            expected.insert(id);
        }
        if (step % 97 == 0) {
            // A multiset keeps repeats, so a reader visited twice fails the comparison, while the
            // order of the visit does not matter.
            std::multiset<std::uint32_t> seen;
            list.forEach([&](std::uint32_t r) { seen.insert(r); });
            ASSERT_EQ(seen, std::multiset<std::uint32_t>(expected.begin(), expected.end()))
                << "step " << step;
            EXPECT_EQ(list.empty(), expected.empty());
        }
    }
    for (std::uint32_t id : std::set<std::uint32_t>(expected))
        list.erase(id);
    EXPECT_TRUE(list.empty());
}

TEST(CellIndex, FindsTheCellsInsideABlockInColumnOrder) {
    std::mt19937 random(3);
    CellIndex index;
    // With the row last in the tuple, the set iterates down each column before moving to the next,
    // which is the order asked of the index.
    std::set<std::tuple<int, int, int>> expected; // sheet, column, row
    for (int step = 0; step < 5000; ++step) {
        const CellKey cell(SheetId(random() % 2),
                           CellPos{int(random() % 2000) + 1, int(random() % 6) + 1});
        if (random() % 3 == 0) {
            // Up to 24000 cells are possible and only 5000 steps are made, so most erases name a
            // cell the index does not hold.
            index.erase(cell);
            expected.erase({cell.sheet, cell.column, cell.row});
        } else {
            index.insert(cell);
            expected.insert({cell.sheet, cell.column, cell.row});
        }
    }
    for (const Rect rect :
         {Rect{1, 1, kMaxRows, kMaxColumns}, Rect{200, 2, 700, 4}, Rect{256, 1, 257, 6},
          Rect{1999, 6, 2000, 6}, Rect{1, 1, 1, 6}, Rect{257, 1, 512, 6}, Rect{255, 2, 256, 5},
          Rect{513, 1, 513, 6}, Rect{300, 3, 310, 3}}) {
        std::vector<CellKey> want;
        for (const auto& [sheet, column, row] : expected)
            if (sheet == 1 && rect.contains(row, column))
                want.emplace_back(SheetId(1), CellPos{row, column});
        // Comparing vectors checks the order as well as the contents. Cells of sheet 0 at the same
        // positions must not appear.
        EXPECT_EQ(index.cellsIn(1, rect), want);
    }
}

TEST(FlatLists, AgreesWithAVectorOfVectors) {
    // Lists that shrink, grow past their room (moving to the table's end) and are cleared, long
    // enough for the abandoned room to be compacted several times.
    std::mt19937 random(5);
    FlatLists<int> lists;
    std::vector<std::vector<int>> expected(300);
    for (int step = 0; step < 60000; ++step) {
        const auto owner = std::uint32_t(random() % expected.size());
        if (random() % 5 == 0) {
            lists.clear(owner);
            expected[owner].clear();
        } else {
            // Lengths run from 0 to 5, or to 39 on every seventh step, so an empty list is
            // assigned at times too.
            std::vector<int> values(random() % (step % 7 == 0 ? 40 : 6));
            for (int& v : values)
                v = int(random());
            lists.assign(owner, values);
            expected[owner] = values;
        }
        // All 300 lists are compared, not just the last one written, since moving one list could
        // damage another's values.
        if (step % 1009 == 0)
            for (std::uint32_t o = 0; o < expected.size(); ++o) {
                const auto list = lists[o];
                ASSERT_EQ(std::vector<int>(list.begin(), list.end()), expected[o])
                    << "step " << step << ", owner " << o;
            }
    }
    // Owner 310 lies past the 300 used above; reading it must give an empty list.
    EXPECT_TRUE(lists[std::uint32_t(expected.size() + 10)].empty()) << "an owner never seen";
    lists.clear();
    EXPECT_TRUE(lists[0].empty());
}
