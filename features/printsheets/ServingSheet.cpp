#include "features/printsheets/ServingSheet.h"

#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/GridPlaces.h"
#include "features/printsheets/PrintPages.h"
#include "features/printsheets/PrintTexts.h"
#include "features/printsheets/ServingBlocks.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/PrintTemplates.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Constants.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

xl::Range area(xl::Worksheet& sheet, int top, int left, int bottom, int right) {
    return sheet.range(sheet.cells(top, left), sheet.cells(bottom, right));
}

void thin(const xl::Range& range, xl::BorderIndex edge) {
    xl::RangeBorder border = range.borders(edge);
    border.setLineStyle(xl::LineStyle::Continuous);
    border.setWeight(xl::BorderWeight::Thin);
    border.setColorIndex(xl::xlAutomatic);
}

void sheetLook(xl::Worksheet& sheet) {
    for (auto [columns, width, size] : {std::tuple{u"A:A", 3.0, 18.0}, {u"B:IV", 8.0, 14.0}}) {
        xl::Range range = sheet.columns(QStringView(columns));
        range.setColumnWidth(width);
        xl::RangeFont font = range.font();
        font.setName(u"ＭＳ Ｐ明朝"_s);
        font.setSize(size);
        font.setColorIndex(xl::xlAutomatic);
    }
    sheet.rows(1).setRowHeight(20);
    sheet.rows(u"2:3000").setRowHeight(17.25);
}

void header(const PrintBook& book, xl::Worksheet& sheet) {
    for (int row = 3; row <= 7; ++row) {
        xl::Range merged = area(sheet, row, 4, row, 6);
        merged.merge();
        merged.setHorizontalAlignment(xl::HAlign::Center);
        merged.setVerticalAlignment(xl::VAlign::Center);
    }
    xl::Worksheet& first = book.sheet1();
    const DateChoice date =
        servingDate(first.range(u"D12").value().isEmpty(), first.range(u"D15").value().isEmpty());
    sheet.range(u"B3").setValue(date.label);
    sheet.range(u"D3").setFormula(date.formula);
    const QString setting = book.sheet(binding::names::kShikijo).range(u"D77").value().toString();
    sheet.range(u"D3").setNumberFormatLocal(dateFormatFor(setting));
    sheet.range(u"B4").setValue(u"挙式時間："_s);
    sheet.range(u"D4").setFormula(
        u"=IF(挙式時間<>\"\",挙式時間 & \"時\",\"\") & IF(挙式分<>\"\",\" \" & 挙式分 & \"分\",\"\")"_s);
    sheet.range(u"B5").setValue(u"挙式会場："_s);
    sheet.range(u"D5").setFormula(u"=IF(挙式会場=\"\",\"\",挙式会場)"_s);
    sheet.range(u"B6").setValue(u"披露宴時間："_s);
    sheet.range(u"D6").setFormula(
        u"=IF(披露宴時間<>\"\",披露宴時間 & \"時\",\"\") & IF(披露宴分<>\"\",\" \" & 披露宴分 & \"分\",\"\")"_s);
    sheet.range(u"B7").setValue(u"披露宴会場："_s);
    sheet.range(u"D7").setFormula(u"=IF(披露宴会場=\"\",\"\",披露宴会場)"_s);
}

void headTable(const PrintBook& book, xl::Worksheet& sheet) {
    pasteTemplate(book, seatblocks::printtemplates::servingHeadTable(), sheet, {3, 8}, true);
    sheet.range(u"I3").setValue(u"料理"_s);
    sheet.range(u"J3").setValue(u"引出物"_s);
    sheet.range(u"H4").setValue(u"新郎"_s);
    sheet.range(u"H5").setValue(u"新婦"_s);
    sheet.range(u"H6").setFormulaR1C1(u"=IF(RC[2]=\"　\",\"\",媒酌人表記 & \"人\")"_s);
    sheet.range(u"H7").setFormulaR1C1(u"=IF(RC[2]=\"　\",\"\",\"令夫人\")"_s);
    // Row 12 of the head-table block: the dish and gift of each principal.
    const int columns[4][2] = {{8, 9}, {15, 16}, {4, 5}, {19, 20}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            const QString index = u"INDEX(高砂,12,%1)"_s.arg(columns[i][j]);
            sheet.cells(4 + i, 9 + j).setFormula(u"=IF(ISERROR(%1),\"\",%1)"_s.arg(index));
        }
    }
}

void totals(xl::Worksheet& sheet) {
    xl::Range block = sheet.range(u"L4:W7");
    for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                 xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight})
        thin(block, edge);
    for (xl::BorderIndex inside :
         {xl::BorderIndex::InsideVertical, xl::BorderIndex::InsideHorizontal}) {
        xl::RangeBorder border = block.borders(inside);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Hairline);
        border.setColorIndex(xl::xlAutomatic);
    }
    thin(sheet.range(u"L4:L7"), xl::BorderIndex::EdgeRight);
    thin(sheet.range(u"W4:W7"), xl::BorderIndex::EdgeLeft);
    thin(sheet.range(u"L5:W5"), xl::BorderIndex::EdgeBottom);
    block.setHorizontalAlignment(xl::HAlign::Center);
    block.setVerticalAlignment(xl::VAlign::Center);
    block.setNumberFormat(u"#"_s);
    sheet.range(u"L4").setValue(u"料理"_s);
    sheet.range(u"L5").setValue(u"計"_s);
    sheet.range(u"L6").setValue(u"引出物"_s);
    sheet.range(u"L7").setValue(u"計"_s);
    for (int n = 1; n <= 10; ++n) {
        sheet.cells(4, n + 12).setFormulaR1C1(summaryLink(false, n, 20));
        sheet.cells(5, n + 12).setFormulaR1C1(summaryLink(false, n, 21));
        sheet.cells(6, n + 12).setFormulaR1C1(summaryLink(true, n, 20));
        sheet.cells(7, n + 12).setFormulaR1C1(summaryLink(true, n, 21));
    }
    sheet.range(u"W4").setValue(u"合計"_s);
    sheet.range(u"W5").setFormulaR1C1(u"=SUM(RC[-10]:RC[-1])"_s);
    sheet.range(u"W6").setValue(u"合計"_s);
    sheet.range(u"W7").setFormulaR1C1(u"=SUM(RC[-10]:RC[-1])"_s);
}

