// The whole start-up road in the test's process, from the command line to the main window, the
// linked import, the open requests that arrive through the request socket afterwards, the hidden
// menu and the fatal end.

#include "MainWindowFixture.h"
#include "app/mainwindow/MainWindowCommands.h"
#include "app/startup/EnvironmentBinding.h"
#include "app/startup/Failure.h"
#include "app/startup/Handover.h"
#include "app/startup/SmallWindows.h"
#include "app/state/PathFile.h"
#include "app/state/ProgramFiles.h"
#include "platform/OpenRequestServer.h"
#include "platform/OpenRequestStore.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "ui/startup/FrmDDE.h"
#include "workbook/installation/Cp932Text.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <future>
#include <thread>

using namespace app;
using namespace testing_app;
using namespace Qt::StringLiterals;

namespace {

const QString kLinkedDemo = u"Demo-婚礼-連結サンプル.xlsx"_s;

class StartRoadTest : public testing_mainwindow::MainWindowFixture {
protected:
    // A linked start whose basic-information file `info` is refused: reported, nothing written.
    void expectRefusedBasicInformation(const QString& info, const QString& message);
    // Sends `request` through the request socket, as the partner system or a second start
    // does, while this thread runs the program's events; returns once the request has run.
    SendStatus send(const platform::OpenRequest& request) {
        const QString socket = root() + u"/requests.socket"_s;
        platform::OpenRequestServer server([this](const platform::OpenRequest& received) {
            ui::windows().find<ui::FrmDDE>()->handle(received);
            handled = true;
        });
        EXPECT_TRUE(server.listen(socket)) << server.errorString().toStdString();
        handled = false;
        std::future<SendStatus> sent =
            std::async(std::launch::async, [&] { return sendRequest(socket, request); });
        while (!handled || sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return sent.get();
    }

    bool handled = false;
};

const QString kCheckQuestion = u"「3.席次入力シート」　のチェックを行いますか？"_s;

} // namespace

TEST_F(StartRoadTest, AFirstStartReachesTheMainWindow) {
    start();
    ASSERT_TRUE(mainWindow->isVisible());
    EXPECT_EQ(mainWindow->objectName(), u"FrmMain");
    EXPECT_EQ(mainWindow->windowTitle(), u"FesteriaV4");
    const auto label = [&](const QString& name) {
        return control<QLabel>(name)->text();
    };
    EXPECT_EQ(label(u"LabelVerNoLicess"_s), u"V4.1.2.0");
    EXPECT_EQ(label(u"LabelExcelVer"_s), u"Excel2010");
    EXPECT_EQ(label(u"LabelOSVersion"_s), u"%1(%2)"_s.arg(state.winVerName).arg(state.winPlatform));
    const QRect screen = mainWindow->screen()->geometry();
    EXPECT_EQ(mainWindow->frameGeometry().top(), screen.top());
    EXPECT_EQ(mainWindow->frameGeometry().right(), screen.right()) << "pinned top right";

    auto* requestWindow = ui::windows().find<ui::FrmDDE>();
    ASSERT_NE(requestWindow, nullptr) << "the request window is loaded";
    EXPECT_FALSE(requestWindow->isVisible());
    auto* splash = ui::windows().find<StartUp>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->isVisible()) << "the splash is hidden, not unloaded";

