#include "ui/print/Printers.h"

#include "ui/print/PaperSizes.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <cmath>

namespace ui {

PrinterReadiness printerReadiness(int paperSize) {
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty())
            return PrinterReadiness::NoPrinter;
        printer = all.front();
    }
    const std::optional<QSizeF> paper = paperPoints(paperSize);
    if (!paper)
        return PrinterReadiness::PaperMissing;
    const QList<QPageSize> sizes = printer.supportedPageSizes();
    // A printer that names no sizes (a custom one) takes what it is given.
    if (sizes.isEmpty() || printer.supportsCustomPageSizes())
        return PrinterReadiness::Ready;
    constexpr double kTolerance = 2; // points: the papers' sizes are rounded to whole ones
    for (const QPageSize& size : sizes) {
        const QSizeF points = size.size(QPageSize::Point);
        if (std::abs(points.width() - paper->width()) <= kTolerance &&
            std::abs(points.height() - paper->height()) <= kTolerance)
            return PrinterReadiness::Ready;
    }
    return PrinterReadiness::PaperMissing;
}

} // namespace ui
