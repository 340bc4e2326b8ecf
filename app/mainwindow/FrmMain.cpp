#include "app/mainwindow/FrmMain.h"

#include "app/mainwindow/DoubleClickButton.h"
#include "app/mainwindow/FrmBanquet.h"
#include "app/startup/FrmMastPassWord.h"
#include "app/startup/SmallWindows.h"
#include "app/startup/WindowUtilities.h"
#include "app/state/ProgramNames.h"
#include "app/state/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WidgetServices.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "ui/startup/FrmDDE.h"
#include "ui/workbook/WorkbookWindows.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

const QString kWeddingPage = u"1.ご婚礼 席次表編集"_s;
const QString kBanquetPage = u"1.宴会・バンケット 席次表編集"_s;
// The selected mode's option stands out; the other is pale (colours as red, green, blue).
const QString kSelectedModeStyle = u"background-color: rgb(255, 128, 0);"_s;
const QString kOtherModeStyle = u"background-color: rgb(255, 224, 192);"_s;

constexpr int kZoomSteps[] = {150, 100, 75, 60, 40, 25};

// The buttons of the drawing panels that go off with the main window's own during long work: the
// drawings, their guides and the general page's re-apply.
constexpr QStringView kDrawingCommands[] = {
    u"FrmMainCmdTakasaGo", u"FrmMainCmdTakasagoDisp", u"FrmMainCmdSyoutaiGo", u"FrmMainCmdTblDisp",
    u"FrmMainCmdGo",       u"SetTbltCmdHanyou",       u"SetSeetCmdHanyou"};

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FrmMain::FrmMain(ProgramState& state, platform::OpenRequestStore& requests,
                 MainWindowCommands commands)
    : state_(state)
    , requests_(requests)
    , commands_(std::move(commands)) {
    setObjectName(u"FrmMain"_s);
    setNoDefaultButton();
    setCloseBoxMessage(ui::kCloseBoxRefusedClickEnd);
}

FrmMain::~FrmMain() = default;

QAbstractButton* FrmMain::commandButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    commandButtons_.append(button);
    return button;
}