    EXPECT_TRUE(engine().visible());
    EXPECT_TRUE(engine().screenUpdating());
    ASSERT_EQ(engine().workbookCount(), 1);
    EXPECT_EQ(engine().workbook(1)->sheet(u"管理"_s)->range(u"A1").value().toString(), u"V4.1.2.0");
    EXPECT_EQ(engine().workbook(1)->activeWindow().windowState(), xl::WindowState::Minimized)
        << "the environment workbook stays out of the way";
    EXPECT_EQ(checkLog(),
              (QStringList{u"アドミニ権限で実行します。( "_s + sharedSysFolder() + u" )"_s,
                           u"システム環境確認　完了"_s, u"----　INIファイルセット"_s}));
    EXPECT_FALSE(state.banquetMode());
    EXPECT_EQ(state.orgFileName, u"/Marivela(OrgV4).xlsx") << "the wedding option applied";
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(StartRoadTest, TheDebugSwitchShowsTheNumberedMessagesInOrder) {
    for (int i = 0; i < 9; ++i)
        prompt.answer(ui::Answer::Ok);
    start(u"debug"_s);
    const QString sys = sharedSysFolder();
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{u"2. フォルダーを生成しました。( "_s + sys + u" )"_s,
                           u"3. アドミニ権限で実行します。( "_s + sys + u" )"_s, u"x1"_s, u"x2"_s,
                           u"x3:"_s + sys + u"/FesteriaIniV4.txt"_s, u"9-test"_s,
                           u"6. システム環境確認　完了"_s, sys + u"/FesteriaIniV4.xlsx  16-test"_s,
                           u"17-test"_s}));
    EXPECT_TRUE(state.debugMode);
    EXPECT_EQ(requests.count(), 0) << "\"debug\" is no workbook";
}

TEST_F(StartRoadTest, TheStartModeOfThePathFileSelectsTheBanquetOption) {
    ProgramState first;
    first.folders.programFolder = programFolder();
    app::setUpFolders(first, system);
    QStringList lines = pathFileLines(pathFileDefaults(files::orgFileBridal()));
    lines[0] = lines[1] = sharedSysFolder();
    lines[3] = sharedDataFolder();
    lines[16] = u"2"_s; // anything but "0" is banquet for the main window
    writeLines(sharedSysFolder() + u"/FesteriaIniV4.txt"_s, lines);

    start();
    EXPECT_TRUE(mainWindow->findChild<QRadioButton*>(u"OptionBanquet"_s)->isChecked());
    EXPECT_TRUE(state.banquetMode());
    EXPECT_EQ(state.orgFileName, u"/Festeria(OrgBQV4).xlsx");
    EXPECT_EQ(state.sheet1Name, u"1.基本情報");
}

// A linked start opens its workbook, imports the guests with the table and seat numbers as
// texts (which the seat-number import then reads), hands on to the seat-number import once, and
// asks no check question.
TEST_F(StartRoadTest, ALinkedStartOpensItsWorkbookAndImportsItsGuests) {
    const QString workbook = demoCopy(kLinkedDemo);
    const QString guests = programFolder() + u"/Demo-TSV-招待者情報.tsv"_s;
    start(workbook + u',' + guests);

    EXPECT_EQ(state.bindings.edited.name, kLinkedDemo);
    EXPECT_FALSE(requests.pending());
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.fileName(1), kLinkedDemo);
    const auto book = engine().findWorkbook(kLinkedDemo);
    ASSERT_TRUE(book);
    xl::Worksheet& list = *book->sheet(u"2.招待者一覧"_s);
    EXPECT_EQ(list.range(u"C8").value().toString(), u"坂本 蓮");
    EXPECT_TRUE(list.range(u"C4").hasFormula());
    // The table and seat numbers are the file's texts, which the seat-number import reads.
    EXPECT_EQ(list.range(u"AG8").value(), xl::Value(u"1"_s)) << "the table number";
    EXPECT_TRUE(list.range(u"AH8").value().isText()) << "the seat number";
    EXPECT_FALSE(state.linked.importGuests) << "the import runs once";
    EXPECT_EQ(commandCalls.count(u"linkedSeatNumberImport"_s), 1);
    const QStringList messages = prompt.messageTexts();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    const QStringList log = checkLog();
    const qsizetype opened = log.indexOf(u"-- ファイル名を引き渡しての　起動"_s);
    ASSERT_GE(opened, 0) << log.join(u'\n').toStdString();
    EXPECT_GT(log.indexOf(u"---- ファイルオープン　起動①"_s, opened), opened);
    EXPECT_EQ(log.last(), u"-- ファイル名を引き渡しての　起動完了");
    EXPECT_TRUE(engine().screenUpdating());
}