// The rows and columns of the header, from the title to the note.
constexpr xl::Rect kHeaderArea{1, 1, 9, 23}; // A1:W9

// A table's first part's top-left cell in a build and the index of its block among the build's
// printed blocks.
struct PlacedTable {
    int number = 0;
    xl::CellPos origin;
    std::size_t printed = 0;
};

// The headings of a part's columns and its cells' formulas.
void writeHeadingsAndFormulas(xl::Worksheet& sheet, const ServingPart& part) {
    const int r = part.origin.row;
    const int c = part.origin.column;
    sheet.cells(r, c).setValue(u"料理"_s);
    sheet.cells(r, c + 1).setValue(u"引出物"_s);
    sheet.cells(r, c + 3).setValue(u"引出物"_s);
    sheet.cells(r, c + 4).setValue(u"料理"_s);
    for (const CellFormula& cell : part.cells)
        sheet.cells(cell.cell.row, cell.cell.column).setFormulaR1C1(cell.formulaR1C1);
}

// What a part written with its formats only still lacks: the template's formulas, the headings
// and the seat cells' formulas.
void writePartContents(const PrintBook& book, xl::Worksheet& sheet, const ServingPart& part) {
    xl::ProtectOptions options;
    options.password = book.templatesPassword;
    options.userInterfaceOnly = true;
    book.kanri->protect(options);
    book.kanri->setVisible(xl::SheetVisibility::Visible);
    xl::Range(book.kanri, part.source).copy();
    book.kanri->setVisible(xl::SheetVisibility::Hidden);
    sheet.cells(part.origin.row, part.origin.column).pasteSpecial(xl::PasteType::Formulas);
    writeHeadingsAndFormulas(sheet, part);
}

// Whether a part's template covers exactly the part's cells: then every cell the part writes lies
// in its table's block.
bool templateFitsPart(const ServingPart& part) {
    return part.source.rowCount() == part.lastRow - part.origin.row + 1 &&
           part.source.columnCount() == 5;
}

// The sheet's blocks as they are written: what they print, their parts, their name cells and
// where each table stands.
struct WrittenBlocks {
    std::vector<xl::Rect> printed; // what a page edge never cuts
    std::vector<xl::Rect> parts;   // the tables' blocks, a table linked across by its parts
    std::vector<xl::Rect> names;   // the guests' name cells
    std::vector<PlacedTable> tables;
    bool templatesFit = true; // every part's template covers its cells exactly
};

// A table's blocks, as they will be written: what they print, their parts, their name cells.
void addBlocks(const ServingTable& plan, const ServingInputs& inputs, WrittenBlocks& written) {
    // A table of several parts is one block with its frame: no page edge parts them.
    std::vector<xl::Rect> extent;
    for (const ServingPart& part : plan.parts) {
        extent.push_back(
            {part.origin.row, part.origin.column, part.lastRow, part.origin.column + 4});
        written.parts.push_back(extent.back());
        written.templatesFit = written.templatesFit && templateFitsPart(part);
    }
    if (plan.frame.top > 0)
        extent.push_back(plan.frame);
    if (!extent.empty()) {
        written.printed.push_back(boundsOf(extent));
        written.tables.push_back(
            {plan.number, plan.parts.front().origin, written.printed.size() - 1});
    }
    for (const ServingPart& part : plan.parts) {
        if (!inputs.withNames)
            continue;
        for (int row = part.origin.row + 2; row <= part.lastRow; row += 2) {
            written.names.push_back({row, part.origin.column, row, part.origin.column + 1});
            written.names.push_back({row, part.origin.column + 3, row, part.origin.column + 4});
        }
    }
}

// A table's blocks, with their contents or (`contents` off) their formats only.
void writeTable(const PrintBook& book, xl::Worksheet& sheet, const ServingTable& plan,
                bool contents) {
    // The progress line is text as it stands: as typed input it read as text all the same, after
    // a search for a number or a date in it at every table.
    sheet.range(u"A1").setLiteral(texts::kServingProgress.toString() +
                                  QString::number(plan.number));
    for (const ServingPart& part : plan.parts) {
        pasteTemplate(book, part.source, sheet, part.origin, !contents);
        xl::Range pasted =
            area(sheet, part.origin.row, part.origin.column, part.lastRow, part.origin.column + 4);
        thin(pasted, xl::BorderIndex::EdgeBottom);
        pasted.setLocked(true);
        pasted.setFormulaHidden(true);
        if (contents)
            writeHeadingsAndFormulas(sheet, part);
    }
    if (plan.frame.top > 0) {
        const xl::Range frame =
            area(sheet, plan.frame.top, plan.frame.left, plan.frame.bottom, plan.frame.right);
        for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                     xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight})
            thin(frame, edge);
    }
}

