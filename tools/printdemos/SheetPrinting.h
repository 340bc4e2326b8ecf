#pragma once

// Each printed sheet of a workbook to a PDF of its own, as LibreOffice prints it in the Japanese
// locale: LibreOffice prints every visible sheet of a workbook (and the print areas of hidden
// ones), so each sheet is printed from a copy of the workbook in which it alone shows and prints.

#include "tools/printdemos/AreaPages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace xl {
class Worksheet;
}

namespace printdemos {

struct SheetToPrint {
    QString sheet;    // its name in the workbook
    QString fileName; // the PDF's name without ".pdf"
};

// Saves into `copyFolder` one copy of the workbook at `workbookPath` for each of `sheets`, named
// after its `fileName` (with ".xlsx"), in which that sheet alone is visible and active and every
// other sheet is hidden without a print area or print titles. Returns the copies' paths; with
// `areas`, appends for each sheet the areas its pages print (areaPagesOf).
QStringList oneSheetCopies(const QString& workbookPath, const QList<SheetToPrint>& sheets,
                           const QString& copyFolder,
                           QList<std::optional<AreaPages>>* areas = nullptr);

// The pages of the sheet's print area, and what its columns and rows measure on paper at its
// scale, where it prints a list of two areas or more at a fixed scale: each area a page, or the
// pages its manual breaks part it into, but for those that print nothing (printsNothing), which
// LibreOffice leaves out (the verdicts read them only where the PDF has as many pages).
std::optional<AreaPages> areaPagesOf(xl::Worksheet& sheet);

// Whether LibreOffice prints nothing of the area, and so no page for it (its empty pages left
// out, as it prints by default): none of its cells holds a value or a formula or has a border
// line, none of `drawings` (the cells each drawing stands over) meets it, and no text of the
// columns left of it runs over into it (a title standing by its middle). A cell's fill alone
// prints no page.
bool printsNothing(xl::Worksheet& sheet, const xl::Rect& area,
                   const std::vector<xl::Rect>& drawings);

// Sets the columns at which the pages may part a band of blocks anew (AreaPages::pageStarts): the
// columns its pages begin at, blocks beginning there, and those of the pitch that the pages
// beginning where another ends stand on; and the empty columns every page leaves before the next.
void measureBlockColumns(AreaPages& pages);

// Prints every copy into `pdfFolder` as "<copy's base name>.pdf", in up to `jobs` soffice runs at
// once. Returns the copies that printed no PDF, with soffice's output after them.
QStringList printCopies(const QStringList& copies, const QString& pdfFolder, int jobs);

} // namespace printdemos
