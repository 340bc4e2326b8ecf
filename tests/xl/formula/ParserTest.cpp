#include "xl/formula/Parser.h"

#include "xl/formula/Printer.h"
#include "xl/formula/support/FixedSheets.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

const fixtures::FixedSheets& sheets() {
    static const fixtures::FixedSheets s{{1, u"Sheet1"_s},     {2, u"3.席次入力"_s},
                                         {3, u"It's"_s},       {4, u"2.招待者一覧"_s},
                                         {5, u"Data Sheet"_s}, {6, u"招待者"_s}};
    return s;
}

std::optional<Formula> parse(const QString& text, Notation notation, CellPos host,
                             ParseError* error = nullptr) {
    return parseFormula(text, {notation, host, &sheets()}, error);
}

QString print(const Formula& f, Notation notation, CellPos host) {
    return printFormula(f, notation, host, &sheets());
}

std::string str(const QString& s) {
    return s.toStdString();
}

struct Conversion {
    QString r1c1;               // as written
    QString a1;                 // as the application shows it in A1 notation at the host
    QString canonicalR1C1 = {}; // as it prints back in R1C1, when that differs from r1c1
};

// Each formula, written in R1C1 at the host, prints back (canonically) in R1C1, prints in A1 as
// given, and both texts parse back to the same record.
void checkConversions(CellPos host, const std::vector<Conversion>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.r1c1));
        ParseError error;
        const auto f = parse(c.r1c1, Notation::R1C1, host, &error);
        ASSERT_TRUE(f) << str(error.message) << " at " << error.position;
        const QString r1c1 = print(*f, Notation::R1C1, host);
        EXPECT_EQ(str(r1c1), str(c.canonicalR1C1.isEmpty() ? c.r1c1 : c.canonicalR1C1));
        const QString a1 = print(*f, Notation::A1, host);
        EXPECT_EQ(str(a1), str(c.a1));
        const auto fromR1C1 = parse(r1c1, Notation::R1C1, host, &error);
        ASSERT_TRUE(fromR1C1) << str(error.message);
        EXPECT_TRUE(*fromR1C1 == *f) << "R1C1 round trip";
        const auto fromA1 = parse(a1, Notation::A1, host, &error);
        ASSERT_TRUE(fromA1) << str(error.message);
        EXPECT_TRUE(*fromA1 == *f) << "A1 round trip";
    }
}

} // namespace

