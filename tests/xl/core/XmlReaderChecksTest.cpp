#include "xl/core/Error.h"
#include "xl/core/XmlReader.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// A source that hands the reader one byte a call, so that every token meets a buffer's end.
XmlReader::Source byteByByte(const QByteArray& xml) {
    return [xml, at = qsizetype(0)](char* buffer, qsizetype size) mutable -> qsizetype {
        if (at >= xml.size() || size < 1)
            return 0;
        buffer[0] = xml[at++];
        return 1;
    };
}

// Reads every element of `xml` and the text of every leaf; the fault's message, empty when the
// part reads.
QString readAll(const QByteArray& xml, XmlChecks checks) {
    try {
        XmlReader r(QByteArrayView(xml), u"part"_s, checks);
        r.enterRoot("r");
        int depth = 1;
        while (depth > 0) {
            if (!r.nextChild()) {
                --depth;
                continue;
            }
            if (r.is("t"))
                (void)r.text();
            else
                ++depth;
        }
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

} // namespace

// The faults that only a reader checking the part whole finds: the package's reader passes them,
// as it always has, since it checks what it reads at the speed of the largest sheets.
TEST(XmlReader, FindsInWhatItPassesTheFaultsOnlyAWholeCheckFinds) {
    const std::vector<std::pair<const char*, QByteArray>> faults = {
        {"an undeclared prefix", "<r><q:a/></r>"},
        {"an attribute's undeclared prefix", "<r><a q:b=\"1\"/></r>"},
        {"a prefix past the element declaring it", "<r><q:a xmlns:q=\"urn:q\"/><q:b/></r>"},
        {"an attribute given twice", "<r><a b=\"1\" b=\"2\"/></r>"},
        {"attributes without a blank between them", "<r><a b=\"1\"c=\"2\"/></r>"},
        {"an entity never declared, in an attribute not read", "<r><a b=\"&e;\"/></r>"},
        {"an entity never declared, in text skipped", "<r><a>&e;</a></r>"},
        {"a character reference to a control", "<r><t>&#1;</t></r>"},
        {"an upper-case hexadecimal reference", "<r><t>&#X41;</t></r>"},
        {"a control byte", "<r><a>\x01</a></r>"},
        {"bytes that are not UTF-8", "<r><a>\xE3\x81</a></r>"},
        {"an encoding the reader does not know",
         "<?xml version=\"1.0\" encoding=\"no-such-code\"?><r/>"},
    };
    for (const auto& [label, xml] : faults) {
        EXPECT_EQ(readAll(xml, XmlChecks::OnTheWay), QString()) << label;
        const QString why = readAll(xml, XmlChecks::WellFormed);
        EXPECT_TRUE(why.startsWith(u"The file is damaged: part \"part\", line 1: "))
            << label << ": " << why.toStdString();
    }
}

// The whole check passes plain ASCII by blocks of bytes: a fault or an allowed byte of another
// kind is told apart wherever it stands in a block.
TEST(XmlReader, AWholeCheckTellsEachByteWhereverItStands) {
    const std::vector<std::pair<QByteArray, bool>> bytes = {
        {"\x01", false},        {"\x1F", false},     {"\x80", false},
        {"\xE3\x81", false},    {"\xC0\xAF", false}, {"\xEF\xBF\xBE", false},
        {"\t", true},           {"\n", true},        {"\x7F", true},
        {"\xE3\x81\x82", true}, {"\xC3\xA9", true},  {"\xF0\x9F\x98\x80", true},
    };
    const QByteArray plain(40, 'x');
    for (const auto& [inserted, allowed] : bytes) {
        for (qsizetype at = 0; at <= plain.size(); ++at) {
            const QByteArray xml = "<r><a>" + plain.first(at) + inserted + plain.sliced(at) +
                                   "</a><b>" + plain.first(at % 17) + "</b></r>";
            EXPECT_EQ(readAll(xml, XmlChecks::WellFormed).isEmpty(), allowed)
                << inserted.toHex().toStdString() << " at " << at;
        }
    }
}

// What the whole check allows: a namespace declared twice alike, the xml prefix, prefixes in
// scope, and whatever follows the root element, which no reader looks at.
TEST(XmlReader, AWholeCheckPassesWhatXmlAllows) {
    const QByteArray xml = "<r xmlns:p=\"urn:p\" xmlns:p=\"urn:p\"><p:a xml:lang=\"ja\"/>"
                           "<q:b xmlns:q=\"urn:q\"><q:c q:d=\"1\"/></q:b><t>&#x3042;</t></r>"
                           "\x01\xFF<not xml";
    EXPECT_EQ(readAll(xml, XmlChecks::WellFormed), QString());
}

TEST(XmlReader, HonoursTheDeclaredEncodingOfAPartReadWhole) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"caf\xE9\">"
                           "<t>\xE9t\xE9</t></r>";
    XmlReader r(QByteArrayView(xml), u"part"_s, XmlChecks::WellFormed);
    r.enterRoot("r");
    EXPECT_EQ(r.attribute("a"), u"café"_s);
    ASSERT_TRUE(r.nextChild());
    EXPECT_EQ(r.leafText(), u"été"_s);
}

