/*
 * Rebuilds the seat-named sheet from scratch in one pass: what an earlier run left is removed,
 * then the title, guidance panel, head table and tables are laid down, and the print is fitted
 * last, since it measures the shapes and panel already there. Places come from workbook names on
 * the seat-input sheet, whose addresses are reused on the target sheet. Shape names tie the runs
 * together, because the clean-up recognises its shapes by name alone. Drawing the head table and
 * tables also records the smallest name font, which the print step reads when it picks its scale.
 */
#include "features/seatnamedlayout/SeatNamedDrawing.h"

#include "features/seatnamedlayout/NameBoxes.h"
#include "features/seatnamedlayout/SeatNamedTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/BlockGeometry.h"
#include "workbook/seatblocks/DrawingPrint.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/DrawnGroups.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace seatnamedlayout {

// The pointer this dereferences is a temporary, so the reference stays good for as long as the
// workbook itself keeps the sheet. Code that cannot count on a sheet being there asks hasSheet
// first.
xl::Worksheet& SeatNamedBook::sheet(QStringView name) const {
    return *edited->sheet(name.toString());
}

// The comparison is exact, upper and lower case included.
bool SeatNamedBook::hasSheet(QStringView name) const {
    for (const auto& s : edited->sheets()) {
        if (s->name() == name)
            return true;
    }
    return false;
}

// The number is that of the drawn group, not of the table: with a head table in group 1, table 1
// is drawn as SekijiTbl2. The three prefixes built here and below also stand in the pattern of
// isDrawingShape; a prefix changed in one place alone would leave old shapes on the sheet at the
// next run.
QString tableGroupName(int drawingNumber) {
    return u"SekijiTbl"_s + QString::number(drawingNumber);
}

QString leftBoxName(int drawingNumber) {
    return u"SekijiNameL"_s + QString::number(drawingNumber);
}

QString rightBoxName(int drawingNumber) {
    return u"SekijiNameR"_s + QString::number(drawingNumber);
}

