// "3.席次入力" made by the ③ road on the installed wedding master and printed by LibreOffice, for
// grids of one to five tables across and one to three rows of tables: every printed page carries
// whole table blocks or one of the head rows' blocks whole. At the fixed 65 % a grid of five across
// printed a fourth page across with the gift summary's last columns only, and the pages down cut
// the last row of blocks, leaving pages with their last rows or, at the right, only their edge.
// Then every design of the sheet on the demos: names, honorifics and blocks whole and readable.

#include "app/wiring/ArrangementDialog.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "install/Installation.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/BlockGeometry.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace {

struct Grid {
    int across; // tables in a row of the grid
    int tables;
};

// The grid's tables one to a box, row by row from the first box, as the standard dialog's store
// reads them.
void storeGrid(benchmarks::ProgramSession& session, const Grid& grid) {
    binding::Bindings& bindings = session.state.bindings;
    bindings.hensyuuFileSet();
    xl::Worksheet& store = bindings.edited.sheet(Sheet::TblZokusei);
    const int gridColumns = tableplan::standardPlan().grid.columns;
    for (int table = 1; table <= grid.tables; ++table) {
        const int row = table + 5;
        const int box = (table - 1) / grid.across * gridColumns + (table - 1) % grid.across + 1;
        store.cells(row, 11).setValue(table);
        store.cells(row, 12).setLiteral(u"卓%1"_s.arg(table));
        store.cells(row, 13).setValue(box);
        store.cells(row, 16).setValue(1);
        store.cells(row, 17).setValue(1);
    }
    store.range(u"K2").setValue(grid.tables);
    bindings.hensyuuFileNothing();
}

// The event saved at `path` with only its seat-input sheet visible: LibreOffice prints the
// visible sheets and the print areas of hidden ones.
void saveSeatSheetOnly(xl::Workbook& book, const QString& path) {
    const QString seats = binding::names::kSekiji.toString();
    book.setActiveSheet(*book.sheet(seats));
    for (int i = 1; i <= book.sheetCount(); ++i) {
        xl::Worksheet& s = *book.sheet(i);
        if (s.name() == seats)
            continue;
        s.setVisible(xl::SheetVisibility::Hidden);
        s.pageSetup().setPrintArea(QString());
        s.pageSetup().setPrintTitleRows(QString());
    }
    book.saveAs(path);
}

// The event with `grid` made from the installed wedding master, its seat-input sheet built by
// the standard dialog's 「3.席次入力」 without the layout drawing, saved at `path`.
void makeEvent(const Grid& grid, const QString& path) {
    const QString master = QDir(testsupport::installationFolder())
                               .filePath(installation::masterFile(installation::Mode::Wedding));
    ASSERT_TRUE(QFile::copy(master, path));
    const auto session = benchmarks::ProgramSession::withoutEvent(path);
    session->openEvent();
    storeGrid(*session, grid);
    {
        app::wiring::WindowlessArrangement windowless(session->state, session->commands,
                                                      tableplan::standardPlan(), {});
        tableplan::Arrangement& arrangement = windowless.arrangement();
        ASSERT_TRUE(arrangement.load());
        session->planner.answer(ui::Answer::Ok).answer(ui::Answer::No); // no layout drawing
        arrangement.generateSeatSheet();
    }
    ASSERT_TRUE(session->edited().names().find(u"TblArea%1"_s.arg(grid.tables)))
        << session->planner.texts.join(u" / "_s).toStdString();
    saveSeatSheetOnly(session->edited(), path);
}

// Whether a printed page carries whole table blocks: a block prints its guest counts ("大人") at
// its left and its counts of the master's dishes, the last of which is "×", at its right. A page
// with only one of them cut a block; one with neither held only a block's edge (a column of child
// marks and borders) or nothing.
bool carriesWholeBlocks(const QString& page) {
    return page.contains(u"大人"_s) && page.contains(u'×');
}

// Whether a page is one of the head rows' pages: the title's (with the head table), the
// guidance's (with the dish summary) or the gift summary's, each whole.
bool isAHeadPage(const QString& page) {
    const QString text = QString(page).remove(QRegularExpression(u"\\s"_s));
    return text.contains(u"御両家結婚披露宴御着席名簿"_s) ||
           (text.contains(u"挙式日"_s) && text.contains(u"披露宴会場"_s)) ||
           (text.contains(u"品目1"_s) && text.contains(u"計"_s));
}

} // namespace

