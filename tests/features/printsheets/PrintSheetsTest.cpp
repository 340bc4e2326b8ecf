// The three print sheets built on a demo event of 12 tables, rebuilt after a change, and a failed
// build that leaves the previous sheet as it was.

#include "PrintFixture.h"
#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/PrintTexts.h"
#include "features/printsheets/RunningOrderSheet.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRectF>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

namespace n = binding::names;

int shapesNamed(const xl::Worksheet& sheet, QStringView prefix, bool exact) {
    int count = 0;
    for (int i = 1; i <= sheet.shapes().count(); ++i) {
        const QString name = sheet.shapes().item(i).name();
        count += (exact ? name == prefix : name.startsWith(prefix)) ? 1 : 0;
    }
    return count;
}

class PrintSheetsTest : public PrintFixture {
protected:
    // The master's guest list carries the optional groups: the running order stands in M.
    RunningOrderBook runningOrderBook() const {
        return {
            event,           guests::shiftedToVariant(guests::standardGuestColumns(), u"1", false),
            u"printtest1"_s, false,
            u"テスト"_s,     QDateTime(QDate(2027, 4, 1), QTime(10, 0))};
    }
    xl::Worksheet& emptySlots() const {
        xl::Worksheet& settings = sheet(binding::names::kShikijo);
        for (int row = 257; row <= 286; ++row)
            settings.cells(row, 2).clearContents();
        return settings;
    }
};

// A formal dinner without row flags: the first build labels the rows "行 1" and staggers the odd
// rows as every later build does.
TEST_F(PrintSheetsTest, AFormalDinnerIsStaggeredFromTheFirstBuild) {
    controller->book().sheet1().range(u"D19").setValue(u"正餐型"_s);
    xl::Worksheet& attributes = sheet(n::kTblZokusei);
    attributes.range(u"U1:AI2").clearContents();
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(attributes.range(u"U1").value().toString(), u"行 1"_s);
    EXPECT_EQ(attributes.range(u"U2").value().number(), 1.0);
    // The chart packs its blocks whatever the shifts (docs/decisions.md, "A chart of up to 15
    // tables prints its tables packed, in reading order"): the shift shows in the seat-input
    // block that table 1's name line reads, half a block further right on a shifted row.
    const auto nameLine = [&] {
        return event->names().find(u"PrintTblArea1"_s)->refersToRange().cells(1, 11).formulaR1C1();
    };
    const QString first = nameLine();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(nameLine(), first);
    attributes.range(u"U2").setValue(0.0);
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    const QString unshifted = nameLine();
    EXPECT_NE(unshifted, first);
    // The same reference 13 columns further left: C[n] becomes C[n − 13].
    static const QRegularExpression column(u"C(?:\\[(-?\\d+)\\])?$"_s);
    EXPECT_EQ(column.match(unshifted).captured(1).toInt(),
              column.match(first).captured(1).toInt() - 13)
        << first.toStdString() << " then " << unshifted.toStdString();
}

// Making a sheet takes seconds at a large event (1.9 s for 3.1 at 120 tables): the window says
// which sheet is being made once the confirmation is answered, with its commands off, and shows
// the sheets made again at the end.
TEST_F(PrintSheetsTest, TheWindowTellsOfTheSheetBeingMadeAfterTheConfirmation) {
    struct Calls : PrintSheetsView {
        QStringList seen;
        const ui::testing::ScriptedPrompt* prompt = nullptr;
        void showState() override { seen << u"state"_s; }
        void setCommandsEnabled(bool on) override { seen << (on ? u"on"_s : u"off"_s); }
        void showBuilding(PrintSheet sheet) override {
            seen << u"building %1 after %2 questions"_s.arg(int(sheet))
                        .arg(prompt->records().size());
        }
    };
    // On the heap and taken back from the controller, which outlives this test's body.
    const auto view = std::make_unique<Calls>();
    view->prompt = &prompt;
    open();
    controller->setView(view.get());
    const auto detach = qScopeGuard([&] { controller->setView(nullptr); });
    for (const PrintSheet which : {PrintSheet::Chart, PrintSheet::Serving}) {
        view->seen.clear();
        prompt.clear();
        ASSERT_TRUE(buildConfirmed(which));
        EXPECT_EQ(view->seen,
                  (QStringList{u"off"_s, u"building %1 after 1 questions"_s.arg(int(which)),
                               u"on"_s, u"state"_s}));
    }
}