namespace {

namespace d = xl::drawing;
namespace names = binding::names;

// The names of shapes double as the clean-up's list, and those of areas are looked up among the
// workbook's names, so neither can be reworded freely.
constexpr QStringView kMainTitle = u"MainTitle";
constexpr QStringView kHeadGroup = u"SekijiMainTbl";
constexpr QStringView kTitleArea = u"式名タイトル３";
constexpr QStringView kGuidanceArea = u"式ご案内";
constexpr QStringView kHeadTableBlock = u"高砂";
constexpr double kPrincipalBoxWidth = 170;
constexpr double kTableBoxWidth = 180;
constexpr double kNameBoxHeight = 50;

// The principal boxes' names, with the title, as the clean-up removes them.
constexpr QStringView kFixedShapes[] = {kMainTitle,    kHeadGroup,       u"ShinroName",
                                        u"ShinpuName", u"BaisyakuName1", u"BaisyakuName2"};

// Failures of the drawing's own checks leave by the same road as those of the workbook calls, so
// the handlers in draw() treat both alike.
[[noreturn]] void failDrawing(const QString& what) {
    xl::fail(xl::ErrorNumber::ApplicationDefined, what);
}

// The range a workbook name of "3.席次入力" refers to, or nothing when there is no such name.
std::optional<xl::Range> namedArea(const SeatNamedBook& book, QStringView name) {
    // A missing name is an ordinary answer, and each caller decides whether to define it, skip its
    // step or fail. An error raised while the name is resolved is not turned into that answer; it
    // goes on to the caller.
    xl::Name* found = book.edited->names().find(name.toString());
    if (!found)
        return std::nullopt;
    return found->refersToRange();
}

xl::CellPos topLeftOf(const xl::Range& range) {
    return {range.row(), range.column()};
}

// Places are computed from block corners and the offsets in the settings, so they can fall off the
// sheet. Row 0 or column 0 is refused here, before a shape is created for it.
xl::Range cellOn(xl::Worksheet& sheet, xl::CellPos cell) {
    if (cell.row < 1 || cell.column < 1)
        failDrawing(u"A place of the seat-named layout lies before the sheet's first cell"_s);
    return sheet.cells(cell.row, cell.column);
}

// A copy of a drawn group of "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" with its top-left corner at `cell`.
void pasteGroup(const SeatNamedBook& book, xl::Worksheet& target, int drawingNumber,
                xl::CellPos cell, const QString& name) {
    // The group is looked up by its drawing number, while the copy gets the caller's name, the one
    // the clean-up will search for. The cell gives just the position in points; the copy is not
    // tied to the cell's size.
    const d::Shape group =
        book.sheet(names::kLayout).shapes().item(tables::drawnGroupName(drawingNumber));
    const xl::Range at = cellOn(target, cell);
    target.shapes().paste(group.copy(), at.left(), at.top()).setName(name);
}

// The size is kept as the text of the window's box, so it is parsed at each use. Text that gives
// no size raises an error, which stops the step being drawn.
int pointsOf(const ui::FontBoxes& font) {
    const std::optional<int> points = fontPoints(font.size);
    if (!points)
        xl::fail(xl::ErrorNumber::TypeMismatch, u"The font size is no number"_s);
    return *points;
}

// The font is passed by value but stands for the text it was taken from: addNameBox hands over a
// temporary for a name run and relies on the change reaching the shape.
void applyBoxFont(d::Font font, const ui::FontBoxes& boxes) {
    font.setName(boxes.name);
    font.setSize(pointsOf(boxes));
    font.setFontStyle(boxes.style);
}

BoxFonts boxFontsOf(const Settings& settings) {
    return {pointsOf(settings.upperFont), pointsOf(settings.nameFont)};
}

// Works on its own copy of the settings, so the sizes fitted for one table do not carry over to
// the next, which starts again from the window's sizes. They go back to text because pointsOf
// reads them from there.
Settings withBoxFonts(Settings settings, const BoxFonts& fonts) {
    settings.upperFont.size = QString::number(fonts.upper);
    settings.nameFont.size = QString::number(fonts.name);
    return settings;
}

// A name box: font 1 over the whole text, font 2 over the name runs, no fill, a hidden outline
// and the size of its text. A box that cannot be finished is removed.
void addNameBox(xl::Worksheet& target, xl::CellPos cell, double width, const BoxText& box,
                const Settings& settings, const QString& name) {
    // The place is checked before the text box exists, so a bad place leaves nothing to remove.
    const xl::Range at = cellOn(target, cell);
    d::Shape shape = target.shapes().addTextbox(d::TextOrientation::Horizontal, at.left(), at.top(),
                                                width, kNameBoxHeight);
    try {
        d::TextFrame frame = shape.textFrame();
        // The whole text at once, however long: the box holds it whole.
        frame.characters().setText(box.text);
        d::Font all = frame.characters().font();
        // The order matters: the upper font covers the whole text first and the name font is then
        // laid over the runs. The other way round, the whole-text font would overwrite the names.
        applyBoxFont(all, settings.upperFont);
        all.setStrikethrough(false);
        all.setSuperscript(false);
        all.setSubscript(false);
        all.setUnderline(d::Underline::None);
        all.setColorIndex(d::ColorIndex::Automatic);
        shape.fill().setVisible(false);
        shape.fill().setTransparency(0);
        shape.line().setWeight(0.75);
        shape.line().setDashStyle(d::LineDash::Solid);
        shape.line().setStyle(d::LineStyle::Single);
        shape.line().setTransparency(0);
        shape.line().setVisible(false);
        // The width and height given at creation are a starting size; from here on the box takes
        // the size of its text.
        frame.setAutoSize(true);
        for (const NameRun& run : box.runs) {
            // An empty name gives a run of length 0, which has no characters to format.
            if (run.length > 0)
                applyBoxFont(frame.characters(run.start, run.length).font(), settings.nameFont);
        }
        // The name is set last, so a box that fails earlier does not carry one the clean-up knows.
        // That is why the handler must remove it: the next run would not find it.
        shape.setName(name);
    } catch (...) {
        shape.remove();
        throw;
    }
}

QString guestText(const xl::Value& value) {
    if (value.isError())
        failDrawing(u"A guest's cell holds an error value"_s);
    return tables::textOf(value);
}

// A guest's upper line and name from the guest list.
SeatLine guestLine(const SeatNamedBook& book, const Settings& settings, int guest) {
    // Guest 1 stands on the list's first row, hence the minus one: in a list that begins at row 5,
    // guest 3 is read from row 7.
    const guests::GuestColumns& columns = book.guestColumns;
    const int row = columns.firstRow() + guest - 1;
    xl::Worksheet& list = book.sheet(names::kSyoutai);
    const int upperColumn = settings.upperLine == UpperLine::Title ? columns.title() : columns[18];
    return {false, upperLineOf(guestText(list.cells(row, upperColumn).value())),
            guestText(list.cells(row, columns.name()).value())};
}

// The guest number typed into a seat cell: empty is a free seat (0), a number is rounded to
// the whole number (a half to even); anything else cannot be read.
int guestNumberOf(const xl::Value& value) {
    // Blank text counts as a free seat just as an empty cell does. A value that is neither number
    // nor text, such as an error value, leaves the number unset and fails below, as a negative
    // number does.
    if (value.isEmpty())
        return 0;
    std::optional<int> number;
    if (value.isNumber())
        number = numbers::wholeNumber16(value.number());
    else if (value.isText())
        number = value.text().trimmed().isEmpty()
                     ? std::optional<int>(0)
                     : numbers::wholeNumber16(QStringView(value.text()));
    if (!number || *number < 0)
        failDrawing(u"A seat cell holds no guest number"_s);
    return *number;
}

// The pattern is anchored at both ends and wants at least one digit: SekijiTbl12 is taken, while
// SekijiTbl or SekijiTbl2x is left alone. The head table's group has no number and so stands in
// the fixed list.
bool isDrawingShape(const QString& name) {
    static const QRegularExpression tableShape(u"^(SekijiTbl|SekijiNameL|SekijiNameR)\\d+$"_s);
    for (QStringView fixed : kFixedShapes) {
        if (name == fixed)
            return true;
    }
    return tableShape.match(name).hasMatch();
}

// Runs a step whose failure is passed over: the drawing goes on without it.
template <typename Step> void passOver(Step step) {
    // Just workbook errors are swallowed; any other exception passes through and ends the drawing.
    // Changes the step made before it failed remain, so a step that must not leave half a shape
    // cleans up for itself.
    try {
        step();
    } catch (const xl::Error&) {
        // The step's part of the drawing is left out; the next step runs.
    }
}

} // namespace

