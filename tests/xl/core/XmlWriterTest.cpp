#include "xl/core/XmlWriter.h"

#include "xl/core/Error.h"
#include "xl/core/XmlReader.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

TEST(XmlWriter, EscapesWhatXmlCannotHoldAndReadsItBack) {
    const QString texts[] = {
        u"plain"_s,
        u"<&>\"'"_s,
        u"日本語のテキスト"_s,
        u"tab\tnew\nline\r"_s,
        u"bell\x07 and nul-like \x01"_s,
        u"_x0041_ stays literal"_s,
        u"emoji 😀 pair"_s,
        u" leading and trailing "_s,
    };
    for (const QString& text : texts) {
        XmlWriter w;
        w.start("root");
        w.attribute("a", text);
        w.endStart();
        w.textElement("t", text);
        w.stringElement("s", text);
        w.end("root");
        XmlReader r(w.bytes(), u"test"_s);
        r.enterRoot("root");
        EXPECT_EQ(decodeEscapes(r.attribute("a")), text) << text.toStdString();
        ASSERT_TRUE(r.nextChild());
        EXPECT_EQ(decodeEscapes(r.text()), text) << text.toStdString();
        ASSERT_TRUE(r.nextChild());
        EXPECT_EQ(decodeEscapes(r.text()), text) << text.toStdString();
    }
}

TEST(XmlWriter, WritesEscapesInTheirExactForm) {
    QString text = u"a<b>&\"\t\n\r\x01_x0041_é😀"_s;
    text += QChar(0xFFFE);
    text += QChar(0xD800); // a lone surrogate
    XmlWriter w;
    w.start("r");
    w.attribute("a", text);
    w.endStart();
    w.text(text);
    w.end("r");
    const QByteArray tail = "_x0001__x005F_x0041_\xC3\xA9\xF0\x9F\x98\x80_xFFFE_\xEF\xBF\xBD";
    EXPECT_EQ(w.bytes(), "<r a=\"a&lt;b&gt;&amp;&quot;&#9;&#10;&#13;" + tail +
                             "\">a&lt;b&gt;&amp;&quot;\t\n&#13;" + tail + "</r>");
}

// Markup without the format's escapes (a drawing) keeps "_x0041_" as written and leaves out
// what XML cannot hold, so that what it reads back is the text less those characters.
TEST(XmlWriter, WritesPlainXmlWithoutTheFormatsEscapes) {
    QString text = u"a<b>&\"\t\n\r\x01_x0041_é😀"_s;
    text += QChar(0xFFFE);
    text += QChar(0xD800); // a lone surrogate
    XmlWriter w(XmlEscapes::Xml);
    w.start("r");
    w.attribute("a", text);
    w.endStart();
    w.text(text);
    w.end("r");
    const QByteArray tail = "_x0041_\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD";
    EXPECT_EQ(w.bytes(), "<r a=\"a&lt;b&gt;&amp;&quot;&#9;&#10;&#13;" + tail +
                             "\">a&lt;b&gt;&amp;&quot;\t\n&#13;" + tail + "</r>");
}

// Elements written by nested calls: one closed with nothing inside is written empty, text
// elements are never, and the document's end closes what is still open.
TEST(NestedXmlWriter, WritesEmptyElementsAndClosesWhatIsOpen) {
    NestedXmlWriter w(XmlEscapes::Xml);
    w.startElement("p:a");
    w.attribute("xmlns:p", "urn:p");
    w.startElement("p:b");
    w.attribute("n", 7LL);
    w.endElement();
    w.emptyElement("p:c");
    w.attribute("t", u"x_x0041_"_s);
    w.textElement("p:t", u""_s);
    w.textElement("p:n", -12LL);
    w.startElement("p:d");
    w.startElement("p:e");
    w.textElement("p:t", u"1<2"_s);
    EXPECT_EQ(w.endDocument(),
              QByteArray(kXmlDeclaration) +
                  "<p:a xmlns:p=\"urn:p\"><p:b n=\"7\"/><p:c t=\"x_x0041_\"/><p:t></p:t>"
                  "<p:n>-12</p:n><p:d><p:e><p:t>1&lt;2</p:t></p:e></p:d></p:a>\n");
}

