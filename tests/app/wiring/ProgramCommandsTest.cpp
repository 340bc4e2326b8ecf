#include "app/wiring/ProgramCommands.h"

#include "MainWindowFixture.h"
#include "app/mainwindow/FrmStatus.h"
#include "app/state/TextFile.h"
#include "app/wiring/CommandState.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblGuideSekiji.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/guestcheck/GuestCheck.h"
#include "features/guestcheck/SeatLocator.h"
#include "features/guestlist/ExportRules.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/guestlist/FrmSeatNoChange.h"
#include "features/guestlist/GuestListTexts.h"
#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/rosters/FrmOption.h"
#include "features/seatplan/FrmSeatPlan.h"
#include "features/tabledesign/FrmColorPalette.h"
#include "features/tabledesign/FrmTblDesign.h"
#include "features/tabledesign/FrmTblPlanEX1.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "install/Installation.h"
#include "support/LibreOffice.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/TableStore.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using ui::Answer;

namespace {

// A sheet of a workbook unprotected with the installation's password of its role.
xl::Worksheet& unprotected(xl::Workbook& book, QStringView sheet, installation::SheetRole role) {
    const auto passwords = installation::SheetPasswords::readFile(
        testing_app::installedFile(installation::passwordsFile()));
    xl::Worksheet& found = *book.sheet(sheet.toString());
    found.unprotect(passwords.password(role));
    return found;
}

// "6.式場・料理他" of a workbook unprotected with the installation's password, for a test to
// change.
xl::Worksheet& unprotectedVenue(xl::Workbook& book) {
    return unprotected(book, binding::names::kShikijo, installation::SheetRole::Settings);
}

// The program's main window with the program's own commands, on a copy of the wedding demo.
class ProgramCommandsTest : public MainWindowFixture {
protected:
    ProgramCommandsTest() { commands = app::wiring::programCommands(state); }

    void startOnDemo() {
        start();
        openThroughDialog(demoCopy(kWeddingDemo));
        prompt.clear();
    }
    void click(const QString& button) { control<QAbstractButton>(button)->click(); }
    // ③, 決定 on the settings as the workbook holds them, the standard grid, then `act` in the
    // arrangement dialog.
    void throughSettingsToArrangement(std::function<void(tableplan::FrmTblPlan1V4&)> act) {
        whenShown<drawingsettings::FrmTblInfo>([act](drawingsettings::FrmTblInfo& settings) {
            whenShown<drawingsettings::FrmTblMax>([act](drawingsettings::FrmTblMax& choice) {
                whenShown<tableplan::FrmTblPlan1V4>(act);
                choice.okClicked();
            });
            settings.settingOkClicked();
        });
        click(u"SetGuestTblCmd"_s);
    }
    xl::Worksheet& editedSheet(QStringView name) { return *edited()->sheet(name.toString()); }
    // Types `guest` into the seat cell of (table, seat), as the user does on "3.席次入力".
    void typeGuest(std::pair<int, int> seat, const xl::Value& guest) {
        state.bindings.hensyuuFileSet();
        const auto sheets = guestcheck::CheckSheets::fromBound(state.bindings.edited);
        const tables::TableStore store(edited()->sheet(binding::names::kTblZokusei.toString()));
        const guestcheck::SeatLocator locator(
            sheets, store,
            *seatblocks::readRecordedGeometry(editedSheet(binding::names::kTblZokusei)));
        const auto cell = locator.seatCell(seat.first, seat.second);
        ASSERT_TRUE(cell);
        cell->sheet->cells(cell->row, cell->column).setValue(guest);
    }

