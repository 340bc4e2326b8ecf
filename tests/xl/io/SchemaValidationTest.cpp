#include "ForeignFixtures.h"
#include "SampleWorkbook.h"
#include "support/Patience.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Formats.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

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
        // The schema declares <t> and <v> simple types, yet every reader (and the spreadsheet
        // application's own files) uses xml:space on them to keep a text's outer blanks.
        out.write(packagePart(package, part)
                      .replace("<t xml:space=\"preserve\">", "<t>")
                      .replace("<v xml:space=\"preserve\">", "<v>"));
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

// The parts the engine writes for workbooks of other writers (outlines, hidden rows, split panes,
// printer settings, workbook settings, linked pictures, core properties) validate.
TEST(XlsxSchema, PartsWrittenForOtherWritersWorkbooksValidate) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    for (const ForeignFixture& fixture : foreignFixtures()) {
        SCOPED_TRACE(fixture.name.toStdString());
        xl::Application app;
        const QByteArray saved = xl::io::writeXlsx(*xl::io::readXlsx(app, fixture.package));
        // The parts the engine writes; the others are kept as the file had them.
        expectValidParts(saved, [](const QString& part) {
            return part == u"xl/workbook.xml" || part == u"xl/styles.xml" ||
                   part == u"xl/sharedStrings.xml" || part.startsWith(u"xl/worksheets/sheet") ||
                   part.startsWith(u"xl/drawings/drawing") || part.startsWith(u"docProps/") ||
                   part.endsWith(u".rels") || part == u"[Content_Types].xml";
        });
    }
}

// A workbook of the strict form of the format is saved in the transitional form: no strict
// namespace is left in any part, kept ones included, and every part validates.
TEST(XlsxSchema, StrictWorkbooksAreSavedInTheTransitionalForm) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    xl::Application app;
    std::vector<std::pair<QString, QByteArray>> packages{
        {u"sample"_s, xl::io::writeXlsx(*makeSampleWorkbook(app))}};
    const QDir fixtures(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks/kept"));
    for (const QString& name : fixtures.entryList({u"*.xlsx"_s}, QDir::Files)) {
        QFile file(fixtures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        packages.emplace_back(name, file.readAll());
    }
    for (const auto& [name, package] : packages) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray saved = xl::io::writeXlsx(*xl::io::readXlsx(app, strictFormOf(package)));
        for (const QString& part : packagePartNames(saved))
            EXPECT_FALSE(packagePart(saved, part).contains("purl.oclc.org")) << part.toStdString();
        expectValidParts(saved, [](const QString& part) {
            return !part.startsWith(u"xl/charts/") && !part.startsWith(u"xl/pivot") &&
                   !part.startsWith(u"xl/tables/") && !part.startsWith(u"xl/externalLinks/") &&
                   !part.startsWith(u"docProps/custom");
        });
    }
}

// Array formulas and the setting of iterative calculation are written in forms that validate.
TEST(XlsxSchema, ArrayFormulasAndIterationValidate) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    xl::Application app;
    auto made = app.addWorkbook();
    xl::Worksheet& sheet = *made->sheet(1);
    sheet.range(u"A1:B2"_s).setValue(xl::Value(2));
    sheet.range(u"C1"_s).setFormula(u"=A1:A2*B1:B2"_s);
    sheet.range(u"D1"_s).setFormula(u"=IF(A1:A2>1,\"big\",\"small\")"_s);
    // The formulas as arrays over C1:C2 and D1:D3, as another program writes them.
    const QByteArray arrays = rewrittenPackage(
        xl::io::writeXlsx(*made), [](const QString& name, const QByteArray& bytes) {
            QByteArray data = bytes;
            data.replace("<f>A1:A2*B1:B2</f>", "<f t=\"array\" ref=\"C1:C2\">A1:A2*B1:B2</f>");
            data.replace("<f>IF(", "<f t=\"array\" ref=\"D1:D3\">IF(");
            return std::vector<std::pair<QString, QByteArray>>{{name, data}};
        });
    auto book = xl::io::readXlsx(app, arrays);
    book->calculation().calculator().setIteration(
        {.enabled = true, .maxIterations = 7, .maxChange = 0.5});
    const QByteArray saved = xl::io::writeXlsx(*book);
    ASSERT_TRUE(packagePart(saved, u"xl/worksheets/sheet1.xml"_s).contains("ref=\"D1:D3\""));
    expectValidParts(saved, [](const QString& part) {
        return part == u"xl/workbook.xml" || part.startsWith(u"xl/worksheets/sheet");
    });
}