TEST_F(PrintSheetsTest, OpeningReadsTheFontsTheCopyGuardAndTheSheetsMade) {
    sheet(n::kTblZokusei).range(u"DG2").setValue(1.0);
    sheet(n::kShikijo).range(u"D174").clearContents();
    open();
    const PrintState& s = controller->state();
    EXPECT_FALSE(s.copyGuard);
    EXPECT_EQ(value(n::kTblZokusei, u"DG2").number(), -1.0);
    EXPECT_EQ(value(n::kTblZokusei, u"DG1").toString(), u"コピーガード"_s);
    EXPECT_EQ(s.fonts[0].size, u"26"_s);
    EXPECT_EQ(s.tableCount, kTables);
    EXPECT_EQ(s.seatsPerTable, kSeats);
    EXPECT_EQ(s.made, (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(s.withNames);
}

TEST_F(PrintSheetsTest, TheChartGetsABlockANameAndADrawingForEveryTable) {
    open();
    // Table 4's group (after the head table's) is missing: the planner is told once, and the
    // other tables are built.
    sheet(n::kLayout).shapes().item(u"Smb5"_s).remove();
    prompt.answer(ui::Answer::Ok);
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(texts::kUngroupedTable.toString()));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    EXPECT_EQ(chart.index() + 1, sheetIndex(n::kSekifuda));
    xl::Names& names = event->names();
    for (int t = 1; t <= kTables; ++t) {
        const QString name = u"PrintTblArea"_s + QString::number(t);
        if (t == 6) {
            EXPECT_NE(names.find(name + u".1"_s), nullptr);
            EXPECT_NE(names.find(name + u".2"_s), nullptr);
        } else {
            ASSERT_NE(names.find(name), nullptr) << t;
            EXPECT_EQ(&names.find(name)->refersToRange().worksheet(), &chart);
        }
    }
    // No copy of the seat-input sheet's names stays on the chart but its print area, which the
    // copy carries with its page setup.
    for (const auto& name : names.all())
        if (name->localName() != u"Print_Area") {
            EXPECT_NE(name->scope(), &chart) << name->name().toStdString();
        }
    EXPECT_EQ(shapesNamed(chart, texts::kDrawingPrefix, false), kTables - 1);
    EXPECT_EQ(shapesNamed(chart, texts::kWatermarkName, true), 2 + kTables - 1);
    EXPECT_FALSE(chart.shapes().find(u"SekijiTbl4"_s));
    // Table 1's first seat line shows the seat-input sheet's title line.
    const xl::Range area = names.find(u"PrintTblArea1"_s)->refersToRange();
    const int row = area.row() + 2;
    const int column = area.column() + 1;
    EXPECT_EQ(chart.cells(row, column).formulaR1C1(), u"='3.席次入力'!RC[2]"_s);
    EXPECT_EQ(chart.cells(row + 1, column).value(),
              sheet(n::kSekiji).cells(row + 1, column + 2).value());
    EXPECT_TRUE(chart.protectContents());
    EXPECT_EQ(chart.view().zoom, 75);
    EXPECT_TRUE(controller->state().made[0]);
}

// A mend: each print sheet, copied from the seat-input sheet, printed with that sheet's page setup
// (its scale, its print area and its page breaks, which fit the seat-input blocks' rows), or, once,
// fitted to one page at a size no name could be read at. Each is laid on paper of its own: a scale
// of its own, print areas of whole blocks, pages over then down, none of the seat-input sheet's
// breaks; the seat-input sheet keeps its page setup.
TEST_F(PrintSheetsTest, EachPrintSheetIsLaidOnPaperOfItsOwnWhateverTheSeatInputSheetPrintsAt) {
    open();
    xl::PageSetup seats = sheet(n::kSekiji).pageSetup();
    seats.setZoom(65);
    sheet(n::kSekiji).hPageBreaks().add(sheet(n::kSekiji).range(u"A40"));
    const int seatInputBreaks = sheet(n::kSekiji).hPageBreaks().count();
    const std::pair<PrintSheet, QStringView> builds[] = {{PrintSheet::Chart, n::kPrintSekiji},
                                                         {PrintSheet::Serving, n::kHaizen},
                                                         {PrintSheet::GiftOrder, n::kHikiOrder}};
    for (const auto& [which, name] : builds) {
        SCOPED_TRACE(name.toString().toStdString());
        ASSERT_TRUE(buildConfirmed(which));
        xl::Worksheet& built = sheet(name);
        const xl::PageSetup setup = built.pageSetup();
        ASSERT_NE(setup.zoom(), std::nullopt);
        EXPECT_GE(*setup.zoom(), 20);
        EXPECT_EQ(setup.order(), xl::PageOrder::OverThenDown);
        EXPECT_EQ(built.hPageBreaks().count(), 0);
        EXPECT_EQ(setup.orientation(), seats.orientation());
        EXPECT_NE(setup.printArea(), sheet(n::kSekiji).pageSetup().printArea());
        EXPECT_FALSE(setup.printArea().isEmpty());
    }
    EXPECT_EQ(sheet(n::kSekiji).pageSetup().zoom(), 65) << "the seat-input sheet keeps its scale";
    EXPECT_EQ(sheet(n::kSekiji).hPageBreaks().count(), seatInputBreaks);
}

// A mend: the copy marks, placed at a fixed 19.5 points a column and 12 a row, lay over the left
// seats' names. Each table's mark keeps to the drawing's columns between the seat lines, the two
// head marks beside the principals' block: none covers a guest's or a principal's name.
TEST_F(PrintSheetsTest, TheCopyMarksLieClearOfEveryNameOnTheChart) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    std::vector<QRectF> marks;
    for (int i = 1; i <= chart.shapes().count(); ++i) {
        const xl::drawing::Shape shape = chart.shapes().item(i);
        if (shape.name() == texts::kWatermarkName)
            marks.push_back(QRectF(shape.left(), shape.top(), shape.width(), shape.height()));
    }
    ASSERT_EQ(marks.size(), std::size_t(2 + kTables));
    // Every text of the tables' seat rows and of the principals' block.
    std::vector<xl::Rect> texts;
    for (const auto& name : event->names().all()) {
        if (!name->localName().startsWith(u"PrintTblArea"_s))
            continue;
        xl::Rect block = name->refersToRange().rect();
        block.top += 2; // below the table's name
        texts.push_back(block);
    }
    texts.push_back(event->names().find(u"メイン３．１"_s)->refersToRange().rect());
    int checked = 0;
    for (const xl::Rect& rect : texts) {
        for (int row = rect.top; row <= rect.bottom; ++row) {
            for (int column = rect.left; column <= rect.right; ++column) {
                const xl::Range cell = chart.cells(row, column);
                if (cell.text().trimmed().isEmpty())
                    continue;
                // A text runs on over the empty cells to its right as far as it is long, unless
                // it shrinks into its cells or runs downwards.
                const xl::Range area = cell.mergeArea();
                double width = area.width();
                if (!cell.shrinkToFit() && cell.orientation() != int(xl::Orientation::Vertical)) {
                    double ems = 0;
                    for (const QChar c : cell.text())
                        ems += c.unicode() < 0x2E80 ? 0.55 : 1.0;
                    width = std::max(width, ems * cell.font().size());
                }
                const QRectF box(area.left(), area.top(), width, area.height());
                ++checked;
                for (const QRectF& mark : marks)
                    EXPECT_FALSE(mark.intersects(box.adjusted(1, 1, -1, -1)))
                        << cell.address().toStdString() << " " << cell.text().toStdString();
            }
        }
    }
    EXPECT_GT(checked, 60);
}