// Whether no two blocks share a cell.
bool apart(std::vector<xl::Rect> blocks) {
    std::sort(blocks.begin(), blocks.end(),
              [](const xl::Rect& a, const xl::Rect& b) { return a.top < b.top; });
    for (auto a = blocks.begin(); a != blocks.end(); ++a)
        for (auto b = a + 1; b != blocks.end() && b->top <= a->bottom; ++b)
            if (a->intersects(*b))
                return false;
    return true;
}

// The grid columns of blocks side by side that one page of the sheet's paper holds at `zoom`
// (an unknown paper counts as A4); one at least.
int columnsAcrossPage(xl::Worksheet& sheet, int zoom) {
    const xl::PageSetup setup = sheet.pageSetup();
    const printing::PrintedPage page = printing::printedPage(setup).value_or(
        printing::printedPage(setup, *printing::paperSides(xl::paper::kA4)));
    const double room = page.width * 100 / std::clamp(zoom, 10, 100);
    int across = 1;
    double width = 0;
    int through = 0;
    for (int columns = 1;; ++columns) {
        for (const int last = servingColumnsThrough(columns); through < last;)
            width += printing::printedColumnWidth(sheet, ++through);
        if (width > room)
            return across;
        across = columns;
    }
}

// Cells looked up by their row and column: a sheet's texts are matched against the blocks' cells
// once each, not each against every block.
class CellSet {
public:
    void insert(int row, int column) { cells_.insert(key(row, column)); }
    bool contains(int row, int column) const { return cells_.contains(key(row, column)); }

private:
    static std::int64_t key(int row, int column) { return std::int64_t(row) << 20 | column; }
    std::unordered_set<std::int64_t> cells_;
};

bool samePlaces(const std::vector<PrintTable>& a, const std::vector<PrintTable>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const PrintTable& x, const PrintTable& y) {
                          return x.place.row == y.place.row && x.place.column == y.place.column &&
                                 x.place.shifted == y.place.shifted;
                      });
}

// The sheet with its header and its tables' blocks at `places`, not yet laid on paper. A sheet
// made only to count its pages holds its blocks' formats and not their contents (`places` kept to
// write them, should it be kept); its texts are those of another sheet's blocks.
struct ServingBuild : WrittenBlocks {
    std::unique_ptr<FreshSheet> fresh;
    std::vector<ShownText> texts;
    CellSet nameCells; // the top-left cells of `names`, looked up for every text
    // One a text: where it is a name's line, the width of the name in ems (nameOf), measured once
    // for the scales and sizes weighed after.
    std::vector<double> nameEms;
    bool contentsWritten = true;
    // The tables and the blocks' inputs to make their formulas from, should the sheet be kept:
    // a sheet made only to count its pages plans its blocks' places alone.
    std::vector<PrintTable> places;
    std::optional<ServingInputs> inputs;
};

// A name cell's line is the guest's name, two blanks and the title: the name, which a line must
// hold whole.
QString nameOf(const QString& line) {
    return line.section(u"  "_s, 0, 0).trimmed();
}

bool isName(const ServingBuild& build, const ShownText& t) {
    return build.nameCells.contains(t.area.top, t.area.left);
}

// An application fits a line to its cells by measures of its own, up to an eighth narrower than
// the estimate: a name keeps that much room.
constexpr double kShrinkingSlack = 1.12;
// A wrapped text takes this much more width than its characters, for the places a line may not
// break at.
constexpr double kServingWrapSlack = 1.15;

// The size a name cell's font takes for the name to fit its first line whole.
double wholeNameSize(const ServingBuild& build, std::size_t text) {
    const ShownText& t = build.texts[text];
    const double fits =
        oneLineSizeOfEms(build.fresh->sheet(), t.area, build.nameEms[text]) / kShrinkingSlack;
    return std::floor(std::min(t.size, fits) * 2) / 2;
}

// The scale from which every guest's name reads whole on one line at the size names print at
// least at.
int wholeNamesZoom(const ServingBuild& build) {
    double zoom = 10;
    for (std::size_t i = 0; i < build.texts.size(); ++i)
        if (isName(build, build.texts[i]))
            zoom = std::max(zoom, 100 * kSizeMargin * printing::kSmallestNamePoints /
                                      wholeNameSize(build, i));
    return std::min(100, int(std::ceil(zoom - 1e-9)));
}

// The smallest scale the sheet prints at: its texts may take more lines, its names read whole.
int lowestZoom(const ServingBuild& build) {
    return std::max(lowestReadableZoom(build.fresh->sheet(), build.texts, build.names),
                    wholeNamesZoom(build));
}

