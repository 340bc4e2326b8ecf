#include "features/printsheets/ChartSheet.h"

#include "features/printsheets/ChartBlocks.h"
#include "features/printsheets/ChartLattice.h"
#include "features/printsheets/DrawingLabels.h"
#include "features/printsheets/NameLineBreaks.h"
#include "features/printsheets/NarrowerFit.h"
#include "features/printsheets/PrintPages.h"
#include "features/printsheets/PrintTexts.h"
#include "features/printsheets/PrintedShapeBox.h"
#include "features/printsheets/SeatOnOneLine.h"
#include "features/printsheets/SheetPositions.h"
#include "features/printsheets/ThreePageChart.h"
#include "features/printsheets/TitleOnFirstPage.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/PrincipalNames.h"
#include "workbook/seatblocks/PrintTemplates.h"
#include "workbook/tables/DrawnGroups.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/ConditionOperator.h"
#include "xl/model/ConditionalFormats.h"
#include "xl/model/Constants.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/PrintNames.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

namespace templates = seatblocks::printtemplates;

// The copy mark's words at most this size, as the original draws them, and "copy" about this many
// ems wide in its bold italic face.
constexpr double kMarkPoints = 60;
constexpr double kMarkWidthInEms = 2.6;
// The head marks' box, as the original draws it.
constexpr double kHeadMarkWidth = 260;
constexpr double kHeadMarkHeight = 170;
// The share of the free columns between the seat lines that a table's drawing takes.
constexpr double kDrawingShare = 0.9;
// The guidance block's last column (Q).
constexpr int kGuidanceRightColumn = 17;
// The header of a chart of several pages prints at about this size.
constexpr double kHeaderPoints = 12;
constexpr double kHeaderLine = 1.5;
// A chart of this many tables at most is meant for one page: its packed grid takes the columns
// that print it largest and closes up.
constexpr int kClosedUpTables = 15;
// The height an empty row between a table's seat lines is lowered to where no page holds the chart.
constexpr double kLoweredRow = 1.5;
// How much wider a chart of one page's tables that no page holds may make its columns, in turn
// (widenedWherePagesHoldIt).
constexpr double kWiderColumns[] = {1.1, 1.2, 1.3, 1.4, 1.5};
// The sides form's blocks are as deep as their own texts: narrower seat lines, each text on more
// lines, can bring more blocks side by side onto a page.
constexpr double kNarrowerColumns[] = {0.9, 0.8, 0.7, 0.6};
constexpr bool kSidesFormNarrows = false;
// How far inside its page's edges a drawing moved onto one page stands: a drawing ending at the
// edge still printed its label's last characters at the next page's head.
constexpr double kPageEdgeClearance = 4;
// The papers a chart of one page may take, smallest first, as the page fitting takes them.
constexpr int kOnePagePapers[] = {xl::paper::kA4, xl::paper::kB4, xl::paper::kA3};
void addName(const PrintBook& book, const QString& name, const xl::Worksheet& sheet,
             const xl::Rect& rect) {
    book.edited->names().addR1C1(name, areaReference(sheet.name(), rect));
}

// The drawings of the previous build, kept where they were when the planner asked to keep them:
// copied once the sheet's rows and columns stand as the previous sheet's did.
void keepDrawings(const xl::Worksheet& previous, xl::Worksheet& fresh) {
    for (int i = 1; i <= previous.shapes().count(); ++i) {
        const xl::drawing::Shape shape = previous.shapes().item(i);
        if (!shape.name().startsWith(texts::kDrawingPrefix))
            continue;
        fresh.shapes().paste(shape.copy(), shape.left(), shape.top()).setName(shape.name());
    }
}

// One principal's cell of row 7 in the principals' block: its column from the block's left, the
// formula written there (null: the template's content stays) and its font.
struct PrincipalCell {
    int offset;
    const char16_t* formula;
    FontGroup font;
};

constexpr PrincipalCell kStandardPrincipals[] = {
    {1, u"=IF(RC[2]=\"　\",\"\",媒酌人表記 & \"人\")", FontGroup::TitleAndReading},
    {3, u"=媒酌人姓&\"　\"&媒酌人名", FontGroup::Name},
    {5, nullptr, FontGroup::TitleAndReading},
    {7, u"=新郎姓&\"　\"&新郎名", FontGroup::Name},
    {14, u"=新婦姓&\"　\"&新婦名", FontGroup::Name},
    {16, nullptr, FontGroup::TitleAndReading},
    {18, u"=媒酌令夫人姓&\"　\"&媒酌令夫人名", FontGroup::Name},
    {20, u"=IF(RC[-2]=\"　\",\"\",媒酌人表記 & \"人令夫人\")", FontGroup::TitleAndReading},
};

// The three-page chart's principals' frame is 11 columns wide: the titles sit right beside the
// names.
constexpr PrincipalCell kJoinedPrincipals[] = {
    {1, u"=IF(RC[1]=\"　\",\"\",媒酌人表記 & \"人\")", FontGroup::TitleAndReading},
    {2, u"=媒酌人姓&\"　\"&媒酌人名", FontGroup::Name},
    {3, nullptr, FontGroup::TitleAndReading},
    {4, u"=新郎姓&\"　\"&新郎名", FontGroup::Name},
    {6, u"=新婦姓&\"　\"&新婦名", FontGroup::Name},
    {7, nullptr, FontGroup::TitleAndReading},
    {8, u"=媒酌令夫人姓&\"　\"&媒酌令夫人名", FontGroup::Name},
    {9, u"=IF(RC[-1]=\"　\",\"\",媒酌人表記 & \"人令夫人\")", FontGroup::TitleAndReading},
};

// The blocks at the chart's head: the templates of "管理" pasted, the progress box, the column of
// the guidance block's values and the principals' cells. The blocks' names cover their templates'
// extent where they are pasted.
struct HeadBlocks {
    xl::Rect title;
    xl::Rect guidance;
    xl::Rect principals;
    const char16_t* progressBox;
    int guidanceValueOffset; // from the guidance block's first column
    std::span<const PrincipalCell> principalCells;
};

HeadBlocks headBlocks(const PrintLayout& layout) {
    if (layout.joinsPages)
        return {templates::joinedChartTitle(),
                templates::joinedChartGuidance(),
                templates::joinedChartPrincipals(),
                u"C3:F5",
                2,
                kJoinedPrincipals};
    return {templates::chartTitle(),
            templates::chartGuidance(),
            templates::chartHeadTable(),
            u"C3:O5",
            6,
            kStandardPrincipals};
}

// `source`'s extent with its top-left cell at `at`.
xl::Rect placed(const xl::Rect& source, xl::CellPos at) {
    return {at.row, at.column, at.row + source.rowCount() - 1,
            at.column + source.columnCount() - 1};
}

void progressBox(xl::Worksheet& sheet, const HeadBlocks& blocks) {
    xl::Range box = sheet.range(QString::fromUtf16(blocks.progressBox));
    box.setVerticalAlignment(xl::VAlign::Center);
    box.setWrapText(true);
    box.setShrinkToFit(true);
    box.merge();
    box.formatConditions().deleteAll();
    xl::FormatCondition c = box.formatConditions().add(xl::FormatConditionType::CellValue,
                                                       xl::ConditionOperator::NotEqual, u"=\"\""_s);
    c.font().setColorIndex(xl::xlAutomatic);
    c.interior().setColorIndex(3);
    xl::RangeFont font = sheet.range(u"C3").font();
    font.setName(u"ＭＳ 明朝"_s);
    font.setBold(true);
    font.setSize(14);
    font.setColorIndex(xl::xlAutomatic);
}

void guidanceBlock(const PrintBook& book, xl::Worksheet& sheet, const BuildOptions& options,
                   const HeadBlocks& blocks) {
    const xl::Rect area = placed(blocks.guidance, {6, 3});
    pasteTemplate(book, blocks.guidance, sheet, area.topLeft());
    applyFont(xl::Range(sheet.cells(6, 3).sheetHandle(), area),
              options.fonts[int(FontGroup::Guidance)], FontGroup::Guidance);
    const int values = area.left + blocks.guidanceValueOffset;
    const auto value = [&](int row) {
        return sheet.cells(row, values);
    };
    // Each value takes the columns up to the block's edge, so that a venue's name reads whole at
    // the guidance font.
    for (int row = 7; row <= 15; row += 2) {
        xl::Range line(sheet.cells(row, values).sheetHandle(),
                       xl::Rect{row, values, row, area.right});
        if (line.cells(1, 1).mergeArea().columnCount() == line.columnCount())
            continue;
        line.cells(1, 1).mergeArea().unmerge();
        line.merge();
    }
    xl::Worksheet& first = book.sheet1();
    if (first.range(u"D12").value().isEmpty() && !first.range(u"D15").value().isEmpty()) {
        value(7).setFormula(u"=披露宴日"_s);
        sheet.range(u"C7").setValue(u"披露宴日　："_s);
    } else {
        value(7).setFormula(u"=挙式日"_s);
    }
    value(9).setFormula(
        u"=IF(挙式時間<>\"\",挙式時間 & \"時\",\"\") & IF(挙式分<>\"\",\" \" & 挙式分 & \"分\",\"\")"_s);
    value(11).setFormula(u"=挙式会場"_s);
    value(13).setFormula(
        u"=IF(披露宴時間<>\"\",披露宴時間 & \"時\",\"\") & IF(披露宴分<>\"\",\" \" & 披露宴分 & \"分\",\"\")"_s);
    value(15).setFormula(u"=披露宴会場"_s);
    addName(book, u"式ご案内３．１"_s, sheet, area);
}

// The head-table flag of "8.ﾃｰﾌﾞﾙ属性" DC1:DC2, set once by the mode.
bool headTableDrawn(const PrintBook& book) {
    xl::Worksheet& attributes = book.sheet(binding::names::kTblZokusei);
    xl::Range flag = attributes.cells(2, tables::store::kHeadTableDrawn);
    if (flag.value().isEmpty()) {
        attributes.cells(1, tables::store::kHeadTableDrawn).setValue(u"高砂描画"_s);
        flag.setLiteral(book.banquetMode ? u"0"_s : u"1"_s);
    }
    return tables::headTableSwitch(attributes, book.banquetMode);
}

// The rows of the principals' block over which each principal's name and title stand.
constexpr int kPrincipalsFirstRow = 7;
constexpr int kPrincipalsLastRow = 16;

// The principals' block: its template, its name, row 7 written in the chosen fonts. Each
// principal's cell is merged with the columns up to the next one and over the block's rows, its
// text written downwards, so that the names take the name font whole in the narrow columns.
// Returns the names' cells.
std::vector<xl::Rect> headTableBlock(const PrintBook& book, xl::Worksheet& sheet,
                                     const BuildOptions& options, const HeadBlocks& blocks, int h) {
    pasteTemplate(book, blocks.principals, sheet, {6, h});
    const xl::Rect block = placed(blocks.principals, {6, h});
    addName(book, u"メイン３．１"_s, sheet, block);
    xl::Range pasted(sheet.cells(6, h).sheetHandle(), block);
    pasted.borders(xl::BorderIndex::InsideVertical).setLineStyle(xl::LineStyle::None);
    pasted.borders(xl::BorderIndex::InsideHorizontal).setLineStyle(xl::LineStyle::None);
    pasted.font().setColorIndex(xl::xlAutomatic);
    std::vector<xl::Rect> names;
    const std::span<const PrincipalCell> cells = blocks.principalCells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PrincipalCell& c = cells[i];
        const int last = i + 1 < cells.size() ? h + cells[i + 1].offset - 1 : block.right;
        const xl::Rect spanned{kPrincipalsFirstRow, h + c.offset, kPrincipalsLastRow, last};
        xl::Range area(pasted.sheetHandle(), spanned);
        area.merge();
        area.setShrinkToFit(false);
        area.setOrientation(int(xl::Orientation::Vertical));
        area.setHorizontalAlignment(xl::HAlign::Center);
        area.setVerticalAlignment(xl::VAlign::Top);
        xl::Range cell = sheet.cells(kPrincipalsFirstRow, h + c.offset);
        if (c.formula)
            cell.setFormulaR1C1(QString::fromUtf16(c.formula));
        applyFont(cell, options.fonts[int(c.font)], c.font);
        if (c.font == FontGroup::Name)
            names.push_back(spanned);
    }
    sheet.cells(17, h + 10).clearContents();
    return names;
}

// The name of the layout sheet's drawn group of a table. The layout numbers its groups in the
// order it drew them, a head table drawn first taking the first: what it drew decides, not the
// head-table switch, which the older arrangement dialog leaves off on a banquet whose head table
// it draws (each table then took the group of the table before it, its name on another block).
QString drawnGroupNameOfTable(const PrintBook& book, int table) {
    const bool headTableFirst =
        tables::headTableDrawnFirst(book.sheet(binding::names::kTblZokusei), book.banquetMode);
    return tables::drawnGroupName(tables::drawingNumberOfTable(table, headTableFirst));
}

// The layout sheet's drawn group of a table, which the chart copies as the table's drawing.
xl::drawing::Shape drawnGroup(const PrintBook& book, int table) {
    return book.sheet(binding::names::kLayout).shapes().item(drawnGroupNameOfTable(book, table));
}

