#include "ui/print/SheetPrint.h"

#include "ui/paint/CellStyles.h"
#include "ui/print/PaperSizes.h"
#include "ui/print/SystemFonts.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/KeptContent.h"
#include "xl/model/Names.h"
#include "xl/model/PrintNames.h"
#include "xl/model/SheetNames.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"
#include "xl/render/ShapePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The digit width in pixels at which the engine measures columns, and the pixels of its points.
constexpr double kEngineDigitPixels = 8;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// The smallest and largest scales of a print, in percent.
constexpr int kSmallestScale = 10;
constexpr int kLargestScale = 400;
// The width of a digit of the row numbers printed as headings, and their padding, in points.
constexpr double kHeadingDigit = 6;
constexpr double kHeadingPadding = 6;

std::vector<xl::Rect> areasOfName(const xl::Worksheet& sheet, QStringView name,
                                  std::optional<xl::AreaReference::Kind> kind = std::nullopt) {
    xl::Workbook& book = sheet.parent();
    auto& self = const_cast<xl::Worksheet&>(sheet);
    const xl::Name* found = book.names().find(name.toString(), &self);
    if (!found)
        return {};
    const auto list = xl::parseReferenceList(found->definition(), book, &self);
    std::vector<xl::Rect> areas;
    if (!list)
        return areas;
    for (const xl::SheetArea& a : *list) {
        if (a.sheet == &sheet && (!kind || a.area.kind == *kind))
            areas.push_back(a.area.rect());
    }
    return areas;
}

// The cells in use: from A1 to the last cell with a value or a formula, merged area or shape, as
// LibreOffice prints a sheet without a print area.
std::optional<xl::Rect> usedArea(const xl::Worksheet& sheet) {
    std::optional<xl::Rect> used;
    auto take = [&](const xl::Rect& r) {
        used = used ? used->united(r) : r;
    };
    sheet.cellStore().forEach({1, 1, xl::kMaxRows, xl::kMaxColumns},
                              [&](int row, const xl::Cell& cell) {
                                  if (!cell.value.isEmpty() || cell.formula != 0)
                                      take(xl::Rect::cell(row, cell.column));
                              });
    for (const xl::Rect& m : sheet.merges())
        take(m);
    const xl::drawing::Shapes& shapes = sheet.shapes();
    if (shapes.count() > 0) {
        const xl::drawing::GridGeometry geometry = sheet.geometry();
        for (const auto& node : shapes.topLevel()) {
            const QRectF bounds = xl::render::paintedBounds(*node);
            if (bounds.isEmpty())
                continue;
            const auto left = geometry.columnAt(bounds.left());
            const auto top = geometry.rowAt(bounds.top());
            const auto right = geometry.columnAt(bounds.right());
            const auto bottom = geometry.rowAt(bounds.bottom());
            take(xl::Rect{top.index, left.index, bottom.index, right.index});
        }
    }
    if (used)
        used->top = used->left = 1;
    return used;
}

// The last column that the texts of `used` run on into: a text wider than its cell shows over the
// empty cells to its right (ui/paint's SheetPainter), and the print takes those columns in, as
// LibreOffice and the spreadsheet application print a sheet without a print area, so that no
// page edge cuts it.
int lastColumnReached(const xl::Worksheet& sheet, const SheetLayout& layout, const xl::Rect& used) {
    const SheetAxis& columns = layout.columns();
    const double usedRight = columns.start(used.right + 1);
    // Texts measured in points: on a device of 72 dots an inch.
    QImage pointDevice(1, 1, QImage::Format_RGB32);
    constexpr int kDotsPerMetreAt72 = 2835;
    pointDevice.setDotsPerMeterX(kDotsPerMetreAt72);
    pointDevice.setDotsPerMeterY(kDotsPerMetreAt72);
    CellStyles styles;
    styles.reset(&sheet.parent().styles(), 1.0, &pointDevice);
    // The padding either side of a cell's text, in points.
    constexpr double kTextPadding = 2;
    int reached = used.right;
    sheet.cellStore().forEach(used, [&](int row, const xl::Cell& cell) {
        if (!cell.value.isText())
            return;
        const double room = usedRight - columns.start(cell.column);
        const QString text = cell.value.toString();
        const CellStyle& style = styles.style(sheet.effectiveFormat(row, cell.column));
        const xl::Alignment& a = style.alignment;
        if (a.wrapText || a.shrinkToFit ||
            (a.horizontal != xl::HAlign::General && a.horizontal != xl::HAlign::Left))
            return;
        const QFontMetricsF metrics(style.font, &pointDevice);
        // A character is no wider than a line is high: most texts end well inside the area.
        if (double(text.size()) * metrics.height() + 2 * kTextPadding <= room ||
            layout.mergeAt(row, cell.column))
            return;
        const double width = metrics.horizontalAdvance(text) + 2 * kTextPadding;
        if (width <= room)
            return;
        const double end = columns.start(cell.column) + width;
        int column = cell.column;
        while (column < xl::kMaxColumns && columns.start(column + 1) < end) {
            const xl::Cell* next = sheet.cellStore().find(row, column + 1);
            if ((next && (!next->value.isEmpty() || next->formula != 0)) ||
                layout.mergeAt(row, column + 1))
                break;
            ++column;
        }
        reached = std::max(reached, column);
    });
    return reached;
}

