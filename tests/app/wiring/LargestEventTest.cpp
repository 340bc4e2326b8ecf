// The main window's long commands at the largest event the large grid takes (625 tables, 16 seats
// a table, the guest list to its last row: tests/sessions/LargestEvent.h): each works through the
// whole event and tells the user when it is done. The event is made once (LargestEventMain.cpp)
// and kept beside the tests; each test opens a copy of it in a session of the program of its own.

#include "LargestEventFile.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/GuestInfoCheck.h"
#include "app/wiring/ImportAssistantCommand.h"
#include "app/wiring/PrintSheetsCommand.h"
#include "app/wiring/RostersCommand.h"
#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/FrmKonreiInfoGet2.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/printsheets/FrmSekijiPrintLayout.h"
#include "features/printsheets/PrintTexts.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/PlanParameters.h"
#include "ui/kit/Services.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using benchmarks::ProgramSession;
using printsheets::PrintSheet;

namespace {

using testing_largest::eventPath;

// The edited workbook bound, as the main window binds it before it opens a dialog.
binding::Bindings& bound(ProgramSession& session) {
    session.state.bindings.hensyuuFileSet();
    return session.state.bindings;
}

// The large-grid dialog without its window over the session's bound event, as ③ opens it: the
// event bound first, so that the dialog takes over the counters of the drawn layout.
class LargeGridDialog {
public:
    explicit LargeGridDialog(ProgramSession& session)
        : bindings_(bound(session))
        , windowless_(session.state, session.commands, tableplan::largeGridPlan(),
                      [this](const QString& line) { history << line; }) {}
    ~LargeGridDialog() { bindings_.hensyuuFileNothing(); }
    LargeGridDialog(const LargeGridDialog&) = delete;
    LargeGridDialog& operator=(const LargeGridDialog&) = delete;

    tableplan::Arrangement& arrangement() { return windowless_.arrangement(); }