TEST(XmlReader, FindsAnAttributeByItsNamespaceUnderAnyPrefix) {
    const QByteArray xml = "<r xmlns:a=\"urn:one\"><e a:id=\"1\" id=\"plain\" xmlns:b=\"urn:two\" "
                           "b:id=\"2\"/><f xmlns:a=\"urn:two\" a:id=\"3\"/></r>";
    XmlReader r(QByteArrayView(xml), u"part"_s, XmlChecks::WellFormed);
    r.enterRoot("r");
    ASSERT_TRUE(r.nextChild());
    EXPECT_EQ(r.attribute("urn:one", "id"), u"1"_s);
    EXPECT_EQ(r.attribute("urn:two", "id"), u"2"_s);
    EXPECT_TRUE(r.attribute("urn:three", "id").isNull());
    r.skip();
    ASSERT_TRUE(r.nextChild()); // the inner declaration of "a" hides the root's
    EXPECT_TRUE(r.attribute("urn:one", "id").isNull());
    EXPECT_EQ(r.attribute("urn:two", "id"), u"3"_s);
}

TEST(XmlReader, LeafTextRefusesAnElementInside) {
    const QByteArray xml = "<r><t>a<![CDATA[<b>]]>c</t><t/><t>x<b/>y</t></r>";
    XmlReader r(QByteArrayView(xml), u"part"_s, XmlChecks::WellFormed);
    r.enterRoot("r");
    ASSERT_TRUE(r.nextChild());
    EXPECT_EQ(r.leafText(), u"a<b>c"_s);
    ASSERT_TRUE(r.nextChild());
    EXPECT_EQ(r.leafText(), QString());
    ASSERT_TRUE(r.nextChild());
    EXPECT_THROW((void)r.leafText(), Error);
}

// A part's own message for its faults, with the line they stand on.
TEST(XmlReader, SaysWhyInThePartsOwnWords) {
    const auto message = [](const QString& part, int line, const QString& why) {
        return u"%1 %2 %3"_s.arg(part).arg(line).arg(why);
    };
    const QByteArray xml = "<r>\n<a>\n</b></r>";
    XmlReader r(QByteArrayView(xml), u"drawing"_s, XmlChecks::WellFormed, message);
    try {
        r.enterRoot("r");
        while (r.nextChild())
            r.skip();
        ADD_FAILURE() << "the mismatched end tag was read";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"drawing 3 the end tag"_s))
            << e.message().toStdString();
    }
}

