#include "xl/core/RepeatedElements.h"

#include "xl/core/Error.h"
#include "xl/core/XmlReader.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// Reads every <e> child of the root (and of its <g> children) as its text, through one
// RepeatedElements; `reads` counts the elements read rather than recalled.
struct Recalled {
    QStringList texts;
    int reads = 0;
};

Recalled readRepeats(const QByteArray& xml, XmlChecks checks = XmlChecks::WellFormed) {
    Recalled out;
    RepeatedElements<QString> known;
    XmlReader r(QByteArrayView(xml), u"part"_s, checks);
    r.enterRoot("r");
    const auto element = [&] {
        out.texts << known.read(r, [&] {
            ++out.reads;
            return r.text();
        });
    };
    while (r.nextChild()) {
        if (r.is("g")) {
            while (r.nextChild())
                element();
        } else {
            element();
        }
    }
    return out;
}

} // namespace

// Equal elements are read once, and the reader goes on after each where it would have.
TEST(RepeatedElements, ReadsEqualElementsOnceAndGoesOnAfterThem) {
    const struct {
        const char* xml;
        QStringList texts;
        int reads;
    } cases[] = {
        {"<r><e>a<i>b</i></e><e>a<i>b</i></e><e>c</e><e>a<i>b</i></e></r>",
         {u"ab"_s, u"ab"_s, u"c"_s, u"ab"_s},
         2},
        // One byte apart: read anew.
        {"<r><e>ab</e><e>ac</e><e x=\"1\">ab</e></r>", {u"ab"_s, u"ac"_s, u"ab"_s}, 3},
        // Empty elements hold nothing to keep.
        {"<r><e/><e/></r>", {u""_s, u""_s}, 2},
        // An element holding one of its name: its end is not the first end tag of the name.
        {"<r><e><e>x</e>y</e><e><e>x</e>y</e></r>", {u"xy"_s, u"xy"_s}, 2},
        // Inside a group as at the root.
        {"<r><e>a</e><g><e>a</e><e>b</e></g><e>b</e></r>", {u"a"_s, u"a"_s, u"b"_s, u"b"_s}, 2},
    };
    for (const auto& c : cases) {
        for (const XmlChecks checks : {XmlChecks::WellFormed, XmlChecks::OnTheWay}) {
            const Recalled read = readRepeats(c.xml, checks);
            EXPECT_EQ(read.texts, c.texts) << c.xml;
            EXPECT_EQ(read.reads, c.reads) << c.xml;
        }
    }
}

// Equal bytes under another namespace, or declaring one, are read each time: a prefix may mean
// something else there, or be undeclared.
TEST(RepeatedElements, ReadsAnewWhereNamespacesAreDeclaredBelowTheRoot) {
    const Recalled redeclared =
        readRepeats("<r xmlns:p=\"u1\"><p:e>a</p:e><g xmlns:p=\"u2\"><p:e>a</p:e>"
                    "<p:e>a</p:e></g><p:e>a</p:e></r>");
    EXPECT_EQ(redeclared.texts, QStringList({u"a"_s, u"a"_s, u"a"_s, u"a"_s}));
    EXPECT_EQ(redeclared.reads, 3);
    const Recalled declaring =
        readRepeats("<r><e xmlns:p=\"u\"><p:i>a</p:i></e><e xmlns:p=\"u\"><p:i>a</p:i></e></r>");
    EXPECT_EQ(declaring.reads, 2);
    const Recalled inner = readRepeats(
        "<r><e><i xmlns:p=\"u\"><p:j>a</p:j></i></e><e><i xmlns:p=\"u\"><p:j>a</p:j></i></e></r>");
    EXPECT_EQ(inner.reads, 2);
}

// A fault the first reading of some bytes finds is found however often they repeat, and one
// after them is still found.
TEST(RepeatedElements, KeepsTheFaultsOfTheBytesTheyRepeat) {
    EXPECT_THROW(readRepeats("<r><e>a&bad;</e><e>a&bad;</e></r>"), Error);
    EXPECT_THROW(readRepeats("<r><e>a</e><e>a</e><e>b</f></r>"), Error);
    EXPECT_THROW(readRepeats("<r><e>a</e><e>a</e><e b=\"1\" b=\"2\">a</e></r>"), Error);
    EXPECT_THROW(readRepeats("<r><e>a</e><e>a</e>\xFF</r>"), Error);
}

// A streamed part is read element by element: nothing is kept.
TEST(RepeatedElements, ReadsAStreamedPartEachTime) {
    const QByteArray xml = "<r><e>a</e><e>a</e></r>";
    XmlReader r(
        [xml, at = qsizetype(0)](char* buffer, qsizetype size) mutable -> qsizetype {
            const qsizetype n = std::min(size, xml.size() - at);
            std::memcpy(buffer, xml.constData() + at, std::size_t(n));
            at += n;
            return n;
        },
        u"part"_s);
    r.enterRoot("r");
    RepeatedElements<QString> known;
    int reads = 0;
    while (r.nextChild())
        EXPECT_EQ(known.read(r,
                             [&] {
                                 ++reads;
                                 return r.text();
                             }),
                  u"a"_s);
    EXPECT_EQ(reads, 2);
}
