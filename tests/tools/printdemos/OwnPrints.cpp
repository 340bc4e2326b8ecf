/*
 * Opens a saved event once and prints its sheets one at a time to PDFs in a temporary folder, then
 * measures the pages. `differencesFrom` builds on `printOf`: it takes the program's own pages,
 * adds the rule for words to pass over, and hands both prints to the comparison. The open workbook
 * and the PDF counter are shared by all calls on one object.
 */
#include "OwnPrints.h"

#include "support/PrintReading.h"
#include "support/PrintedSheetDifferences.h"
#include "ui/print/PrintJob.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace testing_printed {

OwnPrints::OwnPrints(const QString& eventFile)
    : application_(xl::io::makeApplication()) {
    xl::OpenOptions readOnly;
    readOnly.readOnly = true;
    book_ = application_->open(eventFile, readOnly);
    // The destructor does not run when a constructor throws, but the members already built are
    // still released.
    if (!book_)
        throw std::runtime_error("the event cannot be opened: " + eventFile.toStdString());
}

OwnPrints::~OwnPrints() {
    if (book_)
        book_->close(false);
}

OwnPrint OwnPrints::printOf(const QString& sheet) {
    const auto printed = book_->findSheet(sheet);
    if (!printed)
        return {};
    OwnPrint own;
    own.other = testsupport::libreOfficeReading(*printed);
    // LibreOffice prints each sheet from a copy named after it: "&F" names the copy.
    ui::PrintOccasion occasion = ui::occasionOf(*book_);
    occasion.fileName = sheet + u".xlsx"_s;
    // The running number gives each print its own file (1.pdf, 2.pdf), even when the same sheet is
    // printed twice.
    const QString pdf = folder_.filePath(u"%1.pdf"_s.arg(++printed_));
    // When writing fails, `pages` stays empty while `other` keeps its reading of the sheet.
    if (ui::writePdf(pdf, {printed}, occasion) == ui::PdfFailure::None)
        own.pages = testsupport::measurePdf(pdf);
    return own;
}

QStringList OwnPrints::differencesFrom(const QString& sheet,
                                       const QList<testsupport::PdfPage>& theirs,
                                       const std::function<bool(const QString&)>& alsoPassedOver) {
    if (testsupport::leftOutOfComparison(sheet))
        return {};
    OwnPrint own = printOf(sheet);
    // The lambda holds references to this call's parameters, so `own` must not outlive the call.
    // An empty `alsoPassedOver` is tested first because calling an empty std::function throws.
    own.other.passedOver = [&](const QString& word) {
        return testsupport::printedOtherwise(sheet, word) ||
               (alsoPassedOver && alsoPassedOver(word));
    };
    return testsupport::printDifferences(own.pages, theirs, own.other);
}

} // namespace testing_printed