SeatNamedDrawing::SeatNamedDrawing(const SeatNamedBook& book, xl::Worksheet& target)
    : book_(book)
    , target_(target) {}

DrawOutcome SeatNamedDrawing::draw(const Settings& settings) {
    xl::ScreenUpdatingOff screen(book_.edited->application());
    DrawOutcome outcome;
    // Cleaning comes first because the shapes drawn next bear the same names as the old ones and
    // would be removed along with them.
    cleanUp();
    drawTitle(settings);
    copyGuidance();
    xl::Worksheet& attributes = book_.sheet(names::kTblZokusei);
    // The first table pairs with Smb2 whenever the layout drew a head table, whether or not
    // its boxes could be drawn here, so that every table sits with its own group.
    outcome.headTableDrawn = tables::headTableDrawnFirst(attributes, book_.banquetMode);
    if (outcome.headTableDrawn) {
        try {
            drawHeadTable(settings);
        } catch (const xl::Error&) {
            outcome.headTableFailed = true;
        }
    }
    try {
        // The starting number follows what the layout drew, not whether the head table succeeded
        // here. Starting at 1 after a failed head table would put the head table's group beside
        // table 1 and shift the others by one.
        drawTables(settings, outcome.headTableDrawn ? 2 : 1, outcome);
        if (settings.whiteGuidance)
            frameGuidance();
    } catch (const xl::Error&) {
        outcome.tablesFailed = true;
    }
    // Runs even when the head table or a table failed, so the print fits whatever did get drawn.
    passOver([&] { fitPrint(); });
    passOver([&] {
        // Excel selects cells on the active sheet, so the sheet is activated before its cell is
        // selected.
        target_.activate();
        target_.range(u"C3").select();
    });
    return outcome;
}