// XML reads every line end as a line feed before anything else: a carriage return and line feed
// in an attribute value is one blank, and one inside a character data section one line feed.
// A mend: docs/decisions.md, "One XML reader and writer for the package and the drawing".
TEST(XmlReader, ReadsALineEndAsOneLineFeedEverywhere) {
    const QByteArray xml = "<r a=\"x\r\ny\ry\"><t><![CDATA[1\r\n2\r3]]></t></r>";
    for (const XmlChecks checks : {XmlChecks::OnTheWay, XmlChecks::WellFormed}) {
        XmlReader r(QByteArrayView(xml), u"part"_s, checks);
        r.enterRoot("r");
        EXPECT_EQ(r.attribute("a"), u"x y y"_s);
        ASSERT_TRUE(r.nextChild());
        EXPECT_EQ(r.text(), u"1\n2\n3"_s);
    }
}

// A tag's attributes in the forms a quick reading takes (a plain name, '="', the value, '"')
// beside those it leaves to the general one (a prefix, single quotes, blanks around '=', a
// declaration), read from a part given whole and from one streamed a byte at a time, so that
// every attribute also runs past the reader's window.
TEST(XmlReader, AttributesReadTheSameInEveryFormWholeOrStreamed) {
    const QByteArray xml =
        "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><e a=\"1\" b='2' c = \"3\" p:d=\"4\" "
        "e=\"&amp;\" f=\"\" g=\"x'y\" h='x\"y' i=\"\xE6\x96\x99\"/></r>";
    const std::pair<const char*, QByteArray> expected[] = {
        {"a", "1"},   {"b", "2"},     {"c", "3"},
        {"d", "4"},   {"e", "&amp;"}, {"f", ""},
        {"g", "x'y"}, {"h", "x\"y"},  {"i", "\xE6\x96\x99"},
    };
    const auto check = [&](XmlReader& r) {
        r.enterRoot("r");
        EXPECT_EQ(r.rawAttribute("xmlns"), QByteArrayView("urn:d"));
        EXPECT_EQ(r.rawAttribute("xmlns:p"), QByteArrayView("urn:p"));
        ASSERT_TRUE(r.nextChild());
        for (const auto& [name, value] : expected) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(r.hasAttribute(name));
            EXPECT_EQ(r.rawAttribute(name).toByteArray(), value);
        }
        EXPECT_EQ(r.attribute("e"), u"&"_s);
        EXPECT_TRUE(r.isEmptyElement());
        r.skip();
        EXPECT_FALSE(r.nextChild());
    };
    XmlReader whole(xml, u"whole"_s);
    check(whole);
    XmlReader streamed(byteByByte(xml), u"streamed"_s);
    check(streamed);
}

// The faults of an attribute stay faults on the quick reading's way, whole or streamed.
TEST(XmlReader, RefusesAMalformedAttributeInAnyForm) {
    for (const char* bad : {"<r a=\"<\"/>", "<r a=\"1/>", "<r a=\"1\"", "<r a=1/>", "<r =\"1\"/>",
                            "<r a=\"1\"b=\"<\"/>"}) {
        SCOPED_TRACE(bad);
        const QByteArray xml(bad);
        XmlReader whole(xml, u"whole"_s);
        EXPECT_THROW(
            {
                whole.enterRoot("r");
                whole.skip();
            },
            Error);
        XmlReader streamed(byteByByte(xml), u"streamed"_s);
        EXPECT_THROW(
            {
                streamed.enterRoot("r");
                streamed.skip();
            },
            Error);
    }
}

