#include "PrintPdf.h"

#include "ui/print/PrintJob.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <new>

const char* const kPrintPdfUsage =
    "       xlinspect [--password P] --print-pdf OUT.pdf WORKBOOK [SHEET...]\n"
    "\n"
    "--print-pdf OUT.pdf  prints the named sheets of WORKBOOK (by default its visible sheets, in\n"
    "               order) to OUT.pdf as the program prints them: each sheet's print areas, "
    "paper,\n"
    "               margins, scale, breaks, titles, header and footer\n";

namespace {

bool asksForPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print-pdf") == 0)
            return true;
    return false;
}

int fail(const char* message) {
    std::fprintf(stderr, "xlinspect: %s\n", message);
    return 1;
}

} // namespace

int runPrintPdf(int argc, char** argv) {
    if (!asksForPdf(argc, argv))
        return -1;
    // Fonts need a platform; without a display the pages are painted off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    QStringList args = qapp.arguments().mid(1);
    QString password;
    QString output;
    while (!args.isEmpty() && args.front().startsWith(u"--")) {
        const QString option = args.takeFirst();
        if (option == u"--password" && !args.isEmpty())
            password = args.takeFirst();
        else if (option == u"--print-pdf" && !args.isEmpty())
            output = args.takeFirst();
        else
            return 2;
    }
    if (output.isEmpty() || args.isEmpty()) {
        std::fputs(kPrintPdfUsage, stderr);
        return 2;
    }
    try {
        auto app = xl::io::makeApplication();
        xl::OpenOptions open;
        open.password = password;
        open.readOnly = true;
        auto book = app->open(args.takeFirst(), open);
        std::vector<std::shared_ptr<xl::Worksheet>> sheets;
        if (args.isEmpty())
            sheets = ui::printedSheets(*book);
        for (const QString& name : args)
            sheets.push_back(book->sheet(name));
        const ui::PdfFailure failure = ui::writePdf(output, sheets, ui::occasionOf(*book));
        book->close();
        switch (failure) {
        case ui::PdfFailure::None:
            return 0;
        case ui::PdfFailure::NothingToPrint:
            return fail("the sheets hold nothing to print.");
        case ui::PdfFailure::CannotCreate:
            return fail("the PDF file cannot be created there.");
        case ui::PdfFailure::CannotWrite:
            return fail("the PDF file could not be written whole.");
        }
    } catch (const xl::Error& e) {
        std::fprintf(stderr, "xlinspect: %s\n", e.message().toUtf8().constData());
        return 1;
    } catch (const std::bad_alloc&) {
        return fail("there is not enough memory for this workbook.");
    }
    return 1;
}
