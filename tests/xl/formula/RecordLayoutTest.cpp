#include "xl/formula/Parser.h"
#include "xl/formula/support/FixedSheets.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

const fixtures::FixedSheets& layoutSheets() {
    static const fixtures::FixedSheets s{{1, u"Sheet1"_s}, {2, u"Sheet2"_s}, {3, u"Sheet3"_s}};
    return s;
}

std::optional<Formula> parsedR1C1(const QString& text, CellPos host) {
    return parseFormula(text, {Notation::R1C1, host, &layoutSheets()});
}

std::optional<Formula> parsedA1(const QString& text, CellPos host) {
    return parseFormula(text, {Notation::A1, host, &layoutSheets()});
}

// How a text is made by a layout: from its split, or from the text itself.
enum class Route { Tokens, Text };

// The record of `text` at `host` made from the layout of `model` parsed at `modelHost`, or none.
std::optional<Formula> recordByLayoutOf(const QString& model, CellPos modelHost,
                                        const QString& text, CellPos host, Route route) {
    std::vector<Token> tokens;
    EXPECT_TRUE(tokenizeFormula(model, Notation::R1C1, tokens)) << model.toStdString();
    const auto record = parseFormula(model, {Notation::R1C1, modelHost, &layoutSheets()});
    EXPECT_TRUE(record) << model.toStdString();
    if (!record)
        return std::nullopt;
    RecordLayout layout;
    {
        // The layout keeps a copy of the text: the one split may go away.
        const QString transient(model.constData(), model.size());
        std::vector<Token> split;
        EXPECT_TRUE(tokenizeFormula(transient, Notation::R1C1, split));
        keepLayout(transient, split, std::make_shared<const Formula>(*record), layout);
    }
    if (route == Route::Text)
        return recordByText(text, layout, host);
    std::vector<Token> own;
    if (!tokenizeFormula(text, Notation::R1C1, own))
        return std::nullopt;
    return recordByLayout(own, layout, host);
}

// Texts a generated sheet writes block after block, with each block's name and numbers, and
// texts that only look like them: a name where a function or a reference stood, a reference with
// a sheet or across sheets, other spacing (an intersection), other texts, booleans and error
// values, a range that falls the other way round at its host, a number written otherwise.
const std::vector<QString>& layoutTexts() {
    static const std::vector<QString> texts = {
        u"=IF(ISERROR(INDEX(TblArea37,4,2)),\"\",INDEX(TblArea37,4,2))"_s,
        u"=IF(ISERROR(INDEX(TblArea38,7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(TblArea38,7,13)),\"x\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(TblArea38,7,13)),\"\",INDEX(TblArea38,7,R1C1))"_s,
        u"=IF(ISERROR(INDEX(LN,7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(LN(1),7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(Sheet2!TblArea38,7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(TRUE,7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=IF(ISERROR(INDEX(#N/A,7,13)),\"\",INDEX(TblArea38,7,13))"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9])-R[1]C"_s,
        u"=SUM(R[2]C[-3]:R[12]C[-3])-R[-1]C"_s,
        u"=SUM(R[16]C[-9]:R[1]C[-9])-R[1]C"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9])-R1C"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9] R[1]C)"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9]  R[1]C)"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9],R[1]C)"_s,
        u"=SUM(R[1]C[-9]:R[16]C[-9]:R[1]C)"_s,
        u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])-R[1]C"_s,
        u"=SUM(Sheet3!R[1]C[-9]:R[16]C[-9])-R[1]C"_s,
        u"=SUM(Sheet2:Sheet3!R[1]C[-9]:R[16]C[-9])-R[1]C"_s,
        u"=SUM(R1:R3)-C[2]"_s,
        u"=SUM(R4:R9)-C[-2]"_s,
        u"=INDEX(TblArea5,1,6)+INDEX(TblArea5,2,6)-SUM(RC[1]:RC[8])"_s,
        u"=INDEX(TblArea625,1.0,6)+INDEX(TblArea625,2E0,6)-SUM(RC[1]:RC[8])"_s,
        u"=INDEX(TblArea625,1,6)+INDEX(TblArea625,2,6)-SUM(RC[-1]:RC[8])"_s,
        u"=INDEX(TblArea625,1,6)+INDEX(TblArea625,2,6)-SUM(RC[-1]:RC[8])%"_s,
        u"=-1+R[1]C"_s,
        u"=--1+R[1]C"_s,
        u"=-2+ R[1]C"_s,
        u"=COUNTIF(R[1]C[-9]:R[16]C[-9],\"=A\")+COUNTIF(R[1]C[-4]:R[16]C[-4],\"=A\")"_s,
        u"=COUNTIF(R[1]C[-9]:R[15]C[-9],\"=B\")+COUNTIF(R[1]C[-4]:R[15]C[-4],\"=B\")"_s,
        u"=COUNTIF(R[1]C[-9]:R[15]C[-9],\"=A\")+COUNTIF(R[1]C[-4]:R[15]C[-4],\"=A\")"_s,
        u"=IF(RC[-1]<>\"\",VLOOKUP(RC[-1],招待者ﾘｽﾄ,4,FALSE),\"\")"_s,
        u"=IF(RC[4]<>\"\",VLOOKUP(RC[4],招待者ﾘｽﾄ,12,FALSE),\"\")"_s,
        u"=IF(RC[4]<>\"\",VLOOKUP(RC[4],招待者ﾘｽﾄ,12,TRUE),\"\")"_s,
        u"=IF(RC[4]<>\"\",vlookup(RC[4],招待者ﾘｽﾄ,12,FALSE),\"\")"_s,
        u"=IF(RC[4]<>\"\",FOO(RC[4],招待者ﾘｽﾄ,12,FALSE),\"\")"_s,
        u"=IF(RC[4]<>\"\",BAR(RC[4],招待者ﾘｽﾄ,12,FALSE),\"\")"_s,
        u"=IF(RC[4]<>\"\",VLOOKUP(RC[4],ﾘｽﾄ2,12,FALSE),\"\")"_s,
        u"={1,2}+R1C1"_s,
        u"={3,4}+R1C1"_s,
        u"=R[-1]C+1"_s,
        u"=R[-1048575]C+1"_s,
        u"=R[-1048576]C+1"_s,
        u"=R[-2000000]C+1"_s,
        u"=R0C+1"_s,
        u"=#REF!+1"_s,
        u"=Sheet2!#REF!+2"_s,
    };
    return texts;
}

