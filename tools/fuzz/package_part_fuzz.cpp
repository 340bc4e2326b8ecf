// Feeds arbitrary bytes to the readers of a workbook's parts, past the zip layer whose checksums
// would stop most mutations. An input is a part's name on its first line, then the part:
//   xl/styles.xml          the styles part, written again and read back
//   xl/sharedStrings.xml   the shared strings, written again and read back
//   *.rels                 a relationships part, written again and read back
//   xl/workbook.xml        the workbook part, in a package of one sheet, saved and read back
// Any input must end in what it holds or an xl::Error, and what the engine writes of it must read
// back the same.
#include "xl/core/Error.h"
#include "xl/io/Relationships.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/StylesPart.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/Application.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

using namespace Qt::StringLiterals;

void styles(const QByteArray& part) {
    xl::StyleTable table;
    xl::io::DifferentialFormats differential;
    std::map<QString, QByteArray> kept;
    try {
        xl::io::readStylesPart(part, table, differential, kept);
    } catch (const xl::Error&) {
        return;
    }
    xl::io::DifferentialFormatNumbering numbering; // every format the file gave, as it numbers them
    for (std::uint32_t i = 0; i < differential.size(); ++i) {
        numbering.fileId[i] = int(i);
        numbering.written.push_back(i);
    }
    const QByteArray written = xl::io::writeStylesPart(table, differential, numbering, kept);
    xl::StyleTable again;
    xl::io::DifferentialFormats againDifferential;
    std::map<QString, QByteArray> againKept;
    try {
        xl::io::readStylesPart(written, again, againDifferential, againKept);
    } catch (const xl::Error&) {
        std::abort();
    }
}

void sharedStrings(const QByteArray& part) {
    xl::io::SharedStringsRead read;
    try {
        read = xl::io::readSharedStrings(part);
    } catch (const xl::Error&) {
        return;
    }
    xl::io::SharedStringsWriter writer;
    for (std::size_t i = 0; i < read.strings.size(); ++i) {
        const auto phonetic = read.phonetics.find(int(i));
        const int index = phonetic == read.phonetics.end()
                              ? writer.indexOf(read.strings[i])
                              : writer.indexOf(read.strings[i], phonetic->second);
        (void)index;
    }
    try {
        const xl::io::SharedStringsRead back = xl::io::readSharedStrings(writer.toXml());
        for (const QString& text : read.strings)
            if (std::find(back.strings.begin(), back.strings.end(), text) == back.strings.end())
                std::abort();
    } catch (const xl::Error&) {
        std::abort();
    }
}

void relationships(const QByteArray& part) {
    xl::io::Relationships read;
    try {
        read = xl::io::Relationships::parse(part, u"_rels/.rels"_s);
    } catch (const xl::Error&) {
        return;
    }
    try {
        const auto back = xl::io::Relationships::parse(read.toXml(), u"_rels/.rels"_s);
        if (back.all().size() != read.all().size())
            std::abort();
    } catch (const xl::Error&) {
        std::abort();
    }
}

// A package of one sheet whose workbook part is `part`.
QByteArray packageWithWorkbook(const QByteArray& part) {
    static const QByteArray base = [] {
        xl::Application app;
        return xl::io::writeXlsx(*app.addWorkbook());
    }();
    xl::io::ZipReader in(base);
    xl::io::ZipWriter out(1);
    for (const QString& name : in.names())
        out.add(name, name == u"xl/workbook.xml" ? part : in.read(name));
    return out.finish();
}

void workbook(const QByteArray& part) {
    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    try {
        book = xl::io::readXlsx(app, packageWithWorkbook(part));
        book->calculate();
    } catch (const xl::Error&) {
        return;
    }
    try {
        const auto back = xl::io::readXlsx(app, xl::io::writeXlsx(*book));
        if (back->sheetCount() != book->sheetCount())
            std::abort();
    } catch (const xl::Error&) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return 0;
    const QByteArray name = input.left(end).trimmed();
    const QByteArray part = input.mid(end + 1);
    if (name == "xl/styles.xml")
        styles(part);
    else if (name == "xl/sharedStrings.xml")
        sharedStrings(part);
    else if (name.endsWith(".rels"))
        relationships(part);
    else if (name == "xl/workbook.xml")
        workbook(part);
    return 0;
}
