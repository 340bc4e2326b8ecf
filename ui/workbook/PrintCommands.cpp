#include "ui/workbook/PrintCommands.h"

#include "ui/kit/BusyWork.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/print/PrintJob.h"
#include "ui/print/QueuedJobWatch.h"
#include "ui/workbook/PrintPreview.h"
#include "ui/workbook/PrintTexts.h"
#include "ui/workbook/SystemPrintDialog.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <memory>

namespace ui::printing {

namespace {

void tell(QStringView text) {
    prompt().message({text.toString(), Buttons::Ok, Icon::Exclamation});
}

// Why a job of `pages` pages printed none of the pages chosen.
QString noPageChosenText(const PageRange& range, int pages) {
    if (range.set == PageSet::All)
        return kNoPageInRange.toString().arg(range.from).arg(range.to).arg(pages);
    const QString set = (range.set == PageSet::Odd ? kOddPages : kEvenPages).toString();
    const QString chosen =
        range.chosen() ? kPagesOfRange.toString().arg(range.from).arg(range.to).arg(set) : set;
    return kNoPageInSet.toString().arg(chosen).arg(pages);
}

PrintOccasion occasionOfSheets(const Sheets& sheets) {
    return sheets.empty() ? PrintOccasion{} : occasionOf(sheets.front()->parent());
}

} // namespace

void preview(QWidget* parent, const Sheets& sheets) {
    // Laying the sheets out in pages and painting the first takes seconds on a large event.
    std::unique_ptr<PrintPreview> window;
    {
        const BusyWork busy;
        window = std::make_unique<PrintPreview>(sheets, parent);
    }
    window->exec();
}

void previewMadeSheet(QWidget* parent, std::shared_ptr<xl::Worksheet> sheet,
                      const QString& sheetName) {
    if (!sheet) {
        tell(kSheetNotMade.toString().arg(sheetName));
        return;
    }
    preview(parent, {std::move(sheet)});
}

void print(QWidget* parent, const Sheets& sheets) {
    QPrinter printer(QPrinter::HighResolution);
    setUpDevice(printer);
    printer.setResolution(printResolution());
    if (!sheets.empty())
        printer.setDocName(sheets.front()->parent().name());
    SystemPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PageRange range = pagesChosen(printer);
    // The dialog may have chosen another resolution for the printer.
    printer.setResolution(printResolution());
    SentJob sent;
    PrintOutcome outcome;
    {
        const BusyWork busy;
        outcome = printOnPrinter(printer, sheets, occasionOfSheets(sheets), range, &sent);
    }
    switch (outcome) {
    case PrintOutcome::Printed:
        if (sent.number != 0)
            QueuedJobWatch::follow(sent, [] { tell(kPrintJobFailed); });
        return;
    case PrintOutcome::NothingToPrint:
        // Pages chosen in the dialog beyond the job's last one, or an even page of one: the
        // sheets do print.
        if (range.chosen() || range.set != PageSet::All) {
            if (const int pages = pageCount(sheets); pages > 0) {
                tell(noPageChosenText(range, pages));
                return;
            }
        }
        tell(kNothingToPrint);
        return;
    case PrintOutcome::DeviceFailed:
        tell(kPrinterFailed);
        return;
    case PrintOutcome::PaperMissing:
        tell(kPrinterLacksPaper);
        return;
    }
}

void savePdf(QWidget* parent, const Sheets& sheets) {
    (void)parent;
    if (sheets.empty()) {
        tell(kNothingToPrint);
        return;
    }
    const xl::Workbook& book = sheets.front()->parent();
    const QString suggested =
        QDir(book.path().isEmpty() ? QDir::homePath() : book.path())
            .filePath(QFileInfo(book.name()).completeBaseName() + QStringLiteral(".pdf"));
    const std::optional<QString> chosen =
        prompt().saveFile({kSavePdfCaption.toString(), suggested, {kPdfFilter.toString()}});
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
        // The file dialog asked about the name typed, not about this one.
        if (QFileInfo::exists(path) &&
            prompt().message({kPdfReplaceQuestion.toString().arg(QFileInfo(path).fileName()),
                              Buttons::YesNo, Icon::Question, DefaultButton::Second}) !=
                Answer::Yes)
            return;
    }
    PdfFailure failure;
    {
        const BusyWork busy;
        failure = writePdf(path, sheets, occasionOf(book));
    }
    switch (failure) {
    case PdfFailure::None:
        return;
    case PdfFailure::NothingToPrint:
        tell(kNothingToPrint);
        return;
    case PdfFailure::CannotCreate:
        tell(kPdfCannotCreate);
        return;
    case PdfFailure::CannotWrite:
        tell(kPdfCannotWrite);
        return;
    }
}

} // namespace ui::printing