// A page's box down the sheet, in points.
using PageBox = SheetBox;

// The box a shape prints in: a drawing turned a quarter prints taller than its frame.
PageBox printedBox(const xl::drawing::Shape& shape) {
    return printedShapeBox(shape.rotation(), shape.left(), shape.top(), shape.width(),
                           shape.height());
}

// The cells a table's drawing covers where it is pasted at its size, as the rows stand before the
// texts grow them (no fewer than it covers after): the drawing of a table linked across stands
// below its parts, so that the choice of the scale counts the rows it reaches. None where the
// table has no drawing.
std::optional<xl::Rect> drawingReach(const PrintBook& book, const SheetPositions& at,
                                     const SheetGrid& grid, const ChartTable& plan) {
    if (plan.parts.empty())
        return std::nullopt;
    try {
        const xl::drawing::Shape group = drawnGroup(book, plan.number);
        const xl::Rect cell = xl::Rect::cell(plan.drawingCell);
        const PageBox box = printedShapeBox(group.rotation(), at.left(cell), at.top(cell),
                                            group.width(), group.height());
        return grid.cellsUnder(box.left, box.top, box.right - box.left, box.bottom - box.top);
    } catch (const xl::Error&) {
        return std::nullopt; // drawn without its group: tableDrawing tells the planner
    }
}

void copyDrawing(const PrintBook& book, xl::Worksheet& sheet, const SheetPositions& at, int table,
                 xl::CellPos cell) {
    const xl::drawing::Shape group = drawnGroup(book, table);
    const xl::Rect place = xl::Rect::cell(cell);
    xl::drawing::ShapeRange copy =
        sheet.shapes().paste(group.copy(), at.left(place), at.top(place));
    copy.setName(texts::kDrawingPrefix.toString() + QString::number(table));
    // It keeps its size whatever rows and columns change under it.
    copy.item(1).setPlacement(xl::drawing::Placement::Move);
}

// A table's chart parts: each template pasted without its borders, named, its heading in the
// name font and its seat lines, each merged over the columns its seat has, in the chosen fonts,
// shrinking to fit.
void writeChartParts(const PrintBook& book, xl::Worksheet& sheet, const ChartTable& plan,
                     const BuildOptions& options, ChartForm form) {
    for (const ChartPart& part : plan.parts) {
        // The sides form takes the template's head rows alone: its seat lines' cells are written.
        xl::Rect source = part.source;
        if (form == ChartForm::Sides)
            source.bottom = std::min(source.bottom, source.top + kLatticeHeadRows - 1);
        pasteTemplate(book, source, sheet, part.origin);
        xl::Range pasted(sheet.cells(part.origin.row, part.origin.column).sheetHandle(), part.area);
        pasted.borders().setLineStyle(xl::LineStyle::None);
        addName(book, part.name, sheet, part.area);
        if (!part.heading.formulaR1C1.isEmpty()) {
            xl::Range heading = sheet.cells(part.heading.cell.row, part.heading.cell.column);
            heading.setFormulaR1C1(part.heading.formulaR1C1);
            applyFont(heading, options.fonts[int(FontGroup::Name)], FontGroup::Name);
        }
        for (const SeatLine& line : part.lines) {
            if (line.lastColumn > line.cell.column || line.lastRow > line.cell.row)
                xl::Range(pasted.sheetHandle(),
                          {line.cell.row, line.cell.column, std::max(line.cell.row, line.lastRow),
                           std::max(line.cell.column, line.lastColumn)})
                    .merge();
            xl::Range cell = sheet.cells(line.cell.row, line.cell.column);
            // The sides form's lines take the number format of the template's first pair's (which
            // shows a seat nobody wrote a title for blank, not 0).
            if (form == ChartForm::Sides && !part.lines.empty()) {
                const int pairRows = (part.source.rowCount() - kLatticeHeadRows) /
                                     std::max(1, int(part.lines.size()) / 4);
                const int row = part.source.top + kLatticeHeadRows +
                                (line.font == LineFont::Name ? pairRows / 2 : 0);
                cell.setNumberFormat(
                    book.kanri->cells(row, part.source.left + line.cell.column - part.origin.column)
                        .numberFormat());
            }
            // A name line without an honorific shows no trailing blanks (unpaddedNameFormula).
            cell.setFormulaR1C1(line.font == LineFont::Name ? unpaddedNameFormula(line.formulaR1C1)
                                                            : line.formulaR1C1);
            // Every line shrinks to its cells from the left, as the template's own seat lines do:
            // a line that stands in another of the template's cells (design 0's right seats) took
            // that cell's format, which neither shrinks nor wraps, and printed cut at the block's
            // edge.
            cell.setHorizontalAlignment(xl::HAlign::Left);
            cell.setVerticalAlignment(xl::VAlign::Center);
            cell.setWrapText(false);
            cell.setShrinkToFit(true);
            const FontGroup group =
                line.font == LineFont::Name ? FontGroup::Name : FontGroup::TitleAndReading;
            applyFont(cell, options.fonts[int(group)], group);
        }
    }
}

// The cells of a table's seat lines in the name font.
void collectNameLines(const ChartTable& plan, std::vector<xl::Rect>& names) {
    for (const ChartPart& part : plan.parts)
        for (const SeatLine& line : part.lines)
            if (line.font == LineFont::Name)
                names.push_back({line.cell.row, line.cell.column,
                                 std::max(line.cell.row, line.lastRow),
                                 std::max(line.cell.column, line.lastColumn)});
}

// A table's drawing. A table drawn without its group: the planner is told; the standard chart
// builds the other tables, the three-page chart stops. The three-page chart's drawings sit 10
// points left of their cell. Returns whether the drawing was copied.
bool tableDrawing(const PrintBook& book, xl::Worksheet& sheet, const SheetPositions& at,
                  const ChartTable& plan, const ChartCallbacks& callbacks) {
    const bool joined = book.layout.joinsPages;
    try {
        copyDrawing(book, sheet, at, plan.number, plan.drawingCell);
    } catch (const xl::Error&) {
        if (callbacks.drawingMissing)
            callbacks.drawingMissing(plan.number);
        if (joined)
            throw BuildStopped{};
        return false;
    }
    if (joined)
        sheet.shapes()
            .item(texts::kDrawingPrefix.toString() + QString::number(plan.number))
            .incrementLeft(-10);
    return true;
}

// The rows at a print block's top that its heading takes, above its free strip.
constexpr int kBlockHeadingRows = 2;

// The room a table's drawing's label may run over: the rows of its blocks below their heading.
LabelRoom labelRoom(const SheetPositions& at, const ChartTable& plan) {
    xl::Rect rows = plan.parts.front().area;
    for (const ChartPart& part : plan.parts) {
        rows.top = std::min(rows.top, part.area.top);
        rows.bottom = std::max(rows.bottom, part.area.bottom);
    }
    rows.top = std::min(rows.top + kBlockHeadingRows, rows.bottom);
    return {at.top(rows), at.top(rows) + at.height(rows)};
}

int alignOf(LabelAnchor anchor) {
    switch (anchor) {
    case LabelAnchor::Top:
        return xl::drawing::Align::Top;
    case LabelAnchor::Bottom:
        return xl::drawing::Align::Bottom;
    case LabelAnchor::Middle:
        break;
    }
    return xl::drawing::Align::Center;
}

// The turn, in degrees clockwise, of the text within its shape: a text written downwards or upwards
// is turned a quarter; none where it is written across or stacked.
std::optional<double> textTurnOf(const xl::drawing::TextFrame& frame) {
    namespace d = xl::drawing;
    switch (frame.orientation()) {
    case d::TextOrientation::Horizontal:
        return 0;
    case d::TextOrientation::Downward:
        return 90;
    case d::TextOrientation::Upward:
        return 270;
    default:
        return std::nullopt;
    }
}

// The stretch down the sheet that the lines of a label set upright in a shape turned a quarter
// take, centred in the box the shape prints in, where they outgrow that box: LibreOffice sets them
// across the box's width, its side margins left out. None where they fit it.
std::optional<LabelRoom> uprightLinesOutgrowingTheirBox(const xl::drawing::Shape& shape,
                                                        double size) {
    const xl::drawing::TextFrame frame = shape.textFrame();
    const xl::drawing::Box box = shape.visualBounds();
    const double across = box.width - frame.marginLeft() - frame.marginRight();
    const double lines =
        linesHeight(labelLinesAcross(frame.characters().text(), size, across), size);
    if (lines <= box.height)
        return std::nullopt;
    const double middle = box.top + box.height / 2;
    return LabelRoom{middle - lines / 2, middle + lines / 2};
}

// Every text of a drawing, the texts of its groups' shapes included, `factor` times as large and
// at `points` at least. A label that its shape no longer holds at its new size stands where its
// lines stay inside `room` (labelAnchor): centred, hanging from the shape's top down the strip
// below the table, or standing on its bottom; without a room it hangs from the top. A label set
// upright in a shape turned a quarter (`turn`: the shape's and its groups' turns) stays centred as
// the layout sheet draws it (its frame's top and bottom lie at the box's sides); where its lines
// outgrow the box it prints in, `upright` takes the stretch they run over, so that its drawing may
// move to keep them in its room; a label set across that outgrows its shape gives `across` the
// stretch its lines take as they stand, so that its drawing may move to keep them on its page.
void raiseDrawingTexts(const xl::drawing::Shape& shape, double points, double factor = 1,
                       const std::optional<LabelRoom>& room = std::nullopt,
                       std::optional<LabelRoom>* upright = nullptr, double turn = 0,
                       std::optional<LabelRoom>* across = nullptr) {
    namespace d = xl::drawing;
    turn += shape.rotation();
    if (shape.type() == d::ShapeType::Group) {
        const d::ShapeRange items = shape.groupItems();
        for (int i = 1; i <= items.count(); ++i)
            raiseDrawingTexts(items.item(i), points, factor, room, upright, turn, across);
        return;
    }
    try {
        d::Characters text = shape.textFrame().characters();
        if (text.count() == 0)
            return;
        d::Font font = text.font();
        const double size = std::max(points, font.size() * factor);
        font.setSize(size);
        if (const std::optional<double> textTurn = textTurnOf(shape.textFrame());
            textTurn && textUprightInAQuarterTurn(turn, *textTurn)) {
            const std::optional<LabelRoom> lines = uprightLinesOutgrowingTheirBox(shape, size);
            if (upright && lines)
                *upright = *upright ? LabelRoom{std::min((*upright)->top, lines->top),
                                                std::max((*upright)->bottom, lines->bottom)}
                                    : *lines;
            return;
        }
        if (!labelOverflowsItsShape(text.text(), size, shape.width(), shape.height()))
            return;
        const LabelAnchor anchor =
            room ? labelAnchor(text.text(), size, shape.width(), shape.height(), shape.top(), *room)
                 : LabelAnchor::Top;
        shape.textFrame().setVerticalAlignment(alignOf(anchor));
        if (across) {
            const LabelRoom lines = labelLinesStretch(text.text(), size, shape.width(),
                                                      shape.height(), shape.top(), anchor);
            *across = *across ? LabelRoom{std::min((*across)->top, lines.top),
                                          std::max((*across)->bottom, lines.bottom)}
                              : lines;
        }
    } catch (const xl::Error&) {
        // a line or a picture has no text
    }
}

std::vector<PageBox> pageBoxes(const SheetPositions& at, const std::vector<xl::Rect>& pages) {
    std::vector<PageBox> boxes;
    for (const xl::Rect& page : pages)
        boxes.push_back({at.left(page), at.top(page), at.left(page) + at.width(page),
                         at.top(page) + at.height(page)});
    return boxes;
}

// The page that holds the most of the shape's printed height at its middle column, if any.
const PageBox* pageHolding(const std::vector<PageBox>& pages, const xl::drawing::Shape& shape) {
    const PageBox box = printedBox(shape);
    const double middle = (box.left + box.right) / 2;
    const PageBox* holding = nullptr;
    double most = 0;
    for (const PageBox& page : pages) {
        if (middle < page.left || middle >= page.right)
            continue;
        const double held = std::min(page.bottom, box.bottom) - std::max(page.top, box.top);
        if (held > most) {
            most = held;
            holding = &page;
        }
    }
    return holding;
}

LabelAnchor anchorOf(int alignment) {
    switch (alignment) {
    case xl::drawing::Align::Top:
        return LabelAnchor::Top;
    case xl::drawing::Align::Bottom:
        return LabelAnchor::Bottom;
    default:
        return LabelAnchor::Middle;
    }
}

// The shapes of a drawing, the shapes of its groups included, whose texts are set across (not
// upright in a shape turned a quarter).
void shapesWithTextsAcross(const xl::drawing::Shape& shape, std::vector<xl::drawing::Shape>& found,
                           double turn = 0) {
    namespace d = xl::drawing;
    turn += shape.rotation();
    if (shape.type() == d::ShapeType::Group) {
        const d::ShapeRange items = shape.groupItems();
        for (int i = 1; i <= items.count(); ++i)
            shapesWithTextsAcross(items.item(i), found, turn);
        return;
    }
    try {
        if (shape.textFrame().characters().count() == 0)
            return;
        if (const std::optional<double> textTurn = textTurnOf(shape.textFrame());
            textTurn && textUprightInAQuarterTurn(turn, *textTurn))
            return;
        found.push_back(shape);
    } catch (const xl::Error&) {
        // a line or a picture has no text
    }
}

