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

namespace {

// A text keyed by the shape of another gets the key its own split gives, or none.
std::optional<QString> keyByShapeOf(const QString& model, const Written& w) {
    std::vector<Token> tokens;
    EXPECT_TRUE(tokenizeFormula(model, Notation::A1, tokens)) << model.toStdString();
    FormulaShape shape;
    if (!shapeOf(model, tokens, shape))
        return std::nullopt;
    QString key = u"left from before"_s;
    if (!keyByShape(w.text, shape, w.host, key))
        return std::nullopt;
    return key;
}

// Texts a column of a generated sheet holds, and texts that only look like them: a number that
// reads on into a reference's place ("1E-5"), more of a reference or a name after one, a word, an
// error value or a sheet name where a reference stood.
const std::vector<QString>& shapedTexts() {
    static const std::vector<QString> texts = {
        u"IF(NY52<>\"\",LEFT(VLOOKUP(NY52,List,5,FALSE),1),\"\")"_s,
        u"IF(NY53<>\"\",LEFT(VLOOKUP(NY53,List,5,FALSE),1),\"\")"_s,
        u"IF(ny54<>\"\",LEFT(VLOOKUP($NY$54,List,5,FALSE),1),\"\")"_s,
        u"IF(NY52:NY60<>\"\",LEFT(VLOOKUP(NY52,List,5,FALSE),1),\"\")"_s,
        u"SUM(A1:B2)"_s,
        u"SUM(A2:B3)"_s,
        u"SUM(A2)"_s,
        u"SUM(A2:B3:C4)"_s,
        u"SUM(1:1)"_s,
        u"SUM(2:3)"_s,
        u"SUM(A:A)"_s,
        u"SUM(LOG10)"_s,
        u"SUM(LOG10(1))"_s,
        u"SUM(TRUE)"_s,
        u"SUM(A1B)"_s,
        u"SUM(A1 B1)"_s,
        u"SUM(A1  B1)"_s,
        u"=A1+1"_s,
        u"=B7+1"_s,
        u"A1+1"_s,
        u"1E-A1"_s,
        u"1E-5:5"_s,
        u"1E-$A$1"_s,
        u"Sheet2!A1*2"_s,
        u"Sheet2!B9*2"_s,
        u"Sheet2!Table*2"_s,
        u"Sheet2:Sheet3!C4*2"_s,
        u"'Sheet 2'!A1*2"_s,
        u"#REF!A1+#N/A"_s,
        u"#REF!B2+#N/A"_s,
        u"#REF!+A1"_s,
        u"INDEX(A:A,1):B5"_s,
        u"INDEX(A:A,1):B6"_s,
        u"\"A1\"&A1"_s,
        u"\"A1\"&B1"_s,
        u"\"\x01\"&A1"_s,
        u"\"\x01\"&B2"_s,
        u"\"x\"&A1"_s,
        u"\"\x01\x01\"&C3"_s,
        u"\"\x01x\"&A1"_s,
        u"A1>=B1"_s,
        u"A1<>$B1"_s,
    };
    return texts;
}

TEST(HostFreeKey, ATextKeyedByAnothersShapeHasTheKeyOfItsOwnSplit) {
    int keyed = 0;
    for (const QString& model : shapedTexts())
        for (const QString& text : shapedTexts())
            for (const CellPos host : {CellPos{3, 4}, CellPos{60, 400}}) {
                SCOPED_TRACE(model.toStdString() + " / " + text.toStdString());
                const Written w{text, host};
                if (const auto key = keyByShapeOf(model, w)) {
                    EXPECT_EQ(*key, keyOf(w));
                    ++keyed;
                }
            }
    EXPECT_GT(keyed, 60); // each text by its own shape, and the pairs alike
}

// Which texts find their key by a shape: references moved along in their places, of any kind
// and case; no text whose split reads otherwise.
TEST(HostFreeKey, ATextIsKeyedByAShapeOnlyWhereItIsLaidOutAlike) {
    struct Case {
        QString model;
        QString text;
        bool keyed;
    };
    const std::vector<Case> cases = {
        {u"IF(NY52<>\"\",VLOOKUP(NY52,List,5,FALSE),\"\")"_s,
         u"IF(ny53<>\"\",VLOOKUP(NY$53,List,5,FALSE),\"\")"_s, true},
        {u"SUM(A1:B2)"_s, u"SUM(c3:D$4)"_s, true},
        {u"SUM(A1:B2)"_s, u"SUM(A:A)"_s, true},
        {u"SUM(1:1)"_s, u"SUM(2:3)"_s, true},
        {u"Sheet2!A1*2"_s, u"Sheet2!B9*2"_s, true},
        {u"#REF!A1+#N/A"_s, u"#REF!B2+#N/A"_s, true},
        {u"=A1+1"_s, u"=B7+1"_s, true},
        {u"=A1+1"_s, u"B7+1"_s, false},
        {u"SUM(A1:B2)"_s, u"SUM(A1:B2:C4)"_s, false},
        {u"SUM(A1)"_s, u"SUM(A1B)"_s, false},
        {u"SUM(A1)"_s, u"SUM(TRUE)"_s, false},
        {u"SUM(A1 B1)"_s, u"SUM(A1  B1)"_s, false},
        {u"Sheet2!A1*2"_s, u"Sheet2!Table*2"_s, false},
        {u"\"A1\"&A1"_s, u"\"B1\"&A1"_s, false},
        // The text between the cells holds the keys' mark where the model holds it, or not at all.
        {u"\"\x01\"&A1"_s, u"\"\x01\"&B2"_s, true},
        {u"\"x\"&A1"_s, u"\"\x01\"&B2"_s, false},
        {u"\"\x01\"&A1"_s, u"\"x\"&B2"_s, false},
        // "1E-" reads one character on: a row there makes the text a number, "1E-5".
        {u"1E-A1"_s, u"1E-5:5"_s, false},
        // A reference after ":" is looked at from the name or reference before it: no shape.
        {u"INDEX(A:A,1):B5"_s, u"INDEX(A:A,1):B6"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + " / " + c.text.toStdString());
        const Written w{c.text, {7, 9}};
        const auto key = keyByShapeOf(c.model, w);
        EXPECT_EQ(key.has_value(), c.keyed);
        if (key) {
            EXPECT_EQ(*key, keyOf(w));
        }
    }
}

} // namespace
