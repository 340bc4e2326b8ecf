// A file this engine wrote stores every formula's current value, so reading it keeps those values
// instead of computing every formula again; volatile formulas and what reads them are computed as
// ever, and a file of another writer, or one asking for a full calculation, is computed whole.
#include "support/FullCalculation.h"
#include "xl/io/OwnPackage.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// Look-ups through a name into another sheet, text, empty text, error and boolean results, and
// formulas reading the clock directly, through a formula and through a name.
std::shared_ptr<Workbook> makeLookups(Application& app) {
    auto book = app.addWorkbook();
    auto list = book->sheet(1);
    list->setName(u"List"_s);
    auto main = book->addSheet(nullptr, list.get(), u"Main"_s);
    for (int row = 1; row <= 5; ++row) {
        list->writeValue(row, 1, Value(row));
        list->writeValue(row, 2, Value(QString(QChar(u'a' + row - 1))));
    }
    book->names().add(u"Items"_s, u"=List!$A$1:$B$5"_s);
    book->names().add(u"Clock"_s, u"=NOW()"_s);
    const std::vector<std::pair<const char16_t*, QString>> formulas{
        {u"A1", u"=VLOOKUP(3,Items,2,FALSE)"_s},
        {u"A2", u"=List!A2*2121"_s},
        {u"A3", u"=IF(A1=\"c\",\"\",A1)"_s},
        {u"A4", u"=VLOOKUP(9,Items,2,FALSE)"_s},
        {u"A5", u"=A2>0"_s},
        {u"A6", u"=TODAY()*0+1"_s},
        {u"A7", u"=A6+A2"_s},
        {u"A8", u"=Clock*0+2"_s},
        {u"A9", u"=SUM(List!A1:A5)+A2"_s},
    };
    for (const auto& [cell, text] : formulas)
        main->range(QString::fromUtf16(cell)).setFormula(text);
    return book;
}

// The package with each part's bytes passed through `edit` (a null result drops the part).
QByteArray edited(const QByteArray& package,
                  const std::function<QByteArray(const QString&, QByteArray)>& edit) {
    io::ZipReader in(package);
    io::ZipWriter out(1);
    for (const QString& name : in.names())
        if (QByteArray bytes = edit(name, in.read(name)); !bytes.isNull())
            out.add(name, std::move(bytes));
    return out.finish();
}

} // namespace

TEST(StoredValues, TheEnginesOwnFileOpensWithItsValuesAndComputesOnlyTheVolatile) {
    Application app;
    auto written = makeLookups(app);
    auto book = io::readXlsx(app, io::writeXlsx(*written));
    app.registerWorkbook(book);
    EXPECT_EQ(book->calculation().calculator().dirtyCount(), 3u) << "A6, A7 and A8";
    const auto main = book->sheet(u"Main"_s);
    EXPECT_EQ(main->range(u"A1"_s).value(), Value(u"c"_s));
    EXPECT_EQ(main->range(u"A3"_s).value(), Value(u""_s));
    EXPECT_EQ(main->range(u"A4"_s).value(), Value(ErrorValue::NA));
    EXPECT_EQ(main->range(u"A5"_s).value(), Value(true));
    const testsupport::FullCalculationCheck check = testsupport::compareWithFullCalculation(*book);
    EXPECT_EQ(check.formulaCells, 9u);
    EXPECT_TRUE(check.differences.isEmpty()) << check.differences.join(u'\n').toStdString();

    // Every change reaches what reads it, as in a workbook computed on opening.
    auto again = io::readXlsx(app, io::writeXlsx(*written));
    app.registerWorkbook(again);
    const auto list = again->sheet(u"List"_s);
    const auto readers = again->sheet(u"Main"_s);
    list->range(u"A2"_s).setValue(Value(3));
    EXPECT_EQ(readers->range(u"A2"_s).value(), Value(6363));
    EXPECT_EQ(readers->range(u"A9"_s).value(), Value(1 + 3 + 3 + 4 + 5 + 6363));
    EXPECT_EQ(readers->range(u"A7"_s).value(), Value(6364));
    list->range(u"B2"_s).setValue(Value(u"z"_s)); // A2 is the first to hold 3 now
    EXPECT_EQ(readers->range(u"A3"_s).value(), Value(u"z"_s));
    again->names().add(u"Items"_s, u"=List!$A$3:$B$5"_s);
    EXPECT_EQ(readers->range(u"A3"_s).value(), Value(u""_s));
}

// A value planted in the file (1 where the formula gives 4242) shows whether the reader kept the
// stored values or computed the formulas.
TEST(StoredValues, OnlyTheEnginesOwnFileWithoutAFullCalculationAskedForKeepsThem) {
    Application app;
    auto written = makeLookups(app);
    const QByteArray package =
        edited(io::writeXlsx(*written), [](const QString& name, QByteArray bytes) {
            if (name == u"xl/worksheets/sheet2.xml"_s) {
                EXPECT_EQ(bytes.count("<v>4242</v>"), 1);
                bytes.replace("<v>4242</v>", "<v>1</v>");
            }
            return bytes;
        });
    const auto replacing = [](const QString& part, QByteArray before, QByteArray after) {
        return [=](const QString& name, QByteArray bytes) {
            if (name == part) {
                EXPECT_TRUE(bytes.contains(before)) << name.toStdString();
                bytes.replace(before, after);
            }
            return bytes;
        };
    };
    const QString workbookPart = u"xl/workbook.xml"_s;
    const QString propertiesPart = u"docProps/app.xml"_s;
    const QByteArray calcId = "calcId=\"" + QByteArray(io::kCalculationId) + '"';
    struct Case {
        const char* what;
        std::function<QByteArray(const QString&, QByteArray)> edit;
        double expected;
    };
    const std::vector<Case> cases{
        {"as written", [](const QString&, QByteArray bytes) { return bytes; }, 1},
        {"a full calculation asked for",
         replacing(workbookPart, calcId + "/>", calcId + " fullCalcOnLoad=\"1\"/>"), 4242},
        {"another calculation id", replacing(workbookPart, calcId, "calcId=\"191029\""), 4242},
        {"the calculation id of an earlier build",
         replacing(workbookPart, calcId, "calcId=\"145621\""), 4242},
        {"another writer's properties",
         replacing(propertiesPart, "<Application>Microsoft Excel</Application>",
                   "<Application>LibreOffice/7.4</Application>"),
         4242},
        {"the properties of the application itself",
         replacing(propertiesPart, "</AppVersion>", "</AppVersion><DocSecurity>0</DocSecurity>"),
         4242},
        {"a name that is not kept",
         replacing(workbookPart, "<definedNames>",
                   "<definedNames><definedName name=\"1st\">List!$A$1</definedName>"),
         4242},
        {"no extended properties",
         [=](const QString& name, QByteArray bytes) {
             return name == propertiesPart ? QByteArray() : bytes;
         },
         4242},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = io::readXlsx(app, edited(package, c.edit));
        app.registerWorkbook(book);
        EXPECT_EQ(book->sheet(u"Main"_s)->range(u"A2"_s).value(), Value(c.expected));
        // The check of the installed workbooks finds a kept value out of date: A2, and A7,
        // volatile, computed from it.
        const auto check = testsupport::compareWithFullCalculation(*book);
        EXPECT_EQ(check.differences.size(), c.expected == 1 ? 2 : 0)
            << check.differences.join(u'\n').toStdString();
    }
}