// A table's label set across in its drawing, as it stands once raised.
struct StandingLabel {
    xl::drawing::Shape drawing; // the table's drawing, which moves with its label
    xl::drawing::Shape shape;   // the shape holding the label
    const PageBox* page = nullptr;
    LabelRoom allowed; // its room on its page, and as far past it as its lines stand
    LabelRoom pageInside;
    double size = 0;

    LabelRoom lines() const {
        return labelLinesStretch(shape.textFrame().characters().text(), size, shape.width(),
                                 shape.height(), shape.top(),
                                 anchorOf(shape.textFrame().verticalAlignment()));
    }
    // Stands, or moves its drawing, so that its lines keep inside `free`; false where nothing does.
    bool keepInside(const LabelRoom& free, bool mayMove) {
        const PageBox printed = printedBox(drawing);
        const std::optional<LabelPlace> place = labelPlaceInside(
            shape.textFrame().characters().text(), size, shape.width(), shape.height(), shape.top(),
            anchorOf(shape.textFrame().verticalAlignment()), free, mayMove,
            {printed.top, printed.bottom}, pageInside);
        if (!place)
            return false;
        if (place->anchor != anchorOf(shape.textFrame().verticalAlignment()))
            shape.textFrame().setVerticalAlignment(alignOf(place->anchor));
        if (place->shift != 0)
            drawing.incrementTop(place->shift);
        return true;
    }
};

bool sideBySide(const PageBox& a, const PageBox& b) {
    return a.left < b.right && b.left < a.right;
}

// The drawings' labels set across kept apart down each column of the page that holds them, by the
// gap of half a character: a label that outgrows its room runs over the rows between the tables,
// and one moved to stay on its page came to stand against the label of the next table down
// (gen-73-39 page 3: the last line of table 59's against the first of table 48's). Of two labels
// too near, the lower stands lower in its room, or else the upper higher in its own; else, where
// `mayMove`, the lower's drawing moves down, or else the upper's up, each within its room (and as
// far past it as its lines already stand) and the drawing on its page.
void keepLabelsApart(xl::Worksheet& sheet, const std::map<QString, LabelRoom>& rooms,
                     const std::vector<PageBox>& boxes, bool mayMove) {
    constexpr double kAnywhere = 1e9;
    std::vector<StandingLabel> labels;
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        xl::drawing::Shape drawing = sheet.shapes().item(i);
        const auto found = rooms.find(drawing.name());
        if (found == rooms.end())
            continue;
        const PageBox* page = pageHolding(boxes, drawing);
        const LabelRoom pageInside =
            page ? LabelRoom{page->top + kPageEdgeClearance, page->bottom - kPageEdgeClearance}
                 : LabelRoom{-kAnywhere, kAnywhere};
        std::vector<xl::drawing::Shape> shapes;
        shapesWithTextsAcross(drawing, shapes);
        for (const xl::drawing::Shape& shape : shapes) {
            StandingLabel label{drawing, shape,      page,
                                {},      pageInside, shape.textFrame().characters().font().size()};
            const LabelRoom lines = label.lines();
            const LabelRoom room =
                page ? labelRoomOnPage(found->second, pageInside.top, pageInside.bottom)
                     : found->second;
            // A label that stands past its room may keep to where it stands, never further out:
            // further up it would run over its table's heading.
            label.allowed = {std::min(room.top, lines.top), std::max(room.bottom, lines.bottom)};
            labels.push_back(label);
        }
    }
    const auto middle = [](const StandingLabel& label) {
        return label.shape.top() + label.shape.height() / 2;
    };
    std::stable_sort(
        labels.begin(), labels.end(),
        [&](const StandingLabel& a, const StandingLabel& b) { return middle(a) < middle(b); });
    // How far down each label's lines stay clear of the label above it, once those are kept apart.
    std::vector<double> clearFrom(labels.size(), -kAnywhere);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        StandingLabel& upper = labels[i];
        const PageBox upperBox = printedBox(upper.drawing);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            StandingLabel& lower = labels[j];
            if (lower.drawing.name() == upper.drawing.name() || lower.page != upper.page ||
                !sideBySide(upperBox, printedBox(lower.drawing)))
                continue;
            const double gap = labelsGap(std::max(upper.size, lower.size));
            const LabelRoom above = upper.lines(), below = lower.lines();
            if (above.bottom + gap > below.top) {
                const LabelRoom lowerFree{std::max(lower.allowed.top, above.bottom + gap),
                                          lower.allowed.bottom};
                const LabelRoom upperFree{std::max(upper.allowed.top, clearFrom[i]),
                                          std::min(upper.allowed.bottom, below.top - gap)};
                if (!lower.keepInside(lowerFree, false) && !upper.keepInside(upperFree, false) &&
                    !lower.keepInside(lowerFree, mayMove))
                    upper.keepInside(upperFree, mayMove);
            }
            clearFrom[j] = std::max(clearFrom[j], upper.lines().bottom + gap);
            break; // the next label down the column
        }
    }
}

// The drawings' labels raised to read at the scale the chart prints at, each standing in its
// table's room, as far as the page that holds its drawing reaches (a page edge cuts a table taller
// than a page): the sheet's rows stand as they print on `pages`. A drawing whose label, set upright
// in its turned shape, runs past that room (over the page's edge, where the margin takes its ink)
// moves, where `mayMove`, the least that keeps the label and the drawing inside it; one whose
// label, set across, outgrows its room and so runs past its page's edge moves the least that keeps
// the label and the drawing on that page.
void raiseLabelsToScale(xl::Worksheet& sheet, const std::vector<ChartTable>& plans,
                        const PagePlan& pages, bool mayMove) {
    const SheetPositions at(sheet);
    const std::vector<PageBox> boxes = pageBoxes(at, pages.pages);
    std::map<QString, LabelRoom> rooms;
    for (const ChartTable& plan : plans)
        if (!plan.parts.empty())
            rooms.emplace(texts::kDrawingPrefix.toString() + QString::number(plan.number),
                          labelRoom(at, plan));
    const double least = kSizeMargin * printing::kSmallestPrintedPoints * 100 / pages.zoom;
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        xl::drawing::Shape shape = sheet.shapes().item(i);
        if (!shape.name().startsWith(texts::kDrawingPrefix))
            continue;
        const auto found = rooms.find(shape.name());
        if (found == rooms.end()) {
            raiseDrawingTexts(shape, least);
            continue;
        }
        LabelRoom room = found->second;
        const PageBox* page = pageHolding(boxes, shape);
        if (page)
            room = labelRoomOnPage(room, page->top, page->bottom);
        std::optional<LabelRoom> upright;
        std::optional<LabelRoom> across;
        raiseDrawingTexts(shape, least, 1, room, &upright, 0, &across);
        if (!mayMove || (!upright && !across))
            continue;
        const PageBox printed = printedBox(shape);
        if (upright) {
            const LabelRoom inside =
                page ? labelRoomOnPage(found->second, page->top + kPageEdgeClearance,
                                       page->bottom - kPageEdgeClearance)
                     : room;
            if (upright->top >= inside.top && upright->bottom <= inside.bottom)
                continue;
            shape.incrementTop(shiftIntoRoom(std::min(printed.top, upright->top),
                                             std::max(printed.bottom, upright->bottom), inside));
            continue;
        }
        // A label set across keeps to its room where a way to stand in it does (labelAnchor):
        // only one that outgrows it may reach the page's edge.
        if (!page)
            continue;
        const LabelRoom onPage{page->top + kPageEdgeClearance, page->bottom - kPageEdgeClearance};
        shape.incrementTop(shiftIntoRoom(std::min(printed.top, across->top),
                                         std::max(printed.bottom, across->bottom), onPage));
    }
    keepLabelsApart(sheet, rooms, boxes, mayMove);
}

// Each table's drawing that a page edge cuts (a table taller than a page, cut where the page
// ends) moves wholly onto the page that holds the most of it, or where its room (its blocks' rows
// below their heading) leaves it too little there, onto the other page it crosses: its table and
// label printed in two, the label's lines past the edge in the next page's head band, where the
// margin took their ink.
void keepDrawingsOnTheirPages(xl::Worksheet& sheet, const std::vector<ChartTable>& plans,
                              const PagePlan& pages) {
    const SheetPositions at(sheet);
    const std::vector<PageBox> boxes = pageBoxes(at, pages.pages);
    for (const ChartTable& plan : plans) {
        if (plan.parts.empty())
            continue;
        xl::drawing::Shape drawing;
        try {
            drawing = sheet.shapes().item(texts::kDrawingPrefix.toString() +
                                          QString::number(plan.number));
        } catch (const xl::Error&) {
            continue; // drawn without its group
        }
        const PageBox* holding = pageHolding(boxes, drawing);
        // Where it prints: a drawing turned a quarter prints taller than its frame.
        const PageBox printed = printedBox(drawing);
        const double printedHeight = printed.bottom - printed.top;
        if (!holding || (printed.top >= holding->top && printed.bottom <= holding->bottom))
            continue;
        // The pages it crosses, the one holding the most of it first.
        const double middle = (printed.left + printed.right) / 2;
        const auto held = [&](const PageBox& page) {
            return std::min(page.bottom, printed.bottom) - std::max(page.top, printed.top);
        };
        std::vector<const PageBox*> crossed;
        for (const PageBox& page : boxes)
            if (middle >= page.left && middle < page.right && held(page) > 0)
                crossed.push_back(&page);
        std::stable_sort(crossed.begin(), crossed.end(),
                         [&](const PageBox* a, const PageBox* b) { return held(*a) > held(*b); });
        const LabelRoom room = labelRoom(at, plan);
        for (const PageBox* page : crossed) {
            const double top = std::max(page->top + kPageEdgeClearance, room.top);
            const double bottom = std::min(page->bottom - kPageEdgeClearance, room.bottom);
            if (printedHeight > bottom - top)
                continue;
            drawing.setTop(drawing.top() - printed.top +
                           std::clamp(printed.top, top, bottom - printedHeight));
            break;
        }
    }
}

// Each copy mark that a page edge cuts (a table taller than a page, cut where the page ends) keeps
// to the page that holds the most of it: its words, at its top, printed past the edge into the
// next page's head band, where the margin took their ink.
void keepMarksOnTheirPages(xl::Worksheet& sheet, const PagePlan& pages) {
    const SheetPositions at(sheet);
    const std::vector<PageBox> boxes = pageBoxes(at, pages.pages);
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        xl::drawing::Shape mark = sheet.shapes().item(i);
        if (mark.name() != texts::kWatermarkName)
            continue;
        const PageBox* page = pageHolding(boxes, mark);
        if (!page)
            continue;
        const double top = std::max(page->top, mark.top());
        const double bottom = std::min(page->bottom, mark.top() + mark.height());
        if (top > mark.top() || bottom < mark.top() + mark.height()) {
            mark.setTop(top);
            mark.setHeight(bottom - top);
        }
    }
}

// A single table's drawing fills the columns between its seat lines (as far as the block's rows
// reach below it), its labels with it, so that the table and its name read beside the names. The
// drawing of a table linked across stands below its parts and keeps its size.
void fitDrawingToItsColumns(xl::Worksheet& sheet, const SheetPositions& at,
                            const ChartTable& plan) {
    if (plan.markArea.top == 0 || plan.parts.size() > 1)
        return;
    xl::drawing::Shape drawing =
        sheet.shapes().item(texts::kDrawingPrefix.toString() + QString::number(plan.number));
    const xl::Rect& free = plan.markArea;
    const double factor =
        std::min(at.width(free) * kDrawingShare / drawing.width(),
                 (at.top(free) + at.height(free) - drawing.top()) / drawing.height());
    if (factor <= 1)
        return;
    drawing.setWidth(drawing.width() * factor);
    drawing.setHeight(drawing.height() * factor);
    raiseDrawingTexts(drawing, 0, factor);
}

// Where a table's copy mark goes: the free columns between its seat lines (markArea), or, where
// it has none, its drawing.
MarkBox tableMarkBox(xl::Worksheet& sheet, const SheetPositions& at, const ChartTable& plan) {
    if (const xl::Rect& area = plan.markArea; area.top > 0)
        return {at.left(area), at.top(area), at.width(area), at.height(area)};
    const xl::drawing::Shape drawing =
        sheet.shapes().item(texts::kDrawingPrefix.toString() + QString::number(plan.number));
    return {drawing.left(), drawing.top(), drawing.width(), drawing.height()};
}

// A head mark over the title block's columns beside the principals' block, from row 6 to the head
// blocks' last row 17 at most: from `first` to `last`, no wider than the original's box.
MarkBox headMarkBox(xl::Worksheet& sheet, int first, int last) {
    const xl::Range from = sheet.cells(6, first);
    const double width = sheet.cells(6, last + 1).left() - from.left();
    const double rows = sheet.cells(18, first).top() - from.top();
    return {from.left(), from.top(), std::min(kHeadMarkWidth, width),
            std::min(kHeadMarkHeight, rows)};
}

