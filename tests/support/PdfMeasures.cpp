#include "support/PdfMeasures.h"

#include "support/Patience.h"
#include "support/Pdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// The text of a word as pdftotext escapes it in its XHTML.
QString unescapedWord(QString text) {
    static const QRegularExpression numeric(u"&#(x?)([0-9A-Fa-f]+);"_s);
    for (QRegularExpressionMatch m = numeric.match(text); m.hasMatch(); m = numeric.match(text)) {
        const char32_t code = m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16);
        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&code, 1));
    }
    return text.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&apos;"_s, u"'"_s)
        .replace(u"&amp;"_s, u"&"_s);
}

QList<PdfPage> pagesWithWords(const QString& pdf) {
    const QString xhtml = QString::fromUtf8(
        popplerOutput(u"pdftotext"_s, {u"-bbox-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    static const QRegularExpression page(
        u"<page width=\"([-\\d.]+)\" height=\"([-\\d.]+)\">(.*?)</page>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(u"<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" "
                                         u"xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*?)</word>"_s);
    QList<PdfPage> pages;
    for (auto p = page.globalMatch(xhtml); p.hasNext();) {
        const QRegularExpressionMatch m = p.next();
        PdfPage measured;
        measured.number = int(pages.size()) + 1;
        measured.width = m.captured(1).toDouble();
        measured.height = m.captured(2).toDouble();
        const QString content = m.captured(3);
        for (auto w = word.globalMatch(content); w.hasNext();) {
            const QRegularExpressionMatch box = w.next();
            measured.words.append({unescapedWord(box.captured(5)), box.captured(1).toDouble(),
                                   box.captured(2).toDouble(), box.captured(3).toDouble(),
                                   box.captured(4).toDouble()});
        }
        pages.append(std::move(measured));
    }
    return pages;
}

struct Ink {
    double share = 0;
    double span = 0;
    double top = 0, bottom = 0; // shares of the picture's height
    double left = 0, right = 0; // shares of the picture's width
    PagePicture picture;
};

// A binary gray picture (P5) with one byte a pixel: the shares of inked pixels and of the box
// around them, and the picture itself (its pixels 0 to 255).
Ink inkOfPicture(const QByteArray& pgm) {
    // The header: the magic, the width, the height and the largest gray, each after blanks or
    // comments, then one blank before the pixels.
    qsizetype at = 0;
    const auto nextToken = [&]() -> QByteArray {
        for (;;) {
            while (at < pgm.size() && QChar::isSpace(uchar(pgm[at])))
                ++at;
            if (at < pgm.size() && pgm[at] == '#') {
                while (at < pgm.size() && pgm[at] != '\n')
                    ++at;
                continue;
            }
            break;
        }
        const qsizetype start = at;
        while (at < pgm.size() && !QChar::isSpace(uchar(pgm[at])))
            ++at;
        return pgm.mid(start, at - start);
    };
    if (nextToken() != "P5")
        return {};
    const qsizetype width = nextToken().toLongLong();
    const qsizetype height = nextToken().toLongLong();
    const int largest = nextToken().toInt();
    ++at;
    if (width <= 0 || height <= 0 || largest <= 0 || largest > 255 ||
        pgm.size() - at < width * height)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(pgm.constData() + at);
    const int inkGray = kInkGray * largest / 255;
    qsizetype inked = 0;
    qsizetype top = height, bottom = -1, left = width, right = -1;
    for (qsizetype y = 0; y < height; ++y)
        for (qsizetype x = 0; x < width; ++x)
            if (pixels[y * width + x] <= inkGray) {
                ++inked;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const double area = double(width * height);
    Ink ink;
    ink.picture = {int(width), int(height), 0, pgm.mid(at, width * height)};
    if (largest != 255)
        for (char& pixel : ink.picture.pixels)
            pixel = char(uchar(pixel) * 255 / largest);
    ink.share = double(inked) / area;
    if (inked > 0) {
        ink.span = double((bottom - top + 1) * (right - left + 1)) / area;
        ink.top = double(top) / double(height);
        ink.bottom = double(bottom + 1) / double(height);
        ink.left = double(left) / double(width);
        ink.right = double(right + 1) / double(width);
    }
    return ink;
}

// The ink of every page, by page number, at `dpi`; with `topPixels`, of the pages' tops that
// high alone.
std::map<int, Ink> inkOfPages(const QString& pdf, int dpi, int topPixels = 0) {
    const QTemporaryDir folder;
    std::map<int, Ink> inks;
    if (!folder.isValid())
        return inks;
    const QString prefix = folder.filePath(u"page"_s);
    QStringList arguments{u"-r"_s, QString::number(dpi), u"-gray"_s};
    if (topPixels > 0) // a crop wider than the page ends at its edge
        arguments << QStringList{u"-x"_s, u"0"_s,      u"-y"_s, u"0"_s,
                                 u"-W"_s, u"100000"_s, u"-H"_s, QString::number(topPixels)};
    QProcess pictures;
    pictures.start(u"pdftoppm"_s, arguments << pdf << prefix);
    if (!waitForExit(pictures))
        return inks;
    static const QRegularExpression numbered(u"^page-0*(\\d+)\\.pgm$"_s);
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(name);
        QFile picture(folder.filePath(name));
        if (m.hasMatch() && picture.open(QIODevice::ReadOnly))
            inks[m.captured(1).toInt()] = inkOfPicture(picture.readAll());
    }
    return inks;
}

} // namespace

bool pdfMeasuringToolsAvailable() {
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

int PdfPage::wordsUnderType(double points) const {
    return int(std::count_if(words.begin(), words.end(),
                             [points](const PdfWord& w) { return w.printsUnder(points); }));
}

double PdfPage::medianTypeSize() const {
    QList<double> sizes;
    for (const PdfWord& w : words)
        sizes << w.typeSize();
    return medianOf(std::move(sizes));
}

double PdfPage::smallestTypeSize() const {
    const auto smallest =
        std::min_element(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.typeSize() < b.typeSize();
        });
    return smallest == words.end() ? 0 : smallest->typeSize();
}

bool PdfPage::inked(const PdfWord& word) const {
    const double scale = head.pixelsPerPoint;
    // The box's middle rows: the rows above and below its type are its neighbours'.
    const double margin = word.height() / 5;
    const int left = int(word.xMin * scale), right = int(word.xMax * scale);
    const int top = int((word.yMin + margin) * scale), bottom = int((word.yMax - margin) * scale);
    if (scale <= 0 || left < 0 || top < 0 || right >= head.width || bottom >= head.height ||
        right < left || bottom < top)
        return true;
    const auto* pixels = reinterpret_cast<const uchar*>(head.pixels.constData());
    int inkedPixels = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            inkedPixels += pixels[qsizetype(y) * head.width + x] <= kWordInkGray;
    return inkedPixels >= kWordInkShare * (right - left + 1) * (bottom - top + 1);
}

int PdfPage::hashes() const {
    return int(std::count_if(words.begin(), words.end(),
                             [](const PdfWord& w) { return isHashes(w.text); }));
}

bool PdfPage::clippedAtPrintArea(const PdfWord& word) const {
    // The words of the word's line: those of the same box height at the same place.
    constexpr double kSameLine = 0.5;
    double lineLeft = word.xMin, lineRight = word.xMax;
    for (const PdfWord& w : words)
        if (std::abs(w.yMin - word.yMin) < kSameLine && std::abs(w.yMax - word.yMax) < kSameLine) {
            lineLeft = std::min(lineLeft, w.xMin);
            lineRight = std::max(lineRight, w.xMax);
        }
    const bool runsOffThePage = lineLeft < 0 || lineRight > width;
    const bool besideTheInk = lineRight <= inkLeft * width || lineLeft >= inkRight * width;
    return ink > 0 && runsOffThePage && besideTheInk;
}

QList<PdfWord> PdfPage::headWordsWithoutInk() const {
    QList<PdfWord> uninked;
    // A word of punctuation alone ("：", "・") inks less of its box than a word of letters.
    const auto hasLetters = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    for (const PdfWord& w : words)
        if (w.yMax <= height * kHeadBand && hasLetters(w.text) && !inked(w) &&
            !clippedAtPrintArea(w))
            uninked << w;
    return uninked;
}

QList<PdfPage> measurePdf(const QString& pdf, int dpi) {
    QList<PdfPage> pages = pagesWithWords(pdf);
    const std::map<int, Ink> inks = inkOfPages(pdf, dpi);
    double tallest = 0;
    for (const PdfPage& page : pages)
        tallest = std::max(tallest, page.height);
    const double pixelsPerPoint = kHeadDpi / 72.0;
    const std::map<int, Ink> heads =
        inkOfPages(pdf, kHeadDpi, int(std::ceil(tallest * kHeadBand * pixelsPerPoint)) + 2);
    for (PdfPage& page : pages) {
        if (const auto ink = inks.find(page.number); ink != inks.end()) {
            page.ink = ink->second.share;
            page.inkSpan = ink->second.span;
            page.inkTop = ink->second.top;
            page.inkBottom = ink->second.bottom;
            page.inkLeft = ink->second.left;
            page.inkRight = ink->second.right;
        }
        if (const auto head = heads.find(page.number); head != heads.end()) {
            page.head = head->second.picture;
            page.head.pixelsPerPoint = pixelsPerPoint;
        }
    }
    return pages;
}

double medianOf(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianTypeSize(const QList<PdfPage>& pages) {
    QList<double> sizes;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            sizes << w.typeSize();
    return medianOf(std::move(sizes));
}

bool isHashes(const QString& text) {
    static const QRegularExpression hashes(u"^#{2,}$"_s);
    return hashes.match(text).hasMatch();
}

} // namespace testsupport
