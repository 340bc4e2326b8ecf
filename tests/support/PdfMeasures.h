#pragma once

// How the pages of a PDF read on paper, page by page: the printed words with their boxes (poppler's
// pdftotext -bbox-layout) and their type sizes, and the ink of the page's picture (pdftoppm, gray,
// at a low resolution). A sheet that prints its names at 1 pt, a chart shrunk into a corner of its
// page, a page left blank, a number printed as "###" and a header whose text prints no ink all
// show in these measures.

#include <QByteArray>
#include <QList>
#include <QString>

namespace testsupport {

// Whether pdftotext and pdftoppm are installed.
bool pdfMeasuringToolsAvailable();

// A word's box (poppler's line height) is this many times its type size: printed through
// LibreOffice on this machine's fonts, a line of NotoSansCJK or DejaVu Sans type of N points has a
// box N × 1.30 high, Japanese and Latin alike (measured from 6 to 36 points).
inline constexpr double kWordBoxPerTypePoint = 1.30;
// How far a measured type size can be from the size printed: the factor above has three digits, so
// a word printed at exactly 6 points measures from 5.97 to 6.03 (5.995 through LibreOffice here).
inline constexpr double kTypeSizePrecision = 0.05;

// A printed word and its box on the page, in points from the page's top left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    // The height of the word's box, in points.
    double height() const { return yMax - yMin; }
    // The size of the type the word prints in, in points: what a planner calls "9 pt".
    double typeSize() const { return height() / kWordBoxPerTypePoint; }
    // Whether the word prints smaller than `points` of type, beyond what the measure can tell.
    bool printsUnder(double points) const { return typeSize() < points - kTypeSizePrecision; }
};

// The lightest gray (of 0 to 255) that counts as ink; a lighter pixel is paper.
inline constexpr int kInkGray = 199;
// The lightest gray that counts as the ink of a word in the head band: a word in a light gray (a
// copy mark's) prints, and one clipped away leaves paper.
inline constexpr int kWordInkGray = 240;
// A page whose inked share is below this prints nothing to the eye.
inline constexpr double kNoInk = 0.001;

// The share of a page's height, from its top, that holds its header and a sheet's title.
inline constexpr double kHeadBand = 0.15;
// The head band's picture is taken at one pixel a point: sharp enough that the strokes of a word
// stand apart from a table number or a label that its box overlaps.
inline constexpr int kHeadDpi = 72;
// A printed word inks this share of the middle rows of its box or more (a kanji word at 6 pt
// about a third, a single digit a sixth); a word clipped away leaves only its neighbours' strokes
// there, a few per cent.
inline constexpr double kWordInkShare = 0.05;

// The gray picture of the top of a page, one byte a pixel from the top left corner, 0 black.
struct PagePicture {
    int width = 0, height = 0; // in pixels
    double pixelsPerPoint = 0;
    QByteArray pixels;
};

struct PdfPage {
    int number = 0;               // from 1
    double width = 0, height = 0; // in points
    QList<PdfWord> words;
    double ink = 0;     // the share of the page's pixels that carry ink
    double inkSpan = 0; // the share of the page that the box around its ink covers
    // The shares of the page's height above the box's top and above its bottom edge.
    double inkTop = 0, inkBottom = 0;
    // The shares of the page's width left of the box's left and right edge.
    double inkLeft = 0, inkRight = 0;
    PagePicture head; // the picture of the page's head band (kHeadBand) at kHeadDpi

    // The words whose type is smaller than `points`.
    int wordsUnderType(double points) const;
    // The median type size of the words, in points; 0 without words.
    double medianTypeSize() const;
    // The smallest type size of the words, in points; 0 without words.
    double smallestTypeSize() const;
    // Whether `word`, a word of the head band, prints ink (kWordInkShare of its box's middle
    // rows): a word that poppler finds but the paper does not show (a header clipped by its
    // margin) has none. True for a word the head's picture does not hold.
    bool inked(const PdfWord& word) const;
    // Whether `word` is the rest of a cell's text that runs on from a column of another page: the
    // printer writes the whole line, from beyond the page's edge, and clips it at the print area,
    // so that it stands in the side margin beside the page's ink and prints nothing by design.
    // A line that starts or ends off the page and lies wholly beside the page's ink.
    bool clippedAtPrintArea(const PdfWord& word) const;
    // The words of the page's header and title band (kHeadBand) that print no ink, of those that
    // hold a letter or a digit, but for the rests of clipped cell texts (clippedAtPrintArea).
    QList<PdfWord> headWordsWithoutInk() const;
    // Cells printed as hashes: a number or date wider than its cell ("##", "###" …).
    int hashes() const;
    // A page with neither words nor ink.
    bool blank() const { return words.isEmpty() && ink < kNoInk; }
};

// Every page of `pdf`, measured at `dpi` for the ink (20 unless told) and at kHeadDpi for the
// head band's words. Empty when the file cannot be read.
QList<PdfPage> measurePdf(const QString& pdf, int dpi = 20);

// The median of `values`, the mean of the middle two for an even count; 0 when empty.
double medianOf(QList<double> values);
// The median type size of every word of `pages`.
double medianTypeSize(const QList<PdfPage>& pages);

// Whether `text` is a cell printed as hashes: two or more "#" and nothing else.
bool isHashes(const QString& text);

} // namespace testsupport