// The title's block pasted with its top-left cell at row 3, `column`: its font, its formula, its
// name. Returns the block.
xl::Rect pasteTitle(const PrintBook& book, xl::Worksheet& sheet, const BuildOptions& options,
                    const HeadBlocks& blocks, int column) {
    pasteTemplate(book, blocks.title, sheet, {3, column}, true);
    xl::Range title = sheet.cells(3, column);
    applyFont(title, options.fonts[int(FontGroup::Title)], FontGroup::Title);
    title.setFormula(u"=タイトル３"_s);
    // A title longer than its block shrinks in it rather than being cut at both ends.
    title.setShrinkToFit(true);
    const xl::Rect block = placed(blocks.title, {3, column});
    addName(book, u"式名タイトル３．１"_s, sheet, block);
    return block;
}

// The blocks a chart prints, its heading's first (the title's block, then the guidance and the head
// table's), and what the scale's choice reads of them.
struct ChartPrinted {
    std::vector<xl::Rect>& blocks;
    std::vector<xl::Rect>& textBlocks; // the blocks before the drawings and marks
    std::vector<ShownText>& texts;
    std::size_t headingBlocks;
};

// Where page 1 at `zoom` would hold the heading alone because the title's block reaches past the
// columns of the page holding the first tables (titleEndOnFirstBlocksPage), the title ends where
// that page ends, its merged cells and name narrowed: where the chart so takes no more pages, page
// 1 holds a table and the title, shrinking to fit, still reads there. `drawn` are the cells of the
// tables' drawings and copy marks, `headMarks` those of the head marks under a title's block.
// Returns the title's block.
template <typename HeadMarks>
xl::Rect titleOnFirstTablesPage(const PrintBook& book, xl::Worksheet& sheet,
                                const ChartPrinted& printed, const std::vector<xl::Rect>& drawn,
                                const HeadMarks& headMarks, int zoom, bool mayTurn) {
    const xl::Rect title = printed.blocks.front();
    const auto headingWith = [&](const xl::Rect& t) {
        std::vector<xl::Rect> heading(printed.blocks.begin(),
                                      printed.blocks.begin() + long(printed.headingBlocks));
        heading.front() = t;
        const std::vector<xl::Rect> marks = headMarks(t);
        heading.insert(heading.end(), marks.begin(), marks.end());
        return heading;
    };
    std::vector<xl::Rect> body(printed.blocks.begin() + long(printed.headingBlocks),
                               printed.blocks.end());
    body.insert(body.end(), drawn.begin(), drawn.end());
    const auto plan = [&](const xl::Rect& t) {
        std::vector<xl::Rect> all = headingWith(t);
        all.insert(all.end(), body.begin(), body.end());
        return planOnPaper(sheet, all, zoom, mayTurn);
    };
    const PagePlan before = plan(title);
    // The head marks follow the title's end: the other blocks of the heading are to stand in the
    // first tables' page.
    const std::optional<int> end = titleEndOnFirstBlocksPage(
        before, title,
        {printed.blocks.begin(), printed.blocks.begin() + long(printed.headingBlocks)}, body);
    if (!end)
        return title;
    const xl::Rect narrow{title.top, title.left, title.bottom, *end};
    const QString text = sheet.cells(title.top, title.left).text().trimmed();
    if (oneLineSize(sheet, narrow, text) * zoom / 100 <
        kSizeMargin * printing::kSmallestPrintedPoints)
        return title;
    const PagePlan after = plan(narrow);
    const xl::Rect& first = after.pages.front();
    if (after.pages.size() > before.pages.size() ||
        std::none_of(body.begin(), body.end(),
                     [&](const xl::Rect& b) { return first.intersects(b); }))
        return title;
    const auto cells = [&](const xl::Rect& r) {
        return sheet.range(sheet.cells(r.top, r.left), sheet.cells(r.bottom, r.right));
    };
    cells(title).unmerge();
    cells({title.top, narrow.right + 1, title.bottom, title.right}).clearFormats();
    cells(narrow).merge();
    addName(book, u"式名タイトル３．１"_s, sheet, narrow);
    printed.blocks.front() = narrow;
    printed.textBlocks.front() = narrow;
    for (ShownText& t : printed.texts)
        if (t.area == title)
            t.area = narrow;
    return narrow;
}

// The header's font size for about kHeaderPoints on paper: LibreOffice scales the header with the
// sheet.
int headerSize(int zoom) {
    return int(std::ceil(kHeaderPoints * 100 / zoom));
}

// A top margin that holds the header below its margin. LibreOffice leaves out a header whose text,
// at its font size before the sheet's scale, is higher than the room between the two margins
// (a 0.3-inch margin left 3.6 points); its line takes about 1.45 times the size.
void roomForHeader(xl::Worksheet& sheet, int zoom) {
    xl::PageSetup setup = sheet.pageSetup();
    setup.setTopMargin(
        std::max(setup.topMargin(), setup.headerMargin() + kHeaderLine * headerSize(zoom)));
}

// Puts the title and the page's number in every page's header, at about 12 points on paper: a
// chart of several pages whose first page does not reach the title block still names its event
// there.
void titleOnEveryPage(xl::Worksheet& sheet, const QString& title, int zoom) {
    const int size = headerSize(zoom);
    QString text = title;
    text.replace(u"&"_s, u"&&"_s);
    xl::PageSetup setup = sheet.pageSetup();
    // A blank after the size: a title that begins with a digit would lengthen it.
    setup.setCenterHeader(u"&%1 %2"_s.arg(size).arg(text));
    setup.setRightHeader(u"&%1&P / &N"_s.arg(size));
}

// The printed rows a seat line of the given font needs, as fitRowsToText makes them.
double lineHeight(const BuildOptions& options, LineFont font) {
    const FontGroup group = font == LineFont::Name ? FontGroup::Name : FontGroup::TitleAndReading;
    return textLineHeight(sizePoints(group, options.fonts[int(group)].size));
}

// Table t's block as it stands alone at the grid's first place, unshifted: its size and its
// parts' places within it, wherever the chart puts it.
ChartTable tableAtFirstPlace(ChartInputs alone, const PrintTable& t) {
    alone.columnShifts.clear();
    alone.rowShifts.clear();
    alone.printedPlaces = {{t.number, {1, 1, false}}};
    return chartTable(alone, t);
}

// The rows of the tables' print blocks, each measured where the packed grid's first row puts it,
// with the texts its seat lines show (read from its seat-input block): a packed grid's height is
// told row by row, each row as high as the texts of every block that reaches it need at a scale.
// A table linked down pairs its seat lines on rows that the single tables beside it hold other
// lines on (a title beside a name), so that one grid cell's height does not tell the grid's.
class PackedRows {
public:
    PackedRows(xl::Worksheet& sheet, const PrintBook& book, const ChartInputs& inputs,
               const BuildOptions& options, const std::vector<PrintTable>& tables, int readable)
        : sheet_(sheet)
        , inputs_(inputs)
        , top_(rowOf(1)) {
        const seatblocks::BlockGeometry& g = inputs.geometry;
        xl::Worksheet& seats = book.sheet(inputs.seatSheet);
        std::vector<std::vector<LineText>> texts;
        for (const PrintTable& t : tables) {
            if (!t.isBuilt())
                continue;
            const ChartTable plan = tableAtFirstPlace(inputs, t);
            if (plan.parts.empty())
                continue;
            Block block{t.number, 0, {}};
            std::vector<LineText> shown;
            int bottom = top_;
            for (const ChartPart& part : plan.parts) {
                bottom = std::max(bottom, part.area.bottom);
                if (!part.heading.formulaR1C1.isEmpty())
                    raise(block.lineRows, part.heading.cell.row - top_,
                          lineHeight(options, LineFont::Name));
                const xl::CellPos seat =
                    g.blockOrigin(t.place, part.part, inputs.oneGridColumn, inputs.placement);
                const int pairs = int(part.lines.size()) / 4;
                for (int i = 1; i <= pairs; ++i) {
                    for (int side = 0; side < 2; ++side) {
                        const seatblocks::SeatCells cells = g.seatCells(
                            side == 0 ? seatblocks::Side::Left : seatblocks::Side::Right);
                        const seatblocks::BlockOffset sources[] = {cells.title, cells.nameLine};
                        for (int kind = 0; kind < 2; ++kind) {
                            const SeatLine& line =
                                part.lines[std::size_t((i - 1) * 4 + side * 2 + kind)];
                            raise(block.lineRows, line.cell.row - top_,
                                  lineHeight(options, line.font));
                            const QString text =
                                seats
                                    .cells(seat.row + g.pairRowOffset(i) + sources[kind].row,
                                           seat.column + sources[kind].column)
                                    .text()
                                    .trimmed();
                            if (text.isEmpty())
                                continue;
                            const FontGroup group = line.font == LineFont::Name
                                                        ? FontGroup::Name
                                                        : FontGroup::TitleAndReading;
                            shown.push_back({line.cell.row - top_,
                                             {{line.cell.row, line.cell.column, line.cell.row,
                                               std::max(line.cell.column, line.lastColumn)},
                                              text,
                                              sizePoints(group, options.fonts[int(group)].size),
                                              true},
                                             line.font == LineFont::Name});
                        }
                    }
                }
            }
            // The block's rows and the one empty row the sheet keeps below it (a seat-input block
            // of more rows a pair leaves more, which the sheet hides).
            block.rows = std::min(bottom - top_ + 2, g.gridRowPitch() * t.link().tablesStacked());
            blocks_.push_back(std::move(block));
            texts.push_back(std::move(shown));
        }
        // The rows' needs from the readable scale up to the one at which every text reads on one
        // line.
        const auto needsAt = [&](int zoom) {
            std::vector<std::map<int, double>> needs;
            for (std::size_t b = 0; b < blocks_.size(); ++b) {
                std::map<int, double> rows = blocks_[b].lineRows;
                for (const LineText& t : texts[b])
                    raise(rows, t.row, rowHeightAt(sheet, t.text, t.name, zoom));
                needs.push_back(std::move(rows));
            }
            return needs;
        };
        const std::vector<std::map<int, double>> oneLine = needsAt(100);
        std::vector<std::map<int, double>> previous;
        // Each scale's needs, as their level; scales in a row that need the same share one.
        const auto addLevel = [&](int zoom, std::vector<std::map<int, double>> needs) {
            if (levels_.empty() || needs != previous) {
                Level level;
                for (const std::map<int, double>& rows : needs)
                    level.emplace_back(rows.begin(), rows.end());
                levels_.push_back(std::move(level));
                previous = std::move(needs);
            }
            needs_[zoom] = levels_.size() - 1;
        };
        for (int zoom = readable; zoom < 100; ++zoom) {
            std::vector<std::map<int, double>> needs = needsAt(zoom);
            if (needs == oneLine)
                break;
            addLevel(zoom, std::move(needs));
        }
        addLevel(100, oneLine);
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            Block& block = blocks_[b];
            block.last = block.rows - 1;
            for (const Level& level : levels_) {
                for (const auto& [row, height] : level[b]) {
                    block.first = std::min(block.first, row);
                    block.last = std::max(block.last, row);
                }
            }
        }
    }

    double gridHeight(const std::map<int, seatblocks::GridPlace>& places, int zoom,
                      bool lowered) const {
        const auto at = needs_.lower_bound(zoom);
        const std::size_t level = at != needs_.end() ? at->second : needs_.rbegin()->second;
        // The packing asks the same grid's height at scale after scale, most of which need the
        // same rows.
        // The height tells only which blocks are placed on which grid rows.
        std::vector<std::pair<int, int>> rows;
        rows.reserve(places.size());
        for (const auto& [number, place] : places)
            rows.emplace_back(number, place.row);
        if (last_ && last_->level == level && last_->lowered == lowered && last_->rows == rows)
            return last_->height;
        const double height = measuredHeight(places, levels_[level], lowered);
        last_ = Measured{std::move(rows), level, lowered, height};
        return height;
    }