// A name cell set to take more lines breaks after the name: its font no larger than the name's
// first line holds. One whose line would shrink below the least size at `zoom` takes two lines,
// the name on the first, where the name alone reads larger so. Returns whether a name cell then
// takes more lines.
bool keepNamesWhole(const ServingBuild& build, int zoom) {
    xl::Worksheet& sheet = build.fresh->sheet();
    const double least = kSizeMargin * printing::kSmallestNamePoints * 100 / zoom;
    bool wraps = false;
    for (std::size_t i = 0; i < build.texts.size(); ++i) {
        const ShownText& t = build.texts[i];
        if (!isName(build, t))
            continue;
        xl::Range cell = sheet.cells(t.area.top, t.area.left);
        const double size = wholeNameSize(build, i);
        if (cell.wrapText()) {
            if (cell.font().size() > size)
                cell.font().setSize(size);
            wraps = true;
            continue;
        }
        const double shrunk =
            std::min(t.size, oneLineSize(sheet, t.area, t.text) / kShrinkingSlack);
        if (shrunk >= least || size <= shrunk)
            continue;
        cell.setShrinkToFit(false);
        cell.setWrapText(true);
        cell.font().setSize(size);
        wraps = true;
        const double twoLines = std::ceil(size * 1.4 * 2 * 4) / 4;
        if (sheet.rowHeight(t.area.top) < twoLines)
            sheet.rows(u"%1:%1"_s.arg(t.area.top)).setRowHeight(twoLines);
    }
    return wraps;
}

// The texts of `to`'s table blocks, each table's those of its block in `from` moved to where it
// stands in `to`: a table's block shows the same texts wherever it stands (its cells read the
// table's own cells and "7.集計表" through names). nullopt where a block of either sheet may hold
// another's cells, or a table of `to` has no block in `from` or more than one.
std::optional<std::vector<ShownText>> movedTexts(const ServingBuild& from, const ServingBuild& to) {
    if (!from.templatesFit || !to.templatesFit || !apart(from.printed) || !apart(to.printed))
        return std::nullopt;
    // The texts of each block of `from`: shownTexts gives them block by block.
    std::vector<std::pair<std::size_t, std::size_t>> ofBlock(from.printed.size(), {0, 0});
    std::size_t block = 0;
    for (std::size_t i = 0; i < from.texts.size(); ++i) {
        const xl::Rect& a = from.texts[i].area;
        if (!from.printed[block].contains(a.top, a.left)) {
            ofBlock[block].second = i;
            while (++block < from.printed.size() && !from.printed[block].contains(a.top, a.left))
                ;
            if (block == from.printed.size())
                return std::nullopt;
            ofBlock[block].first = i;
        }
    }
    ofBlock[block].second = from.texts.size();
    std::unordered_map<int, const PlacedTable*> placed;
    for (const PlacedTable& t : from.tables)
        if (!placed.emplace(t.number, &t).second)
            return std::nullopt; // two blocks of one number: which moved where is not known
    std::vector<ShownText> texts;
    texts.reserve(from.texts.size());
    for (const PlacedTable& t : to.tables) {
        const auto there = placed.find(t.number);
        if (there == placed.end())
            return std::nullopt;
        const PlacedTable& f = *there->second;
        const int down = t.origin.row - f.origin.row;
        const int across = t.origin.column - f.origin.column;
        for (std::size_t i = ofBlock[f.printed].first; i < ofBlock[f.printed].second; ++i) {
            ShownText moved = from.texts[i];
            moved.area = {moved.area.top + down, moved.area.left + across, moved.area.bottom + down,
                          moved.area.right + across};
            texts.push_back(std::move(moved));
        }
    }
    return texts;
}

// Writes the contents of a sheet made with its blocks' formats only.
void writeContents(const PrintBook& book, BuildProgress& progress, ServingBuild& build) {
    if (build.contentsWritten)
        return;
    xl::Worksheet& sheet = build.fresh->sheet();
    const int after = progress.tableNo;
    for (const PrintTable& table : build.places) {
        progress.tableNo = table.number; // a failure tells the table it wrote
        for (const ServingPart& part : servingTable(*build.inputs, table).parts)
            writePartContents(book, sheet, part);
    }
    progress.tableNo = after;
    build.contentsWritten = true;
    build.places.clear();
}

// The sheet with its tables at `places`. With `shown`, a sheet whose texts its blocks show too,
// the blocks get their formats only where their texts can be taken from it.
ServingBuild servingBuild(const PrintBook& book, const Arrangement& arrangement,
                          const BuildOptions& options, BuildProgress& progress,
                          const std::vector<PrintTable>& places, const ServingBuild* shown) {
    ServingBuild build;
    build.fresh = std::make_unique<FreshSheet>(book, book.layout.servingSheet, options);
    xl::Worksheet& sheet = build.fresh->sheet();
    sheetLook(sheet);
    header(book, sheet);
    headTable(book, sheet);
    totals(sheet);
    sheet.range(u"C9").setValue(texts::kServingNote.toString());
    build.printed = {kHeaderArea};
    std::vector<ServingTable> plans;
    if (arrangement.geometry) {
        // A sheet whose texts another's blocks show may be written with its formats only: its
        // formulas are made once it is written whole.
        const ServingInputs inputs{*arrangement.geometry, options.withNames, !shown};
        plans.reserve(places.size());
        for (const PrintTable& table : places) {
            progress.tableNo = table.number;
            plans.push_back(servingTable(inputs, table));
            addBlocks(plans.back(), inputs, build);
        }
        build.inputs = inputs;
        build.inputs->formulas = true;
    }
    std::optional<std::vector<ShownText>> moved;
    if (shown)
        moved = movedTexts(*shown, build);
    build.contentsWritten = !moved;
    if (!moved && shown && arrangement.geometry) {
        for (std::size_t i = 0; i < plans.size(); ++i) {
            progress.tableNo = places[i].number;
            plans[i] = servingTable(*build.inputs, places[i]);
        }
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        progress.tableNo = places[i].number;
        writeTable(book, sheet, plans[i], build.contentsWritten);
    }
    progress.tableNo = arrangement.tableCount + 1;
    sheet.range(u"A1").setFormula(u"=タイトル３ & \"　（料理・引出物　配膳表）\""_s);
    if (moved) {
        if (build.inputs)
            build.places = places;
        build.texts = shownTexts(sheet, {kHeaderArea});
        build.texts.insert(build.texts.end(), std::make_move_iterator(moved->begin()),
                           std::make_move_iterator(moved->end()));
    } else {
        build.texts = shownTexts(sheet, build.printed);
    }
    for (const xl::Rect& n : build.names)
        build.nameCells.insert(n.top, n.left);
    build.nameEms.reserve(build.texts.size());
    for (const ShownText& t : build.texts)
        build.nameEms.push_back(isName(build, t) ? printing::textEms(nameOf(t.text)) : 0);
    return build;
}

