#include "support/Patience.h"
#include "support/PdfMeasures.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {
struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};
ToolRun xlinspect(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(XLINSPECT_PATH), args);
    testsupport::waitForExit(p);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

TEST(Xlinspect, PrintsSheetsCellsShapesAndNamesAndWritesACopy) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->setName(u"2.招待者一覧"_s);
    sheet->range(u"A1").setLiteral(u"山田\n\"太郎\""_s);
    sheet->range(u"B2").setValue(Value(1234.5));
    sheet->range(u"B2").setNumberFormat(u"#,##0"_s);
    sheet->range(u"C2").setFormula(u"=B2*2"_s);
    sheet->range(u"D2").setFormula(u"=\"x\"&\n\"y\\\""_s); // a line break between its tokens
    sheet->range(u"D4:E5").merge();
    drawing::Shape table = sheet->shapes().addShape(drawing::AutoShape::Oval, 10, 20, 30, 40);
    table.setName(u"Tbl1"_s);
    table.textFrame().characters().setText(u"1"_s);
    book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$1:$C$2"_s);
    ProtectOptions protection;
    protection.password = u"secret"_s;
    sheet->protect(protection);
    auto hidden = book->addSheet(nullptr, sheet.get(), u"管理"_s);
    hidden->setVisible(SheetVisibility::VeryHidden);
    const QString file = dir.filePath(u"in.xlsx"_s);
    book->saveAs(file);
    book->close();

    const ToolRun run = xlinspect({file, dir.filePath(u"out.xlsx"_s)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"sheet \"2.招待者一覧\" visible protected password\n"
                       "  A1 \"山田\\n\\\"太郎\\\"\"\n"
                       "  B2 1234.5 format #,##0\n"
                       "  C2 2469 formula =B2*2\n"
                       "  D2 \"xy\\\\\" formula =\"x\"&\\n\"y\\\\\"\n"
                       "  shape \"Tbl1\" kind 9 at 10,20 size 30x40 text \"1\"\n"
                       "  merged D4:E5\n"
                       "sheet \"管理\" very hidden unprotected\n"
                       "name 招待者ﾘｽﾄ ='2.招待者一覧'!$A$1:$C$2\n"_s);
    EXPECT_EQ(xlinspect({dir.filePath(u"out.xlsx"_s)}).out, run.out); // the copy holds the same
}

// A formula cell shows the value its file stored, which may be stale; --computed shows the
// engine's.
TEST(Xlinspect, ShowsAFormulasStoredValueAndWithComputedTheEnginesOwn) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    book->sheet(1)->range(u"B2").setValue(Value(21));
    book->sheet(1)->range(u"C2").setFormula(u"=B2*2"_s);
    const QString written = dir.filePath(u"written.xlsx"_s);
    book->saveAs(written);
    book->close();
    // The stored value made stale, as a writer that did not compute would leave it.
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    io::ZipReader in(file.readAll());
    io::ZipWriter out(1);
    for (const QString& name : in.names()) {
        QByteArray bytes = in.read(name);
        if (name == u"xl/worksheets/sheet1.xml")
            bytes.replace("<v>42</v>", "<v>7</v>");
        out.add(name, std::move(bytes));
    }
    const QString stale = dir.filePath(u"stale.xlsx"_s);
    QFile staleFile(stale);
    ASSERT_TRUE(staleFile.open(QIODevice::WriteOnly));
    staleFile.write(out.finish());
    staleFile.close();

    EXPECT_TRUE(xlinspect({stale}).out.contains(u"  C2 7 formula =B2*2\n"_s));
    EXPECT_TRUE(xlinspect({u"--computed"_s, stale}).out.contains(u"  C2 42 formula =B2*2\n"_s));
}