TEST(FormulaText, RoundTripsEveryFormOfFormula) {
    checkConversions(
        {10, 30},
        {
            {u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",INDEX(TblArea3,2,5))"_s,
             u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",INDEX(TblArea3,2,5))"_s},
            {u"=INDEX(高砂,12,13)-SUM(R[-8]C:R[-1]C)"_s, u"=INDEX(高砂,12,13)-SUM(AD2:AD9)"_s},
            {u"=INDEX(TblArea7.2,1,6)+INDEX(ﾃｰﾌﾞﾙ名,3,2)"_s,
             u"=INDEX(TblArea7.2,1,6)+INDEX(ﾃｰﾌﾞﾙ名,3,2)"_s},
            {u"=RC[-9]+RC[-26]"_s, u"=U10+D10"_s},
            {u"='3.席次入力'!R6C8:R17C30"_s, u"='3.席次入力'!$H$6:$AD$17"_s},
            {u"=Sheet1!R1C1+'It''s'!RC+'Data Sheet'!R[1]C[1]+招待者!C1"_s,
             u"=Sheet1!$A$1+'It''s'!AD10+'Data Sheet'!AE11+招待者!$A:$A"_s},
            {u"=IF('2.招待者一覧'!R6C3<>\"\",'2.招待者一覧'!R6C12,\"\")"_s,
             u"=IF('2.招待者一覧'!$C$6<>\"\",'2.招待者一覧'!$L$6,\"\")"_s},
            {u"=Sheet1!料理集計"_s, u"=Sheet1!料理集計"_s},
            {u"=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)"_s,
             u"=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)"_s},
            {u"=SUM((R1C1:R3C1,R1C3:R3C3),R[1]C[1]:R[4]C[1])"_s,
             u"=SUM(($A$1:$A$3,$C$1:$C$3),AE11:AE14)"_s},
            {u"=SUM(R1C1:R3C3 R2C2:R4C4)"_s, u"=SUM($A$1:$C$3 $B$2:$D$4)"_s},
            {u"=C2:C4"_s, u"=$B:$D"_s},
            {u"=SUM(C[-1])+SUM(R1:R3)+SUM(R)+SUM(C)"_s,
             u"=SUM(AC:AC)+SUM($1:$3)+SUM(10:10)+SUM(AD:AD)"_s},
            {u"=IF(R[-2]C[-10]<>\"\", left(VLOOKUP(R[-2]C[-10],招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s,
             u"=IF(T8<>\"\", LEFT(VLOOKUP(T8,招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s,
             u"=IF(R[-2]C[-10]<>\"\", LEFT(VLOOKUP(R[-2]C[-10],招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s},
            {u"=VLOOKUP(RC[-2],招待者ﾘｽﾄ,2,FALSE) & \"  \" & VLOOKUP(RC[-2],招待者ﾘｽﾄ,22,FALSE)"_s,
             u"=VLOOKUP(AB10,招待者ﾘｽﾄ,2,FALSE) & \"  \" & VLOOKUP(AB10,招待者ﾘｽﾄ,22,FALSE)"_s},
            {u"=\"say \"\"hi\"\"\"&\"\""_s, u"=\"say \"\"hi\"\"\"&\"\""_s},
            {u"=-1^2+50%-+.5*1E+15/2.50E-3"_s, u"=-1^2+50%-+0.5*1E+15/0.0025"_s,
             u"=-1^2+50%-+0.5*1E+15/0.0025"_s},
            {u"=1<>2=(3<=4)&(5>=6)<7>8"_s, u"=1<>2=(3<=4)&(5>=6)<7>8"_s},
            {u"={1,-2.5;\"a\",TRUE}"_s, u"={1,-2.5;\"a\",TRUE}"_s},
            {u"=IF(R1C1,,2)+IFERROR(#N/A,#DIV/0!)"_s, u"=IF($A$1,,2)+IFERROR(#N/A,#DIV/0!)"_s},
            {u"=#REF!+Sheet1!#REF!+#REF!R1C1"_s, u"=#REF!+Sheet1!#REF!+#REF!$A$1"_s},
            {u"=myfunc(1,R1C1)"_s, u"=myfunc(1,$A$1)"_s},
            {u"=true=FALSE"_s, u"=TRUE=FALSE"_s, u"=TRUE=FALSE"_s},
            {u"=INDEX(R1C1:R3C3,2,2):R3C3"_s, u"=INDEX($A$1:$C$3,2,2):$C$3"_s},
            // A one-cell area keeps both ends, as the application shows it.
            {u"=SUM(RC[-1]:RC[-1])+R1C1:R1C1-R[1]C"_s, u"=SUM(AC10:AC10)+$A$1:$A$1-AD11"_s},
            {u"= R[1]C\n+ 1 "_s, u"= AD11\n+ 1 "_s},
        });
}

TEST(FormulaText, NormalisesRangesAndWrapsRelativeReferencesAtTheHost) {
    checkConversions({1, 1},
                     {
                         {u"=R[-1]C+RC[-1]"_s, u"=A1048576+XFD1"_s, u"=R[1048575]C+RC[16383]"_s},
                         {u"=R[1]C:R[-1]C"_s, u"=A2:A1048576"_s, u"=R[1]C:R[1048575]C"_s},
                         {u"=SUM(R[2]C[1]:RC)"_s, u"=SUM(A1:B3)"_s, u"=SUM(RC:R[2]C[1])"_s},
                     });
    // The same text at another host compiles to the same record.
    const auto atTop = parse(u"=R[-1]C"_s, Notation::R1C1, {1, 1});
    const auto lower = parse(u"=R[-1]C"_s, Notation::R1C1, {500, 7});
    ASSERT_TRUE(atTop && lower);
    EXPECT_TRUE(*atTop == *lower);
    EXPECT_EQ(str(print(*lower, Notation::A1, {500, 7})), "=G499");
}

TEST(FormulaText, ConvertsA1AtDifferentHostsIntoSharedRecords) {
    const struct {
        CellPos host;
        QString a1;
        QString r1c1;
    } cases[] = {
        {{9, 1}, u"=SUM(A1:A8)"_s, u"=SUM(R[-8]C:R[-1]C)"_s},
        {{20, 3}, u"=SUM(C12:C19)"_s, u"=SUM(R[-8]C:R[-1]C)"_s},
        {{2, 2}, u"=$A$1+B2+$A2+A$2"_s, u"=R1C1+RC+RC1+R2C[-1]"_s},
        {{5, 5}, u"=sum($a:b,3:$4)"_s, u"=SUM(C1:C[-3],R[-2]:R4)"_s},
        {{3, 3}, u"=TBL1+A1048576"_s, u"=R[-2]C[13581]+R[1048573]C[-2]"_s},
    };
    std::optional<Formula> shared;
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.a1));
        const auto f = parse(c.a1, Notation::A1, c.host);
        ASSERT_TRUE(f);
        EXPECT_EQ(str(print(*f, Notation::R1C1, c.host)), str(c.r1c1));
        if (c.r1c1 != u"=SUM(R[-8]C:R[-1]C)"_s)
            continue;
        if (shared) {
            EXPECT_TRUE(*shared == *f) << "same R1C1 text, same record";
        }
        shared = f;
    }
}

