#include "workbook/seatblocks/SeatSheetPrintScale.h"

#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/seatblocks/PrintedPage.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Format.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace seatsheet {

namespace {

// A little of each page down kept free for an application's rounding of the rows' heights (every
// row of the sheet has a height of its own).
constexpr double kUsableShare = 0.99;
// A merged area of the head rows at least this wide is the title, whose text stands centred in
// it: only its middle kTitleCore columns must not be cut.
constexpr int kTitleColumns = 30;
constexpr int kTitleCore = 23;
// The longest print area a name's formula holds in the spreadsheet application, kept short of.
constexpr qsizetype kLongestPrintArea = 8000;
// The columns of a block where no geometry is recorded: its name's.
constexpr int kNameColumns = 25;

// The rectangle around every area of the sheet's print area.
std::optional<xl::Rect> printBounds(xl::Worksheet& sheet) {
    const QString address = sheet.pageSetup().printArea();
    if (address.isEmpty())
        return std::nullopt;
    std::optional<xl::Rect> bounds;
    try {
        for (const QString& part : address.split(u','))
            bounds = bounds ? bounds->united(sheet.range(part).rect()) : sheet.range(part).rect();
    } catch (const std::exception&) {
        return std::nullopt; // an area in another reference style: left as it is
    }
    return bounds;
}

// Columns `left` to `right`.
struct Span {
    int left;
    int right;
};

// The spans, sorted, with every two that overlap made one.
std::vector<Span> joined(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
    std::vector<Span> result;
    for (const Span& s : spans) {
        if (!result.empty() && s.left <= result.back().right)
            result.back().right = std::max(result.back().right, s.right);
        else
            result.push_back(s);
    }
    return result;
}

// The widths of the sheet's columns from `first`, in points as the engine measures them.
class ColumnWidths {
public:
    ColumnWidths(const xl::Worksheet& sheet, int first, int last)
        : first_(first) {
        double x = 0;
        starts_.push_back(0);
        for (int column = first; column <= last; ++column) {
            x += sheet.columnHidden(column) ? 0 : sheet.columnWidthPoints(column);
            starts_.push_back(x);
        }
    }
    double of(const Span& s) const {
        return starts_[std::size_t(s.right - first_ + 1)] - starts_[std::size_t(s.left - first_)];
    }
    double widest(const std::vector<Span>& spans) const {
        double widest = 0;
        for (const Span& s : spans)
            widest = std::max(widest, of(s));
        return widest;
    }

private:
    int first_;
    std::vector<double> starts_;
};

// Bands of columns, each gathering the spans left to right as far as `capacity` points hold
// them; a span wider than that is a band of its own.
std::vector<Span> bands(const std::vector<Span>& spans, const ColumnWidths& widths,
                        double capacity) {
    std::vector<Span> result;
    for (const Span& s : spans) {
        if (!result.empty() && widths.of({result.back().left, s.right}) <= capacity)
            result.back().right = s.right;
        else
            result.push_back(s);
    }
    return result;
}

// The blocks of the sheet's tables (the names TblArea…) inside the bounds, each as wide as the
// recorded design's blocks.
std::vector<xl::Rect> blocksOf(xl::Worksheet& sheet, const xl::Rect& bounds) {
    static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    int columns = kNameColumns;
    if (const std::shared_ptr<xl::Worksheet> record =
            sheet.parent().findSheet(record::kSheetName.toString()))
        if (const std::optional<BlockGeometry> geometry = readRecordedGeometry(*record))
            columns = geometry->templateColumns();
    std::vector<xl::Rect> blocks;
    for (const std::unique_ptr<xl::Name>& name : sheet.parent().names().all()) {
        if (name->scope() || !blockName.match(name->localName()).hasMatch())
            continue;
        try {
            const xl::Range block = name->refersToRange();
            xl::Rect rect = block.rect();
            if (&block.worksheet() != &sheet || rect.top < bounds.top || rect.top > bounds.bottom)
                continue;
            rect.right = std::min({rect.right, rect.left + columns - 1, bounds.right});
            rect.left = std::max(rect.left, bounds.left);
            blocks.push_back(rect);
        } catch (const std::exception&) {
            // a name that refers to no range is no block's
        }
    }
    return blocks;
}

// Whether a cell of the head rows prints anything: a value, a formula or a border.
bool prints(const xl::Worksheet& sheet, int row, int column) {
    if (sheet.cellHasFormula(row, column) || !sheet.cellValue(row, column).isEmpty())
        return true;
    return sheet.styles().bordersOf(sheet.effectiveFormat(row, column)) != xl::Borders{};
}

// The blocks of the head rows (title, guidance, summaries, head table) as the spans of columns
// they print in, the title by its middle, and the title's span and the last row that prints.
struct HeadBlocks {
    std::vector<Span> spans;
    std::optional<Span> title;
    int lastRow = 0;
};

HeadBlocks headBlocks(const xl::Worksheet& sheet, const xl::Rect& rows) {
    HeadBlocks head;
    std::vector<bool> printing(std::size_t(rows.columnCount()), false);
    const auto mark = [&](int left, int right, int bottom) {
        for (int c = std::max(left, rows.left); c <= std::min(right, rows.right); ++c)
            printing[std::size_t(c - rows.left)] = true;
        head.lastRow = std::max(head.lastRow, std::min(bottom, rows.bottom));
    };
    std::vector<xl::Rect> merged;
    for (const xl::Rect& m : sheet.merges()) {
        if (!m.intersects(rows))
            continue;
        merged.push_back(m);
        if (m.columnCount() >= kTitleColumns) {
            const int core = m.left + (m.columnCount() - kTitleCore) / 2;
            head.title = Span{core, core + kTitleCore - 1};
            mark(head.title->left, head.title->right, m.bottom);
        } else if (prints(sheet, m.top, m.left)) {
            mark(m.left, m.right, m.bottom);
        }
    }
    const auto inMerge = [&](int row, int column) {
        return std::any_of(merged.begin(), merged.end(),
                           [&](const xl::Rect& m) { return m.contains(row, column); });
    };
    for (int row = rows.top; row <= rows.bottom; ++row)
        for (int column = rows.left; column <= rows.right; ++column)
            if (!inMerge(row, column) && prints(sheet, row, column))
                mark(column, column, row);
    for (int column = rows.left; column <= rows.right; ++column) {
        if (!printing[std::size_t(column - rows.left)])
            continue;
        if (!head.spans.empty() && head.spans.back().right == column - 1)
            head.spans.back().right = column;
        else
            head.spans.push_back({column, column});
    }
    return head;
}

// Rows of blocks: blocks whose rows overlap, with the spans of their columns.
struct BlockRow {
    int top;
    int bottom;
    std::vector<Span> spans;
};

std::vector<BlockRow> blockRows(std::vector<xl::Rect> blocks) {
    std::sort(blocks.begin(), blocks.end(),
              [](const xl::Rect& a, const xl::Rect& b) { return a.top < b.top; });
    std::vector<BlockRow> rows;
    for (const xl::Rect& b : blocks) {
        if (rows.empty() || b.top > rows.back().bottom)
            rows.push_back({b.top, b.bottom, {}});
        rows.back().bottom = std::max(rows.back().bottom, b.bottom);
        rows.back().spans.push_back({b.left, b.right});
    }
    for (BlockRow& row : rows)
        row.spans = joined(row.spans);
    return rows;
}

// Consecutive rows of blocks printed in the same bands of columns: a row joins the run before it
// unless its blocks would overlap the run's column-wise into a span wider than either's widest
// and than a page (a grid row shifted by half a block).
struct Run {
    std::vector<BlockRow> rows;
    std::vector<Span> spans;
};

std::vector<Run> runsOf(const std::vector<BlockRow>& rows, const ColumnWidths& widths,
                        double capacity) {
    std::vector<Run> runs;
    for (const BlockRow& row : rows) {
        if (!runs.empty()) {
            Run& run = runs.back();
            std::vector<Span> all = run.spans;
            all.insert(all.end(), row.spans.begin(), row.spans.end());
            all = joined(all);
            const double limit =
                std::max({capacity, widths.widest(run.spans), widths.widest(row.spans)});
            if (widths.widest(all) <= limit) {
                run.rows.push_back(row);
                run.spans = std::move(all);
                continue;
            }
        }
        runs.push_back({{row}, row.spans});
    }
    return runs;
}

double rowsHeight(const xl::Worksheet& sheet, int first, int last) {
    double height = 0;
    for (int row = first; row <= last; ++row)
        if (!sheet.rowHidden(row))
            height += sheet.rowHeight(row);
    return height;
}

QString areaAddress(xl::Worksheet& sheet, int top, const Span& columns, int bottom) {
    return sheet.range(sheet.cells(top, columns.left), sheet.cells(bottom, columns.right))
        .address();
}

// What the sheet's print is laid out from.
struct Content {
    xl::Rect bounds;
    PrintedPage page;
    xl::Rect headRows; // empty (bottom above top) without head rows
    HeadBlocks head;
    std::vector<BlockRow> rows;
};

std::optional<Content> contentOf(xl::Worksheet& sheet) {
    const std::optional<xl::Rect> bounds = printBounds(sheet);
    const std::optional<PrintedPage> page = printedPage(sheet.pageSetup());
    if (!bounds || !page)
        return std::nullopt;
    Content content{*bounds, *page, {}, {}, {}};
    const std::vector<xl::Rect> blocks = blocksOf(sheet, *bounds);
    int firstBlockRow = bounds->bottom + 1;
    for (const xl::Rect& b : blocks)
        firstBlockRow = std::min(firstBlockRow, b.top);
    content.headRows = {bounds->top, bounds->left, firstBlockRow - 1, bounds->right};
    if (firstBlockRow > bounds->top)
        content.head = headBlocks(sheet, content.headRows);
    content.rows = blockRows(blocks);
    return content;
}

// The print at one scale: its areas in print order, the first rows of its pages down, and how
// many pages print something.
struct Print {
    int scale = 100;
    QStringList areas;     // the head rows' pages
    QStringList pageAreas; // then every page of the blocks, over and then down
    QStringList strips;    // or the bands of the blocks, each printed down
    std::vector<int> breaks;
    int pages = 0;