std::optional<Band> titleBand(const xl::Worksheet& sheet, xl::AreaReference::Kind kind) {
    const auto areas = areasOfName(sheet, xl::kPrintTitlesName, kind);
    if (areas.empty())
        return std::nullopt;
    const xl::Rect& r = areas.front();
    return kind == xl::AreaReference::Kind::WholeRows ? Band{r.top, r.bottom}
                                                      : Band{r.left, r.right};
}

// Whether the sheet's headers and footers scale with its print: the format's default, unless the
// file says otherwise.
bool headerFooterScalesWithPrint(const xl::Worksheet& sheet) {
    const auto& kept = sheet.kept().attributes;
    const auto found = kept.find(QStringLiteral("headerFooter"));
    if (found == kept.end())
        return true;
    for (const auto& [name, value] : found->second)
        if (name == u"scaleWithDoc")
            return value != u"0" && value != u"false";
    return true;
}

double bandSize(const SheetAxis& axis, const std::optional<Band>& band) {
    return band ? axis.start(band->last + 1) - axis.start(band->first) : 0;
}

// Cuts first…last into bands that fit in the room a band starting at an index has, a new band at
// every manual break; a single row or column larger than the room takes a band of its own.
template <typename RoomFor>
std::vector<Band> cut(const SheetAxis& axis, int first, int last, RoomFor roomFor,
                      const std::set<int>& breaks) {
    std::vector<Band> bands;
    int start = first;
    double room = roomFor(first);
    double used = 0;
    for (int i = first; i <= last; ++i) {
        const double size = axis.size(i);
        const bool manual = i > start && breaks.contains(i);
        if (i > start && (manual || (size > 0 && used + size > room + 1e-6))) {
            bands.push_back({start, i - 1});
            start = i;
            room = roomFor(i);
            used = 0;
        }
        used += size;
        // Past the last shown index nothing more is to come: skip long hidden runs at once.
        if (size <= 0 && i < last) {
            const int next = axis.nextShown(i + 1, 1);
            if (next == 0 || next > last)
                break;
            const auto manualBefore = breaks.upper_bound(i);
            if (manualBefore == breaks.end() || *manualBefore >= next)
                i = next - 1;
        }
    }
    bands.push_back({start, last});
    return bands;
}

} // namespace

double printedColumnScale(const xl::Worksheet& sheet) {
    const xl::Font& font = sheet.parent().styles().font(0);
    // Measured large, so that the screen's hinting and resolution play no part.
    constexpr int kMeasuredPixels = 1000;
    QFont measured(familyTheSystemFinds(font.name));
    measured.setPixelSize(kMeasuredPixels);
    measured.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(measured);
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    const double digitPixels = widest / kMeasuredPixels * font.size * kPixelsPerPoint;
    // The engine's 8 pixels are those of ＭＳ Ｐゴシック 11 pt; a sheet of another size scales
    // them.
    const double enginePixels = kEngineDigitPixels * font.size / 11.0;
    return digitPixels > 0 ? digitPixels / enginePixels : 1.0;
}

std::vector<xl::Rect> printedAreas(const xl::Worksheet& sheet, const SheetLayout& layout) {
    std::vector<xl::Rect> areas = areasOfName(sheet, xl::kPrintAreaName);
    if (areas.empty()) {
        if (auto used = usedArea(sheet)) {
            used->right = lastColumnReached(sheet, layout, *used);
            areas.push_back(*used);
        }
    }
    return areas;
}

SheetPrint::SheetPrint(const xl::Worksheet& sheet, double columnScale)
    : sheet_(&sheet)
    , columnScale_(columnScale)
    , layout_(&sheet, columnScale) {
    layOut();
}

QSizeF SheetPrint::extent(const SheetPage& page) const {
    const SheetAxis& rows = layout_.rows();
    const SheetAxis& columns = layout_.columns();
    return titlesExtent(page) +
           QSizeF(columns.start(page.cells.right + 1) - columns.start(page.cells.left),
                  rows.start(page.cells.bottom + 1) - rows.start(page.cells.top));
}

QSizeF SheetPrint::titlesExtent(const SheetPage& page) const {
    return headings_ + QSizeF(bandSize(layout_.columns(), page.titleColumns),
                              bandSize(layout_.rows(), page.titleRows));
}