void FrmMain::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* files = new QGridLayout;
    comboBoxBookName_ = new QComboBox(this);
    comboBoxBookName_->setObjectName(u"ComboBoxBookName"_s);
    comboBoxUnit_ = new QComboBox(this);
    comboBoxUnit_->setObjectName(u"ComboBoxUnit"_s);
    comboBoxUnit_->addItems({u"mm"_s, u"cm"_s, u"m"_s});
    files->addWidget(namedLabel(u"Label62"_s, u"①編集ファイル"_s, this), 0, 0);
    files->addWidget(comboBoxBookName_, 0, 1, 1, 2);
    auto* fileNew = commandButton(u"FrmMainCmdFileNew"_s, u"①ﾌｧｲﾙ新規作成"_s);
    auto* refresh = commandButton(u"FrmMainCmdFileRefresh"_s, u"ﾘｽﾄ更新"_s);
    files->addWidget(fileNew, 1, 0, 1, 2);
    files->addWidget(refresh, 1, 2);
    files->addWidget(namedLabel(u"Label65"_s, u"単位の選択"_s, this), 2, 0);
    files->addWidget(comboBoxUnit_, 2, 1);
    layout->addLayout(files);
    connect(fileNew, &QAbstractButton::clicked, this, &FrmMain::fileNew);
    connect(refresh, &QAbstractButton::clicked, this, &FrmMain::fileRefresh);
    connect(comboBoxBookName_, &QComboBox::activated, this, &FrmMain::bookSelected);

    multiPageMain_ = new QTabWidget(this);
    multiPageMain_->setObjectName(u"MultiPageMain"_s);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(2);
    auto* editFrame = new QGroupBox(u"<席次入力ｼｰﾄの編集　&&　名簿作成　&&　集計処理>"_s, page);
    auto* editLayout = new QVBoxLayout(editFrame);
    editLayout->setSpacing(1);
    const auto addOpener = [&](const QString& name, const QString& caption,
                               const std::function<void()>& handler) {
        QAbstractButton* button = commandButton(name, caption);
        editLayout->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    addOpener(u"FrmMainCmdGuestFileOpen"_s, u"② 作成済ﾌｧｲﾙの選択　　"_s,
              [this] { guestFileOpen(); });
    addOpener(u"SetGuestTblCmd"_s, u"③ 席次入力レイアウト　　"_s,
              [this] { commands_.seatInputLayout(); });
    addOpener(u"SekijiOptionCmd"_s, u"④ 名簿・帳票の作成　　　　"_s,
              [this] { commands_.rosters(); });
    addOpener(u"HensyuuHojoCmd"_s, u"⑤ インポート&&編集補助　　"_s, [this] {
        if (state_.bindings.edited.name.isEmpty())
            return ui::warn(ui::joinLines({u"編集ファイルが開かれていません。"_s, QString(),
                                           u"招待者ファイルを作成するか選択してください。"_s}));
        commands_.importAssistant();
    });
    addOpener(u"ErrChkGuestInfoCmd"_s, u"⑥ 　集計 ＆ ﾁｪｯｸ　　　　　"_s,
              [this] { guestInfoCheck(); });
    addOpener(u"ShimebiCmd"_s, u"⑦ 日付・フリガナ等設定　"_s, [this] { commands_.dateSettings(); });
    addOpener(u"SekijiPrintLayoutCmd"_s, u"⑧ 席次/配膳表(印刷用)"_s,
              [this] { commands_.printSheets(); });
    addOpener(u"SimyulateCmd"_s, u"⑨ 席次シミュレーション　　"_s, [this] {
        if (state_.banquetMode())
            return ui::warn(u"席次シミュレーション機能は、婚礼モードのときのみ利用可能です。"_s);
        commands_.simulation();
    });
    pageLayout->addWidget(editFrame);

    frameMode_ = new QGroupBox(page);
    frameMode_->setObjectName(u"FrameMode"_s);
    auto* modeLayout = new QGridLayout(frameMode_);
    optionKonrei_ = new QRadioButton(u"婚礼モード"_s, frameMode_);
    optionKonrei_->setObjectName(u"OptionKonrei"_s);
    optionBanquet_ = new QRadioButton(u"宴会・バンケットモード"_s, frameMode_);
    optionBanquet_->setObjectName(u"OptionBanquet"_s);
    modeLayout->addWidget(optionKonrei_, 0, 0);
    modeLayout->addWidget(optionBanquet_, 1, 0);
    auto* banquetButton = new QPushButton(u"宴会設定"_s, page);
    banquetButton->setObjectName(u"CommandBanquet"_s);
    commandBanquet_ = banquetButton;
    modeLayout->addWidget(banquetButton, 0, 1, 2, 1);
    pageLayout->addWidget(frameMode_);
    connect(optionKonrei_, &QRadioButton::clicked, this, &FrmMain::optionKonreiClicked);
    connect(optionBanquet_, &QRadioButton::clicked, this, &FrmMain::optionBanquetClicked);
    connect(banquetButton, &QPushButton::clicked, this, &FrmMain::commandBanquetClicked);

    auto* tools = new QHBoxLayout;
    QAbstractButton* maintenance = commandButton(u"MastMentCmd"_s, u"マスタメンテナンス"_s);
    auto* recoverButton =
        new DoubleClickButton(u"エラー解除"_s, page); // stays usable when others are off
    recoverButton->setObjectName(u"RecoverCmd"_s);
    tools->addWidget(maintenance);
    tools->addWidget(recoverButton);
    pageLayout->addLayout(tools);
    // The general-purpose drawing page on and off; OFF stands in ON's place while the page shows.
    auto* generalPage = new QHBoxLayout;
    QAbstractButton* hanyouOn = commandButton(u"CommandHanyouON"_s, u"旧汎用ﾚｲｱｳﾄＯＮ"_s);
    commandHanyouOff_ = commandButton(u"CommandHanyouOFF"_s, u"旧汎用ﾚｲｱｳﾄOFF"_s);
    commandHanyouOff_->hide();
    generalPage->addWidget(hanyouOn);
    generalPage->addWidget(commandHanyouOff_);
    pageLayout->addLayout(generalPage);
    connect(hanyouOn, &QAbstractButton::clicked, this, &FrmMain::commandHanyouOnClicked);
    connect(commandHanyouOff_, &QAbstractButton::clicked, this, &FrmMain::commandHanyouOffClicked);
    connect(maintenance, &QAbstractButton::clicked, this, [this] {
        state_.rights.passwordOk = false;
        FrmMastPassWord& password = ui::windows().load<FrmMastPassWord>(state_);
        password.showModal();
        if (state_.rights.passwordOk)
            commands_.maintenance();
    });
    connect(recoverButton, &QPushButton::clicked, this, &FrmMain::recover);
    connect(recoverButton, &DoubleClickButton::doubleClicked, this, &FrmMain::recoverShort);

    auto* zoomFrame = new QGroupBox(u"ｱｸﾃｨﾌﾞｼｰﾄのｽﾞｰﾑ"_s, page);
    auto* zoomLayout = new QGridLayout(zoomFrame);
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(u"%1%"_s.arg(kZoomSteps[i]), zoomFrame);
        option->setObjectName(u"OptionZoom%1"_s.arg(kZoomSteps[i]));
        zoomLayout->addWidget(option, i / 3, i % 3);
        connect(option, &QRadioButton::clicked, this, [this, i] { zoomClicked(kZoomSteps[i]); });
    }
    auto* sideFrame = new QGroupBox(u"並列"_s, page);
    auto* sideLayout = new QVBoxLayout(sideFrame);
    auto* sideOn = new QRadioButton(u"ON"_s, sideFrame);
    sideOn->setObjectName(u"OptionHeiretuOn"_s);
    auto* sideOff = new QRadioButton(u"OFF"_s, sideFrame);
    sideOff->setObjectName(u"OptionHeiretuOFF"_s);
    sideLayout->addWidget(sideOn);
    sideLayout->addWidget(sideOff);
    connect(sideOn, &QRadioButton::clicked, this, &FrmMain::sideBySideOn);
    connect(sideOff, &QRadioButton::clicked, this, &FrmMain::sideBySideOff);
    auto* views = new QHBoxLayout;
    views->addWidget(zoomFrame, 3);
    views->addWidget(sideFrame, 1);
    pageLayout->addLayout(views);
    pageLayout->addStretch();
    multiPageMain_->addTab(page, kWeddingPage);

    // Page 2, hidden: the chair re-apply of the simple set, moved here once the drawing panels
    // are built.
    auto* extension = new QWidget;
    extension->setObjectName(u"PageKakutyouHensyuu"_s);
    auto* extensionLayout = new QVBoxLayout(extension);
    frameChairAttributes_ = new QGroupBox(u"椅子属性変更"_s, extension);
    frameChairAttributes_->setObjectName(u"FrameIsuZokusei"_s);
    new QGridLayout(frameChairAttributes_);
    extensionLayout->addWidget(frameChairAttributes_);
    extensionLayout->addStretch();
    multiPageMain_->setTabVisible(multiPageMain_->addTab(extension, u"2.拡張編集"_s), false);

    // Page 3, hidden: the about texts.
    auto* about = new QWidget;
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(namedLabel(u"LabelSystemName"_s, appName() + u' ', about));
    aboutLayout->addWidget(
        namedLabel(u"LabelVerNoLicess"_s, appVersion() + appVersionSuffix(), about));
    aboutLayout->addWidget(namedLabel(u"LabelCopyright"_s, copyrightText(), about));
    aboutLayout->addWidget(namedLabel(u"LabelURL"_s, supportUrl(), about));
    aboutLayout->addWidget(namedLabel(
        u"LabelOSVersion"_s, u"%1(%2)"_s.arg(state_.winVerName).arg(state_.winPlatform), about));
    aboutLayout->addWidget(namedLabel(u"LabelExcelVer"_s, state_.engine.versionName, about));
    QAbstractButton* toUrl = commandButton(u"ToURLCmd"_s, u"最新情報"_s);
    aboutLayout->addWidget(toUrl);
    aboutLayout->addStretch();
    connect(toUrl, &QAbstractButton::clicked, this, &FrmMain::toUrlClicked);
    multiPageMain_->setTabVisible(multiPageMain_->addTab(about, u"バージョン情報"_s), false);
    layout->addWidget(multiPageMain_, 1);

    auto* totals = new QHBoxLayout;
    textBoxTblTotal_ = new QLineEdit(this);
    textBoxTblTotal_->setObjectName(u"TextBoxTblTotal"_s);
    textBoxChairTotal_ = new QLineEdit(this);
    textBoxChairTotal_->setObjectName(u"TextBoxChairTotal"_s);
    for (QLineEdit* box : {textBoxTblTotal_, textBoxChairTotal_}) {
        box->setReadOnly(true);
        box->setMaximumWidth(48);
    }
    totals->addWidget(namedLabel(u"Label2"_s, u"Table"_s, this));
    totals->addWidget(textBoxTblTotal_);
    totals->addWidget(namedLabel(u"Label61"_s, u"Chair"_s, this));
    totals->addWidget(textBoxChairTotal_);
    // The table whose group the re-apply makes again, shown only meanwhile.
    labelDrowCnt_ = namedLabel(u"LabelDrowCnt"_s, QString(), this);
    labelDrowCnt_->hide();
    totals->addWidget(labelDrowCnt_);
    layout->addLayout(totals);

    auto* ends = new QHBoxLayout;
    QAbstractButton* hideButton = commandButton(u"FrmMainCmdHide"_s, u"縮小"_s);
    QAbstractButton* endButton = commandButton(u"FrmMainCmdEnd"_s, u"保存・終了"_s);
    ends->addWidget(hideButton);
    ends->addWidget(endButton);
    layout->addLayout(ends);
    connect(hideButton, &QAbstractButton::clicked, this, &FrmMain::cmdHideClicked);
    connect(endButton, &QAbstractButton::clicked, this, &FrmMain::cmdEndClicked);
    buildOutsideControls();
}