struct LayoutCase {
    QString model;
    QString text;
    bool alike; // made by the layout
};

// Each case's text made by its model's layout exactly where it is alike, and then the record of
// its own parse.
void expectMadeWhereAlike(const std::vector<LayoutCase>& cases, Route route) {
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + " / " + c.text.toStdString());
        const auto record = recordByLayoutOf(c.model, {20, 20}, c.text, {30, 15}, route);
        EXPECT_EQ(record.has_value(), c.alike);
        if (record) {
            const auto own = parsedR1C1(c.text, {30, 15});
            ASSERT_TRUE(own);
            EXPECT_TRUE(*record == *own);
        }
    }
}

TEST(RecordLayout, ARecordMadeByAnothersLayoutIsTheRecordOfItsOwnParse) {
    for (const Route route : {Route::Tokens, Route::Text}) {
        int alike = 0;
        for (const QString& model : layoutTexts())
            for (const QString& text : layoutTexts())
                for (const CellPos host : {CellPos{3, 4}, CellPos{60, 400}}) {
                    SCOPED_TRACE(model.toStdString() + " / " + text.toStdString() +
                                 (route == Route::Text ? " (text)" : " (tokens)"));
                    const CellPos modelHost{host.row + 7, host.column + 2};
                    if (const auto record = recordByLayoutOf(model, modelHost, text, host, route)) {
                        const auto own = parsedR1C1(text, host);
                        ASSERT_TRUE(own);
                        EXPECT_TRUE(*record == *own);
                        ++alike;
                    }
                }
        EXPECT_GT(alike, 90); // each text by its own layout, and the pairs alike
    }
}