// A formula filled down a column is written as a shared formula, which validates.
TEST(XlsxSchema, SharedFormulasValidate) {
    if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    xl::Application app;
    auto book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    sheet.range(u"B1:B4"_s).setFormula(u"=A1*2"_s);
    sheet.range(u"C1:C3"_s).setFormula(u"=IF(B1>2,\"big\",\"\")"_s);
    const QByteArray package = xl::io::writeXlsx(*book);
    ASSERT_TRUE(packagePart(package, u"xl/worksheets/sheet1.xml"_s).contains("t=\"shared\""));
    expectValidParts(package,
                     [](const QString& part) { return part.startsWith(u"xl/worksheets/sheet"); });
}

// Name boxes as the seat-named layout draws them (lines with empty paragraphs, a run in another
// font and size, automatic size, a hidden fill and outline, scheme colours) and a group pasted
// at a cell validate, and read back with their runs.
TEST(XlsxSchema, TextBoxesWithCharacterRunsAndPastedGroupsValidate) {
    namespace d = xl::drawing;
    xl::Application app;
    auto book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    d::Shapes& shapes = sheet.shapes();
    d::Shape box = shapes.addTextbox(d::TextOrientation::Horizontal, 20, 200, 180, 50);
    box.setName(u"SekijiNameL1"_s);
    box.textFrame().characters().setText(u"部長\n佐藤　五郎\n\n\n\n\n"_s);
    d::Font all = box.textFrame().characters().font();
    all.setName(u"ＭＳ Ｐ明朝"_s);
    all.setSize(12);
    all.setFontStyle(u"標準"_s);
    d::Font name = box.textFrame().characters(4, 5).font();
    name.setSize(18);
    name.setFontStyle(u"太字"_s);
    box.textFrame().characters(11, 2).font().setSize(18);
    box.fill().setVisible(false);
    box.line().setWeight(0.75);
    box.line().setVisible(false);
    box.textFrame().setAutoSize(true);
    d::Shape title = shapes.addTextbox(d::TextOrientation::Horizontal, 20, 10, 750, 33);
    title.textFrame().characters().setText(u"御着席名簿"_s);
    title.fill().solid();
    title.fill().foreColor().setSchemeColor(41);
    title.line().foreColor().setSchemeColor(64);
    d::Shape table = shapes.addShape(d::AutoShape::Oval, 300, 100, 40, 40);
    d::Shape chair = shapes.addShape(d::AutoShape::Rectangle, 300, 150, 10, 10);
    shapes.range({table.name(), chair.name()}).group().setName(u"Smb1"_s);
    const xl::Range cell = sheet.range(u"M18");
    shapes.paste(shapes.item(u"Smb1"_s).copy(), cell.left(), cell.top()).setName(u"SekijiTbl1"_s);

    const QByteArray package = xl::io::writeXlsx(*book);
    if (!QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
        expectValidParts(package,
                         [](const QString& part) { return part.startsWith(u"xl/drawings/"); });
    xl::Application reader;
    auto back = xl::io::readXlsx(reader, package);
    const d::Shapes& read = back->sheet(1)->shapes();
    const d::Shape readBox = read.item(u"SekijiNameL1"_s);
    EXPECT_EQ(readBox.textFrame().characters().text(), u"部長\n佐藤　五郎\n\n\n\n\n"_s);
    EXPECT_EQ(readBox.textFrame().characters(1, 1).font().size(), 12);
    EXPECT_EQ(readBox.textFrame().characters(4, 1).font().size(), 18);
    EXPECT_TRUE(readBox.textFrame().characters(8, 1).font().bold());
    EXPECT_EQ(readBox.textFrame().characters(12, 1).font().size(), 18);
    EXPECT_TRUE(readBox.textFrame().autoSize());
    EXPECT_FALSE(readBox.line().visible());
    const d::Shape pasted = read.item(u"SekijiTbl1"_s);
    EXPECT_NEAR(pasted.left(), cell.left(), 0.01);
    EXPECT_NEAR(pasted.top(), cell.top(), 0.01);
    EXPECT_EQ(pasted.groupItems().count(), 2);
}
