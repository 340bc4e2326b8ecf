// Where a sheet's cells land and what their attributes mean: the common forms are read by quick
// paths (a reference compared with the one the next cell would carry, attributes in one pass),
// which must place and format every cell as the general reading does.
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/WorksheetPart.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;
using namespace xl::io;

namespace {

const QByteArray kStart = "<worksheet><sheetData>";
const QByteArray kEnd = "</sheetData></worksheet>";

// Reads `rows` as a sheet's data with formats 0..9 mapped to 100..109; `streamed`, handed to the
// reader a byte at a time, so that every tag runs past the reader's window.
void readRows(Worksheet& sheet, const QByteArray& rows, bool streamed = false,
              const SharedStringsRead& strings = {}) {
    std::vector<std::uint32_t> formats;
    for (std::uint32_t f = 100; f < 110; ++f)
        formats.push_back(f);
    QStringList warnings;
    const QByteArray part = kStart + rows + kEnd;
    if (!streamed) {
        readWorksheetPart(part, u"sheet"_s, sheet, strings, formats, warnings);
        return;
    }
    readWorksheetPart(
        [part, at = qsizetype(0)](char* buffer, qsizetype size) mutable -> qsizetype {
            if (at >= part.size() || size < 1)
                return 0;
            buffer[0] = part[at++];
            return 1;
        },
        u"sheet"_s, sheet, strings, formats, warnings);
}

} // namespace

// Each cell's value is the column it must land in; references run on, skip, restart after a
// missing one, cross the letters' lengths and reach the last column, in canonical and other
// forms the reading accepts.
TEST(SheetCellsRead, CellsLandWhereTheirReferencesSay) {
    const struct {
        const char* ref; // nullptr: no reference, the cell after the one before
        int column;
    } cells[] = {
        {"A7", 1},    {"B7", 2},     {nullptr, 3},   {"E7", 5},       {"Z7", 26},
        {"AA7", 27},  {nullptr, 28}, {"AZ7", 52},    {"BA7", 53},     {"ZY7", 701},
        {"ZZ7", 702}, {"AAA7", 703}, {"AAB07", 704}, {"XFC7", 16383}, {"XFD7", 16384},
    };
    QByteArray rows = "<row r=\"7\">";
    for (const auto& c : cells) {
        rows += c.ref ? "<c r=\"" + QByteArray(c.ref) + "\">" : QByteArray("<c>");
        rows += "<v>" + QByteArray::number(c.column) + "</v></c>";
    }
    // Rows whose numbers change their digits' count, each run of references restarting from
    // one read in full.
    rows += "</row><row r=\"9\"><c r=\"Y9\"><v>25</v></c><c r=\"Z9\"><v>26</v></c><c><v>27</v>"
            "</c><c r=\"AB9\"><v>28</v></c></row><row r=\"10\"><c r=\"Z10\"><v>26</v></c>"
            "<c r=\"AA10\"><v>27</v></c><c r=\"AB10\"><v>28</v></c>"
            "</row><row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c><c r=\"B1048576\"><v>2</v>"
            "</c></row>";
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    readRows(sheet, rows);
    EXPECT_EQ(sheet.cellStore().cellCount(), std::size(cells) + 9);
    for (const int column : {25, 26, 27, 28})
        EXPECT_EQ(sheet.cellValue(9, column), Value(double(column))) << column;
    for (const int column : {26, 27, 28})
        EXPECT_EQ(sheet.cellValue(10, column), Value(double(column))) << column;
    for (const auto& c : cells)
        EXPECT_EQ(sheet.cellValue(7, c.column), Value(double(c.column))) << c.column;
    EXPECT_EQ(sheet.cellValue(1048576, 1), Value(1.0));
    EXPECT_EQ(sheet.cellValue(1048576, 2), Value(2.0));
}