TEST(FormulaText, TellsReferencesFromNames) {
    const struct {
        QString text;
        Notation notation;
        NodeKind kind;
    } cases[] = {
        {u"=A1"_s, Notation::A1, NodeKind::Reference},
        {u"=TBL1"_s, Notation::A1, NodeKind::Reference},
        {u"=TblArea1"_s, Notation::A1, NodeKind::Name},
        {u"=TblArea7.2"_s, Notation::A1, NodeKind::Name},
        {u"=$b$12"_s, Notation::A1, NodeKind::Reference},
        {u"=XFD1048576"_s, Notation::A1, NodeKind::Reference},
        {u"=XFE1"_s, Notation::A1, NodeKind::Name},
        {u"=AAAA1"_s, Notation::A1, NodeKind::Name},
        {u"=A1B"_s, Notation::A1, NodeKind::Name},
        {u"=R1C1"_s, Notation::R1C1, NodeKind::Reference},
        {u"=RC"_s, Notation::R1C1, NodeKind::Reference},
        {u"=Rate"_s, Notation::R1C1, NodeKind::Name},
        {u"=ｃｏｄｅ"_s, Notation::R1C1, NodeKind::Name},
        {u"=タイトル３"_s, Notation::R1C1, NodeKind::Name},
        {u"=_x"_s, Notation::A1, NodeKind::Name},
        {u"=LOG10(1)"_s, Notation::A1, NodeKind::Function},
    };
    for (const auto& c : cases) {
        const auto f = parse(c.text, c.notation, {1, 1});
        ASSERT_TRUE(f) << str(c.text);
        EXPECT_EQ(f->root().kind, c.kind) << str(c.text);
    }
}

// Whole numbers of few digits are read from their digits, the others by the general conversion:
// both give the double that the text names.
TEST(FormulaText, ReadsNumbersAsTheirTextNamesThem) {
    for (const QString& number :
         {u"0"_s, u"007"_s, u"31"_s, u"123456789012345"_s, u"999999999999999"_s,
          u"1234567890123456"_s, u"9007199254740993"_s, u"123456789012345678901234567890"_s,
          u"1.5"_s, u".25"_s, u"10.0"_s, u"1e3"_s, u"2E-2"_s, u"0000000000000000001"_s}) {
        SCOPED_TRACE(str(number));
        const auto f = parse(u"="_s + number, Notation::A1, {1, 1});
        ASSERT_TRUE(f);
        ASSERT_EQ(f->root().kind, NodeKind::Number);
        EXPECT_EQ(f->root().number, number.toDouble());
    }
}