// Past the room the writer keeps ahead, and through a sink that takes the bytes in pieces: what
// arrives is what a writer holding everything writes.
TEST(XmlWriter, GrowsAndHandsOnEveryByteInOrder) {
    const auto write = [](XmlWriter& w) {
        w.start("r");
        w.endStart();
        for (int i = 0; i < 20000; ++i) {
            w.start("c");
            w.attribute("n", i);
            w.endStart();
            w.text(QString(i % 300, QChar(u'a' + i % 26)) + u"&é"_s);
            w.end("c");
            w.flushIfFull();
        }
        w.end("r");
    };
    XmlWriter whole;
    write(whole);
    const QByteArray expected = whole.take();
    ASSERT_GT(expected.size(), 3 << 20);
    ASSERT_TRUE(expected.endsWith("&amp;\xC3\xA9</c></r>"));
    QByteArray received;
    XmlWriter pieces;
    pieces.setSink([&received](QByteArrayView bytes) { received.append(bytes); }, 1000);
    write(pieces);
    pieces.flush();
    EXPECT_EQ(received, expected);
}

// A writer used as a room for escaping, one text after another: clear() forgets what it holds,
// also after bytes() was asked and after it grew, and size() counts what bytes() gives.
TEST(XmlWriter, ClearedWriterHoldsOnlyWhatIsWrittenAfter) {
    XmlWriter w;
    w.text(u"a<b"_s);
    EXPECT_EQ(w.size(), 6);
    EXPECT_EQ(w.bytes(), QByteArray("a&lt;b"));
    w.clear();
    EXPECT_EQ(w.size(), 0);
    w.text(QString(100000, u'&'));
    EXPECT_EQ(w.size(), 500000);
    w.clear();
    w.text(u"\"日本\""_s);
    EXPECT_EQ(w.bytes(), QByteArray("&quot;\xe6\x97\xa5\xe6\x9c\xac&quot;"));
    EXPECT_EQ(w.size(), w.bytes().size());
}

TEST(XmlWriter, NumbersReadBackExactly) {
    for (double d : {0.0, 1.0, -0.125, 0.1 + 0.2, 1e-12, 123456789012345.0, 1.7976931348623157e308})
        EXPECT_EQ(formatDouble(d).toDouble(), d);
    EXPECT_EQ(formatDouble(42), QByteArray("42"));
}

// Whole numbers take a quicker way to their digits; the text must stay the shortest form, which
// from 100000 on may be the exponent's ("1e+05").
// Whole numbers below 10^15 in their digits, as the spreadsheet application writes them (the
// shortest form writes 100000 as 1e+05, which readers take for a fraction); other numbers in the
// shortest form. Each reads back as the same double.
TEST(XmlWriter, NumbersAreWrittenWithoutAnExponentWhereTheApplicationWritesNone) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {-0.0, "-0"},
        {0.0, "0"},
        {7.0, "7"},
        {-7.0, "-7"},
        {99999.0, "99999"},
        {100000.0, "100000"},
        {-100000.0, "-100000"},
        {1000000.0, "1000000"},
        {123456.0, "123456"},
        {2147483648.0, "2147483648"},
        {46371.0, "46371"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1e+15"},
        {99999.5, "99999.5"},
        {0.1, "0.1"},
        {1e-05, "1e-05"},
        {13.470000267028809, "13.470000267028809"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray written = formatDouble(c.number);
        EXPECT_EQ(written, QByteArray(c.text));
        double back = 0;
        std::from_chars(written.constData(), written.constData() + written.size(), back);
        EXPECT_EQ(std::signbit(back), std::signbit(c.number));
        EXPECT_EQ(back, c.number);
    }
}

// A row's height (single precision) is written as read, not as the double it widens to.
TEST(XmlWriter, SinglePrecisionValuesAreWrittenInTheirOwnShortestForm) {
    XmlWriter w;
    w.start("row");
    w.attribute("ht", 13.47f);
    w.attribute("dy", 409.5f);
    w.endEmpty();
    EXPECT_EQ(w.take(), QByteArray("<row ht=\"13.47\" dy=\"409.5\"/>"));
}

TEST(XmlReader, RefusesDocumentTypeDeclarations) {
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a "
                              "\"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                              "<r>&b;</r>";
    XmlReader r(laughs, u"evil"_s);
    EXPECT_THROW(r.enterRoot("r"), xl::Error);
}