TEST(SheetCellsRead, ReferencesOutsideTheirRowOrTheSheetAreRefused) {
    const struct {
        QByteArray row;
        const char* reason;
    } cases[] = {
        {"<row r=\"3\"><c r=\"A3\"/><c r=\"B4\"/></row>", "\"B4\" is not in row 3"},
        {"<row r=\"3\"><c r=\"A3\"/><c r=\"B33\"/></row>", "\"B33\" is not in row 3"},
        {"<row r=\"3\"><c r=\"A3\"/><c r=\"b3\"/></row>", "\"b3\" is not in row 3"},
        {"<row r=\"3\"><c r=\"XFD3\"/><c/></row>", "row 3 has more cells than a sheet has columns"},
        {"<row r=\"3\"><c r=\"XFD3\"/><c r=\"XFE3\"/></row>", "\"XFE3\" is not in row 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        auto app = makeApplication();
        auto book = app->addWorkbook();
        try {
            readRows(*book->sheet(1), c.row);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason)))
                << e.message().toStdString();
        }
    }
}

// Styles, types and row properties read in one pass over the attributes, in any order and form
// (a cell without a style has the file's first).
TEST(SheetCellsRead, AttributesMeanTheSameInAnyOrderAndForm) {
    const QByteArray rows =
        "<row r=\"2\" customFormat=\"1\" s=\"4\" ht=\"30\" customHeight=\"true\" hidden=\"1\">"
        "<c s=\"3\" r=\"A2\"><v>1</v></c><c r=\"B2\" s=\" 5 \"/><c r=\"C2\" s=\"2.0\"/>"
        "<c r=\"D2\" s=\"99\"><v>2</v></c><c t=\"b\" r=\"E2\" s=\"1\"><v>1</v></c>"
        "<c r=\"F2\" t=\"str\"><v>x</v></c><c r=\"G2\" t=\"e\"><v>#N/A</v></c></row>"
        "<row r=\"3\" s=\"6\" ht=\"15\"><c r=\"A3\" s=\"\"><v>3</v></c></row>";
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    readRows(sheet, rows);
    const CellStore& store = sheet.cellStore();
    const struct {
        int row, column;
        std::uint32_t format;
        Value value;
    } expected[] = {
        {2, 1, 103, Value(1.0)},
        {2, 2, 105, Value()},
        {2, 3, 102, Value()},
        {2, 4, 0, Value(2.0)},
        {2, 5, 101, Value(true)},
        {2, 6, 100, Value(u"x"_s)},
        {2, 7, 100, Value(ErrorValue::NA)},
        {3, 1, 100, Value(3.0)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << e.row << "," << e.column);
        const Cell* cell = store.find(e.row, e.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->format, e.format);
        EXPECT_EQ(cell->value, e.value);
    }
    const RowProps& second = store.row(2)->props;
    EXPECT_TRUE(second.customFormat);
    EXPECT_EQ(second.format, 104u);
    EXPECT_FLOAT_EQ(second.height, 30.0f);
    EXPECT_TRUE(second.customHeight);
    EXPECT_TRUE(second.hidden);
    const RowProps& third = store.row(3)->props;
    EXPECT_FALSE(third.customFormat);
    EXPECT_EQ(third.format, 0u);
    // A height fitted to the row's fonts is its height too, and stays not marked custom.
    EXPECT_FLOAT_EQ(third.height, 15.0f);
    EXPECT_FALSE(third.customHeight);
    EXPECT_FALSE(third.hidden);
}

