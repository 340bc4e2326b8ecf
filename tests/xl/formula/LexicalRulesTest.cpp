#include "xl/formula/Functions.h"
#include "xl/formula/Parser.h"
#include "xl/formula/Syntax.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

std::string str(QStringView s) {
    return s.toString().toStdString();
}

// The catalogue searched entry by entry with the general case-insensitive comparison: what a
// function name must find, whichever way it is looked up.
const FunctionInfo* scanCatalogue(QStringView name) {
    for (int id = int(FunctionId::Abs); id <= int(FunctionId::VLookup); ++id) {
        const FunctionInfo& info = functionInfo(FunctionId(id));
        if (name.compare(QStringView(info.name), Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

} // namespace

TEST(FunctionNames, AreFoundInAnyCaseAndUnknownNamesAreNot) {
    for (int id = int(FunctionId::Abs); id <= int(FunctionId::VLookup); ++id) {
        const FunctionInfo& info = functionInfo(FunctionId(id));
        const QString upper = QString::fromUtf16(info.name);
        QString mixed = upper.toLower();
        for (qsizetype i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        for (const QString& name : {upper, upper.toLower(), mixed}) {
            SCOPED_TRACE(str(name));
            EXPECT_EQ(findFunction(name), &info);
        }
    }
    for (const QString& name :
         {u""_s, u"S"_s, u"SU"_s, u"SUMX"_s, u"XSUM"_s, u"SUM "_s, u" SUM"_s, u"LOG10"_s,
          u"_xlfn.SUM"_s, u"VLOOKUPS"_s, u"CONCATENATECONCATENATE"_s, u"ＳＵＭ"_s, u"招待者"_s,
          u"SUM\u0000"_s, u"TblArea3"_s}) {
        SCOPED_TRACE(str(name));
        EXPECT_EQ(findFunction(name), nullptr);
    }
}

// Names beyond ASCII are found exactly where the general comparison, which folds their case,
// finds them (the long s folds to "s", the Kelvin sign to "k").
TEST(FunctionNames, BeyondAsciiAgreeWithTheGeneralComparison) {
    for (const QString& name :
         {u"\u017FUM"_s, u"\u017Fum"_s, u"LOO\u212AUP"_s, u"vloo\u212Aup"_s, u"\u0130F"_s,
          u"\u0131f"_s, u"ＳＵＭ"_s, u"SUM\u00A0"_s, u"ÀBS"_s, u"\U0001D412UM"_s}) {
        SCOPED_TRACE(str(name));
        EXPECT_EQ(findFunction(name), scanCatalogue(name));
    }
}

TEST(NameCharacters, AreLettersDigitsAndAFewMarksInAscii) {
    const QString starts = u"_\\"_s;
    const QString inside = u"_\\.?"_s;
    for (char16_t u = 0; u < 0x80; ++u) {
        const QChar c(u);
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        const bool digit = u >= u'0' && u <= u'9';
        EXPECT_EQ(isNameStart(c), letter || starts.contains(c)) << int(u);
        EXPECT_EQ(isNameChar(c), letter || digit || inside.contains(c)) << int(u);
    }
}

// Beyond ASCII a name holds letters and numbers as the character tables class them: kanji,
// kana of both widths, full-width letters and digits; not symbols, spaces or lone surrogates.
TEST(NameCharacters, BeyondAsciiFollowTheCharacterTables) {
    for (char32_t u = 0x80; u < 0x10000; ++u) {
        const QChar c{char16_t(u)};
        ASSERT_EQ(isNameStart(c), c.isLetter()) << int(u);
        ASSERT_EQ(isNameChar(c), c.isLetterOrNumber()) << int(u);
    }
    for (const QChar c : u"招待者ﾘｽﾄｰﾞﾟａＺ"_s)
        EXPECT_TRUE(isNameStart(c) && isNameChar(c)) << int(c.unicode());
    EXPECT_TRUE(!isNameStart(u'３') && isNameChar(u'３'));
    for (const QChar c : u"　・「」＄\u00A0"_s + QChar(char16_t(0xD800)) + QChar(char16_t(0xDC00)))
        EXPECT_FALSE(isNameChar(c)) << int(c.unicode());
}

TEST(ReferenceText, IsToldFromNamesFunctionsAndNumbers) {
    const struct {
        QString text;
        qsizetype a1; // length of the A1 reference at the start
    } cases[] = {
        {u"A1"_s, 2},          {u"a1+1"_s, 2},
        {u"$A$1"_s, 4},        {u"XFD1048576"_s, 10},
        {u"XFE1"_s, 0},        {u"XFD1048577"_s, 0},
        {u"AAA1"_s, 4},        {u"AAAA1"_s, 0},
        {u"TBL1"_s, 4},        {u"TblArea41"_s, 0},
        {u"TblArea3,2"_s, 0},  {u"A00000001"_s, 9}, // eight digits still name row 1
        {u"A000000001"_s, 0},  {u"A1:B2"_s, 5},
        {u"$A1:B$2)"_s, 7},    {u"A:C"_s, 3},
        {u"$a:$c,"_s, 5},      {u"2:5"_s, 3},
        {u"$2:$5"_s, 5},       {u"A1:B"_s, 2},
        {u"A1:TblArea3"_s, 2}, {u"A1:XFE1"_s, 2},
        {u"A"_s, 0},           {u"A:"_s, 0},
        {u"2"_s, 0},           {u"25,"_s, 0},
        {u"A1B"_s, 0},         {u"A1.5"_s, 0},
        {u"A1_"_s, 0},         {u"A1?"_s, 0},
        {u"A1[1]"_s, 0},       {u"A1!B2"_s, 0},
        {u"LOG10(1)"_s, 0},    {u"IF("_s, 0},
        {u"R1C1"_s, 0},        {u"TRUE"_s, 0},
        {u"招待者ﾘｽﾄ"_s, 0},   {u"Ａ１"_s, 0},
        {u"A$"_s, 0},          {u"$"_s, 0},
        {u"$$1"_s, 0},         {u"A0"_s, 0},
        {u"$A$0+1"_s, 0},      {u"a$1 "_s, 3},
        {u"xFd9)"_s, 4},       {u"A1("_s, 0},
        {u"A1$B"_s, 0},        {u"B12&C3"_s, 3},
        {u"$B$12:C3"_s, 8},    {u"B12,"_s, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.text));
        std::optional<AreaReference> area;
        const qsizetype length = scanA1Reference(c.text, area);
        EXPECT_EQ(length, c.a1);
        EXPECT_EQ(scanA1Reference(c.text), length);
        if (!mayStartA1Reference(c.text)) {
            EXPECT_EQ(length, 0) << "the quick test may only rule out";
        }
        // The area given is the one its text reads as.
        EXPECT_EQ(area, length ? parseA1Area(QStringView(c.text).first(length)) : std::nullopt);
    }
}

TEST(ReferenceText, WholeWordsThatReadAsReferencesAreNoNames) {
    const struct {
        QString word;
        bool reference;
    } cases[] = {
        {u"A1"_s, true},        {u"xfd1048576"_s, true}, {u"XFE1"_s, false},
        {u"TBL1"_s, true},      {u"TblArea41"_s, false}, {u"TblArea7.2"_s, false},
        {u"R1C1"_s, true},      {u"r1c1"_s, true},       {u"RC"_s, true},
        {u"R"_s, true},         {u"C"_s, true},          {u"C3"_s, true},
        {u"RC[-2]"_s, true},    {u"R1C16385"_s, false},  {u"Rate"_s, false},
        {u"Col"_s, false},      {u"A1:B2"_s, true},      {u"1:3"_s, true},
        {u"A"_s, false},        {u"XFD"_s, false},       {u"A1B"_s, false},
        {u"_A1"_s, false},      {u"招待者ﾘｽﾄ"_s, false}, {u"ｃｏｄｅ"_s, false},
        {u"Ｒ１Ｃ１"_s, false}, {u"ｒｃ"_s, false},      {u"TRUE"_s, false},
        {u"\\R1"_s, false},     {u"Who?"_s, false},      {u"\u0131"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.word));
        EXPECT_EQ(looksLikeReference(c.word), c.reference);
    }
    const struct {
        QString name;
        bool valid;
    } names[] = {
        {u"TblArea7.2"_s, true}, {u"招待者ﾘｽﾄ"_s, true}, {u"_x"_s, true},       {u"\\abc"_s, true},
        {u"a?b"_s, true},        {u"False1"_s, true},    {u"ＴＲＵＥ"_s, true}, {u"A1"_s, false},
        {u"RC"_s, false},        {u"true"_s, false},     {u"FaLsE"_s, false},   {u"1abc"_s, false},
        {u".a"_s, false},        {u""_s, false},         {u"a b"_s, false},     {u"?a"_s, false},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(str(c.name));
        EXPECT_EQ(isValidName(c.name), c.valid);
    }
}

// TRUE and FALSE are told in any case as the general comparison tells them, also where it folds
// a character beyond ASCII into one of their letters.
TEST(ReferenceText, BooleanWordsAgreeWithTheGeneralComparison) {
    for (const QString& word :
         {u"TRUE"_s, u"true"_s, u"tRuE"_s, u"FALSE"_s, u"false"_s, u"FALSE1"_s, u"TRU"_s,
          u"TRUEX"_s, u""_s, u"ＴＲＵＥ"_s, u"FAL\u017FE"_s, u"fal\u017Fe"_s, u"TRU\u00C9"_s}) {
        SCOPED_TRACE(str(word));
        EXPECT_EQ(isBooleanWord(word), word.compare(u"TRUE"_s, Qt::CaseInsensitive) == 0 ||
                                           word.compare(u"FALSE"_s, Qt::CaseInsensitive) == 0);
    }
}

// The tokens of formula text: a function name is one token with its "(", a reference carries the
// cells it reads in A1 (none in R1C1, where they depend on the host), a name is only a name.
TEST(Tokens, TellFunctionsReferencesAndNamesApart) {
    const QString text = u"=IF(ISERROR(INDEX(TblArea3,2,5)),\"\",A1:B$2+LOG10(招待者ﾘｽﾄ))"_s;
    std::vector<Token> tokens;
    ASSERT_TRUE(tokenizeFormula(text, Notation::A1, tokens));
    std::vector<std::pair<TokenKind, QString>> seen;
    for (const Token& t : tokens)
        seen.emplace_back(t.kind, t.text.toString());
    const std::vector<std::pair<TokenKind, QString>> expected = {
        {TokenKind::Function, u"IF"_s},
        {TokenKind::Function, u"ISERROR"_s},
        {TokenKind::Function, u"INDEX"_s},
        {TokenKind::Name, u"TblArea3"_s},
        {TokenKind::Comma, {}},
        {TokenKind::Number, {}},
        {TokenKind::Comma, {}},
        {TokenKind::Number, {}},
        {TokenKind::CloseParen, {}},
        {TokenKind::CloseParen, {}},
        {TokenKind::Comma, {}},
        {TokenKind::Text, {}},
        {TokenKind::Comma, {}},
        {TokenKind::Reference, u"A1:B$2"_s},
        {TokenKind::Operator, u"+"_s},
        {TokenKind::Function, u"LOG10"_s},
        {TokenKind::Name, u"招待者ﾘｽﾄ"_s},
        {TokenKind::CloseParen, {}},
        {TokenKind::CloseParen, {}},
        {TokenKind::End, {}},
    };
    EXPECT_EQ(seen, expected);
    for (const Token& t : tokens) {
        SCOPED_TRACE(str(t.text));
        EXPECT_EQ(t.area, t.kind == TokenKind::Reference ? parseA1Area(t.text) : std::nullopt);
    }

    ASSERT_TRUE(tokenizeFormula(u"=SUM(R1C1:R[2]C)+RC(1)"_s, Notation::R1C1, tokens));
    ASSERT_EQ(tokens[1].kind, TokenKind::Reference);
    EXPECT_EQ(tokens[1].area, std::nullopt);
    EXPECT_EQ(tokens[4].kind, TokenKind::Function) << "RC( names a function";
    EXPECT_EQ(str(tokens[4].text), "RC");
}