// A captured element repeats the root's namespace declarations that it uses and does not make
// itself: in names, and in the prefix lists of markup compatibility.
TEST(XmlReader, CapturesRepeatOnlyTheDeclarationsTheyUse) {
    const QByteArray xml =
        "<root xmlns=\"urn:x\" xmlns:r=\"urn:r\" xmlns:mc=\"urn:mc\" xmlns:x14=\"urn:x14\">"
        "<a r:id=\"1\"/>"
        "<b><c:chart xmlns:c=\"urn:c\" xmlns:r=\"urn:r\" r:id=\"2\"/></b>"
        "<mc:AlternateContent><mc:Choice Requires=\"x14\"/></mc:AlternateContent>"
        "<d mc:Ignorable=\"x14\"/></root>";
    XmlReader r(xml, u"test"_s);
    r.enterRoot("root");
    QList<QByteArray> captured;
    while (r.nextChild())
        captured << r.capture();
    EXPECT_EQ(
        captured,
        (QList<QByteArray>{
            "<a xmlns=\"urn:x\" xmlns:r=\"urn:r\" r:id=\"1\"/>",
            "<b xmlns=\"urn:x\"><c:chart xmlns:c=\"urn:c\" xmlns:r=\"urn:r\" r:id=\"2\"/></b>",
            "<mc:AlternateContent xmlns:mc=\"urn:mc\" xmlns:x14=\"urn:x14\"><mc:Choice "
            "Requires=\"x14\"/></mc:AlternateContent>",
            "<d xmlns=\"urn:x\" xmlns:mc=\"urn:mc\" xmlns:x14=\"urn:x14\" "
            "mc:Ignorable=\"x14\"/>"}));
}

TEST(XmlReader, WalksNestedAndEmptyElements) {
    const QByteArray xml =
        "<?xml version=\"1.0\"?><!-- note --><root xmlns=\"urn:x\" xmlns:p=\"urn:p\">"
        "<a k='1'><b/><c>t<![CDATA[<raw>]]>&amp;</c></a><p:d/>"
        "<e>  <f>x</f>  </e><g></g></root>";
    XmlReader r(xml, u"test"_s);
    r.enterRoot("root");
    QStringList seen;
    while (r.nextChild()) {
        seen << QString::fromUtf8(r.name());
        if (r.is("a")) {
            EXPECT_EQ(r.intAttribute("k"), 1);
            ASSERT_TRUE(r.nextChild());
            EXPECT_TRUE(r.is("b"));
            r.skip();
            ASSERT_TRUE(r.nextChild());
            EXPECT_EQ(r.text(), u"t<raw>&");
            EXPECT_FALSE(r.nextChild());
        } else if (r.is("d")) {
            // The root's declarations it uses repeated, and no other (docs/decisions.md, "A
            // save writes back what it read unchanged").
            EXPECT_EQ(r.capture(), QByteArray("<p:d xmlns:p=\"urn:p\"/>"));
        } else if (r.is("e")) {
            EXPECT_EQ(r.text(), u"  x  ");
        } else {
            r.skip();
        }
    }
    EXPECT_EQ(seen, (QStringList{u"a"_s, u"d"_s, u"e"_s, u"g"_s}));
}

// A text read at once into UTF-16 is the text that decoding its bytes gives, also where the bytes
// are no UTF-8 or hold what the one-pass decoding leaves to the general one; the same for bytes
// already resolved.
TEST(XmlReader, TextIsItsBytesDecoded) {
    const QByteArray contents[] = {
        "plain ASCII longer than a word",
        "INDEX(\xE6\x96\x99\xE7\x90\x86\xE9\x9B\x86\xE8\xA8\x88,1,2)", // 料理集計
        "IF(a&lt;&gt;&quot;&quot;,b&amp;&apos;c&apos;,&quot;\xEF\xBC\xAF\xEF\xBC\xAE&quot;)",
        "&#x41;&#66; numeric",
        "line\r\nend\rtwo",
        "\xC3\xA9 and \xF0\x9F\x98\x80 pair",
        "\xEF\xBB\xBFmark first",
        "mark \xEF\xBB\xBF inside",
        "non \xEF\xBF\xBE character \xF0\x9F\xBF\xBF",
        "lone \xC3 byte",
        "overlong \xE0\x80\x80 and \xC0\xAF",
        "surrogate \xED\xA0\x80",
        "beyond \xF4\x90\x80\x80",
        "cut at the end \xE3\x81",
        "\x80 continuation first",
        "edges \xE0\xA0\x80 \xE1\x80\x80 \xEC\xBF\xBF \xED\x9F\xBF \xEF\xBF\xBD \xE1\x80",
        // The full- and half-width forms (U+FF00 to U+FFBF) and the rows beside them.
        "width \xEF\xBC\x80 \xEF\xBD\xB6\xEF\xBE\x9F \xEF\xBE\xBF \xEF\xBB\xBF \xEF\xBF\x80 "
        "\xEF\xB7\x90 \xEF\xBC \xEF\xBD\xC0 \xEF\xBE",
        "",
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toStdString());
        const QByteArray xml = "<r><t>" + content + "</t></r>";
        XmlReader bytes(xml, u"test"_s);
        bytes.enterRoot("r");
        ASSERT_TRUE(bytes.nextChild());
        const QString expected = QString::fromUtf8(bytes.textBytes());
        XmlReader r(xml, u"test"_s);
        r.enterRoot("r");
        ASSERT_TRUE(r.nextChild());
        EXPECT_EQ(r.text(), expected);
        EXPECT_FALSE(r.nextChild()); // the element is consumed
        // Bytes already resolved: "&" and a carriage return stand for themselves.
        EXPECT_EQ(XmlReader::utf16(content), QString::fromUtf8(content));
    }
}