TEST(SeatSheetPrinting, EveryPageOfEveryGridCarriesWholeBlocks) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    std::vector<Grid> grids;
    for (int across = 1; across <= 5; ++across)
        for (int rows : {1, 3})
            grids.push_back({across, across * rows});
    grids.push_back({5, 12}); // a last row not full
    QStringList files;
    for (const Grid& grid : grids) {
        files << dir.filePath(u"grid-%1-%2.xlsx"_s.arg(grid.across).arg(grid.tables));
        makeEvent(grid, files.back());
        if (::testing::Test::HasFatalFailure())
            return;
    }
    const QString pdfs = dir.filePath(u"pdf"_s);
    QDir().mkpath(pdfs);
    const QString log = testsupport::convertWithLibreOffice(files, u"pdf"_s, pdfs);
    for (const QString& file : files) {
        const QString pdf = QDir(pdfs).filePath(QFileInfo(file).completeBaseName() + u".pdf"_s);
        ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
        const QStringList pages = testsupport::pdfPageTexts(pdf);
        ASSERT_FALSE(pages.isEmpty()) << pdf.toStdString();
        for (qsizetype page = 0; page < pages.size(); ++page)
            EXPECT_TRUE(carriesWholeBlocks(pages[page]) || isAHeadPage(pages[page]))
                << QFileInfo(file).completeBaseName().toStdString() << ", page " << page + 1
                << " of " << pages.size() << ":\n"
                << pages[page].toStdString();
        EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>()) << file.toStdString();
        // The title block on one page, not cut by the pages across.
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const QString& page) {
            return QString(page)
                .remove(QRegularExpression(u"\\s"_s))
                .contains(u"御両家結婚披露宴御着席名簿"_s);
        })) << QFileInfo(file).completeBaseName().toStdString();
    }
}

namespace {

// A word that poppler's pdftotext finds on a printed page, its box in points.
struct PrintedWord {
    int page;
    double left, top, right, bottom;
    QString text;
    double height() const { return bottom - top; }
};

std::vector<PrintedWord> printedWords(const QString& pdf) {
    QProcess words;
    words.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!testsupport::waitForExit(words))
        return {};
    static const QRegularExpression pageStart(u"<page "_s);
    static const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                         u"xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    std::vector<PrintedWord> result;
    int page = 0;
    for (const QString& line : QString::fromUtf8(words.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(pageStart))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            result.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return result;
}

QString withoutBlanks(QString text) {
    return text.remove(QRegularExpression(u"\\s"_s));
}

// The printed lines of each page (words of one height band, left to right), without blanks.
std::map<int, QStringList> printedLines(std::vector<PrintedWord> words) {
    std::sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return std::tie(a.page, a.bottom, a.left) < std::tie(b.page, b.bottom, b.left);
    });
    std::map<int, QStringList> lines;
    std::vector<const PrintedWord*> line;
    const auto close = [&] {
        if (line.empty())
            return;
        std::sort(line.begin(), line.end(),
                  [](const PrintedWord* a, const PrintedWord* b) { return a->left < b->left; });
        QString text;
        for (const PrintedWord* w : line)
            text += withoutBlanks(w->text);
        lines[line.front()->page] << text;
        line.clear();
    };
    for (const PrintedWord& w : words) {
        if (!line.empty() && (w.page != line.front()->page ||
                              w.bottom - line.front()->bottom > line.front()->height() / 2))
            close();
        line.push_back(&w);
    }
    close();
    return lines;
}

// A demo event with its seat-input sheet built again in a design of the sheet-design dialog.
struct DesignCase {
    QString demo;
    int design;
    bool readingRow;
    int templateSet;
};

QString caseName(const DesignCase& c) {
    return u"%1 design %2%3, set %4"_s.arg(c.demo)
        .arg(c.design)
        .arg(c.readingRow ? u" with the reading row"_s : QString())
        .arg(c.templateSet);
}

// The name lines (name and honorific) of the guests seated in each block of the sheet.
std::vector<QStringList> seatedNames(xl::Workbook& book) {
    xl::Worksheet& seats = *book.sheet(binding::names::kSekiji.toString());
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(*book.sheet(binding::names::kTblZokusei.toString()));
    std::vector<QStringList> blocks;
    if (!geometry)
        return blocks;
    static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s);
    for (const std::unique_ptr<xl::Name>& name : book.names().all()) {
        if (!blockName.match(name->localName()).hasMatch())
            continue;
        const xl::Rect block = name->refersToRange().rect();
        QStringList names;
        for (int pair = 1; geometry->pairRowOffset(pair) + geometry->pairRows() <= block.rowCount();
             ++pair)
            for (seatblocks::Side side : {seatblocks::Side::Left, seatblocks::Side::Right}) {
                const seatblocks::BlockOffset line = geometry->seatCells(side).nameLine;
                const QString text =
                    seats
                        .cells(block.top + geometry->pairRowOffset(pair) + line.row,
                               block.left + line.column)
                        .value()
                        .toString();
                if (!withoutBlanks(text).isEmpty())
                    names << withoutBlanks(text);
            }
        if (!names.isEmpty())
            blocks.push_back(names);
    }
    return blocks;
}

