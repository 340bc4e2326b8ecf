// The whole road of a planner on a fresh installation, with real keys and clicks on the shown
// windows: a new event with sheet 1 typed; the simulation's groups (友人, 家族) and priorities
// (1.主賓 and 2.友人 of the friends, 3.家族 of the family) typed into the lists of
// "6.式場・料理他"; sixteen guests typed into its guest list, each with name, side, attendance,
// group and priority (on each side one guest of honour, five friends, two of the family); ③ with
// eight tables typed into the settings and placed in the arrangement, the seat-input sheet built
// and the guests' numbers typed into its seats, then ⑥, ⑧, ④, ⑦, ⑨ (whose step ① counts every typed
// guest of each side in the row of its priority, without a mismatch), master maintenance behind its
// password, and 保存・終了. Every window and message box shown on the way is checked for English
// captions, cut captions and labels broken inside a word (keepScreen); the saved workbook hides
// every sheet the installed master hides, and LibreOffice prints it with words on every page.
// Under take-road-screenshots.sh the screen at each step is kept in docs/screenshots (walk-*).

#include "RoadWalk.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/mainwindow/FrmEndPW.h"
#include "app/startup/FrmMastPassWord.h"
#include "app/state/Settings.h"
#include "features/basicinfo/FrmMembersList.h"
#include "features/datesettings/FrmDateSettings.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/rosters/FrmOption.h"
#include "features/simulation/FrmTblSimMain.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "support/Pdf.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/GridBox.h"
#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/WorkbookWindow.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <map>

using namespace testing_mainwindow;
using namespace testing_road;
using namespace Qt::StringLiterals;
using namespace binding::names;
using ui::Answer;

namespace {

constexpr int kTables = 8;
constexpr int kChairsPerTable = 8;
constexpr int kGuestsPerTable = 2;

// The simulation's lists on "6.式場・料理他" as the planner types them: the group names from E257
// and the priorities from H257, each group opened by its marker; the family group counts all its
// guests in one row.
constexpr int kListFirstRow = 257;
constexpr int kGroupNamesColumn = 5; // E
constexpr int kPrioritiesColumn = 8; // H
const QStringList& simulationGroups() {
    static const QStringList groups{u"友人"_s, u"家族"_s};
    return groups;
}
const QStringList& simulationPriorities() {
    static const QStringList priorities{u"【友人】."_s, u"1.主賓"_s, u"2.友人"_s, u"【家族】."_s,
                                        u"3.家族"_s};
    return priorities;
}
// The guest list's columns the simulation reads each guest's group and priority from (the
// second and third fields of group B, whose lists are the ones above).
constexpr int kGroupColumn = 14;    // N
constexpr int kPriorityColumn = 15; // O

struct TypedGuest {
    QString name;
    QString side;
    QString group;
    QString priority;
};

// Sixteen guests, the groom's side at tables 1 to 4 and the bride's at 5 to 8; on each side one
// guest of honour, five friends and two of the family.
std::vector<TypedGuest> typedGuests() {
    const QStringList surnames{u"青木"_s, u"石田"_s, u"上野"_s, u"遠藤"_s, u"岡本"_s, u"加藤"_s,
                               u"菊池"_s, u"工藤"_s, u"小松"_s, u"坂本"_s, u"島田"_s, u"杉山"_s,
                               u"関口"_s, u"高田"_s, u"千葉"_s, u"土屋"_s};
    const QStringList givenNames{u"一郎"_s, u"恵子"_s};
    constexpr int perSide = kTables * kGuestsPerTable / 2;
    std::vector<TypedGuest> guests;
    for (int i = 0; i < kTables * kGuestsPerTable; ++i) {
        const int atSide = i % perSide;
        const bool family = atSide >= perSide - 2;
        guests.push_back({surnames[i] + u'　' + givenNames[i % 2],
                          i < perSide ? u"新郎側"_s : u"新婦側"_s, family ? u"家族"_s : u"友人"_s,
                          family        ? u"3.家族"_s
                          : atSide == 0 ? u"1.主賓"_s
                                        : u"2.友人"_s});
    }
    return guests;
}

// The typed guests of a side counted per simulation priority.
std::map<QString, int> guestsByPriority(const std::vector<TypedGuest>& guests,
                                        const QString& side) {
    std::map<QString, int> counted;
    for (const TypedGuest& guest : guests)
        if (guest.side == side)
            ++counted[guest.priority];
    return counted;
}

// The visibility of each sheet of a workbook by its name.
std::map<QString, xl::SheetVisibility> visibilities(xl::Workbook& book) {
    std::map<QString, xl::SheetVisibility> by;
    for (int i = 1; i <= book.sheetCount(); ++i)
        by[book.sheet(i)->name()] = book.sheet(i)->visible();
    return by;
}

} // namespace