    // Every seat cell of the stored tables with what it holds, on the geometry the seat-input
    // generator recorded.
    std::map<std::pair<int, int>, xl::Value> seats() {
        state.bindings.hensyuuFileSet(); // afresh; the arrangement dialog releases it at End
        const auto sheets = guestcheck::CheckSheets::fromBound(state.bindings.edited);
        const tables::TableStore store(edited()->sheet(binding::names::kTblZokusei.toString()));
        const auto geometry =
            seatblocks::readRecordedGeometry(editedSheet(binding::names::kTblZokusei));
        EXPECT_TRUE(geometry);
        const guestcheck::SeatLocator locator(sheets, store, *geometry);
        std::map<std::pair<int, int>, xl::Value> held;
        const int tables =
            int(editedSheet(binding::names::kTblZokusei).range(u"K2").value().number());
        for (int t = 1; t <= tables; ++t) {
            const auto block = locator.block(t);
            if (!block)
                continue;
            for (int s = 1; s <= locator.seatsOf(*block); ++s)
                if (const auto cell = locator.seatCell(*block, s))
                    held[{t, s}] = cell->sheet->cellValue(cell->row, cell->column);
        }
        return held;
    }
};

// A linked start's guest file writes the table and seat numbers as the file's texts; the
// seat-number import that follows reads them and fills the seats of "3.席次入力". The file seats
// the linked demo's first two guests the other way round.
TEST_F(ProgramCommandsTest, ALinkedStartCarriesTheGuestFilesSeatsIntoTheSeatInputSheet) {
    const QString workbook = demoCopy(u"Demo-婚礼-連結サンプル.xlsx"_s);
    const auto line = [](const QString& name, const QString& seat) {
        QStringList fields(34);
        fields[2] = name;
        fields[11] = u"友人"_s;
        fields[32] = u"1"_s;
        fields[33] = seat;
        return fields.join(u'\t');
    };
    const QString guests = root() + u"/guests.tsv"_s;
    app::writeTextLines(guests,
                        {u"header"_s, line(u"坂本 蓮"_s, u"2"_s), line(u"前田 博之"_s, u"1"_s)});
    start(workbook + u',' + guests);
    ASSERT_TRUE(edited());
    xl::Worksheet& list = editedSheet(binding::names::kSyoutai);
    ASSERT_EQ(list.range(u"C8").value().toString(), u"坂本 蓮");
    std::map<std::pair<int, int>, xl::Value> held = seats();
    const std::pair<int, int> first{1, 1};
    const std::pair<int, int> second{1, 2};
    EXPECT_EQ(held[first], list.range(u"A9").value());
    EXPECT_EQ(held[second], list.range(u"A8").value());
    EXPECT_TRUE(prompt.messageTexts().isEmpty())
        << prompt.messageTexts().join(u"|"_s).toStdString();
}

// A chosen workbook's drawing defaults: one without them is given the installation's; one with
// its own seat-input sizes gives them; one with an entry that is not a number stops the load
// with its two messages.
TEST_F(ProgramCommandsTest, OpeningAWorkbookLoadsOrSeedsItsDrawingDefaults) {
    start();
    const QString withoutDefaults =
        demoCopy(kWeddingDemo, u"without.xlsx"_s, [](xl::Workbook& book) {
            unprotectedVenue(book).range(u"F201:F221").clearContents();
        });
    openThroughDialog(withoutDefaults);
    xl::Worksheet& venue = editedSheet(binding::names::kShikijo);
    for (int entry = 1; entry <= 19; ++entry)
        EXPECT_EQ(venue.cells(200 + entry, 6).value(), xl::Value(state.settings.design(entry)))
            << entry;

    // A workbook's own seat-input cell sizes replace the installation's.
    const QString ownSizes = demoCopy(kWeddingDemo, u"sizes.xlsx"_s, [](xl::Workbook& book) {
        xl::Worksheet& defaults = unprotectedVenue(book);
        for (int row = 201; row <= 219; ++row)
            defaults.cells(row, 6).setValue(1);
        const QStringView sizes[] = {u"4.25", u"15.00", u"6.00", u"30.00"};
        for (int i = 0; i < 4; ++i)
            defaults.cells(222 + i, 6).setLiteral(sizes[i].toString());
    });
    openThroughDialog(ownSizes);
    EXPECT_EQ(state.settings.cellSize(1, 1), u"4.25");
    EXPECT_EQ(state.settings.cellSize(1, 2), u"15.00");
    EXPECT_EQ(state.settings.cellSize(2, 2), u"30.00");

    const QString broken = demoCopy(kWeddingDemo, u"broken.xlsx"_s, [](xl::Workbook& book) {
        xl::Worksheet& defaults = unprotectedVenue(book);
        for (int row = 201; row <= 219; ++row)
            defaults.cells(row, 6).setValue(row == 205 ? xl::Value(u"x"_s) : xl::Value(1));
    });
    prompt.clear();
    prompt.answer(Answer::Ok)
        .answerText(broken)
        .answer(Answer::Ok)
        .answer(Answer::Ok)
        .answer(Answer::Cancel);
    mainWindow->guestFileOpen();
    const QStringList messages = prompt.messageTexts();
    ASSERT_GE(messages.size(), 3);
    EXPECT_TRUE(messages[1].startsWith(u"初期設定値の読込み時にエラーが発生しましたので"_s))
        << messages.join(u"|"_s).toStdString();
}

// The demo's seat-input sheet has every table's block: the check reads every seat and reports
// its result alone, nothing unread.
TEST_F(ProgramCommandsTest, TheOpeningRoadUpgradesAnOlderFormatAndRefusesNoStamp) {
    start();
    // A workbook stamped 2.03 that has lost its go-between notation: the chain gives it back.
    openThroughDialog(demoCopy(kWeddingDemo, u"V203.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A1").setValue(u"V2.03"_s);
        unprotectedSheet1(book).range(u"A2").setValue(u"V2.12.3"_s);
        book.names().remove(book.names().item(u"媒酌人表記"_s));
    }));
    EXPECT_EQ(state.bindings.edited.name, u"V203.xlsx");
    auto sheet1 = edited()->sheet(u"1.ご婚礼情報"_s);
    EXPECT_EQ(sheet1->range(u"A1").text(), u"V4.1.2");
    EXPECT_EQ(sheet1->range(u"A2").text(), u"V4.1.2.0");
    EXPECT_EQ(edited()->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s)->range(u"J2").text(), u"V2.03");
    EXPECT_TRUE(edited()->names().find(u"媒酌人表記"_s));
    EXPECT_FALSE(prompt.messageTexts().join(u'\n').contains(u"旧バージョン"_s));

    prompt.clear();
    const QString unstamped = demoCopy(kWeddingDemo, u"無印.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A1").setValue(xl::Value());
    });
    prompt.answer(Answer::Ok).answerText(unstamped).answer(Answer::Ok);
    mainWindow->guestFileOpen();
    EXPECT_TRUE(
        prompt.messageTexts().join(u'\n').contains(u"旧バージョンのファイルが選択されました。"_s));
    EXPECT_FALSE(engine().findWorkbook(u"無印.xlsx"_s)) << "closed unsaved";
}

