// Array formulas keep their form: read with their blocks, computed as arrays (as LibreOffice
// computes them), written back as arrays, and changed only whole.
#include "SampleWorkbook.h"
#include "support/LibreOffice.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// openpyxl's fixture: A1:B3 numbers, and array formulas of one cell and of blocks (a block
// larger than its array, one value over a block, a row repeated down a block, IF over arrays),
// with formulas of one cell that read their members.
const QString kArrayFixture = u"import openpyxl, sys\n"
                              u"wb = openpyxl.Workbook()\n"
                              u"ws = wb.active\n"
                              u"for i, (a, b) in enumerate([(1, 10), (2, 20), (3, 30)], 1):\n"
                              u"    ws.cell(i, 1).value = a\n"
                              u"    ws.cell(i, 2).value = b\n"
                              u"def array(ref, text):\n"
                              u"    top = ref.split(':')[0]\n"
                              u"    ws[top] = text\n"
                              u"    ws.formula_attributes[top] = {'t': 'array', 'ref': ref}\n"
                              u"array('C1:C3', '=A1:A3*B1:B3')\n"
                              u"array('D1', '=SUM(A1:A3*B1:B3)')\n"
                              u"array('E1', '=MAX(IF(A1:A3>1,B1:B3))')\n"
                              u"array('F1:F4', '=A1:A3+1')\n"
                              u"array('H1:H3', '=A1*2')\n"
                              u"array('J1:J3', '=IF(A1:A3>1,\"big\",\"small\")')\n"
                              u"array('K1', '=INDEX(A1:A3*10,2)')\n"
                              u"array('L1:M2', '=A1:A2*B1:B2')\n"
                              u"ws['N1'] = '=C2+F3'\n"
                              u"ws['N2'] = '=SUMPRODUCT(C1:C3)'\n"
                              u"wb.save(sys.argv[1])\n"_s;

// The cells the fixture computes, row by row.
const char16_t* const kComputed[] = {u"C1", u"C2", u"C3", u"D1", u"E1", u"F1", u"F2", u"F3",
                                     u"F4", u"H1", u"H2", u"H3", u"J1", u"J2", u"J3", u"K1",
                                     u"L1", u"L2", u"M1", u"M2", u"N1", u"N2"};

Value valueAt(Worksheet& sheet, const char16_t* cell) {
    return sheet.range(QString::fromUtf16(cell)).value();
}

class ArrayFormulas : public ::testing::Test {
protected:
    void SetUp() override {
        if (!writtenByPython(kArrayFixture, fixture))
            GTEST_SKIP() << "python3-openpyxl is missing";
        book = app->open(fixture);
    }

    QTemporaryDir dir;
    const QString fixture = dir.filePath(u"arrays.xlsx"_s);
    std::unique_ptr<Application> app = io::makeApplication();
    std::shared_ptr<Workbook> book;
};

} // namespace

TEST_F(ArrayFormulas, KeepTheirFormAndAreComputedAsLibreOfficeComputesThem) {
    Worksheet& sheet = *book->sheet(1);
    const struct {
        const char16_t* cell;
        Value value;
    } expected[] = {
        {u"C1", 10},  {u"C3", 90},         {u"D1", 140},
        {u"E1", 30},  {u"F3", 4},          {u"F4", ErrorValue::NA},
        {u"H3", 2},   {u"J1", u"small"_s}, {u"J3", u"big"_s},
        {u"K1", 20},  {u"M2", 40},         {u"N1", 44},
        {u"N2", 140},
    };
    for (const auto& e : expected)
        EXPECT_EQ(valueAt(sheet, e.cell), e.value) << QString::fromUtf16(e.cell).toStdString();
    // Every cell of a block shows the array's formula.
    EXPECT_EQ(sheet.formulaText(3, 3, false), u"=A1:A3*B1:B3"_s);
    EXPECT_EQ(sheet.formulaText(2, 13, false), u"=A1:A2*B1:B2"_s);

    // A change reaches every cell of the block and what reads them.
    sheet.range(u"A2"_s).setValue(Value(5));
    EXPECT_EQ(valueAt(sheet, u"C2"), Value(100));
    EXPECT_EQ(valueAt(sheet, u"F2"), Value(6));
    EXPECT_EQ(valueAt(sheet, u"N1"), Value(104));
    sheet.range(u"A2"_s).setValue(Value(2));

    // Written back as arrays: the master with its block, the other cells with their values.
    const QString saved = dir.filePath(u"saved.xlsx"_s);
    book->saveAs(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sheetXml = packagePart(file.readAll(), u"xl/worksheets/sheet1.xml"_s);
    for (const char* master :
         {"<c r=\"C1\"><f t=\"array\" ref=\"C1:C3\">A1:A3*B1:B3</f><v>10</v></c>",
          "<c r=\"F1\"><f t=\"array\" ref=\"F1:F4\">A1:A3+1</f>",
          "<c r=\"L1\"><f t=\"array\" ref=\"L1:M2\">A1:A2*B1:B2</f>", "<c r=\"C2\"><v>40</v></c>",
          "<c r=\"J2\" t=\"str\"><v>big</v></c>", "<c r=\"F4\" t=\"e\"><v>#N/A</v></c>"})
        EXPECT_TRUE(sheetXml.contains(master)) << master << "\n" << sheetXml.toStdString();
    auto reader = io::makeApplication();
    auto back = reader->open(saved, {.readOnly = true, .password = {}, .writePassword = {}});
    for (const char16_t* cell : kComputed)
        EXPECT_EQ(valueAt(*back->sheet(1), cell), valueAt(sheet, cell))
            << QString::fromUtf16(cell).toStdString();
    back->sheet(1)->range(u"B3"_s).setValue(Value(1));
    EXPECT_EQ(valueAt(*back->sheet(1), u"C3"), Value(3)) << "the saved arrays compute again";

    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QString log;
    const QString theirs = testsupport::recalculatedXlsx(fixture, dir.filePath(u"lo"_s), log);
    ASSERT_FALSE(theirs.isEmpty()) << log.toStdString();
    // LibreOffice's results as its file stores them.
    auto other = io::makeApplication();
    Worksheet& lo = *other->open(theirs)->sheet(1);
    for (const char16_t* cell : kComputed) {
        const Rect at = parseA1Area(cell)->rect();
        const Cell* stored = lo.cellStore().find(at.top, at.left);
        EXPECT_EQ(stored ? stored->value : Value(), valueAt(sheet, cell))
            << QString::fromUtf16(cell).toStdString();
    }
}

// An array formula is changed whole or not at all: writing into part of its block fails with
// error 1004, as in the application; clearing or writing the whole block replaces it.
TEST_F(ArrayFormulas, AreChangedOnlyWhole) {
    Worksheet& sheet = *book->sheet(1);
    for (const QString& part : {u"C2"_s, u"C1"_s, u"B1:C1"_s, u"L1:L2"_s, u"C3:C4"_s}) {
        SCOPED_TRACE(part.toStdString());
        try {
            sheet.range(part).setValue(Value(1));
            ADD_FAILURE() << "changed part of an array";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), int(ErrorNumber::ApplicationDefined));
            EXPECT_EQ(e.message(), u"You cannot change part of an array."_s);
        }
    }
    EXPECT_EQ(valueAt(sheet, u"C2"), Value(40));
    sheet.range(u"C1:C3"_s).clearContents();
    EXPECT_TRUE(valueAt(sheet, u"C2").isEmpty());
    EXPECT_TRUE(sheet.formulaText(2, 3, false).isEmpty());
    sheet.range(u"L1:M2"_s).setValue(Value(7));
    EXPECT_EQ(valueAt(sheet, u"M2"), Value(7));
    EXPECT_EQ(valueAt(sheet, u"N1"), Value(4)) << "C2 is empty now";
}

