// The banquet road of a planner, with real keys and clicks on the shown windows and the program's
// own message boxes and file dialogs, each answered as the planner answers them: in banquet mode
// a new event; ③ with 200 tables typed into the settings, the large grid chosen and the tables
// placed in it, the seat-input sheet built and the layout drawn; ⑤ importing 1,500 guests from
// another banquet workbook, chosen in the file dialog, with the seat numbers and the check that
// follow; ⑥; ⑧ with the seating chart and the serving table. The guests keep the classification
// of their own workbook ("ご家族"), none of the new event's (ご主催, ご来賓): the check names them
// and the seat-input sheet's summary says that it leaves them out (docs/decisions.md, "Attendees
// whose classification is none of the event's"). Every window and message box
// shown on the way is checked as on the wedding road (RoadWalk.h); under
// take-road-screenshots.sh the screen at each step is kept in docs/screenshots (banquet-*).

#include "RoadWalk.h"
#include "app/mainwindow/FrmBanquet.h"
#include "app/state/Settings.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/guestlist/FrmSeatNoChange.h"
#include "features/imports/FrmGuestListGet.h"
#include "features/imports/ImportTexts.h"
#include "features/optionfields/GroupInsertion.h"
#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/GridBox.h"
#include "ui/print/SheetPrint.h"
#include "ui/workbook/PrintPreview.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace testing_mainwindow;
using namespace testing_road;
using namespace Qt::StringLiterals;
using namespace binding::names;
using ui::Answer;

namespace {

constexpr int kBanquetTables = 200;
constexpr int kBanquetChairs = 8;
constexpr int kImportedGuests = 1500;
constexpr int kFirstImportedGuest = 5; // after the principals' four rows
constexpr int kLastImportedGuest = kFirstImportedGuest + kImportedGuests - 1;
const QString kSourceClassification = u"ご家族"_s; // the banquet demo's own

// The source's guests: every one attending with its own workbook's classification, at a table of
// eight in number order.
int importedTableOf(int guest) {
    return (guest - kFirstImportedGuest) / kBanquetChairs + 1;
}
int importedSeatOf(int guest) {
    return (guest - kFirstImportedGuest) % kBanquetChairs + 1;
}

} // namespace