void FrmMain::load() {
    if (loaded_)
        return;
    loaded_ = true;
    ui::resizeTwips(*this, 5190, 6200);
    setWindowTitle(appName());
    buildControls();
    const bool banquet = state_.pathFile.startModeCode != u"0";
    (banquet ? optionBanquet_ : optionKonrei_)->setChecked(true);
    banquet ? optionBanquetClicked() : optionKonreiClicked();
    comboBoxUnit_->setCurrentIndex(std::clamp(state_.settings.design(2) - 1, 0, 2));
    showCounters();
    if (xl::Application* engine = state_.engine.application.get())
        if (std::optional<xl::Window> window = engine->activeWindow())
            window->setWindowState(xl::WindowState::Minimized);

    show();
    ui::placeAtTopRight(*this);
    ui::bringToFront(*this);
    showWorkbookWindows();
    if (requests_.pending()) {
        state_.checkLog.progress(u"-- ファイル名を引き渡しての　起動"_s);
        guestFileOpen();
        state_.checkLog.progress(u"-- ファイル名を引き渡しての　起動完了"_s);
        if (xl::Application* engine = state_.engine.application.get())
            engine->setScreenUpdating(true);
    }
    ui::FrmDDE& requestWindow = ui::windows().load<ui::FrmDDE>(requests_);
    requestWindow.setGuestFileOpen([this] { guestFileOpen(); });
    // Nothing open yet: the first step, a new event, has the focus, so that Enter takes it.
    if (comboBoxBookName_->count() == 0)
        if (auto* first = findChild<QAbstractButton*>(u"FrmMainCmdFileNew"_s))
            first->setFocus(Qt::OtherFocusReason);
}