TEST_F(ProgramCommandsTest, GuestCheckOnTheDemoEventReadsEverySeatAndReportsItsResult) {
    startOnDemo();
    prompt.answer(Answer::Ok);
    click(u"ErrChkGuestInfoCmd"_s);
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 1) << messages.join(u"|"_s).toStdString();
    EXPECT_TRUE(messages[0].startsWith(u"****　エラーチェックの結果　****"_s));
    EXPECT_TRUE(messages[0].contains(u"1.お客様ＩＤの重複  ：　0 件"_s));
    EXPECT_TRUE(messages[0].contains(u"3.出席者の未設定  ：　0 件"_s)) << messages[0].toStdString();
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Syoutai)) << "released";
    EXPECT_TRUE(control<QAbstractButton>(u"ErrChkGuestInfoCmd"_s)->isEnabled());

    // The status window showed the command and its last step, and is hidden again.
    auto* status = ui::windows().find<app::FrmStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(status->windowTitle(), u"処理中...");
    EXPECT_EQ(status->findChild<QLabel*>(u"Label1"_s)->text(), u"《エラーチェック》");
    EXPECT_EQ(status->findChild<QLabel*>(u"Label2"_s)->text(), u"集計結果書込中");
}

// The commands on the edited file stop with their message when no workbook is bound: none was
// chosen, or the chosen one was closed meanwhile.
TEST_F(ProgramCommandsTest, CommandsOnTheEditedFileRefuseWhenThereIsNone) {
    start();
    for (const QString& button :
         {u"ErrChkGuestInfoCmd"_s, u"SetGuestTblCmd"_s, u"SekijiPrintLayoutCmd"_s}) {
        prompt.clear();
        prompt.answer(Answer::Ok);
        click(button);
        EXPECT_EQ(
            prompt.messageTexts(),
            QStringList{u"編集ファイルが選択されていません。編集ファイルを選択してください。"_s})
            << button.toStdString();
    }
    openThroughDialog(demoCopy(kWeddingDemo));
    edited()->close(false);
    prompt.clear();
    prompt.answer(Answer::Ok);
    click(u"ErrChkGuestInfoCmd"_s);
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{u"編集ファイルが選択されていません。編集ファイルを選択してください。"_s});
    EXPECT_TRUE(control<QAbstractButton>(u"ErrChkGuestInfoCmd"_s)->isEnabled());
}

// ④ without an edited file refuses before its window opens, rather than opening a window whose
// every command fails.
TEST_F(ProgramCommandsTest, RostersRefuseBeforeTheirWindowWhenThereIsNoEditedFile) {
    start();
    bool shown = false;
    // Once, inside the window's own event loop if it opens: a refusal never meets it.
    QTimer::singleShot(0, mainWindow, [&shown] {
        if (auto* window = ui::windows().find<rosters::FrmOption>()) {
            shown = true;
            window->unload();
        }
    });
    prompt.answer(Answer::Ok);
    click(u"SekijiOptionCmd"_s);
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{u"編集ファイルが選択されていません。編集ファイルを選択してください。"_s});
}

// The general page's chair re-apply shows numbers by its own "椅子番号表示" alone, not by the
// simple page's option or the workbook's seat display.
TEST_F(ProgramCommandsTest, TheGeneralPagesChairReapplyFollowsItsOwnNumberOption) {
    startOnDemo();
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the drawing's notice, then writing it
    click(u"FrmMainCmdGo"_s);
    xl::drawing::Shapes& shapes = edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes();
    ASSERT_TRUE(shapes.find(u"HanTbl1-1")) << prompt.messageTexts().join(u'|').toStdString();
    const auto chairText = [&shapes] {
        return shapes.item(u"HanTbl1-1").textFrame().characters().text();
    };
    control<QRadioButton>(u"OptionChairNoOff"_s)->setChecked(true);
    click(u"SetSeetCmdHanyou"_s);
    EXPECT_EQ(chairText(), u"1");
    control<QRadioButton>(u"OptionChairNoOn"_s)->setChecked(true);
    control<QRadioButton>(u"OptionChairNoOffHan"_s)->setChecked(true);
    click(u"SetSeetCmdHanyou"_s);
    EXPECT_EQ(chairText(), QString());
}

// Long work switches the drawing panels' commands off with the main window's own; the error
// release brings them all back.
TEST_F(ProgramCommandsTest, CommandsOffReachTheDrawingPanelsButtons) {
    start();
    const QStringList drawing{u"FrmMainCmdTakasaGo"_s,  u"FrmMainCmdTakasagoDisp"_s,
                              u"FrmMainCmdSyoutaiGo"_s, u"FrmMainCmdTblDisp"_s,
                              u"FrmMainCmdGo"_s,        u"SetTbltCmdHanyou"_s,
                              u"SetSeetCmdHanyou"_s,    u"VelkaroCmd"_s};
    mainWindow->commandsOff();
    for (const QString& name : drawing) {
        auto* button = control<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
    }
    EXPECT_TRUE(control<QAbstractButton>(u"SetTbltCmd"_s)->isEnabled()) << "not in the list";
    // The simple set's chair re-apply stands on the main window's hidden page 2.
    auto* chairFrame = control<QWidget>(u"FrameIsuZokusei"_s);
    for (const QString& name : {u"SetSeetCmd"_s, u"OptionChairNoOn"_s, u"OptionChairNoOff"_s})
        EXPECT_TRUE(chairFrame->isAncestorOf(control<QWidget>(name))) << name.toStdString();
    click(u"RecoverCmd"_s);
    for (const QString& name : drawing)
        EXPECT_TRUE(control<QAbstractButton>(name)->isEnabled()) << name.toStdString();
}

