/*
 * Checks that a workbook survives being written as .xlsx and read again, first in memory and then
 * through files. The in-memory tests pass the bytes of io::writeXlsx to io::readXlsx with a plain
 * Application, while the file tests take their application from io::makeApplication and go through
 * saveAs, save, open and close. Several expectations rest on details of makeSampleWorkbook, such
 * as which cells are unlocked and which sheet is protected without a password. A path is closed
 * before the same application opens it again, because opening it twice throws.
 */
#include "SampleWorkbook.h"
#include "WorkbookComparison.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace xl;

TEST(XlsxRoundTrip, EveryFeatureComesBackAsItWasWritten) {
    Application app;
    auto book = makeSampleWorkbook(app);
    const QByteArray bytes = io::writeXlsx(*book);
    auto back = io::readXlsx(app, bytes);
    expectSameWorkbook(*book, *back);
    // The passwords are compared as protection() holds them; the next test shows that they still
    // lift the protection.
    EXPECT_EQ(book->sheet(1)->protection().password, back->sheet(1)->protection().password);
    EXPECT_EQ(book->protection().password, back->protection().password);
    EXPECT_TRUE(back->openWarnings().isEmpty()) << back->openWarnings().join(u'\n').toStdString();
    // Writing what was read gives the same workbook again.
    auto again = io::readXlsx(app, io::writeXlsx(*back));
    expectSameWorkbook(*book, *again);
}

TEST(XlsxRoundTrip, ProtectionPasswordsStillWorkAfterReading) {
    Application app;
    auto book = makeSampleWorkbook(app);
    auto back = io::readXlsx(app, io::writeXlsx(*book));
    app.registerWorkbook(back);
    auto guests = back->sheet(u"2.招待者一覧"_s);
    EXPECT_TRUE(guests->protectContents());
    EXPECT_FALSE(guests->protectionMode());
    // A1 is still locked and refuses the value, while B9 lies in B8:AH20, which the sample unlocks
    // before it protects the sheet.
    EXPECT_THROW(guests->range(u"A1").setValue(Value(1)), Error);
    guests->range(u"B9").setValue(Value(1)); // unlocked cell
    // The wrong password is tried while the protection is still on; after the right one has lifted
    // it, a refusal would prove nothing about the password.
    EXPECT_THROW(guests->unprotect(u"wrong"_s), Error);
    guests->unprotect(u"kwp913sobin"_s);
    EXPECT_THROW(back->unprotect(u"wrong"_s), Error);
    back->unprotect(u"book"_s);
}

TEST(XlsxRoundTrip, KeptElementsAndPartsAreWrittenBack) {
    Application app;
    auto book = makeSampleWorkbook(app);
    auto sheet = book->sheet(1);
    sheet->kept().elements[u"ignoredErrors"_s] =
        "<ignoredErrors xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<ignoredError sqref=\"A1\" numberStoredAsText=\"1\"/></ignoredErrors>";
    book->kept().parts[u"xl/theme/theme1.xml"_s] =
        KeptPart{u"application/vnd.openxmlformats-officedocument.theme+xml"_s, "<a/>"};
    book->kept().relationships.push_back(
        {u"rId99"_s, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme"_s,
         u"xl/theme/theme1.xml"_s});
    const QByteArray bytes = io::writeXlsx(*book);
    // The trailing space matters: it matches the inner element with its attributes, whereas
    // "ignoredErrors " has an s in that place and would not count.
    EXPECT_TRUE(packagePart(bytes, u"xl/worksheets/sheet1.xml"_s).contains("ignoredError "));
    // The part must come out byte for byte, whatever its content; "<a/>" is enough to show that.
    EXPECT_EQ(packagePart(bytes, u"xl/theme/theme1.xml"_s), QByteArray("<a/>"));
    auto back = io::readXlsx(app, bytes);
    EXPECT_TRUE(back->sheet(1)->kept().elements.contains(u"ignoredErrors"_s));
    // ASSERT stops the test here, since the next line indexes element 0, which an empty list does
    // not have.
    ASSERT_EQ(back->kept().relationships.size(), 1u);
    EXPECT_EQ(back->kept().relationships[0].target, u"xl/theme/theme1.xml");
    EXPECT_TRUE(back->kept().parts.contains(u"xl/theme/theme1.xml"_s));
}

TEST(XlsxFiles, SaveAndOpenThroughTheApplication) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = makeSampleWorkbook(*app);
    const QString path = dir.filePath(u"event.xlsx"_s);
    book->saveAs(path);
    EXPECT_EQ(book->name(), u"event.xlsx");
    EXPECT_TRUE(book->saved());
    book->close();
    auto opened = app->open(path);
    EXPECT_EQ(opened->fullName(), path);
    EXPECT_FALSE(opened->readOnly());
    // The first workbook is closed, so the opened one is compared with a newly built sample.
    expectSameWorkbook(*makeSampleWorkbook(*app), *opened);
    EXPECT_THROW(app->open(path), Error); // open already
    // This sheet is protected without a password, so unprotect needs no argument. Without the call
    // the locked cell A1 would refuse the value.
    opened->sheet(u"3.席次入力"_s)->unprotect();
    opened->sheet(u"3.席次入力"_s)->range(u"A1").setValue(Value(5));
    opened->save();
    opened->close();
    auto reopened = app->open(path);
    EXPECT_EQ(reopened->sheet(u"3.席次入力"_s)->range(u"A1").value(), Value(5));
}

