#include "tools/printdemos/PrintVerdicts.h"

#include "install/DemoEvents.h"
#include "tools/printdemos/GuestNames.h"
#include "tools/printdemos/TableCuts.h"
#include "workbook/printing/PrintedPage.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

using testsupport::PdfPage;
using testsupport::PdfWord;

constexpr double kLeastType = 6;
constexpr double kLeastNameType = 8;
constexpr double kLeastCardNameType = 16;
constexpr int kTablesOnOnePage = 15;
constexpr double kLeastPageUse = 0.25;
constexpr int kExamples = 5;

// Collects the sheet's verdicts, each with its pages and first examples.
class Verdicts {
public:
    explicit Verdicts(QString sheet)
        : sheet_(std::move(sheet)) {}

    void add(QStringView fault, int count, const QList<int>& pages, const QStringList& examples) {
        if (count == 0)
            return;
        QStringList pageTexts;
        for (int page : pages)
            pageTexts << QString::number(page);
        QString detail = pages.isEmpty() ? QString() : u"pages "_s + pageTexts.join(u',');
        if (!examples.isEmpty())
            detail += (detail.isEmpty() ? QString() : u": "_s) +
                      examples.mid(0, kExamples).join(u" / "_s) +
                      (examples.size() > kExamples ? u" …"_s : QString());
        verdicts_.push_back({sheet_, fault.toString(), count, detail});
    }
    std::vector<Verdict> take() { return std::move(verdicts_); }

private:
    QString sheet_;
    std::vector<Verdict> verdicts_;
};

QString sized(const PdfWord& word) {
    return u"%1 (%2 pt)"_s.arg(word.text).arg(word.typeSize(), 0, 'f', 2);
}

// Words of `pages` whose type is under `points` and that `counts` takes.
template <typename Counts>
void smallWords(Verdicts& verdicts, QStringView fault, const QList<PdfPage>& pages, double points,
                Counts counts) {
    int count = 0;
    QList<int> on;
    QStringList examples;
    for (const PdfPage& page : pages) {
        bool here = false;
        for (const PdfWord& word : page.words)
            if (word.printsUnder(points) && counts(word)) {
                ++count;
                here = true;
                examples << sized(word);
            }
        if (here)
            on << page.number;
    }
    verdicts.add(fault, count, on, examples);
}

// The people seated at the guests' tables: the seated guests and a banquet's guests of honour.
// A wedding's principals at the head table print by their roles (the bride by her given name,
// the names one character a line), not as the guests do.
QStringList seatedNames(const install::DemoEvent& event) {
    QStringList names;
    for (std::size_t p = 0; p < event.principals.size(); ++p)
        if (!event.principals[p].surname.isEmpty() && event.principalSeats[p].table > 0)
            names << event.principals[p].fullName();
    for (const install::DemoGuest& guest : event.guests)
        if (guest.table > 0 && guest.attendance == u"○"_s)
            names << guest.name.fullName();
    return names;
}

QString withoutBlanks(QString text) {
    return text.remove(u' ').remove(u'　');
}

// Each page's text, its words joined without blanks.
QStringList joinedPageTexts(const QList<PdfPage>& pages) {
    QStringList texts;
    for (const PdfPage& page : pages) {
        QString text;
        for (const PdfWord& word : page.words)
            text += withoutBlanks(word.text);
        texts << text;
    }
    return texts;
}

} // namespace

namespace {

// A name's surname and given name, without blanks; none where it has no blank or either is empty.
std::optional<std::pair<QString, QString>> nameParts(const QString& name) {
    const qsizetype blank = std::max(name.indexOf(u' '), name.indexOf(u'　'));
    if (blank <= 0)
        return std::nullopt;
    const QString surname = withoutBlanks(name.left(blank));
    const QString given = withoutBlanks(name.mid(blank + 1));
    if (surname.isEmpty() || given.isEmpty())
        return std::nullopt;
    return std::pair{surname, given};
}

// Whether the page holds a word ending in the name's surname and a word beginning with its given
// name that stand as `follows` (the surname's word, the given name's) takes them.
bool printsItsParts(const QString& name, const PdfPage& page,
                    const std::function<bool(const PdfWord&, const PdfWord&)>& follows) {
    const auto parts = nameParts(name);
    if (!parts)
        return false;
    for (const PdfWord& first : page.words) {
        if (!withoutBlanks(first.text).endsWith(parts->first))
            continue;
        for (const PdfWord& second : page.words)
            if (follows(first, second) && withoutBlanks(second.text).startsWith(parts->second))
                return true;
    }
    return false;
}

} // namespace