// A cell of a format alone, `<c r="B7" s="2"/>`, is taken by a quick path of its own: it reads
// as the same cell in the general form (its attributes the other way round), whole or streamed
// one byte at a time, faults included.
TEST(SheetCellsRead, CellsOfAFormatAloneReadAsInTheGeneralForm) {
    const QByteArray rows[] = {
        // Following, skipping, after a cell without a reference, and an unknown style.
        "<row r=\"7\"><c r=\"A7\" s=\"2\"/><c r=\"B7\" s=\"0\"/><c r=\"D7\" s=\"9\"/><c s=\"3\"/>"
        "<c r=\"F7\" s=\"99\"/><c r=\"G7\" s=\"1\"/><c r=\"AA7\" s=\"4\"/></row>",
        // Given twice: the later cell, of a format alone, holds no value.
        "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>5</v></c><c r=\"A3\" s=\"2\"/><c r=\"B3\"><v>6</v>"
        "</c><c r=\"B3\" s=\"0\"/></row>",
        // The references the general reading accepts, and the last column.
        "<row r=\"12\"><c r=\"a12\" s=\"1\"/><c r=\"XFD12\" s=\"2\"/></row>",
        "<row r=\"5\"><c r=\"AAB05\" s=\"5\"/><c r=\"AAC5\" s=\"6\"/></row>",
        // Faults.
        "<row r=\"3\"><c r=\"A3\" s=\"1\"/><c r=\"B4\" s=\"1\"/></row>",
        "<row r=\"3\"><c r=\"XFD3\" s=\"1\"/><c r=\"XFE3\" s=\"1\"/></row>",
        "<row r=\"3\"><c r=\"XFD3\" s=\"1\"/><c s=\"1\"/></row>",
        "<row r=\"3\"><c r=\"A3\" s=\"1\"/><c r=\"A3\" s=\"1\"/></ro>",
    };
    // What reading gives: each cell's place, format and value, or the fault's message.
    const auto readOut = [](const QByteArray& xml, bool streamed) {
        auto app = makeApplication();
        auto book = app->addWorkbook();
        Worksheet& sheet = *book->sheet(1);
        try {
            readRows(sheet, xml, streamed);
        } catch (const Error& e) {
            return e.message().toStdString();
        }
        std::string out;
        for (int row = 1; row <= 12; ++row)
            for (const int column : {1, 2, 3, 4, 5, 6, 7, 27, 705, 16384})
                if (const Cell* cell = sheet.cellStore().find(row, column))
                    out += std::to_string(row) + "," + std::to_string(column) + ":" +
                           std::to_string(cell->format) + "=" +
                           cell->value.toString().toStdString() + " ";
        return out;
    };
    for (const QByteArray& row : rows) {
        SCOPED_TRACE(row.toStdString());
        QByteArray general = row;
        const QRegularExpression plainCell(u"<c r=\"([^\"]*)\" s=\"([^\"]*)\"/>"_s);
        general = QString::fromUtf8(row).replace(plainCell, u"<c s=\"\\2\" r=\"\\1\"/>"_s).toUtf8();
        ASSERT_NE(general, row);
        const std::string expected = readOut(general, false);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(readOut(row, false), expected);
        EXPECT_EQ(readOut(row, true), expected);
    }
}

