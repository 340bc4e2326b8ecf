// A sheet's part is read as it is inflated and written as it is deflated in parallel blocks.
// These tests hold the streamed paths to the whole-buffer ones: the same reading at whatever
// boundaries the inflater gives, the same bytes once the blocks are inflated, and saved files
// that other readers open.
#include "SampleWorkbook.h"
#include "support/LibreOffice.h"
#include "xl/core/Error.h"
#include "xl/core/XmlReader.h"
#include "xl/io/ParallelDeflate.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/WorksheetPart.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/io/ZipReader.h"
#include "xl/io/ZipWriter.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;
using namespace xl::io;

namespace {

// A source that hands out `bytes` at most `chunk` bytes at a time, as an inflater may.
XmlReader::Source chunked(const QByteArray& bytes, qsizetype chunk) {
    // The offset sits behind a shared pointer because the lambda's own captures are const, and
    // every copy of the source must go on from the same place. The bytes are captured by value, so
    // the source can outlive the caller's array.
    auto at = std::make_shared<qsizetype>(0);
    return [bytes, chunk, at](char* out, qsizetype size) {
        // The smallest of the three wins: ten bytes in chunks of 3 come as 3, 3, 3 and 1, and each
        // later call returns 0, which tells the reader that the part has ended.
        const qsizetype n = std::min({chunk, size, bytes.size() - *at});
        std::memcpy(out, bytes.constData() + *at, std::size_t(n));
        *at += n;
        return n;
    };
}

// Everything a walk over the document sees: names, attributes, texts, captured elements.
void walk(XmlReader& r, QStringList& trace) {
    // Every branch below has to consume its element up to the end tag; otherwise the next
    // nextChild() would go on inside that element instead of at its sibling.
    while (r.nextChild()) {
        // A missing "a" and an empty one look the same in the trace, while a missing "k" shows as
        // -1.
        trace << u"<"_s + QString::fromUtf8(r.name()) + u" a="_s + r.attribute("a") + u" k="_s +
                     QString::number(r.intAttribute("k", -1));
        if (r.is("t")) {
            trace << r.text();
        } else if (r.is("raw")) {
            // A null view means that the raw bytes can't be handed out, and the element is then
            // still unread, so text() can take it. Both ways add the same decoded text, so the
            // trace doesn't depend on which one was taken.
            const QByteArrayView raw = r.rawText();
            trace << (raw.isNull() ? r.text() : QString::fromUtf8(r.decoded(raw)));
        } else if (r.is("cap")) {
            trace << QString::fromUtf8(r.capture());
        } else if (r.is("simple")) {
            // Here the trace does depend on the way taken. The general walk descends into "v"
            // without recording its text, so a value shows only where the short form matched.
            // Equal traces therefore also mean that the same elements matched it at every chunk
            // size.
            const QByteArrayView raw = r.simpleContent("<v>", "</v>");
            if (raw.isNull())
                walk(r, trace);
            else
                trace << u"<v a= k=-1"_s << QString::fromUtf8(r.decoded(raw)) << u">"_s;
        } else {
            walk(r, trace);
        }
        // The end mark keeps the nesting visible: a child and a following sibling of the same name
        // would otherwise leave the same trace.
        trace << u">"_s;
    }
}

QStringList walkAll(XmlReader&& r) {
    QStringList trace;
    // The walk starts with the root's children, so the root has to be entered first and its own
    // attributes are not part of the trace.
    r.enterRoot("root");
    walk(r, trace);
    return trace;
}

// Small variations that a short path could misjudge: a byte order mark, both kinds of quotes,
// prefixes, end tags with a blank before ">", CDATA, comments and processing instructions. The
// "simple" elements differ from the exact form by one detail each, such as a blank after "</v>",
// and the last one is regular again, so a reader that lost its place there would show it.
QByteArray kitchenSink() {
    return "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- before -->"
           "<root xmlns=\"urn:x\" xmlns:p=\"urn:p\" a=\"top\">"
           "<p:e a=\"x&gt;y\" k='12'><t>&#23665;&#30000; &amp; <![CDATA[<raw & bare>]]> end</t>"
           "</p:e ><?pi data?><raw>plain &#x41; text</raw><raw>line\r\nends</raw><raw/>"
           "<cap k=\"3\"><inner a=\"1\">text<!-- note --></inner><p:x/></cap>"
           "<t>a<!-- c -->b</t><empty a=\"\"/><t xml:space=\"preserve\">  blanks  </t>"
           "<simple><v>1&amp;2</v></simple><simple><v>3</v> </simple><simple ><v/></simple >"
           "<simple><v><t>x</t></v></simple><p:simple><v>4</v></p:simple>"
           "<simple><v>5</v></simple ><simple><v>6</v></simple></root>";
}

// Many elements and a text longer than the reader's window, so that every path meets a refill.
QByteArray largeDocument() {
    // The elements come to about 1.8 MB. Each holds a text with a character reference, one with an
    // entity and a "simple" value, so refills fall into all three kinds of reading.
    QByteArray xml = "<root>";
    for (int i = 0; i < 20000; ++i)
        xml += "<c a=\"A" + QByteArray::number(i) + "\" k=\"" + QByteArray::number(i % 97) +
               "\"><raw>&#26481;" + QByteArray::number(i) + "</raw><t>x&amp;y</t><simple><v>" +
               QByteArray::number(i) + "</v></simple></c>\n";
    // The entity stands after 300000 plain characters, so the text has to be gathered over its
    // full length before it can be decoded. The capture after it does the same for an element
    // copied with its markup.
    xml += "<t>" + QByteArray(300000, 'z') + "&lt;</t><cap a=\"long\">" + QByteArray(200000, 'q') +
           "</cap></root>";
    return xml;
}

} // namespace