// The basic-information file of a linked start fills sheet 1 once: outside texts stay text, a
// reading covers its whole name, the event's password becomes the workbook's password to open,
// and the next workbook opened in the same run is left alone.
TEST_F(StartRoadTest, ALinkedStartImportsItsBasicInformationOnce) {
    const QString workbook = demoCopy(kLinkedDemo);
    QStringList fields;
    for (int i = 0; i < 31; ++i)
        fields << u"f"_s + QString::number(i);
    fields[0] = u"=1+1"_s;
    fields[3] = u"佐々木"_s;
    fields[5] = u"ササキ"_s;
    fields[29] = u"秘密7"_s;
    const QString info = root() + u"/基本情報.tsv"_s;
    QFile file(info);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(installation::cp932Lines({u"管理ID\t区分"_s, fields.join(u'\t')}));
    file.close();
    start(workbook + u",,"_s + info);

    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(state.linked.importInfo) << "one import per start";
    const auto book = engine().findWorkbook(kLinkedDemo);
    ASSERT_TRUE(book);
    xl::Worksheet& sheet1 = *book->sheet(u"1.ご婚礼情報"_s);
    EXPECT_FALSE(sheet1.range(u"C3").hasFormula());
    EXPECT_EQ(sheet1.range(u"C3").text(), u"=1+1");
    EXPECT_EQ(sheet1.range(u"D6").text(), u"佐々木");
    EXPECT_EQ(xl::phoneticReading(sheet1, {6, 4}).value_or(QString()), u"ササキ");
    EXPECT_EQ(sheet1.range(u"H20").text(), u"f30");
    EXPECT_EQ(book->fileOptions().password, u"秘密7") << "saved encrypted with it";
    EXPECT_EQ(sheet1.range(u"D20").text(), u"秘密7");

    const QString next = demoCopy(testing_mainwindow::kWeddingDemo);
    openThroughDialog(next);
    const auto nextBook = engine().findWorkbook(testing_mainwindow::kWeddingDemo);
    ASSERT_TRUE(nextBook);
    EXPECT_NE(nextBook->sheet(u"1.ご婚礼情報"_s)->range(u"C3").text(), u"=1+1");
    EXPECT_TRUE(nextBook->fileOptions().password.isEmpty());
}

void StartRoadTest::expectRefusedBasicInformation(const QString& info, const QString& message) {
    StartRoadTest& test = *this;
    const QString workbook = test.demoCopy(kLinkedDemo);
    test.prompt.answer(ui::Answer::Ok);
    test.start(workbook + u",,"_s + info);
    const QStringList messages = test.prompt.messageTexts();
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(message)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(info));
    EXPECT_FALSE(test.state.linked.importInfo) << "no second attempt on the next workbook";
    const auto book = test.engine().findWorkbook(kLinkedDemo);
    ASSERT_TRUE(book);
    EXPECT_NE(book->sheet(u"1.ご婚礼情報"_s)->range(u"C3").text(), u"=1+1");
}

TEST_F(StartRoadTest, AMissingBasicInformationFileIsReported) {
    expectRefusedBasicInformation(root() + u"/ない .tsv"_s,
                                  u"基本情報用ファイルが見つかりませんでした。"_s);
}

TEST_F(StartRoadTest, AShortBasicInformationRecordIsReportedAndWritesNothing) {
    const QString info = root() + u"/短い.tsv"_s;
    QFile file(info);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(installation::cp932Lines({u"管理ID"_s, u"=1+1\tx\ty"_s}));
    file.close();
    expectRefusedBasicInformation(info, u"基本情報用ファイルの内容が足りないため"_s);
}

