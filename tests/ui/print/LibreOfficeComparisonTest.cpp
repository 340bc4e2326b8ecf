// The program's print of the demo events' sheets against LibreOffice's print of the same files:
// the same number of pages, every word on the same page, within 3 mm of where LibreOffice puts it
// and printed at a type size within 10 % of LibreOffice's. Sheets on which the two printers
// still differ are left out here; docs/decisions.md ("Printing: where the program's pages and
// LibreOffice's differ") says which one follows the file format there.

#include "support/InstalledWorkbooks.h"
#include "support/LibreOffice.h"
#include "support/PdfMeasures.h"
#include "ui/print/PrintJob.h"
#include "ui/print/SheetPrint.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kFarthest = 3 * kPointsPerMillimetre;
constexpr double kSizeTolerance = 0.10;

// The demo workbooks, each printed whole by both, and the sheets whose pages are compared.
const QStringList kWorkbooks = {u"Demo-婚礼-配列型.xlsx"_s, u"Demo-婚礼-連結サンプル.xlsx"_s,
                                u"Demo-宴会-金婚式.xlsx"_s, u"Demo-宴会-.記念式典.xlsx"_s,
                                u"Demo-シミュレート-招待者設定済.xlsx"_s};
const QStringList kCompared = {u"操作ガイド"_s, u"2.招待者一覧"_s, u"10.ご親族リスト"_s,
                               u"11.受付名簿"_s, u"12.宿泊名簿"_s};

// Words that the two print otherwise on purpose, by sheet, each with the reason in
// docs/decisions.md ("Printing: where the program's pages and LibreOffice's differ").
struct KnownDifference {
    QString sheet;
    QString word; // as LibreOffice prints it
};
const KnownDifference kKnownDifferences[] = {
    // A wrapped cell's line breaks before the opening bracket, by the Japanese line-breaking
    // rules; LibreOffice breaks inside the word after it.
    {u"2.招待者一覧"_s, u"部屋ﾀｲﾌﾟ"_s},
    {u"2.招待者一覧"_s, u"(部"_s},
    {u"2.招待者一覧"_s, u"屋番号)"_s},
    // A wrapped cell's line breaks after the slash rather than inside the run of kanji after it
    // (docs/decisions.md, "A line breaks inside a run of kana only where nothing else fits");
    // LibreOffice breaks "既婚/未婚" as "既婚/未" and "婚".
    {u"2.招待者一覧"_s, u"既婚/未"_s},
    {u"2.招待者一覧"_s, u"婚"_s},
};

bool knownDifference(const QString& sheet, const QString& word) {
    return std::any_of(
        std::begin(kKnownDifferences), std::end(kKnownDifferences),
        [&](const KnownDifference& d) { return d.sheet == sheet && d.word == word; });
}

// Qt's PDF text layer names a few shared glyphs by another of their characters (a radical of the
// CJK Radicals Supplement for its ideograph, U+2027 for the middle dot): such a character stands
// for whichever LibreOffice printed there.
bool sameCharacter(QChar ours, QChar theirs) {
    const bool radical = ours.unicode() >= 0x2E80 && ours.unicode() <= 0x2EFF;
    return ours == theirs || radical || (ours == u'\u2027' && theirs == u'\u30FB');
}

bool sameWord(const QString& ours, const QString& theirs) {
    const QString a = ours.normalized(QString::NormalizationForm_KC);
    const QString b = theirs.normalized(QString::NormalizationForm_KC);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameCharacter(a[i], b[i]))
            return false;
    return true;
}

// Whether a text is of full-width characters alone, each an em wide, so that its width over its
// length is its type size. (The height of a word's box is its font's ascent and descent, which
// the two PDFs give the same font differently; digits and spaces differ between the fonts.)
bool fullWidth(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF)))
            return false;
    }
    return !text.isEmpty();
}

double typeSize(const testsupport::PdfWord& word) {
    return (word.xMax - word.xMin) / std::max<qsizetype>(1, word.text.size());
}

