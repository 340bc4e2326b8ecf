/*
 * These tests start from a valid workbook written in memory, spoil one thing in it, and check what
 * the reader makes of the result. The outcome is either an Error, often with a given wording, or a
 * workbook whose odd values were held to a default or a limit. One group of helpers builds the
 * bytes by replacing parts of the package; another reads them and turns the outcome into a string,
 * empty for success. readFailure hands the bytes straight to the xlsx reader, while openFailure
 * opens a file on disk through the application, which brings in passwords, file extensions and
 * compound files. Several tests read an undamaged file too, to show that the fixture itself is not
 * the cause of a refusal.
 */
#include "SampleWorkbook.h"
#include "xl/core/Error.h"
#include "xl/crypto/CompoundFile.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// A valid package with one part replaced (or added) by `part` and `bytes`.
QByteArray packageWith(const QString& part, const QByteArray& bytes, int compressionLevel = 1) {
    // Takes the package of a new workbook apart and writes it again part by part, so that
    // everything but the chosen part is well formed and an error can be put down to that part.
    Application app;
    const QByteArray good = io::writeXlsx(*app.addWorkbook());
    io::ZipReader in(good);
    io::ZipWriter out(compressionLevel);
    bool replaced = false;
    for (const QString& name : in.names()) {
        if (name == part) {
            out.add(name, bytes);
            replaced = true;
        } else {
            out.add(name, in.read(name));
        }
    }
    // A name the new workbook does not have is added at the end, which is how the cases with
    // unknown or forbidden part names come about.
    if (!replaced)
        out.add(part, bytes);
    return out.finish();
}

// Opens the sheet and its sheetData; a case adds rows and then kSheetEnd. The case of malformed
// XML leaves the end out.
const QByteArray kSheetStart =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kSheetEnd = "</sheetData></worksheet>";

} // namespace

