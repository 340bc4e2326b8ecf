#include "xl/formula/Parser.h"
#include "xl/formula/support/FixedSheets.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

const fixtures::FixedSheets& keySheets() {
    static const fixtures::FixedSheets s{{1, u"Sheet1"_s}, {2, u"Sheet2"_s}, {3, u"Sheet3"_s}};
    return s;
}

struct Written {
    QString text;
    CellPos host;
};

QString keyOf(const Written& w) {
    ParseError error;
    std::vector<Token> tokens;
    const bool split = tokenizeFormula(w.text, Notation::A1, tokens, &error);
    EXPECT_TRUE(split) << error.message.toStdString();
    return split ? hostFreeKey(w.text, tokens, w.host) : QString();
}

std::optional<Formula> parsed(const Written& w) {
    return parseFormula(w.text, {Notation::A1, w.host, &keySheets()});
}

struct Pair {
    Written first;
    Written second;
    bool sameKey;
};

// Texts share a key only where they compile to one record, so that the key may stand for the
// parse.
TEST(HostFreeKey, IsSharedExactlyByTextsThatCompileAlike) {
    const std::vector<Pair> cases = {
        // References as far from their hosts; the rest as written.
        {{u"A1+B2"_s, {3, 3}}, {u"B2+C3"_s, {4, 4}}, true},
        {{u"=SUM(A1:A10)"_s, {1, 2}}, {u"SUM(A2:A11)"_s, {2, 2}}, true},
        {{u"a1*2"_s, {2, 2}}, {u"A1*2"_s, {2, 2}}, true},
        {{u"$A$1+B2"_s, {3, 3}}, {u"$A$1+C3"_s, {4, 4}}, true},
        {{u"$A$1+B2"_s, {3, 3}}, {u"$A$2+C3"_s, {4, 4}}, false},
        {{u"A$1"_s, {3, 1}}, {u"B$1"_s, {9, 2}}, true},
        {{u"A1"_s, {2, 2}}, {u"$A1"_s, {2, 2}}, false},
        {{u"A1"_s, {2, 2}}, {u"$A$1"_s, {2, 2}}, false},
        {{u"A1"_s, {2, 2}}, {u"A1:A1"_s, {2, 2}}, false},
        {{u"A1"_s, {2, 2}}, {u"A2"_s, {2, 2}}, false},
        {{u"A1048576"_s, {1, 1}}, {u"A1"_s, {2, 1}}, true}, // both wrap to the row above
        // Whole rows and columns.
        {{u"SUM(A:A)"_s, {1, 2}}, {u"SUM(B:B)"_s, {5, 3}}, true},
        {{u"SUM(A:A)"_s, {1, 2}}, {u"SUM($A:$A)"_s, {1, 2}}, false},
        {{u"SUM(1:1)"_s, {1, 1}}, {u"SUM(2:2)"_s, {2, 7}}, true},
        {{u"SUM(1:1)"_s, {1, 1}}, {u"SUM(A1:XFD1)"_s, {1, 1}}, false},
        // Sheets, deleted sheets and errors.
        {{u"Sheet2!A1"_s, {1, 1}}, {u"Sheet2!B2"_s, {2, 2}}, true},
        {{u"Sheet2!A1"_s, {1, 1}}, {u"Sheet3!B1"_s, {1, 2}}, false},
        {{u"Sheet2!A1"_s, {1, 1}}, {u"A1"_s, {1, 1}}, false},
        {{u"Sheet2:Sheet3!A1"_s, {1, 1}}, {u"Sheet2!A1"_s, {1, 1}}, false},
        {{u"#REF!A1"_s, {1, 1}}, {u"#REF!B1"_s, {1, 2}}, true},
        {{u"#REF!+1"_s, {1, 1}}, {u"#N/A+1"_s, {1, 1}}, false},
        // What only looks like a reference: names, functions, texts.
        {{u"LOG10(5)"_s, {1, 1}}, {u"LOH10(5)"_s, {1, 2}}, false},
        {{u"TblArea1"_s, {1, 1}}, {u"TblArea2"_s, {2, 1}}, false},
        {{u"\"A1\"&A1"_s, {1, 2}}, {u"\"B1\"&B1"_s, {1, 3}}, false},
        {{u"\"A1\"&A1"_s, {1, 2}}, {u"\"A1\"&B1"_s, {1, 3}}, true},
        {{u"INDEX(TblArea1,3,2)"_s, {6, 1}}, {u"INDEX(TblArea1,3,2)"_s, {9, 1}}, true},
        {{u"INDEX(TblArea1,3,2)"_s, {6, 1}}, {u"INDEX(TblArea1,3,3)"_s, {6, 1}}, false},
        // Spacing is kept as written.
        {{u"A1 +B1"_s, {2, 2}}, {u"A1+B1"_s, {2, 2}}, false},
        {{u"SUM(A1:B2 B1:B3)"_s, {5, 5}}, {u"SUM(A1:B2  B1:B3)"_s, {5, 5}}, false},
        // The key's own marks written into a text stay apart from references.
        {{u"\"\x01\"&A1"_s, {2, 2}}, {u"\"\x01\"&B2"_s, {3, 3}}, true},
        {{u"\"\x01\x01\"&A1"_s, {2, 2}}, {u"\"\x01\"&A1"_s, {2, 2}}, false},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.first.text.toStdString() + " / " + c.second.text.toStdString());
        const QString first = keyOf(c.first), second = keyOf(c.second);
        ASSERT_FALSE(first.isNull());
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(first == second, c.sameKey);
        // Texts kept apart may still compile alike ("1.0" and "1"): that only costs a parse.
        const auto a = parsed(c.first), b = parsed(c.second);
        ASSERT_TRUE(a && b);
        if (c.sameKey) {
            EXPECT_TRUE(*a == *b) << "the records";
        }
    }
}

// One buffer filled formula after formula, as a workbook's load does, holds each text's own key,
// whatever the text before it held or whether its key could be made.
TEST(HostFreeKey, AReusedBufferHoldsEachTextsOwnKey) {
    const std::vector<Written> texts = {
        {u"IF(A1<>\"\",VLOOKUP(A1,List,5,FALSE),\"\")"_s, {3, 4}},
        {u"1"_s, {1, 1}},
        {u"SUM($B$2:C9)*\"\x01\""_s, {10, 2}},
        {u"A1"_s, {1, 1}},
    };
    QString buffer;
    for (const Written& w : texts) {
        SCOPED_TRACE(w.text.toStdString());
        std::vector<Token> tokens;
        ASSERT_TRUE(tokenizeFormula(w.text, Notation::A1, tokens));
        ASSERT_TRUE(hostFreeKey(w.text, tokens, w.host, buffer));
        EXPECT_EQ(buffer, keyOf(w));
    }
}

} // namespace