void FrmMain::showWorkbookWindows() {
    xl::Application* engine = state_.engine.application.get();
    if (!engine)
        return;
    workbookWindows_ = std::make_unique<ui::WorkbookWindows>(*engine);
    workbookWindows_->placeBeside(*this);
    workbookWindows_->show();
}

void FrmMain::guestInfoCheck() {
    commandsOff();
    const auto commandsBack = qScopeGuard([this] { commandsOn(); });
    commands_.guestInfoCheck();
}

// The mode of the workbook selected in the list, else of the edited file (SelBookMode).
QString FrmMain::selectedBookMode() const {
    xl::Application* engine = state_.engine.application.get();
    if (!engine || engine->workbookCount() <= 1)
        return {};
    return binding::bookModeText(state_.bindings.bookModeGet(
        comboBoxBookName_->count() == 0, selBookName_, state_.bindings.edited.name));
}

void FrmMain::applyMode(bool banquet) {
    (banquet ? optionBanquet_ : optionKonrei_)->setChecked(true);
    state_.setMode(banquet);
    multiPageMain_->setTabText(0, banquet ? kBanquetPage : kWeddingPage);
    commandBanquet_->setEnabled(banquet);
    optionBanquet_->setStyleSheet(banquet ? kSelectedModeStyle : kOtherModeStyle);
    optionKonrei_->setStyleSheet(banquet ? kOtherModeStyle : kSelectedModeStyle);
}

