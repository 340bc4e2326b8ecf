/*
 * Lays worksheets out, numbers their pages in one run across the whole job, and paints those a
 * PageRange holds onto a paged device. The PDF and printer entry points share printSheets as their
 * painting loop; a printer set to write a PDF file goes through the PDF writer and is not painted
 * on itself. A device given to printSheets must have been through setUpDevice first: the PDF path
 * does this for its own writer, while printOnPrinter leaves it to its caller.
 */
#include "ui/print/PrintJob.h"

#include "ui/print/PrintQueue.h"
#include "ui/print/QueueOptions.h"
#include "ui/print/SheetPrint.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <cmath>

namespace ui {

std::vector<std::shared_ptr<xl::Worksheet>> printedSheets(const xl::Workbook& book) {
    std::vector<std::shared_ptr<xl::Worksheet>> sheets;
    // The workbook counts its sheets from 1, so sheetCount() is itself the last index.
    for (int i = 1; i <= book.sheetCount(); ++i) {
        auto sheet = book.sheet(i);
        if (sheet->visible() == xl::SheetVisibility::Visible)
            sheets.push_back(std::move(sheet));
    }
    return sheets;
}

PrintOccasion occasionOf(const xl::Workbook& book) {
    PrintOccasion occasion;
    occasion.fileName = book.name();
    occasion.folder = book.path();
    return occasion;
}

// Lays out each sheet in full just to count, at the same column scale as printSheets, so that both
// agree on the total before a PageRange is applied.
int pageCount(const std::vector<std::shared_ptr<xl::Worksheet>>& sheets) {
    int pages = 0;
    for (const auto& sheet : sheets)
        pages += static_cast<int>(SheetPrint(*sheet, printedColumnScale(*sheet)).pages().size());
    return pages;
}

// An empty list becomes the default range, which holds every page. For "1-3,5" from is 1 and to is
// 5, yet page 4 is refused, because holds() asks the list before the bounds.
PageRange PageRange::of(const QPageRanges& pages) {
    if (pages.isEmpty())
        return {};
    PageRange range(pages.firstPage(), pages.lastPage());
    range.pages = pages;
    return range;
}

// The page list counts only while the printer is set to print a page range; under another setting
// all pages are taken. The odd or even choice applies either way.
PageRange pagesChosen(const QPrinter& printer, PageSet set) {
    PageRange range = printer.printRange() == QPrinter::PageRange
                          ? PageRange::of(printer.pageRanges())
                          : PageRange();
    range.set = set;
    return range;
}

PageRange pagesChosen(const QPrinter& printer) {
    return pagesChosen(printer, pageSetOf(printer));
}

PageSet pageSetOf(const QPrinter& printer) {
    // An option that is not set reads as an empty string, which matches neither name and so means
    // all pages.
    const QString set = queueOption(printer, QStringLiteral("page-set"));
    if (set == u"odd")
        return PageSet::Odd;
    if (set == u"even")
        return PageSet::Even;
    return PageSet::All;
}

int printResolution() {
    constexpr int kDotsPerInch = 1152;
    return kDotsPerInch;
}

void setUpDevice(QPagedPaintDevice& device) {
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&device))
        pdf->setResolution(printResolution());
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
}

