#include "xl/formula/Printer.h"

#include "xl/formula/Parser.h"
#include "xl/formula/support/FixedSheets.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

const fixtures::FixedSheets& printedSheets() {
    static const fixtures::FixedSheets s{{1, u"Sheet1"_s},     {2, u"3.席次入力"_s},
                                         {3, u"It's"_s},       {4, u"2.招待者一覧"_s},
                                         {5, u"Data Sheet"_s}, {6, u"招待者"_s}};
    return s;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

struct Printed {
    Notation notation; // of `written`
    CellPos host;
    QString written;
    QString a1;   // as the printer writes it in A1 at the host
    QString r1c1; // the same in R1C1
    // Whether both texts read back as the same record: a number of more than 15 digits prints
    // rounded to 15, as the application shows it.
    bool readsBack = true;
};

// A formula of every kind of node, spacing, reference, sheet qualifier and number, with the text
// the printer has always given it: stored files and the workbooks' own formulas rely on these
// texts character for character.
const Printed kPrinted[] = {
    {Notation::A1, {1, 1}, u"=1+2"_s, u"=1+2"_s, u"=1+2"_s},
    {Notation::A1,
     {10, 30},
     u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",INDEX(TblArea3,2,5))"_s,
     u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",INDEX(TblArea3,2,5))"_s,
     u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",INDEX(TblArea3,2,5))"_s},
    {Notation::A1,
     {5, 3},
     u"=sum(a1:b2,$C$3,D$4:$E5)"_s,
     u"=SUM(A1:B2,$C$3,D$4:$E5)"_s,
     u"=SUM(R[-4]C[-2]:R[-3]C[-1],R3C3,R4C[1]:RC5)"_s},
    {Notation::A1, {5, 3}, u"=B3:A1"_s, u"=A1:B3"_s, u"=R[-4]C[-2]:R[-2]C[-1]"_s},
    {Notation::A1,
     {5, 3},
     u"=A1:A1+$B$2:$B$2+C3:$C$3"_s,
     u"=A1:A1+$B$2:$B$2+C3:$C$3"_s,
     u"=R[-4]C[-2]:R[-4]C[-2]+R2C2:R2C2+R[-2]C:R3C3"_s},
    {Notation::A1,
     {7, 2},
     u"=SUM($A:$C)+COUNT(3:$5)+A:A+7:7"_s,
     u"=SUM($A:$C)+COUNT(3:$5)+A:A+7:7"_s,
     u"=SUM(C1:C3)+COUNT(R[-4]:R5)+C[-1]+R"_s},
    {Notation::A1,
     {7, 2},
     u"=XFD1048576+$XFD$1048576+AA100+ZZ99+AAA1000"_s,
     u"=XFD1048576+$XFD$1048576+AA100+ZZ99+AAA1000"_s,
     u"=R[1048569]C[16382]+R1048576C16384+R[93]C[25]+R[92]C[700]+R[993]C[701]"_s},
    {Notation::A1,
     {7, 2},
     u"=Sheet1!A1+'Data Sheet'!B2+'It''s'!$C$3+'3.席次入力'!D4:E5+招待者!F:F+'2.招待者一覧'!7:8"_s,
     u"=Sheet1!A1+'Data Sheet'!B2+'It''s'!$C$3+'3.席次入力'!D4:E5+招待者!F:F+'2.招待者一覧'!7:8"_s,
     u"=Sheet1!R[-6]C[-1]+'Data Sheet'!R[-5]C+'It''s'!R3C3+'3.席次入力'!R[-3]C[2]:R[-2]C[3]+招待者!C[4]+'2.招待者一覧'!R:R[1]"_s},
    {Notation::A1,
     {7, 2},
     u"='Sheet1:Data Sheet'!A1+Sheet1:招待者!B2:C3+'It''s:Sheet1'!$D$4"_s,
     u"='Sheet1:Data Sheet'!A1+Sheet1:招待者!B2:C3+'It''s:Sheet1'!$D$4"_s,
     u"='Sheet1:Data Sheet'!R[-6]C[-1]+Sheet1:招待者!R[-5]C:R[-4]C[1]+'It''s:Sheet1'!R4C4"_s},
    {Notation::A1,
     {7, 2},
     u"=Sheet1!料理集計+TblArea7.2+高砂+招待者ﾘｽﾄ+_x+'Data Sheet'!Total"_s,
     u"=Sheet1!料理集計+TblArea7.2+高砂+招待者ﾘｽﾄ+_x+'Data Sheet'!Total"_s,
     u"=Sheet1!料理集計+TblArea7.2+高砂+招待者ﾘｽﾄ+_x+'Data Sheet'!Total"_s},
    {Notation::A1,
     {7, 2},
     u"=#REF!+Sheet1!#REF!+#REF!A1"_s,
     u"=#REF!+Sheet1!#REF!+#REF!A1"_s,
     u"=#REF!+Sheet1!#REF!+#REF!R[-6]C[-1]"_s},
    {Notation::A1,
     {7, 2},
     u"=#N/A&#DIV/0!&#VALUE!&#NAME?&#NULL!&#NUM!&#REF!"_s,
     u"=#N/A&#DIV/0!&#VALUE!&#NAME?&#NULL!&#NUM!&#REF!"_s,
     u"=#N/A&#DIV/0!&#VALUE!&#NAME?&#NULL!&#NUM!&#REF!"_s},
    {Notation::A1, {7, 2}, u"=true=FALSE"_s, u"=TRUE=FALSE"_s, u"=TRUE=FALSE"_s},
    {Notation::A1,
     {7, 2},
     u"=0+1+42+100000+123456789012345+1234567890123456+9007199254740993"_s,
     u"=0+1+42+100000+123456789012345+1.23456789012346E+15+9.00719925474099E+15"_s,
     u"=0+1+42+100000+123456789012345+1.23456789012346E+15+9.00719925474099E+15"_s,
     false},
    {Notation::A1,
     {7, 2},
     u"=.5+0.25+10.0+1e3+2E-2+2.50E-3+1E+15+1e-10+1.5E+300+3.14159265358979+0.1+1/3"_s,
     u"=0.5+0.25+10+1000+0.02+0.0025+1E+15+1E-10+1.5E+300+3.14159265358979+0.1+1/3"_s,
     u"=0.5+0.25+10+1000+0.02+0.0025+1E+15+1E-10+1.5E+300+3.14159265358979+0.1+1/3"_s},
    {Notation::A1,
     {7, 2},
     u"=123456789012345678901234567890+0000000000000000001+0.000000001+0.0000000001+99999999999999.9"_s,
     u"=1.23456789012346E+29+1+0.000000001+1E-10+99999999999999.9"_s,
     u"=1.23456789012346E+29+1+0.000000001+1E-10+99999999999999.9"_s,
     false},
    {Notation::A1,
     {7, 2},
     u"=9+10+99+100+999+1000+0.5+999.5+1000.5+-0"_s,
     u"=9+10+99+100+999+1000+0.5+999.5+1000.5+-0"_s,
     u"=9+10+99+100+999+1000+0.5+999.5+1000.5+-0"_s},
    {Notation::A1,
     {7, 2},
     u"=-1^2+50%-+.5*1E+15/2.50E-3"_s,
     u"=-1^2+50%-+0.5*1E+15/0.0025"_s,
     u"=-1^2+50%-+0.5*1E+15/0.0025"_s},
    {Notation::A1,
     {7, 2},
     u"=--1+---A1+1%%+-A1%+(-(+1))%"_s,
     u"=--1+---A1+1%%+-A1%+(-(+1))%"_s,
     u"=--1+---R[-6]C[-1]+1%%+-R[-6]C[-1]%+(-(+1))%"_s},
    {Notation::A1,
     {7, 2},
     u"=1<>2=(3<=4)&(5>=6)<7>8"_s,
     u"=1<>2=(3<=4)&(5>=6)<7>8"_s,
     u"=1<>2=(3<=4)&(5>=6)<7>8"_s},
    {Notation::A1,
     {7, 2},
     u"=\"\"&\"a\"&\"say \"\"hi\"\"\"&\"\"\"\"&\"日本語 テキスト\"&\"  \"&\"a\"\"b\"\"c\""_s,
     u"=\"\"&\"a\"&\"say \"\"hi\"\"\"&\"\"\"\"&\"日本語 テキスト\"&\"  \"&\"a\"\"b\"\"c\""_s,
     u"=\"\"&\"a\"&\"say \"\"hi\"\"\"&\"\"\"\"&\"日本語 テキスト\"&\"  \"&\"a\"\"b\"\"c\""_s},
    {Notation::A1,
     {7, 2},
     u"={1,-2.5;\"a\",TRUE}+{\"x\"\"y\",#N/A,FALSE;0.5,1E+20,-0}"_s,
     u"={1,-2.5;\"a\",TRUE}+{\"x\"\"y\",#N/A,FALSE;0.5,1E+20,0}"_s,
     u"={1,-2.5;\"a\",TRUE}+{\"x\"\"y\",#N/A,FALSE;0.5,1E+20,0}"_s},
    {Notation::A1,
     {7, 2},
     u"=IF(A1,,2)+IFERROR(#N/A,#DIV/0!)+CHOOSE(1,,)"_s,
     u"=IF(A1,,2)+IFERROR(#N/A,#DIV/0!)+CHOOSE(1,,)"_s,
     u"=IF(R[-6]C[-1],,2)+IFERROR(#N/A,#DIV/0!)+CHOOSE(1,,)"_s},
    {Notation::A1,
     {7, 2},
     u"=myfunc(1,A1)+Foo.Bar(2)"_s,
     u"=myfunc(1,A1)+Foo.Bar(2)"_s,
     u"=myfunc(1,R[-6]C[-1])+Foo.Bar(2)"_s},
    {Notation::A1,
     {7, 2},
     u"=SUM((A1:A3,C1:C3),B1:B4)+SUM(A1:C3 B2:D4)"_s,
     u"=SUM((A1:A3,C1:C3),B1:B4)+SUM(A1:C3 B2:D4)"_s,
     u"=SUM((R[-6]C[-1]:R[-4]C[-1],R[-6]C[1]:R[-4]C[1]),R[-6]C:R[-3]C)+SUM(R[-6]C[-1]:R[-4]C[1] R[-5]C:R[-3]C[2])"_s},
    {Notation::A1,
     {7, 2},
     u"=INDEX(A1:C3,2,2):C3"_s,
     u"=INDEX(A1:C3,2,2):C3"_s,
     u"=INDEX(R[-6]C[-1]:R[-4]C[1],2,2):R[-4]C[1]"_s},
    {Notation::A1, {7, 2}, u"= A1"_s, u"= A1"_s, u"= R[-6]C[-1]"_s},
    {Notation::A1, {7, 2}, u"= A1 + 1 "_s, u"= A1 + 1 "_s, u"= R[-6]C[-1] + 1 "_s},
    {Notation::A1,
     {7, 2},
     u"=SUM( A1 , B2 )"_s,
     u"=SUM( A1 , B2 )"_s,
     u"=SUM( R[-6]C[-1] , R[-5]C )"_s},
    {Notation::A1,
     {7, 2},
     u"=IF(A1<>\"\", LEFT(VLOOKUP(A1,招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s,
     u"=IF(A1<>\"\", LEFT(VLOOKUP(A1,招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s,
     u"=IF(R[-6]C[-1]<>\"\", LEFT(VLOOKUP(R[-6]C[-1],招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s},
    {Notation::A1,
     {7, 2},
     u"=VLOOKUP(B7,招待者ﾘｽﾄ,2,FALSE) & \"  \" & VLOOKUP(B7,招待者ﾘｽﾄ,22,FALSE)"_s,
     u"=VLOOKUP(B7,招待者ﾘｽﾄ,2,FALSE) & \"  \" & VLOOKUP(B7,招待者ﾘｽﾄ,22,FALSE)"_s,
     u"=VLOOKUP(RC,招待者ﾘｽﾄ,2,FALSE) & \"  \" & VLOOKUP(RC,招待者ﾘｽﾄ,22,FALSE)"_s},
    {Notation::A1, {7, 2}, u"=1\n+\n2"_s, u"=1\n+\n2"_s, u"=1\n+\n2"_s},
    {Notation::A1, {7, 2}, u"=( 1 )*- 2 % "_s, u"=( 1 )*- 2 % "_s, u"=( 1 )*- 2 % "_s},
    {Notation::A1,
     {7, 2},
     u"=NOW()+TODAY()+PI()"_s,
     u"=NOW()+TODAY()+PI()"_s,
     u"=NOW()+TODAY()+PI()"_s},
    {Notation::A1,
     {7, 2},
     u"=SUM(A1:B2  C1:D2)"_s,
     u"=SUM(A1:B2 C1:D2)"_s,
     u"=SUM(R[-6]C[-1]:R[-5]C R[-6]C[1]:R[-5]C[2])"_s},
    {Notation::A1,
     {7, 2},
     u"=SUM(A1:B2 C1:D2) + 1"_s,
     u"=SUM(A1:B2 C1:D2) + 1"_s,
     u"=SUM(R[-6]C[-1]:R[-5]C R[-6]C[1]:R[-5]C[2]) + 1"_s},
    {Notation::R1C1,
     {10, 30},
     u"=INDEX(高砂,12,13)-SUM(R[-8]C:R[-1]C)"_s,
     u"=INDEX(高砂,12,13)-SUM(AD2:AD9)"_s,
     u"=INDEX(高砂,12,13)-SUM(R[-8]C:R[-1]C)"_s},
    {Notation::R1C1,
     {10, 30},
     u"=RC[-9]+RC[-26]+R1C1+R[1]C[1]+RC+R2C[-1]+R[-2]C3"_s,
     u"=U10+D10+$A$1+AE11+AD10+AC$2+$C8"_s,
     u"=RC[-9]+RC[-26]+R1C1+R[1]C[1]+RC+R2C[-1]+R[-2]C3"_s},
    {Notation::R1C1,
     {10, 30},
     u"=SUM(C[-1])+SUM(R1:R3)+SUM(R)+SUM(C)+SUM(C2:C4)+R[-1]:R[1]"_s,
     u"=SUM(AC:AC)+SUM($1:$3)+SUM(10:10)+SUM(AD:AD)+SUM($B:$D)+9:11"_s,
     u"=SUM(C[-1])+SUM(R1:R3)+SUM(R)+SUM(C)+SUM(C2:C4)+R[-1]:R[1]"_s},
    {Notation::R1C1,
     {1, 1},
     u"=R[-1]C+RC[-1]+R[1]C:R[-1]C"_s,
     u"=A1048576+XFD1+A2:A1048576"_s,
     u"=R[1048575]C+RC[16383]+R[1]C:R[1048575]C"_s},
    {Notation::R1C1,
     {1, 1},
     u"=SUM(R[2]C[1]:RC)+R[1048576]C+RC[16384]"_s,
     u"=SUM(A1:B3)+A1+A1"_s,
     u"=SUM(RC:R[2]C[1])+RC+RC"_s},
    {Notation::R1C1,
     {10, 30},
     u"=SUM(RC[-1]:RC[-1])+R1C1:R1C1-R[1]C"_s,
     u"=SUM(AC10:AC10)+$A$1:$A$1-AD11"_s,
     u"=SUM(RC[-1]:RC[-1])+R1C1:R1C1-R[1]C"_s},
    {Notation::R1C1, {10, 30}, u"= R[1]C\n+ 1 "_s, u"= AD11\n+ 1 "_s, u"= R[1]C\n+ 1 "_s},
    {Notation::R1C1,
     {10, 30},
     u"='3.席次入力'!R6C8:R17C30+Sheet1!R1C1+'It''s'!RC+'Data Sheet'!R[1]C[1]+招待者!C1"_s,
     u"='3.席次入力'!$H$6:$AD$17+Sheet1!$A$1+'It''s'!AD10+'Data Sheet'!AE11+招待者!$A:$A"_s,
     u"='3.席次入力'!R6C8:R17C30+Sheet1!R1C1+'It''s'!RC+'Data Sheet'!R[1]C[1]+招待者!C1"_s},
    {Notation::R1C1,
     {10, 30},
     u"=COUNT(Sheet1:招待者!R1C[-1])+SUM('Sheet1:Data Sheet'!R1C1:R2C2)"_s,
     u"=COUNT(Sheet1:招待者!AC$1)+SUM('Sheet1:Data Sheet'!$A$1:$B$2)"_s,
     u"=COUNT(Sheet1:招待者!R1C[-1])+SUM('Sheet1:Data Sheet'!R1C1:R2C2)"_s},
    {Notation::R1C1,
     {1000000, 16000},
     u"=R[48576]C[384]+R1048576C16384+R[-999999]C[-15999]"_s,
     u"=XFD1048576+$XFD$1048576+A1"_s,
     u"=R[48576]C[384]+R1048576C16384+R[-999999]C[-15999]"_s},
};

} // namespace

TEST(FormulaPrinting, PrintsEveryKindOfFormulaInItsSettledText) {
    for (const Printed& c : kPrinted) {
        SCOPED_TRACE(utf8(c.written));
        ParseError error;
        const auto f = parseFormula(c.written, {c.notation, c.host, &printedSheets()}, &error);
        ASSERT_TRUE(f) << utf8(error.message) << " at " << error.position;
        const QString a1 = printFormula(*f, Notation::A1, c.host, &printedSheets());
        const QString r1c1 = printFormula(*f, Notation::R1C1, c.host, &printedSheets());
        EXPECT_EQ(utf8(a1), utf8(c.a1));
        EXPECT_EQ(utf8(r1c1), utf8(c.r1c1));
        if (!c.readsBack)
            continue;
        const auto fromA1 = parseFormula(a1, {Notation::A1, c.host, &printedSheets()});
        ASSERT_TRUE(fromA1);
        EXPECT_TRUE(*fromA1 == *f) << "A1 text reads back as the same record";
        const auto fromR1C1 = parseFormula(r1c1, {Notation::R1C1, c.host, &printedSheets()});
        ASSERT_TRUE(fromR1C1);
        EXPECT_TRUE(*fromR1C1 == *f) << "R1C1 text reads back as the same record";
    }
}

namespace {

// Formulas assembled from random pieces in the printer's own form (upper-case function names,
// shortest numbers, sheet names quoted only where needed), each in A1 and in R1C1 at its host.
class GeneratedFormula {
public:
    explicit GeneratedFormula(std::mt19937& random)
        : random_(random) {
        host_ = {pick(4) == 0 ? 1 + pick(kMaxRows) : 1 + pick(300),
                 pick(4) == 0 ? 1 + pick(kMaxColumns) : 1 + pick(60)};
        put(u"=");
        spacing();
        expression(0);
        spacing();
    }
    CellPos host() const { return host_; }
    const QString& a1() const { return a1_; }
    const QString& r1c1() const { return r1c1_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <std::size_t N> QStringView oneOf(const QStringView (&pieces)[N]) {
        return pieces[pick(int(N))];
    }
    void put(QStringView text) {
        a1_ += text;
        r1c1_ += text;
    }
    // What an author types between tokens, now and then.
    void spacing() {
        static constexpr QStringView kBlanks[] = {u" ", u"  ", u"\n", u" \r\n  "};
        if (pick(5) == 0)
            put(oneOf(kBlanks));
    }

    void expression(int depth) {
        // Compound pieces near the top, so that most formulas have several levels.
        const int kind = depth >= 4 ? pick(6) : depth < 2 ? 6 + pick(6) : pick(12);
        switch (kind) {
        case 0:
        case 1:
            reference();
            return;
        case 2: {
            static constexpr QStringView kNumbers[] = {u"0",
                                                       u"1",
                                                       u"42",
                                                       u"100000",
                                                       u"123456789012345",
                                                       u"0.5",
                                                       u"2.75",
                                                       u"0.0025",
                                                       u"3.14159265358979",
                                                       u"1E+15",
                                                       u"1E-10",
                                                       u"1.5E+300",
                                                       u"0.333333333333333",
                                                       u"99999999999999.9",
                                                       u"0.000000001"};
            put(oneOf(kNumbers));
            return;
        }
        case 3: {
            static constexpr QStringView kTexts[] = {
                u"\"\"",   u"\"a\"",    u"\"say \"\"hi\"\"\"", u"\"日本語 テキスト\"",
                u"\"  \"", u"\"\"\"\"", u"\"a,b;c)(\""};
            put(oneOf(kTexts));
            return;
        }
        case 4: {
            static constexpr QStringView kLiterals[] = {
                u"TRUE",   u"FALSE",  u"#N/A",  u"#DIV/0!", u"#VALUE!",
                u"#NAME?", u"#NULL!", u"#NUM!", u"#REF!",   u"Sheet1!#REF!"};
            put(oneOf(kLiterals));
            return;
        }
        case 5: {
            static constexpr QStringView kNames[] = {
                u"TblArea3", u"高砂",     u"招待者ﾘｽﾄ",       u"TblArea7.2",
                u"_x",       u"料理集計", u"Sheet1!料理集計", u"'Data Sheet'!Total"};
            put(oneOf(kNames));
            return;
        }
        case 6:
            array();
            return;
        case 7:
            put(pick(2) ? u"-" : u"+");
            spacing();
            expression(depth + 1);
            return;
        case 8:
            expression(depth + 1);
            spacing();
            put(u"%");
            return;
        case 9:
            put(u"(");
            spacing();
            expression(depth + 1);
            spacing();
            put(u")");
            return;
        case 10: {
            static constexpr QStringView kOperators[] = {u"+", u"-",  u"*",  u"/",  u"^", u"&",
                                                         u"=", u"<>", u"<=", u">=", u"<", u">"};
            expression(depth + 1);
            spacing();
            put(oneOf(kOperators));
            spacing();
            expression(depth + 1);
            return;
        }
        default:
            call(depth);
            return;
        }
    }

    void call(int depth) {
        switch (pick(6)) {
        case 0: // the reference operators: intersection, union, a range from a function
            put(u"SUM(");
            reference();
            put(u" ");
            reference();
            put(u",(");
            reference();
            put(u",");
            reference();
            put(u"),INDEX(");
            reference();
            put(u",1,1):");
            reference();
            put(u")");
            return;
        case 1: // an omitted argument
            put(u"IF(");
            expression(depth + 1);
            put(u",,");
            expression(depth + 1);
            put(u")");
            return;
        case 2:
            put(u"NOW()");
            return;
        default:
            break;
        }
        static constexpr QStringView kFunctions[] = {
            u"SUM", u"IF", u"VLOOKUP", u"myfunc", u"COUNTA", u"CONCATENATE", u"LEFT", u"INDEX"};
        const QStringView name = oneOf(kFunctions);
        const int arguments = name == u"VLOOKUP" ? 3 + pick(2)
                              : name == u"IF"    ? 2 + pick(2)
                              : name == u"LEFT"  ? 1 + pick(2)
                              : name == u"INDEX" ? 2 + pick(2)
                                                 : 1 + pick(4);
        put(name);
        put(u"(");
        for (int i = 0; i < arguments; ++i) {
            if (i > 0) {
                spacing();
                put(u",");
            }
            spacing();
            expression(depth + 1);
        }
        spacing();
        put(u")");
    }

    void array() {
        static constexpr QStringView kElements[] = {u"1",    u"-2.5", u"\"x\"\"y\"", u"TRUE",
                                                    u"#N/A", u"0.1",  u"1E+20",      u"\"\""};
        const int rows = 1 + pick(3), columns = 1 + pick(3);
        put(u"{");
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    put(u",");
                else if (r > 0)
                    put(u";");
                put(oneOf(kElements));
            }
        put(u"}");
    }

    void reference() {
        static constexpr QStringView kSheets[] = {
            u"Sheet1!",        u"'Data Sheet'!",   u"'It''s'!",       u"'3.席次入力'!",
            u"招待者!",        u"'2.招待者一覧'!", u"Sheet1:招待者!", u"'Sheet1:Data Sheet'!",
            u"'It''s:Sheet1'!"};
        if (pick(3) == 0)
            put(oneOf(kSheets));
        const bool wide = pick(8) == 0;
        const auto row = [&] {
            return wide ? 1 + pick(kMaxRows) : 1 + pick(400);
        };
        const auto column = [&] {
            return wide ? 1 + pick(kMaxColumns) : 1 + pick(40);
        };
        const auto ordered = [](std::pair<int, int> p) {
            return p.first <= p.second ? p : std::pair(p.second, p.first);
        };
        switch (pick(8)) {
        case 0: { // whole columns
            const auto [first, last] = ordered({column(), column()});
            wholeLines(first, last, false);
            return;
        }
        case 1: {
            const auto [first, last] = ordered({row(), row()});
            wholeLines(first, last, true);
            return;
        }
        case 2:
        case 3: { // a block, or one cell written with both ends
            const auto [top, bottom] = ordered({row(), row()});
            const auto [left, right] = ordered({column(), column()});
            const bool same = pick(4) == 0;
            const Cell first{top, left, pick(2) == 0, pick(2) == 0};
            const Cell last = same ? first : Cell{bottom, right, pick(2) == 0, pick(2) == 0};
            cellA1(first);
            a1_ += u':';
            cellA1(last);
            cellR1C1(first);
            if (!(first == last) || same) {
                r1c1_ += u':';
                cellR1C1(last);
            }
            return;
        }
        default: {
            const Cell cell{row(), column(), pick(3) == 0, pick(3) == 0};
            cellA1(cell);
            cellR1C1(cell);
            return;
        }
        }
    }

    struct Cell {
        int row;
        int column;
        bool rowAbsolute;
        bool columnAbsolute;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    void cellA1(const Cell& c) {
        a1_ += (c.columnAbsolute ? u"$"_s : QString()) + columnLetters(c.column) +
               (c.rowAbsolute ? u"$"_s : QString()) + QString::number(c.row);
    }
    void cellR1C1(const Cell& c) {
        r1c1_ += axis(u'R', c.row, c.rowAbsolute, host_.row) +
                 axis(u'C', c.column, c.columnAbsolute, host_.column);
    }
    static QString axis(char16_t letter, int index, bool absolute, int hostIndex) {
        if (absolute)
            return QChar(letter) + QString::number(index);
        const int offset = index - hostIndex;
        return offset == 0 ? QString(QChar(letter))
                           : QChar(letter) + u"["_s + QString::number(offset) + u"]"_s;
    }
    void wholeLines(int first, int last, bool rows) {
        const bool firstAbsolute = pick(2) == 0, lastAbsolute = pick(2) == 0;
        const auto a1 = [rows](int index, bool absolute) {
            return (absolute ? u"$"_s : QString()) +
                   (rows ? QString::number(index) : columnLetters(index));
        };
        a1_ += a1(first, firstAbsolute) + u':' + a1(last, lastAbsolute);
        const int hostIndex = rows ? host_.row : host_.column;
        const char16_t letter = rows ? u'R' : u'C';
        const QString a = axis(letter, first, firstAbsolute, hostIndex);
        const QString b = axis(letter, last, lastAbsolute, hostIndex);
        r1c1_ += a == b ? a : a + u':' + b;
    }

    std::mt19937& random_;
    CellPos host_;
    QString a1_;
    QString r1c1_;
};

} // namespace

// Thousands of formulas of every shape print back to the text they were read from, in A1 and
// in R1C1, and each text reads back as the same record.
TEST(FormulaPrinting, PrintsGeneratedFormulasBackToTheirOwnText) {
    std::mt19937 random(20261220);
    for (int i = 0; i < 4000; ++i) {
        const GeneratedFormula g(random);
        SCOPED_TRACE(utf8(g.a1()));
        ParseError error;
        const auto f = parseFormula(g.a1(), {Notation::A1, g.host(), &printedSheets()}, &error);
        ASSERT_TRUE(f) << utf8(error.message) << " at " << error.position;
        ASSERT_EQ(utf8(printFormula(*f, Notation::A1, g.host(), &printedSheets())), utf8(g.a1()));
        ASSERT_EQ(utf8(printFormula(*f, Notation::R1C1, g.host(), &printedSheets())),
                  utf8(g.r1c1()));
        const auto fromR1C1 = parseFormula(g.r1c1(), {Notation::R1C1, g.host(), &printedSheets()});
        ASSERT_TRUE(fromR1C1);
        ASSERT_TRUE(*fromR1C1 == *f);
    }
}

namespace {

// The A1 pieces of a record joined with its references written at `host`.
QString joinedPieces(const A1Pieces& pieces, CellPos host) {
    QString joined;
    qsizetype from = 0;
    char16_t reference[2 * kMaxA1Length + 1];
    for (const A1Pieces::Slot& slot : pieces.slots) {
        joined += QStringView(pieces.text).sliced(from, slot.at - from);
        from = slot.at;
        const char16_t* end = writeAreaA1(reference, slot.area, host);
        joined += QStringView(reference, end - reference);
    }
    joined += QStringView(pieces.text).sliced(from);
    return joined;
}

} // namespace

// A record printed once in pieces and its references written at a host reads as the whole text
// printed at that host, wherever the host lies: at the hosts of the settled texts and of the
// generated formulas, and at hosts whose references fall off the sheet (#REF!).
TEST(FormulaPrinting, PrintsPiecesThatJoinToTheWholeTextAtEveryHost) {
    const CellPos hosts[] = {{1, 1}, {5, 3}, {1048576, 16384}, {600, 40}};
    const auto expectJoined = [&](const Formula& f, CellPos readAt) {
        const A1Pieces pieces = printA1Pieces(f, &printedSheets());
        for (const CellPos host : {readAt, hosts[0], hosts[1], hosts[2], hosts[3]})
            ASSERT_EQ(utf8(u'=' + joinedPieces(pieces, host)),
                      utf8(printFormula(f, Notation::A1, host, &printedSheets())))
                << "at " << host.row << "," << host.column;
    };
    for (const Printed& c : kPrinted) {
        SCOPED_TRACE(utf8(c.written));
        const auto f = parseFormula(c.written, {c.notation, c.host, &printedSheets()});
        ASSERT_TRUE(f);
        expectJoined(*f, c.host);
    }
    std::mt19937 random(20261228);
    for (int i = 0; i < 1000; ++i) {
        const GeneratedFormula g(random);
        SCOPED_TRACE(utf8(g.a1()));
        const auto f = parseFormula(g.a1(), {Notation::A1, g.host(), &printedSheets()});
        ASSERT_TRUE(f);
        expectJoined(*f, g.host());
    }
    FormulaBuilder kept;
    kept.addMissing();
    kept.keepText(u"SUM(Table1[Field 2], [1]Sheet1!A1)"_s);
    const A1Pieces keptPieces = printA1Pieces(std::move(kept).build(), &printedSheets());
    EXPECT_EQ(utf8(keptPieces.text), "SUM(Table1[Field 2], [1]Sheet1!A1)");
    EXPECT_TRUE(keptPieces.slots.empty()) << "a kept text has no references of its own";
}

// A formula the engine cannot compile prints as the text it was kept with, in either notation;
// a reference to a sheet deleted since prints as #REF!, spans included.
TEST(FormulaPrinting, PrintsKeptTextsAndDeletedSheetsAsTheyStand) {
    FormulaBuilder kept;
    kept.addMissing();
    kept.keepText(u"SUM(Table1[Field 2], [1]Sheet1!A1)"_s);
    const Formula keptRecord = std::move(kept).build();
    for (const Notation notation : {Notation::A1, Notation::R1C1})
        EXPECT_EQ(utf8(printFormula(keptRecord, notation, {3, 3}, &printedSheets())),
                  "=SUM(Table1[Field 2], [1]Sheet1!A1)");

    fixtures::FixedSheets local{{1, u"Sheet1"_s}, {2, u"Gone"_s}, {3, u"Last one"_s}};
    const auto f = parseFormula(
        u"=Gone!A1 + SUM(Gone!B:B, Gone!Total, Sheet1:Gone!C3, 'Gone:Last one'!4:4) + Gone!#REF!"_s,
        {Notation::A1, {2, 2}, &local});
    ASSERT_TRUE(f);
    local.remove(2);
    EXPECT_EQ(utf8(printFormula(*f, Notation::A1, {2, 2}, &local)),
              "=#REF!A1 + SUM(#REF!B:B, #REF!Total, #REF!C3, #REF!4:4) + #REF!#REF!");
    EXPECT_EQ(utf8(printFormula(*f, Notation::R1C1, {2, 2}, &local)),
              "=#REF!R[-1]C[-1] + SUM(#REF!C, #REF!Total, #REF!R[1]C[1], #REF!R[2]) + #REF!#REF!");
    EXPECT_EQ(utf8(printFormula(*f, Notation::A1, {2, 2}, nullptr)),
              "=#REF!A1 + SUM(#REF!B:B, #REF!Total, #REF!C3, #REF!4:4) + #REF!#REF!")
        << "without a directory every sheet reads as deleted";
}
