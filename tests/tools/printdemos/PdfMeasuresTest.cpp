// The PDF measures (tests/support/PdfMeasures.h) on a PDF of known pages, drawn here with Qt's
// PDF writer: the words, their boxes and type sizes, the words under a type size, the hashes, the
// ink and the share of the page its box spans, a blank page, and words that print no ink.

#include "support/PdfMeasures.h"

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::PdfPage;

namespace {

void writeText(QPainter& painter, double points, QPointF at, const QString& text) {
    QFont font(u"DejaVu Sans"_s);
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.drawText(at, text);
}

// Three A4 pages in points: words of 12 and 4 points, a cell printed as hashes and a Japanese
// name, and in the page's head a title that prints and a header in white, as a header clipped
// by its margin prints (its text there, its ink not); nothing; a black square over the page's
// top left quarter.
QString writeKnownPages(const QString& path) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({0, 0, 0, 0});
    pdf.setResolution(72);
    QPainter painter(&pdf);
    writeText(painter, 12, {72, 100}, u"Large"_s);
    writeText(painter, 12, {200, 100}, u"佐藤"_s);
    writeText(painter, 4, {72, 200}, u"tiny"_s);
    writeText(painter, 10, {72, 300}, u"###"_s);
    writeText(painter, 10, {200, 300}, u"A&B<C>"_s);
    writeText(painter, 12, {72, 40}, u"Title"_s);
    painter.setPen(Qt::white);
    writeText(painter, 12, {300, 40}, u"Header"_s);
    pdf.newPage();
    pdf.newPage();
    const QRectF page = pdf.pageLayout().paintRectPoints();
    painter.fillRect(QRectF(0, 0, page.width() / 2, page.height() / 2), Qt::black);
    painter.end();
    return path;
}

class PdfMeasuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::pdfMeasuringToolsAvailable())
            GTEST_SKIP() << "poppler's pdftotext and pdftoppm are not installed";
        pages = testsupport::measurePdf(writeKnownPages(folder.filePath(u"known.pdf"_s)));
        ASSERT_EQ(pages.size(), 3);
    }

    const testsupport::PdfWord* word(const QString& text) const {
        for (const testsupport::PdfWord& w : pages[0].words)
            if (w.text == text)
                return &w;
        return nullptr;
    }

    QTemporaryDir folder;
    QList<PdfPage> pages;
};

TEST_F(PdfMeasuresTest, EachWordPrintsAtTheHeightOfItsFont) {
    ASSERT_NE(word(u"Large"_s), nullptr);
    ASSERT_NE(word(u"佐藤"_s), nullptr) << "the words are read as UTF-8";
    ASSERT_NE(word(u"tiny"_s), nullptr);
    EXPECT_NEAR(word(u"Large"_s)->height(), 12, 3);
    EXPECT_NEAR(word(u"tiny"_s)->height(), 4, 1.5);
    EXPECT_EQ(pages[0].words.size(), 7);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_NEAR(pages[0].width, 595, 1); // A4 in points
    EXPECT_NEAR(pages[0].height, 842, 1);
}

// The type size is the box's height over the 1.30 of LibreOffice's line boxes: a box of 7.5 pt
// is 5.8 pt type, under 6, which the box alone would not tell.
TEST_F(PdfMeasuresTest, TheTypeSizeIsTheWordBoxOverItsLineHeight) {
    const testsupport::PdfWord large = *word(u"Large"_s);
    EXPECT_DOUBLE_EQ(large.typeSize(), large.height() / 1.30);
    const testsupport::PdfWord boxOf7Point5{u"名"_s, 0, 10, 10, 17.5};
    EXPECT_LT(boxOf7Point5.typeSize(), 6);
    EXPECT_GT(boxOf7Point5.height(), 6);
    EXPECT_EQ(pages[0].wordsUnderType(6), 1) << "the 4-point word";
    EXPECT_NEAR(pages[0].smallestTypeSize(), word(u"tiny"_s)->typeSize(), 1e-9);
    EXPECT_NEAR(testsupport::medianTypeSize(pages), pages[0].medianTypeSize(), 1e-9);
    EXPECT_EQ(PdfPage{}.smallestTypeSize(), 0);
    // A word printed at 6 points measures 5.995 through LibreOffice here: within the measure's
    // precision it is not under 6; a word of 5.9 points is.
    const testsupport::PdfWord sixPoints{u"名"_s, 0, 10, 10, 10 + 5.995 * 1.30};
    const testsupport::PdfWord underSix{u"名"_s, 0, 10, 10, 10 + 5.9 * 1.30};
    EXPECT_FALSE(sixPoints.printsUnder(6));
    EXPECT_TRUE(underSix.printsUnder(6));
}