    QStringList history;

private:
    binding::Bindings& bindings_;
    app::wiring::WindowlessArrangement windowless_;
};

TEST(LargestEvent, TheSeatInputSheetAndTheLayoutDrawingOfEveryTableTellTheirEnd) {
    ProgramSession session(eventPath());
    LargeGridDialog dialog(session);
    ASSERT_TRUE(dialog.arrangement().load());
    ASSERT_EQ(dialog.arrangement().grid().tableCount(), benchmarks::kTables);
    session.planner.answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    dialog.arrangement().generateSeatSheet();
    EXPECT_TRUE(session.planner.warnings.isEmpty())
        << session.planner.warnings.join(u" / "_s).toStdString();
    // The history names the seat-input sheet and the drawing, each once all of it is made.
    ASSERT_EQ(dialog.history.size(), 2) << dialog.history.join(u" / "_s).toStdString();
    for (const QString& line : dialog.history)
        EXPECT_TRUE(line.contains(u"ﾃｰﾌﾞﾙ数:625"_s)) << line.toStdString();
    EXPECT_NE(session.edited().names().find(u"TblArea625"_s), nullptr);
    // Every table drawn: a group of each beside the head table's.
    EXPECT_GE(session.edited().sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes().count(), benchmarks::kTables);
    // A mend: the drawing's end is told (the original said nothing after the long drawing).
    ASSERT_FALSE(session.planner.texts.isEmpty());
    EXPECT_EQ(session.planner.texts.back(), tableplan::texts::kLayoutDone.toString());
}

// The dialog's own 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」 over the drawn layout: the 625 tables drawn again, and the end
// told.
TEST(LargestEvent, TheLayoutDrawnAgainTellsItsEnd) {
    ProgramSession session(eventPath());
    LargeGridDialog dialog(session);
    ASSERT_TRUE(dialog.arrangement().load());
    dialog.arrangement().tableLayout();
    EXPECT_TRUE(session.planner.warnings.isEmpty())
        << session.planner.warnings.join(u" / "_s).toStdString();
    ASSERT_FALSE(session.planner.texts.isEmpty());
    EXPECT_EQ(session.planner.texts.back(), tableplan::texts::kLayoutDone.toString())
        << session.planner.texts.join(u" / "_s).toStdString();
    ASSERT_EQ(dialog.history.size(), 1);
    EXPECT_TRUE(dialog.history.front().contains(u"ﾃｰﾌﾞﾙ数:625"_s));
}

// ⑥: the check reads every guest and every seat and shows its result.
TEST(LargestEvent, TheGuestCheckReadsEveryGuestAndShowsItsResult) {
    ProgramSession session(eventPath());
    const binding::EditedFileScope edited(session.state.bindings);
    const auto report = guestcheck::runCheckCommand(
        guestcheck::CheckSheets::fromBound(session.state.bindings.edited),
        app::wiring::guestCheckSettings(session.state, true), session.planner, {});
    ASSERT_TRUE(report && report->checked);
    EXPECT_TRUE(report->readWarnings.isEmpty());
    for (int fault : report->faults)
        EXPECT_EQ(fault, 0);
    ASSERT_FALSE(session.planner.texts.isEmpty());
    EXPECT_TRUE(session.planner.texts.back().contains(u"エラーチェックの結果"_s))
        << session.planner.texts.back().toStdString();
}

// ⑧: the chart, the serving table and the gift order of the 625 tables, each built from the
// dialog, which shows every one of them made.
TEST(LargestEvent, ThePrintSheetsOfEveryTableAreBuiltAndShownMade) {
    ProgramSession session(eventPath());
    QStringList shownStates;
    QTimer::singleShot(0, [&] {
        auto* dialog =
            qobject_cast<printsheets::FrmSekijiPrintLayout*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (PrintSheet sheet : {PrintSheet::Chart, PrintSheet::Serving, PrintSheet::GiftOrder})
            dialog->commandGoClicked(sheet);
        for (int i = 1; i <= 3; ++i)
            shownStates << dialog->findChild<QLabel*>(u"LabelMake%1"_s.arg(i))->text();
        dialog->commandEndClicked();
    });
    app::wiring::printSheets(session.state);
    EXPECT_TRUE(session.planner.warnings.isEmpty())
        << session.planner.warnings.join(u" / "_s).toStdString();
    const QString made = printsheets::texts::kMade.toString();
    EXPECT_EQ(shownStates, (QStringList{made, made, made}));
    EXPECT_NE(session.edited().names().find(u"PrintTblArea625"_s), nullptr);
    for (const QString& sheet : {u"3.1席次表(印刷用)"_s, u"3.2配膳表"_s, u"3.3引出物注文表"_s})
        EXPECT_TRUE(session.edited().sheet(sheet)) << sheet.toStdString();
}

// ⑤ (2-4): the export sheet of every guest, which ends by saying it is done.
TEST(LargestEvent, TheExportSheetOfEveryGuestTellsItsEnd) {
    ProgramSession session(eventPath());
    const QString done = u"Velkaro用一覧データを作成しました。"_s;
    // The assistant as the user has it: the export clicked when it first shows, 終了 once it is
    // shown again after the export.
    QTimer user;
    bool exported = false;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* assistant =
            qobject_cast<guestlist::FrmHensyuuHojo*>(QApplication::activeModalWidget());
        if (!assistant)
            return;
        const bool ended =
            session.planner.texts.contains(done) || !session.planner.warnings.isEmpty();
        if (!exported) {
            exported = true;
            assistant->findChild<QAbstractButton*>(u"VelkaroCmd"_s)->click();
        } else if (ended) {
            user.stop();
            assistant->findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
        }
    });
    user.start(20);
    app::wiring::importAssistant(session.state, nullptr);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(session.planner.warnings.isEmpty())
        << session.planner.warnings.join(u" / "_s).toStdString();
    EXPECT_TRUE(session.planner.texts.contains(done))
        << session.planner.texts.join(u" / "_s).toStdString();
}

