// The main window's file handling: the workbook list, the workbook check, opening an existing
// workbook with the imports of a linked start, and creating a new one from the master.

#include "app/mainwindow/FrmBanquet.h"
#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/GuestTsvImport.h"
#include "app/mainwindow/HistoryLine.h"
#include "app/mainwindow/ReadOnlyFolder.h"
#include "app/mainwindow/SheetCheck.h"
#include "app/startup/EnvironmentBinding.h"
#include "app/startup/FatalErrors.h"
#include "app/startup/FileOps.h"
#include "app/startup/SmallWindows.h"
#include "app/state/PathFile.h"
#include "app/state/ProgramFiles.h"
#include "app/state/ProgramNames.h"
#include "app/state/SharedState.h"
#include "platform/OpenRequestStore.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WidgetServices.h"
#include "ui/kit/WindowPainting.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

} // namespace

// --- The workbook list ---------------------------------------------------------------------

void FrmMain::refreshBookList() {
    bookListFill_ = true;
    comboBoxBookName_->clear();
    if (xl::Application* engine = state_.engine.application.get())
        for (int i = 2; i <= engine->workbookCount(); ++i)
            comboBoxBookName_->addItem(engine->workbook(i)->name());
    comboBoxBookName_->setCurrentIndex(-1);
    bookListFill_ = false;
    if (xl::Application* engine = state_.engine.application.get())
        engine->setScreenUpdating(true);
}

void FrmMain::fileRefresh() {
    refreshBookList();
    // The list shows the edited file when it is still open; a refill selects nothing new.
    comboBoxBookName_->setCurrentIndex(comboBoxBookName_->findText(state_.bindings.edited.name));
}

void FrmMain::selectBook(const QString& name) {
    refreshBookList();
    comboBoxBookName_->setCurrentIndex(comboBoxBookName_->findText(name));
    // A workbook the program opened or created fills the area beside the main window.
    if (std::shared_ptr<xl::Workbook> book = state_.engine.application->findWorkbook(name))
        book->activeWindow().setWindowState(xl::WindowState::Maximized);
}

QString FrmMain::selectedBookName() const {
    return comboBoxBookName_->currentIndex() < 0 ? QString() : comboBoxBookName_->currentText();
}

void FrmMain::restoreBookSelection(const QString& name) {
    refreshBookList();
    const int index = name.isEmpty() ? -1 : comboBoxBookName_->findText(name);
    if (index < 0)
        return;
    comboBoxBookName_->setCurrentIndex(index);
    bookSelected(index);
}

void FrmMain::bookSelected(int index) {
    if (bookListFill_ || index < 0)
        return;
    xl::Application& engine = *state_.engine.application;
    selBookName_ = comboBoxBookName_->itemText(index);
    std::shared_ptr<xl::Workbook> book = engine.findWorkbook(selBookName_);
    const bool passed = book && fileChk(*book);
    selBookName_.clear();
    if (!passed) {
        fileRefresh();
        return;
    }
    {
        const binding::EditedFileScope edited(state_.bindings);
        loadDrawingDefaults(false);
        bringOptionFieldsInLine();
        takeOverWorkbookSettings();
        engine.activateWorkbook(*book);
    }
    engine.setScreenUpdating(true);
}

// --- The workbook check --------------------------------------------------------------------

