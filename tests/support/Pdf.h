#pragma once

#include <QString>

// What poppler's tools read of a PDF that LibreOffice printed.
namespace testsupport {

// Whether pdfinfo and pdftotext are installed.
bool pdfToolsAvailable();
// The number of pages (pdfinfo); -1 when the file cannot be read.
int pdfPageCount(const QString& pdf);
// The text of the pages, in UTF-8 (pdftotext), with a form feed after each page; with
// `keepLayout`, each printed line as a line, its parts apart as on the page.
QString pdfText(const QString& pdf, bool keepLayout = false);

} // namespace testsupport