// A principal's name stands one character under another down the principals' rows, which
// LibreOffice cuts at both ends rather than shrink: a long name takes the size at which its
// characters fill those rows, a short one keeps the planner's size.
TEST_F(PrintSheetsTest, APrincipalsLongNameShrinksToTheRowsItStandsDown) {
    open();
    const auto set = [&](const char16_t* name, const QString& text) {
        event->names().find(QString::fromUtf16(name))->refersToRange().setValue(xl::Value(text));
    };
    set(u"新郎姓", u"武者小路"_s);
    set(u"新郎名", u"喜三郎左衛門"_s);
    set(u"新婦姓", u"森"_s);
    set(u"新婦名", u"愛"_s);
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const xl::Rect block = event->names().find(u"メイン３．１"_s)->refersToRange().rect();
    int longNames = 0, shortNames = 0;
    for (int column = block.left; column <= block.right; ++column) {
        const xl::Range cell = chart.cells(7, column);
        if (cell.orientation() != int(xl::Orientation::Vertical) || cell.text().isEmpty())
            continue;
        const xl::Range area = cell.mergeArea();
        const double stacked = cell.text().trimmed().size() * cell.font().size() * 1.45;
        if (cell.text().startsWith(u"武者小路"_s)) {
            ++longNames;
            EXPECT_LE(stacked, area.height() + 0.5) << cell.font().size();
        } else if (cell.text().startsWith(u"森"_s)) {
            ++shortNames;
            EXPECT_EQ(cell.font().size(), chart.cells(7, column).font().size());
            EXPECT_GE(cell.font().size(), 10.0);
        }
    }
    EXPECT_EQ(longNames, 1);
    EXPECT_EQ(shortNames, 1);
}

TEST_F(PrintSheetsTest, ARebuildReplacesTheSheetInPlaceAndFollowsTheChange) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    const int sheets = event->sheetCount();
    const int position = sheetIndex(n::kPrintSekiji);
    const auto drawingPlace = [&] {
        const xl::drawing::Shape drawing = sheet(n::kPrintSekiji).shapes().item(u"SekijiTbl1"_s);
        return std::pair{drawing.left(), drawing.top()};
    };
    const auto drawnAt = drawingPlace();
    controller->setCopyGuard(false);
    controller->boxes().fonts[3].name = u"ＭＳ 明朝"_s;
    controller->boxes().keepTableDrawings = true;
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(event->sheetCount(), sheets);
    EXPECT_EQ(sheetIndex(n::kPrintSekiji), position);
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    EXPECT_EQ(shapesNamed(chart, texts::kWatermarkName, true), 0);
    EXPECT_EQ(shapesNamed(chart, texts::kDrawingPrefix, false), kTables) << "kept from the first";
    EXPECT_EQ(drawingPlace(), drawnAt) << "where it stood";
    const xl::Range area = event->names().find(u"PrintTblArea2"_s)->refersToRange();
    EXPECT_EQ(&area.worksheet(), &chart);
    EXPECT_EQ(chart.cells(area.row() + 3, area.column() + 1).font().name(), u"ＭＳ 明朝"_s);
}

TEST_F(PrintSheetsTest, AFailedBuildLeavesThePreviousSheetAndReportsThisRunsStep) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    const QString before = sheet(n::kHaizen).cells(10, 4).formulaR1C1();
    const int sheets = event->sheetCount();
    // The template sheet is gone midway: the build fails while it copies the header block.
    environment->sheet(u"管理"_s)->deleteSheet();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(controller->build(PrintSheet::Serving));
    EXPECT_EQ(event->sheetCount(), sheets);
    EXPECT_EQ(sheet(n::kHaizen).cells(10, 4).formulaR1C1(), before);
    const QStringList messages = prompt.messageTexts();
    ASSERT_GE(messages.size(), 3);
    EXPECT_TRUE(messages.last().endsWith(u"TableNo (0 ProcNo:0)"_s))
        << messages.last().toStdString();
    EXPECT_TRUE(controller->state().made[1]);
}