// Rows and cells written as the engine writes them (one blank before each attribute, in the
// engine's order) are taken from their start tags at once: they read as the same rows and cells
// in the general form (two blanks before the first attribute), whole or streamed one byte at a
// time, faults included.
TEST(SheetCellsRead, RowsAndCellsInTheEnginesFormReadAsInTheGeneralForm) {
    const QByteArray rows[] = {
        // Every row attribute, and none; an empty row, with its height alone.
        "<row r=\"2\" s=\"3\" customFormat=\"1\" ht=\"13.47\" customHeight=\"1\" hidden=\"1\" "
        "outlineLevel=\"2\" collapsed=\"1\"><c r=\"A2\" s=\"1\"/></row>"
        "<row><c r=\"A3\"><v>4</v></c></row><row r=\"5\" ht=\"20\" customHeight=\"1\"/>"
        "<row r=\"6\"/><row r=\"7\"></row>",
        // Every cell form the engine writes: a format alone, a shared string, a number, a
        // formula and its text, a shared formula, an error, a boolean, a phonetic mark, an
        // inline string, and a cell without attributes.
        "<row r=\"4\"><c r=\"A4\" s=\"2\"/><c r=\"B4\" s=\"3\" t=\"s\"><v>0</v></c>"
        "<c r=\"C4\"><v>2.5</v></c><c r=\"D4\" s=\"1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v>"
        "</c><c r=\"E4\"><f t=\"shared\" ref=\"E4:F4\" si=\"0\">C4*2</f><v>5</v></c>"
        "<c r=\"F4\"><f t=\"shared\" si=\"0\"/><v>0</v></c><c r=\"G4\" t=\"e\"><v>#N/A</v></c>"
        "<c r=\"H4\" s=\"4\" t=\"b\"><v>1</v></c><c r=\"I4\" ph=\"1\"><v>7</v></c>"
        "<c r=\"J4\" t=\"inlineStr\"><is><t>x</t></is></c><c><v>11</v></c><c/>"
        "<c r=\"M4\" s=\"5\" t=\"s\"/><c r=\"N4\" s=\"99\"></c></row>",
        // Forms taken by the general road beside the quick ones: other orders and blanks,
        // another element in the row, a cell given twice.
        "<row r=\"8\" ht=\"15\" r=\"9\"><c s=\"2\" r=\"A8\"/><c r=\"B8\" s=\"3\" /><x r=\"C8\"/>"
        "<c r=\"D8\" s=\"1\"><v>3</v></c><c r=\"D8\" s=\"2\"/></row>",
        // Faults.
        "<row r=\"3\"><c r=\"A3\" s=\"1\"/><c r=\"B4\" s=\"1\"/></row>",
        "<row r=\"3\"><c r=\"A3\" s=\"x\"/></row>",
        "<row r=\"3\" ht=\"high\"><c r=\"A3\"/></row>",
        "<row r=\"3\"/><row r=\"3\"/>",
        "<row r=\"3\"><c r=\"A&lt;3\" s=\"1\"/></row>",
        "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>x</v></c></row>",
        "<row r=\"3\"><c r=\"A3\" s=\"1\"></row>",
    };
    // What reading gives: each row's properties, each cell's place, format, value and formula,
    // or the fault's message.
    const auto readOut = [](const QByteArray& xml, bool streamed) {
        auto app = makeApplication();
        auto book = app->addWorkbook();
        Worksheet& sheet = *book->sheet(1);
        SharedStringsRead strings;
        strings.strings.push_back(u"shared"_s);
        try {
            readRows(sheet, xml, streamed, strings);
        } catch (const Error& e) {
            return e.message().toStdString();
        }
        std::string out;
        const CellStore& store = sheet.cellStore();
        for (int r = store.nextRow(1); r != 0; r = store.nextRow(r + 1)) {
            const RowProps& p = store.row(r)->props;
            out += "row " + std::to_string(r) + " " + std::to_string(p.height) + " " +
                   std::to_string(p.format) + " " + std::to_string(p.customFormat) +
                   std::to_string(p.hidden) + std::to_string(p.customHeight) +
                   std::to_string(p.collapsed) + std::to_string(p.shown) + " " +
                   std::to_string(p.outlineLevel) + ":";
            for (const Cell& cell : store.row(r)->cells)
                out += " " + std::to_string(cell.column) + "," + std::to_string(cell.format) + "," +
                       std::to_string(cell.flags) + "=" + cell.value.toString().toStdString() +
                       sheet.formulaText(r, cell.column, false).toStdString();
            out += "\n";
        }
        return out;
    };
    for (const QByteArray& row : rows) {
        SCOPED_TRACE(row.toStdString());
        QByteArray general = row;
        general.replace("<row ", "<row  ").replace("<c ", "<c  ");
        ASSERT_NE(general, row);
        const std::string expected = readOut(general, false);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(readOut(row, false), expected);
        EXPECT_EQ(readOut(row, true), expected);
        EXPECT_EQ(readOut(general, true), expected);
    }
}

// Numbers read by the quick path for whole numbers are those the general conversion gives, signs
// of zero included, and what it refuses is still refused; the same for a formula cell's value.
TEST(SheetCellsRead, NumbersReadAsTheGeneralConversionReadsThem) {
    const struct {
        const char* written;
        double number;
    } numbers[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"007", 7.0},
        {"-42", -42.0},
        {"999999999999999", 999999999999999.0},
        {"1234567890123456789", 1234567890123456789.0},
        {" 12 ", 12.0},
        {"1.5", 1.5},
        {"-1e3", -1000.0},
    };
    QByteArray rows = "<row r=\"1\">";
    for (const auto& n : numbers)
        rows += "<c><v>" + QByteArray(n.written) + "</v></c>";
    rows += "</row><row r=\"2\">";
    for (const auto& n : numbers)
        rows += "<c><f>1+1</f><v>" + QByteArray(n.written) + "</v></c>";
    rows += "</row>";
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    readRows(sheet, rows);
    for (int row = 1; row <= 2; ++row)
        for (int i = 0; i < int(std::size(numbers)); ++i) {
            SCOPED_TRACE(testing::Message() << row << ": " << numbers[i].written);
            const Cell* cell = sheet.cellStore().find(row, i + 1);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(cell->value.isNumber());
            const double read = cell->value.number();
            EXPECT_EQ(read, numbers[i].number);
            EXPECT_EQ(std::signbit(read), std::signbit(numbers[i].number));
        }
    for (const char* bad : {"-", "--1", "1-", "12a"}) {
        SCOPED_TRACE(bad);
        auto otherApp = makeApplication();
        auto other = otherApp->addWorkbook();
        EXPECT_THROW(
            readRows(*other->sheet(1), "<row r=\"1\"><c><v>" + QByteArray(bad) + "</v></c></row>"),
            xl::Error);
    }
}