TEST_F(MainRoadScreenshots, ABanquetOf200TablesAnd1500ImportedGuestsToThePrintSheets) {
    start();
    // Another banquet's workbook with 1,500 guests: the banquet demo's list carried on, in the
    // columns of its own guest list.
    const QString source = demoCopy(kBanquetDemo, u"大宴会-招待者.xlsx"_s, [&](xl::Workbook& book) {
        const guests::GuestColumns columns =
            optionfields::workbookGuestColumns(book, app::guestColumns(state.settings.guestColMap));
        xl::Worksheet& list = *book.sheet(kSyoutai.toString());
        list.unprotect(state.sheetPasswords.password(installation::SheetRole::GuestLists));
        for (int g = kFirstImportedGuest; g <= kLastImportedGuest; ++g) {
            const int row = columns.firstRow() + g - 1;
            list.cells(row, columns.id()).setValue(g);
            list.cells(row, columns.name()).setLiteral(u"来賓　%1"_s.arg(g));
            list.cells(row, columns.side()).setLiteral(kSourceClassification);
            list.cells(row, columns.attendance()).setLiteral(u"○"_s);
            list.cells(row, columns.table()).setValue(importedTableOf(g));
            list.cells(row, columns.seat()).setValue(importedSeatOf(g));
        }
    });
    keepScreen(u"banquet-01-first-start.png"_s);
    MessageBoxAnswerer answerer(u"banquet-box"_s);
    // No other source after the first.
    answerer.replies = {{imports::texts::kAnotherGuestSource.toString(), Answer::No}};

    QTest::mouseClick(control<QRadioButton>(u"OptionBanquet"_s), Qt::LeftButton);
    ASSERT_TRUE(state.banquetMode());
    // A new banquet starts with its settings, the classifications ご主催 and ご来賓 left as they
    // are.
    whenShown<app::FrmBanquet>([](app::FrmBanquet& settings) {
        keepScreen(u"banquet-02-settings.png"_s);
        press(settings, u"CommandEnd"_s);
    });
    press(*mainWindow, u"FrmMainCmdFileNew"_s);
    ui::WorkbookWindow* window = shownWorkbookWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(edited()->findSheet(kKihonBanquet.toString()));
    // The new event's own columns, as the program took them when it made the event.
    const guests::GuestColumns columns = app::guestColumns(state.settings.guestColMap);
    keepScreen(u"banquet-02b-new-event.png"_s);

    // ③: 200 tables of eight on the large grid, eight rows of 25.
    int placed = 0;
    whenShown<drawingsettings::FrmTblInfo>([&placed](drawingsettings::FrmTblInfo& settings) {
        typeTableCounts(settings, kBanquetTables, kBanquetChairs);
        keepScreen(u"banquet-03-layout-settings.png"_s);
        whenShown<drawingsettings::FrmTblMax>([](drawingsettings::FrmTblMax& choice) {
            QTest::mouseClick(choice.findChild<QRadioButton*>(u"OptionMax"_s), Qt::LeftButton);
            keepScreen(u"banquet-04-grid-choice.png"_s);
            press(choice, u"CommandOK"_s);
        });
        whenShown<tableplan::FrmTblPlan1V4>([&placed](tableplan::FrmTblPlan1V4& dialog) {
            for (int box = 1; box <= kBanquetTables; ++box) {
                auto* cell = ui::findIndexed<ui::GridBox>(dialog, u"Text1"_s, box);
                ASSERT_NE(cell, nullptr) << box;
                QTest::mouseClick(cell, Qt::LeftButton);
            }
            placed = dialog.arrangement().grid().tableCount();
            keepScreen(u"banquet-05-large-grid.png"_s);
            // The build confirmed; the drawing it offers taken; the drawing's end told.
            press(dialog, u"CommandLayoutCreate2"_s);
            keepScreen(u"banquet-06-seat-sheet-and-layout.png"_s);
            press(dialog, u"CommandEnd"_s);
        });
        press(settings, u"FrmTblSettingOk"_s);
        if (settings.isVisible())
            press(settings, u"FrmTblSettingCancel"_s);
    });
    press(*mainWindow, u"SetGuestTblCmd"_s);
    EXPECT_EQ(placed, kBanquetTables);
    EXPECT_EQ(edited()->sheet(kTblZokusei.toString())->range(u"K2"_s).value(),
              xl::Value(double(kBanquetTables)));
    EXPECT_TRUE(edited()->names().find(u"TblArea%1"_s.arg(kBanquetTables)));

    // ⑤: the guests of the other workbook, chosen in the file dialog, Nos. 5 to 1504; the seat
    // numbers and the check follow.
    answerer.choose = {source};
    QString lastNo;
    whenShown<guestlist::FrmHensyuuHojo>([&lastNo](guestlist::FrmHensyuuHojo& assistant) {
        keepScreen(u"banquet-07-assistant.png"_s);
        whenShown<imports::FrmGuestListGet>([&lastNo](imports::FrmGuestListGet& dialog) {
            keepScreen(u"banquet-08-guest-import.png"_s);
            press(dialog, u"CommandNext"_s);
            lastNo = dialog.findChild<QLineEdit*>(u"TextSerNoTo"_s)->text();
            auto* from = dialog.findChild<QLineEdit*>(u"TextSerNoFrom"_s);
            from->selectAll();
            QTest::keyClicks(from, QString::number(kFirstImportedGuest));
            keepScreen(u"banquet-09-guest-import-nos.png"_s);
            press(dialog, u"CommandGo"_s);
            press(dialog, u"CommandEnd"_s);
        });
        whenShown<guestlist::FrmSeatNoChange>([](guestlist::FrmSeatNoChange& change) {
            keepScreen(u"banquet-10-seat-numbers.png"_s);
            press(change, u"CmdGo"_s);
        });
        press(assistant, u"GuestListGetCmd"_s);
        press(assistant, u"CommandEnd"_s);
    });
    press(*mainWindow, u"HensyuuHojoCmd"_s);
    EXPECT_EQ(lastNo, QString::number(kLastImportedGuest))
        << "the dialog proposes the source's last No.";
    EXPECT_TRUE(answerer.choose.isEmpty()) << "the source was chosen in the file dialog";
    xl::Worksheet& list = *edited()->sheet(kSyoutai.toString());
    const int lastRow = columns.firstRow() + kLastImportedGuest - 1;
    EXPECT_EQ(list.cellValue(lastRow, columns.name()).toString(),
              u"来賓　%1"_s.arg(kLastImportedGuest));

    // The seat numbers in the seats of the seat-input sheet: the last guest at its table's seat.
    const auto lastSeat =
        seatCellOf(state, importedTableOf(kLastImportedGuest), importedSeatOf(kLastImportedGuest));
    ASSERT_TRUE(lastSeat);
    EXPECT_EQ(lastSeat->sheet->cellValue(lastSeat->row, lastSeat->column).toString(),
              QString::number(kLastImportedGuest));

    // ⑥ once more, as the planner runs it.
    const qsizetype boxesBefore = answerer.texts.size();
    press(*mainWindow, u"ErrChkGuestInfoCmd"_s);
    const QStringList checkTexts = answerer.texts.mid(boxesBefore);
    // The guests of a classification none of the event's: named, and left out of the totals
    // only with a word on the seat-input sheet.
    const QString uncounted =
        u"分類が「ご主催」「ご来賓」のどちらでもない出席者が %1名 います。"_s.arg(kImportedGuests);
    EXPECT_TRUE(std::any_of(checkTexts.begin(), checkTexts.end(), [&](const QString& text) {
        return text.startsWith(uncounted);
    })) << checkTexts.join(u"\n---\n"_s).toStdString();
    EXPECT_EQ(edited()->sheet(kSekiji.toString())->range(u"S18"_s).text(),
              u"※「ご主催」「ご来賓」以外の出席者 %1名 は、この集計に含まれていません。"_s.arg(
                  kImportedGuests));

    // ⑧: the seating chart and the serving table for print, each previewed from its button as
    // it prints (the program's own print preview, its pages those the sheet prints).
    QStringList previewed;
    QTimer previews;
    QObject::connect(&previews, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<ui::PrintPreview*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        previewed << u"%1 pages"_s.arg(preview->pageCount());
        preview->accept();
    });
    previews.start(10);
    whenShown<printsheets::FrmSekijiPrintLayout>([](printsheets::FrmSekijiPrintLayout& dialog) {
        keepScreen(u"banquet-11-print-sheets.png"_s);
        press(dialog, u"CommandGo1"_s);
        press(dialog, u"CommandGo2"_s);
        keepScreen(u"banquet-12-print-sheets-made.png"_s);
        press(dialog, u"CommandPreview1"_s);
        press(dialog, u"CommandPreview2"_s);
        press(dialog, u"CommandEnd"_s);
    });
    press(*mainWindow, u"SekijiPrintLayoutCmd"_s);
    previews.stop();
    ASSERT_TRUE(edited()->findSheet(kPrintSekiji.toString()));
    ASSERT_TRUE(edited()->findSheet(kHaizen.toString()));
    const auto pagesOf = [&](QStringView name) {
        const auto sheet = edited()->findSheet(name.toString());
        return u"%1 pages"_s.arg(
            ui::SheetPrint(*sheet, ui::printedColumnScale(*sheet)).pages().size());
    };
    EXPECT_EQ(previewed, (QStringList{pagesOf(kPrintSekiji), pagesOf(kHaizen)}));

    EXPECT_TRUE(answerer.faults.isEmpty()) << answerer.faults.join(u'\n').toStdString();
    for (const QString& text : answerer.texts)
        EXPECT_FALSE(holdsEnglish(text)) << text.toStdString();
    EXPECT_TRUE(shownFaults().isEmpty()) << shownFaults().join(u'\n').toStdString();
}