// Every sheet is edited, a protected one through its protection (as the program's own code
// edits it): the copy has the number on each sheet and the protection with its password
// (docs/decisions.md, "Volatile formulas are marked, the tab bar kept, linked shapes warn,
// xlinspect edits protected sheets").
TEST(Xlinspect, EditsEverySheetThroughItsProtection) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto first = book->sheet(1);
    first->range(u"A1").setLiteral(u"席次表"_s);
    ProtectOptions protection;
    protection.password = u"secret"_s;
    protection.allowFormattingRows = true;
    first->protect(protection);
    auto second = book->addSheet(nullptr, first.get(), u"管理"_s);
    second->protect();
    const QString file = dir.filePath(u"in.xlsx"_s);
    book->saveAs(file);
    book->close();

    const QString copy = dir.filePath(u"out.xlsx"_s);
    const ToolRun run = xlinspect({u"--quiet"_s, u"--edit-every-sheet"_s, file, copy});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    auto reader = io::makeApplication();
    auto saved = reader->open(copy, {.readOnly = true, .password = {}, .writePassword = {}});
    EXPECT_EQ(saved->sheet(1)->cellValue(2, 1), Value(1));
    EXPECT_EQ(saved->sheet(2)->cellValue(1, 1), Value(1));
    EXPECT_TRUE(saved->sheet(1)->protection().contents);
    EXPECT_TRUE(saved->sheet(1)->protection().allowFormattingRows);
    EXPECT_FALSE(saved->sheet(1)->protection().password.isEmpty());
    EXPECT_TRUE(saved->sheet(2)->protection().contents);
    EXPECT_TRUE(saved->sheet(2)->protection().password.isEmpty());
}

TEST(Xlinspect, ReportsWhatItCannotRead) {
    QTemporaryDir dir;
    const ToolRun missing = xlinspect({dir.filePath(u"none.xlsx"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(u"xlinspect: "));
    EXPECT_EQ(xlinspect({}).exitCode, 2);
    EXPECT_EQ(xlinspect({u"--help"_s}).exitCode, 0);
}

// A cell holding U+0000 stopped the dump there (exit 0, the cells after it missing): every
// control character is written as an escape, and every cell after it is printed.
TEST(Xlinspect, ControlCharactersInTextsAreEscapedAndTheDumpGoesOn) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->range(u"A1").setLiteral(QString(u"a\0b\x01\x1F"_s));
    sheet->range(u"A2").setLiteral(u"after"_s);
    const QString file = dir.filePath(u"controls.xlsx"_s);
    book->saveAs(file);
    book->close();
    const ToolRun run = xlinspect({file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"sheet \"Sheet1\" visible unprotected\n"
                       "  A1 \"a\\u0000b\\u0001\\u001F\"\n"
                       "  A2 \"after\"\n"_s);
}

// --print-pdf prints a workbook's visible sheets in order, or the sheets named, hidden ones too;
// a sheet it does not hold or a folder it cannot write in is told, and leaves no file.
TEST(Xlinspect, PrintsTheVisibleSheetsOrTheNamedOnesToAPdf) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto first = book->sheet(1);
    first->setName(u"11.受付名簿"_s);
    first->range(u"A1"_s).setValue(Value(u"受付名簿"_s));
    first->range(u"A100"_s).setValue(Value(u"二枚目"_s)); // a second page
    auto hidden = book->addSheet(nullptr, first.get(), u"管理"_s);
    hidden->range(u"A1"_s).setValue(Value(u"管理表"_s));
    hidden->setVisible(SheetVisibility::Hidden);
    auto last = book->addSheet(nullptr, hidden.get(), u"12.宿泊名簿"_s);
    last->range(u"A1"_s).setValue(Value(u"宿泊名簿"_s));
    const QString file = dir.filePath(u"in.xlsx"_s);
    book->saveAs(file);
    book->close();

    // The first word of each page, as the PDF's text holds it.
    auto firstWords = [](const QString& pdf) {
        QStringList words;
        for (const testsupport::PdfPage& page : testsupport::measurePdf(pdf))
            words << (page.words.isEmpty()
                          ? QString()
                          : page.words.front().text.normalized(QString::NormalizationForm_KC));
        return words;
    };
    const struct {
        QStringList sheets;
        QStringList pages;
    } cases[] = {
        {{}, {u"受付名簿"_s, u"二枚目"_s, u"宿泊名簿"_s}},
        {{u"12.宿泊名簿"_s, u"管理"_s}, {u"宿泊名簿"_s, u"管理表"_s}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(u"out%1.pdf"_s.arg(++n));
        const ToolRun run = xlinspect(QStringList{u"--print-pdf"_s, pdf, file} + c.sheets);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(firstWords(pdf), c.pages) << c.sheets.join(u' ').toStdString();
    }

    const QString none = dir.filePath(u"none.pdf"_s);
    const ToolRun unknown = xlinspect({u"--print-pdf"_s, none, file, u"無いシート"_s});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(u"無いシート"_s)) << unknown.err.toStdString();
    const QString nowhere = dir.filePath(u"missing/out.pdf"_s);
    const ToolRun unwritable = xlinspect({u"--print-pdf"_s, nowhere, file});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(u"xlinspect: the PDF file cannot be created"_s))
        << unwritable.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_FALSE(QFile::exists(nowhere));
}