TEST_F(StartRoadTest, AConfirmedRequestOpensItsWorkbookAndADeclinedOneChangesNothing) {
    start();
    const QString workbook = sharedDataFolder() + u'/' + kBanquetDemo;
    const QString asked = u"Salomarからファイルオープン指示が発行されました。\r\n\r\n( "_s +
                          workbook + u" )\r\n\r\nファイルを開いてもよろしいですか？"_s;

    prompt.answer(ui::Answer::No);
    EXPECT_EQ(send(platform::OpenRequest::execute(workbook)), SendStatus::Taken)
        << "acknowledged also when the user declines";
    EXPECT_EQ(prompt.messageTexts(), QStringList{asked});
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(engine().workbookCount(), 1);

    prompt.clear();
    prompt.answer(ui::Answer::Yes).answer(ui::Answer::Cancel);
    EXPECT_EQ(send(platform::OpenRequest::execute(workbook)), SendStatus::Taken);
    EXPECT_EQ(prompt.messageTexts(), (QStringList{asked, kCheckQuestion}));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.pending());
    EXPECT_EQ(state.bindings.edited.name, kBanquetDemo);
    ASSERT_TRUE(engine().findWorkbook(kBanquetDemo));
    EXPECT_EQ(engine().findWorkbook(kBanquetDemo)->activeWindow().windowState(),
              xl::WindowState::Maximized);
    EXPECT_TRUE(state.banquetMode()) << "the program takes the workbook's mode";
}

TEST_F(StartRoadTest, TheHundredAndFirstRequestIsRefusedWithTheLimitMessage) {
    start();
    for (int i = 0; i < 99; ++i)
        requests.append(u"/events/%1.xlsx"_s.arg(i));
    requests.setPending(false);
    const QString workbook = sharedDataFolder() + u'/' + kBanquetDemo;

    prompt.answer(ui::Answer::Yes).answer(ui::Answer::Cancel);
    send(platform::OpenRequest::execute(workbook));
    EXPECT_EQ(requests.count(), 100);
    EXPECT_TRUE(engine().findWorkbook(kBanquetDemo));

    prompt.clear();
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(send(platform::OpenRequest::execute(u"/events/x.xlsx"_s)), SendStatus::Taken);
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_TRUE(prompt.records()[0].text.startsWith(
        u"Salomarからのファイルオープン指示は１００回までに制限しています。"_s));
    EXPECT_EQ(prompt.records()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(requests.count(), 100);
}

TEST_F(StartRoadTest, ARequestKeepsTheServedEnvironmentWorkbookInUse) {
    // Line 1 names a server folder: the start opens the local "-SV" copy of its workbook.
    ProgramState first;
    first.folders.programFolder = programFolder();
    app::setUpFolders(first, system);
    const QString server = root() + u"/server"_s;
    QDir().mkpath(server);
    QFile::copy(installedFile(u"FesteriaIniV4.xlsx"_s), server + u"/FesteriaIniV4-SV.xlsx"_s);
    QStringList lines = pathFileLines(pathFileDefaults(files::orgFileBridal()));
    lines[0] = server;
    lines[1] = sharedSysFolder();
    lines[3] = sharedDataFolder();
    writeLines(sharedSysFolder() + u"/FesteriaIniV4.txt"_s, lines);
    start();
    ASSERT_TRUE(engine().findWorkbook(u"FesteriaIniV4-SV.xlsx"_s));

    prompt.answer(ui::Answer::Yes).answer(ui::Answer::Cancel);
    send(platform::OpenRequest::execute(sharedDataFolder() + u'/' + kBanquetDemo));
    EXPECT_EQ(state.environmentWorkbook, EnvironmentWorkbook::ServedCopy);
    // The next bind of the environment workbook finds the copy that is open.
    EXPECT_NO_THROW(iniFileSet(state));
    EXPECT_TRUE(state.bindings.environment.isBound(binding::Sheet::Kanri));
    state.bindings.iniFileNothing();
    EXPECT_EQ(prompt.records().size(), 2u) << "no fatal message";
}

TEST_F(StartRoadTest, TheHiddenMenuStandsInForTheMainWindowAndBringsItBackWhereItWas) {
    start();
    ui::moveTwips(*mainWindow, 3000, 300); // moved by the user, whole on a screen of 768 rows
    mainWindow->cmdHideClicked();
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_EQ(state.settings.mainFormLeft, ui::leftTwips(*mainWindow));
    EXPECT_EQ(state.settings.mainFormTop, ui::topTwips(*mainWindow));
    auto* menu = ui::windows().find<FrmMainHide>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), u"FesteriaV4 ");
    constexpr int kOnePixel = 15;
    EXPECT_NEAR(ui::topTwips(*menu),
                ui::heightTwips(*mainWindow) + state.settings.mainFormTop - 1000, kOnePixel);
    EXPECT_NEAR(ui::leftTwips(*menu),
                ui::widthTwips(*mainWindow) / 2 + state.settings.mainFormLeft + 100, kOnePixel);

    prompt.answer(ui::Answer::Ok);
    menu->close(); // the close box
    EXPECT_EQ(prompt.messageTexts(), QStringList{ui::kCloseBoxRefusedClickMenu.toString()});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(mainWindow->isVisible());

    menu->cmdDispClicked();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_NEAR(ui::leftTwips(*mainWindow), 3000, kOnePixel) << "back where it was moved to";
    EXPECT_NEAR(ui::topTwips(*mainWindow), 300, kOnePixel);
}