bool FrmMain::fileChk(xl::Workbook& book, CheckRoad road) {
    xl::Application& engine = *state_.engine.application;
    if (engine.workbookCount() <= 1)
        return false;
    CheckLog& log = state_.checkLog;
    const bool justOpened = road == CheckRoad::JustOpened; // flgFileAdd
    log.progress(u"------ ファイルチェック① flgFileAdd-%1　.Workbooks.Count-%2"_s
                     .arg(justOpened ? u"True"_s : u"False"_s)
                     .arg(engine.workbookCount()));
    log.progress(
        justOpened ? u"------ ファイルチェック①　.Workbooks.Count-%1"_s.arg(engine.workbookCount())
                   : u"------ ファイルチェック①　ComboBoxBookName.ListIndex-%1"_s.arg(
                         comboBoxBookName_->findText(book.name())));
    const bool shared = state_.folders.isAdminRun;
    const auto closeRefused = [&](const QString& message) {
        ui::warn(message);
        book.close(false);
        engine.setScreenUpdating(true);
        return false;
    };
    if (book.readOnly()) {
        // A folder that takes no file makes the workbook read-only with nothing else using it.
        if (const std::optional<QString> folder = readOnlyFolderMessage(book.fullName()))
            return closeRefused(*folder);
        return closeRefused(
            shared
                ? ui::joinLines({u"既にファイルが他で使用中です。"_s, QString(),
                                 u"ファイルを閉じた後に選択してください。"_s})
                : ui::joinLines(
                      {u"既にファイルが他で使用中か、ユーザ権限のため編集権限が与えられていません。"_s,
                       QString(), u"ファイルを閉じた後に再選択してください。"_s}));
    }
    log.progress(u"------ ファイルチェック②"_s);
    if (book.protectStructure() || book.protectWindows())
        return closeRefused(ui::joinLines(
            {shared
                 ? u"お客様がファイルにブック保護をかけているため編集することができません。"_s
                 : u"お客様がファイルにブック保護がかかっているか、ユーザ権限のため編集権限が与えられていません。"_s,
             QString(),
             shared ? u"ファイルのブック保護を下記の手順で解除した後にもう一度実行してください。"_s
                    : u"ファイルのブック保護の解除は下記の手順で解除することができます。"_s,
             QString(), u"　「ツール」→「保護」→「ブックの保護の解除」"_s,
             u"★パスワードが要求される場合には、お客様に確認する必要があります。"_s}));
    log.progress(u"------ ファイルチェック④"_s);

    QStringList names;
    for (const auto& sheet : book.sheets())
        names << sheet->name();
    const SheetReport report = sheetReport(names);
    const QString environmentName = openName(state_.environmentWorkbook);
    if (!report.hasCoreSheets) {
        if (book.name() == environmentName || state_.bindings.edited.name == environmentName) {
            ui::warn(
                ui::joinLines({u"環境設定ファイルを編集することはできません。"_s, QString(),
                               u"ファイルを新規作成するか、再度、ファイルを選択してください。"_s}));
            state_.bindings.edited.name.clear();
        } else {
            ui::warn(ui::joinLines(
                {appName() + u"で編集可能なファイルではない可能性があります。"_s, QString(),
                 u"シート名が変更されている可能性がありますので、シート名を確認してください。"_s,
                 QString(), report.listText}));
            if (ui::prompt().message({u"選択したファイルは閉じますか？"_s, ui::Buttons::YesNo,
                                      ui::Icon::Exclamation}) == ui::Answer::Yes)
                book.close(false);
        }
        refreshBookList();
        return false;
    }
    // The program takes the workbook's mode; the mode handlers then see it as the checked one.
    const bool banquetBook = !book.findSheet(u"1.ご婚礼情報"_s);
    if (banquetBook != state_.banquetMode()) {
        const QString previous = selBookName_;
        selBookName_ = book.name();
        modeByFileChk_ = true;
        banquetBook ? optionBanquetClicked() : optionKonreiClicked();
        modeByFileChk_ = false;
        selBookName_ = previous;
    }
    state_.bindings.edited.name = book.name();
    log.progress(u"------ ファイルチェック　完了"_s);
    return true;
}

// --- Settings taken from a workbook --------------------------------------------------------

void FrmMain::readDrawingCounters() {
    const binding::BoundBook& edited = state_.bindings.edited;
    if (edited.isBound(Sheet::TblZokusei))
        readDrawingCounters(edited.sheet(Sheet::TblZokusei));
}

void FrmMain::readDrawingCounters(xl::Worksheet& attributes) {
    const auto count = [&](const char16_t* cell) {
        const xl::Value value = attributes.range(QStringView(cell)).value();
        return value.isNumber() ? int(value.number()) : value.toString().toInt();
    };
    tblDrowCnt_ = count(u"A2");
    chairDrowCnt_ = count(u"B2");
    grpCopyCnt_ = count(u"C2");
    showCounters();
}

void FrmMain::takeOverWorkbookSettings() {
    readDrawingCounters();
    const binding::BoundBook& edited = state_.bindings.edited;
    if (edited.isBound(Sheet::TblZokusei)) {
        xl::Worksheet& attributes = edited.sheet(Sheet::TblZokusei);
        const xl::Value drawHead = attributes.range(u"DC2").value();
        if (drawHead.isEmpty()) {
            attributes.range(u"DC1").setValue(u"高砂描画"_s);
            attributes.range(u"DC2").setValue(state_.banquetMode() ? u"0"_s : u"1"_s);
            takasagoDraw_ = !state_.banquetMode();
        } else {
            takasagoDraw_ = tables::store::headTableDrawn(drawHead);
        }
    }
    if (state_.banquetMode())
        readClassifications();
}

// --- Opening an existing workbook ----------------------------------------------------------

void FrmMain::dropPendingRequest() {
    if (requests_.pending())
        requests_.withdrawCurrent();
    requests_.setPending(false);
}

// The files of a linked start belong to the workbook it named: when that workbook is not opened,
// they are dropped rather than imported into the next one.
void FrmMain::dropLinkedStart() {
    LinkedStart& linked = state_.linked;
    linked.importGuests = linked.importInfo = linked.noLayout = linked.guestImportFailed = false;
}

