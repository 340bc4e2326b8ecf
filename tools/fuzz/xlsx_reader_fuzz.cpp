// Feeds arbitrary bytes to the .xlsx reader: any input must end in a workbook or an xl::Error.
#include "xl/core/Error.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xl::Application app;
    try {
        auto book =
            xl::io::readXlsx(app, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        book->calculate(); // evaluating what was read must not fail either
    } catch (const xl::Error&) {
        // A refused input is a correct answer; only crashes and sanitizer reports are findings.
    }
    return 0;
}