private:
    // Each block's rows from its top with the heights its texts need at a scale.
    using Level = std::vector<std::vector<std::pair<int, double>>>;

    double measuredHeight(const std::map<int, seatblocks::GridPlace>& places, const Level& needs,
                          bool lowered) const {
        // The rows the placed blocks reach, from the grid's top: where each block lies, and the
        // span of rows they reach together.
        std::vector<std::pair<std::size_t, int>> placed;
        int first = 0;
        int last = -1;
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const auto place = places.find(blocks_[b].number);
            if (place == places.end())
                continue;
            const int base = rowOf(place->second.row) - top_;
            first =
                placed.empty() ? base + blocks_[b].first : std::min(first, base + blocks_[b].first);
            last = std::max(last, base + blocks_[b].last);
            placed.emplace_back(b, base);
        }
        if (placed.empty())
            return 0;
        // Each row's need: the height its texts need, 0 for a row of a block's that holds none,
        // kNoRow for a row no block reaches.
        needRows_.assign(std::size_t(last - first + 1), kNoRow);
        const auto raiseRow = [&](int row, double height) {
            double& need = needRows_[std::size_t(row - first)];
            need = std::max(need == kNoRow ? 0.0 : need, height);
        };
        for (const auto& [b, base] : placed) {
            for (int r = 0; r < blocks_[b].rows; ++r)
                raiseRow(base + r, 0.0);
            for (const auto& [row, height] : needs[b])
                raiseRow(base + row, height);
        }
        double total = 0;
        for (int row = first; row <= last; ++row) {
            const double need = needRows_[std::size_t(row - first)];
            if (need == kNoRow)
                continue;
            const double height = std::max(sheetRowHeight(top_ + row), need);
            total += lowered && need == 0 ? std::min(height, kLoweredRow) : height;
        }
        return total;
    }

    // A seat line's text, its row from its block's top.
    struct LineText {
        int row = 0;
        ShownText text;
        bool name = false;
    };
    struct Block {
        int number = 0;
        int rows = 0;
        // From the block's top: the rows of its seat lines and name, as high as their fonts need.
        std::map<int, double> lineRows;
        // From the block's top: the first and last rows it or its texts reach at any scale.
        int first = 0;
        int last = 0;
    };
    static constexpr double kNoRow = -1;

    static void raise(std::map<int, double>& rows, int row, double height) {
        double& h = rows[row];
        h = std::max(h, height);
    }
    int rowOf(int gridRow) const {
        return inputs_.geometry.blockOrigin({gridRow, 1, false}, 1, false, inputs_.placement).row;
    }
    // The sheet's height of `row`, read once: the packing measures the same rows many times, and
    // the sheet's rows stand while it does.
    double sheetRowHeight(int row) const {
        if (row < 1)
            return sheet_.rowHeight(row);
        if (std::size_t(row) >= sheetRows_.size())
            sheetRows_.resize(std::size_t(row) + 1, kNoRow);
        double& height = sheetRows_[std::size_t(row)];
        if (height == kNoRow)
            height = sheet_.rowHeight(row);
        return height;
    }

    xl::Worksheet& sheet_;
    const ChartInputs& inputs_;
    int top_;
    std::vector<Block> blocks_;
    std::vector<Level> levels_;
    // From each scale on up to the next: its level.
    std::map<int, std::size_t> needs_;
    // Scratch and caches of gridHeight, which the packing calls many times.
    struct Measured {
        std::vector<std::pair<int, int>> rows; // each placed table's number and grid row
        std::size_t level = 0;
        bool lowered = false;
        double height = 0;
    };
    mutable std::optional<Measured> last_;
    mutable std::vector<double> needRows_;
    mutable std::vector<double> sheetRows_;
};

// The lattice rows a seat line's text takes in `area` where the chart prints at `zoom`: its lines
// there (read from its seat-input cell) allowing for LibreOffice's narrower fit; a title nobody
// wrote one row, a seat nobody takes its name line.
int sidesLineRows(const xl::Worksheet& sheet, const ChartInputs& inputs,
                  const BuildOptions& options, const SeatLine& line, const QString& text,
                  const xl::Rect& area, int zoom) {
    const bool name = line.font == LineFont::Name;
    if (text.isEmpty())
        return name ? latticeRows(lineHeight(options, line.font), inputs.latticeRow) : 1;
    const FontGroup group = name ? FontGroup::Name : FontGroup::TitleAndReading;
    ShownText shown{area, text, sizePoints(group, options.fonts[int(group)].size), true};
    shown.shrinkSlack = kNarrowerFitSlack;
    return latticeRows(
        std::max(lineHeight(options, line.font), rowHeightAt(sheet, shown, name, zoom)),
        inputs.latticeRow);
}

// The title columns and the rows of a seat that stands on one line (sidesPart): the fewest title
// columns in which its title stands beside its name over the name's rows (titleStandsBeside), its
// name standing in the rest (nameStandsBeside) in no more rows than over the whole line
// (`nameRows`). None where no split holds both: the seat keeps its title above its name.
std::optional<std::pair<int, int>> seatOnOneLine(const xl::Worksheet& sheet,
                                                 const ChartInputs& inputs,
                                                 const BuildOptions& options, const SeatLine& title,
                                                 const QString& titleText, const SeatLine& name,
                                                 const QString& nameText, int nameRows, int zoom) {
    const int first = title.cell.column;
    const int last = std::max(title.cell.column, title.lastColumn);
    if (name.cell.column != first || std::max(name.cell.column, name.lastColumn) != last)
        return std::nullopt;
    const auto size = [&](FontGroup group) {
        return sizePoints(group, options.fonts[int(group)].size);
    };
    const double held = nameRows * inputs.latticeRow;
    const int row = name.cell.row;
    // Each further title column narrows the name's cell: once the name does not stand, no wider
    // title lets it.
    for (int split = first; split < last; ++split) {
        const xl::Rect nameArea{row, split + 1, row, last};
        if (sidesLineRows(sheet, inputs, options, name, nameText, nameArea, zoom) > nameRows ||
            !nameStandsBeside(sheet, nameArea, nameText, size(FontGroup::Name), held, zoom))
            break;
        if (titleStandsBeside(sheet, {row, first, row, split}, titleText,
                              size(FontGroup::TitleAndReading), held, zoom))
            return std::pair(split - first + 1, nameRows);
    }
    return std::nullopt;
}

// The lattice rows each seat line of a table's print block takes in the sides form where the
// chart prints at `zoom`, by part (sidesLineRows), and, where the chart's seats stand on one line,
// the title columns of each seat that does (seatOnOneLine).
SidesDepths sidesDepths(const xl::Worksheet& sheet, const PrintBook& book,
                        const ChartInputs& inputs, const BuildOptions& options,
                        const ChartTable& plan, int zoom) {
    xl::Worksheet& seats = book.sheet(inputs.seatSheet);
    SidesDepths result;
    for (const ChartPart& part : plan.parts) {
        std::vector<QString> texts;
        std::vector<int> lines;
        for (const SeatLine& line : part.lines) {
            texts.push_back(seats.cells(line.source.row, line.source.column).text().trimmed());
            const xl::Rect area{line.cell.row, line.cell.column, line.cell.row,
                                std::max(line.cell.column, line.lastColumn)};
            lines.push_back(sidesLineRows(sheet, inputs, options, line, texts.back(), area, zoom));
        }
        std::vector<int> besides;
        if (inputs.seatsOnOneLine)
            for (std::size_t i = 0; i + 1 < part.lines.size(); i += 2) {
                const auto oneLine =
                    seatOnOneLine(sheet, inputs, options, part.lines[i], texts[i],
                                  part.lines[i + 1], texts[i + 1], lines[i + 1], zoom);
                besides.push_back(oneLine ? oneLine->first : 0);
                if (oneLine)
                    lines[i] = lines[i + 1] = oneLine->second;
            }
        result.depths.push_back(std::move(lines));
        result.titleColumns.push_back(std::move(besides));
    }
    return result;
}

// A table's print block in the sides form where the chart prints at `zoom`.
ChartTable sidesPlan(const xl::Worksheet& sheet, const PrintBook& book, const ChartInputs& inputs,
                     const BuildOptions& options, const ChartTable& plan, int zoom) {
    return sidesTable(plan, inputs.seatSheet,
                      sidesDepths(sheet, book, inputs, options, plan, zoom));
}

// The rows a print block takes on the sheet, from its top to its deepest part's bottom.
int blockRows(const ChartTable& plan) {
    int bottom = 0;
    for (const ChartPart& part : plan.parts)
        bottom = std::max(bottom, part.area.bottom);
    return plan.parts.empty() ? 0 : bottom - plan.parts.front().origin.row + 1;
}

// The packed grid's height in the sides form (PackedRows measures the template's): each block as
// deep as its deeper side's texts need at a scale, each grid row below the blocks that end above
// it (latticeGridTops), its head rows as the sheet's, every other row a lattice row.
class SidesRows {
public:
    SidesRows(xl::Worksheet& sheet, const PrintBook& book, const ChartInputs& inputs,
              const BuildOptions& options, const std::vector<PrintTable>& tables, int readable)
        : sheet_(sheet)
        , book_(book)
        , inputs_(inputs)
        , options_(options)
        , readable_(readable) {
        const int top = inputs.geometry.blockOrigin({1, 1, false}, 1, false, inputs.placement).row;
        headRows_[0] = std::max(sheet.rowHeight(top), lineHeight(options, LineFont::Name));
        headRows_[1] = sheet.rowHeight(top + 1);
        for (const PrintTable& t : tables) {
            if (!t.isBuilt())
                continue;
            ChartTable plan = tableAtFirstPlace(inputs, t);
            if (!plan.parts.empty())
                blocks_.push_back({t.number, t.link().tablesStacked(), std::move(plan)});
        }
    }

    double gridHeight(const std::map<int, seatblocks::GridPlace>& places, int zoom) const {
        const std::map<int, int>& rows = rowsAt(std::max(zoom, readable_));
        std::vector<LatticeSpan> spans;
        for (const Block& b : blocks_) {
            const auto place = places.find(b.number);
            if (place != places.end())
                spans.push_back(
                    {place->second.row, place->second.row + b.stacked - 1, rows.at(b.number)});
        }
        if (spans.empty())
            return 0;
        const std::vector<int> tops = latticeGridTops(spans, 0);
        int end = 0;
        for (const LatticeSpan& span : spans)
            end = std::max(end, tops[std::size_t(span.firstGridRow - 1)] + span.rows);
        // Each grid row's two head rows at their height, every other row up to the last block's
        // end and the empty row below it a lattice row.
        const double heads = double(tops.size()) * (headRows_[0] + headRows_[1]);
        return heads + (end + 1 - 2 * int(tops.size())) * inputs_.latticeRow;
    }

private:
    struct Block {
        int number = 0;
        int stacked = 1;
        ChartTable plan;
    };
    const std::map<int, int>& rowsAt(int zoom) const {
        const auto known = rows_.find(zoom);
        if (known != rows_.end())
            return known->second;
        std::map<int, int> rows;
        for (const Block& b : blocks_)
            rows[b.number] = blockRows(sidesPlan(sheet_, book_, inputs_, options_, b.plan, zoom));
        return rows_.emplace(zoom, std::move(rows)).first->second;
    }

    xl::Worksheet& sheet_;
    const PrintBook& book_;
    const ChartInputs& inputs_;
    const BuildOptions& options_;
    int readable_;
    double headRows_[2] = {0, 0};
    std::vector<Block> blocks_;
    mutable std::map<int, std::map<int, int>> rows_;
};

// The packed grid's rows in the sides form: each grid row's blocks stand below the blocks that end
// on the one above (latticeGridTops), their rows' shifts written over those closeUpGrid gave.
void sidesRowShifts(const xl::Worksheet& sheet, const PrintBook& book,
                    const Arrangement& arrangement, ChartInputs& inputs,
                    const BuildOptions& options, int zoom) {
    const seatblocks::BlockGeometry& g = inputs.geometry;
    const auto home = [&](int gridRow) {
        return g.blockOrigin({gridRow, 1, false}, 1, false, inputs.placement).row;
    };
    std::vector<LatticeSpan> spans;
    for (const PrintTable& t : arrangement.tables) {
        if (!t.isBuilt())
            continue;
        const ChartTable plan = tableAtFirstPlace(inputs, t);
        if (plan.parts.empty())
            continue;
        const seatblocks::GridPlace place = printedPlace(inputs, t);
        spans.push_back({place.row, place.row + t.link().tablesStacked() - 1,
                         blockRows(sidesPlan(sheet, book, inputs, options, plan, zoom))});
    }
    if (spans.empty())
        return;
    const int first = home(1) - (inputs.rowShifts.empty() ? 0 : inputs.rowShifts.front());
    const std::vector<int> tops = latticeGridTops(spans, first);
    inputs.rowShifts.assign(tops.size(), 0);
    for (std::size_t r = 0; r < tops.size(); ++r)
        inputs.rowShifts[r] = home(int(r) + 1) - tops[r];
}

// The sides form's rows: every row of its blocks a lattice row `height` high but their head rows,
// and the empty row below each block.
void setLatticeRows(xl::Worksheet& sheet, const std::vector<ChartTable>& plans, double height) {
    std::set<int> heads;
    std::set<int> lattice;
    for (const ChartTable& plan : plans)
        for (const ChartPart& part : plan.parts) {
            for (int r = 0; r < kLatticeHeadRows; ++r)
                heads.insert(part.origin.row + r);
            for (int r = part.origin.row + kLatticeHeadRows; r <= part.area.bottom + 1; ++r)
                lattice.insert(r);
        }
    for (const int row : heads)
        lattice.erase(row);
    for (auto it = lattice.begin(); it != lattice.end();) {
        const int first = *it;
        int last = first;
        while (++it != lattice.end() && *it == last + 1)
            last = *it;
        sheet.range(sheet.rows(first), sheet.rows(last)).setRowHeight(height);
    }
}