// A child taken whole reads as the child read step by step; another form is left to those steps,
// and a fault in its text is reported where the steps report it.
TEST(XmlReader, PlainChildrenReadAsTheirSteps) {
    const QByteArray xml = "<c><f>IF(a&lt;&gt;&quot;\xE6\x96\x99&quot;,1)</f><v>12.5</v></c>";
    XmlReader r(xml, u"test"_s);
    r.enterRoot("c");
    QString formula;
    ASSERT_TRUE(r.plainChildText("<f>", "</f>", formula));
    EXPECT_EQ(formula, u"IF(a<>\"料\",1)"_s);
    EXPECT_EQ(r.plainChild("<v>", "</v>"), QByteArrayView("12.5"));
    EXPECT_FALSE(r.nextChild());

    for (const QByteArray& other :
         {QByteArray("<c><f t=\"shared\" si=\"0\">A1</f><v>&amp;</v></c>"),
          QByteArray("<c><f>a\r\nb</f><v>x\ry</v></c>"), QByteArray("<c><f/><v/></c>")}) {
        SCOPED_TRACE(other.toStdString());
        XmlReader steps(other, u"test"_s);
        steps.enterRoot("c");
        ASSERT_TRUE(steps.nextChild());
        const QString stepFormula = steps.text();
        ASSERT_TRUE(steps.nextChild());
        const QByteArray stepValue = steps.textBytes().toByteArray();
        XmlReader whole(other, u"test"_s);
        whole.enterRoot("c");
        QString wholeFormula;
        if (whole.plainChildText("<f>", "</f>", wholeFormula)) {
            EXPECT_EQ(wholeFormula, stepFormula);
        } else {
            ASSERT_TRUE(whole.nextChild()); // nothing was consumed
            EXPECT_EQ(whole.text(), stepFormula);
        }
        if (const QByteArrayView value = whole.plainChild("<v>", "</v>"); !value.isNull()) {
            EXPECT_EQ(value, stepValue);
        } else {
            ASSERT_TRUE(whole.nextChild());
            EXPECT_EQ(whole.textBytes(), stepValue);
        }
        EXPECT_FALSE(whole.nextChild());
    }

    const QByteArray bad = "<c><f>a\n&bogus;</f></c>";
    const auto failure = [&](bool whole) -> QString {
        XmlReader b(bad, u"bad"_s);
        b.enterRoot("c");
        try {
            QString text;
            if (whole)
                b.plainChildText("<f>", "</f>", text);
            else if (b.nextChild())
                text = b.text();
        } catch (const xl::Error& e) {
            return e.message();
        }
        return {};
    };
    EXPECT_FALSE(failure(false).isEmpty());
    EXPECT_EQ(failure(true), failure(false));
}

TEST(XmlReader, ANameWithANulByteIsNotTheNameBeforeIt) {
    // The name is compared with a literal: a NUL inside it must not read past the literal's end.
    const QByteArray xml("<ws\0xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx/>", 46);
    XmlReader r(xml, u"test"_s);
    EXPECT_THROW(r.enterRoot("ws"), xl::Error);
}

TEST(XmlReader, RefusesMalformedDocuments) {
    for (const char* bad : {"<r><a></b></r>", "<r><a>", "<r a=1/>", "<r a=\"<\"/>", "<r", "",
                            "<r><!ENTITY x \"y\"></r>"}) {
        SCOPED_TRACE(bad);
        XmlReader r(bad, u"bad"_s);
        EXPECT_THROW(
            {
                r.enterRoot("r");
                while (r.nextChild())
                    r.skip();
            },
            xl::Error);
    }
    for (const char* bad :
         {"<r>&bogus;</r>", "<r>&#0;</r>", "<r>&#xD800;</r>", "<r>&amp</r>", "<r>&#x110000;</r>"}) {
        SCOPED_TRACE(bad);
        XmlReader r(bad, u"bad"_s);
        r.enterRoot("r");
        EXPECT_THROW((void)r.text(), xl::Error);
    }
}