std::shared_ptr<xl::Workbook> FrmMain::openChosenWorkbook(const QString& path, bool fromRequest) {
    return commands_.openWorkbook(path, fromRequest);
}

void FrmMain::guestFileOpen() {
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    CheckLog& log = state_.checkLog;
    EnvironmentScope environment(state_);
    binding::EditedFileScope edited(bindings, binding::BindLater{});
    const bool fromRequest = requests_.pending();
    QString path;
    if (fromRequest) {
        path = requests_.currentPath();
    } else {
        engine.setScreenUpdating(true);
        state_.settings.mainFormTop = ui::topTwips(*this);
        state_.settings.mainFormLeft = ui::leftTwips(*this);
        hide();
        ui::prompt().message({u"作成済みの招待者ファイルを選択してください。"_s, ui::Buttons::Ok,
                              ui::Icon::Information});
    }
    log.progress(u"---- ファイルオープン　起動①"_s);
    std::shared_ptr<xl::Workbook> book = openChosenWorkbook(path, fromRequest);
    const auto endRoad = [&] {
        show();
        edited.release();
        log.progress(u"---- 席次ファイルクローズ"_s);
        environment.release();
        log.progress(u"---- 環境設定ファイルクローズ"_s);
    };
    if (!book) {
        dropPendingRequest();
        dropLinkedStart();
        return endRoad();
    }
    const bool passed = fileChk(*book, CheckRoad::JustOpened);
    log.progress(u"---- ファイルオープン　起動②"_s);
    if (!passed) {
        // The request and the linked files named the refused workbook: neither is kept.
        dropPendingRequest();
        dropLinkedStart();
        fileRefresh();
        return endRoad();
    }
    selectBook(book->name());
    resetSheetSelect();
    log.progress(u"---- ファイルオープン　起動③"_s);
    // From here a failing step is passed over and the road goes on.
    formulaRewritten_ = false; // the notice below concerns this workbook alone
    try {
        edited.bind();
        loadDrawingDefaults(true);
        bringOptionFieldsInLine();
        // Every sheet in sight for editing, but the spare sheets that the master keeps hidden.
        for (const auto& sheet : book->sheets())
            if (!isSpareSheet(sheet->name()))
                sheet->setVisible(xl::SheetVisibility::Visible);
        readDrawingCounters();

        xl::Worksheet& sheet1 = bindings.edited.sheet(Sheet::Kihon);
        sheet1.activate();
        log.progress(u"-- バージョンチェック開始"_s);
        // Before the upgrade chain, which ends by protecting "6.式場・料理他" again.
        addTableNameColumn();
        // The upgrade chain stamps the workbook itself.
        const FormatUpgradeOutcome upgrade = commands_.upgradeFormat();
        if (upgrade.formulaRewritten)
            formulaRewritten_ = true;
        if (!upgrade.accepted) {
            ui::warn(ui::joinLines({u"旧バージョンのファイルが選択されました。"_s, QString(),
                                    u"ファイルのコンバートが必要です。"_s, QString(),
                                    u"編集可能なファイルを再度選択してください。"_s}));
            log.progress(u"---- ファイルエラー処理"_s);
            dropPendingRequest();
            dropLinkedStart();
            edited.release();
            book->close(false);
            bindings.edited.name.clear();
            commandsOn();
            fileRefresh();
            return endRoad();
        }
        log.progress(u"---- ファイルオープン　起動④"_s);

        takeOverWorkbookSettings();
        // Readings that show an error are frozen to their values on both guest lists.
        for (Sheet guests : {Sheet::Syoutai, Sheet::Sample}) {
            if (!bindings.edited.isBound(guests))
                continue;
            xl::Worksheet& sheet = bindings.edited.sheet(guests);
            if (sheet.range(u"F8").value().isError()) {
                for (Sheet frozen : {Sheet::Syoutai, Sheet::Sample})
                    if (bindings.edited.isBound(frozen)) {
                        xl::Range readings = bindings.edited.sheet(frozen).range(u"F8:F403");
                        readings.setStoredValues(readings.values());
                    }
                break;
            }
        }
    } catch (const xl::Error&) {
        // The workbook is open; settings and readings it lacks keep their defaults.
    }
    requests_.setPending(false);

    const LinkedStart& linked = state_.linked;
    if (!linked.importGuests && !linked.importInfo) {
        engine.setScreenUpdating(true);
        const ui::Answer answer =
            ui::prompt().message({u"「3.席次入力シート」　のチェックを行いますか？"_s,
                                  ui::Buttons::OkCancel, ui::Icon::Information});
        if (answer == ui::Answer::Ok)
            guestInfoCheck();
    } else {
        importLinkedFiles();
    }
    commandsOn();
    engine.activateWorkbook(*book);
    endRoad();
    fieldsAddedNotice();
}