void SeatNamedDrawing::cleanUp() {
    // Cells and shapes are cleaned in separate steps, so a failure in one does not keep the other
    // from running. The panel's default place, C6:Q17, lies inside the cleared range, so its old
    // text and frame go too.
    passOver([&] { target_.range(u"C3:GA17").clear(); });
    passOver([&] {
        d::Shapes& shapes = target_.shapes();
        // Counts down because removing a shape moves the later ones forward by one; counting up
        // would skip the neighbour of each removed shape.
        for (int i = shapes.count(); i >= 1; --i) {
            d::Shape shape = shapes.item(i);
            if (isDrawingShape(shape.name()))
                shape.remove();
        }
    });
}

void SeatNamedDrawing::drawTitle(const Settings& settings) {
    std::optional<xl::Range> area;
    // A name that exists but cannot be resolved leaves the area empty, so it is defined anew below
    // just like a missing one.
    passOver([&] { area = namedArea(book_, kTitleArea); });
    if (!area) {
        // The title area of a workbook without it: rows 3 and 4, from ten columns left of the
        // head-table block to 32 columns right of it.
        passOver([&] {
            const std::optional<xl::Range> head = namedArea(book_, kHeadTableBlock);
            if (!head)
                return;
            // With the block's left column at 20, the name covers columns 10 to 52. It is added to
            // the workbook, so later runs find it and do not come through here.
            const int c = head->column();
            book_.edited->names().addR1C1(
                kTitleArea.toString(),
                u"='%1'!R3C%2:R4C%3"_s.arg(names::kSekiji).arg(c - 10).arg(c + 32));
            area = namedArea(book_, kTitleArea);
        });
    }
    if (!area)
        return;
    passOver([&] {
        // The area lies on the seat-input sheet; its top-left address alone is used, on the target
        // sheet.
        const xl::Range at = cellOn(target_, topLeftOf(*area));
        d::Shape box = target_.shapes().addTextbox(d::TextOrientation::Horizontal, at.left(),
                                                   at.top(), 750, 33);
        try {
            d::TextFrame frame = box.textFrame();
            frame.characters().setText(
                tables::textOf(book_.sheet(names::kShikijo).range(u"C111").value()));
            d::Font font = frame.characters().font();
            font.setName(texts::kTitleFont.toString());
            font.setFontStyle(texts::kTitleStyle.toString());
            font.setSize(26);
            font.setStrikethrough(false);
            font.setSuperscript(false);
            font.setSubscript(false);
            font.setUnderline(d::Underline::None);
            font.setColorIndex(d::ColorIndex::Automatic);
            frame.setHorizontalAlignment(d::Align::Center);
            frame.setVerticalAlignment(d::Align::Center);
            frame.setOrientation(d::TextOrientation::Horizontal);
            frame.setAutoSize(false);
            // The seat-input sheet's colour (1 pink, 2 light blue, 3 white with ruled lines), or
            // white with an outline.
            int colour = 0;
            passOver([&] {
                // Has its own guard so that an unreadable colour leaves 0 and the title is still
                // drawn, in the same fill as colour 1.
                colour = tables::integerOf(
                    book_.sheet(names::kTblZokusei).cells(2, tables::store::kSpare).value());
            });
            const bool white = settings.whiteTitle || colour == 3;
            box.fill().setVisible(false);
            box.fill().solid();
            box.fill().setTransparency(0);
            // The white choice wins over the stored colour: with whiteTitle set and colour 2
            // stored the fill is 9, not 41.
            box.fill().foreColor().setSchemeColor(white ? 9 : (colour == 2 ? 41 : 11));
            if (white)
                box.line().foreColor().setSchemeColor(64);
            box.line().setWeight(0.75);
            box.line().setDashStyle(d::LineDash::Solid);
            box.line().setStyle(d::LineStyle::Single);
            box.line().setTransparency(0);
            box.line().setVisible(true);
            box.setName(kMainTitle.toString());
        } catch (...) {
            // The box gets its name as its last step, so an unfinished one would be unknown to the
            // clean-up and stay on the sheet for good.
            box.remove();
            throw;
        }
    });
}