TEST(FormulaText, RejectsMalformedFormulas) {
    const struct {
        QString text;
        Notation notation;
    } cases[] = {
        {u"=1+"_s, Notation::R1C1},           {u"=(1"_s, Notation::R1C1},
        {u"=SUM(1"_s, Notation::R1C1},        {u"=1)"_s, Notation::R1C1},
        {u"=\"open"_s, Notation::R1C1},       {u"=Nowhere!R1C1"_s, Notation::R1C1},
        {u"='No such'!A1"_s, Notation::A1},   {u"=Sheet1!"_s, Notation::R1C1},
        {u"=R1C1"_s, Notation::A1},           {u"=A1"_s, Notation::R1C1},
        {u"=IF()"_s, Notation::R1C1},         {u"=IF(1,2,3,4)"_s, Notation::R1C1},
        {u"=VLOOKUP(1,2)"_s, Notation::R1C1}, {u"=NOW(1)"_s, Notation::R1C1},
        {u"={1,2;3}"_s, Notation::R1C1},      {u"=#BAD!"_s, Notation::R1C1},
        {u"=1 2"_s, Notation::R1C1},          {u"=a$1"_s, Notation::R1C1},
    };
    for (const auto& c : cases) {
        ParseError error;
        EXPECT_FALSE(parse(c.text, c.notation, {1, 1}, &error)) << str(c.text);
        EXPECT_FALSE(error.message.isEmpty()) << str(c.text);
    }
    ParseError error;
    EXPECT_FALSE(parse(u"=SUM(R1C1,Nowhere!R1C1)"_s, Notation::R1C1, {1, 1}, &error));
    EXPECT_EQ(error.position, 10) << "the position counts the leading '='";
}

TEST(FormulaText, RefusesDeepNestingWithoutExhaustingTheStack) {
    QString deep = u"="_s;
    for (int i = 0; i < 5000; ++i)
        deep += u"(";
    deep += u"1"_s;
    for (int i = 0; i < 5000; ++i)
        deep += u")";
    EXPECT_FALSE(parse(deep, Notation::R1C1, {1, 1}));
    QString signs = u"="_s + QString(5000, u'-') + u"1"_s;
    ASSERT_TRUE(parse(signs, Notation::R1C1, {1, 1}));
    QString sum = u"=1"_s + QString(u"+1"_s).repeated(4095);
    ASSERT_TRUE(parse(sum, Notation::R1C1, {1, 1}));
    EXPECT_FALSE(parse(sum + u"+1"_s, Notation::R1C1, {1, 1})) << "over the length limit";
}

TEST(FormulaText, PrintsReferencesToDeletedSheetsAsRefErrors) {
    fixtures::FixedSheets local{{1, u"Sheet1"_s}, {2, u"Gone"_s}};
    const auto f =
        parseFormula(u"=Gone!R1C1+Gone!Total+SUM(Gone!C2)"_s, {Notation::R1C1, {1, 1}, &local});
    ASSERT_TRUE(f);
    local.remove(2);
    EXPECT_EQ(str(printFormula(*f, Notation::A1, {1, 1}, &local)),
              "=#REF!$A$1+#REF!Total+SUM(#REF!$B:$B)");
}

