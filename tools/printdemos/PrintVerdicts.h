#pragma once

// The printed pages of an event checked against the goals its paperwork is printed for: every
// word at 6 pt type or more; the guests' names at 8 pt on the chart, the serving table and the
// gift order and at 16 pt on the place cards; no "###"; no blank page; the header and title words
// inked; a chart of up to 15 tables on one page; every seated guest's name whole on the chart,
// the serving table and the place cards; no page after the first less than a quarter used where
// its content fits on the page before; no page of the chart or the serving table that holds only
// its heading (the title, the date box, the head table) while its tables stand on the others. Each
// goal a sheet misses is one verdict.

#include "support/PdfMeasures.h"
#include "tools/printdemos/AreaPages.h"
#include "tools/printdemos/PrintDemos.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace printdemos {

// The goals, as the verdicts name them.
namespace faults {
inline constexpr QStringView kSmallType = u"words under 6 pt";
inline constexpr QStringView kSmallNames = u"names under 8 pt";
inline constexpr QStringView kSmallCardNames = u"place-card names under 16 pt";
inline constexpr QStringView kHashes = u"###";
inline constexpr QStringView kBlankPages = u"blank pages";
inline constexpr QStringView kUninkedHead = u"header/title words without ink";
inline constexpr QStringView kChartPages = u"chart of 15 tables or fewer on several pages";
inline constexpr QStringView kNamesNotWhole = u"names not whole";
inline constexpr QStringView kSparsePages = u"pages under a quarter used";
inline constexpr QStringView kHeadingOnly = u"pages holding only a heading";
} // namespace faults

struct Verdict {
    QString sheet;  // the sheet's name; a report workbook's as "BOOK / SHEET"
    QString fault;  // one of faults::
    int count = 0;  // the words, names or pages that miss the goal
    QString detail; // where: the pages, and the first few words or names
};

// The pages after the first whose ink covers less than a quarter of the page although it would fit
// in the room the page before leaves, the sheet's fullest page (or half a page) being the measure
// of a full page, and below the page before's ink down to where the pages end: a roster's short
// last page after full pages is not sparse (a narrow list's full page too, which covers a third of
// the paper), a chart's row left alone on a page of its own after a half-empty page is.
// Where the pages print from `areas`, a page is one rectangle of cells: the page before is the
// nearest earlier page whose area and the page's together print on one page (nine tenths of the
// paper each way) with the two pages' smallest words still at 6 pt type, shrunk where they must;
// a page whose content no page before can take so (a block of another band of columns, where a
// page holds one band across) is not sparse. Where `areas` also tells where a band's pages may
// part anew (AreaPages::pageStarts: the chart, whose print chooses the parting), a page is sparse
// too where it and the pages before it, parted anew there, would take fewer pages.
// A page holding two pages' cells keeps the guests' names (the words `isName` takes) at 8 pt where
// they print at 8 pt or more.
QList<int> sparsePages(const QList<testsupport::PdfPage>& pages,
                       const std::optional<AreaPages>& areas = std::nullopt,
                       const std::function<bool(const testsupport::PdfWord&)>& isName = {});

// Whether the page prints the name (surname, blank, given name) broken at its blank over two lines
// of one cell, as a seat line too narrow for the whole name breaks it: a word ending in the surname
// and, on the line below and under it, a word beginning with the given name.
bool printsBrokenAtItsBlank(const QString& name, const testsupport::PdfPage& page);

// Whether the page prints the name (surname, blank, given name) on one line by the words' places:
// a word ending in the surname and, level with it and next to its right, a word beginning with the
// given name. The page's reading order may part them: a copy mark over the seat lines put its word
// between the two, and the given name first ("直子 様 copy 関" for "関 直子" printed whole).
bool printsOnOneLine(const QString& name, const testsupport::PdfPage& page);

// Whether the page prints the name's parts where a whole name stands: on one line, or broken at
// its blank.
bool printsInPlace(const QString& name, const testsupport::PdfPage& page);

// The pages, of a sheet of several, that print none of `names` whole (the people seated at the
// tables) while another page prints one: a page of a sheet's heading alone, or of its empty
// tables' blocks.
QList<int> headingOnlyPages(const QStringList& names, const QList<testsupport::PdfPage>& pages);

// The verdicts on one printed sheet of the event `contents` describes: none when the sheet meets
// every goal. `kind` is the sheet's kind (none for a report workbook's sheet); `areas` the areas
// its pages print, where it prints a list of areas a page each.
std::vector<Verdict> verdictsOf(const EventContents& contents, const QString& sheet,
                                std::optional<SheetKind> kind,
                                const QList<testsupport::PdfPage>& pages,
                                const std::optional<AreaPages>& areas = std::nullopt);

} // namespace printdemos