// Which texts are made by a layout: other numbers, names and references of the same kinds in
// the places of the layout's; no text that parses otherwise.
TEST(RecordLayout, ATextIsMadeByALayoutOnlyWhereItSplitsAlike) {
    const std::vector<LayoutCase> cases = {
        {u"=IF(ISERROR(INDEX(TblArea37,4,2)),\"\",INDEX(TblArea37,4,2))"_s,
         u"=IF(ISERROR(INDEX(TblArea38,7,13)),\"\",INDEX(TblArea38,7,13))"_s, true},
        {u"=SUM(R[1]C[-9]:R[16]C[-9])-R[1]C"_s, u"=SUM(R[16]C[-9]:R[1]C[-9])-R1C"_s, true},
        {u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])"_s, u"=SUM(Sheet2!R[3]C:R[4]C)"_s, true},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TblArea625,1.0,6)"_s, true},
        {u"=SUM(R1:R3)-C[2]"_s, u"=SUM(R4:R9)-C[-2]"_s, true},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(LN(1),1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TRUE,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(R1C1,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(Sheet2!TblArea5,1,6)"_s, false},
        {u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])"_s, u"=SUM(Sheet3!R[1]C[-9]:R[16]C[-9])"_s, false},
        {u"=SUM(R[1]C[-9]:R[16]C[-9] R[1]C)"_s, u"=SUM(R[1]C[-9]:R[16]C[-9]  R[1]C)"_s, false},
        {u"=COUNTIF(R[1]C:R[16]C,\"=A\")"_s, u"=COUNTIF(R[1]C:R[16]C,\"=B\")"_s, false},
        {u"=IF(RC[4]<>\"\",FOO(RC[4],1),\"\")"_s, u"=IF(RC[4]<>\"\",BAR(RC[4],1),\"\")"_s, false},
        {u"={1,2}+R1C1"_s, u"={1,2}+R1C1"_s, false},
        {u"=R[-1]C+1"_s, u"=R[-1048576]C+1"_s, true}, // wrapped round as the parse does
        {u"=R[-1]C+1"_s, u"=R0C+1"_s, false},
    };
    expectMadeWhereAlike(cases, Route::Tokens);
}