// Inline strings are kept once per distinct text and handed to every cell that repeats it: each
// cell reads its own text through the table's growth, among texts of equal length that differ in
// one byte, written with character references or the format's escapes, and past the longest text
// kept.
TEST(SheetCellsRead, RepeatedInlineStringsEachReadTheirOwnText) {
    const auto written = [](int i) -> QByteArray {
        switch (i % 4) {
        case 0:
            return "guest " + QByteArray::number(i);
        case 1:
            return "&#21451;&#20154; " + QByteArray::number(i); // 友人 i
        case 2:
            return "_x0041_" + QByteArray::number(i); // A i
        default:
            return QByteArray(1100 + i % 7, 'x') + QByteArray::number(i); // never kept
        }
    };
    const auto expected = [](int i) -> QString {
        switch (i % 4) {
        case 0:
            return u"guest "_s + QString::number(i);
        case 1:
            return u"友人 "_s + QString::number(i);
        case 2:
            return u"A"_s + QString::number(i);
        default:
            return QString(1100 + i % 7, u'x') + QString::number(i);
        }
    };
    constexpr int kTexts = 700; // the table grows several times
    constexpr int kRows = 3;
    QByteArray rows;
    for (int row = 1; row <= kRows; ++row) {
        rows += "<row r=\"" + QByteArray::number(row) + "\">";
        for (int i = 0; i < kTexts; ++i) {
            const int text = (i * 7 + row) % kTexts; // each row in another order
            rows += "<c t=\"inlineStr\"><is><t>" + written(text) + "</t></is></c>";
        }
        rows += "</row>";
    }
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    readRows(sheet, rows);
    for (int row = 1; row <= kRows; ++row)
        for (int i = 0; i < kTexts; ++i) {
            const int text = (i * 7 + row) % kTexts;
            SCOPED_TRACE(testing::Message() << "row " << row << ", text " << text);
            const Cell* cell = sheet.cellStore().find(row, i + 1);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(cell->value.isText());
            EXPECT_EQ(cell->value.text(), expected(text));
        }
}

// Merged ranges in their common form are read from their bytes; every form lands as the general
// reading of a cell range places it (reversed ends set in order, absolute marks dropped), and a
// range that is none is refused.
TEST(SheetCellsRead, MergedRangesReadAsTheGeneralReadingReadsThem) {
    const char* ranges[] = {"B3:D9", "D9:B3",    "B9:D3",         "C5",       "$B$3:$D$9",
                            "b3:d9", "A01:B002", "XFD1048576:A1", "AAA7:ZZ70"};
    QByteArray xml = "<worksheet><sheetData/><mergeCells>";
    for (const char* range : ranges)
        xml += "<mergeCell ref=\"" + QByteArray(range) + "\"/>";
    xml += "</mergeCells></worksheet>";
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    QStringList warnings;
    readWorksheetPart(xml, u"sheet"_s, sheet, SharedStringsRead{}, {}, warnings);
    ASSERT_EQ(sheet.merges().size(), std::size(ranges));
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
        SCOPED_TRACE(ranges[i]);
        const auto general = parseA1Area(QString::fromLatin1(ranges[i]));
        ASSERT_TRUE(general);
        EXPECT_EQ(sheet.merges()[i], general->rect());
    }
    for (const char* bad : {"B3:", "A0:B2", "B3:D", ":D9", "B3:D9:E10", "XFE1:A1"}) {
        SCOPED_TRACE(bad);
        auto otherApp = makeApplication();
        auto otherBook = otherApp->addWorkbook();
        const QByteArray part = "<worksheet><sheetData/><mergeCells><mergeCell ref=\"" +
                                QByteArray(bad) + "\"/></mergeCells></worksheet>";
        EXPECT_THROW(readWorksheetPart(part, u"sheet"_s, *otherBook->sheet(1), SharedStringsRead{},
                                       {}, warnings),
                     Error);
    }
}