// The one-pass lookup a hot loop uses finds what the lookup by name finds: absent, empty,
// prefixed, padded and repeated attributes.
TEST(XmlReader, AttributesReadInOnePassAreThoseReadOneByOne) {
    const QByteArray xml = "<r xmlns:p=\"urn:p\"><c p:r=\"B2\" s=\" 3 \" t=\"\" s=\"9\" "
                           "ph = '1'/><c/><c x:y:t=\"str\" r=\"1.0\"/></r>";
    static constexpr const char* kNames[] = {"r", "s", "t", "ph", "missing"};
    static constexpr QByteArrayView kViews[] = {"r", "s", "t", "ph", "missing"};
    XmlReader r(xml, u"test"_s);
    r.enterRoot("r");
    int elements = 0;
    while (r.nextChild()) {
        ++elements;
        QByteArrayView values[std::size(kNames)];
        r.rawAttributes(kViews, values);
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            SCOPED_TRACE(kNames[i]);
            const QByteArrayView one = r.rawAttribute(kNames[i]);
            EXPECT_EQ(values[i].isNull(), one.isNull());
            EXPECT_EQ(values[i].toByteArray(), one.toByteArray());
            const auto number = [](auto read) {
                try {
                    return QString::number(read());
                } catch (const xl::Error& e) {
                    return e.message();
                }
            };
            EXPECT_EQ(number([&] { return r.intValue(values[i], kNames[i], -7); }),
                      number([&] { return r.intAttribute(kNames[i], -7); }));
            EXPECT_EQ(XmlReader::boolValue(values[i], true), r.boolAttribute(kNames[i], true));
        }
        r.skip();
    }
    EXPECT_EQ(elements, 3);
}

// A start tag taken at once reads as nextChild reads it: the same values, the same element left
// open or consumed, the same reading after it; every other form is left to nextChild, nothing
// consumed: blanks otherwise, another order, a name given twice or unknown, another element
// whose name begins alike, a '<' in a value, the tag cut short by the part's end.
TEST(XmlReader, StartTagsTakenAtOnceReadAsNextChildReadsThem) {
    static constexpr const char* kNames[] = {"r", "s", "ph", "t"};
    static constexpr QByteArrayView kViews[] = {"r", "s", "ph", "t"};
    const struct {
        const char* child;
        XmlReader::PlainTag taken;
    } cases[] = {
        {"<c r=\"B2\" s=\"3\" t=\"s\"><v>1</v></c>", XmlReader::PlainTag::Open},
        {"<c r=\"B2\" s=\"12\"/>", XmlReader::PlainTag::Empty},
        {"<c r=\"XFD1048576\" s=\"\" ph=\"1\" t=\"inlineStr\"><is><t>x</t></is></c>",
         XmlReader::PlainTag::Open},
        {"<c t=\"e\"><v>#N/A</v></c>", XmlReader::PlainTag::Open},
        {"<c s=\"a&amp;b\"/>", XmlReader::PlainTag::Empty},
        {"<c/>", XmlReader::PlainTag::Empty},
        {"<c>text</c>", XmlReader::PlainTag::Open},
        {"<c r=\"B2\"  s=\"3\"/>", XmlReader::PlainTag::None},
        {"<c r=\"B2\" s=\"3\" />", XmlReader::PlainTag::None},
        {"<c\tr=\"B2\"/>", XmlReader::PlainTag::None},
        {"<c r='B2'/>", XmlReader::PlainTag::None},
        {"<c r = \"B2\"/>", XmlReader::PlainTag::None},
        {"<c s=\"3\" r=\"B2\"/>", XmlReader::PlainTag::None},
        {"<c r=\"B2\" r=\"C2\"/>", XmlReader::PlainTag::None},
        {"<c r=\"B2\" x=\"1\"/>", XmlReader::PlainTag::None},
        {"<c rr=\"B2\"/>", XmlReader::PlainTag::None},
        {"<c x:r=\"B2\"/>", XmlReader::PlainTag::None},
        {"<col r=\"B2\"/>", XmlReader::PlainTag::None},
        {"<x:c r=\"B2\"/>", XmlReader::PlainTag::None},
        {"<c r=\"B2\"></c>", XmlReader::PlainTag::Open},
    };
    // What nextChild and the steps after it read: the child's name, its values, its text, then
    // the next child's name.
    const auto stepsAfter = [](XmlReader& r, bool taken, const QByteArrayView(&values)[4]) {
        std::string out = taken ? "c" : r.name().toByteArray().toStdString();
        for (const QByteArrayView v : values)
            out += v.isNull() ? " -" : " [" + v.toByteArray().toStdString() + "]";
        out += " " + r.text().toStdString();
        out += r.nextChild() ? " then " + r.name().toByteArray().toStdString() : " end";
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        const QByteArray xml = "<r>" + QByteArray(c.child) + "<next/></r>";
        XmlReader steps(xml, u"test"_s);
        steps.enterRoot("r");
        ASSERT_TRUE(steps.nextChild());
        QByteArrayView stepValues[4];
        steps.rawAttributes(kViews, stepValues);
        const std::string expected = stepsAfter(steps, false, stepValues);

        XmlReader quick(xml, u"test"_s);
        quick.enterRoot("r");
        QByteArrayView values[4];
        const XmlReader::PlainTag taken = quick.plainStartTag("<c", kViews, values);
        EXPECT_EQ(taken, c.taken);
        if (taken == XmlReader::PlainTag::None) {
            ASSERT_TRUE(quick.nextChild()); // nothing was consumed
            quick.rawAttributes(kViews, values);
            EXPECT_EQ(stepsAfter(quick, false, values), expected);
        } else if (taken == XmlReader::PlainTag::Empty) {
            // Consumed: the reader stands before the next child, as after the steps' text().
            std::string out = "c";
            for (const QByteArrayView v : values)
                out += v.isNull() ? " -" : " [" + v.toByteArray().toStdString() + "]";
            out += " ";
            out += quick.nextChild() ? " then " + quick.name().toByteArray().toStdString() : " end";
            EXPECT_EQ(out, expected);
        } else {
            EXPECT_EQ(quick.name(), QByteArrayView("c"));
            EXPECT_FALSE(quick.isEmptyElement());
            EXPECT_EQ(stepsAfter(quick, true, values), expected);
        }
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            EXPECT_EQ(values[i].isNull(), stepValues[i].isNull()) << kNames[i];
    }
    // A '<' in a value and a tag cut short: left to nextChild, which refuses them.
    for (const QByteArray& bad : {QByteArray("<r><c r=\"B<2\"/></r>"), QByteArray("<r><c r=\"B2"),
                                  QByteArray("<r><c r=\"B2\""), QByteArray("<r><c r=\"B2\"/")}) {
        SCOPED_TRACE(bad.toStdString());
        XmlReader r(bad, u"bad"_s);
        r.enterRoot("r");
        QByteArrayView values[4];
        EXPECT_EQ(r.plainStartTag("<c", kViews, values), XmlReader::PlainTag::None);
        EXPECT_THROW(r.nextChild(), xl::Error);
    }
    // The whole-part checks read every tag themselves.
    XmlReader checked(QByteArrayView("<r><c r=\"B2\"/></r>"), u"test"_s, XmlChecks::WellFormed);
    checked.enterRoot("r");
    QByteArrayView values[4];
    EXPECT_EQ(checked.plainStartTag("<c", kViews, values), XmlReader::PlainTag::None);
}

