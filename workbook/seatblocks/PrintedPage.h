#pragma once

#include <optional>

namespace xl {
class PageSetup;
}

// The papers the program's sheets print on and the part of a page that a sheet's page setup
// prints on: one table for every sheet whose print the program lays out.
namespace seatsheet {

// A paper's short and long sides, in points.
struct PaperSides {
    double shortSide = 0;
    double longSide = 0;
};

// A3, A4, B4 (JIS) and Letter; nothing for a paper the program does not know.
std::optional<PaperSides> paperSides(int paperSize);

// The part of the page inside the margins, in points, by the page's orientation.
struct PrintedPage {
    double width = 0;
    double height = 0;
};

PrintedPage printedPage(const xl::PageSetup& setup, const PaperSides& paper);
// The same on the sheet's own paper; nothing when the program does not know its paper.
std::optional<PrintedPage> printedPage(const xl::PageSetup& setup);

} // namespace seatsheet