TEST(StreamedXmlReader, ReadsAsTheWholeBufferDoesAtAnyBoundary) {
    const QByteArray small = kitchenSink();
    const QStringList expected = walkAll(XmlReader(small, u"test"_s));
    // Two empty traces would be equal as well, so the reference reading has to have found
    // something before it is compared.
    ASSERT_GT(expected.size(), 20);
    // Chunks of 1 cut between any two bytes, so inside every tag, reference and "]]>"; the last
    // size delivers the small document in one piece.
    for (const qsizetype chunk : {1, 2, 3, 5, 7, 64, 1000000}) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(walkAll(XmlReader(chunked(small, chunk), u"test"_s)), expected);
    }
    const QByteArray large = largeDocument();
    const QStringList expectedLarge = walkAll(XmlReader(large, u"test"_s));
    // 4093 and 1000003 are no round sizes, so the cuts drift through the elements instead of
    // meeting the same place again and again.
    for (const qsizetype chunk : {4093, 65536, 1000003}) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(walkAll(XmlReader(chunked(large, chunk), u"test"_s)), expectedLarge);
    }
}

// A text of one run of character data is decoded at once (the form of every formula with quotes
// or "&"); each text is read whole, a shorter one after a longer, and a fault stops the read.
TEST(StreamedXmlReader, TextsWithReferencesAreDecodedWhole) {
    // The last text refers to character 0, which XML does not allow, so the loop must end with an
    // exception after the five texts before it.
    const QByteArray xml = "<root><f>IF(A1&lt;&gt;&quot;&quot;,B1&amp;&quot;&#12354;&quot;,1)</f>"
                           "<f>x\r\ny&apos;</f><f>&amp;</f><f>plain</f><f>a&amp;<![CDATA[<b>]]></f>"
                           "<f>&#0;</f></root>";
    // The first text shows the whole chain: "&lt;&gt;" becomes "<>", each "&quot;" a quote,
    // "&amp;" the ampersand, and "&#12354;" is U+3042. In the second, the line end "\r\n" is read
    // as "\n".
    const QStringList expected = {u"IF(A1<>\"\",B1&\"\u3042\",1)"_s, u"x\ny'"_s, u"&"_s, u"plain"_s,
                                  u"a&<b>"_s};
    for (const qsizetype chunk : {qsizetype(3), xml.size()}) {
        SCOPED_TRACE(chunk);
        XmlReader r(chunked(xml, chunk), u"test"_s);
        r.enterRoot("root");
        QStringList texts;
        try {
            while (r.nextChild())
                texts << r.text();
            // Reached only if the loop ran to the end of the root without an exception.
            ADD_FAILURE() << "the invalid character reference was read";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(u"invalid character reference"_s))
                << e.message().toStdString();
        }
        // The text that throws is never appended, so exactly the five good ones remain, compared
        // after the exception has been handled.
        EXPECT_EQ(texts, expected);
    }
}