namespace {

QString units(std::initializer_list<char16_t> chars) {
    QString s;
    for (const char16_t c : chars)
        s += QChar(c);
    return s;
}

QString controls() {
    QString s;
    for (char16_t c = 0; c < 0x20; ++c)
        s += QChar(c);
    return s;
}

enum class Written { Text, Attribute, StringElement };

QByteArray written(const QString& text, Written as) {
    XmlWriter w;
    switch (as) {
    case Written::Text:
        w.text(text);
        break;
    case Written::Attribute:
        w.attribute("a", text);
        break;
    case Written::StringElement:
        w.stringElement("t", text);
        break;
    }
    return w.take();
}

} // namespace

// The bytes every saved file holds for its texts, formulas and attribute values, character for
// character: the five escaped characters, line ends, controls and non-characters in the format's
// own escape, a literal "_xHHHH_" kept literal, surrogates, blanks at either end of a string.
TEST(XmlWriter, WritesEveryTextInItsSettledBytes) {
    const struct {
        QString text;
        QByteArray asText;
        QByteArray asAttribute;
        QByteArray asString;
    } cases[] = {
        {QString(), "", " a=\"\"", "<t></t>"},
        {u"plain ASCII text of some length with nothing to escape in it, 0123456789 ~!@#$%^*()"_s,
         "plain ASCII text of some length with nothing to escape in it, 0123456789 ~!@#$%^*()",
         " a=\"plain ASCII text of some length with nothing to escape in it, 0123456789 "
         "~!@#$%^*()\"",
         "<t>plain ASCII text of some length with nothing to escape in it, 0123456789 "
         "~!@#$%^*()</t>"},
        {u"<>&\"'"_s, "&lt;&gt;&amp;&quot;'", " a=\"&lt;&gt;&amp;&quot;'\"",
         "<t>&lt;&gt;&amp;&quot;'</t>"},
        {u"IF(締日警告=\"ＯＮ\",IF(システム日>=締日,\"締日を過ぎました\",\"\"),\"\")"_s,
         "IF(締日警告=&quot;ＯＮ&quot;,IF(システム日&gt;=締日,&quot;締日を過ぎました&quot;,&quot;&"
         "quot;),&quot;&quot;)",
         " a=\"IF(締日警告=&quot;ＯＮ&quot;,IF(システム日&gt;=締日,&quot;締日を過ぎました&quot;,&"
         "quot;&quot;),&quot;&quot;)\"",
         "<t>IF(締日警告=&quot;ＯＮ&quot;,IF(システム日&gt;=締日,&quot;締日を過ぎました&quot;,&"
         "quot;&quot;),&quot;&quot;)</t>"},
        {u"VLOOKUP(WY154,招待者ﾘｽﾄ,3,FALSE) & \"  \" & VLOOKUP(WY154,招待者ﾘｽﾄ,4,FALSE)"_s,
         "VLOOKUP(WY154,招待者ﾘｽﾄ,3,FALSE) &amp; &quot;  &quot; &amp; "
         "VLOOKUP(WY154,招待者ﾘｽﾄ,4,FALSE)",
         " a=\"VLOOKUP(WY154,招待者ﾘｽﾄ,3,FALSE) &amp; &quot;  &quot; &amp; "
         "VLOOKUP(WY154,招待者ﾘｽﾄ,4,FALSE)\"",
         "<t>VLOOKUP(WY154,招待者ﾘｽﾄ,3,FALSE) &amp; &quot;  &quot; &amp; "
         "VLOOKUP(WY154,招待者ﾘｽﾄ,4,FALSE)</t>"},
        {u"tab\tnew\nline\rcr\r\nend"_s, "tab\tnew\nline&#13;cr&#13;\nend",
         " a=\"tab&#9;new&#10;line&#13;cr&#13;&#10;end\"",
         "<t>tab\tnew\nline&#13;cr&#13;\nend</t>"},
        {u"_x0041_ _X00aF_ _x004_ __x0041__ _x0041 _x004G_ a_b _ __"_s,
         "_x005F_x0041_ _x005F_X00aF_ _x004_ __x005F_x0041__ _x0041 _x004G_ a_b _ __",
         " a=\"_x005F_x0041_ _x005F_X00aF_ _x004_ __x005F_x0041__ _x0041 _x004G_ a_b _ __\"",
         "<t>_x005F_x0041_ _x005F_X00aF_ _x004_ __x005F_x0041__ _x0041 _x004G_ a_b _ __</t>"},
        {u"é ÿ Ā ߿ ࠀ \uFFFF 😀 𠮷野家"_s, "é ÿ Ā ߿ ࠀ _xFFFF_ 😀 𠮷野家",
         " a=\"é ÿ Ā ߿ ࠀ _xFFFF_ 😀 𠮷野家\"",
         "<t>é ÿ Ā ߿ ࠀ _xFFFF_ 😀 𠮷野家</t>"},
        {u" leading"_s, " leading", " a=\" leading\"", "<t xml:space=\"preserve\"> leading</t>"},
        {u"trailing "_s, "trailing ", " a=\"trailing \"",
         "<t xml:space=\"preserve\">trailing </t>"},
        {u"\tand\n"_s, "\tand\n", " a=\"&#9;and&#10;\"", "<t xml:space=\"preserve\">\tand\n</t>"},
        {u"　全角の空白"_s, "　全角の空白", " a=\"　全角の空白\"",
         "<t xml:space=\"preserve\">　全角の空白</t>"},
        {units({0xD83D, 0xDE00, u'a', 0xD800, u'b', 0xDC00, u'c', 0xDC00, 0xD800, u'd', 0xD800}),
         "😀a\357\277\275b\357\277\275c\357\277\275\357\277\275d\357\277\275",
         " a=\"😀a\357\277\275b\357\277\275c\357\277\275\357\277\275d\357\277\275\"",
         "<t>😀a\357\277\275b\357\277\275c\357\277\275\357\277\275d\357\277\275</t>"},
        {units({0xFFFE, 0xFFFF, 0xFFFD, 0x7F, 0x80, 0x9F, 0xA0}),
         "_xFFFE__xFFFF_\357\277\275\177\302\200\302\237\302\240",
         " a=\"_xFFFE__xFFFF_\357\277\275\177\302\200\302\237\302\240\"",
         "<t xml:space=\"preserve\">_xFFFE__xFFFF_\357\277\275\177\302\200\302\237\302\240</t>"},
        {controls() + controls(),
         "_x0000__x0001__x0002__x0003__x0004__x0005__x0006__x0007__x0008_\t\n_x000B__x000C_&#13;_"
         "x000E__x000F__x0010__x0011__x0012__x0013__x0014__x0015__x0016__x0017__x0018__x0019__"
         "x001A__x001B__x001C__x001D__x001E__x001F__x0000__x0001__x0002__x0003__x0004__x0005__"
         "x0006__x0007__x0008_\t\n_x000B__x000C_&#13;_x000E__x000F__x0010__x0011__x0012__x0013__"
         "x0014__x0015__x0016__x0017__x0018__x0019__x001A__x001B__x001C__x001D__x001E__x001F_",
         " a=\"_x0000__x0001__x0002__x0003__x0004__x0005__x0006__x0007__x0008_&#9;&#10;_x000B__"
         "x000C_&#13;_x000E__x000F__x0010__x0011__x0012__x0013__x0014__x0015__x0016__x0017__x0018__"
         "x0019__x001A__x001B__x001C__x001D__x001E__x001F__x0000__x0001__x0002__x0003__x0004__"
         "x0005__x0006__x0007__x0008_&#9;&#10;_x000B__x000C_&#13;_x000E__x000F__x0010__x0011__"
         "x0012__x0013__x0014__x0015__x0016__x0017__x0018__x0019__x001A__x001B__x001C__x001D__"
         "x001E__x001F_\"",
         "<t>_x0000__x0001__x0002__x0003__x0004__x0005__x0006__x0007__x0008_\t\n_x000B__x000C_&#13;"
         "_x000E__x000F__x0010__x0011__x0012__x0013__x0014__x0015__x0016__x0017__x0018__x0019__"
         "x001A__x001B__x001C__x001D__x001E__x001F__x0000__x0001__x0002__x0003__x0004__x0005__"
         "x0006__x0007__x0008_\t\n_x000B__x000C_&#13;_x000E__x000F__x0010__x0011__x0012__x0013__"
         "x0014__x0015__x0016__x0017__x0018__x0019__x001A__x001B__x001C__x001D__x001E__x001F_</t>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(written(c.text, Written::Text), c.asText);
        EXPECT_EQ(written(c.text, Written::Attribute), c.asAttribute);
        EXPECT_EQ(written(c.text, Written::StringElement), c.asString);
    }
}

// An escaped character anywhere in a long run of plain ones, at each place of a block the
// writer looks at together, and far into a long text: the run is copied as it is around it.
TEST(XmlWriter, EscapesACharacterAtAnyPlaceOfARun) {
    const struct {
        QString character;
        QByteArray asText;
        QByteArray asAttribute;
    } specials[] = {
        {u"&"_s, "&amp;", "&amp;"},
        {u"<"_s, "&lt;", "&lt;"},
        {u">"_s, "&gt;", "&gt;"},
        {u"\""_s, "&quot;", "&quot;"},
        {u"_x0041_"_s, "_x005F_x0041_", "_x005F_x0041_"},
        {u"_"_s, "_", "_"},
        {u"\x01"_s, "_x0001_", "_x0001_"},
        {u"\x7F"_s, "\177", "\177"},
        {u"é"_s, "\303\251", "\303\251"},
        {u"\n"_s, "\n", "&#10;"},
        {u"😀"_s, "\360\237\230\200", "\360\237\230\200"},
        {u"締日"_s, "\347\267\240\346\227\245", "\347\267\240\346\227\245"},
        {units({0xFFFD, 0xFFFE}), "\357\277\275_xFFFE_", "\357\277\275_xFFFE_"},
        {units({0xD800}), "\357\277\275", "\357\277\275"},
    };
    for (const auto& s : specials) {
        for (const int length : {1, 7, 8, 9, 15, 16, 17, 31, 40}) {
            for (int at = 0; at <= length; ++at) {
                SCOPED_TRACE(s.character.toStdString() + " at " + std::to_string(at) + " of " +
                             std::to_string(length));
                const QString text = QString(at, u'a') + s.character + QString(length - at, u'b');
                const QByteArray before(at, 'a'), after(length - at, 'b');
                EXPECT_EQ(written(text, Written::Text), before + s.asText + after);
                EXPECT_EQ(written(text, Written::Attribute),
                          " a=\"" + before + s.asAttribute + after + "\"");
            }
        }
    }
    const QString longText = QString(5000, u'x') + u"&"_s + QString(3001, u'y') + u"<"_s;
    EXPECT_EQ(written(longText, Written::Text),
              QByteArray(5000, 'x') + "&amp;" + QByteArray(3001, 'y') + "&lt;");
}

// The writer's own attribute values are written as they are; one given as UTF-8 is escaped
// like any text.
TEST(XmlWriter, WritesAttributeValuesGivenAsBytes) {
    XmlWriter w;
    w.start("f");
    w.attribute("t", "shared");
    w.attribute("ref", "A1:B2");
    w.attribute("v", "a<b & \"c\" _x0041_ \xE6\x97\xA5");
    w.attribute("e", "");
    w.endEmpty();
    EXPECT_EQ(w.take(), QByteArray("<f t=\"shared\" ref=\"A1:B2\" v=\"a&lt;b &amp; &quot;c&quot; "
                                   "_x005F_x0041_ \xE6\x97\xA5\" e=\"\"/>"));
}
