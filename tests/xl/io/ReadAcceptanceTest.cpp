// Packages that other readers open are opened, with a warning where something was skipped; a
// package that is refused is refused with its real fault.
#include "SampleWorkbook.h"
#include "xl/core/Error.h"
#include "xl/crypto/CryptoError.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// The engine's package of a one-cell workbook, its parts renamed, replaced or added through
// `edit`.
QByteArray editedPackage(const PartRewrite& edit) {
    // The cell holds a text, so the engine writes it as index 0 of the shared strings. The cases
    // below that look for t="s"><v>0</v> rest on this single cell. What `edit` returns for a part
    // takes that part's place: one entry keeps, renames or replaces it, two add a copy beside it.
    Application app;
    auto book = app.addWorkbook();
    book->sheet(1)->writeValue(1, 1, Value(u"席次表"_s));
    return rewrittenPackage(io::writeXlsx(*book), edit);
}

std::shared_ptr<Workbook> read(Application& app, const QByteArray& bytes) {
    return io::readXlsx(app, bytes);
}

// Turns the outcome of a read into a text to compare: the message of the Error thrown, or
// "(opened)" when none was, so that a package wrongly accepted shows up readably in the failed
// expectation. An exception of another type is not caught here and fails the test.
QString refusal(const QByteArray& bytes) {
    Application app;
    try {
        read(app, bytes);
    } catch (const Error& e) {
        return e.message();
    }
    return u"(opened)"_s;
}

// Edits compare part names with this one exactly, so it must stay the name the engine gives the
// first sheet's part; otherwise they would pass every part through unchanged.
const QString kSheet = u"xl/worksheets/sheet1.xml"_s;

} // namespace

TEST(ReadAcceptance, AnArchiveWhoseLocalHeaderDiffersFromItsDirectoryOpens) {
    // The first entry's modification time differs between its local header and the central
    // directory: unzip, openpyxl and LibreOffice use the directory's.
    QByteArray bytes = editedPackage([](const QString& n, const QByteArray& b) {
        return std::vector<std::pair<QString, QByteArray>>{{n, b}};
    });
    // The offset changed next counts from the start of a local file header, so the package must
    // begin with that header's signature.
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    // In a local header the modification time takes bytes 10 and 11, after the signature (4),
    // version (2), flags (2) and method (2). Flipping a bit, rather than setting a value, makes
    // the time differ whatever it was.
    bytes[10] = char(bytes[10] ^ 0x01);
    Application app;
    EXPECT_EQ(read(app, bytes)->sheet(1)->cellValue(1, 1), Value(u"席次表"_s));
}