// A main window beyond 32767 twips (2185 pixels) to the right: the place is kept whole, and the
// hidden menu and the main window brought back both stand where the user can reach them.
TEST_F(StartRoadTest, TheHiddenMenuAndTheMainWindowStayOnTheScreensFarToTheRight) {
    start();
    ui::moveTwips(*mainWindow, 2400 * ui::kTwipsPerPixel, 300);
    mainWindow->cmdHideClicked();
    EXPECT_EQ(state.settings.mainFormLeft, 2400 * ui::kTwipsPerPixel) << "no 16-bit overflow";
    auto* menu = ui::windows().find<FrmMainHide>();
    ASSERT_NE(menu, nullptr);
    const auto onAScreen = [](const QWidget& window) {
        for (const QRect& area : ui::visibleScreenAreas())
            if (area.contains(window.frameGeometry()))
                return true;
        return false;
    };
    const auto where = [](const QWidget& window) {
        const QRect f = window.frameGeometry();
        QString text = u"%1,%2 %3x%4 on"_s.arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
        for (const QRect& area : ui::visibleScreenAreas())
            text +=
                u" %1,%2 %3x%4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        return text.toStdString();
    };
    EXPECT_TRUE(onAScreen(*menu)) << where(*menu);
    menu->cmdDispClicked();
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(onAScreen(*mainWindow)) << where(*mainWindow);
}

// The fatal end while the main window shows the workbooks: the edited file, no longer bound
// after its command, and any other changed workbook are offered for saving before the engine
// ends.
TEST_F(StartRoadTest, AFatalEndWhileTheMainWindowShowsTheWorkbooksEndsInOrder) {
    start();
    openThroughDialog(demoCopy(kBanquetDemo));
    std::shared_ptr<xl::Workbook> scratch = engine().addWorkbook();
    scratch->sheet(1)->range(u"A1").setValue(1);
    const QString scratchName = scratch->name();
    scratch.reset();
    prompt.clear();
    engine().findWorkbook(u"FesteriaIniV4.xlsx"_s)->close(false); // closed by the user
    for (int i = 0; i < 3; ++i)
        prompt.answer(ui::Answer::Ok);
    prompt.answer(ui::Answer::No).answer(ui::Answer::No);
    EXPECT_THROW(iniFileSet(state), ProgramEnd);
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 5) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[3], u"'%1' への変更を保存しますか？"_s.arg(kBanquetDemo));
    EXPECT_EQ(messages[4], u"'%1' への変更を保存しますか？"_s.arg(scratchName));
    EXPECT_FALSE(state.engine.application) << "the engine was told to quit";
    // The program's end: the windows that showed the engine's workbooks go, then the engine.
    ui::windows().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.engine.release();
}