// ⑧ on the finished demo: the dialog opens on its fonts and copy guard, builds the serving table,
// and the sheet stands before "4.席札" with a history line; End stores the fonts and closes it.
TEST_F(ProgramCommandsTest, PrintSheetsBuildTheServingTableOfTheDemo) {
    startOnDemo();
    prompt.answer(Answer::Ok);
    bool shown = false;
    whenShown<printsheets::FrmSekijiPrintLayout>([&](printsheets::FrmSekijiPrintLayout& dialog) {
        shown = true;
        dialog.commandGoClicked(printsheets::PrintSheet::Serving);
        dialog.commandEndClicked();
    });
    click(u"SekijiPrintLayoutCmd"_s);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(prompt.messageTexts().size() == 1)
        << prompt.messageTexts().join(u"|"_s).toStdString();
    const auto serving = edited()->findSheet(binding::names::kHaizen.toString());
    ASSERT_TRUE(serving);
    EXPECT_EQ(serving->index() + 1, editedSheet(binding::names::kSekifuda).index());
    // The end stores the fonts: the title's size the demo has from the master.
    EXPECT_EQ(editedSheet(binding::names::kShikijo).range(u"D174").value().toString(), u"48"_s);
    EXPECT_EQ(ui::windows().find<printsheets::FrmSekijiPrintLayout>(), nullptr);
}

// ﾃｰﾌﾞﾙごとの席次編集 opens the editor on the edited workbook; what it registers lands in sheet 1's
// seat blocks and the guest list, and its end releases the workbook. Without an edited workbook
// the command ends silently.
TEST_F(ProgramCommandsTest, TheSeatPlanEditorRegistersIntoTheEditedWorkbookAndReleasesIt) {
    start();
    click(u"SetGuestSeatCmd"_s);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_EQ(ui::windows().find<seatplan::FrmSeatPlan>(), nullptr);

    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    int tables = 0;
    whenShown<seatplan::FrmSeatPlan>([&tables](seatplan::FrmSeatPlan& editor) {
        seatplan::SeatPlan& plan = editor.controller();
        tables = int(plan.tableList().size());
        plan.next();
        plan.typeGuestId(9, u"15"_s);
        plan.registerSeats();
        plan.end();
    });
    click(u"SetGuestSeatCmd"_s);
    EXPECT_EQ(tables, 8);
    EXPECT_EQ(editedSheet(binding::names::kKihonWedding).range(u"L73").value(), xl::Value(15.0));
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Syoutai)) << "released";
    EXPECT_TRUE(prompt.messageTexts().isEmpty())
        << prompt.messageTexts().join(u"|"_s).toStdString();
}

// A title of 25 characters offers the column adjustment, whose Yes widens "3.席次入力".
TEST_F(ProgramCommandsTest, GuestCheckOffersTheColumnAdjustmentForALongTitle) {
    start();
    const QString longTitle = demoCopy(kWeddingDemo, u"title.xlsx"_s, [](xl::Workbook& book) {
        unprotected(book, binding::names::kSyoutai, installation::SheetRole::GuestLists)
            .cells(10, 12) // the relationship column of the demo's variant
            .setValue(QString(25, u'長'));
    });
    openThroughDialog(longTitle);
    prompt.clear();
    const xl::Value widthBefore = editedSheet(binding::names::kTblZokusei).range(u"Q2").value();
    prompt.answer(Answer::Ok).answer(Answer::Yes);
    click(u"ErrChkGuestInfoCmd"_s);
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_TRUE(prompt.messageTexts()[1].startsWith(u"肩書/続柄の最大文字数は　25　文字"_s))
        << prompt.messageTexts()[1].toStdString();
    EXPECT_NE(editedSheet(binding::names::kTblZokusei).range(u"Q2").value(), widthBefore);
    EXPECT_EQ(ui::windows().find<tableplan::FrmTblPlan1V4>(), nullptr)
        << "a service of the workbook: no arrangement dialog is made for it";
}

TEST_F(ProgramCommandsTest, SeatInputLayoutOpensTheSettingsAndThenTheArrangement) {
    startOnDemo();
    int arrangementTables = -1;
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        arrangementTables = dialog.arrangement().grid().tableCount();
        dialog.commandEndClicked();
    });
    EXPECT_GT(arrangementTables, 0);
    EXPECT_EQ(ui::windows().find<drawingsettings::FrmTblInfo>(), nullptr) << "End closes it";
    EXPECT_TRUE(prompt.messageTexts().isEmpty())
        << prompt.messageTexts().join(u"|"_s).toStdString();
}

