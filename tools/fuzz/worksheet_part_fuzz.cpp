// Feeds arbitrary bytes to the XML reader and the sheet-part reader, past the zip layer whose
// checksums would stop most mutations: any input must end in a sheet or an xl::Error.
#include "xl/core/Error.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/WorksheetPart.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xl::Application app;
    auto book = app.addWorkbook();
    xl::io::SharedStringsRead strings;
    strings.strings = {QStringLiteral("a"), QStringLiteral("b")};
    QStringList warnings;
    try {
        xl::io::readWorksheetPart(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                  QStringLiteral("xl/worksheets/sheet1.xml"), *book->sheet(1),
                                  strings, {0, 0}, warnings);
        book->calculate();
    } catch (const xl::Error&) {
        // A refused input is a correct answer; only crashes and sanitizer reports are findings.
    }
    return 0;
}