std::vector<Band> SheetPrint::rowBands(const xl::Rect& area, double scale) const {
    // The title rows repeat above a band that starts below them; above the others they print
    // where they stand, or not at all.
    const double titles = bandSize(layout_.rows(), titleRows_);
    auto roomFor = [&](int first) {
        const bool repeated = titleRows_ && first > titleRows_->last;
        return std::max(1.0,
                        printable_.height() / scale - headings_.height() - (repeated ? titles : 0));
    };
    return cut(layout_.rows(), area.top, area.bottom, roomFor, sheet_->features().page.rowBreaks);
}

std::vector<Band> SheetPrint::columnBands(const xl::Rect& area, double scale) const {
    const double titles = bandSize(layout_.columns(), titleColumns_);
    auto roomFor = [&](int first) {
        const bool repeated = titleColumns_ && first > titleColumns_->last;
        return std::max(1.0,
                        printable_.width() / scale - headings_.width() - (repeated ? titles : 0));
    };
    return cut(layout_.columns(), area.left, area.right, roomFor,
               sheet_->features().page.columnBreaks);
}

double SheetPrint::fittedScale() const {
    const xl::PageLayout& page = sheet_->features().page;
    auto fits = [&](double scale) {
        for (const xl::Rect& area : areas_) {
            if (page.fitToPagesWide > 0 &&
                static_cast<int>(columnBands(area, scale).size()) > page.fitToPagesWide)
                return false;
            if (page.fitToPagesTall > 0 &&
                static_cast<int>(rowBands(area, scale).size()) > page.fitToPagesTall)
                return false;
        }
        return true;
    };
    // The largest whole percent up to 100 at which every area fits, as the applications choose.
    int percent = 100;
    while (percent > kSmallestScale && !fits(percent / 100.0))
        --percent;
    return percent / 100.0;
}

void SheetPrint::layOut() {
    const xl::PageLayout& page = sheet_->features().page;
    // A paper the format does not name prints on A4, as the applications fall back to it.
    QSizeF paper = paperPoints(page.paperSize).value_or(*paperPoints(xl::paper::kA4));
    if (page.orientation == xl::PageOrientation::Landscape)
        paper.transpose();
    paper_ = paper;
    const double left = page.leftMargin * kPointsPerInch;
    const double top = page.topMargin * kPointsPerInch;
    const double right = page.rightMargin * kPointsPerInch;
    const double bottom = page.bottomMargin * kPointsPerInch;
    printable_ = QRectF(left, top, std::max(1.0, paper.width() - left - right),
                        std::max(1.0, paper.height() - top - bottom));
    headerTop_ = page.headerMargin * kPointsPerInch;
    footerBottom_ = page.footerMargin * kPointsPerInch;
    titleRows_ = titleBand(*sheet_, xl::AreaReference::Kind::WholeRows);
    titleColumns_ = titleBand(*sheet_, xl::AreaReference::Kind::WholeColumns);
    areas_ = printedAreas(*sheet_, layout_);
    if (areas_.empty())
        return;
    if (page.printHeadings) {
        // The row numbers take the width of the largest one's digits, the letters a row.
        int last = 1;
        for (const xl::Rect& area : areas_)
            last = std::max(last, area.bottom);
        const auto digits = static_cast<double>(QString::number(last).size());
        headings_ = QSizeF(std::max(3.0, digits) * kHeadingDigit + kHeadingPadding,
                           sheet_->standardHeight());
    }
    scale_ = page.fitToPage ? fittedScale()
                            : std::clamp(page.scale, kSmallestScale, kLargestScale) / 100.0;
    headerFooterScale_ = headerFooterScalesWithPrint(*sheet_) ? scale_ : 1;

    int number = page.firstPageNumber.value_or(1);
    for (const xl::Rect& area : areas_) {
        const std::vector<Band> rows = rowBands(area, scale_);
        const std::vector<Band> columns = columnBands(area, scale_);
        auto add = [&](const Band& r, const Band& c) {
            SheetPage p;
            p.cells = {r.first, c.first, r.last, c.last};
            if (titleRows_ && r.first > titleRows_->last)
                p.titleRows = titleRows_;
            if (titleColumns_ && c.first > titleColumns_->last)
                p.titleColumns = titleColumns_;
            const QSizeF size = extent(p) * scale_;
            p.origin = printable_.topLeft();
            if (page.centerHorizontally)
                p.origin.rx() += std::max(0.0, (printable_.width() - size.width()) / 2);
            if (page.centerVertically)
                p.origin.ry() += std::max(0.0, (printable_.height() - size.height()) / 2);
            p.number = number++;
            pages_.push_back(p);
        };
        if (page.order == xl::PageOrder::OverThenDown) {
            for (const Band& r : rows)
                for (const Band& c : columns)
                    add(r, c);
        } else {
            for (const Band& c : columns)
                for (const Band& r : rows)
                    add(r, c);
        }
    }
}

} // namespace ui