TEST(StreamedXmlReader, FaultsAreFoundAndPlacedAsInTheWholeBuffer) {
    QByteArray lines = "<root>";
    for (int i = 0; i < 5000; ++i)
        lines += "<c a=\"1\"/>\n";
    // In order: a value without quotes, an end tag that doesn't match, a part ending inside a
    // value, a comment without an end, and an unknown entity.
    const QByteArray cases[] = {lines + "<bad a=1/></root>", lines + "</wrong>", lines + "<c a=\"",
                                lines + "<!-- never closed", lines + "<t>&bogus;</t></root>"};
    for (const QByteArray& xml : cases) {
        const auto message = [](XmlReader&& r) {
            try {
                QStringList trace;
                r.enterRoot("root");
                walk(r, trace);
            } catch (const Error& e) {
                return e.message();
            }
            // An empty message means that the document was read without a fault; the check for the
            // line number then fails on it.
            return QString();
        };
        const QString whole = message(XmlReader(xml, u"bad"_s));
        EXPECT_TRUE(whole.contains(u"line 5001"_s)) << whole.toStdString();
        for (const qsizetype chunk : {3, 4096})
            EXPECT_EQ(message(XmlReader(chunked(xml, chunk), u"bad"_s)), whole);
    }
}

// A value ends at its own quote: a '<' before it is a fault, one after it text; a value whose
// quote never comes ends the part. The reason and its line are those of the whole part, however
// the bytes arrive.
TEST(StreamedXmlReader, AnAttributeValueEndsAtItsQuoteAtAnyBoundary) {
    // The second case has a double quote inside single quotes, which doesn't end the value, so the
    // "<" after it is still a fault. The third has its "<" only after the closing quote. In the
    // fourth and fifth the quote never comes, so the end of the part is reported, although a "<"
    // follows.
    const struct {
        QByteArray tag;
        const char* reason; // nullptr: read without fault
    } cases[] = {
        {"<c a=\"x<y\"/>", "\"<\" inside an attribute value"},
        {"<c a='x\"<y'/>", "\"<\" inside an attribute value"},
        {"<c a=\"x'\"><t>a<b/></t></c>", nullptr},
        {"<c a=\"x\n<y", "line 2: the part ends inside an attribute"},
        {"<c a=\"xy", "the part ends inside an attribute"},
        {"<c a=\"x\" b='<'/>", "\"<\" inside an attribute value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        const QByteArray xml = "<root>\n" + c.tag + "</root>";
        const auto read = [](XmlReader&& r) {
            QStringList trace;
            try {
                r.enterRoot("root");
                walk(r, trace);
            } catch (const Error& e) {
                // The message goes behind everything read before the fault, so one comparison
                // covers both, and the last entry is the fault if there was one.
                trace << e.message();
            }
            return trace;
        };
        const QStringList whole = read(XmlReader(xml, u"bad"_s));
        // back() below needs at least one entry.
        ASSERT_FALSE(whole.isEmpty());
        if (c.reason)
            EXPECT_TRUE(whole.back().contains(QString::fromUtf8(c.reason)))
                << whole.back().toStdString();
        else
            EXPECT_FALSE(whole.back().contains(u"damaged"_s)) << whole.back().toStdString();
        for (const qsizetype chunk : {1, 2, 3, 5, 8})
            EXPECT_EQ(read(XmlReader(chunked(xml, chunk), u"bad"_s)), whole) << chunk;
    }
}

// Values of every length up to a few words, the quote or a '<' at each place in them.
TEST(StreamedXmlReader, ValuesOfAnyLengthEndAtTheirQuote) {
    for (int length = 0; length <= 19; ++length) {
        // -1 stands for a value without "<". Length 3 gives "vvv", "<vv", "v<v" and "vv<".
        for (int lessThan = -1; lessThan < length; ++lessThan) {
            QByteArray value(length, 'v');
            if (lessThan >= 0)
                value[lessThan] = '<';
            // The second value carries a double quote as data at its end, inside single quotes, so
            // a search for the wrong quote would cut it short by one character.
            const QByteArray xml = "<root><c a=\"" + value + "\" b='" + value + "\"'/></root>";
            for (const qsizetype chunk : {qsizetype(3), xml.size()}) {
                SCOPED_TRACE(xml.toStdString() + " by " + std::to_string(chunk));
                XmlReader r(chunked(xml, chunk), u"test"_s);
                r.enterRoot("root");
                if (lessThan >= 0) {
                    // Attribute values are checked while the start tag is read, so the fault comes
                    // from nextChild() itself, before any attribute is asked for.
                    EXPECT_THROW(r.nextChild(), Error);
                    continue;
                }
                ASSERT_TRUE(r.nextChild());
                EXPECT_EQ(r.rawAttribute("a"), value);
                EXPECT_EQ(r.rawAttribute("b"), value + '"');
                // The attributes are compared first, because skip() moves past the element they
                // belong to.
                r.skip();
                EXPECT_FALSE(r.nextChild());
            }
        }
    }
}

// Texts of every length up to a few words, a line end or a reference at each place in them.
TEST(StreamedXmlReader, TextsOfAnyLengthHaveLineEndsAndReferencesResolvedAnywhere) {
    for (int length = 1; length <= 19; ++length) {
        // The special part always has at least one "v" after it. So in the doubled text below a
        // "\r" never meets the start of the next copy, and the result is simply the expected text
        // twice.
        for (int at = 0; at < length; ++at) {
            for (const auto& [special, meant] : {std::pair<QByteArray, QString>{"\r\n", u"\n"_s},
                                                 {"\r", u"\n"_s},
                                                 {"&amp;", u"&"_s},
                                                 {"&#x41;", u"A"_s}}) {
                const QByteArray plain(length, 'v');
                // Length 3 at 1 with "&amp;" gives "v&amp;vv", to be read as "v&vv".
                const QByteArray text = plain.left(at) + special + plain.mid(at);
                const QString expected = QString::fromLatin1(plain.left(at)) + meant +
                                         QString::fromLatin1(plain.mid(at));
                const QByteArray xml = "<root><t>" + text + "</t><t>" + text + text + "</t></root>";
                for (const qsizetype chunk : {qsizetype(3), xml.size()}) {
                    SCOPED_TRACE(xml.toStdString() + " by " + std::to_string(chunk));
                    XmlReader r(chunked(xml, chunk), u"test"_s);
                    r.enterRoot("root");
                    ASSERT_TRUE(r.nextChild());
                    EXPECT_EQ(r.text(), expected);
                    // The second text is twice as long and has two places to resolve, read by the
                    // same reader after a shorter one, so nothing of the first may remain in it.
                    ASSERT_TRUE(r.nextChild());
                    EXPECT_EQ(r.text(), expected + expected);
                    EXPECT_FALSE(r.nextChild());
                }
            }
        }
    }
}

TEST(StreamedSheetRead, CellsAreTheSameAsFromTheWholePart) {
    auto app = makeApplication();
    const QByteArray package = writeXlsx(*makeSampleWorkbook(*app));
    const SharedStringsRead strings =
        readSharedStrings(packagePart(package, u"xl/sharedStrings.xml"_s));
    // Both reads get the same table of zeros, so the comparison of formats shows that the two
    // agree, not which formats the file holds.
    const std::vector<std::uint32_t> formats(64, 0);
    std::size_t cellsCompared = 0;
    for (const QString& part : packagePartNames(package)) {
        if (!part.startsWith(u"xl/worksheets/sheet"_s))
            continue;
        SCOPED_TRACE(part.toStdString());
        const QByteArray xml = packagePart(package, part);
        // Each reading goes into a workbook of its own, so a cell that one of them missed can't be
        // supplied by the other.
        auto wholeBook = app->addWorkbook();
        auto streamedBook = app->addWorkbook();
        QStringList warnings;
        readWorksheetPart(xml, part, *wholeBook->sheet(1), strings, formats, warnings);
        readWorksheetPart(chunked(xml, 3), part, *streamedBook->sheet(1), strings, formats,
                          warnings);
        const Worksheet& a = *wholeBook->sheet(1);
        const Worksheet& b = *streamedBook->sheet(1);
        cellsCompared += a.cellStore().cellCount();
        EXPECT_EQ(a.cellStore().cellCount(), b.cellStore().cellCount());
        EXPECT_EQ(a.merges(), b.merges());
        // An empty sheet has no extent and is walked as an empty rectangle. Going through the
        // cells of one sheet is enough: with equal counts, and each of them found in the other,
        // the other can't have extra ones.
        a.cellStore().forEach(a.cellStore().extent().value_or(Rect{}),
                              [&](int row, const Cell& cell) {
                                  const Cell* other = b.cellStore().find(row, cell.column);
                                  // The assertion leaves only the lambda, so the walk goes on with
                                  // the next cell after a missing one.
                                  ASSERT_NE(other, nullptr) << row << "," << cell.column;
                                  EXPECT_EQ(other->value, cell.value) << row << "," << cell.column;
                                  EXPECT_EQ(other->format, cell.format);
                                  EXPECT_EQ(other->flags, cell.flags);
                                  EXPECT_EQ(b.formulaText(row, cell.column, false),
                                            a.formulaText(row, cell.column, false));
                              });
        wholeBook->close();
        streamedBook->close();
    }
    // Fails if no part name matched or the sheets were empty, when the loop would have compared
    // nothing.
    EXPECT_GT(cellsCompared, 10u);
}

TEST(StreamedSheetRead, InlineStringsAreDecodedAndEqualTextsShareOneString) {
    // As openpyxl writes them: character references for every non-ASCII character.
    const QByteArray xml =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\">"
        "<c r=\"A1\" t=\"inlineStr\"><is><t>&#23665;&#30000; &#22826;&#37070;</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\"><is><t>&#23665;&#30000; &#22826;&#37070;</t></is></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><r><t>rich </t></r><r><rPr/><t>runs</t></r></is></c>"
        "<c r=\"D1\" t=\"inlineStr\"><is><t>line_x000D_end</t></is></c>"
        "<c r=\"E1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> padded </t></is></c>"
        "<c r=\"F1\" t=\"inlineStr\"><is><t>a<![CDATA[&b]]></t></is></c>"
        "<c r=\"G1\" t=\"inlineStr\"><is><t/></is></c>"
        "</row><row r=\"2\">"
        "<c r=\"A2\" t=\"inlineStr\"><is><t>&#23665;&#30000; &#22826;&#37070;</t></is></c>"
        "<c r=\"B2\" t=\"inlineStr\"><is><t>line_x000D_end</t></is></c>"
        "</row><row r=\"3\">" // the same in forms that the common path leaves to the general one
        "<c r=\"A3\" t=\"inlineStr\"><is><t>&#23665;&#30000; &#22826;&#37070;</t></is> </c>"
        "<c r=\"B3\"><v> 42 </v></c><c r=\"C3\"><v>4&#50;</v></c><c r=\"D3\"><v>42</v></c>"
        "</row></sheetData></worksheet>";
    auto app = makeApplication();
    auto book = app->addWorkbook();
    QStringList warnings;
    for (const qsizetype chunk : {qsizetype(2), xml.size()}) {
        Worksheet& sheet = *book->sheet(1);
        // Both passes use the same sheet, and without clearing it the second could pass on cells
        // left by the first.
        sheet.cellStore().clear();
        // The cells carry their texts inline, so the table of shared strings can be empty.
        readWorksheetPart(chunked(xml, chunk), u"sheet"_s, sheet, {}, {0}, warnings);
        // Returns a QString by value, which shares its buffer with the cell's string. Equal
        // constData() pointers below therefore mean one buffer, not just equal characters.
        const auto text = [&](int row, int column) {
            return sheet.cellStore().find(row, column)->value.text();
        };
        EXPECT_EQ(text(1, 1), u"山田 太郎"_s);
        EXPECT_EQ(text(1, 3), u"rich runs"_s);
        // "_x000D_" is the file format's escape for a carriage return. It is resolved after the
        // XML is read, so it stays "\r" and is not turned into "\n" as a bare one would be.
        EXPECT_EQ(text(1, 4), u"line\rend"_s);
        EXPECT_EQ(text(1, 5), u" padded "_s);
        EXPECT_EQ(text(1, 6), u"a&b"_s);
        // An empty "t" still makes a text cell; the comparison after this one alone would not tell
        // its type, as a null and an empty QString are equal.
        EXPECT_TRUE(sheet.cellStore().find(1, 7)->value.isText());
        EXPECT_EQ(text(1, 7), QString());
        EXPECT_EQ(text(2, 2), u"line\rend"_s);
        // One string for the equal names, not one per cell.
        EXPECT_EQ(text(1, 1).constData(), text(1, 2).constData());
        EXPECT_EQ(text(1, 1).constData(), text(2, 1).constData());
        // A3 has a blank before "</c>" and so takes the general path, which has to share its
        // strings with the common one.
        EXPECT_EQ(text(1, 1).constData(), text(3, 1).constData());
        // Three spellings of one number: blanks around it, a reference for the digit 2, and the
        // plain form.
        for (const int column : {2, 3, 4})
            EXPECT_EQ(sheet.cellStore().find(3, column)->value, Value(42)) << column;
    }
    book->close();
}

TEST(ParallelDeflate, BlocksJoinIntoOneStreamOfTheSameBytes) {
    constexpr qsizetype kBlock = 32 << 10;
    QByteArray text;
    // The text grows to at least nine blocks, with numbers that change from cell to cell, so a
    // block lost or put in the wrong place alters the bytes.
    for (int i = 0; text.size() < 9 * kBlock; ++i)
        text += "<c r=\"A" + QByteArray::number(i) + "\"><v>" +
                QByteArray::number(i * 7919 % 1013) + "</v></c>";
    // Size 0 means finish() without a single write, which must still give a valid stream. The
    // sizes around kBlock cover a last block that is one byte short, exactly full, or followed by
    // a block of one byte.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), kBlock - 1, kBlock, kBlock + 1,
                                 5 * kBlock + 17, text.size()}) {
        // One thread: the queue of two blocks fills, and the writer compresses blocks too.
        for (const int threads : {1, 3})
            for (const qsizetype piece : {qsizetype(1000), qsizetype(70000)}) {
                SCOPED_TRACE(size);
                SCOPED_TRACE(threads);
                SCOPED_TRACE(piece);
                const QByteArray data = text.first(size);
                ParallelDeflate deflate(6, kBlock, threads);
                // Pieces of 1000 fill a block only over many writes, while one of 70000 spans more
                // than two blocks. For kBlock + 1 bytes, the small pieces make 32 full writes and
                // one of 769.
                for (qsizetype at = 0; at < size; at += piece)
                    deflate.write(QByteArrayView(data).sliced(at, std::min(piece, size - at)));
                ZipWriter zip;
                zip.addDeflated(u"part.xml"_s, deflate.finish());
                // An ordinary entry behind the deflated one must still be found and read.
                zip.add(u"other.xml"_s, "<x/>");
                // The reader checks the entry's stated size and its CRC-32 against the inflated
                // bytes.
                ZipReader read(zip.finish());
                EXPECT_EQ(read.read(u"part.xml"_s), data);
                EXPECT_EQ(read.read(u"other.xml"_s), QByteArray("<x/>"));
            }
    }
}

