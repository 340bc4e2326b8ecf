#pragma once

#include <optional>

class QString;

namespace xl {
class PageSetup;
class Worksheet;
} // namespace xl

// The printed page: the papers the program's sheets print on, the part of a page that a sheet's
// page setup prints on, how wide another application prints a sheet's columns, and the sizes and
// scales at which a printed word still reads.
namespace printing {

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

// The share of a page's height that a print fills with rows: the rest stays free for an
// application's rounding of the rows' heights (every row of a sheet may have a height of its own).
inline constexpr double kUsableShare = 0.99;

// The points of rows one page holds at `scale` per cent, of a page `pageHeight` points high of
// which `usableShare` is filled.
double rowsPerPage(double pageHeight, double scale, double usableShare = kUsableShare);
// The points of columns one page `pageWidth` points wide holds at `scale` per cent.
double columnsPerPage(double pageWidth, double scale);

// The columns printed a fifth wider than the engine measures them: LibreOffice, with the font it
// finds for the sheets' own, prints them about a sixth wider, and the pages keep a little more
// room than that, so that no application breaks a page inside what a page must hold whole.
inline constexpr double kWiderColumns = 1.2;

// The width in points at which another application prints column `column` at 100 % (0 when it is
// hidden).
double printedColumnWidth(const xl::Worksheet& sheet, int column);

// The height in points at which row `row` prints at 100 % (0 when it is hidden).
double printedRowHeight(const xl::Worksheet& sheet, int row);

// The size in points every word of a printed sheet prints at least at, and the guests' names.
inline constexpr double kSmallestPrintedPoints = 6;
inline constexpr double kSmallestNamePoints = 8;

// The width a text prints at, in ems of its size: a full-width character one, a half-width one
// a little more than a half, a blank less.
double textEms(const QString& text);

// The least and largest scales a page setup takes, in per cent, as the print lays them out.
inline constexpr int kLeastScale = 10;
inline constexpr int kLargestScale = 100;

// The scale in per cent (rounded up, kLeastScale to kLargestScale) at which a text of `points`
// prints at `printed` points.
int scaleToPrintAt(double points, double printed);

} // namespace printing