TEST_F(PdfMeasuresTest, AWordIsInkedWhereThePagePrintsItAndAHeaderInWhiteIsNot) {
    for (const QString& printed : {u"Large"_s, u"tiny"_s, u"Title"_s})
        EXPECT_TRUE(pages[0].inked(*word(printed))) << printed.toStdString();
    ASSERT_NE(word(u"Header"_s), nullptr) << "poppler finds the white text";
    EXPECT_FALSE(pages[0].inked(*word(u"Header"_s)));
    const QList<testsupport::PdfWord> uninked = pages[0].headWordsWithoutInk();
    ASSERT_EQ(uninked.size(), 1) << "the head band holds the title and the header";
    EXPECT_EQ(uninked.front().text, u"Header"_s);
    // A word where the page's picture is paper, and a page without a picture.
    EXPECT_FALSE(pages[1].inked({u"x"_s, 100, 100, 140, 112}));
    EXPECT_TRUE(PdfPage{}.inked({u"x"_s, 100, 100, 140, 112}));
}

// The one A4 page that `draw` paints in points, measured.
QList<PdfPage> measuredPage(const QTemporaryDir& folder,
                            const std::function<void(QPainter&)>& draw) {
    const QString path = folder.filePath(u"page.pdf"_s);
    {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({0, 0, 0, 0});
        pdf.setResolution(72);
        QPainter painter(&pdf);
        draw(painter);
    }
    return testsupport::measurePdf(path);
}

QStringList headWordsWithoutInk(const PdfPage& page) {
    QStringList uninked;
    for (const testsupport::PdfWord& w : page.headWordsWithoutInk())
        uninked << w.text;
    return uninked;
}

// A word printed in a light gray (the copy mark's 25 % gray) is inked: only a word that prints
// no ink at all, as one clipped by its margin, is a head word without ink.
TEST(PdfHeadInk, AWordInALightGrayIsInkedAndOneInWhiteIsNot) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's pdftotext and pdftoppm are not installed";
    const QTemporaryDir folder;
    const QList<PdfPage> pages = measuredPage(folder, [](QPainter& painter) {
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        writeText(painter, 16, {72, 40}, u"copy"_s);
        painter.setPen(QColor(0xE8, 0xE8, 0xE8));
        writeText(painter, 16, {200, 40}, u"faint"_s);
        painter.setPen(Qt::white);
        writeText(painter, 16, {330, 40}, u"Header"_s);
    });
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(headWordsWithoutInk(pages[0]), QStringList{u"Header"_s});
}

// A page of a sheet printed in several pages across: the title cell's text runs on towards this
// page's columns and stops short of them, so LibreOffice writes the line from beyond the page's
// left edge into the side margin and clips it, leaving no ink. That is no header without ink; a
// header in white beside the ink that stays on the page still is one.
TEST(PdfHeadInk, ACellTextClippedAtThePrintAreaIsNoHeaderWithoutInk) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's pdftotext and pdftoppm are not installed";
    const QTemporaryDir folder;
    const QList<PdfPage> pages = measuredPage(folder, [](QPainter& painter) {
        painter.fillRect(QRectF(150, 60, 300, 200), Qt::black); // the page's cells
        painter.setPen(Qt::white);
        writeText(painter, 14, {-12, 45}, u"典 御着席名簿"_s);
        writeText(painter, 14, {470, 45}, u"Header"_s);
    });
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(headWordsWithoutInk(pages[0]), QStringList{u"Header"_s});
    EXPECT_NEAR(pages[0].inkLeft, 150.0 / 595, 0.02);
    EXPECT_NEAR(pages[0].inkRight, 450.0 / 595, 0.02);
}

TEST_F(PdfMeasuresTest, TheEscapedCharactersOfAWordAreReadAsPrinted) {
    EXPECT_NE(word(u"A&B<C>"_s), nullptr);
}

TEST_F(PdfMeasuresTest, ACellPrintedAsHashesIsCountedAndNoOtherWord) {
    EXPECT_EQ(pages[0].hashes(), 1);
    EXPECT_TRUE(testsupport::isHashes(u"##"_s));
    EXPECT_FALSE(testsupport::isHashes(u"#"_s));
    EXPECT_FALSE(testsupport::isHashes(u"#1"_s));
}

TEST_F(PdfMeasuresTest, APageWithoutWordsOrInkIsBlankAndOneWithInkIsNot) {
    EXPECT_FALSE(pages[0].blank());
    EXPECT_TRUE(pages[1].blank());
    EXPECT_EQ(pages[1].inkSpan, 0);
    EXPECT_TRUE(pages[2].words.isEmpty());
    EXPECT_FALSE(pages[2].blank());
}

TEST_F(PdfMeasuresTest, TheInkAndItsBoxAreSharesOfThePage) {
    // The square covers a quarter of the page, and the box around the ink is the square.
    EXPECT_NEAR(pages[2].ink, 0.25, 0.02);
    EXPECT_NEAR(pages[2].inkSpan, 0.25, 0.02);
    // The words of page 1 lie far apart: their box spans much more than their ink.
    EXPECT_GT(pages[0].inkSpan, 10 * pages[0].ink);
}

TEST(PdfMedian, TheMedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
    EXPECT_EQ(testsupport::medianOf({}), 0);
    EXPECT_EQ(testsupport::medianOf({3, 1, 2}), 2);
    EXPECT_EQ(testsupport::medianOf({4, 1, 3, 2}), 2.5);
}

} // namespace