TEST_F(PrintSheetsTest, TheServingTableReadsEveryTablesDishesGiftsAndNames) {
    open();
    // Content of the seat-input sheet beyond the area worked out from the arrangement does not
    // come along with the copy.
    ASSERT_LT(controller->state().lastRow, 2000);
    sheet(n::kSekiji).cells(2000, 200).setValue(u"残り"_s);
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    xl::Worksheet& serving = sheet(n::kHaizen);
    // Table 1 at B10: heading, head count and the first pair's cells.
    EXPECT_EQ(serving.range(u"D10").formulaR1C1(),
              u"=IF(ISERROR(INDEX(TblArea1,1,11)),\"\",INDEX(TblArea1,1,11))"_s);
    EXPECT_EQ(serving.range(u"D10").value(),
              event->names().find(u"TblArea1"_s)->refersToRange().cells(1, 11).value());
    EXPECT_EQ(serving.range(u"B12").value(),
              event->names().find(u"TblArea1"_s)->refersToRange().cells(4, 4).value());
    EXPECT_EQ(serving.range(u"M4").formulaR1C1(), u"='7.集計表'!R16C20"_s);
    EXPECT_EQ(serving.range(u"A1").formula(), u"=タイトル３ & \"　（料理・引出物　配膳表）\""_s);
    EXPECT_EQ(serving.range(u"C9").value().toString(), texts::kServingNote.toString());
    EXPECT_EQ(serving.range(u"B3").value().toString(), u"挙式日："_s);
    EXPECT_TRUE(serving.range(u"A2").locked());
    EXPECT_TRUE(serving.cells(2000, 200).value().isEmpty());
}

TEST_F(PrintSheetsTest, TheGiftOrderKeepsEveryTypedCountOnARebuild) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::GiftOrder));
    xl::Worksheet& order = sheet(n::kHikiOrder);
    order.range(u"J4").setValue(3.0);
    order.range(u"X5").setValue(2.0);
    order.range(u"W35").setValue(7.0);
    order.range(u"P35").setValue(1.0);
    ASSERT_TRUE(buildConfirmed(PrintSheet::GiftOrder));
    xl::Worksheet& rebuilt = sheet(n::kHikiOrder);
    EXPECT_EQ(rebuilt.range(u"J4").value().number(), 3.0);
    EXPECT_EQ(rebuilt.range(u"X5").value().number(), 2.0);
    EXPECT_EQ(rebuilt.range(u"W35").value().number(), 7.0);
    EXPECT_EQ(rebuilt.range(u"P35").value().number(), 1.0);
    EXPECT_EQ(rebuilt.range(u"N4").formulaR1C1(), u"='7.集計表'!R7C7"_s);
    EXPECT_FALSE(rebuilt.range(u"J4").locked());
    EXPECT_EQ(rebuilt.range(u"M33").value().number(), 30.0);
}

// The dialog's font comes back whichever button closed it: after a cancel the name stays and the
// size and style return in their plain forms.
TEST_F(PrintSheetsTest, ACancelledFontDialogWritesBackTheFontItOpenedWith) {
    open();
    const struct {
        FontBoxes typed;
        FontBoxes after;
    } cases[] = {
        {{u"游明朝"_s, u"10.50"_s, u"斜体"_s}, {u"游明朝"_s, u"10.5"_s, u"斜体"_s}},
        {{u"游明朝"_s, u"12"_s, u"ボールド"_s}, {u"游明朝"_s, u"12"_s, u"標準"_s}},
        {{u"游明朝"_s, QString(), u"太字 斜体"_s}, {u"游明朝"_s, u"16"_s, u"太字 斜体"_s}},
    };
    for (const auto& c : cases) {
        controller->boxes().fonts[1] = c.typed;
        prompt.answerCancel();
        controller->chooseFont(FontGroup::Guidance);
        EXPECT_EQ(controller->state().fonts[1], c.after) << c.typed.size.toStdString();
    }
    ASSERT_TRUE(controller->end());
    EXPECT_EQ(value(n::kShikijo, u"D177").toString(), u"游明朝"_s);
    EXPECT_EQ(value(n::kShikijo, u"D178").toString(), u"16"_s);
}

TEST_F(PrintSheetsTest, ACancelledConfirmationBuildsNothing) {
    open();
    const int sheets = event->sheetCount();
    prompt.answer(ui::Answer::Cancel);
    EXPECT_FALSE(controller->build(PrintSheet::Chart));
    EXPECT_EQ(event->sheetCount(), sheets);
}

// A mend: the original command asked for the second table's group ("Smb" and 2), which a layout of
// one table never has.
TEST_F(PrintSheetsTest, AnyDrawnTableGroupCountsAsADrawnLayout) {
    xl::Worksheet& layout = sheet(n::kLayout);
    EXPECT_TRUE(hasTableGroup(layout));
    for (int i = layout.shapes().count(); i >= 1; --i)
        layout.shapes().item(i).remove();
    EXPECT_FALSE(hasTableGroup(layout));
    layout.shapes().addShape(1, 0, 0, 10, 10).setName(u"Smb1"_s); // a single table group
    EXPECT_TRUE(hasTableGroup(layout));
}