// The road from ③'s 決定 to the arrangement dialogs, by the classification marker B324, the stored
// rightmost column R3 and the screen choice: the large grid opens at once for an arrangement wider
// than nine columns, the choice's answer decides otherwise, its close box takes the choice shown,
// and a workbook without the marker always gets the standard grid.
TEST_F(ProgramCommandsTest, SettingsOpenTheLargeGridByMarkerStoredColumnAndScreenChoice) {
    start();
    enum class Choice { NotAsked, Standard, Large, CloseBox };
    const struct {
        const char* name;
        bool marker;         // B324 reads "分類"
        int rightmostColumn; // what table 1's R holds, so R3
        Choice choice;
        int columnsOpened;
    } cases[] = {
        {"wide arrangement", true, 12, Choice::NotAsked, 25},
        {"large screen chosen", true, 0, Choice::Large, 25},
        {"standard screen chosen", true, 0, Choice::Standard, 9},
        {"large screen shown, closed by its box", true, 0, Choice::CloseBox, 25},
        {"no marker", false, 0, Choice::NotAsked, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file =
            demoCopy(kWeddingDemo, QString::fromLatin1(c.name).replace(u' ', u'_') + u".xlsx"_s,
                     [&c](xl::Workbook& book) {
                         unprotectedSheet1(book).range(u"I19").setValue(8);
                         if (!c.marker)
                             unprotectedVenue(book).range(u"B324").setValue(u"区分"_s);
                         if (c.rightmostColumn > 0)
                             unprotected(book, binding::names::kTblZokusei,
                                         installation::SheetRole::TableAttributes)
                                 .range(u"R6")
                                 .setValue(c.rightmostColumn);
                     });
        openThroughDialog(file);
        prompt.clear();
        auto* arrangements = control<QComboBox>(u"ComboBoxCopyArrA"_s);
        arrangements->setCurrentIndex(2);
        Q_EMIT arrangements->activated(2);
        bool choiceShown = false;
        int columns = 0;
        QString caption;
        whenShown<drawingsettings::FrmTblInfo>([&](drawingsettings::FrmTblInfo& settings) {
            whenShown<tableplan::FrmTblPlan1V4>([&](tableplan::FrmTblPlan1V4& dialog) {
                columns = dialog.arrangement().parameters().grid.columns;
                caption = dialog.windowTitle();
                dialog.commandEndClicked();
            });
            if (c.choice != Choice::NotAsked)
                whenShown<drawingsettings::FrmTblMax>([&](drawingsettings::FrmTblMax& choice) {
                    choiceShown = true;
                    if (c.choice != Choice::Standard)
                        choice.findChild<QRadioButton*>(u"OptionMax"_s)->setChecked(true);
                    if (c.choice == Choice::CloseBox)
                        choice.close();
                    else
                        choice.okClicked();
                });
            settings.settingOkClicked();
        });
        click(u"SetGuestTblCmd"_s);
        EXPECT_EQ(choiceShown, c.choice != Choice::NotAsked);
        EXPECT_EQ(columns, c.columnsOpened);
        EXPECT_EQ(caption, u"テーブルの配置設定");
        EXPECT_EQ(ui::windows().find<tableplan::FrmTblPlan1V4>(), nullptr) << "End closes it";
        EXPECT_EQ(ui::windows().find<drawingsettings::FrmTblInfo>(), nullptr);
        // The load left the event's seats per table and the first arrangement on the simple set.
        EXPECT_EQ(control<QLineEdit>(u"TextBoxTblMenA"_s)->text(), u"8");
        EXPECT_EQ(control<QComboBox>(u"ComboBoxCopyArrA"_s)->currentIndex(), 0);
        EXPECT_TRUE(prompt.messageTexts().isEmpty())
            << prompt.messageTexts().join(u"|"_s).toStdString();
    }
}

// Master maintenance's changed symbols ask for a redraw at the end of work until the sheet is
// generated again.
TEST_F(ProgramCommandsTest, GeneratingTheSeatInputSheetEndsTheRedrawNotice) {
    startOnDemo();
    mainWindow->maintenanceChanges().sekijiRedraw = true;
    prompt.answer(Answer::Ok).answer(Answer::No);
    throughSettingsToArrangement(
        [&](tableplan::FrmTblPlan1V4& dialog) { dialog.commandEndClicked(); });
    EXPECT_TRUE(mainWindow->maintenanceChanges().sekijiRedraw) << "nothing was generated";
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        dialog.arrangement().generateSeatSheet();
        dialog.commandEndClicked();
    });
    EXPECT_FALSE(mainWindow->maintenanceChanges().sekijiRedraw);
}

// The start-up's gift summary width, the wide one, reaches the seat-input sheet of a workbook
// whose arrangement dialog has been opened before (its first opening sets the width only once).
TEST_F(ProgramCommandsTest, TheStartUpsWideGiftSummaryIsBuiltOnAnArrangedWorkbook) {
    startOnDemo();
    ASSERT_FALSE(editedSheet(binding::names::kTblZokusei).range(u"DA1").value().isEmpty());
    prompt.answer(Answer::Ok).answer(Answer::No);
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        dialog.arrangement().generateSeatSheet();
        dialog.commandEndClicked();
    });
    xl::Worksheet& seats = editedSheet(binding::names::kSekiji);
    int totals = 0;
    for (int column = 3; column <= 700; ++column)
        totals += seats.cells(17, column).formulaR1C1().startsWith(u"=組合せ計"_s) ? 1 : 0;
    EXPECT_EQ(totals, 8);
}