void SeatNamedDrawing::copyGuidance() {
    std::optional<xl::Range> area;
    passOver([&] { area = namedArea(book_, kGuidanceArea); });
    if (!area) {
        passOver([&] {
            book_.edited->names().addR1C1(kGuidanceArea.toString(),
                                          u"='%1'!R6C3:R17C17"_s.arg(names::kSekiji));
            area = namedArea(book_, kGuidanceArea);
        });
    }
    if (!area)
        return;
    // Source and destination have the same address on different sheets. fitPrint and frameGuidance
    // rely on that: they take the named area's rectangle and apply it to the target sheet.
    passOver([&] { area->copy(cellOn(target_, topLeftOf(*area))); });
}

void SeatNamedDrawing::drawHeadTable(const Settings& settings) {
    const std::optional<xl::Range> head = namedArea(book_, kHeadTableBlock);
    if (!head)
        failDrawing(u"The seat-input sheet has no head-table block"_s);
    const HeadTablePlaces places = headTablePlaces(topLeftOf(*head));
    // Comes before anything is pasted, so an unreadable name size fails the head table while the
    // sheet is still untouched by it.
    noteNameFont(settings);
    pasteGroup(book_, target_, 1, places.group, kHeadGroup.toString());
    const auto principal = [&](int guest, xl::CellPos cell, QStringView name) {
        const SeatLine line = guestLine(book_, settings, guest);
        addNameBox(target_, cell, kPrincipalBoxWidth, principalBoxText(line.upper, line.name),
                   settings, name.toString());
    };
    // The first four guests of the list have fixed roles: 1 and 2 are placed here, 3 and 4 below.
    principal(1, places.groom, u"ShinroName");
    principal(2, places.bride, u"ShinpuName");
    xl::Worksheet& first = book_.sheet(binding::sheet1Name(book_.banquetMode));
    // An empty D9 leaves out both go-between boxes, and rows 3 and 4 of the list are then not
    // read.
    if (!first.range(u"D9").value().isEmpty()) {
        principal(3, places.goBetween, u"BaisyakuName1");
        principal(4, places.goBetweenWife, u"BaisyakuName2");
    }
}