    // The print area: a page an area, the blocks' pages in reading order, unless their list
    // would pass the length of a name's formula the spreadsheet application reads (8192
    // characters, each area with the sheet's name), where each band prints its pages down.
    QString printArea(const QString& sheetName) const {
        const qsizetype perArea = sheetName.size() + 3;
        qsizetype length = 0;
        for (const QString& a : areas + pageAreas)
            length += a.size() + perArea + 1;
        return (areas + (length <= kLongestPrintArea ? pageAreas : strips)).join(u',');
    }
};

Print printAt(xl::Worksheet& sheet, const Content& content, const ColumnWidths& widths, int scale) {
    Print print;
    print.scale = scale;
    // The columns a page holds at the scale where they print the widest, and the rows.
    const double capacity = content.page.width * 100 / (scale * kWiderColumns);
    const double pageRows = content.page.height * kUsableShare * 100 / scale;
    if (!content.head.spans.empty()) {
        std::vector<Span> headBands = bands(content.head.spans, widths, capacity);
        // The page with the title first, the others in their order.
        const std::optional<Span>& title = content.head.title;
        const auto withTitle = std::find_if(headBands.begin(), headBands.end(), [&](const Span& b) {
            return title && b.left <= title->left && title->right <= b.right;
        });
        if (withTitle != headBands.end())
            std::rotate(headBands.begin(), withTitle, withTitle + 1);
        for (const Span& band : headBands)
            print.areas << areaAddress(sheet, content.headRows.top, band, content.head.lastRow);
        print.pages += int(headBands.size());
    }
    for (const Run& run : runsOf(content.rows, widths, capacity)) {
        // The rows of blocks each page down takes whole.
        std::vector<std::vector<const BlockRow*>> pagesDown(1);
        int pageTop = run.rows.front().top;
        for (const BlockRow& row : run.rows) {
            if (row.top > pageTop && rowsHeight(sheet, pageTop, row.bottom) > pageRows) {
                print.breaks.push_back(row.top);
                pageTop = row.top;
                pagesDown.emplace_back();
            }
            pagesDown.back().push_back(&row);
        }
        const std::vector<Span> runBands = bands(run.spans, widths, capacity);
        // A page of a band without a block prints nothing and is left out.
        const auto printsIn = [&](const std::vector<const BlockRow*>& down, const Span& band) {
            return std::any_of(down.begin(), down.end(), [&](const BlockRow* row) {
                return std::any_of(row->spans.begin(), row->spans.end(), [&](const Span& s) {
                    return s.left <= band.right && s.right >= band.left;
                });
            });
        };
        for (const Span& band : runBands)
            print.strips << areaAddress(sheet, run.rows.front().top, band, run.rows.back().bottom);
        for (const std::vector<const BlockRow*>& down : pagesDown)
            for (const Span& band : runBands)
                if (printsIn(down, band)) {
                    print.pageAreas
                        << areaAddress(sheet, down.front()->top, band, down.back()->bottom);
                    ++print.pages;
                }
    }
    return print;
}

// The print with the fewest pages at a scale from the readable one up to 100 %, the largest scale
// of those; below the readable scale only where a block that cannot be parted is wider than a
// page at it.
std::optional<Print> bestPrint(xl::Worksheet& sheet) {
    const std::optional<Content> content = contentOf(sheet);
    if (!content)
        return std::nullopt;
    const ColumnWidths widths(sheet, content->bounds.left, content->bounds.right);
    double widest = widths.widest(content->head.spans);
    for (const BlockRow& row : content->rows)
        widest = std::max(widest, widths.widest(row.spans));
    const int fitting = std::clamp(
        int(std::floor(content->page.width * 100 / (std::max(widest, 1.0) * kWiderColumns))), 10,
        100);
    std::optional<Print> best;
    for (int scale = fitting; scale >= std::min(fitting, kReadableScale); --scale) {
        Print print = printAt(sheet, *content, widths, scale);
        if (!best || print.pages < best->pages)
            best = std::move(print);
    }
    if (best && best->areas.isEmpty() && best->strips.isEmpty())
        return std::nullopt;
    return best;
}

} // namespace