// Each case checks two things: the cell's value shows which copy of the part was read, and the
// warning shows that the oddity was noticed. The wrong copies are made so that reading one cannot
// give the expected text.
TEST(ReadAcceptance, UnusualPackagesOpenWithAWarning) {
    struct Case {
        const char* what;
        PartRewrite edit;
        QString warning;
    };
    const std::vector<Case> cases{
        {"a part stored twice: the later copy is read",
         [](const QString& n, const QByteArray& b) {
             std::vector<std::pair<QString, QByteArray>> entries{{n, b}};
             // The broken copy goes in front, which makes the sound one the later. A reader taking
             // the first copy would meet "<broken" instead of a worksheet.
             if (n == kSheet)
                 entries.insert(entries.begin(), {n, QByteArray("<broken")});
             return entries;
         },
         u"holds the part \"xl/worksheets/sheet1.xml\" twice"_s},
        {"a part and a copy whose name differs in case: the part the relationship names is read",
         [](const QString& n, const QByteArray& b) {
             std::vector<std::pair<QString, QByteArray>> entries{{n, b}};
             // In the copy the cell loses its string type and holds the number 7, so a value of 7
             // would reveal that Sheet1.xml was read in place of sheet1.xml.
             if (n == kSheet)
                 entries.push_back({u"xl/worksheets/Sheet1.xml"_s,
                                    QByteArray(b).replace("t=\"s\"><v>0</v>", "><v>7</v>")});
             return entries;
         },
         u"\"xl/worksheets/sheet1.xml\" and \"xl/worksheets/Sheet1.xml\", whose names differ only in case"_s},
        {"the copy first",
         [](const QString& n, const QByteArray& b) {
             std::vector<std::pair<QString, QByteArray>> entries{{n, b}};
             // The same pair in the opposite order, so that neither case can pass merely by taking
             // the first or the last entry of the archive.
             if (n == kSheet)
                 entries.insert(entries.begin(),
                                {u"xl/worksheets/SHEET1.xml"_s,
                                 QByteArray(b).replace("t=\"s\"><v>0</v>", "><v>7</v>")});
             return entries;
         },
         u"whose names differ only in case"_s},
        {"backslashes in a part name",
         [](const QString& n, const QByteArray& b) {
             return std::vector<std::pair<QString, QByteArray>>{
                 {n == kSheet ? QString(n).replace(u'/', u'\\') : n, b}};
         },
         u"is written with backslashes"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app;
        auto book = read(app, editedPackage(c.edit));
        EXPECT_EQ(book->sheet(1)->cellValue(1, 1), Value(u"席次表"_s));
        const QString warnings = book->openWarnings().join(u'\n');
        EXPECT_TRUE(warnings.contains(c.warning)) << warnings.toStdString();
    }
}

// A workbook of the strict form of the format opens as the transitional one it stands for (its
// dates as ISO texts in cells of the date type), and is saved in the transitional form.
TEST(ReadAcceptance, AWorkbookOfTheStrictFormOpens) {
    Application app;
    auto made = app.addWorkbook();
    Worksheet& guests = *made->sheet(1);
    guests.setName(u"Guests"_s);
    guests.range(u"A1"_s).setLiteral(u"山田"_s);
    guests.range(u"B1"_s).setValue(Value(3));
    guests.range(u"C1"_s).setFormula(u"=B1*2"_s);
    // The day 45296 is 2024-01-05 and .75 of a day is 18 hours: the same moment as the ISO text
    // put in its place below.
    guests.range(u"D1"_s).setValue(Value(45296.75));
    guests.range(u"D1"_s).setNumberFormat(u"yyyy/m/d h:mm"_s);
    made->names().add(u"Total"_s, u"=Guests!$B$1:$C$1"_s);
    guests.shapes()
        .addShape(drawing::AutoShape::Rectangle, 10, 20, 60, 30)
        .textFrame()
        .characters()
        .setText(u"卓1"_s);
    // The optional group captures the style attribute, and \1 puts it back in the replacement.
    // Without the style D1 would lose its number format, and the text expected further down with
    // it.
    const QRegularExpression dateCell(u"<c r=\"D1\"( s=\"\\d+\")?><v>45296.75</v></c>"_s);
    const QByteArray strict = rewrittenPackage(
        strictFormOf(io::writeXlsx(*made)), [&](const QString& name, const QByteArray& bytes) {
            // Every part goes through UTF-8 text and back, also those left as they are. That suits
            // the XML parts of this workbook; a binary part, such as a picture, would not come
            // through unharmed.
            QString xml = QString::fromUtf8(bytes);
            if (name == kSheet)
                xml.replace(dateCell, u"<c r=\"D1\"\\1 t=\"d\"><v>2024-01-05T18:00:00</v></c>"_s);
            return std::vector<std::pair<QString, QByteArray>>{{name, xml.toUtf8()}};
        });
    // A replacement that matches nothing fails silently, so these two assertions make sure the
    // package really has the ISO date and the strict namespaces before anything is concluded from
    // reading it.
    ASSERT_TRUE(packagePart(strict, kSheet).contains("t=\"d\"><v>2024-01-05T18:00:00</v>"));
    ASSERT_TRUE(packagePart(strict, u"xl/workbook.xml"_s).contains("purl.oclc.org/ooxml"));

    auto book = read(app, strict);
    Worksheet& sheet = *book->sheet(u"Guests"_s);
    EXPECT_EQ(sheet.cellValue(1, 1), Value(u"山田"_s));
    EXPECT_EQ(sheet.cellValue(1, 3), Value(6));
    EXPECT_EQ(sheet.formulaText(1, 3, false), u"=B1*2"_s);
    EXPECT_EQ(sheet.cellValue(1, 4), Value(45296.75));
    // Shows that the ISO date became a number and kept its style: the serial number alone would
    // not give this text.
    EXPECT_EQ(sheet.range(u"D1"_s).text(), u"2024/1/5 18:00"_s);
    EXPECT_EQ(book->names().item(u"Total"_s).refersTo(), u"=Guests!$B$1:$C$1"_s);
    ASSERT_EQ(sheet.shapes().count(), 1);
    EXPECT_EQ(sheet.shapes().item(1).textFrame().characters().text(), u"卓1"_s);
    EXPECT_TRUE(book->openWarnings().isEmpty()) << book->openWarnings().join(u'\n').toStdString();

    // Looks through every part of the new save, since a strict namespace left in any one of them
    // would mix the two forms.
    const QByteArray saved = io::writeXlsx(*book);
    for (const QString& part : packagePartNames(saved))
        EXPECT_FALSE(packagePart(saved, part).contains("purl.oclc.org")) << part.toStdString();
    EXPECT_EQ(read(app, saved)->sheet(1)->cellValue(1, 4), Value(45296.75));
}

TEST(ReadAcceptance, ACellWithoutItsSharedStringIndexIsEmpty) {
    const QByteArray bytes = editedPackage([](const QString& n, const QByteArray& b) {
        QByteArray data = b;
        // B1 has an empty index and C1 a blank one. Index 0 is the text of A1, so a reader taking
        // a missing index for 0 would show that text in both cells.
        if (n == kSheet)
            data.replace("</row>",
                         "<c r=\"B1\" t=\"s\"><v/></c><c r=\"C1\" t=\"s\"><v> </v></c></row>");
        return std::vector<std::pair<QString, QByteArray>>{{n, data}};
    });
    Application app;
    auto book = read(app, bytes);
    EXPECT_EQ(book->sheet(1)->cellValue(1, 1), Value(u"席次表"_s));
    EXPECT_TRUE(book->sheet(1)->cellValue(1, 2).isEmpty());
    EXPECT_TRUE(book->sheet(1)->cellValue(1, 3).isEmpty());
}

// The shared strings' counts are advisory: a count beyond any int, or no number at all, is read
// past as the other readers read past it (docs/decisions.md, "The shared strings' counts are
// advisory").
TEST(ReadAcceptance, SharedStringsWhoseCountsAreNoSmallNumbersOpen) {
    // The first count exceeds 32 bits but fits in 64, the second exceeds 64 bits too, and the
    // third pair is a negative number and a word. The one string must be found in each case.
    for (const QByteArray& counts : {QByteArray("count=\"8876876876876\" uniqueCount=\"1\""),
                                     QByteArray("count=\"1\" uniqueCount=\"99999999999999999999\""),
                                     QByteArray("count=\"-1\" uniqueCount=\"many\"")}) {
        SCOPED_TRACE(counts.toStdString());
        const QByteArray bytes = editedPackage([&](const QString& n, const QByteArray& b) {
            QByteArray data = b;
            if (n == u"xl/sharedStrings.xml"_s) {
                static const QRegularExpression written(u"count=\"1\" uniqueCount=\"1\""_s);
                data = QString::fromUtf8(data).replace(written, QString::fromUtf8(counts)).toUtf8();
                // Fails when the pattern did not match, as the package would then still have its
                // ordinary counts and prove nothing.
                EXPECT_TRUE(data.contains(counts));
            }
            return std::vector<std::pair<QString, QByteArray>>{{n, data}};
        });
        Application app;
        EXPECT_EQ(read(app, bytes)->sheet(1)->cellValue(1, 1), Value(u"席次表"_s));
    }
}

// A shape whose text is linked to a cell opens with its text and a warning that the link is not
// kept (the README names it; docs/decisions.md, "Volatile formulas are marked, the tab bar kept,
// linked shapes warn, xlinspect edits protected sheets"); a shape without a link warns of nothing.
TEST(ReadAcceptance, AShapeLinkedToACellOpensWithAWarning) {
    Application app;
    auto book = app.addWorkbook();
    book->sheet(1)->shapes().addShape(drawing::AutoShape::Rectangle, 10, 10, 80, 20);
    const QByteArray plain = io::writeXlsx(*book);
    // The empty link writes the attribute textlink="" without a target: its mere presence must not
    // bring the warning.
    for (const char* link : {"", "$A$1"}) {
        SCOPED_TRACE(link);
        const QByteArray bytes =
            rewrittenPackage(plain, [&](const QString& n, const QByteArray& b) {
                QByteArray data = b;
                // The relationships of a drawing have names with the same beginning but hold no
                // shapes, so the expectation inside would fail on them.
                if (n.startsWith(u"xl/drawings/drawing"_s) && !n.endsWith(u".rels"_s)) {
                    EXPECT_TRUE(data.contains("<xdr:sp>")) << data.toStdString();
                    data.replace("<xdr:sp>",
                                 "<xdr:sp macro=\"\" textlink=\"" + QByteArray(link) + "\">");
                }
                return std::vector<std::pair<QString, QByteArray>>{{n, data}};
            });
        // This variable hides the helper of the same name for the rest of the block, hence the
        // direct call of readXlsx.
        auto read = io::readXlsx(app, bytes);
        EXPECT_EQ(read->sheet(1)->shapes().count(), 1);
        const bool warned = read->openWarnings().join(u'\n').contains(u"linked to"_s);
        // True for "$A$1" and false for the empty link, whose first character is the terminating
        // zero.
        EXPECT_EQ(warned, *link != 0) << read->openWarnings().join(u'\n').toStdString();
    }
}

TEST(ReadAcceptance, RefusalsNameThePartAndItsFault) {
    struct Case {
        QString part;
        QByteArray (*damage)(const QByteArray&);
        QString expected;
    };
    // The first case cuts a part off inside its root tag; the second puts text in front of the
    // root element. The message must hold both the fault and the part's name, which for the first
    // case are the same text.
    const std::vector<Case> cases{
        {u"_rels/.rels"_s, [](const QByteArray&) { return QByteArray("<Relationships"); },
         u"_rels/.rels"_s},
        {kSheet,
         [](const QByteArray& b) {
             return QByteArray(b).insert(b.indexOf("<worksheet"), "stray text ");
         },
         u"text before the root element"_s},
    };
    for (const Case& c : cases) {
        const QString why = refusal(editedPackage([&](const QString& n, const QByteArray& b) {
            // Only the part named by the case is damaged, so the refusal can come from no other.
            return std::vector<std::pair<QString, QByteArray>>{{n, n == c.part ? c.damage(b) : b}};
        }));
        EXPECT_TRUE(why.contains(c.expected)) << why.toStdString();
        EXPECT_TRUE(why.contains(c.part)) << why.toStdString();
    }
}

TEST(ReadAcceptance, AFileEncryptedWithoutAUsersPasswordOpens) {
    QTemporaryDir dir;
    const QByteArray package = editedPackage([](const QString& n, const QByteArray& b) {
        return std::vector<std::pair<QString, QByteArray>>{{n, b}};
    });
    // A low count of hash rounds keeps the three encryptions and the openings quick.
    const crypto::EncryptionSettings quick{.spinCount = 1000};
    auto app = io::makeApplication();
    struct Case {
        QString file, password;
    };
    // One file is encrypted with the default password that Excel itself tries, the other with an
    // empty one. Neither is given to open(), so the engine has to try both by itself.
    for (const Case& c :
         {Case{u"default.xlsx"_s, u"VelvetSweatshop"_s}, Case{u"empty.xlsx"_s, {}}}) {
        QFile file(dir.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crypto::encryptPackage(package, c.password, quick));
        // Closing flushes the bytes to disk before open() reads the file by its path.
        file.close();
        auto book =
            app->open(file.fileName(), {.readOnly = true, .password = {}, .writePassword = {}});
        EXPECT_EQ(book->sheet(1)->cellValue(1, 1), Value(u"席次表"_s)) << c.file.toStdString();
        book->close();
    }
    // One that needs a password says so, and is still a wrong-password failure to ask again on.
    QFile file(dir.filePath(u"secret.xlsx"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crypto::encryptPackage(package, u"secret", quick));
    file.close();
    try {
        app->open(file.fileName());
        // FAIL returns from the test without throwing, so the catch below sees only what open()
        // threw.
        FAIL() << "opened without its password";
    } catch (const crypto::CryptoError& e) {
        EXPECT_EQ(e.failure(), crypto::CryptoFailure::WrongPassword);
        EXPECT_TRUE(e.message().contains(u"no password was given"_s)) << e.message().toStdString();
    }
}