void FrmMain::optionBanquetClicked() {
    state_.selBookMode = selectedBookMode();
    if (state_.selBookMode == u"婚礼") {
        if (!modeByFileChk_)
            ui::warn(u"ご婚礼用ファイルの編集中なので、モードを変更することができません。"_s);
        return applyMode(false);
    }
    applyMode(true);
    readClassifications();
}

// The banquet classifications of the bound settings sheet; a sheet not bound, or a "分類利用"
// other than its two answers, leaves them as they were.
void FrmMain::readClassifications() {
    const binding::BoundBook& edited = state_.bindings.edited;
    if (!edited.isBound(binding::Sheet::Shikijo))
        return;
    try {
        xl::Worksheet& settings = edited.sheet(binding::Sheet::Shikijo);
        Classifications& kinds = state_.classifications;
        kinds.useText = settings.range(u"分類利用").text();
        if (kinds.useText == u"利用する") {
            kinds.use = true;
            kinds.name1 = settings.range(u"B326").text();
            kinds.name2 = settings.range(u"B327").text();
        } else if (kinds.useText == u"利用しない") {
            kinds.use = false;
            kinds.name1.clear();
            kinds.name2.clear();
        }
    } catch (const xl::Error&) {
        // A workbook without the classification cells keeps the classifications it had.
    }
}

void FrmMain::optionKonreiClicked() {
    state_.selBookMode = selectedBookMode();
    if (state_.selBookMode == u"宴会") {
        if (!modeByFileChk_)
            ui::warn(
                u"宴会・バンケット用ファイルの編集中なので、モードを変更することができません。"_s);
        return applyMode(true);
    }
    applyMode(false);
}

void FrmMain::commandBanquetClicked() {
    if (state_.bindings.edited.name.isEmpty() || comboBoxBookName_->count() == 0)
        return ui::warn(u"宴会・バンケット用ファイルが開かれていません。"_s);
    ui::windows().load<FrmBanquet>(state_).showModal();
}

void FrmMain::commandsOff() {
    setCommandsEnabled(false);
}

void FrmMain::commandsOn() {
    setCommandsEnabled(true);
}

void FrmMain::setCommandsEnabled(bool enabled) {
    for (QAbstractButton* button : std::as_const(commandButtons_))
        button->setEnabled(enabled);
    frameMode_->setEnabled(enabled);
    // The drawing panels' commands, where the panels are there.
    for (QStringView name : kDrawingCommands)
        if (auto* button = findChild<QAbstractButton*>(name.toString()))
            button->setEnabled(enabled);
}

void FrmMain::recover() {
    xl::Application* engine = state_.engine.application.get();
    if (engine)
        engine->setScreenUpdating(true);
    commandsOn();
    if (engine)
        xl::restoreCalculationDefaults(*engine);
    imeOn(*this);
    QApplication::restoreOverrideCursor();
}