// A mend: each table's drawing is the group the layout drew for it, the head table first where
// the layout's first drawing record says it drew one, whatever the head-table switch says (the
// older arrangement dialog draws a banquet's head table with the switch off: every table took the
// group of the table before it). Table 2's group (Smb3 after a head table) is twice as wide as
// high, table 1's (Smb2) square.
TEST_F(PrintSheetsTest, EachTableTakesTheGroupTheLayoutDrewForIt) {
    struct Case {
        const char16_t* headTableSwitch;
        const char16_t* firstDrawingMode;
        double tableTwoAspect;
    };
    const Case cases[] = {{u"0", u"CTakasago", 2.0}, {u"1", u"C", 1.0}};
    sheet(n::kLayout).shapes().item(u"Smb3"_s).setHeight(15);
    xl::Worksheet& attributes = sheet(n::kTblZokusei);
    open();
    for (const Case& c : cases) {
        attributes.cells(2, tables::store::kHeadTableDrawn)
            .setLiteral(QString::fromUtf16(c.headTableSwitch));
        attributes.cells(2, tables::store::kDrawingFirstColumn).setValue(double(kTables + 1));
        attributes.cells(6, tables::store::kDrawingLastColumn)
            .setValue(QString::fromUtf16(c.firstDrawingMode));
        ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
        const xl::drawing::Shape drawing = sheet(n::kPrintSekiji).shapes().item(u"SekijiTbl2"_s);
        EXPECT_NEAR(drawing.width() / drawing.height(), c.tableTwoAspect, 0.01)
            << QString::fromUtf16(c.firstDrawingMode).toStdString();
    }
}

} // namespace
} // namespace printsheets::testing

#include "features/printsheets/FrmSekijiPrintLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace printsheets::testing {
namespace {

TEST_F(PrintSheetsTest, TheWindowBuildsTheServingTableAndShowsItMadeAndStoresTheCopyGuard) {
    FrmSekijiPrintLayout window(*controller);
    open();
    window.show();
    auto* label = window.findChild<QLabel*>(u"LabelMake2"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"未作成"_s);
    EXPECT_FALSE(label->isEnabled());
    prompt.answer(ui::Answer::Ok);
    window.findChild<QPushButton*>(u"CommandGo2"_s)->click();
    EXPECT_EQ(label->text(), u"作成済"_s);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton*>(u"CommandGo1"_s)->isEnabled());
    auto* guard = window.findChild<QCheckBox*>(u"CheckCopyGuard"_s);
    ASSERT_TRUE(guard->isChecked());
    guard->click();
    EXPECT_EQ(value(binding::names::kTblZokusei, u"DG2").number(), -1.0);
    window.hide();
}

TEST_F(PrintSheetsTest, AMadeSheetIsPreviewedFromItsCommand) {
    FrmSekijiPrintLayout window(*controller);
    open();
    QStringList previewed;
    window.setPreview([&](const QString& name) { previewed << name; });
    window.show();
    auto* preview = window.findChild<QPushButton*>(u"CommandPreview2"_s);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isEnabled()) << "the serving table is not made yet";
    prompt.answer(ui::Answer::Ok);
    window.findChild<QPushButton*>(u"CommandGo2"_s)->click();
    ASSERT_TRUE(preview->isEnabled());
    preview->click();
    EXPECT_EQ(previewed, QStringList{controller->sheetName(PrintSheet::Serving)});
    window.hide();
}

} // namespace
} // namespace printsheets::testing

#include "features/printsheets/RunningOrderSheet.h"
#include "workbook/tables/TableStore.h"