// "First:Last!" names the same cells on a span of sheets. Its text keeps both sheet names,
// quoted as one ('First:Last sheet'!) when either needs quotes, in either notation.
TEST(FormulaText, RoundTripsReferencesAcrossSheets) {
    checkConversions(
        {3, 2},
        {
            {u"=COUNT(Sheet1:招待者!R1C[-1])"_s, u"=COUNT(Sheet1:招待者!A$1)"_s},
            {u"=SUM('Sheet1:Data Sheet'!R1C1:R2C2)"_s, u"=SUM('Sheet1:Data Sheet'!$A$1:$B$2)"_s},
            {u"=SUM('It''s:Sheet1'!C2,Sheet1!R1C1)"_s, u"=SUM('It''s:Sheet1'!$B:$B,Sheet1!$A$1)"_s},
            {u"=MAX('3.席次入力:2.招待者一覧'!R[-1]C:R[1]C[1])+1"_s,
             u"=MAX('3.席次入力:2.招待者一覧'!B2:C4)+1"_s},
        });
    // Written in A1 as a file holds it, with sheet names in any case and quotes where not needed.
    struct Case {
        QString written;
        QString printed;
    };
    for (const Case& c : std::vector<Case>{
             {u"=COUNT(sheet1:招待者!A$1)"_s, u"=COUNT(Sheet1:招待者!A$1)"_s},
             {u"=SUM('Sheet1:招待者'!A1:B2)"_s, u"=SUM(Sheet1:招待者!A1:B2)"_s},
             {u"=SUM(Sheet1:Sheet1!A1)"_s, u"=SUM(Sheet1:Sheet1!A1)"_s},
             {u"=SUM(招待者:Sheet1!1:2)"_s, u"=SUM(招待者:Sheet1!1:2)"_s},
         }) {
        SCOPED_TRACE(str(c.written));
        ParseError error;
        const auto f = parse(c.written, Notation::A1, {1, 1}, &error);
        ASSERT_TRUE(f) << str(error.message);
        EXPECT_EQ(str(print(*f, Notation::A1, {1, 1})), str(c.printed));
        ASSERT_EQ(f->areas().size(), 1u);
        EXPECT_TRUE(f->areas().front().spansSheets());
    }
}

// What is not a reference across sheets is refused with the reason (the file reader then keeps
// the formula's text and value); a range whose second end names a sheet is no such reference.
TEST(FormulaText, RefusesMalformedReferencesAcrossSheets) {
    for (const QString& text :
         {u"=COUNT(Sheet1:Missing!A$1)"_s, u"=SUM('Missing:Sheet1'!A1)"_s,
          u"=SUM(Sheet1:招待者!Total)"_s, u"=SUM(Sheet1:招待者!#REF!)"_s, u"=SUM('Sheet1:'!A1)"_s,
          u"=SUM(':Sheet1'!A1)"_s, u"=SUM(Sheet1:!A1)"_s}) {
        ParseError error;
        EXPECT_FALSE(parse(text, Notation::A1, {1, 1}, &error)) << str(text);
        EXPECT_FALSE(error.message.isEmpty());
    }
    const auto range = parse(u"=SUM(A1:Sheet1!B2)"_s, Notation::A1, {1, 1});
    ASSERT_TRUE(range);
    EXPECT_EQ(str(print(*range, Notation::A1, {1, 1})), "=SUM(A1:Sheet1!B2)");
}

// A span whose first or last sheet is gone prints as #REF!, which reads back as a reference to
// a deleted sheet; a renamed sheet prints under its new name.
TEST(FormulaText, ReferencesAcrossSheetsFollowRenamedAndDeletedSheets) {
    fixtures::FixedSheets local{{1, u"Sheet1"_s}, {2, u"Sheet2"_s}, {3, u"Sheet3"_s}};
    const auto f =
        parseFormula(u"=SUM(Sheet1:Sheet3!A1,Sheet2:Sheet3!B2)"_s, {Notation::A1, {1, 1}, &local});
    ASSERT_TRUE(f);
    fixtures::FixedSheets renamed{{1, u"Sheet1"_s}, {2, u"Sheet2"_s}, {3, u"Last one"_s}};
    EXPECT_EQ(str(printFormula(*f, Notation::A1, {1, 1}, &renamed)),
              "=SUM('Sheet1:Last one'!A1,'Sheet2:Last one'!B2)");
    local.remove(1);
    const QString printed = printFormula(*f, Notation::A1, {1, 1}, &local);
    EXPECT_EQ(str(printed), "=SUM(#REF!A1,Sheet2:Sheet3!B2)");
    EXPECT_TRUE(parseFormula(printed, {Notation::A1, {1, 1}, &local}));
}