// A table's name in its block's heading (the middle cell of the block's first row), which shrinks
// to fit its cell, takes more lines at the least size where one line would print smaller at
// `zoom`, its row as high as they need. Each character counts an em: LibreOffice gives a table
// name's digits and letters nearly an em each when it shrinks it ("竹10竹楓" at 5.6 points where
// half an em a digit gave 6.3).
void keepHeadingsReadable(const ServingBuild& build, int zoom) {
    xl::Worksheet& sheet = build.fresh->sheet();
    const double least = kSizeMargin * printing::kSmallestPrintedPoints * 100 / zoom;
    CellSet headings; // the middle cell of each block's first row
    for (auto b = build.printed.begin() + 1; b < build.printed.end(); ++b)
        headings.insert(b->top, b->left + 2);
    const auto isHeading = [&](const ShownText& t) {
        return headings.contains(t.area.top, t.area.left);
    };
    for (const ShownText& t : build.texts) {
        if (!t.shrinks || t.downwards || t.area.rowCount() != 1 || !isHeading(t))
            continue;
        xl::Range cell = sheet.cells(t.area.top, t.area.left);
        if (cell.wrapText())
            continue;
        const double room =
            oneLineSize(sheet, t.area, u"一"_s); // the cell's width, in ems of a point
        const double ems = double(t.text.size());
        if (std::min(t.size, room / ems) >= least)
            continue;
        const double size = std::min(t.size, std::ceil(least * 2) / 2);
        const int lines = int(std::ceil(ems * kServingWrapSlack * size / room));
        cell.setShrinkToFit(false);
        cell.setWrapText(true);
        cell.font().setSize(size);
        const double height = std::ceil(textLineHeight(size) * lines * 4) / 4;
        if (sheet.rowHeight(t.area.top) < height)
            sheet.rows(u"%1:%1"_s.arg(t.area.top)).setRowHeight(height);
    }
}

// A header text's width as LibreOffice prints it, in ems: a half-width character (a count's
// digit) a quarter wider than half an em, any other an em.
double printedEms(const QString& text) {
    double ems = 0;
    for (const QChar c : text)
        ems += c.unicode() < 0x2E80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.69 : 1;
    return ems;
}

// What a header cell keeps free of its width, in printed points.
constexpr double kHeaderCellPadding = 6;

// The printed width the header's texts in `column` need, in points at 100 % (0 where it shows
// nothing); nothing where a merged area reaches into the column (the header keeps its columns so).
std::optional<double> headerColumnNeed(xl::Worksheet& sheet, int column) {
    double need = 0;
    for (int row = kHeaderArea.top; row <= kHeaderArea.bottom; ++row) {
        const xl::Range cell = sheet.cells(row, column);
        if (cell.mergeArea().rect().columnCount() > 1)
            return std::nullopt;
        const QString text = cell.text().trimmed();
        if (!text.isEmpty())
            need = std::max(need, printedEms(text) * cell.font().size() + kHeaderCellPadding);
    }
    return need;
}

// Where the header is wider than a page at `zoom`, its columns that no table's block reaches
// (the totals' right-hand lines, where the tables stand in lines narrower than the header) take
// no more of the page than they need: those that show nothing (the lines of no dish or gift) are
// hidden, the others share what the page leaves, each as wide as its texts need at least. Else a
// page edge cut the header, its last columns printed on a page of their own.
void narrowHeaderToPage(const ServingBuild& build, int zoom) {
    xl::Worksheet& sheet = build.fresh->sheet();
    int tablesRight = 0;
    for (std::size_t i = 1; i < build.printed.size(); ++i)
        tablesRight = std::max(tablesRight, build.printed[i].right);
    const int first = std::max(tablesRight + 1, kHeaderArea.left + 1);
    if (first > kHeaderArea.right)
        return;
    const xl::PageSetup setup = sheet.pageSetup();
    const printing::PrintedPage page = printing::printedPage(setup).value_or(
        printing::printedPage(setup, *printing::paperSides(xl::paper::kA4)));
    const double pageWidth = page.width * 100 / std::clamp(zoom, 10, 100);
    double kept = 0;
    double whole = 0;
    std::vector<std::pair<int, double>> showing; // the columns narrowed and their needs
    std::vector<int> empty;
    for (int c = kHeaderArea.left; c <= kHeaderArea.right; ++c) {
        const double width = printing::printedColumnWidth(sheet, c);
        whole += width;
        const std::optional<double> need = c < first ? std::nullopt : headerColumnNeed(sheet, c);
        if (!need)
            kept += width;
        else if (*need > 0)
            showing.push_back({c, *need});
        else
            empty.push_back(c);
    }
    if (whole <= pageWidth)
        return;
    for (int c : empty)
        sheet.columns(u"%1:%1"_s.arg(xl::columnLetters(c))).setHidden(true);
    const double share = (pageWidth - kept) / double(std::max<std::size_t>(1, showing.size()));
    // Whole pixels: a need rounded up, the page's share down.
    const auto pixels = [](double printed, double (*round)(double)) {
        return int(round(printed / printing::kWiderColumns / xl::kPointsPerPixel));
    };
    for (const auto& [c, need] : showing) {
        const int wanted = std::max(pixels(need, std::ceil), pixels(share, std::floor));
        if (wanted < xl::columnWidthPixels(sheet.columnWidth(c)))
            sheet.columns(u"%1:%1"_s.arg(xl::columnLetters(c)))
                .setColumnWidth(xl::columnCharactersFromPixels(wanted));
    }
}