namespace printsheets::testing {
namespace {

TEST_F(PrintSheetsTest, TheRunningOrderReadsTheWholeGuestListAndStoresEverySlotsGuest) {
    const RunningOrderBook book = runningOrderBook();
    xl::Worksheet& settings = emptySlots();
    settings.range(u"B257").setValue(u"乾杯"_s);
    settings.range(u"B258").setValue(u"祝辞"_s);
    settings.range(u"B259").setValue(u"余興"_s);
    settings.range(u"B262").setValue(u"花束"_s); // after a gap: takes no part
    settings.range(u"D270").setValue(u"99"_s);   // an ID of an earlier write
    xl::Worksheet& guests = sheet(n::kSyoutai);
    const guests::GuestColumns& c = book.columns;
    const int entry = c.title() + 1;
    ASSERT_EQ(entry, 13);
    const int first = c.firstRow();
    guests.cells(first + 5, entry).setValue(u"祝辞"_s);
    guests.cells(first + 7, entry).setValue(u"乾杯"_s);
    guests.cells(first + 9, entry).setValue(u"祝電"_s);  // no slot of that name
    guests.cells(first + 10, entry).setValue(u"花束"_s); // a slot after the gap
    // Far below the guests the summary counts: still read.
    guests.cells(first + 300, c.id()).setValue(305.0);
    guests.cells(first + 300, entry).setValue(u"余興"_s);
    const RunningOrderCheck check = readRunningOrder(book);
    ASSERT_TRUE(check.slots[2].guest);
    EXPECT_EQ(check.slots[2].guest->id, 305);
    ASSERT_TRUE(check.slots[0].guest);
    EXPECT_EQ(check.slots[0].guest->row, first + 7);
    ASSERT_EQ(check.unmatched.size(), 2U);
    EXPECT_EQ(check.unmatched.front().entry, u"祝電"_s);
    EXPECT_EQ(check.unmatched.back().entry, u"花束"_s);
    ASSERT_TRUE(writeRunningOrder(book, check));
    EXPECT_EQ(value(n::kShikijo, u"D259").toString(), u"305"_s);
    EXPECT_TRUE(value(n::kShikijo, u"D262").toString().isEmpty());
    EXPECT_EQ(value(n::kShikijo, u"D257").toString(),
              tables::textOf(guests.cells(first + 7, c.id()).value()));
    EXPECT_TRUE(value(n::kShikijo, u"D270").toString().isEmpty());

    // A second guest for 祝辞: the write refuses and stores nothing.
    guests.cells(first + 11, entry).setValue(u"祝辞"_s);
    settings.range(u"D258").setValue(u"keep"_s);
    const RunningOrderCheck twice = readRunningOrder(book);
    EXPECT_TRUE(twice.slots[1].duplicated);
    EXPECT_FALSE(writeRunningOrder(book, twice));
    EXPECT_EQ(value(n::kShikijo, u"D258").toString(), u"keep"_s);
}

// Charts of up to 15 tables that one page of A3 holds at their readable sizes, whose scale was
// chosen for less than they take, or which took several pages at it:
// - the last table in reading order linked across, its drawing standing below its parts: the
//   drawing reached past the rows the scale was chosen for, and the chart printed on several
//   pages at the scale chosen for one (12 to 14 tables of 16 seats on 4 A4 pages). The scale is
//   chosen again with the drawings and copy marks counted (docs/decisions.md, "The chart's scale
//   counts its drawings");
// - tables of many seats in the design of five rows a seat pair, whose empty rows between the
//   seat lines kept the chart from one page (9 tables of 24 seats, 15 of 16). Those rows are
//   lowered where one page then holds the chart ("A chart that no page holds lowers the room
//   between its seat lines").
// - eleven tables of ten seats, one linked across and one linked down over three, whose titles of
//   twelve characters and names of seven take two lines at the readable scale: the packed grid's
//   columns were chosen for the planner's page as the rows stand before the texts take more lines,
//   and the chart printed on five A4 pages, the first holding only the head blocks. The columns are
//   chosen for the first page up to A3, in either orientation, that holds the grid readably, the
//   rows as high as the texts need there ("A chart of up to 15 tables prints its tables packed, in
//   reading order").
// - nine tables of forty seats of which twelve are taken, whose empty seat lines the packing
//   counts lowered where it measures the grid with its empty rows lowered, as the chart then
//   lowers them (it counted them as high as a line of text there).
// One page holds the blocks, their drawings and their copy marks.
struct OnePageChartCase {
    const char* label;
    int tables;
    int seats;
    int designCode;
    bool lastLinkedAcross;
    // Table 9 linked across over two tables, the last linked down over three, every title twelve
    // characters long and every name of seven.
    bool linkedBothWaysLongTitles = false;
    // The guests at each table, from its first seat; 0: every seat taken.
    int guests = 0;
};

class OnePageChartSetup : public PrintFixture,
                          public ::testing::WithParamInterface<OnePageChartCase> {
protected:
    OnePageChartSetup()
        : PrintFixture(event()) {}

    static FixtureEvent event() {
        FixtureEvent shape = packedEvent(GetParam().tables, 3, GetParam().seats);
        shape.designCode = GetParam().designCode;
        if (GetParam().lastLinkedAcross) {
            install::DemoTable& last = shape.event.tables.back();
            last.linkType = 2;
            last.linkCount = 2;
        }
        if (GetParam().linkedBothWaysLongTitles) {
            shape.event.tables[8].linkType = 2;
            shape.event.tables[8].linkCount = 2;
            shape.event.tables.back().linkType = 3;
            shape.event.tables.back().linkCount = 3;
            for (install::DemoGuest& g : shape.event.guests) {
                g.relation = u"株式会社フェステリア食品営"_s.left(12);
                g.name.surname = u"長宗我部"_s;
                g.name.givenName = u"佐知子"_s;
            }
        }
        if (const int guests = GetParam().guests; guests > 0)
            std::erase_if(shape.event.guests,
                          [&](const install::DemoGuest& g) { return g.seat > guests; });
        return shape;
    }
};

TEST_P(OnePageChartSetup, OnePageHoldsTheBlocksTheirDrawingsAndCopyMarks) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const QString area = chart.pageSetup().printArea();
    ASSERT_FALSE(area.contains(u',')) << area.toStdString();
    const xl::Range page = chart.range(area);
    const QRectF paper(page.left(), page.top(), page.width(), page.height());
    for (int i = 1; i <= chart.shapes().count(); ++i) {
        const xl::drawing::Shape shape = chart.shapes().item(i);
        const QRectF box(shape.left(), shape.top(), shape.width(), shape.height());
        EXPECT_TRUE(paper.adjusted(-1, -1, 1, 1).contains(box)) << shape.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ManySeats, OnePageChartSetup,
    ::testing::Values(OnePageChartCase{"TwelveTablesTheLastLinkedAcross", 12, 16, 1, true},
                      OnePageChartCase{"FourteenTablesTheLastLinkedAcross", 14, 16, 1, true},
                      OnePageChartCase{"NineTablesOf24SeatsFiveRowsAPair", 9, 24, 12, false},
                      OnePageChartCase{"FifteenTablesOf16SeatsFiveRowsAPair", 15, 16, 12, false},
                      OnePageChartCase{"TwelveTablesOf30SeatsFiveRowsAPair", 12, 30, 12, false},
                      OnePageChartCase{"TenTablesOf30SeatsInDesign11", 10, 30, 11, false},
                      OnePageChartCase{"ElevenTablesLinkedBothWaysWithTitlesOnTwoLines", 11, 10, 12,
                                       false, true},
                      OnePageChartCase{"NineTablesOf40SeatsTwelveTakenFiveRowsAPair", 9, 40, 12,
                                       false, false, 12}),
    [](const ::testing::TestParamInfo<OnePageChartCase>& c) { return std::string(c.param.label); });

// Nine tables of forty seats in the design of five rows a seat pair: no page up to A3 holds them,
// lowered or not. Their empty rows between the seat lines stood as high as before where lowering
// them took the chart onto fewer pages but not one; they are lowered where they save pages
// (docs/decisions.md, "A chart that no page holds lowers the room between its seat lines").
class ManySeatsOnSeveralPages : public PrintFixture {
protected:
    ManySeatsOnSeveralPages()
        : PrintFixture(event()) {}