namespace {

// A block of three rows (C1:C3) and a block of two columns (E1:F1) over A1:A3, as another program
// writes them.
std::shared_ptr<Workbook> cutBlocksFixture(Application& app) {
    auto made = app.addWorkbook();
    Worksheet& sheet = *made->sheet(1);
    sheet.range(u"A1:A3"_s).setValue(Value(2));
    sheet.range(u"C1"_s).setFormula(u"=A1:A3*10"_s);
    sheet.range(u"E1"_s).setFormula(u"=A1+1"_s);
    const QByteArray arrays =
        rewrittenPackage(io::writeXlsx(*made), [](const QString& name, const QByteArray& bytes) {
            QByteArray data = bytes;
            data.replace("<f>A1:A3*10</f>", "<f t=\"array\" ref=\"C1:C3\">A1:A3*10</f>");
            data.replace("<f>A1+1</f>", "<f t=\"array\" ref=\"E1:F1\">A1+1</f>");
            return std::vector{std::pair{name, data}};
        });
    return io::readXlsx(app, arrays);
}

} // namespace

// A structural edit that takes away a block's first cell leaves the block's other cells without
// their formula: they show #REF! (the application refuses such an edit; see docs/decisions.md,
// "Array blocks cut by a structural edit"), and the workbook saves and reads back so.
TEST(ArrayBlocks, WhoseFirstCellIsDeletedShowRefAndSave) {
    const struct {
        const char16_t* name;
        std::function<void(Worksheet&)> edit;
        std::vector<const char16_t*> left; // the cells of cut blocks, after the edit
    } cases[] = {
        {u"row 1",
         [](Worksheet& s) { s.range(u"A1"_s).entireRow().deleteCells(); },
         {u"C1", u"C2"}},
        {u"rows 1:2", [](Worksheet& s) { s.range(u"A1:A2"_s).entireRow().deleteCells(); }, {u"C1"}},
        {u"column E", [](Worksheet& s) { s.range(u"E1"_s).entireColumn().deleteCells(); }, {u"E1"}},
        {u"C1 shifted up",
         [](Worksheet& s) { s.range(u"C1"_s).deleteCells(Shift::Up); },
         {u"C1", u"C2"}},
        {u"D1:E1 shifted left",
         [](Worksheet& s) { s.range(u"D1:E1"_s).deleteCells(Shift::ToLeft); },
         {u"D1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        Application app;
        auto book = cutBlocksFixture(app);
        Worksheet& sheet = *book->sheet(1);
        ASSERT_EQ(valueAt(sheet, u"C2"), Value(20));
        ASSERT_EQ(valueAt(sheet, u"F1"), Value(3));
        c.edit(sheet);
        for (const char16_t* cell : c.left)
            EXPECT_EQ(valueAt(sheet, cell), Value(ErrorValue::Ref))
                << QString::fromUtf16(cell).toStdString();
        for (const io::PartReuse reuse : {io::PartReuse::CopyUnchanged, io::PartReuse::WriteAll}) {
            auto back = io::readXlsx(app, io::writeXlsx(*book, reuse));
            for (const char16_t* cell : c.left)
                EXPECT_EQ(valueAt(*back->sheet(1), cell), Value(ErrorValue::Ref))
                    << QString::fromUtf16(cell).toStdString();
        }
    }
}