bool printsBrokenAtItsBlank(const QString& name, const PdfPage& page) {
    return printsItsParts(name, page, [](const PdfWord& first, const PdfWord& second) {
        const bool below = second.yMin >= first.yMin + first.height() / 2 &&
                           second.yMin <= first.yMax + first.height();
        const bool under = second.xMin < first.xMax && first.xMin < second.xMax;
        return below && under;
    });
}

bool printsOnOneLine(const QString& name, const PdfPage& page) {
    return printsItsParts(name, page, [](const PdfWord& first, const PdfWord& second) {
        const bool level = std::abs(second.yMin - first.yMin) < first.height() / 2;
        const bool next = second.xMin >= first.xMax - first.height() / 4 &&
                          second.xMin <= first.xMax + first.height();
        return level && next;
    });
}

bool printsInPlace(const QString& name, const PdfPage& page) {
    return printsOnOneLine(name, page) || printsBrokenAtItsBlank(name, page);
}

namespace {

// Whether the page prints the name whole: its words following each other in the page's reading
// order (`joined`: the page's text without blanks), or its parts in place on the page.
bool printsWhole(const QString& name, const PdfPage& page, const QString& joined) {
    return joined.contains(withoutBlanks(name)) || printsInPlace(name, page);
}

// The seated names that no page prints whole: a name cut by its cell or by a page edge, or not
// printed at all.
QStringList namesNotWhole(const QStringList& names, const QList<PdfPage>& pages) {
    const QStringList texts = joinedPageTexts(pages);
    QStringList missing;
    for (const QString& name : names) {
        bool whole = false;
        for (qsizetype i = 0; i < pages.size() && !whole; ++i)
            whole = printsWhole(name, pages[i], texts[i]);
        if (!whole)
            missing << name;
    }
    return missing;
}

bool namesGuests(std::optional<SheetKind> kind) {
    return kind == SheetKind::Chart || kind == SheetKind::Serving || kind == SheetKind::GiftOrder;
}

} // namespace

QList<int> headingOnlyPages(const QStringList& names, const QList<PdfPage>& pages) {
    const QStringList texts = joinedPageTexts(pages);
    QList<int> without;
    bool anyWith = false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const bool holds = std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return printsWhole(name, pages[i], texts[i]);
        });
        anyWith = anyWith || holds;
        if (!holds && !pages[i].blank())
            without << pages[i].number;
    }
    return anyWith && pages.size() > 1 ? without : QList<int>{};
}