void fitSeatSheetPrintScale(xl::Worksheet& sheet) {
    const std::optional<Print> print = bestPrint(sheet);
    xl::PageSetup setup = sheet.pageSetup();
    xl::PageBreaks breaks = sheet.hPageBreaks();
    while (breaks.count() > 0)
        breaks.remove(1);
    if (!print) {
        setup.setZoom(kSeatSheetPrintScale);
        return;
    }
    setup.setPrintArea(print->printArea(sheet.name()));
    setup.setZoom(print->scale);
    for (int row : print->breaks)
        breaks.add(sheet.cells(row, 1));
}

SeatSheetScaleKept::SeatSheetScaleKept(xl::Worksheet& sheet)
    : sheet_(sheet)
    , fitted_(false) {
    // Laid out by fitSeatSheetPrintScale where the print is the one it lays out now, not an area
    // and scale that the page-setup command set.
    const std::optional<Print> print = bestPrint(sheet);
    const xl::PageSetup setup = sheet.pageSetup();
    fitted_ = print && setup.zoom() == print->scale &&
              setup.printArea() == print->printArea(sheet.name());
}

SeatSheetScaleKept::~SeatSheetScaleKept() {
    if (!fitted_)
        return;
    try {
        fitSeatSheetPrintScale(sheet_);
    } catch (const std::exception&) {
        // the sizes stand; the print stays as it was
    }
}

} // namespace seatsheet