TEST(ParallelDeflate, ASavedSheetHoldsTheXmlItWouldHaveWhole) {
    auto app = makeApplication();
    auto book = app->addWorkbook();
    Worksheet& sheet = *book->sheet(1);
    // Odd columns hold numbers and even ones text, of which there are just 37 different strings,
    // so the sheet's XML mixes values with indexes into the shared strings.
    for (int r = 1; r <= 3000; ++r)
        for (int c = 1; c <= 8; ++c)
            c % 2 ? sheet.cells(r, c).setValue(Value(r * 10 + c))
                  : sheet.cells(r, c).setLiteral(u"名前 %1"_s.arg(r % 37));
    const QByteArray package = writeXlsx(*book);
    // The sheet's XML contains string indexes, so the bytes can match only if this fresh table
    // numbers the strings in the same order as the one used for the package.
    SharedStringsWriter strings;
    const QByteArray whole = writeWorksheetPart(sheet, strings, {});
    ASSERT_GT(whole.size(), 2 * (256 << 10)); // several blocks
    EXPECT_EQ(packagePart(package, u"xl/worksheets/sheet1.xml"_s), whole);
    book->close();
}

TEST(ParallelDeflate, OtherReadersOpenALargeSavedSheet) {
    constexpr int kRows = 4000;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"large.xlsx"_s);
    {
        // The application lives only in this block, so it is gone before other programs open the
        // file.
        auto app = makeApplication();
        auto book = app->addWorkbook();
        Worksheet& sheet = *book->sheet(1);
        for (int r = 1; r <= kRows; ++r) {
            sheet.cells(r, 1).setValue(Value(r));
            for (int c = 2; c <= 8; ++c)
                sheet.cells(r, c).setLiteral(u"東京都 %1-%2"_s.arg(r % 41).arg(c));
        }
        book->saveAs(file);
        book->close();
    }
    // One arg() call fills both places marked %2. As 4000 % 41 is 23, the row begins "4000,東京都
    // 23-2,東京都 23-3".
    const QString lastRow = u"%1,東京都 %2-2,東京都 %2-3"_s.arg(kRows).arg(kRows % 41);
    QProcess python;
    // testzip() reads every entry and checks its CRC-32, which needs nothing beyond Python itself.
    // Without openpyxl the script ends with code 0 and prints nothing; a failed assertion or load
    // ends it with another code and a message on standard error.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys, zipfile\n"
                  "z = zipfile.ZipFile(sys.argv[1])\n"
                  "assert z.testzip() is None, 'a bad CRC'\n"
                  "try:\n"
                  "    import openpyxl\n"
                  "except ImportError:\n"
                  "    sys.exit(0)\n"
                  "rows = list(openpyxl.load_workbook(sys.argv[1], read_only=True).active"
                  ".iter_rows(values_only=True))\n"
                  "print(len(rows), ','.join(str(v) for v in rows[-1][:3]))\n"_s,
                  file});
    // Also false if Python could not be started, so a missing interpreter fails the test and
    // doesn't skip it.
    ASSERT_TRUE(python.waitForFinished(300000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    if (!printed.isEmpty()) { // empty without openpyxl
        EXPECT_EQ(printed, u"%1 %2"_s.arg(kRows).arg(lastRow));
    }

    // The skip comes after the Python checks, so these count even without LibreOffice: a failure
    // there is still reported.
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString folder = dir.filePath(u"lo"_s);
    const QString log = testsupport::convertWithLibreOffice(
        {file}, u"csv:Text - txt - csv (StarCalc):44,34,76"_s, folder);
    QFile csv(folder + u"/large.csv"_s);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << log.toStdString();
    // Trimming removes the last line end, which would otherwise add an empty line to the count.
    const QStringList lines = QString::fromUtf8(csv.readAll()).trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), kRows);
    // Only the start is compared, because the line goes on with columns 4 to 8.
    EXPECT_TRUE(lines.back().startsWith(lastRow)) << lines.back().toStdString();
}