namespace {

// The share of the paper each way that a page prints on, its margins left out.
constexpr double kPrintedShare = 0.9;

// The width of the page's ink, in points.
double inkWidth(const PdfPage& page) {
    const double down = page.inkBottom - page.inkTop;
    return down > 0 ? page.inkSpan / down * page.width : 0;
}

// How much wider than its cells measure page k's ink prints them (the printing application's font
// may print them wider), and at least as much wider as the sheets' pages are planned with
// (printing::kWiderColumns): a page's blank outer columns make its ink read narrower than its
// cells print, and pages joined with less room than the planner keeps are no pages it could make.
double inkWidening(qsizetype k, const QList<PdfPage>& pages, const AreaPages& areas) {
    const double cells = areas.widthOf(areas.areas[std::size_t(k)]);
    return std::max(printing::kWiderColumns, cells > 0 ? inkWidth(pages[k]) / cells : 1.0);
}

// The points across and down in which one page prints a rectangle of cells with the sheet's
// smallest words (`smallest` points of type: one scale prints every page of a sheet) still at 6 pt
// once shrunk to fit: none where they are under 6 pt already.
struct PageRoom {
    double across = 0, down = 0;
};
PageRoom roomOf(const PdfPage& page, double smallest) {
    const double readable = smallest >= kLeastType ? smallest / kLeastType : 0;
    return {page.width * kPrintedShare * readable, page.height * kPrintedShare * readable};
}

// Whether pages `first` to `last` take in their areas' rectangle `run` and no part of it lies on
// another page.
bool takesNoOtherPage(const xl::Rect& run, qsizetype first, qsizetype last,
                      const AreaPages& areas) {
    for (std::size_t k = 0; k < areas.areas.size(); ++k)
        if ((qsizetype(k) < first || qsizetype(k) > last) && areas.areas[k].intersects(run))
            return false;
    return true;
}

// The page before `i` whose content one page could print with page i's, by the pages' areas: the
// nearest whose areas' rectangle takes in no part of another page's area and prints on one page
// with the sheet's smallest words still at 6 pt once shrunk to it. The columns print as wide as
// the two pages' ink shows them. None where no page before can.
std::optional<qsizetype> pageBeforeOf(qsizetype i, const QList<PdfPage>& pages,
                                      const AreaPages& areas, double smallest) {
    const xl::Rect& area = areas.areas[std::size_t(i)];
    const PageRoom room = roomOf(pages[i], smallest);
    for (qsizetype j = i - 1; j >= 0; --j) {
        const xl::Rect both = area.united(areas.areas[std::size_t(j)]);
        bool takesAnother = false;
        for (std::size_t k = 0; k < areas.areas.size(); ++k)
            takesAnother = takesAnother || (k != std::size_t(i) && k != std::size_t(j) &&
                                            areas.areas[k].intersects(both));
        if (takesAnother)
            continue;
        const double width = areas.widthOf(both) *
                             std::max(inkWidening(i, pages, areas), inkWidening(j, pages, areas));
        if (width <= room.across && areas.heightOf(both) <= room.down)
            return j;
    }
    return std::nullopt;
}

// The pages on which the rectangle `run` of a band of blocks prints, parted anew across between
// its blocks (AreaPages::pageStarts) where no drawing or merged area crosses (AreaPages::wholes),
// each page taking as many blocks as `across` points hold with the columns `widening` times as
// wide as their cells: none where one block is wider.
std::optional<int> pagesAcross(const AreaPages& areas, const xl::Rect& run, double widening,
                               double across) {
    const std::vector<int>& starts = areas.pageStarts;
    // Whether a page may begin at `column`: no drawing or merged area of the band's rows crosses
    // into it from the column before.
    const auto parts = [&](int column) {
        return std::none_of(areas.wholes.begin(), areas.wholes.end(), [&](const xl::Rect& w) {
            return w.top <= run.bottom && w.bottom >= run.top && w.left < column &&
                   w.right >= column;
        });
    };
    int count = 0;
    for (int left = run.left; left <= run.right; ++count) {
        int fits = -1;
        for (auto next = std::upper_bound(starts.begin(), starts.end(), left);; ++next) {
            const bool last = next == starts.end() || *next > run.right;
            const int right = last ? run.right : *next - 1 - areas.spacerColumns;
            if (areas.widthOf({run.top, left, run.bottom, std::max(left, right)}) * widening >
                across)
                break;
            if (last || parts(*next))
                fits = last ? run.right + 1 : *next;
            if (last)
                break;
        }
        if (fits < 0)
            return std::nullopt;
        left = fits;
    }
    return count;
}

// Whether page i's blocks would print on the pages before it, were a band's pages parted anew
// between its blocks where the sheet's print chooses the parting (AreaPages::pageStarts): pages
// j to i, whose areas make a rectangle that no other page's area meets and that one page prints
// the height of, print on fewer pages, every word still at 6 pt.
bool fitsPagesBeforePartedAnew(qsizetype i, const QList<PdfPage>& pages, const AreaPages& areas,
                               double smallest) {
    const PageRoom room = roomOf(pages[i], smallest);
    xl::Rect run = areas.areas[std::size_t(i)];
    double widening = inkWidening(i, pages, areas);
    for (qsizetype j = i - 1; j >= 0; --j) {
        run = run.united(areas.areas[std::size_t(j)]);
        widening = std::max(widening, inkWidening(j, pages, areas));
        if (areas.heightOf(run) > room.down)
            return false; // the rectangle only grows
        if (!takesNoOtherPage(run, j, i, areas))
            continue;
        const std::optional<int> across = pagesAcross(areas, run, widening, room.across);
        if (across && *across < i - j + 1)
            return true;
    }
    return false;
}

} // namespace