// Generate "3.席次入力", move a guest by typing the number into another seat, open the
// arrangement again (its loading collects the typed seats), draw the layout and generate again:
// every guest is in the seat the sheet showed, the drawn totals and the last table's centre reach
// the main window, and the check then reads every seat and finds each guest once.
TEST_F(ProgramCommandsTest, ALayoutBetweenTwoGenerationsKeepsEveryGuestAndShowsItsTotalsAndEnd) {
    startOnDemo();
    // Each generation is confirmed and offers the drawing, which is declined.
    prompt.answer(Answer::Ok).answer(Answer::No);
    std::map<std::pair<int, int>, xl::Value> before, after;
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        dialog.arrangement().generateSeatSheet();
        before = seats();
        dialog.commandEndClicked();
    });
    const auto seated = std::find_if(before.begin(), before.end(),
                                     [](const auto& seat) { return seat.second.isNumber(); });
    const auto empty = std::find_if(before.rbegin(), before.rend(),
                                    [](const auto& seat) { return seat.second.isEmpty(); });
    ASSERT_TRUE(seated != before.end() && empty != before.rend());
    typeGuest(seated->first, xl::Value());
    typeGuest(empty->first, seated->second);
    std::swap(seated->second, empty->second);
    state.bindings.hensyuuFileNothing();

    // The layout command is confirmed and tells its end.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    prompt.answer(Answer::Ok).answer(Answer::No);
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        dialog.arrangement().tableLayout();
        dialog.arrangement().generateSeatSheet();
        after = seats();
        dialog.commandEndClicked();
    });
    ASSERT_FALSE(before.empty());
    EXPECT_GT(std::count_if(before.begin(), before.end(),
                            [](const auto& seat) { return seat.second.isNumber(); }),
              40);
    EXPECT_EQ(after, before);

    xl::Worksheet& records = editedSheet(binding::names::kTblZokusei);
    EXPECT_EQ(records.range(u"A2").value(), xl::Value(records.range(u"K2").value().number() + 1))
        << "the head table and every guest table drawn";
    EXPECT_EQ(control<QLineEdit>(u"TextBoxTblTotal"_s)->text(), records.range(u"A2").text());
    EXPECT_EQ(control<QLineEdit>(u"TextBoxChairTotal"_s)->text(), records.range(u"B2").text());
    // End X and End Y show the last drawn table's recorded centre.
    const int lastRecord = 5 + int(records.range(u"A2").value().number());
    EXPECT_EQ(control<QLineEdit>(u"TextBoxEndXorg"_s)->text(), records.cells(lastRecord, 7).text());
    EXPECT_EQ(control<QLineEdit>(u"TextBoxEndYorg"_s)->text(), records.cells(lastRecord, 8).text());

    prompt.clear();
    prompt.answer(Answer::Ok);
    click(u"ErrChkGuestInfoCmd"_s);
    ASSERT_EQ(prompt.messageTexts().size(), 1) << prompt.messageTexts().join(u"|"_s).toStdString();
    // Every seat is read, and the moved guest sits once.
    EXPECT_TRUE(prompt.messageTexts()[0].contains(u"1.お客様ＩＤの重複  ：　0 件"_s));
    EXPECT_TRUE(prompt.messageTexts()[0].contains(u"2.座席番号の重複  ：　0 件"_s));

    // Read through the column map the program moved to the demo's variant and table-name column
    // when it opened the event, the demo is a complete event: every attending guest seated,
    // every side and attendance filled.
    guestcheck::CheckSettings check;
    check.columns = app::guestColumns(state.settings.guestColMap);
    check.headTableDrawn = mainWindow->headTableDrawn();
    check.guestListPassword = state.sheetPasswords.password(installation::SheetRole::GuestLists);
    state.bindings.hensyuuFileSet();
    const guestcheck::CheckReport report =
        guestcheck::runGuestCheck(guestcheck::CheckSheets::fromBound(state.bindings.edited), check);
    state.bindings.hensyuuFileNothing();
    using guestcheck::Fault;
    EXPECT_EQ((std::array{report.count(Fault::AttendeeWithoutTable), report.count(Fault::SideEmpty),
                          report.count(Fault::AttendanceEmpty)}),
              (std::array{0, 0, 0}))
        << report.resultMessage.toStdString();
}

} // namespace