// The width a column between tables' blocks keeps at least, in pixels: the blocks stay apart.
constexpr int kLeastGapPixels = 12;

// Where a block (the header, a table linked across) is wider than a page at `zoom`, the columns
// within it that no table's block reaches (the gaps between the blocks) take no more of the page
// than the header's texts in them need, a few pixels at least: the block then prints whole where
// its blocks' own columns fit a page. Else a page edge cut it by a column, the column left on a
// page of its own.
void narrowGapsToPage(const ServingBuild& build, int zoom) {
    xl::Worksheet& sheet = build.fresh->sheet();
    const xl::PageSetup setup = sheet.pageSetup();
    const printing::PrintedPage page = printing::printedPage(setup).value_or(
        printing::printedPage(setup, *printing::paperSides(xl::paper::kA4)));
    const double pageWidth = page.width * 100 / std::clamp(zoom, 10, 100);
    const auto printedWidth = [&](const xl::Rect& block) {
        double width = 0;
        for (int c = block.left; c <= block.right; ++c)
            width += printing::printedColumnWidth(sheet, c);
        return width;
    };
    const auto isGap = [&](int column) {
        return std::none_of(build.parts.begin(), build.parts.end(), [&](const xl::Rect& part) {
            return part.left <= column && column <= part.right;
        });
    };
    std::vector<int> gaps;
    for (const xl::Rect& block : build.printed) {
        if (printedWidth(block) <= pageWidth)
            continue;
        for (int c = std::max(block.left, kHeaderArea.left + 1); c <= block.right; ++c)
            if (isGap(c) && std::find(gaps.begin(), gaps.end(), c) == gaps.end())
                gaps.push_back(c);
    }
    for (const int c : gaps) {
        const std::optional<double> need =
            c <= kHeaderArea.right ? headerColumnNeed(sheet, c) : std::optional<double>(0);
        if (!need)
            continue;
        const int wanted = std::max(
            kLeastGapPixels, int(std::ceil(*need / printing::kWiderColumns / xl::kPointsPerPixel)));
        if (wanted < xl::columnWidthPixels(sheet.columnWidth(c)))
            sheet.columns(u"%1:%1"_s.arg(xl::columnLetters(c)))
                .setColumnWidth(xl::columnCharactersFromPixels(wanted));
    }
}

// The title's line (A1) as far as its text reaches in print at `size` points, counted `slack`
// times as wide: a block of its own for the pages, so that a page edge through the header, wider
// than a page, parts it past the title's words.
xl::Rect titleLineAt(xl::Worksheet& sheet, double size, double slack) {
    const xl::Range cell = sheet.cells(kHeaderArea.top, kHeaderArea.left);
    const double need = printedEms(cell.text().trimmed()) * size * slack;
    int right = kHeaderArea.left;
    for (double reached = printing::printedColumnWidth(sheet, right);
         reached < need && right < kHeaderArea.right;)
        reached += printing::printedColumnWidth(sheet, ++right);
    return {kHeaderArea.top, kHeaderArea.left, kHeaderArea.top, right};
}

// The title's line at the title's size.
xl::Rect titleLine(xl::Worksheet& sheet) {
    return titleLineAt(sheet, sheet.cells(kHeaderArea.top, kHeaderArea.left).font().size(), 1);
}

// A sheet laid on paper: its pages and the scale they print at.
struct LaidOut {
    std::size_t pages = 0;
    bool headerWhole = false; // one page holds the header whole
    int zoom = 100;
    std::vector<xl::Rect> areas; // each page's print area

    // Fewer pages, or as many with the header whole where the other cuts it.
    bool betterThan(const LaidOut& other) const {
        return pages < other.pages || (pages == other.pages && headerWhole && !other.headerWhole);
    }
};

// Whether the first page of several holds the header alone: the first blocks below it fill the
// page after.
bool headerAlone(const PagePlan& plan) {
    return plan.pages.size() > 1 && plan.pages.front().bottom <= kHeaderArea.bottom;
}

// A title shrunk to end before a page edge keeps this share of its width clear of it: LibreOffice
// printed a title so measured into the column past its estimated end.
constexpr double kShrunkTitleSlack = 1.1;

// Whether a page of `plan` after the first holds the header's columns alone: a page edge cut the
// header and left its last columns beside no table.
bool headerColumnsAlone(const PagePlan& plan) {
    return std::any_of(plan.pages.begin() + std::min<std::ptrdiff_t>(1, plan.pages.size()),
                       plan.pages.end(),
                       [](const xl::Rect& page) { return page.bottom <= kHeaderArea.bottom; });
}

