#pragma once

// xlinspect --print-pdf OUT.pdf WORKBOOK [SHEET…]: the named sheets (by default the visible ones,
// in order) printed through the program's own renderer of pages to the PDF file OUT.pdf.
// Returns the exit status when the command line asks for it, and -1 when it does not.
int runPrintPdf(int argc, char** argv);

// The lines of the usage text that tell of it.
extern const char* const kPrintPdfUsage;