namespace {

// The arrangement dialog's design and per-table commands open their windows on the program's
// state: the design's sizes reach the arrangement's boxes and the first template set the store
// (the largest preset fills the boxes only); a table given its own shape in the per-table
// settings is stored, and the layout draws after.
TEST_F(ProgramCommandsTest, DesignAndPerTableSettingsFromTheArrangementReachTheDrawing) {
    startOnDemo();
    QString columnWidth;
    QString shapeStored;
    xl::Value templateSet;
    xl::Value tablesDrawn;
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        whenShown<tabledesign::FrmTblDesign>([](tabledesign::FrmTblDesign& design) {
            design.presetClicked(2);
            design.endClicked();
        });
        dialog.arrangement().openDesign();
        columnWidth = dialog.arrangement().columnWidthText();
        templateSet = editedSheet(binding::names::kTblZokusei).range(u"P2").value();

        whenShown<tabledesign::FrmTblPlanEX1>([](tabledesign::FrmTblPlanEX1& perTable) {
            tabledesign::PerTableRow& row = perTable.model().row(1);
            row.shape = u"2.矩形テーブル"_s;
            row.shapeIndex = 1;
            row.chairs = u"8"_s;
            row.sideChairs = u"0"_s;
            row.width = u"1800"_s;
            row.depth = u"900"_s;
            row.angle = u"0"_s;
            perTable.refresh();
            perTable.endClicked();
        });
        prompt.answer(Answer::Ok); // save before the per-table settings
        dialog.arrangement().openPerTableSettings();
        shapeStored = editedSheet(binding::names::kTblZokusei).range(u"CX6").text();

        prompt.answer(Answer::Ok).answer(Answer::Ok); // the layout command, its end
        dialog.arrangement().tableLayout();
        tablesDrawn = editedSheet(binding::names::kTblZokusei).range(u"A2").value();
        dialog.commandEndClicked();
    });
    EXPECT_EQ(columnWidth, u"3.40") << "the design dialog's box text, returned to its opener";
    EXPECT_EQ(templateSet, xl::Value(1.0));
    EXPECT_EQ(shapeStored, u"2.矩形テーブル");
    EXPECT_TRUE(tablesDrawn.isNumber() && tablesDrawn.number() > 1) << "the layout was drawn";
}

// The seating-chart guide's palette button, reached from the arrangement dialog's "ﾃｰﾌﾞﾙ間隔等":
// the table palette opens on the general-purpose page's colour number, and the number chosen shows
// in the guide and in the main window's box.
TEST_F(ProgramCommandsTest, TheSeatingChartGuidesPaletteButtonSetsTheColourNumber) {
    startOnDemo();
    QString guideNumber;
    QString paletteName;
    throughSettingsToArrangement([&](tableplan::FrmTblPlan1V4& dialog) {
        whenShown<drawingsettings::FrmTblGuideSekiji>(
            [&](drawingsettings::FrmTblGuideSekiji& guide) {
                whenShown<tabledesign::FrmColorPalette>([&](tabledesign::FrmColorPalette& palette) {
                    paletteName = palette.objectName();
                    palette.swatchClicked(5);
                    palette.changeClicked();
                });
                guide.findChild<QAbstractButton*>(u"FrmCmdTblColor"_s)->click();
                guideNumber = guide.findChild<QLineEdit*>(u"TextBoxFrmTblColorNo"_s)->text();
                guide.settingCancelClicked();
            });
        dialog.findChild<QAbstractButton*>(u"CommandTblLayoutDisp"_s)->click();
        dialog.commandEndClicked();
    });
    EXPECT_EQ(paletteName, u"FrmTblColor");
    EXPECT_EQ(guideNumber, u"5");
    EXPECT_EQ(
        control<QLineEdit>(drawingsettings::controlName(drawingsettings::PanelField::TblColorNoB))
            ->text(),
        u"5");
}

} // namespace
// ⑤'s seat-number import on the arranged demo: every guest of the list with a table and a seat
// stands in that seat's cell of the blocks the seat-input generator made, by its own number.
TEST_F(ProgramCommandsTest, TheAssistantsSeatNumberImportSeatsTheListsGuestsInTheirBlocks) {
    startOnDemo();
    const guests::GuestColumns columns = app::guestColumns(state.settings.guestColMap);
    std::map<std::pair<int, int>, xl::Value> expected;
    xl::Worksheet& guests = editedSheet(binding::names::kSyoutai);
    for (int row = columns.firstRow() + 4; guests.cellValue(row, columns.id()).isNumber(); ++row) {
        const xl::Value table = guests.cellValue(row, columns.table());
        const xl::Value seat = guests.cellValue(row, columns.seat());
        if (table.isNumber() && seat.isNumber() && seat.number() >= 1)
            expected[{int(table.number()), int(seat.number())}] =
                guests.cellValue(row, columns.id());
    }
    ASSERT_FALSE(expected.empty());
    whenShown<guestlist::FrmHensyuuHojo>([this](guestlist::FrmHensyuuHojo& assistant) {
        whenShown<guestlist::FrmSeatNoChange>([this](guestlist::FrmSeatNoChange& change) {
            prompt.answer(Answer::Ok);
            change.goClicked();
        });
        assistant.findChild<QAbstractButton*>(u"SekijiNoGetCmd"_s)->click();
        assistant.unload();
    });
    click(u"HensyuuHojoCmd"_s);
    const QStringList messages = prompt.messageTexts();
    EXPECT_EQ(messages.value(0), guestlist::texts::kSeatImportConfirm.toString());
    for (const auto& [seat, held] : seats()) {
        const auto wanted = expected.find(seat);
        const xl::Value guest = wanted == expected.end() ? xl::Value() : wanted->second;
        EXPECT_EQ(held, guest) << seat.first << "-" << seat.second;
    }
}

