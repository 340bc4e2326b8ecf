#pragma once

namespace xl {
class Workbook;
}

namespace install {

// The page setup every sheet of a master is printed with: paper, orientation, fit to the page's
// width (one page for the seat-input sheet, the layout and the summaries), margins, the print
// area that keeps the program's helper cells (stamps, lists, markers far out) off the paper, and
// the caption rows repeated on every page.
void setUpMasterPages(xl::Workbook& book);

// The guest list's print area down to `lastRow`, as the guest check sets it after a run.
void setGuestListPrintRows(xl::Workbook& book, int lastRow);

} // namespace install