void SeatNamedDrawing::drawTables(const Settings& settings, int firstDrawingNumber,
                                  DrawOutcome& outcome) {
    xl::Worksheet& attributes = book_.sheet(names::kTblZokusei);
    xl::Worksheet& seatInput = book_.sheet(names::kSekiji);
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(attributes);
    // Without a recorded geometry the seats count as 0: the groups are still pasted, but no seat
    // cell is read.
    const int seats = geometry ? geometry->seatsPerTable() : 0;
    const int drawn = tables::drawnTableCount(attributes);
    for (int k = firstDrawingNumber; k <= drawn; ++k) {
        // k numbers the drawn groups and n the tables. With a head table and 5 groups drawn, k
        // runs from 2 to 5 and n from 1 to 4, so TblArea1 goes with group 2. The attribute row
        // goes by n, the shape names by k.
        const int n = k - firstDrawingNumber + 1;
        const std::optional<xl::Range> block = namedArea(book_, u"TblArea"_s + QString::number(n));
        if (!block)
            failDrawing(u"The seat-input sheet has no block of table %1"_s.arg(n));
        const int row = tables::TableStore::rowOf(n);
        TableOnSheet table;
        table.block = topLeftOf(*block);
        table.gridRow = tables::integerOf(attributes.cells(row, tables::store::kGridRow).value());
        table.gridColumn =
            tables::integerOf(attributes.cells(row, tables::store::kGridCol).value());
        table.pairRows = geometry ? geometry->pairRows() : 3;
        table.seats = seats;
        const TablePlaces places = tablePlaces(table, settings.offsets);
        pasteGroup(book_, target_, k, places.group, tableGroupName(k));
        // The boxes stay within the rows of their block, clear of the tables below.
        const Settings fitted = withBoxFonts(
            settings, fittedBoxFonts(boxFontsOf(settings), seats / 2, block->height()));
        // Notes the fitted size rather than the window's, since the smaller one is what the print
        // must keep readable.
        noteNameFont(fitted);
        for (const seatblocks::Side side : {seatblocks::Side::Left, seatblocks::Side::Right}) {
            std::vector<SeatLine> lines;
            // Half the seats sit on each side: 8 seats give pairs 1 to 4 and four lines for each
            // box. The check on geometry keeps the dereference below from running without one.
            for (int pair = 1; geometry && pair <= seats / 2; ++pair) {
                const xl::CellPos cell =
                    geometry->guestNumberCell(table.block, seatblocks::SeatPlace{1, pair, side});
                const int guest = guestNumberOf(seatInput.cells(cell.row, cell.column).value());
                // A free seat still adds an empty line, so that the guests after it keep their
                // place in the list.
                lines.push_back(guest == 0 ? SeatLine{} : guestLine(book_, settings, guest));
            }
            const BoxText box = tableBoxText(lines);
            if (box.text.isEmpty())
                continue;
            const bool left = side == seatblocks::Side::Left;
            addNameBox(target_, left ? places.left : places.right, kTableBoxWidth, box, fitted,
                       left ? leftBoxName(k) : rightBoxName(k));
        }
        // Reached after both sides are done, so a table that failed halfway is not counted.
        ++outcome.tablesDrawn;
    }
}

void SeatNamedDrawing::noteNameFont(const Settings& settings) {
    // The first call has nothing to compare with and stores its own size; later ones can only
    // lower it.
    const int points = pointsOf(settings.nameFont);
    smallestNames_ = std::min(smallestNames_.value_or(points), points);
}

void SeatNamedDrawing::fitPrint() {
    using namespace seatblocks;
    // Stays at 10 when no shape text is found. The first measurement replaces it, and those after
    // it can only raise it, so the text needing the largest scale decides: names at 16 points need
    // 50 % to print at 8.
    int readable = 10;
    if (const std::optional<double> smallest = smallestShapeText(target_))
        readable = printing::scaleToPrintAt(*smallest, printing::kSmallestPrintedPoints);
    if (smallestNames_)
        readable = std::max(
            readable, printing::scaleToPrintAt(*smallestNames_, printing::kSmallestNamePoints));
    // The guidance panel's cells, pasted at the address they have on the seat-input sheet.
    const std::optional<xl::Range> area = namedArea(book_, kGuidanceArea);
    if (area) {
        const xl::Rect panel = area->rect();
        for (int row = panel.top; row <= panel.bottom; ++row)
            for (int column = panel.left; column <= panel.right; ++column) {
                // Values and fonts are read from the copy on the target sheet. Empty cells print
                // no text and so do not push the scale up.
                const xl::Range cell = target_.cells(row, column);
                if (!cell.value().isEmpty())
                    readable = std::max(readable,
                                        printing::scaleToPrintAt(cell.font().size(),
                                                                 printing::kSmallestPrintedPoints));
            }
    }
    const auto fit = [&] {
        // The pieces are gathered anew on each call, because the title's width may have changed
        // since the last one.
        std::vector<xl::Rect> pieces = shapePieces(target_);
        if (area)
            pieces.push_back(area->rect());
        fitDrawingPrint(target_, pieces, readable, onePagePapers());
    };
    // The widest page at the smallest scale first; then, as long as the title is wider than the
    // page the print took at the scale it took (a larger scale, the other orientation), that page.
    const std::optional<printing::PrintedPage> paper = printing::printedPage(target_.pageSetup());
    // Dividing by the scale turns paper into sheet points: a page 842 points on its longer side
    // holds 842 * 100 / 50 = 1684 points at 50 %.
    if (paper)
        narrowTitle(std::max(paper->width, paper->height) * 100 / readable);
    fit();
    // Each round that narrows the title may change the scale or orientation, so the print is
    // fitted again and the room measured afresh. It ends once the title fits or the print is
    // fitted to one page.
    while (narrowTitle(printedTitleRoom()))
        fit();
}

