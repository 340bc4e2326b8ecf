#pragma once

#include "workbook/tables/ArrangementGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

// The ranking of the simulated tables: the planner clicks the arranged tables in seat order, the
// groom's side first and then the bride's, each side numbered 1, 2, 3 … on its own up to the
// number of tables the wizard gave it. Pure: the ranking window shows it, the drawing stores it.
namespace simlayout {

enum class Side { None, Groom, Bride };
// "新郎", "新婦" or empty, as the table store and the ranked boxes write a side.
QString sideText(Side side);
Side sideFromText(const QString& text);

// The colours of the grid's boxes, as colour numbers.
inline constexpr unsigned kEmptyBoxColor = 14737632; // light grey: no table
inline constexpr unsigned kGroomBoxColor = 16776960; // cyan: ranked on the groom's side
inline constexpr unsigned kBrideBoxColor = 16744703; // pink: ranked on the bride's side
// A table not yet ranked, by its link: single, across, down.
unsigned linkColor(tables::LinkType link);

// A number as the window's counters and box texts show it: one blank where a minus sign would
// stand (" 3", "-3").
QString blankSignedText(long long number);

// What one box of the grid shows. A linked table's first box spans the boxes it covers.
struct BoardBox {
    QString text;
    unsigned color = kEmptyBoxColor;
    int across = 1; // boxes wide
    int down = 1;   // boxes high
    bool table = false;
};

// What a click asks the window to tell the planner.
enum class ClickNote { None, BrideSideFull, GroomSideDone };
struct ClickResult {
    bool ranked = false;
    ClickNote note = ClickNote::None;
    // Whether the drawing button follows the ranks after this click: every click but the one
    // that completes the groom's side.
    bool updatesDrawButton = true;
};

// A rank as the table store keeps it (DE and DF of the table's row).
struct StoredRank {
    Side side = Side::None;
    int rank = 0;
};

class RankingBoard {
public:
    // The arranged tables (grid boxes and links, numbered 1 to tableCount()), their names and the
    // tables each side is to rank. Nothing ranked, the groom's side selected.
    void load(tables::ArrangementGrid grid, std::vector<QString> names, int groomTotal,
              int brideTotal);

    const tables::ArrangementGrid& grid() const { return grid_; }
    int tableCount() const { return grid_.tableCount(); }
    BoardBox box(int box) const;

    // A click on grid box `box` (1 to 135).
    ClickResult click(int box);
    // Takes the latest ranking back, on the side it was given; false when none is left.
    bool undo();
    int undoDepth() const { return int(history_.size()); }
    // The ranks the store held when the window opened, table by table (index = table - 1). Only
    // a store whose table 1 carries a side holds ranks. Each restored rank can be undone.
    void restore(const std::vector<StoredRank>& ranks);
    // Every rank and the undo record cleared, the groom's side selected.
    void clearRanks();

    Side selected() const { return selected_; }
    void select(Side side) { selected_ = side; }
    int ranked(Side side) const;
    int total(Side side) const { return side == Side::Groom ? groomTotal_ : brideTotal_; }
    bool bothSidesRanked() const { return ranked(Side::Groom) > 0 && ranked(Side::Bride) > 0; }
    // " 3/ 7": ranked and total of a side, each with its blank.
    QString counterText(Side side) const;

    Side sideOf(int table) const;
    int rankOf(int table) const;
    // The tables of `side` by rank: entry r − 1 holds the number of the table ranked r, as text
    // (empty where no table has that rank).
    QStringList rankOrder(Side side) const;

private:
    struct Ranked {
        Side side = Side::None;
        int rank = 0;
    };
    struct Step {
        int table;
        Side side;
    };
    void rank(int table, Side side, int rankNumber);
    Ranked& entry(int table) { return ranks_.at(std::size_t(table - 1)); }
    const Ranked& entry(int table) const { return ranks_.at(std::size_t(table - 1)); }

    tables::ArrangementGrid grid_;
    std::vector<QString> names_;
    std::vector<Ranked> ranks_;
    std::vector<Step> history_;
    int groomTotal_ = 0;
    int brideTotal_ = 0;
    int groomRanked_ = 0;
    int brideRanked_ = 0;
    Side selected_ = Side::Groom;
};

} // namespace simlayout