// Which texts are made by a layout without being split: other numbers of plain digits, names and
// references in the places of the layout's, each read as the split reads one there; anything
// the split might read otherwise is split.
TEST(RecordLayout, ATextIsMadeFromItsCharactersOnlyWhereTheyReadAlike) {
    const std::vector<LayoutCase> cases = {
        {u"=IF(ISERROR(INDEX(TblArea37,4,2)),\"\",INDEX(TblArea37,4,2))"_s,
         u"=IF(ISERROR(INDEX(TblArea38,7,13)),\"\",INDEX(TblArea38,7,13))"_s, true},
        {u"=SUM(R[1]C[-9]:R[16]C[-9])-R[1]C"_s, u"=SUM(R[16]C[-9]:R[1]C[-9])-R1C"_s, true},
        {u"=SUM(R1:R3)-C[2]"_s, u"=SUM(R4:R9)-C[-2]"_s, true},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(Guests,12,6)"_s, true},
        // A qualified reference keeps its place as written.
        {u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])"_s, u"=SUM(Sheet2!R[3]C:R[4]C)"_s, false},
        {u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])"_s, u"=SUM(Sheet2!R[1]C[-9]:R[16]C[-9])"_s, true},
        // Numbers other than plain digits are split.
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TblArea625,1.0,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TblArea625,1E0,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TblArea625,1234567890123456,6)"_s, false},
        // Another kind of token in a slot.
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(LN(1),1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TRUE,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(R1C1,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(RC,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(R1C1x,1,6)"_s, true}, // a name, as the split reads it
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(A1,1,6)"_s, false},
        {u"=INDEX(TblArea5,1,6)"_s, u"=INDEX(TblArea5,X,6)"_s, false},
        {u"=R[-1]C+1"_s, u"=R[-1]C(1)+1"_s, false},
        {u"=R[-1]C+1"_s, u"=RC(+1"_s, false},
        {u"=R[-1]C+1"_s, u"=R0C+1"_s, false},
        {u"=R[-1]C+1"_s, u"=R[-1]C+1.5"_s, false},
        {u"=R[-1]C+1"_s, u"=R[-1]C+12"_s, true},
        // Spacing, texts and functions as written.
        {u"=SUM(R[1]C[-9]:R[16]C[-9] R[1]C)"_s, u"=SUM(R[1]C[-9]:R[16]C[-9]  R[1]C)"_s, false},
        {u"=COUNTIF(R[1]C:R[16]C,\"=A\")"_s, u"=COUNTIF(R[1]C:R[16]C,\"=B\")"_s, false},
        {u"=IF(RC[4]<>\"\",FOO(RC[4],1),\"\")"_s, u"=IF(RC[4]<>\"\",BAR(RC[4],1),\"\")"_s, false},
        {u"={1,2}+R1C1"_s, u"={1,2}+R1C1"_s, false},
        {u"=R[-1]C+1"_s, u"R[-1]C+1"_s, false},
    };
    expectMadeWhereAlike(cases, Route::Text);
}

// A1 texts as a file holds them (each block's formulas with its own name, numbers and cells),
// and texts that only look like them: a name where a reference stands (TBL1 is a cell), absolute
// and mixed references, whole rows and columns, sheets, a call repeated or not.
const std::vector<QString>& a1LayoutTexts() {
    static const std::vector<QString> texts = {
        u"=IF(ISERROR(INDEX(TblArea20,25,4)),\"\",INDEX(TblArea20,25,4))"_s,
        u"=IF(ISERROR(INDEX(TblArea401,3,2)),\"\",INDEX(TblArea401,3,2))"_s,
        u"=IF(ISERROR(INDEX(TblArea401,3,2)),\"\",INDEX(TblArea401,3,3))"_s,
        u"=IF(ISERROR(INDEX(TBL1,3,2)),\"\",INDEX(TBL1,3,2))"_s,
        u"=IF(ISERROR(INDEX($C$5,3,2)),\"\",INDEX($C$5,3,2))"_s,
        u"=IF(ND24<>\"\",LEFT(VLOOKUP(ND24,招待者ﾘｽﾄ,31,FALSE),2),\"\")"_s,
        u"=IF(WY154<>\"\",LEFT(VLOOKUP(WY154,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s,
        u"=IF($A$546<>\"\",LEFT(VLOOKUP(A$546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s,
        u"=IF(A546<>\"\",LEFT(VLOOKUP(Sheet2!A546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s,
        u"=IF(A546<>\"\",LEFT(VLOOKUP(Sheet3!A546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s,
        u"=IF(A546<>\"\",LEFT(VLOOKUP(A546,招待者ﾘｽﾄ,5,TRUE),1),\"\")"_s,
        u"=SUM(A:A)-B3"_s,
        u"=SUM(C:D)-$B$3"_s,
        u"=SUM(1:3)-B3"_s,
        u"=SUM(A1:B2)-C3"_s,
        u"=SUM(B2:A1)-Sheet2!C3"_s,
        u"=SUM(A1:B2 B1)"_s,
        u"=SUM(A1:B2  B1)"_s,
        u"=Sheet2:Sheet3!A1+1"_s,
        u"=#REF!+1"_s,
    };
    return texts;
}

// The A1 record of `text` at `host` made from the layout of `model` parsed at `modelHost`.
std::optional<Formula> a1RecordByLayoutOf(const QString& model, CellPos modelHost,
                                          const QString& text, CellPos host,
                                          Route route = Route::Tokens) {
    std::vector<Token> split;
    const auto record = parsedA1(model, modelHost);
    if (!record || !tokenizeFormula(model, Notation::A1, split))
        return std::nullopt;
    RecordLayout layout;
    keepLayout(model, split, std::make_shared<const Formula>(*record), layout);
    if (route == Route::Text)
        return recordByText(text, layout, host, Notation::A1);
    std::vector<Token> own;
    if (!tokenizeFormula(text, Notation::A1, own))
        return std::nullopt;
    return recordByLayout(own, layout, host, Notation::A1);
}

// A file's formulas compiled by the layout of one parsed before: each record that of its own
// parse, a repeated call found where the leaves repeat and not where they differ.
TEST(RecordLayout, AnA1RecordMadeByAnothersLayoutIsTheRecordOfItsOwnParse) {
    for (const Route route : {Route::Tokens, Route::Text}) {
        int alike = 0;
        for (const QString& model : a1LayoutTexts())
            for (const QString& text : a1LayoutTexts())
                for (const CellPos host : {CellPos{3, 4}, CellPos{600, 40}}) {
                    SCOPED_TRACE(model.toStdString() + " / " + text.toStdString() +
                                 (route == Route::Text ? " (text)" : " (tokens)"));
                    const CellPos modelHost{host.row + 7, host.column + 2};
                    if (const auto record =
                            a1RecordByLayoutOf(model, modelHost, text, host, route)) {
                        const auto own = parsedA1(text, host);
                        ASSERT_TRUE(own);
                        EXPECT_TRUE(*record == *own);
                        EXPECT_EQ(record->repeatedCallCount(), own->repeatedCallCount());
                        ++alike;
                    }
                }
        EXPECT_GT(alike, 40); // each text by its own layout, and the pairs alike
    }
    // The blocks' formulas are made so; a cell where a name stood is not.
    const std::vector<LayoutCase> cases = {
        {a1LayoutTexts()[0], a1LayoutTexts()[1], true},
        {a1LayoutTexts()[0], a1LayoutTexts()[2], true},
        {a1LayoutTexts()[0], a1LayoutTexts()[3], false},
        {a1LayoutTexts()[5], a1LayoutTexts()[7], true},
        {a1LayoutTexts()[5], a1LayoutTexts()[8], false},
        {a1LayoutTexts()[11], a1LayoutTexts()[13], true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + " / " + c.text.toStdString());
        EXPECT_EQ(a1RecordByLayoutOf(c.model, {20, 20}, c.text, {30, 15}).has_value(), c.alike);
    }
}

// Which A1 texts are made by a layout without being split: the blocks' formulas with their own
// names, numbers and cells; not a word the split reads as another kind of token there (TBL1 and
// ND24 are cells, TRUE a boolean), nor a reference that reads on into a range or a sheet.
TEST(RecordLayout, AnA1TextIsMadeFromItsCharactersOnlyWhereTheyReadAlike) {
    const QString block = u"=IF(ISERROR(INDEX(TblArea20,25,4)),\"\",INDEX(TblArea20,25,4))"_s;
    const QString lookup = u"=IF(ND24<>\"\",LEFT(VLOOKUP(ND24,招待者ﾘｽﾄ,31,FALSE),2),\"\")"_s;
    const struct {
        QString model;
        QString text;
        bool alike;
    } cases[] = {
        {block, u"=IF(ISERROR(INDEX(TblArea401,3,2)),\"\",INDEX(TblArea401,3,2))"_s, true},
        {block, u"=IF(ISERROR(INDEX(TblArea401,3,2)),\"\",INDEX(TblArea401,3,3))"_s, true},
        {block, u"=IF(ISERROR(INDEX(TBL1,3,2)),\"\",INDEX(TBL1,3,2))"_s, false},
        {block, u"=IF(ISERROR(INDEX(TRUE,3,2)),\"\",INDEX(TblArea1,3,2))"_s, false},
        {block, u"=IF(ISERROR(INDEX(LN(1),3,2)),\"\",INDEX(TblArea1,3,2))"_s, false},
        {block, u"=IF(ISERROR(INDEX(TblArea1,3:4,2)),\"\",INDEX(TblArea1,3,2))"_s, false},
        {block, u"=IF(ISERROR(INDEX(TblArea1,3.5,2)),\"\",INDEX(TblArea1,3,2))"_s, false},
        {lookup, u"=IF(WY154<>\"\",LEFT(VLOOKUP(WY154,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s, true},
        {lookup, u"=IF(A$546<>\"\",LEFT(VLOOKUP($A546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s, false},
        {lookup, u"=IF(A$546<>\"\",LEFT(VLOOKUP(A$546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s, true},
        {lookup, u"=IF(A546<>\"\",LEFT(VLOOKUP(A546:A547,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s, true},
        {lookup, u"=IF(A546<>\"\",LEFT(VLOOKUP(Sheet2!A546,招待者ﾘｽﾄ,5,FALSE),1),\"\")"_s, false},
        {lookup, u"=IF(A546<>\"\",LEFT(VLOOKUP(A546,TblArea1,5,FALSE),1),\"\")"_s, true},
        {lookup, u"=IF(A546<>\"\",LEFT(VLOOKUP(A546,ABC12,5,FALSE),1),\"\")"_s, false},
        {lookup, u"=IF(A546<>\"\",LEFT(VLOOKUP(A546,招待者ﾘｽﾄ,5,TRUE),1),\"\")"_s, false},
        {u"=SUM(A:A)-B3"_s, u"=SUM(C:D)-B$3"_s, true},
        {u"=SUM(A:A)-Sheet2!B3"_s, u"=SUM(C:D)-Sheet2!B3"_s, false}, // B3 of another host
        {u"=SUM(A:A)-B3"_s, u"=SUM(1:3)-B3"_s, false},
        {u"=SUM(A1:B2)-C3"_s, u"=SUM(B2:A1)-C3"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + " / " + c.text.toStdString());
        const auto record = a1RecordByLayoutOf(c.model, {20, 20}, c.text, {30, 15}, Route::Text);
        EXPECT_EQ(record.has_value(), c.alike);
        if (record) {
            const auto own = parsedA1(c.text, {30, 15});
            ASSERT_TRUE(own);
            EXPECT_TRUE(*record == *own);
        }
    }
}

} // namespace
