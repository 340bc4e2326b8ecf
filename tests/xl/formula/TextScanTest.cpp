#include "xl/formula/TextScan.h"

#include <QString>
#include <gtest/gtest.h>

using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

struct ScanCase {
    const char* what;
    QString text; // as a file stores it, without '='
    bool canWait;
    bool callsVolatile;
};

const ScanCase kCases[] = {
    {"references and known functions",
     u"IF(AND(ND52<>\"\",NL52<>\"\"),LEFT(VLOOKUP(ND52,招待者ﾘｽﾄ,31,FALSE),2),\"\")"_s, true,
     false},
    {"a volatile function", u"IF(A1=\"\",\"\",TEXT(NOW(),\"yyyy\"))"_s, true, true},
    {"a volatile function's name in a text", u"IF(A1=\"NOW()\",1,2)"_s, true, false},
    {"a volatile function in a name's place", u"TODAY()-A1"_s, true, true},
    {"an unknown function", u"SUM(A1:A3)+MYFUNCTION(A1)"_s, false, false},
    {"an unknown function whose name holds a known one", u"SUMX(A1)"_s, false, false},
    {"a known function after a name of other characters", u"招待者SUM(A1)"_s, false, false},
    {"a name longer than sixteen characters", u"VERYLONGFUNCTIONNAME(A1)"_s, false, false},
    {"a parenthesis after no name", u"(A1+A2)*((B1))"_s, true, false},
    {"a parenthesis right after a text", u"\"a\"&(A1)"_s, true, false},
    {"a parenthesis right after a sheet's quoted name", u"'Sheet (1)'!A1+('x'!B2)"_s, true, false},
    {"a structured reference", u"SUM(Table1[Amount])"_s, false, false},
    {"an error literal", u"IF(A1,#N/A,1)"_s, false, false},
    {"brackets, hashes and parentheses inside texts", u"\"[#(\"&LEN(\"x(y\")"_s, true, false},
    {"a doubled quote inside a text", u"\"a\"\"(NOW()\"&A1"_s, true, false},
    {"a doubled apostrophe inside a sheet's name", u"'O''Brien(1)'!A1+NOW()"_s, true, true},
    {"a text not closed", u"A1&\"NOW(#["_s, true, false},
    {"functions' names in any case", u"sum(a1)+Now()"_s, true, true},
    {"a known name of eight characters", u"ISNUMBER(A1)+NOW()"_s, true, true},
    {"an unknown name of eight characters", u"ISNUMBEX(A1)"_s, false, false},
    {"a known name of more than eight characters", u"SUMPRODUCT(A1:A2)+TODAY()"_s, true, true},
    // Characters whose low byte is a stop's ('"', '\'', '(', '[', '#') are none of them.
    {"characters beyond Latin-1 that share a stop's low byte",
     u"A1&\u0122\u0127\u0128\u015B\u0123+\u3022\uFF28"_s, true, false},
    {"a name ending in a character beyond ASCII", u"SUM\u0128(A1)"_s, false, false},
};

} // namespace

// Each case at every place within the sixteen characters the scan may look at together, and at
// the end of a long text: where a stop falls among them never changes what is found.
TEST(FormulaTextScan, TellsWhatCanWaitAndWhatCallsVolatileFunctionsWhereverTheyFall) {
    for (const ScanCase& c : kCases) {
        for (int shift = 0; shift <= 17; ++shift) {
            for (const QString& text :
                 {QString(shift, u' ') + c.text, u"A1+"_s.repeated(shift) + u"B2+"_s + c.text}) {
                SCOPED_TRACE(text.toStdString());
                const TextScan scan = scanFormulaText(text);
                EXPECT_EQ(scan.canWait, c.canWait) << c.what;
                if (c.canWait) {
                    EXPECT_EQ(scan.callsVolatile, c.callsVolatile) << c.what;
                }
            }
        }
    }
    EXPECT_TRUE(scanFormulaText(u""_s).canWait);
}