QList<int> sparsePages(const QList<PdfPage>& pages, const std::optional<AreaPages>& areas,
                       const std::function<bool(const PdfWord&)>& isName) {
    // However little every page holds, two pages that together use less than half a page could
    // have been one.
    double fullest = 0.5;
    // Where the sheet's pages end: the lowest any page inks, nine tenths of the page at least
    // (the bottom margin below), however little every page holds.
    double lowest = kPrintedShare;
    // The sheet's smallest type, which a page holding two pages' cells would shrink; and its
    // guests' smallest names, which such a page keeps at 8 pt where they print at 8 pt or more
    // (a page saved at the cost of names too small to read is no fault of the print): a name as
    // large as 8 pt is a word of 6 pt that may shrink no further.
    double smallest = std::numeric_limits<double>::max();
    double smallestName = std::numeric_limits<double>::max();
    for (const PdfPage& page : pages) {
        fullest = std::max(fullest, page.inkSpan);
        lowest = std::max(lowest, page.inkBottom);
        if (!page.words.isEmpty())
            smallest = std::min(smallest, page.smallestTypeSize());
        if (isName)
            for (const PdfWord& word : page.words)
                if (isName(word))
                    smallestName = std::min(smallestName, word.typeSize());
    }
    if (smallestName >= kLeastNameType - testsupport::kTypeSizePrecision &&
        smallestName < std::numeric_limits<double>::max())
        smallest = std::min(smallest, smallestName * kLeastType / kLeastNameType);
    // One page an area: the pages' cells tell which page before could hold a page's content.
    const bool byAreas = areas && areas->areas.size() == std::size_t(pages.size());
    QList<int> sparse;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        if (page.blank() || page.inkSpan >= kLeastPageUse)
            continue;
        if (byAreas && !areas->pageStarts.empty() &&
            fitsPagesBeforePartedAnew(i, pages, *areas, smallest)) {
            sparse << page.number;
            continue;
        }
        const std::optional<qsizetype> before =
            byAreas ? pageBeforeOf(i, pages, *areas, smallest) : std::optional<qsizetype>(i - 1);
        if (!before)
            continue;
        // The page's ink fits below the page before's, down to where the pages end: a narrow
        // sheet's full page covers little of the paper and leaves no room all the same.
        const PdfPage& previous = pages[*before];
        const bool fitsBelow = page.inkBottom - page.inkTop <= lowest - previous.inkBottom;
        if (previous.inkSpan + page.inkSpan <= fullest && fitsBelow)
            sparse << page.number;
    }
    return sparse;
}

std::vector<Verdict> verdictsOf(const EventContents& contents, const QString& sheet,
                                std::optional<SheetKind> kind, const QList<PdfPage>& pages,
                                const std::optional<AreaPages>& areas) {
    Verdicts verdicts(sheet);
    smallWords(verdicts, faults::kSmallType, pages, kLeastType,
               [](const PdfWord&) { return true; });
    const QStringList nameParts = guestNameParts(contents.event);
    const auto isName = [&](const PdfWord& word) {
        return isNameWord(word.text, nameParts);
    };
    if (namesGuests(kind))
        smallWords(verdicts, faults::kSmallNames, pages, kLeastNameType, isName);
    if (kind == SheetKind::PlaceCards)
        smallWords(verdicts, faults::kSmallCardNames, pages, kLeastCardNameType, isName);

    int hashes = 0, blank = 0, uninked = 0;
    QList<int> hashPages, blankPages, uninkedPages;
    QStringList uninkedWords;
    for (const PdfPage& page : pages) {
        if (const int h = page.hashes(); h > 0)
            hashes += h, hashPages << page.number;
        if (page.blank()) {
            ++blank, blankPages << page.number;
            continue;
        }
        const QList<PdfWord> head = page.headWordsWithoutInk();
        if (!head.isEmpty()) {
            uninked += int(head.size());
            uninkedPages << page.number;
            for (const PdfWord& word : head)
                uninkedWords << word.text;
        }
    }
    verdicts.add(faults::kHashes, hashes, hashPages, {});
    verdicts.add(faults::kBlankPages, blank, blankPages, {});
    verdicts.add(faults::kUninkedHead, uninked, uninkedPages, uninkedWords);
    const QList<int> sparse = sparsePages(pages, areas, isName);
    verdicts.add(faults::kSparsePages, int(sparse.size()), sparse, {});
    if (kind == SheetKind::Chart && contents.tables <= kTablesOnOnePage && pages.size() > 1)
        verdicts.add(faults::kChartPages, int(pages.size()), {},
                     {u"%1 tables on %2 pages"_s.arg(contents.tables).arg(pages.size())});
    if (kind == SheetKind::Chart || kind == SheetKind::Serving || kind == SheetKind::PlaceCards) {
        const QStringList notWhole = namesNotWhole(seatedNames(contents.event), pages);
        verdicts.add(faults::kNamesNotWhole, int(notWhole.size()), {}, notWhole);
    }
    if (kind == SheetKind::Chart || kind == SheetKind::Serving) {
        const QList<int> headings = headingOnlyPages(seatedNames(contents.event), pages);
        verdicts.add(faults::kHeadingOnly, int(headings.size()), headings, {});
    }
    if (kind == SheetKind::Chart && pages.size() > 1) {
        const TableCuts cut = tablesCutFromTheirNames(contents.event, pages);
        verdicts.add(faults::kTablesCut, int(cut.tables.size()), cut.pages, cut.tables);
    }
    return verdicts.take();
}

} // namespace printdemos