// What the windows show while a message box asks: the assistant, and whether the status window
// stands.
class ExportWatchingPrompt : public ui::testing::ScriptedPrompt {
public:
    ui::Answer message(const ui::Message& message) override {
        const auto* assistant = ui::windows().find<guestlist::FrmHensyuuHojo>();
        const auto* status = ui::windows().find<app::FrmStatus>();
        seen << message.text + (assistant && assistant->isVisible() ? u"|assistant"_s : u""_s) +
                    (status && status->isVisible() ? u"|status"_s : u""_s);
        return ScriptedPrompt::message(message);
    }
    QStringList seen;
};

// ⑤'s export of a workbook whose seat-input sheet was never set up ("8.ﾃｰﾌﾞﾙ属性" N2 empty): the
// refusal comes with the assistant in sight and no status window, and nothing is exported.
TEST_F(ProgramCommandsTest, TheExportWithoutASeatSheetIsRefusedWithTheAssistantShown) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo, {}, [](xl::Workbook& book) {
        xl::Worksheet& tables = unprotected(book, binding::names::kTblZokusei,
                                            installation::SheetRole::TableAttributes);
        tables.range(u"N2").clearContents();
    }));
    ExportWatchingPrompt watching;
    const ui::ServiceOverride watchingServices{watching};
    whenShown<guestlist::FrmHensyuuHojo>([&watching](guestlist::FrmHensyuuHojo& assistant) {
        watching.answer(Answer::Ok).answer(Answer::Ok); // the announcement, the refusal
        assistant.findChild<QAbstractButton*>(u"VelkaroCmd"_s)->click();
        assistant.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
    });
    click(u"HensyuuHojoCmd"_s);
    ASSERT_EQ(watching.seen.size(), 2) << watching.seen.join(u" / "_s).toStdString();
    EXPECT_EQ(watching.seen[1], guestlist::texts::kExportNoSeatSheet.toString() + u"|assistant"_s);
    const auto sheet = edited()->findSheet(guestlist::kExportSheetName.toString());
    ASSERT_TRUE(sheet) << "the sheet is made first, with its headings";
    EXPECT_FALSE(sheet->range(u"A1").value().isEmpty());
    EXPECT_TRUE(sheet->range(u"A2").value().isEmpty());
}

// ⑤'s export on the arranged demo: the export sheet is added to the edited workbook with the
// installation's 52 headings and a row for every seated guest, and LibreOffice reads it back.
TEST_F(ProgramCommandsTest, TheAssistantsExportSheetOpensInLibreOfficeWithItsHeadings) {
    startOnDemo();
    // Seen while the rows are worked through: the status window with its title and progress,
    // the assistant out of sight.
    QSet<QString> duringExport;
    whenShown<guestlist::FrmHensyuuHojo>([&](guestlist::FrmHensyuuHojo& assistant) {
        prompt.answer(Answer::Ok).answer(Answer::Ok); // the announcement, the end
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &assistant, [&] {
            const auto* status = ui::windows().find<app::FrmStatus>();
            if (!status || !status->isVisible())
                return;
            duringExport << (assistant.isVisible() ? u"assistant shown"_s : u"assistant hidden"_s)
                         << status->findChild<QLabel*>(u"Label1"_s)->text()
                         << status->findChild<QLabel*>(u"Label2"_s)->text().left(8);
        });
        watch.start();
        assistant.findChild<QAbstractButton*>(u"VelkaroCmd"_s)->click();
        watch.stop();
        EXPECT_TRUE(assistant.isVisible()) << "the assistant is back after the export";
        const auto* status = ui::windows().find<app::FrmStatus>();
        EXPECT_TRUE(!status || !status->isVisible());
        assistant.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
    });
    click(u"HensyuuHojoCmd"_s);
    EXPECT_TRUE(duringExport.contains(u"assistant hidden"_s));
    EXPECT_FALSE(duringExport.contains(u"assistant shown"_s));
    EXPECT_TRUE(duringExport.contains(u"Velkaro用一覧データ作成中..."_s));
    EXPECT_TRUE(duringExport.contains(u"データ確認中　("_s)) << "the row progress";
    const auto sheet = edited()->findSheet(guestlist::kExportSheetName.toString());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(edited()->sheet(edited()->sheetCount()), sheet);
    EXPECT_TRUE(sheet->range(u"A2").value().isNumber());
    // The end is told: the original said nothing after a long export.
    EXPECT_EQ(prompt.messageTexts().value(1), u"Velkaro用一覧データを作成しました。"_s);
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString ours = dir.filePath(u"export.xlsx"_s);
    edited()->saveAs(ours);
    const QString out = dir.filePath(u"lo"_s);
    QDir().mkpath(out);
    const QString log =
        testsupport::convertWithLibreOffice({ours}, u"xlsx:Calc MS Excel 2007 XML"_s, out);
    auto reader = xl::io::makeApplication();
    const QString theirs = QDir(out).filePath(u"export.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    const auto read = reader->open(theirs);
    const auto readSheet = read->sheet(guestlist::kExportSheetName.toString());
    for (int c = 1; c <= guestlist::kExportColumns; ++c)
        EXPECT_FALSE(readSheet->cellValue(1, c).toString().isEmpty()) << c;
    EXPECT_EQ(readSheet->cellValue(1, 1).toString(), u"テーブル"_s);
    EXPECT_EQ(readSheet->range(u"A2").value(), sheet->range(u"A2").value());
}
