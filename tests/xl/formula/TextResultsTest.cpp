#include "xl/formula/TextResults.h"

#include "xl/formula/Formula.h"
#include "xl/formula/support/WorkbookFixture.h"

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

struct Kind {
    QString formula; // A1 notation, read at Z100
    bool mayGiveText;
};

// Every formula read with A1 and A2 holding each of these in turn.
const std::vector<Value> kInputs = {Value(),        Value(3.0),  Value(u"abc"_s),
                                    Value(u"12"_s), Value(true), Value(ErrorValue::NA),
                                    Value(u""_s)};

class TextResults : public WorkbookFixture {
protected:
    bool mayGiveTextAt(QStringView a1) {
        const FormulaPtr f = book.formulaAt(sheet, at(a1));
        return f && mayGiveText(*f);
    }
};

} // namespace

// A formula told to give no text gives none whatever its cells hold; those that can give one are
// told so, the outermost operation deciding (a sum inside a concatenation is text).
TEST_F(TextResults, AFormulaToldToGiveNoTextGivesNoneWhateverItReads) {
    const std::vector<Kind> kinds = {
        {u"=A1+A2"_s, false},
        {u"=A1-A2*2"_s, false},
        {u"=A1/A2"_s, false},
        {u"=A1^2"_s, false},
        {u"=(A1+1)"_s, false},
        {u"=((A1))*1"_s, false},
        {u"=-A1"_s, false},
        {u"=A1%"_s, false},
        {u"=A1=A2"_s, false},
        {u"=A1<>\"\""_s, false},
        {u"=A1>=A2"_s, false},
        {u"=SUM(A1:A2)"_s, false},
        {u"=SUM(A1:A2)-A1"_s, false},
        {u"=COUNT(A1:A2)"_s, false},
        {u"=COUNTA(A1:A2)"_s, false},
        {u"=COUNTIF(A1:A2,\"=abc\")+COUNTIF(A1:A2,\"=12\")"_s, false},
        {u"=COUNTIFS(A1:A2,\"abc\")"_s, false},
        {u"=7"_s, false},
        {u"=TRUE"_s, false},
        {u"=#N/A"_s, false},
        {u"=A1"_s, true},
        {u"=+A1"_s, true}, // a leading plus keeps its operand, a text too
        {u"=(A1)"_s, true},
        {u"=A1&A2"_s, true},
        {u"=\"x\""_s, true},
        {u"=IF(A1=\"\",\"\",A1+1)"_s, true},
        {u"=SUM(A1:A2)&\"\""_s, true},
        {u"=VLOOKUP(A1,A1:B2,2,FALSE)"_s, true},
        {u"=INDEX(A1:A2,1,1)"_s, true},
        {u"=LEFT(A1,1)"_s, true},
        {u"=A1:A2"_s, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.formula.toStdString());
        formula(u"Z100", k.formula);
        EXPECT_EQ(mayGiveTextAt(u"Z100"), k.mayGiveText);
        if (k.mayGiveText)
            continue;
        for (const Value& a : kInputs)
            for (const Value& b : kInputs) {
                set(u"A1", a);
                set(u"A2", b);
                EXPECT_FALSE(value(u"Z100").isText());
            }
    }
}

// A function the engine does not know keeps the value the file stored, which may be a text.
TEST_F(TextResults, AFormulaTheEngineCannotComputeMayGiveAnything) {
    formula(u"Z100", u"=SUM(NOSUCHFUNCTION(A1))"_s);
    EXPECT_TRUE(mayGiveTextAt(u"Z100"));
}