// Text taken whole reads as the general decoder reads it, whatever the length of the plain ASCII
// run before and after a reference, a multibyte character or a line end (the runs are read many
// bytes at a time).
TEST(XmlReader, TextReadsTheSameWhereverItsPlainRunsEnd) {
    const QByteArray stops[] = {"&amp;",
                                "&quot;",
                                "&lt;&gt;",
                                "\xE6\x96\x99",
                                "\xC3\xA9",
                                "\xF0\x9F\x98\x80",
                                "\r\n",
                                "\r",
                                "&apos;&quot;&quot;",
                                "\xEF\xBD\xB1\xEF\xBE\x9F\xE6\x96\x99", // half-width kana
                                "&#65;"};
    // What the text says, its references and line ends resolved by hand.
    const auto resolved = [](QByteArray text) {
        text.replace("\r\n", "\n").replace('\r', '\n').replace("&#65;", "A");
        text.replace("&quot;", "\"").replace("&apos;", "'").replace("&lt;", "<");
        return QString::fromUtf8(text.replace("&gt;", ">").replace("&amp;", "&"));
    };
    for (int before = 0; before <= 40; ++before) {
        for (const QByteArray& stop : stops) {
            for (int after : {0, 1, 7, 8, 15, 16, 17, 33}) {
                const QByteArray text =
                    QByteArray(before, 'a') + stop + QByteArray(after, 'B') + stop;
                SCOPED_TRACE(text.toStdString());
                const QByteArray xml = "<c><f>" + text + "</f></c>";
                XmlReader steps(xml, u"steps"_s);
                steps.enterRoot("c");
                ASSERT_TRUE(steps.nextChild());
                const QString expected = steps.text();
                XmlReader quick(xml, u"quick"_s);
                quick.enterRoot("c");
                QString formula;
                ASSERT_TRUE(quick.plainChildText("<f>", "</f>", formula));
                EXPECT_EQ(formula, expected);
                EXPECT_EQ(formula, resolved(text));
                EXPECT_FALSE(quick.nextChild());
                // Already resolved bytes: "&" and a carriage return stand for themselves.
                EXPECT_EQ(XmlReader::utf16(text), QString::fromUtf8(text));
            }
        }
    }
}

// An end tag ends the open element only with its very name, whether it is the name and '>' at
// once or has blanks before its '>', whole or streamed.
TEST(XmlReader, AnEndTagMatchesOnlyTheOpenElementsName) {
    const auto read = [](const QByteArray& xml, bool streamed) -> QString {
        try {
            XmlReader r =
                streamed ? XmlReader(byteByByte(xml), u"part"_s) : XmlReader(xml, u"part"_s);
            r.enterRoot("r");
            int elements = 0;
            while (r.nextChild()) {
                ++elements;
                r.skip();
            }
            return QString::number(elements);
        } catch (const Error& e) {
            return e.message();
        }
    };
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        EXPECT_EQ(read("<r><a></a ><b/><x:c xmlns:x=\"u\"><d></d></x:c><ab>t</ab></r>", streamed),
                  u"4"_s);
        for (const char* bad : {"<r><a></ab></r>", "<r><ab></a></r>", "<r><a></b></r>",
                                "<r><x:a xmlns:x=\"u\"></a></r>", "<r><a></a"}) {
            SCOPED_TRACE(bad);
            EXPECT_FALSE(read(bad, streamed).front().isDigit());
        }
    }
}

// A number attribute reads as the general conversion reads it, blanks around it allowed; what is
// not a number is refused.
TEST(XmlReader, NumberAttributesReadAsTheGeneralConversionReadsThem) {
    const struct {
        const char* text;
        double value;
    } numbers[] = {
        {"20", 20},
        {"0", 0},
        {"007", 7},
        {"123456789", 123456789},
        {"1234567890", 1234567890},
        {"20.5", 20.5},
        {"-3", -3},
        {" 15 ", 15},
        {"1e3", 1000},
        {"99999999999999999999", 1e20},
    };
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.text);
        const QByteArray xml = "<r n=\"" + QByteArray(n.text) + "\"/>";
        XmlReader r(QByteArrayView(xml), u"part"_s, XmlChecks::OnTheWay);
        r.enterRoot("r");
        EXPECT_EQ(r.doubleAttribute("n", -1), n.value);
    }
    for (const char* bad : {"2x", "+", "1 2", "12345678a", "-", "4-"}) {
        SCOPED_TRACE(bad);
        const QByteArray xml = "<r n=\"" + QByteArray(bad) + "\"/>";
        XmlReader r(QByteArrayView(xml), u"part"_s, XmlChecks::OnTheWay);
        r.enterRoot("r");
        EXPECT_THROW((void)r.doubleAttribute("n"), Error);
    }
}
