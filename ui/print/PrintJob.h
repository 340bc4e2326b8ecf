#pragma once

#include "ui/print/PagePainter.h"
#include "ui/print/PrintQueue.h"

#include <QPageRanges>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace ui {

// The sheets a workbook prints when it is printed whole: its visible sheets, in order.
std::vector<std::shared_ptr<xl::Worksheet>> printedSheets(const xl::Workbook& book);

// The codes of a header and footer for a workbook printed now.
PrintOccasion occasionOf(const xl::Workbook& book);

// The resolution at which pages are painted, 1152 dots an inch. Qt makes a font's size whole
// pixels of the device it paints on: at the screen's 96 a cell's 9.36 points would print at 9, at
// this resolution they print within 0.03 points of their size, so that lines break and texts
// shrink as the sizes the file gives them. Each pixel of the screen, the unit of the cells'
// lines, is a whole 12 dots.
int printResolution();

// How many pages the sheets print, all together.
int pageCount(const std::vector<std::shared_ptr<xl::Worksheet>>& sheets);

// Odd or even pages alone, or all.
enum class PageSet { All, Odd, Even };

// Which pages of a job print, counted from 1 over the whole job: from and to, or a list of pages
// and ranges ("1-3,5"); all by default. Of those, the odd or the even pages alone, by the same
// numbers: odd of pages 2 to 5 are 3 and 5, as the system's queues count them.
struct PageRange {
    PageRange() = default;
    PageRange(int first, int last)
        : from(first)
        , to(last) {}
    static PageRange of(const QPageRanges& pages);

    int from = 0;      // 0: from the first
    int to = 0;        // 0: to the last
    QPageRanges pages; // when not empty, only these; from and to are then its first and last
    PageSet set = PageSet::All;
    bool chosen() const { return from != 0 || to != 0; }
    bool holds(int page) const {
        if ((set == PageSet::Odd && page % 2 == 0) || (set == PageSet::Even && page % 2 != 0))
            return false;
        if (!pages.isEmpty())
            return pages.contains(page);
        return (from == 0 || page >= from) && (to == 0 || page <= to);
    }
};

// The pages the print dialog chose on `printer`: its page list or its range, or all; of them the
// pages of `set`, which is by default the page set the dialog left for the queue (pageSetOf).
PageRange pagesChosen(const QPrinter& printer, PageSet set);
PageRange pagesChosen(const QPrinter& printer);
// The odd or even pages the print dialog chose for a printer of the system's queues ("page-set").
PageSet pageSetOf(const QPrinter& printer);

// How a job ended.
enum class PrintOutcome {
    Printed,
    NothingToPrint, // no sheet holds a page
    DeviceFailed,   // the printer or the file would not start, or failed on a page
    PaperMissing,   // the printer takes no paper of a sheet's size: nothing was printed
};

// Prints the pages of `sheets` one after another onto `device` (a QPdfWriter, a QPrinter), each
// page on paper of its sheet's size and orientation. A printer that cannot print to the paper's
// edges takes the paper with its least margins; one that takes no paper of a sheet's size prints
// nothing. The device's resolution must be printResolution() (setUpDevice).
PrintOutcome printSheets(QPagedPaintDevice& device,
                         const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                         const PrintOccasion& occasion, PageRange range = {});
// Prints the pages of `sheets` on a printer the print dialog chose: a printer that prints to a PDF
// file writes it as writePdf does, whole or not at all, so that a write that fails part way is
// told and leaves no half-written file; a printer that ends in its error state has failed, and so
// has one of the system's queues that is gone or does not take the job. The job a queue took is
// given in `sent`, to be followed while the queue prints it (progressOf). The job holds only the
// pages of `range`, so that a choice of pages the dialog left to the queue as well (its list, its
// odd or even pages) is taken out of the job's options: the queue would choose again among the
// pages already chosen, and count odd and even over the job's pages.
PrintOutcome printOnPrinter(QPrinter& printer,
                            const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                            const PrintOccasion& occasion, PageRange range = {},
                            SentJob* sent = nullptr);
// Sets a device's resolution and margins for printSheets; a printer's pages are painted from the
// paper's corner (full page), whatever margins it keeps.
void setUpDevice(QPagedPaintDevice& device);

// Why a PDF could not be written.
enum class PdfFailure {
    None,
    CannotCreate, // the folder cannot be written in (read-only, missing, no permission)
    CannotWrite,  // writing failed part way (a full disk)
    NothingToPrint,
};

// Writes the pages of `sheets` to the PDF file `path`. The pages go to a temporary file beside it,
// renamed to `path` only when whole: a failure leaves any file of that name as it was.
PdfFailure writePdf(const QString& path, const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                    const PrintOccasion& occasion);

} // namespace ui