double SeatNamedDrawing::printedTitleRoom() const {
    const xl::PageSetup setup = target_.pageSetup();
    const std::optional<printing::PrintedPage> page = printing::printedPage(setup);
    // A print fitted to one page holds every piece whole, the title too.
    if (!page || !setup.zoom())
        return 0;
    // A page 595 points wide printed at 50 % holds 1190 points of the sheet.
    return page->width * 100 / *setup.zoom();
}

bool SeatNamedDrawing::narrowTitle(double pagePoints) {
    std::optional<d::Shape> title = target_.shapes().find(kMainTitle);
    if (!title || pagePoints <= 0)
        return false;
    // The page's width as another application prints the columns, less a column at each side for
    // the cells the box begins and ends in.
    const int column = std::max(1, target_.geometry().columnAt(std::max(0.0, title->left())).index);
    const double room =
        pagePoints / printing::kWiderColumns - 2 * target_.columnWidthPoints(column);
    // A title that fits is left as it is, so this method can only narrow it. A room of zero or
    // less is refused too, as it would give the box no usable width.
    if (title->width() <= room || room <= 0)
        return false;
    // The type shrinks by the same ratio as the box, rounded down to half a point: 26 points in a
    // 750-point box with room for 600 gives 20.8, set as 20.5. The size must be worked out before
    // the width is set, since the ratio uses the old width.
    d::Font font = title->textFrame().characters().font();
    font.setSize(std::max(printing::kSmallestPrintedPoints,
                          std::floor(font.size() * room / title->width() * 2) / 2));
    title->setWidth(room);
    return true;
}

void SeatNamedDrawing::frameGuidance() {
    const std::optional<xl::Range> area = namedArea(book_, kGuidanceArea);
    if (!area)
        failDrawing(u"The seat-input sheet has no guidance panel"_s);
    // Built on the target's own sheet with the named area's rectangle; using the named range
    // itself would frame the panel on the seat-input sheet.
    const xl::Range panel(target_.cells(1, 1).sheetHandle(), area->rect());
    panel.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
    panel.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
    for (const xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                       xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight}) {
        xl::RangeBorder border = panel.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Thin);
        border.setColorIndex(xl::xlAutomatic);
    }
    // Lines inside the panel copied from the seat-input sheet are taken away, which leaves the
    // thin outer frame alone.
    panel.borders(xl::BorderIndex::InsideVertical).setLineStyle(xl::LineStyle::None);
    panel.borders(xl::BorderIndex::InsideHorizontal).setLineStyle(xl::LineStyle::None);
    xl::RangeInterior interior = panel.interior();
    interior.setColorIndex(2);
    interior.setPattern(xl::Pattern::Solid);
    interior.setPatternColorIndex(xl::xlAutomatic);
    target_.range(u"C2").select();
}

} // namespace seatnamedlayout