// Where a page holds the header's columns alone (the header wider than a page, the only cut that
// gives each of its pages a table standing within the title's line), the title takes the largest
// smaller size, down to the size that prints readably at `zoom`, at which its line ends before such
// a cut: the sheet then takes no more pages, none of them the header's columns alone, and no more
// of them the header alone. `blocks` ends with the title's line, set anew where the title takes a
// smaller size. Returns whether it did (else the title and `blocks` are as they were).
bool titleBeforeHeaderCut(xl::Worksheet& sheet, std::vector<xl::Rect>& blocks, int zoom,
                          const PagePlan& plan) {
    if (!headerColumnsAlone(plan))
        return false;
    const xl::Rect before = blocks.back();
    const double own = sheet.cells(kHeaderArea.top, kHeaderArea.left).font().size();
    const int least = int(std::ceil(kSizeMargin * printing::kSmallestPrintedPoints * 100 /
                                    std::clamp(zoom, 10, 100) * 2));
    // The sizes are weighed by the title's line alone: the title's cell is set once, to the one
    // kept.
    xl::Rect line = before;
    for (int half = int(std::ceil(own * 2)) - 1; half >= least; --half) {
        const xl::Rect shorter = titleLineAt(sheet, half / 2.0, kShrunkTitleSlack);
        if (shorter == line)
            continue;
        line = shorter;
        blocks.back() = line;
        const PagePlan tried = planOnPaper(sheet, blocks, zoom);
        if (tried.pages.size() <= plan.pages.size() && !headerColumnsAlone(tried) &&
            (!headerAlone(tried) || headerAlone(plan))) {
            sheet.cells(kHeaderArea.top, kHeaderArea.left).font().setSize(half / 2.0);
            return true;
        }
    }
    blocks.back() = before;
    return false;
}

// The height of two lines of a name at `size` (keepNamesWhole's).
double twoNameLines(double size) {
    return std::ceil(size * 1.4 * 2 * 4) / 4;
}

// The rows of the names set on two lines, each with the heights its other texts need, and the
// names' fonts and rows as they stand, to be given back.
class TwoLineNames {
public:
    explicit TwoLineNames(const ServingBuild& build)
        : sheet_(build.fresh->sheet()) {
        std::map<int, std::vector<const ShownText*>> byRow;
        for (const ShownText& t : build.texts)
            for (int row = t.area.top; row <= t.area.bottom; ++row)
                byRow[row].push_back(&t);
        for (const auto& [row, texts] : byRow) {
            Row r{row, sheet_.rowHeight(row), 0, {}};
            bool lowers = true;
            for (const ShownText* t : texts) {
                const xl::Range cell = sheet_.cells(t->area.top, t->area.left);
                const bool wraps = cell.wrapText();
                if (t->area.rowCount() != 1 || t->downwards || (wraps && !isName(build, *t))) {
                    lowers = false; // a row another text's lines decide keeps its height
                    break;
                }
                const double size = cell.font().size();
                if (wraps)
                    r.names.push_back({t->area.top, t->area.left, size});
                else
                    r.othersNeed = std::max(r.othersNeed, textLineHeight(size));
            }
            if (lowers && !r.names.empty())
                rows_.push_back(std::move(r));
        }
    }

    bool empty() const { return rows_.empty(); }

    // The largest size a name on two lines takes.
    double largest() const {
        double size = 0;
        for (const Row& r : rows_)
            for (const Name& n : r.names)
                size = std::max(size, n.size);
        return size;
    }

    // Every name on two lines at `size` at most, its row as high as its texts then need (never
    // higher than it was).
    void setAtMost(double size) {
        for (const Row& r : rows_) {
            double need = r.othersNeed;
            for (const Name& n : r.names) {
                const double s = std::min(n.size, size);
                sheet_.cells(n.row, n.column).font().setSize(s);
                need = std::max(need, twoNameLines(s));
            }
            sheet_.rows(u"%1:%1"_s.arg(r.row)).setRowHeight(std::min(r.height, need));
        }
    }

    // The names and rows as they were.
    void restore() {
        for (const Row& r : rows_) {
            for (const Name& n : r.names)
                sheet_.cells(n.row, n.column).font().setSize(n.size);
            sheet_.rows(u"%1:%1"_s.arg(r.row)).setRowHeight(r.height);
        }
    }

private:
    struct Name {
        int row = 0;
        int column = 0;
        double size = 0;
    };
    struct Row {
        int row = 0;
        double height = 0;
        double othersNeed = 0; // what the row's other texts need
        std::vector<Name> names;
    };
    xl::Worksheet& sheet_;
    std::vector<Row> rows_;
};