// What the choice of the packed grid's columns measures on the sheet as it stands, but for the
// grid's rows (PackedRows): a grid cell's width, the head blocks' size, the readable scale and
// the pages the chart may take. Before the head blocks stand, their height is told by their rows
// as they stand, a name's line and the title's; `headHeight`, once they stand, is theirs.
PackingRoom packingRoom(xl::Worksheet& sheet, const ChartInputs& inputs,
                        const BuildOptions& options, const xl::Rect& head,
                        std::optional<double> headHeight = {}) {
    const seatblocks::BlockGeometry& g = inputs.geometry;
    const seatblocks::Placement& at = inputs.placement;
    PackingRoom room;
    room.cellWidth = 0;
    for (int c = at.firstColumn; c < at.firstColumn + g.columnPitch(); ++c)
        room.cellWidth += printing::printedColumnWidth(sheet, c);
    // The scale below which a text that keeps its size, or takes more lines at its size, prints
    // too small: the guidance, the titles and readings and the tables' names at their fonts.
    const auto floor = [&](FontGroup group, double smallest) {
        return kSizeMargin * smallest / sizePoints(group, options.fonts[int(group)].size);
    };
    const int readable = int(std::ceil(
        100 * std::max({floor(FontGroup::Guidance, printing::kSmallestPrintedPoints),
                        floor(FontGroup::TitleAndReading, printing::kSmallestPrintedPoints),
                        floor(FontGroup::Name, printing::kSmallestNamePoints)}) -
        1e-9));
    room.readableScale = readable / 100.0;
    for (int c = head.left; c <= head.right; ++c)
        room.headWidth += printing::printedColumnWidth(sheet, c);
    for (int r = head.top; r < at.firstRow; ++r)
        room.headHeight += sheet.rowHeight(r);
    room.headHeight +=
        lineHeight(options, LineFont::Name) +
        textLineHeight(sizePoints(FontGroup::Title, options.fonts[int(FontGroup::Title)].size));
    if (headHeight)
        room.headHeight = *headHeight;
    const xl::PageSetup setup = sheet.pageSetup();
    const std::optional<printing::PaperSides> paper = printing::paperSides(setup.paperSize());
    const printing::PrintedPage page =
        printing::printedPage(setup, paper ? *paper : *printing::paperSides(xl::paper::kA4));
    room.pageWidth = page.width;
    room.pageHeight = page.height;
    // The larger papers, then all of them turned, as the chart takes them where the planner's
    // page does not hold it.
    const int* own =
        std::find(std::begin(kOnePagePapers), std::end(kOnePagePapers), setup.paperSize());
    if (own == std::end(kOnePagePapers))
        own = std::begin(kOnePagePapers);
    std::vector<PageRoom> turned;
    for (const int* p = own; p != std::end(kOnePagePapers); ++p) {
        const printing::PrintedPage larger =
            printing::printedPage(setup, *printing::paperSides(*p));
        if (p != own)
            room.otherPages.push_back({larger.width, larger.height});
        turned.push_back({larger.height + (setup.topMargin() + setup.bottomMargin()) -
                              (setup.leftMargin() + setup.rightMargin()),
                          larger.width + (setup.leftMargin() + setup.rightMargin()) -
                              (setup.topMargin() + setup.bottomMargin())});
    }
    room.otherPages.insert(room.otherPages.end(), turned.begin(), turned.end());
    return room;
}

// Whether every table's drawing, as the layout sheet draws it, takes no more of the width of the
// narrow drawing strip (ChartInputs::narrowDrawing) than a drawing is fitted to, at the sheet's
// columns as they stand: a wider one would reach into the seat lines beside it.
bool drawingsFitTheNarrowStrip(const xl::Worksheet& sheet, const PrintBook& book,
                               const ChartInputs& inputs, const std::vector<PrintTable>& tables) {
    const xl::drawing::Shapes& shapes = book.sheet(binding::names::kLayout).shapes();
    ChartInputs narrow = inputs;
    narrow.narrowDrawing = true;
    for (const PrintTable& t : tables) {
        if (!t.isBuilt())
            continue;
        const xl::Rect strip = tableAtFirstPlace(narrow, t).markArea;
        if (strip.top == 0)
            continue;
        double width = 0;
        for (int c = strip.left; c <= strip.right; ++c)
            width += sheet.columnWidthPoints(c);
        const std::optional<xl::drawing::Shape> group =
            shapes.find(drawnGroupNameOfTable(book, t.number));
        if (!group)
            continue; // drawn without its group: tableDrawing tells the planner
        const PageBox box =
            printedShapeBox(group->rotation(), 0, 0, group->width(), group->height());
        if (box.right - box.left > width * kDrawingShare)
            return false;
    }
    return true;
}

// The sheet's columns from `first` to `last`, as runs of equal widths.
struct ColumnRun {
    int first = 1;
    int last = 1;
    double width = 0;
};

std::vector<ColumnRun> columnRuns(const xl::Worksheet& sheet, int first, int last) {
    std::vector<ColumnRun> runs;
    for (int c = first; c <= last; ++c) {
        const double width = sheet.columnWidth(c);
        if (!runs.empty() && runs.back().width == width && runs.back().last == c - 1)
            runs.back().last = c;
        else
            runs.push_back({c, c, width});
    }
    return runs;
}

void setColumnRuns(xl::Worksheet& sheet, const std::vector<ColumnRun>& runs, double factor) {
    for (const ColumnRun& run : runs)
        sheet.columns(u"%1:%2"_s.arg(xl::columnLetters(run.first), xl::columnLetters(run.last)))
            .setColumnWidth(run.width * factor);
}

// The sheet's columns from the head blocks' first to the last that the packed grid may reach (all
// its tables side by side), as runs of equal widths: those a chart may widen.
std::vector<ColumnRun> gridColumnRuns(const xl::Worksheet& sheet, const Arrangement& arrangement,
                                      const ChartInputs& inputs, const xl::Rect& head) {
    const seatblocks::BlockGeometry& g = inputs.geometry;
    int sideBySide = 1;
    for (const PrintTable& t : arrangement.tables)
        if (t.isBuilt())
            sideBySide += t.link().partsAcross();
    const int last =
        std::min(xl::kMaxColumns,
                 std::max(head.right,
                          g.blockOrigin({1, sideBySide, false}, 1, false, inputs.placement).column +
                              g.columnPitch()));
    return columnRuns(sheet, head.left, last);
}

// A chart of one page's tables whose packed grid no page holds at its readable sizes (tables of
// many seats whose names or long titles take two lines or more in their seat lines, each line as
// high as a name) widens the sheet's columns, by each of kWiderColumns in turn, and takes the
// first widening at which a page holds the grid so packed: its lines then hold their texts on
// fewer lines, and the page's width, which the grid's tall blocks left unused, carries them.
// Where none does, the blocks narrow their drawing's strip to three columns (their seat lines a
// column wider each, so that fewer names take two lines), where every table's drawing fits that
// strip (`drawingsFit`), as the columns stand and then widened by each of kWiderColumns in turn,
// and the first at which a page holds the grid is taken. The columns and the strip stand as they
// did where nothing brings the grid onto a page.
template <typename Packed, typename DrawingsFit>
PackedGrid
widenedWherePagesHoldIt(xl::Worksheet& sheet, const Arrangement& arrangement, ChartInputs& inputs,
                        const xl::Rect& head, const PackedGrid& asItStands, const Packed& packed,
                        const DrawingsFit& drawingsFit, std::span<const double> factors) {
    const seatblocks::BlockGeometry& g = inputs.geometry;
    const std::vector<ColumnRun> widths = gridColumnRuns(sheet, arrangement, inputs, head);
    for (const double factor : factors) {
        setColumnRuns(sheet, widths, factor);
        const auto [wider, pages] = packed();
        if (wider.page < pages)
            return wider;
    }
    if (g.designCode() != 0) {
        inputs.narrowDrawing = true;
        for (std::size_t i = 0; i <= factors.size(); ++i) {
            setColumnRuns(sheet, widths, i == 0 ? 1 : factors[i - 1]);
            if (!drawingsFit())
                continue;
            const auto [narrower, pages] = packed();
            if (narrower.page < pages)
                return narrower;
        }
        inputs.narrowDrawing = false;
    }
    setColumnRuns(sheet, widths, 1);
    return asItStands;
}

// The packed grid a chart takes, and the count of the pages a chart of one page's tables may take
// (0 for a larger chart): grid.page under it where a page holds the grid at the readable scale.
struct PackedChart {
    PackedGrid grid;
    std::size_t pages = 0;
    bool holdsAPage() const { return grid.page < pages; }
};

// The chart prints its print blocks packed (packedPlaces), in their reading order: the printed
// chart is a list of the tables, not the hall's floor, which the layout sheet draws. A chart of at
// most the tables of one page packs them into the grid columns that print them largest; a larger
// one into as many grid columns as the hall's grid uses, so that its pages still part between
// whole grid columns and rows. The three-page chart keeps its places.
PackedChart packGrid(xl::Worksheet& sheet, const PrintBook& book, const Arrangement& arrangement,
                     ChartInputs& inputs, const BuildOptions& options, const xl::Rect& head,
                     ChartForm form, std::optional<double> headHeight = {}) {
    PackedGrid grid;
    std::size_t pages = 0;
    if (int(arrangement.tables.size()) <= kClosedUpTables) {
        // The grid packed as the sheet's columns stand, and the count of the pages it may take.
        const auto packed = [&] {
            const PackingRoom room = packingRoom(sheet, inputs, options, head, headHeight);
            const int readable = int(std::lround(room.readableScale * 100));
            PackedGrid chosen;
            if (form == ChartForm::Sides) {
                const SidesRows rows(sheet, book, inputs, options, arrangement.tables, readable);
                chosen = packedGrid(arrangement.tables, room,
                                    [&](const std::map<int, seatblocks::GridPlace>& places,
                                        int zoom, bool) { return rows.gridHeight(places, zoom); });
            } else {
                const PackedRows rows(sheet, book, inputs, options, arrangement.tables, readable);
                chosen = packedGrid(
                    arrangement.tables, room,
                    [&](const std::map<int, seatblocks::GridPlace>& places, int zoom,
                        bool lowered) { return rows.gridHeight(places, zoom, lowered); });
            }
            return std::pair(chosen, 1 + room.otherPages.size());
        };
        std::tie(grid, pages) = packed();
        // The sides form keeps the columns and the strip as they stand: narrowed, its names broke
        // across their lines and its copy marks printed under their least size (gen-59-189).
        if (grid.page >= pages && (form != ChartForm::Sides || kSidesFormNarrows))
            grid = widenedWherePagesHoldIt(
                sheet, arrangement, inputs, head, grid, packed,
                [&] { return drawingsFitTheNarrowStrip(sheet, book, inputs, arrangement.tables); },
                form == ChartForm::Sides ? std::span<const double>(kNarrowerColumns)
                                         : std::span<const double>(kWiderColumns));
    } else if (!inputs.oneGridColumn) {
        for (const PrintTable& t : arrangement.tables)
            if (t.isBuilt())
                grid.columns = std::max(grid.columns, t.place.column + t.link().partsAcross() - 1);
    }
    inputs.printedPlaces = packedPlaces(arrangement.tables, grid.columns, grid.fillsHoles);
    return {grid, pages};
}

// The first page (of those the chart may take) that holds `grid` at the readable scale, the head
// blocks `headHeight` high, as the sheet's columns and the blocks' strip stand.
std::size_t pageHoldingGrid(xl::Worksheet& sheet, const PrintBook& book,
                            const Arrangement& arrangement, const ChartInputs& inputs,
                            const BuildOptions& options, const xl::Rect& head,
                            const PackedGrid& grid, double headHeight, ChartForm form) {
    const PackingRoom room = packingRoom(sheet, inputs, options, head, headHeight);
    const int readable = int(std::lround(room.readableScale * 100));
    if (form == ChartForm::Sides) {
        const SidesRows rows(sheet, book, inputs, options, arrangement.tables, readable);
        return packedGridPage(
            arrangement.tables, room,
            [&](const std::map<int, seatblocks::GridPlace>& places, int zoom, bool) {
                return rows.gridHeight(places, zoom);
            },
            grid);
    }
    const PackedRows rows(sheet, book, inputs, options, arrangement.tables, readable);
    return packedGridPage(
        arrangement.tables, room,
        [&](const std::map<int, seatblocks::GridPlace>& places, int zoom, bool lowered) {
            return rows.gridHeight(places, zoom, lowered);
        },
        grid);
}

// The packed grid of a chart of one page closed up (closedUpShifts): first its columns, then, with
// the blocks where the columns put them, its rows. A grid column stands half a pitch after the one
// before it where their tables do not lie beside one another.
void closeUpGrid(const Arrangement& arrangement, ChartInputs& inputs) {
    if (int(arrangement.tables.size()) > kClosedUpTables)
        return;
    const auto spans = [&](bool columns) {
        std::vector<GridSpan> result;
        for (const PrintTable& t : arrangement.tables) {
            const ChartTable plain = chartTable(inputs, t);
            if (plain.parts.empty())
                continue;
            const xl::Rect block = boundsOf([&] {
                std::vector<xl::Rect> areas;
                for (const ChartPart& p : plain.parts)
                    areas.push_back(p.area);
                return areas;
            }());
            const seatblocks::TableLink link = t.link();
            const seatblocks::GridPlace place = printedPlace(inputs, t);
            if (columns)
                result.push_back(
                    {place.column, place.column + link.partsAcross() - 1, block.top, block.bottom});
            else
                result.push_back(
                    {place.row, place.row + link.tablesStacked() - 1, block.left, block.right});
        }
        return result;
    };
    inputs.columnShifts = closedUpShifts(spans(true), inputs.geometry.columnPitch());
    inputs.rowShifts = closedUpShifts(spans(false), inputs.geometry.gridRowPitch());
}

} // namespace

