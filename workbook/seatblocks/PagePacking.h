#pragma once

#include "xl/core/CellAddress.h"

#include <functional>
#include <vector>

// Pages of whole pieces for a print laid out as a list of areas, each area a page: the seat-input
// sheet's blocks and the drawings' tables.
namespace seatblocks {

// The pages of `pieces`: each page from the first piece not yet printed (the highest, then the
// leftmost), gathering the pieces near it, nearest first, as far as `fits` says a page holds their
// bounding rectangle; a page never takes part of a piece, nor a piece another page prints. The
// pages go in the order of their first pieces. A piece that `fits` refuses alone is a page of its
// own. `fits` refuses every rectangle that holds one it refuses (as a page's width and height do).
std::vector<xl::Rect> packedPages(std::vector<xl::Rect> pieces,
                                  const std::function<bool(const xl::Rect&)>& fits);

// `pages` of whole `pieces` (as packedPages lays them out) shared anew where a page's paper is
// less than a quarter used (`paperShare` tells how much of the paper a page's rectangle covers):
// such a page and another one near it become one page where `fits` holds their pieces together,
// else their pieces are parted anew between two pages, by a row or a column between them, where
// that leaves fewer of the two under a quarter used (a last row of blocks taken out of a full page
// alone, whose column holds two pages' rows of blocks, takes the row above it along). No page takes
// part of a piece, nor a piece another page prints. The pages go in the order of their first
// pieces (the highest, then the leftmost).
std::vector<xl::Rect> balancedPages(std::vector<xl::Rect> pages,
                                    const std::vector<xl::Rect>& pieces,
                                    const std::function<bool(const xl::Rect&)>& fits,
                                    const std::function<double(const xl::Rect&)>& paperShare);

// Whether every piece prints whole on exactly one of `pages` and on no other in part.
bool printsEveryPieceWholeOnce(const std::vector<xl::Rect>& pages,
                               const std::vector<xl::Rect>& pieces);

// How much of the printed part of its paper a page takes across and down (shares of 1).
struct PageUse {
    double across = 0;
    double down = 0;
    // The share of the paper its ink covers, the ink of a page's areas covering about three
    // quarters of them (a block's first and last columns and rows, a table's corners beside its
    // chairs print none).
    double inked() const;
};

// The pages after the first that are little used although the page before has room for them:
// their ink covers less than a quarter of the paper (and a little more), their rows fit below
// the page before's, and the two together are no fuller than the fullest page, or half a page.
// A print that leaves such pages reads no better than one that fills them at a larger scale.
int littleUsedPages(const std::vector<PageUse>& uses);

// Where a page's ink stands on its paper, in shares of the paper.
struct PaperUse {
    double span = 0; // the share of the paper's area that the box around the page's ink covers
    double top = 0;  // where the ink begins and ends down the paper
    double bottom = 0;
};

// The pages after the first whose ink covers less than a quarter of the paper although the paper
// of the page before has room for it: its ink fits below the ink of the page before, down to where
// the pages' ink ends (nine tenths of the paper at least), and the two together cover no more than
// the fullest page does (or half the paper). Such a page reads as paper spent on what the page
// before could have held, whether or not the sheet's cells let one page print both.
int sparePages(const std::vector<PaperUse>& uses);

} // namespace seatblocks