void FrmMain::recoverShort() {
    if (xl::Application* engine = state_.engine.application.get())
        engine->setScreenUpdating(true);
    commandsOn();
    QApplication::restoreOverrideCursor();
}

void FrmMain::zoomClicked(int percent) {
    if (xl::Application* engine = state_.engine.application.get())
        if (std::optional<xl::Window> window = engine->activeWindow())
            window->setZoom(percent);
}

void FrmMain::sideBySideOn() {
    const QString& book = state_.bindings.edited.name;
    ui::prompt().message(
        {ui::joinLines(
             {book +
                  u"　の「2.招待者一覧」と「3.席次入力」を２つのウィンドウで並べて表示します。"_s,
              QString(), u"一方のシートを変更すると、他方のシートに直ちに反映します。"_s, QString(),
              u"別のシートを表示したいときは、シート名をクリックして変更してください。"_s}),
         ui::Buttons::Ok, ui::Icon::Information});
    xl::Application* engine = state_.engine.application.get();
    if (book.isEmpty() || !engine)
        return;
    try {
        std::shared_ptr<xl::Workbook> workbook = engine->workbook(book);
        engine->activateWorkbook(*workbook);
        workbook->newWindow();
        xl::Window left = engine->window(book + u":1"_s);
        left.activate();
        left.setWindowState(xl::WindowState::Maximized);
        const double width = std::round(left.width());
        const double height = std::round(left.height());
        left.setWindowState(xl::WindowState::Normal);
        left.setWidth(width / 2 - 5);
        left.setHeight(height - 25);
        left.setTop(0);
        left.setLeft(0);
        workbook->sheet(u"2.招待者一覧"_s)->activate();
        xl::Window right = engine->window(book + u":2"_s);
        right.activate();
        right.setWindowState(xl::WindowState::Normal);
        right.setWidth(width / 2 - 5);
        right.setHeight(height - 25);
        right.setTop(0);
        right.setLeft(width / 2);
        workbook->sheet(u"3.席次入力"_s)->activate();
    } catch (const xl::Error&) {
        // Whatever went wrong ends the command silently; the steps done stay done.
    }
}

void FrmMain::sideBySideOff() {
    const QString& book = state_.bindings.edited.name;
    xl::Application* engine = state_.engine.application.get();
    if (book.isEmpty() || !engine)
        return;
    ui::prompt().message(
        {ui::joinLines({book + u":2　側のウィンドウをクローズします。"_s, QString(),
                        u"ウィンドウのサイズは手動で元に戻してください。"_s}),
         ui::Buttons::Ok, ui::Icon::Information});
    try {
        xl::Window second = engine->window(book + u":2"_s);
        second.activate();
        second.close();
    } catch (const xl::Error&) {
        // A second window that is not there needs no closing.
    }
}

void FrmMain::cmdHideClicked() {
    state_.settings.mainFormTop = ui::topTwips(*this);
    state_.settings.mainFormLeft = ui::leftTwips(*this);
    hide();
    FrmMainHide& menu = ui::windows().load<FrmMainHide>(state_, *this);
    // Placed once shown, when its frame is known, so that all of it lands on a screen.
    menu.show();
    ui::moveTwipsOnScreen(menu, ui::widthTwips(*this) / 2 + state_.settings.mainFormLeft + 100,
                          ui::heightTwips(*this) + state_.settings.mainFormTop - 1000);
}

void FrmMain::toUrlClicked() {
    commands_.openUrl(QUrl(supportUrl())); // a failure to open the browser is not reported
}

void FrmMain::showRegrouping(int table) {
    labelDrowCnt_->setText(table > 0 ? QString::number(table) : QString());
    labelDrowCnt_->setVisible(table > 0);
    if (table > 0)
        labelDrowCnt_->repaint();
}

void FrmMain::showCounters() {
    textBoxTblTotal_->setText(QString::number(tblDrowCnt_));
    textBoxChairTotal_->setText(QString::number(chairDrowCnt_));
}

} // namespace app::mainwindow
