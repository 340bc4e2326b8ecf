#pragma once

#include <optional>

class QString;

namespace xl {
class PageSetup;
class Worksheet;
} // namespace xl

// The papers the program's sheets print on, the part of a page that a sheet's page setup prints
// on and how wide another application prints a sheet's columns: one table for every sheet whose
// print the program lays out.
namespace seatblocks {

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

// Copies the paper, the orientation and the margins (the header's and footer's too) of `from`.
void copyPaperAndMargins(const xl::PageSetup& from, xl::PageSetup& to);

// The columns printed a fifth wider than the engine measures them: LibreOffice, with the font it
// finds for the sheets' own, prints them about a sixth wider, and the pages keep a little more
// room than that, so that no application breaks a page inside what a page must hold whole.
inline constexpr double kWiderColumns = 1.2;

// The width a text prints at, in ems of its size: a full-width character one, a half-width one
// a little more than a half, a blank less.
double textEms(const QString& text);

// The width in points at which another application prints column `column` at 100 % (0 when it is
// hidden).
double printedColumnWidth(const xl::Worksheet& sheet, int column);

// The size in points every word of a printed sheet prints at least at, and the guests' names.
inline constexpr double kSmallestPrintedPoints = 6;
inline constexpr double kSmallestNamePoints = 8;

} // namespace seatblocks