TEST_F(MainRoadScreenshots, ANewEventOfEightTablesThroughEveryCommandToTheSave) {
    start();
    keepScreen(u"walk-01-first-start.png"_s);
    createNewWorkbook();
    ui::WorkbookWindow* window = shownWorkbookWindow();
    ASSERT_NE(window, nullptr);
    const auto sheetNamed = [this](QStringView name) -> xl::Worksheet& {
        return *edited()->sheet(name.toString());
    };
    const auto showSheet = [&](QStringView name) -> ui::SheetGrid& {
        sheetNamed(name).activate();
        QApplication::processEvents();
        return window->grid();
    };

    // Sheet 1: the couple and the wedding day.
    {
        ui::SheetGrid& grid = showSheet(kKihonWedding);
        typeInto(grid, {6, 4}, u"山田"_s, true);
        typeInto(grid, {6, 5}, u"太郎"_s, true);
        typeInto(grid, {6, 8}, u"佐藤"_s, true);
        typeInto(grid, {6, 9}, u"花子"_s, true);
        typeInto(grid, {15, 4}, u"2027/5/15"_s, false);
        keepScreen(u"walk-02-sheet1.png"_s);
    }

    // The simulation's groups and priorities typed into the event's lists, over the lists the
    // master brings and into their free entries, which the master leaves open as the format
    // upgrade does (a deviation: docs/decisions.md, "The master leaves the simulation's lists
    // open beyond their entries").
    {
        ui::SheetGrid& grid = showSheet(kShikijo);
        for (int k = 0; k < simulationGroups().size(); ++k)
            typeInto(grid, {kListFirstRow + k, kGroupNamesColumn}, simulationGroups()[k], true);
        for (int k = 0; k < simulationPriorities().size(); ++k)
            typeInto(grid, {kListFirstRow + k, kPrioritiesColumn}, simulationPriorities()[k], true);
        xl::Worksheet& lists = sheetNamed(kShikijo);
        EXPECT_EQ(lists.cellValue(kListFirstRow + 1, kGroupNamesColumn),
                  xl::Value(simulationGroups()[1]));
        EXPECT_EQ(lists.cellValue(kListFirstRow + 4, kPrioritiesColumn),
                  xl::Value(simulationPriorities()[4]));
    }

    // The guests typed into the guest list: name, side, attendance, group and priority.
    const guests::GuestColumns columns = app::guestColumns(state.settings.guestColMap);
    const std::vector<TypedGuest> guests = typedGuests();
    const int firstGuestRow = columns.firstRow() + 4; // after the principals' four rows
    {
        ui::SheetGrid& grid = showSheet(kSyoutai);
        for (std::size_t i = 0; i < guests.size(); ++i) {
            const int row = firstGuestRow + int(i);
            typeInto(grid, {row, columns.name()}, guests[i].name, true);
            typeInto(grid, {row, columns.side()}, guests[i].side, true);
            typeInto(grid, {row, columns.attendance()}, u"○"_s, true);
            typeInto(grid, {row, kGroupColumn}, guests[i].group, true);
            typeInto(grid, {row, kPriorityColumn}, guests[i].priority, true);
        }
        keepScreen(u"walk-03-guest-list.png"_s);
        xl::Worksheet& list = sheetNamed(kSyoutai);
        EXPECT_EQ(list.cellValue(firstGuestRow, columns.name()), xl::Value(guests[0].name));
        EXPECT_TRUE(list.cellValue(firstGuestRow, columns.id()).isNumber());
        EXPECT_EQ(list.cellValue(firstGuestRow, kPriorityColumn), xl::Value(guests[0].priority));
    }

    // ③: eight tables typed into the settings, placed box by box in the arrangement, the
    // seat-input sheet built and the layout drawn.
    prompt.clear();
    int placed = 0;
    whenShown<drawingsettings::FrmTblInfo>([&placed, this](drawingsettings::FrmTblInfo& settings) {
        typeTableCounts(settings, kTables, kChairsPerTable);
        keepScreen(u"walk-04-layout-settings.png"_s);
        // The standard screen of the choice the new event offers.
        whenShown<drawingsettings::FrmTblMax>([](drawingsettings::FrmTblMax& choice) {
            keepScreen(u"walk-05-grid-choice.png"_s);
            press(choice, u"CommandOK"_s);
        });
        whenShown<tableplan::FrmTblPlan1V4>([&placed, this](tableplan::FrmTblPlan1V4& dialog) {
            // Two rows of four tables.
            for (int box : {2, 3, 4, 5, 19, 20, 21, 22}) {
                auto* cell = ui::findIndexed<ui::GridBox>(dialog, u"Text1"_s, box);
                ASSERT_NE(cell, nullptr) << box;
                QTest::mouseClick(cell, Qt::LeftButton);
            }
            placed = dialog.arrangement().grid().tableCount();
            keepScreen(u"walk-06-arrangement.png"_s);
            // The generation confirmed, the drawing it offers declined; the drawing confirmed and
            // its end told; the end with the data saved.
            prompt.answer(Answer::Ok).answer(Answer::No);
            press(dialog, u"CommandLayoutCreate2"_s);
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            press(dialog, u"CommandTblLayout"_s);
            keepScreen(u"walk-07-layout-drawn.png"_s);
            prompt.answer(Answer::Ok);
            press(dialog, u"CommandEnd"_s);
        });
        press(settings, u"FrmTblSettingOk"_s);
        if (settings.isVisible())
            press(settings, u"FrmTblSettingCancel"_s);
    });
    click(u"SetGuestTblCmd"_s);
    EXPECT_EQ(placed, kTables);
    EXPECT_EQ(sheetNamed(kTblZokusei).range(u"K2"_s).value(), xl::Value(double(kTables)));
    const QStringList arrangementTexts = prompt.messageTexts();

    // The guests' numbers typed into the seats of the seat-input sheet, two at each table.
    {
        // Where the seats are, looked up once before the planner types.
        std::vector<guestcheck::SeatCell> seats;
        for (std::size_t i = 0; i < guests.size(); ++i) {
            const int table = int(i) / kGuestsPerTable + 1;
            const int seat = int(i) % kGuestsPerTable + 1;
            const auto cell = seatCellOf(state, table, seat);
            ASSERT_TRUE(cell) << table << '-' << seat;
            seats.push_back(*cell);
        }
        ui::SheetGrid& grid = showSheet(kSekiji);
        for (std::size_t i = 0; i < guests.size(); ++i) {
            const xl::Value id =
                sheetNamed(kSyoutai).cellValue(firstGuestRow + int(i), columns.id());
            typeInto(grid, {seats[i].row, seats[i].column}, id.toString(), false);
        }
        // The first tables' typed seats in sight for the picture.
        const auto first = seats.begin();
        grid.scrollTo(std::max(1, first->row - 3), std::max(1, first->column - 3));
        keepScreen(u"walk-08-seats-typed.png"_s);
    }

    // ⑥ with the program's own message boxes, each answered with Enter.
    {
        MessageBoxAnswerer answerer(u"walk-09-check"_s);
        click(u"ErrChkGuestInfoCmd"_s);
        EXPECT_FALSE(answerer.texts.isEmpty());
        EXPECT_TRUE(answerer.faults.isEmpty()) << answerer.faults.join(u'\n').toStdString();
    }
    {
        xl::Worksheet& list = sheetNamed(kSyoutai);
        for (std::size_t i = 0; i < guests.size(); ++i) {
            const int row = firstGuestRow + int(i);
            EXPECT_EQ(list.cellValue(row, columns.table()).toString(),
                      QString::number(int(i) / kGuestsPerTable + 1))
                << guests[i].name.toStdString();
            EXPECT_EQ(list.cellValue(row, columns.seat()).toString(),
                      QString::number(int(i) % kGuestsPerTable + 1))
                << guests[i].name.toStdString();
        }
    }

    // ⑧: the seating chart and the serving table for print, the program's own message boxes
    // answered with Enter.
    {
        MessageBoxAnswerer answerer(u"walk-11-print-sheets-box"_s);
        whenShown<printsheets::FrmSekijiPrintLayout>([](printsheets::FrmSekijiPrintLayout& dialog) {
            keepScreen(u"walk-10-print-sheets.png"_s);
            press(dialog, u"CommandGo1"_s);
            press(dialog, u"CommandGo2"_s);
            keepScreen(u"walk-12-print-sheets-made.png"_s);
            press(dialog, u"CommandEnd"_s);
        });
        click(u"SekijiPrintLayoutCmd"_s);
        EXPECT_TRUE(answerer.faults.isEmpty()) << answerer.faults.join(u'\n').toStdString();
    }
    EXPECT_TRUE(edited()->findSheet(kHaizen.toString()));
    EXPECT_TRUE(edited()->findSheet(kPrintSekiji.toString()));

    // ④: the reception and lodging rosters.
    prompt.clear();
    QString rostersProgress;
    QStringList labelsAtTheNextQuestion;
    whenShown<rosters::FrmOption>([&](rosters::FrmOption& dialog) {
        keepScreen(u"walk-12-rosters.png"_s);
        press(dialog, u"UketsukeListCmd"_s);
        press(dialog, u"SyukuhakuListCmd"_s);
        rostersProgress = dialog.findChild<QLabel*>(u"LabelMess2"_s)->text();
        keepScreen(u"walk-13-rosters-made.png"_s);
        // The place-card output's question, as the lodging roster's 「完了！！」 was left before.
        whenModalShown(u"FrmOptionSekifudaRAV"_s, [&](QWidget& question) {
            for (const QString& label : {u"LabelMess1"_s, u"LabelMess2"_s})
                labelsAtTheNextQuestion << dialog.findChild<QLabel*>(label)->text();
            keepScreen(u"walk-13-place-card-question.png"_s);
            press(question, u"CommandCancel"_s);
        });
        press(dialog, u"TyouhyouCmd22"_s);
        press(dialog, u"CommandEnd"_s);
    });
    click(u"SekijiOptionCmd"_s);
    EXPECT_EQ(rostersProgress, u"完了！！"_s);
    EXPECT_EQ(labelsAtTheNextQuestion, (QStringList{QString(), QString()}))
        << "the lodging roster's completion stays away from the later command";
    const QStringList rosterTexts = prompt.messageTexts();

    // ⑦: the dates and readings settings, looked at and closed.
    prompt.clear();
    whenShown<datesettings::FrmDateSettings>([](datesettings::FrmDateSettings& dialog) {
        keepScreen(u"walk-14-date-settings.png"_s);
        press(dialog, u"CommandEnd"_s);
    });
    click(u"ShimebiCmd"_s);
    const QStringList dateTexts = prompt.messageTexts();

    // ⑨: the simulation wizard reads the guest list and is closed. Every typed guest is counted
    // in the row of its group and priority, one row per priority, the same rows on both sides.
    prompt.clear();
    struct ReadSide {
        QString total;
        std::map<QString, int> byPriority;
        bool mismatchShown = true;
    };
    std::map<QString, ReadSide> read;
    QString simulationStatus;
    whenShown<simulation::FrmTblSimMain>(
        [&read, &simulationStatus](simulation::FrmTblSimMain& wizard) {
            keepScreen(u"walk-15-simulation.png"_s);
            press(wizard, u"CommandReadGuestList"_s);
            keepScreen(u"walk-16-simulation-read.png"_s);
            simulationStatus = wizard.findChild<QLabel*>(u"LabelMess1"_s)->text();
            for (const auto& [side, suffix] :
                 {std::pair{u"新郎側"_s, QString()}, std::pair{u"新婦側"_s, u"F"_s}}) {
                ReadSide& shown = read[side];
                const auto text = [&wizard](const QString& box) {
                    return wizard.findChild<QLineEdit*>(box)->text();
                };
                shown.total = text(u"TextNinzu"_s + suffix + u"Total"_s);
                for (int row = 1; row <= simulation::kGridRows; ++row) {
                    const QString index = u"_%1"_s.arg(row);
                    const QString count = text(u"TextNinzu"_s + suffix + index);
                    if (!count.isEmpty())
                        shown.byPriority[text(u"TextYusen"_s + suffix + index)] += count.toInt();
                }
                shown.mismatchShown =
                    !wizard.findChild<QLabel*>(suffix.isEmpty() ? u"LabelErr"_s : u"LabelErrF"_s)
                         ->isHidden();
            }
            press(wizard, u"CommandEnd"_s);
        });
    click(u"SimyulateCmd"_s);
    const QStringList simulationTexts = prompt.messageTexts();
    EXPECT_FALSE(simulationStatus.contains(u"不一致"_s)) << simulationStatus.toStdString();
    for (const QString& side : {u"新郎側"_s, u"新婦側"_s}) {
        const std::map<QString, int> typed = guestsByPriority(guests, side);
        int sideGuests = 0;
        for (const auto& [priority, count] : typed)
            sideGuests += count;
        EXPECT_EQ(read[side].total, QString::number(sideGuests)) << side.toStdString();
        EXPECT_EQ(read[side].byPriority, typed) << side.toStdString();
        EXPECT_FALSE(read[side].mismatchShown) << side.toStdString();
    }

    // Master maintenance behind the installation's default code, its menu closed.
    prompt.clear();
    bool menuShown = false;
    whenShown<app::FrmMastPassWord>([&menuShown](app::FrmMastPassWord& password) {
        auto* code = password.findChild<QLineEdit*>(u"Text1"_s);
        QTest::keyClicks(code, u"3762"_s);
        keepScreen(u"walk-17-maintenance-password.png"_s);
        whenShown<maintenance::FrmMastMent>([&menuShown](maintenance::FrmMastMent& menu) {
            menuShown = true;
            keepScreen(u"walk-18-maintenance.png"_s);
            press(menu, u"CommandEnd"_s);
        });
        QTest::keyClick(code, Qt::Key_Return); // the code entered, as the planner enters it
    });
    click(u"MastMentCmd"_s);
    EXPECT_TRUE(menuShown);
    const QStringList maintenanceTexts = prompt.messageTexts();

    // 保存・終了: the event saved under the name sheet 1 gave it, entered into the basic
    // information.
    prompt.clear();
    const QString saved = root() + u"/saved/山田・佐藤_20270515.xlsx"_s;
    QDir().mkpath(root() + u"/saved"_s);
    prompt.answerText(saved);
    whenShown<app::mainwindow::FrmEnd>([](app::mainwindow::FrmEnd& dialog) {
        keepScreen(u"walk-19-end.png"_s);
        whenShown<app::mainwindow::FrmEndPW>([](app::mainwindow::FrmEndPW& settings) {
            keepScreen(u"walk-20-save-settings.png"_s);
            whenShown<basicinfo::FrmMembersList>([](basicinfo::FrmMembersList& entry) {
                keepScreen(u"walk-21-basic-info.png"_s);
                press(entry, u"CommandYes"_s);
            });
            press(settings, u"CommandEnd"_s);
        });
        press(dialog, u"CommandSave"_s);
    });
    click(u"FrmMainCmdEnd"_s);
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(programEnds, 1);

    // What every message said, in Japanese.
    for (const QStringList& texts : {arrangementTexts, rosterTexts, dateTexts, simulationTexts,
                                     maintenanceTexts, prompt.messageTexts()})
        for (const QString& text : texts)
            EXPECT_FALSE(holdsEnglish(text)) << text.toStdString();
    EXPECT_TRUE(shownFaults().isEmpty()) << shownFaults().join(u'\n').toStdString();

    // The saved workbook hides what the installed master hides.
    auto reader = xl::io::makeApplication();
    xl::OpenOptions readOnly;
    readOnly.readOnly = true;
    std::map<QString, xl::SheetVisibility> master;
    {
        auto book = reader->open(state.folders.sysFolder + state.orgFileName, readOnly);
        master = visibilities(*book);
        book->close(false);
    }
    double weddingDay = 0;
    {
        auto book = reader->open(saved, readOnly);
        weddingDay = book->sheet(kKihonWedding.toString())->range(u"D15"_s).value().number();
        const auto kept = visibilities(*book);
        int hidden = 0;
        for (const auto& [name, visibility] : master) {
            if (visibility == xl::SheetVisibility::Visible || !kept.contains(name))
                continue;
            ++hidden;
            EXPECT_NE(kept.at(name), xl::SheetVisibility::Visible) << name.toStdString();
        }
        EXPECT_GT(hidden, 0) << "the master hides sheets";
        book->close(false);
    }

    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP()
            << "LibreOffice or poppler's tools are not installed: the print-out is not checked";
    const QString pdfs = root() + u"/pdf"_s;
    QDir().mkpath(pdfs);
    const QString log = testsupport::convertWithLibreOffice({saved}, u"pdf"_s, pdfs);
    const QString pdf = QDir(pdfs).filePath(QFileInfo(saved).completeBaseName() + u".pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
    keepPrintedPage(pdf, u"walk-22-printed.png"_s);
    const int pages = testsupport::pdfPageCount(pdf);
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 48);
    EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>()) << pages << " pages";
    // Every date prints as a date: the wedding day never as its serial number.
    EXPECT_FALSE(testsupport::pdfText(pdf).contains(QString::number(int(weddingDay))))
        << "the wedding day printed as " << int(weddingDay);
    // Dates formatted in the Japanese era print it, as a planner's Japanese system prints them,
    // never a Western era's "CE".
    const QString text = testsupport::pdfText(pdf);
    EXPECT_TRUE(text.contains(u"令和"_s));
    EXPECT_FALSE(QRegularExpression(u"CE\\s*\\d+\\s*年"_s).match(text).hasMatch());
}