// The demo copied to `path`, its seat-input sheet built again by the standard dialog's
// 「3.席次入力」 in the case's design, saved with that sheet only; the names of its blocks.
std::vector<QStringList> rebuildInDesign(const DesignCase& c, const QString& path) {
    const QString demo = QDir(testsupport::installationFolder()).filePath(c.demo);
    if (!QFile::copy(demo, path))
        return {};
    const auto session = benchmarks::ProgramSession::withoutEvent(path);
    session->openEvent();
    session->commands.design.design = c.design;
    session->commands.design.readingRow = c.readingRow;
    binding::Bindings& bindings = session->state.bindings;
    bindings.hensyuuFileSet();
    bindings.edited.sheet(Sheet::TblZokusei).cells(2, 16).setValue(c.templateSet);
    bindings.hensyuuFileNothing();
    {
        app::wiring::WindowlessArrangement windowless(session->state, session->commands,
                                                      tableplan::standardPlan(), {});
        tableplan::Arrangement& arrangement = windowless.arrangement();
        if (!arrangement.load())
            return {};
        session->planner.answer(ui::Answer::Ok).answer(ui::Answer::No); // no layout drawing
        arrangement.generateSeatSheet();
    }
    std::vector<QStringList> names = seatedNames(session->edited());
    saveSeatSheetOnly(session->edited(), path);
    return names;
}

} // namespace

// Every design family of both template sets, with and without the reading row, and tables linked
// across and down: printed by LibreOffice, every seated guest's name and honorific reads whole
// at 8 points or larger, every word at 6 points or larger, and every block's guests stand on one
// page, none cut by a page's edge. Before, each name was shrunk into one narrow cell and the sheet
// fitted to a few pages across: the wedding demo printed its names at under 6 points and cut its
// tables at the pages' edges.
TEST(SeatSheetPrinting, EveryDesignPrintsEveryBlockWholeWithItsNamesReadable) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    const QString wedding = u"Demo-婚礼-配列型.xlsx"_s;
    const QString joined = u"Demo-婚礼-連結サンプル.xlsx"_s;
    const std::vector<DesignCase> cases{
        {wedding, 0, false, 1}, {wedding, 1, false, 1},  {wedding, 2, false, 2},
        {wedding, 3, false, 1}, {wedding, 11, false, 1}, {wedding, 12, true, 1},
        {wedding, 13, true, 2}, {wedding, 13, false, 2}, {wedding, 4, false, 1},
        {wedding, 14, true, 1}, {joined, 1, false, 1},   {joined, 3, false, 2},
        {joined, 11, true, 1},  {joined, 12, false, 1},  {joined, 0, false, 1},
    };
    QTemporaryDir folder;
    // FESTERIA_KEEP_PRINTS keeps the workbooks and their PDFs to look at.
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("FESTERIA_KEEP_PRINTS"));
    if (!folder.autoRemove())
        std::printf("the printed cases stay in %s\n", qPrintable(folder.path()));
    const QDir dir(folder.path());
    QStringList files;
    std::vector<std::vector<QStringList>> names;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        files << dir.filePath(u"case-%1.xlsx"_s.arg(i));
        names.push_back(rebuildInDesign(cases[i], files.back()));
        ASSERT_FALSE(names.back().empty()) << caseName(cases[i]).toStdString();
    }
    const QString pdfs = dir.filePath(u"pdf"_s);
    QDir().mkpath(pdfs);
    const QString log = testsupport::convertWithLibreOffice(files, u"pdf"_s, pdfs);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(caseName(cases[i]).toStdString());
        const QString pdf =
            QDir(pdfs).filePath(QFileInfo(files[qsizetype(i)]).completeBaseName() + u".pdf"_s);
        ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
        const std::vector<PrintedWord> words = printedWords(pdf);
        ASSERT_FALSE(words.empty());
        for (const PrintedWord& w : words)
            EXPECT_GE(w.height(), 6.0) << "page " << w.page << ": " << w.text.toStdString();
        EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>());
        const std::map<int, QStringList> lines = printedLines(words);
        const auto pageWith = [&](const QString& name) {
            for (const auto& [page, texts] : lines)
                for (const QString& text : texts)
                    if (text.contains(name))
                        return page;
            return 0;
        };
        for (const QStringList& block : names[i]) {
            const int page = pageWith(block.front());
            EXPECT_NE(page, 0) << "not printed whole: " << block.front().toStdString();
            for (const QString& name : block)
                EXPECT_EQ(pageWith(name), page)
                    << name.toStdString() << " apart from " << block.front().toStdString();
        }
        // The names' own words: every word that is a part of a seated guest's name line.
        for (const PrintedWord& w : words) {
            const QString text = withoutBlanks(w.text);
            if (text.size() < 2)
                continue;
            const bool ofAName = std::any_of(names[i].begin(), names[i].end(), [&](const auto& b) {
                return std::any_of(b.begin(), b.end(),
                                   [&](const QString& n) { return n.contains(text); });
            });
            if (ofAName) {
                EXPECT_GE(w.height(), 8.0) << "page " << w.page << ": " << text.toStdString();
            }
        }
    }
}