    static FixtureEvent event() {
        FixtureEvent shape = packedEvent(9, 3, 40);
        shape.designCode = 12;
        return shape;
    }
};

TEST_F(ManySeatsOnSeveralPages, TheRoomBetweenTheSeatLinesIsLoweredWhereThatSavesPages) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const QStringList pages = chart.pageSetup().printArea().split(u',');
    ASSERT_GT(pages.size(), 1) << "one page holds the chart";
    EXPECT_LE(pages.size(), 6);
    // Each pair's rows from the block's third: title, empty, name, empty, empty.
    const xl::Rect block = chart.range(u"PrintTblArea1"_s).rect();
    int lowered = 0;
    for (int row = block.top + 2; row <= block.bottom; ++row)
        if (chart.rowHeight(row) < 5)
            ++lowered;
    EXPECT_GE(lowered, 2 * 20) << "the empty rows of the table's twenty pairs lowered";
}

// Design 0's block is 21 columns wide: its right seats' lines stood under the drawing in a cell of
// the template that neither shrinks nor wraps (long names cut at the block's edge), then in six
// columns right of the drawing's five (long names broken inside the name). Every seat line with a
// long name has eight columns at least, shrinks or wraps, and lies clear of every drawing
// (docs/decisions.md, "Design 0's right seats' lines are as wide as the left seats' and shrink like
// them").
class DesignZeroChart : public PrintFixture {
protected:
    DesignZeroChart()
        : PrintFixture(event()) {}

    static FixtureEvent event() {
        FixtureEvent shape = packedEvent(6, 3, 10);
        shape.designCode = 0;
        for (install::DemoGuest& g : shape.event.guests) {
            g.name.surname = u"長宗我部"_s;
            g.name.givenName = u"宗一郎"_s;
        }
        return shape;
    }
};

TEST_F(DesignZeroChart, EverySeatLineHoldsItsLongNameClearOfTheDrawings) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    std::vector<QRectF> drawings;
    for (int i = 1; i <= chart.shapes().count(); ++i) {
        const xl::drawing::Shape shape = chart.shapes().item(i);
        if (shape.name().startsWith(texts::kDrawingPrefix))
            drawings.push_back({shape.left(), shape.top(), shape.width(), shape.height()});
    }
    ASSERT_EQ(drawings.size(), 6U);
    int lines = 0;
    int rightOfADrawing = 0;
    for (int row = 1; row <= 150; ++row) {
        for (int column = 1; column <= 90; ++column) {
            xl::Range cell = chart.cells(row, column);
            if (!cell.hasFormula() || !cell.text().startsWith(u"長宗我部"_s))
                continue;
            ++lines;
            const xl::Range merged = cell.mergeArea();
            const QRectF box(merged.left(), merged.top(), merged.width(), merged.height());
            const std::string at = cell.address().toStdString();
            EXPECT_GE(merged.columnCount(), 8) << at;
            EXPECT_TRUE(cell.shrinkToFit() || cell.wrapText()) << at;
            for (const QRectF& d : drawings) {
                EXPECT_FALSE(box.adjusted(1, 1, -1, -1).intersects(d)) << at;
                if (d.top() < box.bottom() && box.top() < d.bottom() && d.right() <= box.left())
                    ++rightOfADrawing;
            }
        }
    }
    EXPECT_EQ(lines, 60);
    EXPECT_GT(rightOfADrawing, 0) << "the right seats' lines stand right of their drawings";
}

} // namespace
} // namespace printsheets::testing

