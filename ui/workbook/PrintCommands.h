#pragma once

#include <memory>
#include <vector>

class QString;
class QWidget;

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace ui {

// Printing from the workbook window: the preview of sheets, the system's print dialog (CUPS on
// Linux) and the PDF file the user names. Every failure is told in a message; the workbook is
// never changed.
namespace printing {

using Sheets = std::vector<std::shared_ptr<xl::Worksheet>>;

// The preview of `sheets`' pages, as a window of its own over `parent`, until it is closed.
void preview(QWidget* parent, const Sheets& sheets);
// The preview of one sheet a command made, named `sheetName`: `sheet`, or when the workbook does
// not hold it (the command has not made it yet) a message that says so and names it.
void previewMadeSheet(QWidget* parent, std::shared_ptr<xl::Worksheet> sheet,
                      const QString& sheetName);
// The print dialog, then the pages of `sheets` to the printer chosen.
void print(QWidget* parent, const Sheets& sheets);
// The file dialog, then the pages of `sheets` to the PDF file chosen.
void savePdf(QWidget* parent, const Sheets& sheets);

} // namespace printing

} // namespace ui