void drawWatermark(xl::Worksheet& sheet, const MarkBox& where) {
    namespace d = xl::drawing;
    d::Shape box;
    try {
        box = sheet.shapes().addTextbox(1, where.left, where.top, where.width, where.height);
    } catch (const xl::Error&) {
        return; // no box, nothing to finish
    }
    // Each finishing step is independent of the others; one that fails is passed over.
    const auto step = [](const auto& action) {
        try {
            action();
        } catch (const xl::Error&) {
        }
    };
    step([&] { box.textFrame().characters().setText(u"copy\ncopy"_s); });
    step([&] {
        d::Font font = box.textFrame().characters().font();
        font.setName(u"ＭＳ 明朝"_s);
        // "copy" at most as wide as the box.
        font.setSize(std::clamp(std::floor(where.width / kMarkWidthInEms), 6.0, kMarkPoints));
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(xl::xlNone);
        font.setStrikethrough(false);
        font.setSuperscript(false);
        font.setSubscript(false);
        font.setColorIndex(15);
    });
    step([&] {
        d::FillFormat fill = box.fill();
        fill.setVisible(true);
        fill.solid();
        fill.foreColor().setSchemeColor(41);
        fill.setTransparency(0.5);
    });
    step([&] {
        d::LineFormat line = box.line();
        line.setWeight(0.75);
        line.setTransparency(0);
        line.setVisible(false);
    });
    step([&] { box.zOrder(d::ZOrder::SendToBack); });
    step([&] {
        d::TextFrame frame = box.textFrame();
        frame.setHorizontalAlignment(d::Align::Center);
        frame.setVerticalAlignment(d::Align::Top);
        frame.setReadingOrder(d::ReadingOrder::Context);
    });
    step([&] { box.setName(texts::kWatermarkName.toString()); });
    // It keeps its place and size whatever rows and columns change under it.
    step([&] { box.setPlacement(d::Placement::Move); });
}

bool hasTableGroup(xl::Worksheet& layout) {
    const xl::drawing::Shapes& shapes = layout.shapes();
    for (int i = 1; i <= shapes.count(); ++i) {
        const QString name = shapes.item(i).name();
        if (!name.startsWith(u"Smb"_s) || name.size() == 3)
            continue;
        bool number = false;
        name.mid(3).toInt(&number);
        if (number)
            return true;
    }
    return false;
}

namespace {

// The workbook's names as they stand, put back where a chart built on another sheet and not
// taken defined them again against that sheet.
class KeptNames {
public:
    explicit KeptNames(const PrintBook& book)
        : book_(book) {
        for (const std::unique_ptr<xl::Name>& name : book.edited->names().all())
            if (!name->scope())
                names_.emplace_back(name->name(), name->refersTo());
    }
    void restore() const {
        for (const auto& [name, refersTo] : names_)
            book_.edited->names().add(name, refersTo);
    }

private:
    const PrintBook& book_;
    std::vector<std::pair<QString, QString>> names_;
};

// Lays the chart out on `fresh` in `form` (the sides form on lattice rows `latticeRow` high) and
// tells the pages it prints on.
std::size_t layChart(const PrintBook& book, const Arrangement& given, const BuildOptions& options,
                     BuildProgress& progress, const ChartCallbacks& callbacks, FreshSheet& fresh,
                     ChartForm form, double latticeRow = 0, bool seatsOnOneLine = false) {
    // The three-page chart's joined grid closes up: the 27 columns of three pages hold few tables.
    const Arrangement arrangement =
        book.layout.joinsPages ? closedUpJoinedArrangement(given) : given;
    progress = {0, 1};
    xl::Worksheet& sheet = fresh.sheet();
    progress.procNo = fresh.previous() ? 3 : 2;
    xl::Application& app = sheet.application();
    const xl::ManualCalculation manual(app);
    const bool joined = book.layout.joinsPages;
    if (joined) {
        // The three-page chart's grid: nine columns a grid column, each 4.2 times the seat-input
        // sheet's width.
        sheet.columns(u"C:IV").setColumnWidth(kJoinedColumnWidth);
        sheet.rows(u"1:3000").setRowHeight(kJoinedRowHeight);
    }
    progress.procNo = 5;

    // The standard chart's grid is packed and closed up; its title centres over the grid as it
    // prints.
    std::optional<ChartInputs> inputs;
    // The head blocks' area, over which the packing measures the columns it may widen.
    const xl::Rect headArea{3, 3, 17, placed(templates::chartTitle(), {3, 17}).right};
    PackedChart packing;
    std::vector<ColumnRun> columnsBeforePacking;
    // The scale the sides form's blocks are measured at: the readable one.
    int sidesZoom = 0;
    const auto closeUp = [&] {
        closeUpGrid(arrangement, *inputs);
        if (form == ChartForm::Sides)
            sidesRowShifts(sheet, book, arrangement, *inputs, options, sidesZoom);
    };
    if (arrangement.geometry) {
        inputs = ChartInputs{*arrangement.geometry,
                             arrangement.oneGridColumn(),
                             book.layout.seatSheet,
                             book.layout.placement,
                             {},
                             {},
                             {},
                             false,
                             latticeRow,
                             seatsOnOneLine};
        if (!joined) {
            sidesZoom = int(
                std::lround(packingRoom(sheet, *inputs, options, headArea).readableScale * 100));
            columnsBeforePacking = gridColumnRuns(sheet, arrangement, *inputs, headArea);
            packing = packGrid(sheet, book, arrangement, *inputs, options, headArea, form);
            closeUp();
        }
    }

    // Title: over the grid as it is packed and closed up.
    const JoinedChartHeader joinedHeader = joinedChartHeader(arrangement);
    const auto headerOverTheGrid = [&] {
        int rightmost = arrangement.rightmostColumn;
        int highest = arrangement.highestColumn;
        if (inputs && !inputs->columnShifts.empty()) {
            const int last = int(inputs->columnShifts.size());
            rightmost = highest =
                last - inputs->columnShifts.back() / arrangement.geometry->columnPitch();
        }
        std::vector<ShiftProbe> probes;
        for (const PrintTable& t : arrangement.tables) {
            const seatblocks::GridPlace place = inputs ? printedPlace(*inputs, t) : t.place;
            probes.push_back({place.column, place.shifted});
        }
        ChartHeader h = chartHeader(rightmost, highest, probes);
        if (joined) {
            h.titleColumn = joinedHeader.titleColumn;
            h.headColumn = joinedHeader.principalsColumn;
        } else if (int(arrangement.tables.size()) > kClosedUpTables) {
            // A chart of more than one page's tables prints on several pages: its title and head
            // table stand over the grid's first columns, on the first page, as over two columns.
            const ChartHeader left = chartHeader(2, 2, {});
            h.titleColumn = left.titleColumn;
            h.headColumn = left.headColumn;
        }
        return h;
    };
    ChartHeader header = headerOverTheGrid();
    const HeadBlocks blocks = headBlocks(book.layout);
    progress.procNo = 6;
    xl::Rect titleBlock = pasteTitle(book, sheet, options, blocks, header.titleColumn);
    progress.procNo = 7;
    progress.procNo = 8;
    progressBox(sheet, blocks);
    progress.procNo = 9;
    guidanceBlock(book, sheet, options, blocks);
    std::vector<xl::Rect> printed{titleBlock, placed(blocks.guidance, {6, 3})};
    std::vector<xl::Rect> names, principals;
    // The three-page chart pastes its principals' block whatever the head-table switch says and
    // leaves the switch as it stands.
    const bool headTable =
        joined ? tables::headTableSwitch(book.sheet(binding::names::kTblZokusei), book.banquetMode)
               : headTableDrawn(book);
    progress.procNo = 10;
    if (headTable || joined) {
        principals = headTableBlock(book, sheet, options, blocks, header.headColumn);
        names = principals;
        printed.push_back(placed(blocks.principals, {6, header.headColumn}));
    }
    // The packing measured the head blocks before they stood, by their rows then, a name's line
    // and the title's: their guidance lines and the principals' names written down their rows
    // take more (404 points where it counted 333), and a grid it chose for a page may then need
    // more than any page. Where a page held the grid so measured, the head's rows are made as
    // high as their texts need (as every text's rows are below) and the grid measured again under
    // them; where no page then holds it, the grid is packed again under them, and taken where a
    // page then holds it (the head blocks moved over it); else the chart keeps the grid. A grid
    // that a page still holds is kept whatever page: the chart prints on it as before.
    if (packing.holdsAPage()) {
        fitRowsToText(sheet, shownTexts(sheet, printed));
        double headHeight = 0;
        for (int r = headArea.top; r < inputs->placement.firstRow; ++r)
            headHeight += sheet.rowHeight(r);
        if (pageHoldingGrid(sheet, book, arrangement, *inputs, options, headArea, packing.grid,
                            headHeight, form) >= packing.pages) {
            const ChartInputs chosen = *inputs;
            const std::vector<ColumnRun> chosenColumns =
                gridColumnRuns(sheet, arrangement, *inputs, headArea);
            setColumnRuns(sheet, columnsBeforePacking, 1);
            inputs->narrowDrawing = false;
            inputs->columnShifts.clear();
            inputs->rowShifts.clear();
            if (packGrid(sheet, book, arrangement, *inputs, options, headArea, form, headHeight)
                    .holdsAPage()) {
                closeUp();
                xl::Range oldTitle(sheet.cells(titleBlock.top, titleBlock.left).sheetHandle(),
                                   titleBlock);
                oldTitle.unmerge();
                oldTitle.clear();
                if (!principals.empty()) {
                    xl::Range oldHead(sheet.cells(6, header.headColumn).sheetHandle(),
                                      printed.back());
                    oldHead.unmerge();
                    oldHead.clear();
                }
                header = headerOverTheGrid();
                titleBlock = pasteTitle(book, sheet, options, blocks, header.titleColumn);
                progressBox(sheet, blocks);
                printed.front() = titleBlock;
                if (!principals.empty()) {
                    principals = headTableBlock(book, sheet, options, blocks, header.headColumn);
                    names = principals;
                    printed.back() = placed(blocks.principals, {6, header.headColumn});
                }
                fitRowsToText(sheet, shownTexts(sheet, printed));
            } else {
                *inputs = chosen;
                setColumnRuns(sheet, chosenColumns, 1);
            }
        }
    }
    const std::size_t headingBlocks = printed.size();

    // Tables: their blocks and seat lines first, then, with the rows as high as their texts need,
    // their drawings and copy marks.
    progress.procNo = 11;
    std::vector<ChartTable> plans;
    std::vector<xl::Rect> tableAreas;
    if (inputs) {
        const JoinedChartInputs joinedInputs{*arrangement.geometry, joinedHeader.layoutColumns};
        for (const PrintTable& table : arrangement.tables) {
            progress.tableNo = table.number;
            sheet.range(u"C3").setValue(texts::kChartProgress.toString() +
                                        QString::number(table.number));
            if (joined)
                plans.push_back(joinedChartTable(joinedInputs, table));
            else if (form == ChartForm::Sides)
                plans.push_back(sidesPlan(sheet, book, *inputs, options, chartTable(*inputs, table),
                                          sidesZoom));
            else
                plans.push_back(chartTable(*inputs, table));
            writeChartParts(book, sheet, plans.back(), options, form);
            collectNameLines(plans.back(), names);
            for (const ChartPart& part : plans.back().parts)
                tableAreas.push_back(part.area);
        }
    }
    printed.insert(printed.end(), tableAreas.begin(), tableAreas.end());
    if (form == ChartForm::Sides)
        setLatticeRows(sheet, plans, inputs->latticeRow);
    std::vector<ShownText> texts = shownTexts(sheet, printed);
    // The sides form's lines were merged over the rows their texts take at the readable scale.
    if (form == ChartForm::Sides) {
        std::set<std::pair<int, int>> held;
        for (const ChartTable& plan : plans)
            for (const ChartPart& part : plan.parts)
                for (const SeatLine& line : part.lines)
                    if (line.lastRow > line.cell.row)
                        held.insert({line.cell.row, line.cell.column});
        for (ShownText& t : texts)
            t.heldByItsRows = t.area.rowCount() > 1 && held.contains({t.area.top, t.area.left});
    }
    // LibreOffice fits a shrinking line into up to kNarrowerFitSlack less width than the page
    // fitting estimates. Allowed for in the choice of the scale on charts of more tables than one
    // page is meant for: on a chart of one page's tables, the names it moved to two lines took the
    // chart from one page to four or five; that chart allows for it once its scale is chosen
    // (allowForNarrowerFit, below), where that costs no page.
    if (int(arrangement.tables.size()) > kClosedUpTables)
        for (ShownText& t : texts)
            t.shrinkSlack = kNarrowerFitSlack;
    fitRowsToText(sheet, texts);
    // A principal's long name, stacked down its rows, shrinks from the planner's size until it
    // fits them: LibreOffice cuts stacked text at both ends rather than shrink it.
    for (const xl::Rect& name : principals)
        seatblocks::fitStackedText(sheet, name, sheet.cells(name.top, name.left).font().size());
    // The long texts take more lines before the drawings are placed over the rows.
    // A chart that no page of the planner's orientation holds, or whose blocks are taller than
    // its pages, may take the other orientation; the three-page chart only where its tables are
    // packed for one page, so that a chart of more keeps the pages of the grid it parts.
    const bool mayTurn = !joined || int(arrangement.tables.size()) <= kPackedJoinedTables;
    // A chart of one page's tables chooses its scale with the rows its tables' drawings reach,
    // placed after, counted: a drawing below its parts took a chart chosen for one page onto
    // several.
    if (!joined && !options.keepTableDrawings &&
        int(arrangement.tables.size()) <= kClosedUpTables) {
        const SheetPositions at(sheet);
        const SheetGrid grid(sheet);
        for (const ChartTable& plan : plans)
            if (const std::optional<xl::Rect> reach = drawingReach(book, at, grid, plan))
                printed.push_back(*reach);
    }
    std::vector<xl::Rect> textBlocks = printed;
    int readable = fitTextsToPaper(sheet, printed, texts, names, mayTurn);
    // A chart of one page's tables that no page holds so lowers the empty rows between its seat
    // lines where one page then holds it, or where it then takes fewer pages at its readable
    // scale, and its scale is chosen again; the three-page chart's too, whose blocks of five rows a
    // pair and of seats nobody takes left it on several pages.
    const bool mayLower =
        int(arrangement.tables.size()) <= (joined ? kPackedJoinedTables : kClosedUpTables) &&
        !tableAreas.empty();
    if (const std::size_t pagesBefore =
            mayLower ? planOnPaper(sheet, textBlocks, readable, mayTurn).pages.size() : 1;
        pagesBefore > 1) {
        const xl::Rect tables = boundsOf(tableAreas);
        const std::vector<std::pair<int, double>> lowered =
            lowerTextlessRows(sheet, tables.top, tables.bottom, texts, kLoweredRow);
        if (onePageZoom(sheet, printed, texts, names, mayTurn) ||
            planOnPaper(sheet, textBlocks, readable, mayTurn).pages.size() < pagesBefore) {
            readable = fitTextsToPaper(sheet, printed, texts, names, mayTurn);
        } else {
            for (const auto& [row, height] : lowered)
                sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(height);
        }
    }
    // The lines that took their lines allowing for the narrower fit, which break in its room.
    std::vector<xl::Rect> narrowerLines;
    if (!joined && int(arrangement.tables.size()) <= kClosedUpTables) {
        NarrowerFitResult narrower = allowForNarrowerFit(
            sheet, texts, names, readable,
            [&](int zoom) { return planOnPaper(sheet, textBlocks, zoom, mayTurn).pages.size(); },
            [&](const std::vector<ShownText>& allowing) {
                return fitTextsToPaper(sheet, printed, allowing, names, mayTurn);
            });
        readable = narrower.zoom;
        texts = std::move(narrower.texts);
        for (const ShownText& t : texts)
            if (t.shrinkSlack > 1)
                narrowerLines.push_back(t.area);
    }
    // The three-page chart carries no copy mark.
    const bool marks = options.copyGuard && !joined;
    // The head marks under a title's block: left and right of the principals' block, clear of
    // the guidance block.
    const auto headMarks = [&](const xl::Rect& titleArea, int headColumn) {
        std::vector<MarkBox> boxes;
        const int principalsRight = headColumn + blocks.principals.columnCount();
        const int left = std::max(titleArea.left, kGuidanceRightColumn + 1);
        if (marks && left < headColumn)
            boxes.push_back(headMarkBox(sheet, left, headColumn - 1));
        if (marks && principalsRight <= titleArea.right)
            boxes.push_back(headMarkBox(sheet, principalsRight, titleArea.right));
        return boxes;
    };
    std::vector<MarkBox> markBoxes;
    // The drawings and marks change no row or column: the cells' places are measured once.
    const SheetPositions positions(sheet);
    for (const ChartTable& plan : plans) {
        progress.tableNo = plan.number;
        if (plan.parts.empty() || options.keepTableDrawings)
            continue;
        if (!tableDrawing(book, sheet, positions, plan, callbacks))
            continue;
        if (!joined)
            fitDrawingToItsColumns(sheet, positions, plan);
        if (marks)
            markBoxes.push_back(tableMarkBox(sheet, positions, plan));
    }
    const SheetGrid grid(sheet);
    const auto cellsOf = [&](const MarkBox& box) {
        return grid.cellsUnder(box.left, box.top, box.width, box.height);
    };
    // Every drawing prints whole with its block.
    std::vector<xl::Rect> drawings;
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        const xl::drawing::Shape shape = sheet.shapes().item(i);
        if (shape.name().startsWith(texts::kDrawingPrefix)) {
            const PageBox box = printedBox(shape);
            drawings.push_back(
                grid.cellsUnder(box.left, box.top, box.right - box.left, box.bottom - box.top));
        }
    }
    std::vector<xl::Rect> drawn = drawings;
    for (const MarkBox& box : markBoxes)
        drawn.push_back(cellsOf(box));
    const auto headMarkCells = [&](const xl::Rect& titleArea, int headColumn) {
        std::vector<xl::Rect> cells;
        for (const MarkBox& box : headMarks(titleArea, headColumn))
            cells.push_back(cellsOf(box));
        return cells;
    };
    // A chart of several pages without a head table whose title, centred over its grid, stands
    // on none of page 1 (a chart of up to 15 tables that no page holds) stands it over the grid's
    // first columns, as a larger chart does, where it so takes no more pages.
    if (!joined && !headTable) {
        const ChartHeader left = chartHeader(2, 2, {});
        const auto planWith = [&](const xl::Rect& titleArea, int headColumn) {
            std::vector<xl::Rect> all = printed;
            all.front() = titleArea;
            const std::vector<xl::Rect> marked = headMarkCells(titleArea, headColumn);
            all.insert(all.end(), marked.begin(), marked.end());
            all.insert(all.end(), drawn.begin(), drawn.end());
            return planOnPaper(sheet, all, readable, mayTurn);
        };
        const xl::Rect moved = placed(blocks.title, {3, left.titleColumn});
        const PagePlan before = planWith(titleBlock, header.headColumn);
        if (before.pages.size() > 1 && !before.pages.front().contains(titleBlock) &&
            titleBlock.left != moved.left) {
            const PagePlan after = planWith(moved, left.headColumn);
            if (after.pages.size() <= before.pages.size() && after.pages.front().contains(moved)) {
                xl::Range old = sheet.range(sheet.cells(titleBlock.top, titleBlock.left),
                                            sheet.cells(titleBlock.bottom, titleBlock.right));
                old.unmerge();
                old.clear();
                pasteTitle(book, sheet, options, blocks, moved.left);
                header.titleColumn = left.titleColumn;
                header.headColumn = left.headColumn;
                printed.front() = moved;
                textBlocks.front() = moved;
                for (ShownText& t : texts)
                    if (t.area == titleBlock)
                        t.area = moved;
                titleBlock = moved;
            }
        }
    }
    // The title of a chart of several pages ends within the first tables' page where it would
    // otherwise hold the heading alone, the head marks beside the head table with it.
    if (!joined)
        titleBlock = titleOnFirstTablesPage(
            book, sheet, {printed, textBlocks, texts, headingBlocks}, drawn,
            [&](const xl::Rect& titleArea) { return headMarkCells(titleArea, header.headColumn); },
            readable, mayTurn);
    const std::vector<MarkBox> heads = headMarks(titleBlock, header.headColumn);
    markBoxes.insert(markBoxes.begin(), heads.begin(), heads.end());
    for (const MarkBox& box : markBoxes) {
        drawWatermark(sheet, box);
        printed.push_back(cellsOf(box));
    }
    progress.tableNo = arrangement.tableCount + 1;
    sheet.range(QString::fromUtf16(blocks.progressBox)).clearContents();
    printed.insert(printed.end(), drawings.begin(), drawings.end());
    // The drawings and copy marks may reach past the blocks' rows: a chart whose blocks fit one
    // page chooses its scale again with them, so that they do not push it onto several pages at
    // the scale chosen for one.
    if (planOnPaper(sheet, textBlocks, readable, mayTurn).pages.size() == 1 &&
        planOnPaper(sheet, printed, readable, mayTurn).pages.size() > 1)
        readable = fitTextsToPaper(sheet, printed, texts, names, mayTurn);
    // The pages keep from printing tables nobody sits at alone: the guests' names they list.
    std::vector<xl::Rect> listed;
    {
        std::set<std::pair<int, int>> shown;
        for (const ShownText& t : texts)
            shown.insert({t.area.top, t.area.left});
        for (const ChartTable& plan : plans) {
            std::vector<xl::Rect> lines;
            collectNameLines(plan, lines);
            for (const xl::Rect& line : lines)
                if (shown.contains({line.top, line.left}))
                    listed.push_back(line);
        }
    }
    // A chart of one page spreads over it. One of several pages whose first page does not hold
    // the title names its event in every page's header, which the page's top margin makes room
    // for.
    PagePlan pages = layOnPaper(sheet, printed, readable, true, mayTurn, listed);
    const bool titleInHeader = pages.pages.size() > 1 && !pages.pages.front().contains(titleBlock);
    if (titleInHeader) {
        roomForHeader(sheet, pages.zoom);
        pages = layOnPaper(sheet, printed, readable, true, mayTurn, listed);
    }
    // Kept drawings stand where they stood: the sheet is laid out as the one it replaces.
    if (fresh.previous() && options.keepTableDrawings)
        keepDrawings(*fresh.previous(), sheet);
    // The guests' names that their cells wrap break at their blanks, not inside the name.
    std::vector<xl::Rect> nameLines;
    for (const ChartTable& plan : plans)
        collectNameLines(plan, nameLines);
    breakWrappedNameLines(sheet, nameLines, narrowerLines);
    // Kept drawings keep the places the planner gave them.
    if (!options.keepTableDrawings)
        keepDrawingsOnTheirPages(sheet, plans, pages);
    raiseLabelsToScale(sheet, plans, pages, !options.keepTableDrawings);
    keepMarksOnTheirPages(sheet, pages);
    if (titleInHeader)
        titleOnEveryPage(sheet, sheet.cells(3, header.titleColumn).text(), pages.zoom);
    // The three-page chart stays open to the planner's edits.
    if (!joined)
        protectChart(book, sheet);
    return pages.pages.size();
}