#include "features/printsheets/FrmTyouhyouShinkouhyou.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace printsheets::testing {
namespace {

TEST_F(PrintSheetsTest, TheRunningOrderWindowShowsTheSlotsListsADuplicateAndRefusesToWrite) {
    ui::ServiceOverride services{prompt};
    const RunningOrderBook book = runningOrderBook();
    int binds = 0;
    int releases = 0;
    FrmTyouhyouShinkouhyou::Binding binding{[&]() -> std::optional<RunningOrderBook> {
                                                ++binds;
                                                return book;
                                            },
                                            [&] {
                                                ++releases;
                                            }};
    xl::Worksheet& settings = emptySlots();
    for (int slot = 1; slot < 20; ++slot)
        settings.cells(256 + slot, 2).setValue(u"挨拶%1"_s.arg(slot));
    settings.range(u"B276").setValue(u"謝辞"_s); // slot 20, on the second page
    const int first = book.columns.firstRow();
    xl::Worksheet& guests = sheet(n::kSyoutai);
    guests.cells(first + 5, 13).setValue(u"謝辞"_s);
    guests.cells(first + 6, 13).setValue(u"謝辞"_s);
    auto& window = ui::windows().load<FrmTyouhyouShinkouhyou>(binding);
    ASSERT_TRUE(window.check());
    window.show();
    EXPECT_EQ(binds, releases);
    const auto box = [&](const QString& name) {
        return window.findChild<QLineEdit*>(name);
    };
    EXPECT_EQ(box(u"TextMastTable_20"_s)->text(), u"謝辞"_s);
    EXPECT_EQ(box(u"TextGuestID_20"_s)->text(), guests.cells(first + 5, 1).value().toString());
    EXPECT_TRUE(window.errorFrameShown());
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>(u"TextErrMsg"_s)
                    ->toPlainText()
                    .contains(guests.cells(first + 6, 1).value().toString() + u":"_s));
    window.nextPage();
    EXPECT_EQ(window.page(), 2);
    window.nextPage();
    EXPECT_EQ(window.page(), 2);
    settings.range(u"D257").setValue(u"keep"_s);
    prompt.answer(ui::Answer::Ok);
    window.write();
    EXPECT_EQ(prompt.messageTexts().last(), texts::kWriteRefused.toString());
    EXPECT_EQ(value(n::kShikijo, u"D257").toString(), u"keep"_s);
    window.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty first slot and a thirtieth entry each bring their warning before the rows show.
TEST_F(PrintSheetsTest, TheRunningOrderWindowWarnsOfAnEmptyFirstSlotAndOfThirtyEntries) {
    ui::ServiceOverride services{prompt};
    const RunningOrderBook book = runningOrderBook();
    FrmTyouhyouShinkouhyou::Binding binding{
        [&]() -> std::optional<RunningOrderBook> { return book; },
        [] {
        }};
    xl::Worksheet& settings = emptySlots();
    settings.range(u"B258").setValue(u"乾杯"_s);
    xl::Worksheet& guests = sheet(n::kSyoutai);
    for (int g = 0; g < kEntriesWarned; ++g)
        guests.cells(book.columns.firstRow() + 4 + g, 13).setValue(u"乾杯"_s);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    auto& window = ui::windows().load<FrmTyouhyouShinkouhyou>(binding);
    ASSERT_TRUE(window.check());
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{texts::kNoSlots.toString(), texts::kManyEntries.toString()}));
    EXPECT_FALSE(window.lastCheck().slots[1].guest);
    window.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace printsheets::testing
namespace printsheets::testing {
namespace {

namespace n = binding::names;

// Tables of many seats whose guests' names (four-kanji surnames) and titles (12 to 24 characters)
// take two lines and more in their seat lines, a grid row holding `perRow` of them: no page up to
// A3 holds the packed grid of the first two as the sheet's columns stand, and the columns widen
// until one A3 page holds it; the eight tables of twelve seats one page holds as they stand keep
// them (docs/decisions.md, "A chart that no page holds widens its columns"). The grid is measured
// again under the head blocks as they stand once they do ("A chart of up to 15 tables prints its
// tables packed", its amendment "the head blocks measured as they stand").
struct WideningCase {
    const char* label;
    int tables;
    int seats;
    int perRow;
    bool widens;
};

void PrintTo(const WideningCase& c, std::ostream* out) {
    *out << c.label;
}

class LongTextsOnManyTables : public PrintFixture,
                              public ::testing::WithParamInterface<WideningCase> {
protected:
    LongTextsOnManyTables()
        : PrintFixture(event()) {}

    static FixtureEvent event() {
        std::vector<GridPlace> places;
        for (int t = 0; t < GetParam().tables; ++t)
            places.push_back({1 + 2 * (t / GetParam().perRow), 1 + 2 * (t % GetParam().perRow)});
        return placedEvent(places, GetParam().seats, true);
    }
};

TEST_P(LongTextsOnManyTables, TheColumnsWidenWhereOnlyThenOnePageHoldsTheChart) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const QString area = chart.pageSetup().printArea();
    EXPECT_FALSE(area.contains(u',')) << area.toStdString();
    EXPECT_EQ(chart.pageSetup().paperSize(), xl::paper::kA3);
    const double seatInput = sheet(n::kSekiji).columnWidth(3);
    for (const int column : {3, 26, 80}) {
        if (GetParam().widens)
            EXPECT_GT(chart.columnWidth(column), seatInput * 1.05) << column;
        else
            EXPECT_DOUBLE_EQ(chart.columnWidth(column), seatInput) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, LongTextsOnManyTables,
    ::testing::Values(WideningCase{"FifteenTablesOfTwelveSeatsFiveARow", 15, 12, 5, true},
                      WideningCase{"TwelveTablesOfSixteenSeatsFourARow", 12, 16, 4, true},
                      // The packing measured the head blocks before they stood, 71 points lower
                      // than they print: columns four tenths wider seemed to bring the grid onto
                      // A3 upright, which its head then pushed off, and the chart took 3 A4 pages.
                      WideningCase{"FourteenTablesOfTwelveSeatsFiveARow", 14, 12, 5, true},
                      WideningCase{"EightTablesOfTwelveSeatsFourARow", 8, 12, 4, false}),
    [](const ::testing::TestParamInfo<WideningCase>& c) { return std::string(c.param.label); });

} // namespace
} // namespace printsheets::testing