namespace {

// The device's page for a sheet's paper, upright and turned as it lies.
QPageLayout pageLayoutFor(const SheetPrint& print) {
    // The sheet's paper is already turned, while QPageLayout wants the upright size and the
    // orientation apart: 842 by 595 points becomes 595 by 842 with Landscape.
    const QSizeF paper = print.paper();
    const bool landscape = paper.width() > paper.height();
    const QSizeF upright = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Puts the device on the page's paper. A printer refuses a layout whose margins are narrower than
// it prints (a CUPS printer's hardware margins): it takes the same paper with its least margins,
// painted from the paper's corner all the same. False when it takes no such paper.
bool takePaper(QPagedPaintDevice& device, const QPageLayout& layout) {
    if (device.setPageLayout(layout))
        return true;
    const QPageLayout current = device.pageLayout();
    QPageLayout withMargins = layout;
    // The units go first: the margins set next are plain numbers in the device's units, and 4
    // millimetres would otherwise be read as 4 points.
    withMargins.setUnits(current.units());
    withMargins.setMinimumMargins(current.minimumMargins());
    withMargins.setMargins(current.minimumMargins());
    return device.setPageLayout(withMargins);
}

} // namespace

PrintOutcome printSheets(QPagedPaintDevice& device,
                         const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                         const PrintOccasion& occasion, PageRange range) {
    std::vector<std::unique_ptr<SheetPrint>> prints;
    for (const auto& sheet : sheets) {
        auto print = std::make_unique<SheetPrint>(*sheet, printedColumnScale(*sheet));
        // A sheet without pages is dropped here, so its paper is not asked of the device.
        if (!print->pages().empty())
            prints.push_back(std::move(print));
    }
    // Every sheet's paper is asked for before the first page prints, so that a paper the printer
    // lacks fails the job whole rather than after the sheets before it.
    for (const auto& print : prints)
        if (!takePaper(device, pageLayoutFor(*print)))
            return PrintOutcome::PaperMissing;
    QPainter painter;
    int jobPage = 0;
    bool started = false;
    for (const auto& print : prints) {
        PagePainter pages(*print, occasion);
        const QPageLayout layout = pageLayoutFor(*print);
        for (int i = 0; i < static_cast<int>(print->pages().size()); ++i) {
            // The count goes up for skipped pages too: with sheets of 3 and 2 pages, a range of 4
            // to 5 prints just the second sheet.
            if (!range.holds(++jobPage))
                continue;
            // The paper is set before the page begins: before begin() for the first one.
            if (!takePaper(device, layout)) {
                if (started)
                    painter.end();
                return PrintOutcome::DeviceFailed;
            }
            if (!started) {
                // begin() opens the first page itself, so newPage() is called only from the second
                // printed page on.
                if (!painter.begin(&device))
                    return PrintOutcome::DeviceFailed;
                started = true;
            } else if (!device.newPage()) {
                painter.end();
                return PrintOutcome::DeviceFailed;
            }
            pages.paint(painter, i);
        }
    }
    // Reached when no sheet has pages and also when the range holds none of them.
    if (!started)
        return PrintOutcome::NothingToPrint;
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}

namespace {

// The pages of `sheets` written to the PDF file `path` through a temporary file beside it.
PdfFailure writeWholePdf(const QString& path,
                         const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                         const PrintOccasion& occasion, PageRange range, const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return PdfFailure::CannotCreate;
    PrintOutcome outcome;
    {
        // The inner block destroys the writer before the file is committed or cancelled, so that
        // nothing writes to it afterwards.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Festeria"));
        writer.setTitle(title);
        setUpDevice(writer);
        outcome = printSheets(writer, sheets, occasion, range);
    }
    if (outcome != PrintOutcome::Printed) {
        file.cancelWriting();
        return outcome == PrintOutcome::NothingToPrint ? PdfFailure::NothingToPrint
                                                       : PdfFailure::CannotWrite;
    }
    // commit() also fails when an earlier write to the file did, so a disk that filled up while
    // painting is noticed here.
    return file.commit() ? PdfFailure::None : PdfFailure::CannotWrite;
}

} // namespace

PdfFailure writePdf(const QString& path, const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                    const PrintOccasion& occasion) {
    // The empty range means all pages, and the title is the file name without its last suffix:
    // "stock.final.pdf" gives "stock.final".
    return writeWholePdf(path, sheets, occasion, {}, QFileInfo(path).completeBaseName());
}

// Printing to a queue removes the page options from the caller's printer itself, so the page set
// must be read with pagesChosen before this call.
PrintOutcome printOnPrinter(QPrinter& printer,
                            const std::vector<std::shared_ptr<xl::Worksheet>>& sheets,
                            const PrintOccasion& occasion, PageRange range, SentJob* sent) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        switch (
            writeWholePdf(printer.outputFileName(), sheets, occasion, range, printer.docName())) {
        case PdfFailure::None:
            return PrintOutcome::Printed;
        case PdfFailure::NothingToPrint:
            return PrintOutcome::NothingToPrint;
        case PdfFailure::CannotCreate:
        case PdfFailure::CannotWrite:
            return PrintOutcome::DeviceFailed;
        }
    }
    // A printer of the system's queues: the queue must still be there, and must take the job.
    const QString queue =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    if (!queue.isEmpty() && !queueTakesJobs(queue))
        return PrintOutcome::DeviceFailed;
    // The job holds the pages chosen alone.
    removeQueueOptions(printer, {QStringLiteral("page-ranges"), QStringLiteral("page-set")});
    // Noted before printing to tell the new job from older ones: after job 41, only 42 or higher
    // is reported in `sent`.
    const int lastJob = queue.isEmpty() ? 0 : lastJobNumber(queue);
    const PrintOutcome outcome = printSheets(printer, sheets, occasion, range);
    if (outcome != PrintOutcome::Printed)
        return outcome;
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return PrintOutcome::DeviceFailed;
    if (!queue.isEmpty()) {
        // This must come before lastJobNumber(), whose own request to CUPS replaces the last
        // answer that this check reads.
        if (!lastJobReachedQueue())
            return PrintOutcome::DeviceFailed;
        const int job = lastJobNumber(queue);
        if (sent && job > lastJob)
            *sent = SentJob{queue, job};
    }
    return outcome;
}

} // namespace ui