// The cells a one-page chart prints: its print area, or the cells it uses where it has none.
xl::Rect printedArea(xl::Worksheet& sheet) {
    const QString area = xl::printAreaOf(sheet);
    return area.isEmpty() ? sheet.usedRange().rect() : sheet.range(area).rect();
}

// The lattices a sides chart tries (buildChart).
constexpr int kLatticeTries = 3;

// Whether a chart may take the sides form: one of up to one page's tables on the standard grid,
// its drawings placed anew.
bool maySideTheChart(const PrintBook& book, const Arrangement& arrangement,
                     const BuildOptions& options) {
    return kSidesFormTaken && !book.layout.joinsPages && arrangement.geometry &&
           int(arrangement.tables.size()) <= kClosedUpTables && !options.keepTableDrawings;
}

} // namespace

void buildChart(const PrintBook& book, const Arrangement& given, const BuildOptions& options,
                BuildProgress& progress, const ChartCallbacks& callbacks) {
    FreshSheet fresh(book, book.layout.chartSheet, options);
    const std::size_t pages =
        layChart(book, given, options, progress, callbacks, fresh, ChartForm::Template);
    // A chart that no page holds in the template's form takes the sides form where one page then
    // holds it and LibreOffice prints every row of that page; where it does not, the sides form
    // with its seats on one line, where their blocks' widths allow; else it keeps the template's
    // form, and the names it defined.
    if (pages > 1 && maySideTheChart(book, given, options)) {
        const KeptNames names(book);
        // The sheet laid out and dropped takes its cell formats with it: the book saves the
        // formats it saved before the sides form was tried.
        xl::StyleTable& styles = book.edited->styles();
        const xl::StyleTable::Extent formats = styles.extent();
        for (const bool seatsOnOneLine : {false, true}) {
            if (seatsOnOneLine && !kSeatsOnOneLineTaken)
                break;
            // Up to three lattices, finest first: a one-page sides chart whose rows run past what
            // LibreOffice prints on a page is laid out again on coarser rows; one of several
            // pages ends the tries.
            double row = kLatticeRow;
            for (int attempt = 0; attempt < kLatticeTries; ++attempt) {
                std::size_t sidesPages = 0;
                xl::Rect area;
                {
                    FreshSheet sides(book, book.layout.chartSheet, options);
                    sidesPages = layChart(book, given, options, progress, callbacks, sides,
                                          ChartForm::Sides, row, seatsOnOneLine);
                    area = printedArea(sides.sheet());
                    if (sidesPages == 1 && printsEveryRow(area)) {
                        sides.replace();
                        showFinished(sides.sheet(), u"B2");
                        return;
                    }
                }
                names.restore();
                styles.dropSince(formats);
                if (sidesPages > 1)
                    break;
                row = coarserLatticeRow(row, area.rowCount());
            }
        }
    }
    fresh.replace();
    showFinished(fresh.sheet(), u"B2");
}

void protectChart(const PrintBook& book, xl::Worksheet& sheet) {
    xl::ProtectOptions protect;
    protect.password = book.seatInputPassword;
    protect.userInterfaceOnly = true;
    protect.allowFormattingCells = true;
    protect.allowFormattingColumns = true;
    protect.allowFormattingRows = true;
    sheet.protect(protect);
}

} // namespace printsheets