// Each input must raise the program's own Error with a message. An exception of another type is
// not caught here and fails the test, so a failed allocation or a library's exception does not
// pass for a refusal.
TEST(HostileFiles, AreRefusedWithAClearErrorAndNothingElse) {
    Application app;
    const QByteArray good = io::writeXlsx(*app.addWorkbook());
    // The zip end record is 22 bytes long, which is what the case without a directory cuts off.
    // The bomb is 96 MiB of spaces, which deflate shrinks to a small fraction. XFE is the column
    // just after XFD, the last one. The case without content types renames the part in the
    // finished bytes: the new name is as long as the old, so the offsets in the zip stay right.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"random bytes", QByteArray(5000, '\x5A')},
        {"truncated zip", good.left(good.size() / 2)},
        {"zip without its directory", good.left(good.size() - 22)},
        {"a part name that climbs out", packageWith(u"../../evil.xml"_s, "<x/>")},
        {"an absolute part name", packageWith(u"/etc/evil.xml"_s, "<x/>")},
        {"a zip bomb", packageWith(u"xl/sharedStrings.xml"_s, QByteArray(96 << 20, ' '), 9)},
        {"entity expansion",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">]>" +
                         kSheetStart +
                         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&a;</t></is></c></row>" +
                         kSheetEnd)},
        {"an external entity",
         packageWith(u"xl/workbook.xml"_s, "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM "
                                           "\"file:///etc/passwd\">]><w>&x;</w>")},
        {"a row beyond the sheet",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     kSheetStart + "<row r=\"99999999\"><c r=\"A99999999\"><v>1</v></c></row>" +
                         kSheetEnd)},
        {"a column beyond the sheet",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     kSheetStart + "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>" + kSheetEnd)},
        {"rows out of order",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     kSheetStart + "<row r=\"5\"/><row r=\"3\"/>" + kSheetEnd)},
        {"a shared string that does not exist",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     kSheetStart + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>" +
                         kSheetEnd)},
        {"a number that is not one",
         packageWith(u"xl/worksheets/sheet1.xml"_s,
                     kSheetStart + "<row r=\"1\"><c r=\"A1\"><v>1e</v></c></row>" + kSheetEnd)},
        {"malformed XML",
         packageWith(u"xl/worksheets/sheet1.xml"_s, kSheetStart + "<row r=\"1\">")},
        {"no content types",
         packageWith(u"xl/x.xml"_s, "<x/>").replace("[Content_Types].xml", "[Content_Typez].xml")},
        {"a workbook without sheets",
         packageWith(u"xl/workbook.xml"_s, "<workbook "
                                           "xmlns=\"http://schemas.openxmlformats.org/"
                                           "spreadsheetml/2006/main\"><sheets/></workbook>")},
        {"an invalid sheet name",
         packageWith(
             u"xl/workbook.xml"_s,
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
             "relationships\"><sheets>"
             "<sheet name=\"a/b\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure, which would otherwise point at the same line for all
        // of them.
        SCOPED_TRACE(c.what);
        try {
            io::readXlsx(app, c.bytes);
            // Reached when the reader accepted the bytes.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}

// A cell that points to a style the file does not have still keeps its value and gets format 0. A
// missing shared string, in contrast, is refused above, since there the value itself would be
// lost.
TEST(HostileFiles, UnknownStyleIndexesReadAsTheDefault) {
    Application app;
    const QByteArray bytes = packageWith(
        u"xl/worksheets/sheet1.xml"_s,
        kSheetStart + "<row r=\"1\"><c r=\"A1\" s=\"999\"><v>1</v></c></row>" + kSheetEnd);
    auto book = io::readXlsx(app, bytes);
    EXPECT_EQ(book->sheet(1)->cellValue(1, 1), Value(1));
    EXPECT_EQ(book->sheet(1)->effectiveFormat(1, 1), 0u);
}

namespace {

// Ends inside the sheets element: the user adds the sheet elements and closes both elements. The r
// prefix is declared here because each sheet names its relationship with r:id.
const QByteArray kWorkbookStart =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";

// The message of the error reading `bytes` raises, empty when they read.
QString readFailure(const QByteArray& bytes) {
    // A new application for each read, so that one damaged file leaves nothing behind for the
    // next.
    Application app;
    try {
        io::readXlsx(app, bytes);
    } catch (const Error& e) {
        // Just the message is kept; other exceptions pass through and fail the calling test.
        return e.message();
    }
    return {};
}

// Unlike kSheetStart, this leaves sheetData to the caller, so that views, column widths and
// default sizes can be given beside it.
QByteArray sheetWith(const QByteArray& inside) {
    return packageWith(u"xl/worksheets/sheet1.xml"_s,
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                       "main\">" +
                           inside + "</worksheet>");
}

} // namespace

// A number in a file becomes an integer only within its range: NaN and infinities are refused,
// finite numbers too large for the field are held to the sheet's limits.
TEST(HostileFiles, NumbersOutsideTheirRangeAreRefusedOrHeldToTheLimits) {
    // Positions and cell values are refused: a row of 1e300 names no row, and NaN or an infinity
    // is no value for a cell. A default height of NaN is refused too, since no limit is nearest to
    // it.
    for (const QByteArray& refused :
         {QByteArray("<sheetData><row r=\"nan\"/></sheetData>"),
          QByteArray("<sheetData><row r=\"1e300\"/></sheetData>"),
          QByteArray("<sheetData><row r=\"1\"><c r=\"A1\"><v>nan</v></c></row></sheetData>"),
          QByteArray("<sheetData><row r=\"1\"><c r=\"A1\"><v>-inf</v></c></row></sheetData>"),
          QByteArray("<sheetFormatPr defaultRowHeight=\"nan\"/><sheetData/>")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_TRUE(readFailure(sheetWith(refused)).contains(u"damaged"));
    }
    // The sizes and pane splits below are finite, so the same 1e300 that is refused as a row
    // number is accepted here and cut down.
    Application app;
    auto book = io::readXlsx(
        app, sheetWith("<sheetViews><sheetView workbookViewId=\"0\"><pane xSplit=\"1e300\" "
                       "ySplit=\"-1e300\" state=\"frozen\"/></sheetView></sheetViews>"
                       "<sheetFormatPr defaultRowHeight=\"1e300\" defaultColWidth=\"1e300\"/>"
                       "<cols><col min=\"1\" max=\"1\" width=\"1e300\" customWidth=\"1\"/></cols>"
                       "<sheetData><row r=\"2\" ht=\"1e300\" customHeight=\"1\"/></sheetData>"));
    Worksheet& sheet = *book->sheet(1);
    // The split is held to one column less than the sheet has, so not all of its columns are
    // frozen; the negative split becomes 0.
    EXPECT_EQ(sheet.view().frozenColumns, kMaxColumns - 1);
    EXPECT_EQ(sheet.view().frozenRows, 0);
    // Row 2 has its own height in the file and column A its own width, while column B has none and
    // so shows that the default width is limited as well.
    EXPECT_LE(sheet.range(u"A2").rowHeight(), 409.5);
    EXPECT_LE(sheet.range(u"A1").columnWidth(), 255);
    EXPECT_LE(sheet.range(u"B1").columnWidth(), 255);
}

// Sheets are read in time and memory in proportion to their number, up to a limit; one part
// cannot serve two sheets, and a target that climbs out of the package is named as such.
TEST(HostileFiles, SheetListsAreBoundedAndEachPartServesOneSheet) {
    // Left open after the type: sheetsOn adds the Id and the Target and closes the element.
    const QByteArray relationship = "<Relationship Type=\"http://schemas.openxmlformats.org/"
                                    "officeDocument/2006/relationships/worksheet\" ";
    // Replaces the workbook and its relationships together, because each r:id in the one must have
    // its Id in the other. No sheet parts are added, so targets beyond those of the new workbook
    // lead to nothing.
    const auto bookWith = [&](const QByteArray& sheets, const QByteArray& rels) {
        Application app;
        io::ZipReader in(io::writeXlsx(*app.addWorkbook()));
        io::ZipWriter out(1);
        for (const QString& name : in.names()) {
            if (name == u"xl/workbook.xml")
                out.add(name, kWorkbookStart + sheets + "</sheets></workbook>");
            else if (name == u"xl/_rels/workbook.xml.rels")
                out.add(name, "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                              "2006/relationships\">" +
                                  rels + "</Relationships>");
            else
                out.add(name, in.read(name));
        }
        return out.finish();
    };
    // `count` sheets, each with its own relationship to the part `target(i)`.
    const auto sheetsOn = [&](int count, const std::function<QByteArray(int)>& target) {
        QByteArray sheets, rels;
        for (int i = 1; i <= count; ++i) {
            // The same number serves as the name, the sheetId and the relationship id, which keeps
            // all three unique; sheet 3 is S3, 3 and rId3.
            const QByteArray n = QByteArray::number(i);
            sheets += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += relationship + "Id=\"rId" + n + "\" Target=\"" + target(i) + "\"/>";
        }
        return bookWith(sheets, rels);
    };
    // Gives each sheet the same part, so a list of two or more repeats it from the second sheet
    // on.
    const auto onePart = [](int) {
        return QByteArray("worksheets/sheet1.xml");
    };
    // Gives sheet i a part name of its own, so that nothing but the number of sheets can be the
    // reason for a refusal.
    const auto ownParts = [](int i) {
        return "worksheets/sheet" + QByteArray::number(i) + ".xml";
    };
    // The check on the fixture: one sheet on the part that exists must read.
    EXPECT_TRUE(readFailure(sheetsOn(1, onePart)).isEmpty())
        << readFailure(sheetsOn(1, onePart)).toStdString();
    // The list is also ten times over the limit on sheets, yet the repeated part must be what the
    // message names.
    EXPECT_TRUE(readFailure(sheetsOn(100'000, onePart)).contains(u"used twice"));
    // One sheet more than the limit. Most of the targets do not exist in the package, so the
    // message also shows that the limit is reported ahead of a missing part.
    EXPECT_TRUE(readFailure(sheetsOn(10'001, ownParts)).contains(u"more than 10000 sheets"));
    // Targets are relative to the folder of the workbook, xl: the first step up reaches the root
    // of the package, and the next ones leave it.
    const auto climbing =
        readFailure(sheetsOn(1, [](int) { return QByteArray("../../../s.xml"); }));
    EXPECT_TRUE(climbing.contains(u"outside the package")) << climbing.toStdString();
    // Two quotation marks in a row would mean that the message quotes an empty part name instead
    // of the target.
    EXPECT_FALSE(climbing.contains(u"\"\"")) << climbing.toStdString();
}

// Shared strings that would take more memory than the limit are refused with an error that says
// so (the limit is lowered here to keep the fixture small).
TEST(HostileFiles, SharedStringsBeyondTheMemoryLimitAreRefused) {
    // One item is 1016 bytes of XML, 16 of them tags, so a thousand make about 1,016,000 bytes.
    const QByteArray item = "<si><t>" + QByteArray(1000, 'x') + "</t></si>";
    const QByteArray xml =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
        item.repeated(1000) + "</sst>";
    // With 4 MiB allowed the same XML reads in full, so the refusal below comes from the limit and
    // not from the content.
    EXPECT_EQ(io::readSharedStrings(xml, 4 << 20).strings.size(), 1000u);
    try {
        // 1 MiB is 1,048,576 bytes, slightly more than the XML itself. The refusal therefore
        // depends on the memory counted for the strings, not on the length of the part.
        io::readSharedStrings(xml, 1 << 20);
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(u"memory")) << e.message().toStdString();
    }
}

namespace {

// The message of the error opening the file raises, empty when it opens.
QString openFailure(const QString& path, const QString& password = {}) {
    // Goes through the application and a path, not through readXlsx, so that the choice of a
    // reader for the file and the check of the password are part of what is tested.
    auto app = io::makeApplication();
    try {
        OpenOptions options;
        options.password = password;
        options.readOnly = true;
        // The workbook is closed at once, as the tests ask just whether it opens; an Error from
        // closing would count as a failure too.
        app->open(path, options)->close();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

// Writes a file into the test's folder and returns its path, which is good for as long as the
// QTemporaryDir lives. A name used before is overwritten, as the loops over cases rely on.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // Reports a file that cannot be created, but the path is returned all the same.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The QFile closes as it goes out of scope, so the bytes are on disk before the caller opens
    // the path.
    return path;
}

} // namespace

// A file that starts as a compound file is an encrypted package or an old-format workbook; a
// damaged one is an error that says so and never goes on to a conversion (which would make a
// sheet of its bytes).
TEST(HostileFiles, DamagedCompoundFilesAreReportedAsDamaged) {
    QTemporaryDir dir;
    Application app;
    // The low spin count keeps the key derivation short; it is run again for each attempt with a
    // password.
    const QByteArray encrypted =
        crypto::encryptPackage(io::writeXlsx(*app.addWorkbook()), u"pw", {.spinCount = 1000});
    // The header's fields: little-endian words at fixed offsets.
    const auto patched = [&](std::initializer_list<std::pair<qsizetype, quint32>> fields) {
        // Each case works on its own copy, so the damage does not add up from case to case.
        QByteArray file = encrypted;
        // Four bytes are written for each field, even where the field is shorter. At 0x1C,
        // 0x000FFFFE becomes FE FF 0F 00: the first two bytes are the byte order mark as it was,
        // the next two make the sector shift at 0x1E 15.
        for (const auto& [offset, value] : fields)
            qToLittleEndian(value, file.data() + offset);
        return file;
    };
    // A well-formed compound file that holds neither an encrypted package nor a workbook; it too
    // must be reported as damaged.
    crypto::CompoundFileWriter other;
    other.addStream(u"WordDocument"_s, "not a workbook");
    const struct {
        const char* damage;
        QByteArray bytes;
    } cases[] = {
        {"a bad sector shift", patched({{0x1C, 0x000FFFFE}})}, // byte order mark kept
        {"a bad FAT sector count", patched({{0x2C, 0x00FFFFFF}})},
        {"a bad directory start", patched({{0x30, 0x00FFFFF0}})},
        {"a bad first entry of the DIFAT", patched({{0x4C, 0x00FFFFF0}})},
        {"a file cut in half", encrypted.left(encrypted.size() / 2)},
        {"a compound file of another kind", other.finish()},
    };
    // The undamaged file opens with this password, so the failures below come from the damage and
    // not from the encryption.
    EXPECT_TRUE(openFailure(writeFile(dir, u"good.xlsx"_s, encrypted), u"pw"_s).isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Both extensions, since the content must decide: a file named .xls must not reach
        // LibreOffice on account of its name.
        for (const QString& name : {u"damaged.xlsx"_s, u"damaged.xls"_s}) {
            const QString message = openFailure(writeFile(dir, name, c.bytes), u"pw"_s);
            EXPECT_TRUE(message.contains(u"damaged")) << message.toStdString();
            // A mention of LibreOffice would show that the file went on to a conversion, or that
            // the user was asked to install it for one.
            EXPECT_FALSE(message.contains(u"LibreOffice")) << message.toStdString();
        }
    }
}

// No password and a wrong one must be told apart: the first message asks for a password, the
// second says that the one given is not correct.
TEST(HostileFiles, AnEncryptedFileOpenedWithoutPasswordSaysItNeedsOne) {
    QTemporaryDir dir;
    Application app;
    const QString path = writeFile(
        dir, u"locked.xlsx"_s,
        crypto::encryptPackage(io::writeXlsx(*app.addWorkbook()), u"pw", {.spinCount = 1000}));
    EXPECT_TRUE(openFailure(path).contains(u"password to open")) << openFailure(path).toStdString();
    EXPECT_TRUE(openFailure(path, u"wrong"_s).contains(u"not correct"));
}

// What is wrong is named: an empty file, a part of text or of nothing in place of its XML.
TEST(HostileFiles, EmptyFilesAndPartsWithoutARootSayWhatTheyHold) {
    // The third field is the end of the message, full stop included. The two cases with text
    // beside a declaration differ in whether a root element follows: if one does, the text stands
    // before it, otherwise it stands in its place.
    const struct {
        const char* what;
        QByteArray bytes;
        const char16_t* named;
    } cases[] = {
        {"an empty file", QByteArray(), u"it is empty (0 bytes)."},
        {"text after the declaration",
         packageWith(u"xl/workbook.xml"_s, "<?xml version=\"1.0\"?>\nnot a workbook\n"),
         u"there is text after the XML declaration where the root element belongs."},
        {"text between the declaration and the root",
         packageWith(u"xl/workbook.xml"_s, "<?xml version=\"1.0\"?>x<workbook/>"),
         u"there is text before the root element."},
        {"text alone", packageWith(u"xl/styles.xml"_s, "styles"),
         u"there is text where the root element belongs."},
        {"a declaration alone",
         packageWith(u"xl/worksheets/sheet1.xml"_s, "<?xml version=\"1.0\"?>"),
         u"the part has an XML declaration but no root element."},
        {"an empty part", packageWith(u"xl/worksheets/sheet1.xml"_s, QByteArray()),
         u"the part is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = readFailure(c.bytes);
        // Compares the end alone, so what the message says first, ahead of the reason, is left
        // open.
        EXPECT_TRUE(message.endsWith(QString::fromUtf16(c.named))) << message.toStdString();
    }
    QTemporaryDir dir;
    // The same sentence must come when the empty file is opened from disk, with either extension,
    // although it has no first bytes by which to tell its kind.
    for (const QString& name : {u"empty.xlsx"_s, u"empty.xls"_s})
        EXPECT_TRUE(openFailure(writeFile(dir, name, {})).endsWith(u"it is empty (0 bytes)."))
            << name.toStdString();
}

// Where the zip library refuses a package, the reason is the program's own (which the catalogue
// gives in Japanese), and says what is wrong also where the package's directory can be found.
TEST(HostileFiles, APackageTheZipLibraryRefusesIsDescribedInTheProgramsOwnWords) {
    Application app;
    const QByteArray good = io::writeXlsx(*app.addWorkbook());
    // The signature of the zip end record. It is searched from the back because the record is the
    // last thing in the file; the offsets below count from its start.
    const qsizetype end = good.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    ASSERT_GT(end, 0);
    QByteArray wrongCount = good;
    // The two bytes at 10 are the total number of parts. One is added, while the directory still
    // lists as many as before.
    qToLittleEndian<quint16>(qFromLittleEndian<quint16>(wrongCount.constData() + end + 10) + 1,
                             wrongCount.data() + end + 10);
    QByteArray directoryBeyond = good;
    // The four bytes at 16 say where the directory starts. Moved on by 7, a directory of the same
    // size would run 7 bytes into the end record that follows it.
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(directoryBeyond.constData() + end + 16) + 7,
                             directoryBeyond.data() + end + 16);
    // Bytes before the package, the directory's place moved past them but not its parts' (these
    // three name the part: docs/decisions.md, "A part not where the directory says is named").
    QByteArray partsBefore = QByteArray(3000, '\0') + good;
    // The end record itself now stands 3000 bytes further on, and so does the directory it points
    // to, so 3000 appears both in the position and in the value. The offsets of the parts inside
    // the directory stay as they were and are each 3000 too small.
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(partsBefore.constData() + 3000 + end + 16) +
                                 3000,
                             partsBefore.data() + 3000 + end + 16);
    // The directory's first entry (the content types) placed inside its part, or beyond the
    // package.
    const qint64 directory = qFromLittleEndian<quint32>(good.constData() + end + 16);
    QByteArray offsetInside = good, offsetBeyond = good;
    // In a directory entry the four bytes at 42 say where the part's own header starts. The true
    // value for the first part is 0, so 5 points into the middle of that header.
    qToLittleEndian<quint32>(5, offsetInside.data() + directory + 42);
    qToLittleEndian<quint32>(quint32(good.size() + 100), offsetBeyond.data() + directory + 42);
    // One sentence for three cases: whether the offset falls short, inside a part or past the end,
    // the reader must name the first part it cannot find.
    const char16_t* const misplaced =
        u"the part \"[Content_Types].xml\" is not where the directory of its parts says (other "
        u"bytes may stand before the package).";
    // The plain case of bytes before the package differs from partsBefore in that the end record
    // is not corrected: there the directory itself is not found, here the parts are not.
    const struct {
        const char* what;
        QByteArray bytes;
        const char16_t* named;
    } cases[] = {
        {"a text file", "not a workbook\n", u"it is not a zip package."},
        {"bytes before the package, the directory's place moved past them", partsBefore, misplaced},
        {"a part's place inside another", offsetInside, misplaced},
        {"a part's place beyond the package", offsetBeyond, misplaced},
        {"a package cut in half", good.left(good.size() / 2),
         u"it has no directory of its parts (it may be cut short)."},
        {"bytes before the package", QByteArray(3000, '\0') + good,
         u"the directory of its parts is not where the package says (other bytes may stand "
         u"before the package)."},
        {"a directory beyond the end", directoryBeyond,
         u"the directory of its parts lies beyond its end (it may be cut short)."},
        {"a wrong count of parts", wrongCount,
         u"the directory of its parts does not agree with the parts it lists."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = readFailure(c.bytes);
        EXPECT_TRUE(message.endsWith(QString::fromUtf16(c.named))) << message.toStdString();
        // The library's own term for such a file must not show through, in capitals or not.
        EXPECT_FALSE(message.contains(u"zip archive"_s, Qt::CaseInsensitive))
            << message.toStdString();
    }
}

// A workbook of the spreadsheet application's betas of 2006 is refused by name, not by the parts
// its form leaves out.
TEST(HostileFiles, AWorkbookOfA2006BetaIsNamedAsSuch) {
    // Two namespaces of different form, so the recognition cannot rest on a single address or on a
    // common beginning.
    for (const char* beta : {"http://schemas.microsoft.com/office/excel/2006/2",
                             "http://schemas.openxmlformats.org/spreadsheetml/2006/5/main"}) {
        SCOPED_TRACE(beta);
        // The sheet has no r:id, so a reader that did not look at the namespace first would
        // complain of the missing relationship instead.
        const QByteArray workbook = QByteArray("<?xml version=\"1.0\"?><workbook xmlns=\"") + beta +
                                    "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\"/></sheets>"
                                    "</workbook>";
        const QString message = readFailure(packageWith(u"xl/workbook.xml"_s, workbook));
        EXPECT_TRUE(message.contains(u"a beta version of the spreadsheet application of 2006"_s))
            << message.toStdString();
        // The message quotes the namespace it found, which tells the two betas apart.
        EXPECT_TRUE(message.contains(QString::fromLatin1(beta))) << message.toStdString();
    }
    // Its own content type and relationship lead nowhere the released form knows: still named.
    const QByteArray beta = rewrittenPackage(
        packageWith(u"xl/workbook.xml"_s,
                    "<workbook xmlns=\"http://schemas.microsoft.com/office/excel/2006/2\"/>"),
        [](const QString& name, const QByteArray& bytes) {
            // Changes the package's root relationships alone and passes the other parts on as they
            // are.
            QByteArray data = bytes;
            if (name == u"_rels/.rels")
                data.replace("/officeDocument\"", "/officeDocument2006\"");
            // The callback returns the parts to write in place of the one it was given; here that
            // is the same part under the same name.
            return std::vector<std::pair<QString, QByteArray>>{{name, data}};
        });
    // The beta must still be recognised although the usual way to the workbook part is gone, and
    // not be reported as a package without a workbook.
    EXPECT_TRUE(readFailure(beta).contains(u"beta version"_s)) << readFailure(beta).toStdString();
}