// Parsed directly (a small part) or a few chunks ahead on another thread (a large one): either way
// the part's checksum is checked, also when the parser has stopped before the inflater's end.
TEST(StreamedSheetRead, ADamagedSheetPartIsRefusedAsDamaged) {
    auto app = makeApplication();
    for (const int rows : {20, 20000}) {
        SCOPED_TRACE(rows);
        auto book = app->addWorkbook();
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 4; ++c)
                book->sheet(1)->cells(r, c).setValue(Value(r * 4 + c));
        const QByteArray good = writeXlsx(*book);
        book->close();
        // Makes sure that the two row counts really lie on either side of 1 MiB, so that both ways
        // of reading are tested.
        EXPECT_EQ(packagePart(good, u"xl/worksheets/sheet1.xml"_s).size() > (1 << 20), rows > 1000);
        // The sheet's entry in the central directory, which the reader trusts: its CRC-32 at 16.
        const QByteArray name = "xl/worksheets/sheet1.xml";
        // The central directory follows all entries, so the last occurrence of the name is the one
        // there. The fixed part of a directory record is 46 bytes long and stands right before the
        // name; the signature check below confirms the position.
        const qsizetype entry = good.lastIndexOf(name) - 46;
        ASSERT_GT(entry, 0);
        ASSERT_EQ(good.mid(entry, 4), QByteArray("PK\x01\x02"));
        QByteArray badChecksum = good;
        // XOR with a value other than zero changes the byte whatever it was, so the stored
        // checksum can't stay right by chance.
        badChecksum[entry + 16] = char(badChecksum[entry + 16] ^ 0x5A);
        // A byte in the middle of the sheet's compressed data.
        QByteArray badData = good;
        // The first occurrence of the name is in the entry's local header, with the data after it.
        // The distance grows with the package, so in the large one the change comes well after the
        // start.
        const qsizetype data = good.indexOf(name) + name.size() + 40 + good.size() / 8;
        badData[data] = char(badData[data] ^ 0xFF);
        // With the wrong checksum the data still inflates and parses to the end, so only the
        // comparison of checksums can find the damage. With the changed data, the inflater or the
        // parser may stumble first.
        const std::pair<const char*, QByteArray> cases[] = {{"checksum", badChecksum},
                                                            {"data", badData}};
        for (const auto& [what, bad] : cases) {
            SCOPED_TRACE(what);
            try {
                readXlsx(*app, bad);
                ADD_FAILURE() << "a damaged part was read";
            } catch (const Error& e) {
                // Whichever step notices the damage, the message has to call the part damaged, and
                // not report just the XML fault that resulted from it.
                EXPECT_TRUE(e.message().contains(u"damaged"_s)) << e.message().toStdString();
            }
        }
    }
}