TEST(XlsxFiles, PasswordToOpenIsKeptBySave) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    book->sheet(1)->range(u"A1").setLiteral(u"secret"_s);
    const QString path = dir.filePath(u"locked.xlsx"_s);
    SaveOptions options;
    options.password = u"開けゴマ"_s;
    book->saveAs(path, options);
    book->close();
    // Both a missing and a wrong password must be refused, so that the successful open below
    // really depends on the right one.
    EXPECT_THROW(app->open(path), Error);
    OpenOptions wrong;
    wrong.password = u"x"_s;
    EXPECT_THROW(app->open(path, wrong), Error);
    OpenOptions right;
    right.password = u"開けゴマ"_s;
    auto opened = app->open(path, right);
    EXPECT_EQ(opened->sheet(1)->range(u"A1").value(), Value(u"secret"_s));
    // No options are given here; the two opens after it show that save kept the password, one
    // failing without it and one succeeding with it.
    opened->save();
    opened->close();
    EXPECT_THROW(app->open(path), Error);
    app->open(path, right)->close();
}

TEST(XlsxFiles, MissingFilesAndFilesInUse) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    try {
        app->open(dir.filePath(u"none.xlsx"_s));
        // Reached only when open returns without throwing. A try block is used because the error
        // number is checked as well.
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), ErrorNumber::FileNotFound);
    }
    auto book = app->addWorkbook();
    const QString path = dir.filePath(u"used.xlsx"_s);
    book->saveAs(path);
    // The mark sits beside the workbook and is named after it, in the way LibreOffice names its
    // lock files: used.xlsx gives .~lock.used.xlsx#.
    EXPECT_TRUE(QFile::exists(dir.filePath(u".~lock.used.xlsx#"_s)));
    // A second engine sees the first one's mark and opens the file read-only.
    auto other = io::makeApplication();
    auto second = other->open(path);
    EXPECT_TRUE(second->readOnly());
    EXPECT_FALSE(second->openWarnings().isEmpty());
    EXPECT_THROW(second->save(), Error);
    book->close();
    // The second workbook is still open at this point, so the mark belongs to the first one and
    // goes when that one closes.
    EXPECT_FALSE(QFile::exists(dir.filePath(u".~lock.used.xlsx#"_s)));
}

TEST(XlsxFiles, OldFormatWorkbooksSaveAndOpenThroughLibreOffice) {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->setName(u"2.招待者一覧"_s);
    sheet->range(u"A1").setLiteral(u"山田 太郎"_s);
    sheet->range(u"B1").setValue(Value(42));
    sheet->range(u"C1").setFormula(u"=B1*2"_s);
    book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$1:$C$1"_s);
    const QString path = dir.filePath(u"old.xls"_s);
    SaveOptions options;
    options.fileFormat = 56;
    book->saveAs(path, options);
    book->close();
    auto opened = app->open(path);
    // The format number given to saveAs comes back on opening, so the workbook still knows that it
    // is an .xls file.
    EXPECT_EQ(opened->fileOptions().fileFormat, 56);
    EXPECT_EQ(opened->sheet(1)->name(), u"2.招待者一覧");
    EXPECT_EQ(opened->sheet(1)->range(u"A1").value(), Value(u"山田 太郎"_s));
    // B1 holds 42, so =B1*2 must give 84; the formula text is checked separately from its value.
    EXPECT_EQ(opened->sheet(1)->range(u"C1").value(), Value(84));
    EXPECT_EQ(opened->sheet(1)->range(u"C1").formula(), u"=B1*2");
    EXPECT_EQ(opened->names().item(u"招待者ﾘｽﾄ"_s).refersTo(), u"='2.招待者一覧'!$A$1:$C$1");
    // An old-format workbook cannot carry a password to open.
    SaveOptions locked = options;
    // The copy keeps file format 56, so the password is the one thing that differs from the save
    // that worked.
    locked.password = u"pw"_s;
    EXPECT_THROW(opened->saveAs(dir.filePath(u"locked.xls"_s), locked), Error);
}

// LibreOffice writes a reading formula into .xls as =NA(), which turned every reading of a new
// banquet file into #N/A: such a workbook is refused the old format, before anything is written,
// and keeps its readings in .xlsx.
TEST(XlsxFiles, AWorkbookWithReadingFormulasIsRefusedTheOldFormat) {
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->range(u"A1").setLiteral(u"山田"_s);
    sheet->range(u"B1").setFormula(u"=PHONETIC(A1)"_s);
    SaveOptions old;
    old.fileFormat = 56;
    const QString xls = dir.filePath(u"readings.xls"_s);
    try {
        book->saveAs(xls, old);
        FAIL() << "saved as .xls";
    } catch (const Error& error) {
        // The number and the text are both checked, as the message has to name the function that
        // caused the refusal.
        EXPECT_EQ(error.number(), ErrorNumber::ApplicationDefined);
        EXPECT_TRUE(error.message().contains(u"PHONETIC"_s)) << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(xls));
    const QString xlsx = dir.filePath(u"readings.xlsx"_s);
    // The same workbook is saved again after the refusal, which shows that the failed attempt left
    // it usable.
    book->saveAs(xlsx);
    book->close();
    EXPECT_EQ(app->open(xlsx)->sheet(1)->range(u"B1").formula(), u"=PHONETIC(A1)");
}
