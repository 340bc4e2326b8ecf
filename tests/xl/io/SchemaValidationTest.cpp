#include "SampleWorkbook.h"
#include "support/Patience.h"
#include "xl/io/XlsxPackage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The schema that governs each kind of part the engine writes.
QString schemaFor(const QString& part) {
    if (part == u"[Content_Types].xml")
        return u"opc-contentTypes.xsd"_s;
    if (part.endsWith(u".rels"))
        return u"opc-relationships.xsd"_s;
    if (part == u"docProps/core.xml")
        return u"opc-coreProperties.xsd"_s;
    if (part == u"docProps/app.xml")
        return u"shared-documentPropertiesExtended.xsd"_s;
    if (part.startsWith(u"xl/drawings/"))
        return u"dml-spreadsheetDrawing.xsd"_s;
    if (part.startsWith(u"xl/"))
        return u"sml.xsd"_s;
    return {};
}

// Validates each part of `package` that `wanted` accepts against its schema.
void expectValidParts(const QByteArray& package,
                      const std::function<bool(const QString&)>& wanted) {
    QTemporaryDir dir;
    for (const QString& part : packagePartNames(package)) {
        if (!wanted(part))
            continue;
        SCOPED_TRACE(part.toStdString());
        const QString schema = schemaFor(part);
        ASSERT_FALSE(schema.isEmpty()) << "no schema for " << part.toStdString();
        const QString file = dir.filePath(QString(part).replace(u'/', u'_'));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The schema declares <t> a simple type, yet every reader (and the spreadsheet
        // application's own files) uses xml:space on it to keep a text's outer blanks.
        out.write(packagePart(package, part).replace("<t xml:space=\"preserve\">", "<t>"));
        out.close();
        QProcess lint;
        lint.start(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, u"--schema"_s,
                                  QDir(QStringLiteral(FESTERIA_XSD_DIR)).filePath(schema), file});
        ASSERT_TRUE(testsupport::waitForExit(lint));
        EXPECT_EQ(lint.exitCode(), 0) << part.toStdString() << ":\n"
                                      << lint.readAllStandardError().toStdString();
    }
}

} // namespace

TEST(XlsxSchema, EveryWrittenPartValidates) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    xl::Application app;
    expectValidParts(xl::io::writeXlsx(*makeSampleWorkbook(app)),
                     [](const QString&) { return true; });
}

// The parts the engine writes around what it kept of a file (hyperlinks with attributes of
// ignorable namespaces, chart frames, pivot caches, external references) validate too.
TEST(XlsxSchema, PartsWrittenAroundKeptContentValidate) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    const QDir fixtures(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/kept"));
    for (const QString& name : fixtures.entryList({u"*.xlsx"_s}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        QFile file(fixtures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        xl::Application app;
        const QByteArray saved = xl::io::writeXlsx(*xl::io::readXlsx(app, file.readAll()));
        expectValidParts(saved, [](const QString& part) {
            return part == u"xl/workbook.xml" || part == u"xl/sharedStrings.xml" ||
                   part.startsWith(u"xl/worksheets/sheet") ||
                   part.startsWith(u"xl/drawings/drawing");
        });
    }
}
