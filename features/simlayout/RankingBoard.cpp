/*
 * Keeps the side and rank of each simulated table while the planner clicks grid boxes. After
 * load() has set the grid, names and totals, click() and restore() give ranks through rank(),
 * which writes the table's entry and a history step together, and undo() takes the last step back.
 * The callers of rank() raise the side's counter themselves, so entries, history and counters have
 * to change together. The texts and colours of boxes and counters are worked out from this state
 * when asked for.
 */
#include "features/simlayout/RankingBoard.h"

#include "features/simlayout/SimLayoutTexts.h"

using namespace Qt::StringLiterals;

namespace simlayout {

QString sideText(Side side) {
    switch (side) {
    case Side::Groom:
        return texts::kGroom.toString();
    case Side::Bride:
        return texts::kBride.toString();
    case Side::None:
        break;
    }
    return {};
}

// The comparison is exact: text that is neither side's word, an empty cell's included, gives None.
Side sideFromText(const QString& text) {
    if (text == texts::kGroom)
        return Side::Groom;
    if (text == texts::kBride)
        return Side::Bride;
    return Side::None;
}

// The colour numbers hold red in the lowest byte, then green, then blue: 0xFFFF is full red with
// full green, which gives yellow.
unsigned linkColor(tables::LinkType link) {
    switch (link) {
    case tables::LinkType::Across:
        return 0xFFFF; // yellow
    case tables::LinkType::Down:
        return 0xFF00; // green
    case tables::LinkType::Single:
        break;
    }
    return 0x8080FF; // light red
}

QString blankSignedText(long long number) {
    return (number >= 0 ? u" "_s : QString()) + QString::number(number);
}

void RankingBoard::load(tables::ArrangementGrid grid, std::vector<QString> names, int groomTotal,
                        int brideTotal) {
    // The grid goes in first, because the resize and clearRanks() both read the table count from
    // grid_. The resize pads missing names with empty ones, so box() finds a name for each table.
    grid_ = std::move(grid);
    names_ = std::move(names);
    names_.resize(std::size_t(grid_.tableCount()));
    groomTotal_ = groomTotal;
    brideTotal_ = brideTotal;
    clearRanks();
}

void RankingBoard::clearRanks() {
    ranks_.assign(std::size_t(grid_.tableCount()), Ranked{});
    history_.clear();
    groomRanked_ = 0;
    brideRanked_ = 0;
    selected_ = Side::Groom;
}

BoardBox RankingBoard::box(int box) const {
    BoardBox b;
    const std::optional<int> table = grid_.tableAt(box);
    // Only the first box of a linked table matches the box recorded for it. With a table across
    // boxes 4 to 6, box 5 finds the table but is returned as a plain empty box.
    if (!table || grid_.table(*table).box != box)
        return b;
    const tables::GridTable& t = grid_.table(*table);
    b.table = true;
    if (t.link == tables::LinkType::Across)
        b.across = t.count;
    else if (t.link == tables::LinkType::Down)
        b.down = t.count;
    const Ranked& r = entry(*table);
    if (r.side == Side::None) {
        // An unranked table 5 named A reads " 5(A)"; once it is ranked third, its side's word
        // followed by 3 takes the place of that text.
        b.text = blankSignedText(*table) + u"("_s + names_.at(std::size_t(*table - 1)) + u")"_s;
        b.color = linkColor(t.link);
    } else {
        b.text = sideText(r.side) + QString::number(r.rank);
        b.color = r.side == Side::Groom ? kGroomBoxColor : kBrideBoxColor;
    }
    return b;
}

int RankingBoard::ranked(Side side) const {
    return side == Side::Groom ? groomRanked_ : side == Side::Bride ? brideRanked_ : 0;
}

QString RankingBoard::counterText(Side side) const {
    return blankSignedText(ranked(side)) + u"/"_s + blankSignedText(total(side));
}

Side RankingBoard::sideOf(int table) const {
    return table >= 1 && table <= tableCount() ? entry(table).side : Side::None;
}

int RankingBoard::rankOf(int table) const {
    return table >= 1 && table <= tableCount() ? entry(table).rank : 0;
}

QStringList RankingBoard::rankOrder(Side side) const {
    QStringList order;
    for (int t = 1; t <= tableCount(); ++t) {
        const Ranked& r = entry(t);
        if (r.side != side || r.rank < 1)
            continue;
        // Ranks come up in table order, not rank order, so the list grows as needed: table 1 with
        // rank 3 makes three entries, the first two empty until their tables turn up. Of two
        // tables with the same rank, the higher-numbered one stays.
        if (order.size() < r.rank)
            order.resize(r.rank);
        order[r.rank - 1] = QString::number(t);
    }
    return order;
}

void RankingBoard::rank(int table, Side side, int rankNumber) {
    entry(table) = {side, rankNumber};
    history_.push_back({table, side});
}

ClickResult RankingBoard::click(int box) {
    ClickResult result;
    const std::optional<int> table = grid_.tableAt(box);
    // An empty box, a box under a linked table's first box, or a table already ranked.
    if (!table || grid_.table(*table).box != box || entry(*table).side != Side::None)
        return result;
    // With the groom's side selected and full, the click passes to the bride's side; with the
    // bride's side selected and full, it is refused: the ranking never returns to the groom's
    // side by itself.
    Side side = Side::None;
    if (selected_ == Side::Groom) {
        if (groomRanked_ < groomTotal_)
            side = Side::Groom;
        else if (brideRanked_ < brideTotal_)
            selected_ = Side::Bride;
        else
            result.note = ClickNote::BrideSideFull;
    }
    // This has to be a test of its own, not an else: when the groom's side was full, the block
    // above has just changed selected_, and the same click is ranked here.
    if (selected_ == Side::Bride) {
        if (brideRanked_ < brideTotal_)
            side = Side::Bride;
        else
            result.note = ClickNote::BrideSideFull;
    }
    if (side == Side::Groom) {
        rank(*table, Side::Groom, ++groomRanked_);
        result.ranked = true;
        if (groomRanked_ == groomTotal_) {
            result.note = ClickNote::GroomSideDone;
            result.updatesDrawButton = false;
            selected_ = Side::Bride;
        }
    } else if (side == Side::Bride) {
        rank(*table, Side::Bride, ++brideRanked_);
        result.ranked = true;
    }
    return result;
}

bool RankingBoard::undo() {
    if (history_.empty())
        return false;
    // The selected side is left alone: taking back the groom's last rank after the change of side
    // keeps the bride's side selected.
    const Step step = history_.back();
    history_.pop_back();
    // Each step knows its side, so a change of side in between lowers the right counter.
    if (step.side == Side::Groom && groomRanked_ > 0)
        --groomRanked_;
    else if (step.side == Side::Bride && brideRanked_ > 0)
        --brideRanked_;
    entry(step.table) = {};
    return true;
}

// The counters are added to, not set, so this belongs after load() or clearRanks(). History
// follows table order here, so undo() first takes back the highest-numbered restored table,
// whatever its rank.
void RankingBoard::restore(const std::vector<StoredRank>& ranks) {
    if (ranks.empty() || ranks.front().side == Side::None)
        return;
    const int n = std::min(int(ranks.size()), tableCount());
    for (int t = 1; t <= n; ++t) {
        const StoredRank& stored = ranks[std::size_t(t - 1)];
        if (stored.side == Side::None)
            continue;
        // The stored ranks count as they are, gaps and repeats included.
        if (stored.side == Side::Groom)
            ++groomRanked_;
        else
            ++brideRanked_;
        rank(t, stored.side, stored.rank);
    }
}

} // namespace simlayout