// What differs between the two prints of a sheet.
QStringList differences(const QString& sheet, const QList<testsupport::PdfPage>& ours,
                        const QList<testsupport::PdfPage>& theirs) {
    QStringList faults;
    if (ours.size() != theirs.size())
        return {u"%1 pages, LibreOffice %2"_s.arg(ours.size()).arg(theirs.size())};
    for (qsizetype p = 0; p < theirs.size(); ++p) {
        std::vector<bool> taken(std::size_t(ours[p].words.size()), false);
        for (const testsupport::PdfWord& word : theirs[p].words) {
            if (knownDifference(sheet, word.text))
                continue;
            // The nearest word of the same text on our page.
            qsizetype best = -1;
            double bestDistance = 0;
            for (qsizetype i = 0; i < ours[p].words.size(); ++i) {
                const testsupport::PdfWord& mine = ours[p].words[i];
                if (taken[std::size_t(i)] || !sameWord(mine.text, word.text))
                    continue;
                const double distance =
                    std::max(std::abs(mine.xMin - word.xMin), std::abs(mine.yMin - word.yMin));
                if (best < 0 || distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            const QString where = u"page %1 \"%2\" at %3,%4"_s.arg(p + 1)
                                      .arg(word.text)
                                      .arg(word.xMin, 0, 'f', 1)
                                      .arg(word.yMin, 0, 'f', 1);
            if (best < 0) {
                faults << where + u": not on our page"_s;
                continue;
            }
            taken[std::size_t(best)] = true;
            const testsupport::PdfWord& mine = ours[p].words[best];
            if (bestDistance > kFarthest)
                faults << where + u": ours at %1,%2"_s.arg(mine.xMin, 0, 'f', 1)
                                      .arg(mine.yMin, 0, 'f', 1);
            const double size = typeSize(word);
            if (fullWidth(word.text) && std::abs(typeSize(mine) / size - 1) > kSizeTolerance)
                faults << where + u": type of %1 pt, LibreOffice's %2 pt"_s
                                      .arg(typeSize(mine), 0, 'f', 2)
                                      .arg(size, 0, 'f', 2);
        }
    }
    return faults;
}

} // namespace

TEST(LibreOfficeComparisonTest, TheDemoSheetsPrintAsLibreOfficePrintsThem) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"lo"_s);
    // Plain names: soffice reads its arguments in the locale it is started in.
    QStringList files;
    for (qsizetype i = 0; i < kWorkbooks.size(); ++i) {
        files << dir.filePath(u"event%1.xlsx"_s.arg(i));
        ASSERT_TRUE(QFile::copy(QDir(testsupport::installationFolder()).filePath(kWorkbooks[i]),
                                files.back()));
    }
    const QString log = testsupport::printInParallel(files, dir.filePath(u"lo"_s), 3);

    auto app = xl::io::makeApplication();
    for (qsizetype i = 0; i < kWorkbooks.size(); ++i) {
        SCOPED_TRACE(kWorkbooks[i].toStdString());
        xl::OpenOptions readOnly;
        readOnly.readOnly = true;
        auto book = app->open(files[i], readOnly);
        const QString ourPdf = dir.filePath(u"ours%1.pdf"_s.arg(i));
        const auto sheets = ui::printedSheets(*book);
        ASSERT_EQ(ui::writePdf(ourPdf, sheets, ui::occasionOf(*book)), ui::PdfFailure::None);
        const auto theirs = testsupport::measurePdf(dir.filePath(u"lo/event%1.pdf"_s.arg(i)));
        ASSERT_FALSE(theirs.isEmpty()) << log.toStdString();
        const auto ours = testsupport::measurePdf(ourPdf);
        ASSERT_EQ(ours.size(), theirs.size());

        int first = 0; // the sheet's first page in the job, from 0
        int compared = 0;
        for (const auto& sheet : sheets) {
            const int pages = static_cast<int>(
                ui::SheetPrint(*sheet, ui::printedColumnScale(*sheet)).pages().size());
            if (kCompared.contains(sheet->name())) {
                const QStringList faults =
                    differences(sheet->name(), ours.mid(first, pages), theirs.mid(first, pages));
                EXPECT_TRUE(faults.isEmpty()) << sheet->name().toStdString() << ":\n"
                                              << faults.mid(0, 20).join(u'\n').toStdString();
                ++compared;
            }
            first += pages;
        }
        EXPECT_EQ(compared, kCompared.size());
        book->close(false);
    }
}