// Where the header stands alone on the first page, the first blocks filling the page after, the
// names set on two lines (at the size of the name's whole line, up to the cell's own) take the
// largest smaller size, no smaller than names print at least at `zoom`, at which the header
// shares its page with the blocks below it on no more pages: the header prints with the rows it
// heads. Returns whether the names took a smaller size (else the sheet is as it was).
bool headerWithFirstBlocks(const ServingBuild& build, const std::vector<xl::Rect>& blocks, int zoom,
                           std::size_t pages) {
    xl::Worksheet& sheet = build.fresh->sheet();
    TwoLineNames names(build);
    if (names.empty())
        return false;
    const double least =
        std::ceil(kSizeMargin * printing::kSmallestNamePoints * 100 / zoom * 2) / 2;
    const auto fits = [&](double size) {
        names.setAtMost(size);
        const PagePlan plan = planOnPaper(sheet, blocks, zoom);
        return !headerAlone(plan) && plan.pages.size() <= pages;
    };
    // Sizes in half points: the largest that fits, the least fitting first (none: nothing fits).
    int low = int(std::ceil(least * 2));
    int high = int(std::floor(names.largest() * 2)) - 1;
    if (high < low || !fits(low / 2.0)) {
        names.restore();
        return false;
    }
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle / 2.0))
            low = middle;
        else
            high = middle - 1;
    }
    names.setAtMost(low / 2.0);
    return true;
}

// The pages of `areas` that print no guest's name: the header's alone, or empty tables' blocks.
std::size_t namelessPages(const ServingBuild& build, const std::vector<xl::Rect>& areas) {
    std::vector<char> named(areas.size(), 0);
    std::size_t page = 0; // a name's page, most often the one of the name before
    for (const ShownText& t : build.texts) {
        if (!isName(build, t))
            continue;
        if (page >= areas.size() || !areas[page].contains(t.area.top, t.area.left)) {
            const auto on = std::find_if(areas.begin(), areas.end(), [&](const xl::Rect& area) {
                return area.contains(t.area.top, t.area.left);
            });
            if (on == areas.end())
                continue;
            page = std::size_t(on - areas.begin());
        }
        named[page] = 1;
    }
    return std::size_t(std::count(named.begin(), named.end(), 0));
}

// Lays the sheet on paper.
LaidOut layOut(const ServingBuild& build) {
    xl::Worksheet& sheet = build.fresh->sheet();
    fitRowsToText(sheet, build.texts);
    // Nothing is placed over the blocks after: the scale counts the pages as they print.
    const int zoom =
        std::max(fitTextsToPaper(sheet, build.printed, build.texts, build.names, false, true),
                 wholeNamesZoom(build));
    const bool namesOnTwoLines = keepNamesWhole(build, zoom);
    keepHeadingsReadable(build, zoom);
    narrowGapsToPage(build, zoom);
    narrowHeaderToPage(build, zoom);
    std::vector<xl::Rect> blocks = build.printed;
    blocks.push_back(titleLine(sheet));
    headingOnFirstBlocksPage(sheet, blocks, build.texts, zoom);
    PagePlan plan = layOnPaper(sheet, blocks, zoom);
    if (namesOnTwoLines && headerAlone(plan) &&
        headerWithFirstBlocks(build, blocks, zoom, plan.pages.size()))
        plan = layOnPaper(sheet, blocks, zoom);
    if (titleBeforeHeaderCut(sheet, blocks, zoom, plan))
        plan = layOnPaper(sheet, blocks, zoom);
    const bool whole = std::any_of(plan.pages.begin(), plan.pages.end(),
                                   [](const xl::Rect& page) { return page.contains(kHeaderArea); });
    return {plan.pages.size(), whole, plan.zoom, plan.pages};
}

} // namespace

void buildServing(const PrintBook& book, const Arrangement& arrangement,
                  const BuildOptions& options, BuildProgress& progress) {
    progress = {};
    const xl::ManualCalculation manual(book.sheet1().application());
    // The hall's grid closed up; and the tables in lines as wide as a page holds at the smallest
    // scale their texts read at, or, where the lines print at a larger scale that holds fewer of
    // their grid columns, in lines as wide as that. The one of fewest pages is kept, the hall's
    // picture where they take as many, unless a page edge cuts its header and not the lines', or
    // the lines print a guest's name on more of their pages.
    const std::vector<PrintTable> picture = closedUpPlaces(arrangement.tables);
    ServingBuild build = servingBuild(book, arrangement, options, progress, picture, nullptr);
    int across = columnsAcrossPage(build.fresh->sheet(), lowestZoom(build));
    LaidOut best = layOut(build);
    for (int tried = 0; best.pages > 1 && tried < 2; ++tried) {
        const std::vector<PrintTable> lines = placesInLines(arrangement.tables, across);
        if (samePlaces(lines, picture))
            break;
        // Its blocks show the texts of those built: it is written with their formats only, until
        // it is kept.
        ServingBuild inLines = servingBuild(book, arrangement, options, progress, lines, &build);
        const LaidOut laid = layOut(inLines);
        const int held = columnsAcrossPage(inLines.fresh->sheet(), laid.zoom);
        // As many pages either way: the form whose pages print a name on more of them.
        const bool asGood = laid.pages == best.pages && laid.headerWhole == best.headerWhole;
        if (laid.betterThan(best) ||
            (asGood && namelessPages(inLines, laid.areas) < namelessPages(build, best.areas))) {
            build = std::move(inLines);
            best = laid;
        }
        if (held >= across)
            break;
        across = held;
    }
    writeContents(book, progress, build);
    xl::Worksheet& sheet = build.fresh->sheet();
    xl::Range top = sheet.rows(u"1:9");
    top.setLocked(true);
    top.setFormulaHidden(true);
    xl::ProtectOptions protect;
    protect.password = book.seatInputPassword;
    protect.userInterfaceOnly = true;
    sheet.protect(protect);
    build.fresh->replace();
    showFinished(sheet, u"A1");
}

} // namespace printsheets
