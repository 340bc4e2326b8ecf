#include "xl/core/CellAddress.h"

#include <gtest/gtest.h>

using namespace xl;

TEST(ColumnLetters, ConvertBothWaysAcrossTheWholeSheet) {
    const struct {
        int number;
        const char16_t* letters;
    } cases[] = {{1, u"A"},    {26, u"Z"},   {27, u"AA"},   {52, u"AZ"},    {53, u"BA"},
                 {256, u"IV"}, {702, u"ZZ"}, {703, u"AAA"}, {16384, u"XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnLetters(c.number), QString::fromUtf16(c.letters));
        EXPECT_EQ(columnNumber(QString::fromUtf16(c.letters)), c.number);
    }
    for (int n = 1; n <= kMaxColumns; ++n)
        ASSERT_EQ(columnNumber(columnLetters(n)), n);
}

TEST(ColumnLetters, RejectsWhatIsNotAColumn) {
    for (const char16_t* bad : {u"", u"XFE", u"AAAA", u"A1", u"Ａ", u"-"})
        EXPECT_EQ(columnNumber(QString::fromUtf16(bad)), 0)
            << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(columnNumber(u"xfd"), 16384);
}

TEST(A1Notation, RoundTripsAndNormalises) {
    const struct {
        const char16_t* in;
        const char16_t* out;
        Rect rect;
    } cases[] = {
        {u"B3", u"B3", {3, 2, 3, 2}},
        {u"$B$3", u"$B$3", {3, 2, 3, 2}},
        {u"b$3", u"B$3", {3, 2, 3, 2}},
        {u"A1:C4", u"A1:C4", {1, 1, 4, 3}},
        {u"C4:A1", u"A1:C4", {1, 1, 4, 3}},
        {u"$A:$C", u"$A:$C", {1, 1, kMaxRows, 3}},
        {u"C:A", u"A:C", {1, 1, kMaxRows, 3}},
        {u"2:5", u"2:5", {2, 1, 5, kMaxColumns}},
        {u"$2:$2", u"$2:$2", {2, 1, 2, kMaxColumns}},
        {u"XFD1048576", u"XFD1048576", {kMaxRows, kMaxColumns, kMaxRows, kMaxColumns}},
        {u"A1:A1", u"A1", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto area = parseA1Area(QString::fromUtf16(c.in));
        ASSERT_TRUE(area) << QString::fromUtf16(c.in).toStdString();
        EXPECT_EQ(formatA1(*area), QString::fromUtf16(c.out));
        EXPECT_EQ(area->rect(), c.rect);
    }
}

// Every column's letters and every length of row number, in each end of an area and with or
// without "$": a saved formula's references are written this way.
TEST(A1Notation, WritesEveryColumnAndRowInItsLettersAndDigits) {
    const int rows[] = {1,    9,     10,    99,     100,    999,     1000,
                        9999, 10000, 99999, 100000, 999999, 1000000, kMaxRows};
    for (int column = 1; column <= kMaxColumns; ++column) {
        const QString letters = columnLetters(column);
        for (const int row : rows) {
            const bool absolute = (column + row) % 2 == 0;
            AreaReference area;
            area.first = {row, column, absolute, !absolute};
            area.last = {kMaxRows, kMaxColumns, false, false};
            const QString dollar = QStringLiteral("$");
            const QString first = (absolute ? QString() : dollar) + letters +
                                  (absolute ? dollar : QString()) + QString::number(row);
            ASSERT_EQ(formatA1(area), first + QStringLiteral(":XFD1048576"));
            area.kind = AreaReference::Kind::WholeColumns;
            ASSERT_EQ(formatA1(area),
                      (absolute ? QString() : dollar) + letters + QStringLiteral(":XFD"));
            area.kind = AreaReference::Kind::WholeRows;
            ASSERT_EQ(formatA1(area), (absolute ? dollar : QString()) + QString::number(row) +
                                          QStringLiteral(":1048576"));
        }
    }
}

TEST(A1Notation, RejectsMalformedReferences) {
    for (const char16_t* bad : {u"", u"A", u"1", u"A0", u"XFE1", u"A1048577", u"A1:", u":A1",
                                u"A1:B", u"A:1", u"A1B2", u"$", u"A$", u"TblArea1", u"A1 "})
        EXPECT_FALSE(parseA1Area(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
}

TEST(R1C1Notation, ResolvesAgainstTheBaseAndRoundTrips) {
    const CellPos base{10, 5};
    const struct {
        const char16_t* in;
        const char16_t* a1;
    } cases[] = {
        {u"R3C2", u"$B$3"},
        {u"RC", u"E10"},
        {u"R[-1]C[2]", u"G9"},
        {u"R[1]C5", u"$E11"},
        {u"R1C[-4]:R[2]C", u"A$1:E12"},
        {u"C2", u"$B:$B"},
        {u"C[1]:C[3]", u"F:H"},
        {u"R1", u"$1:$1"},
        {u"R[-2]:R", u"8:10"},
    };
    for (const auto& c : cases) {
        const auto area = parseR1C1Area(QString::fromUtf16(c.in), base);
        ASSERT_TRUE(area) << QString::fromUtf16(c.in).toStdString();
        EXPECT_EQ(formatA1(*area), QString::fromUtf16(c.a1));
        EXPECT_EQ(formatR1C1(*area, base), QString::fromUtf16(c.in));
    }
}

TEST(R1C1Notation, RelativeReferencesWrapAroundTheSheetEdges) {
    const auto up = parseR1C1Area(u"R[-1]C[-1]", CellPos{1, 1});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->rect(), Rect::cell(kMaxRows, kMaxColumns));
    EXPECT_EQ(wrapIndex(kMaxRows + 3, kMaxRows), 3);
}

TEST(R1C1Notation, RejectsMalformedReferences) {
    for (const char16_t* bad :
         {u"", u"R0C1", u"R1C16385", u"R[1", u"R[x]C", u"C1:R1", u"R1C1:", u"X1", u"R1C1R"})
        EXPECT_FALSE(parseR1C1Area(QString::fromUtf16(bad), CellPos{5, 5}))
            << QString::fromUtf16(bad).toStdString();
}

TEST(RectOps, IntersectAndUnite) {
    const Rect a{1, 1, 5, 5}, b{4, 4, 8, 8}, c{6, 6, 7, 7};
    EXPECT_EQ(a.intersected(b), (Rect{4, 4, 5, 5}));
    EXPECT_FALSE(a.intersected(c));
    EXPECT_EQ(a.united(c), (Rect{1, 1, 7, 7}));
    EXPECT_TRUE(a.contains(Rect{2, 2, 3, 3}));
    EXPECT_EQ(Rect({1, 1, kMaxRows, 2}).cellCount(), qint64(kMaxRows) * 2);
}
