// Feeds arbitrary bytes to the XML reader and the sheet-part reader, past the zip layer whose
// checksums would stop most mutations: any input must end in a sheet or an xl::Error. The bytes
// are read a second time as a streamed part, a few at a time, which must end the same way.
#include "xl/core/Error.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/WorksheetPart.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The cells read, or -1 when the input was refused.
long long readSheet(xl::Application& app, const xl::io::SharedStringsRead& strings,
                    const QByteArray& bytes, qsizetype chunk) {
    auto book = app.addWorkbook();
    QStringList warnings;
    qsizetype at = 0;
    const auto source = [&](char* out, qsizetype size) {
        const qsizetype n = std::min({chunk, size, bytes.size() - at});
        std::memcpy(out, bytes.constData() + at, std::size_t(n));
        at += n;
        return n;
    };
    long long cells = -1;
    try {
        const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
        if (chunk > 0)
            xl::io::readWorksheetPart(source, part, *book->sheet(1), strings, {0, 0}, warnings);
        else
            xl::io::readWorksheetPart(bytes, part, *book->sheet(1), strings, {0, 0}, warnings);
        book->calculate();
        cells = static_cast<long long>(book->sheet(1)->cellStore().cellCount());
    } catch (const xl::Error&) {
        // A refused input is a correct answer; only crashes and sanitizer reports are findings.
    }
    book->close();
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xl::Application app;
    xl::io::SharedStringsRead strings;
    strings.strings = {QStringLiteral("a"), QStringLiteral("b")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const long long whole = readSheet(app, strings, bytes, 0);
    // The streamed reader must come to the same answer at any boundaries.
    if (readSheet(app, strings, bytes, 3) != whole)
        std::abort();
    return 0;
}