void FrmMain::importLinkedFiles() {
    LinkedStart& linked = state_.linked;
    if (linked.importGuests) {
        state_.msgText = ui::joinLines(
            {u"招待者一覧 & 席次情報を取込中"_s, QString(), u"しばらくお待ちください..."_s});
        FrmMSG& status = ui::windows().load<FrmMSG>(state_.msgText);
        ui::showPainted(status);
        guestTsvRead(state_);
        const QString title = u"☆★　招待者一覧＆席次情報自動取込処理　★☆"_s;
        if (!linked.guestImportFailed && linked.noLayout)
            ui::prompt().message(
                {ui::joinLines(
                     {title, QString(),
                      u"「3.席次入力」シートに席次入力レイアウトが描画されていないたため"_s,
                      u"招待者一覧のみ取り込みました。"_s}),
                 ui::Buttons::Ok, ui::Icon::Information});
        else if (!linked.guestImportFailed)
            commands_.linkedSeatNumberImport();
        linked.importGuests = linked.noLayout = linked.guestImportFailed = false;
        status.hide();
    }
    if (linked.importInfo)
        commands_.linkedBasicInfoImport();
}

// --- A new workbook ------------------------------------------------------------------------

void FrmMain::fileNew() {
    if (!createNewWorkbook())
        return;
    if (state_.banquetMode()) {
        ui::prompt().message(
            {u"宴会名や分類指定を設定してください。"_s, ui::Buttons::Ok, ui::Icon::Information});
        commandBanquetClicked();
    }
    ui::bringToFront(*this);
}

bool FrmMain::createNewWorkbook() {
    if (ui::prompt().message({u"新規に招待者ファイルを作成してよろしいですか？"_s,
                              ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    EnvironmentScope environment(state_);
    const QString& sys = state_.folders.sysFolder;
    const QString master = sys + state_.orgFileName;
    const QString newName = files::newFileName(state_.banquetMode());
    std::shared_ptr<xl::Workbook> book;
    try {
        if (!fileExists(master))
            throw xl::Error(0, {});
        // A working copy still open from an earlier new file is in use.
        if (engine.findWorkbook(newName))
            xl::fail(xl::ErrorNumber::PermissionDenied, u"The new file is open."_s);
        copyFile(master, sys + u'/' + newName);
        book = engine.open(sys + u'/' + newName);
    } catch (const xl::Error& error) {
        environment.release();
        sysErrMsg(state_, process::kMasterOrNewFile, Failure::of(error));
        engine.setScreenUpdating(true);
        return false;
    }
    // The installation's options and field map, not those of the workbook edited before.
    try {
        if (fileExists(state_.iniTextPath)) {
            rereadPathFile(state_.iniTextPath, state_.pathFile);
            const OptionFlags read = optionFlags(state_.pathFile);
            OptionFlags& options = state_.options;
            options.y27Mode = false;
            options.birthDate |= read.birthDate;
            options.shinkouhyou |= read.shinkouhyou;
            options.shiharai |= read.shiharai;
            options.hikkou |= read.hikkou;
            options.tblNameCol |= read.tblNameCol;
            options.autoSave = read.autoSave;
            options.curFormKanriNo = read.curFormKanriNo;
        }
    } catch (const xl::Error&) {
        // A path file that cannot be read leaves the options as they were.
    }
    if (!fileChk(*book, CheckRoad::JustOpened)) {
        environment.release();
        engine.setScreenUpdating(true);
        return false;
    }
    selectBook(book->name());
    resetSheetSelect();
    binding::EditedFileScope edited(bindings);
    loadDrawingDefaults(false);
    bringOptionFieldsInLine();
    takeOverWorkbookSettings();
    xl::Worksheet& sheet1 = bindings.edited.sheet(Sheet::Kihon);
    sheet1.range(u"AE414").setValue(u"[Org]"_s + state_.pathFile.pathOrgFileName + u"[Sys]"_s +
                                    openName(state_.environmentWorkbook) + u"[Name]"_s +
                                    engine.userName());
    for (Sheet shown :
         {Sheet::Sekifuda, Sheet::Layout, Sheet::Shikijo, Sheet::TblZokusei, Sheet::IsuZokusei})
        if (bindings.edited.isBound(shown))
            bindings.edited.sheet(shown).setVisible(xl::SheetVisibility::Visible);
    sheet1.activate();
    appendHistoryLine(sheet1, u"ファイルを新規作成しました。"_s, engine.userName(), engine.now());
    addTableNameColumn();
    sheet1.range(u"D6").select();
    edited.release();
    environment.release();
    engine.activateWorkbook(*book);
    engine.setScreenUpdating(true);
    return true;
}

} // namespace app::mainwindow