// The planner of the re-creation: the file dialog answered with the source.
class SourceChooser : public benchmarks::BenchmarkPlanner {
public:
    explicit SourceChooser(QString source)
        : source_(std::move(source)) {}
    std::optional<QString> openFile(const ui::FileRequest&) override { return source_; }

private:
    QString source_;
};

// ⑤ (3-2): the event re-created from another seating-plan workbook of the same size, which ends
// by saying it is done.
TEST(LargestEvent, TheRecreationFromAnotherEventOfEveryTableTellsItsEnd) {
    ProgramSession session(eventPath());
    const QTemporaryDir folder;
    const QString source = folder.filePath(u"元の席次表.xlsx"_s);
    ASSERT_TRUE(QFile::copy(eventPath(), source));
    SourceChooser planner(source);
    const ui::ServiceOverride services(planner);
    // The user, one hand on the assistant (the re-creation, then 終了) and one on the
    // re-creation's window, which opens while the assistant's click is still running.
    QTimer onAssistant;
    QTimer onWindow;
    int clicks = 0;
    QObject::connect(&onAssistant, &QTimer::timeout, [&] {
        if (auto* assistant =
                qobject_cast<guestlist::FrmHensyuuHojo*>(QApplication::activeModalWidget()))
            assistant
                ->findChild<QAbstractButton*>(clicks++ == 0 ? u"SekijiBookReMakeCmd"_s
                                                            : u"CommandEnd"_s)
                ->click();
    });
    QObject::connect(&onWindow, &QTimer::timeout, [&] {
        if (auto* window =
                qobject_cast<basicinfo::FrmKonreiInfoGet2*>(QApplication::activeModalWidget())) {
            window->findChild<QAbstractButton*>(u"CommandGo"_s)->click();
            window->findChild<QAbstractButton*>(u"CommandCancel"_s)->click();
        }
    });
    onAssistant.start(20);
    onWindow.start(20);
    app::wiring::importAssistant(session.state, nullptr);
    EXPECT_TRUE(planner.warnings.isEmpty()) << planner.warnings.join(u" / "_s).toStdString();
    ASSERT_FALSE(planner.texts.isEmpty());
    EXPECT_EQ(planner.texts.back(), basicinfo::texts::kRecreationDone.toString())
        << planner.texts.join(u" / "_s).toStdString();
}

// ④ 全名簿一括作成: the three rosters of every guest, each option window answered with 実行; the
// window shows the end.
TEST(LargestEvent, EveryRosterOfEveryGuestIsMadeAndItsEndShown) {
    ProgramSession session(eventPath());
    QTimer onRosters;
    QTimer onOptions;
    bool started = false;
    QString shownAtTheEnd;
    QObject::connect(&onRosters, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window->objectName() != u"FrmOption"_s)
            return;
        if (!started) {
            started = true;
            window->findChild<QAbstractButton*>(u"AllListCmd"_s)->click();
            return;
        }
        shownAtTheEnd = window->findChild<QLabel*>(u"LabelMess1"_s)->text() + u' ' +
                        window->findChild<QLabel*>(u"LabelMess2"_s)->text();
        window->findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
    });
    QObject::connect(&onOptions, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && window->objectName() != u"FrmOption"_s)
            if (auto* run = window->findChild<QAbstractButton*>(u"CommandEnd"_s))
                run->click();
    });
    onRosters.start(20);
    onOptions.start(20);
    app::wiring::rosters(session.state);
    EXPECT_TRUE(started);
    EXPECT_TRUE(session.planner.warnings.isEmpty())
        << session.planner.warnings.join(u" / "_s).toStdString();
    EXPECT_TRUE(shownAtTheEnd.contains(u"完了"_s)) << shownAtTheEnd.toStdString();
    // The reception roster lists every attending guest, page after page.
    EXPECT_GT(session.edited().sheet(u"11.受付名簿"_s)->usedRange().rect().bottom, 5000);
}

} // namespace
