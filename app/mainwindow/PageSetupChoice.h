#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace xl {
class PageSetup;
}

namespace app::mainwindow {

// The page setup that the main window prepares for the seat-input sheet or the drawn layout:
// a paper, an orientation and a fixed reduction for printing a larger layout on smaller paper.
// The program never prints by itself; this only prepares the sheet's own printing.
enum class Paper { A4, B4, A3 };
// The paper's number in the file format (xl::paper).
int paperSize(Paper paper);

// The reductions of the "定型縮小" list, by list index.
inline constexpr int kFullSize = 0; // "等倍 100%"
inline constexpr int kB4ToA4 = 1;   // "B4 → A4 (81%)"
inline constexpr int kA3ToA4 = 2;   // "A3 → A4 (70%)"
inline constexpr int kA3ToB4 = 3;   // "A3 → B4 (86%)"
inline constexpr int kFreePrintArea = 4; // "ﾌﾘｰ(印刷領域解除)": no print area, zoom unchanged
QStringList printScaleTexts();

struct PageSetupChoice {
    int scaleIndex = kFullSize;
    Paper paper = Paper::A4;
    bool landscape = true;

    // A reduction chosen in the list selects the paper it prints on.
    void chooseScale(int index);
    // A paper chosen by hand prints at full size.
    void choosePaper(Paper chosen);
};

// The print area of the choice, or nullopt where the print area is left as it is (a reduction
// that does not suit the paper, or the free print area on A4 or B4).
std::optional<QString> printAreaFor(const PageSetupChoice& choice);

// Applies the choice: no print titles; the zoom of the reduction (the free print area clears
// the print area and keeps the zoom); margins of 0.3 inch and header and footer margins of
// 0.25 inch; the orientation, the paper and its print area.
void applyPageSetup(xl::PageSetup& setup, const PageSetupChoice& choice);

} // namespace app::mainwindow
