#include "app/mainwindow/FrmEnd.h"

#include "app/mainwindow/FrmEndPW.h"
#include "app/mainwindow/HistoryLine.h"
#include "app/mainwindow/ProposedFileName.h"
#include "app/mainwindow/SaveFailure.h"
#include "app/startup/EnvironmentBinding.h"
#include "app/startup/WindowUtilities.h"
#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "platform/OpenRequestStore.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

// The fixed sheets in the order of SaveChoices::hideFixed.
constexpr std::array<Sheet, kFixedSheets> kFixedSheetOrder = {
    Sheet::Sekifuda, Sheet::Layout,   Sheet::Shikijo,  Sheet::TblZokusei, Sheet::IsuZokusei,
    Sheet::Syukei,   Sheet::Shinzoku, Sheet::Uketsuke, Sheet::Syukuhaku};

xl::SheetVisibility visibility(bool hide) {
    return hide ? xl::SheetVisibility::Hidden : xl::SheetVisibility::Visible;
}

} // namespace

FrmEnd::FrmEnd(ProgramState& state, platform::OpenRequestStore& requests,
               RequiredCommand<void(const QString&)> membersList)
    : state_(state)
    , requests_(requests)
    , membersList_(std::move(membersList)) {
    setObjectName(u"FrmEnd"_s);
    setWindowTitle(u"終了処理"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"編集を行なった下記のファイルを順に保存します。"_s, this));
    layout->addWidget(new QLabel(u"保存したいファイルを選択してください。"_s, this));
    auto* frame = new QGroupBox(u"編集中のファイルリスト"_s, this);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* textFileName = new QPlainTextEdit(this);
    textFileName->setObjectName(u"TextFileName"_s);
    textFileName->setReadOnly(true);
    textFileName->hide(); // the names are the check boxes' captions
    const xl::Application& engine = *state_.engine.application;
    const QString environment = openName(state_.environmentWorkbook);
    for (int i = 0; i < kMaxListed; ++i) {
        checkFileName_[i] = new QCheckBox(frame);
        checkFileName_[i]->setObjectName(u"CheckFileName%1"_s.arg(i + 1));
        frameLayout->addWidget(checkFileName_[i]);
        if (i >= engine.workbookCount()) {
            checkFileName_[i]->hide();
            continue;
        }
        const QString name = engine.workbook(i + 1)->name();
        bookNames_ << name;
        checkFileName_[i]->setText(name);
        // The environment workbook is saved by the end itself, never here.
        checkFileName_[i]->setChecked(name != environment);
        checkFileName_[i]->setEnabled(name != environment);
        textFileName->appendPlainText(name);
    }
    layout->addWidget(frame);
    layout->addWidget(new QLabel(u"(一度に保存できるファイル数は１１個までです）"_s, this));
    auto* note = new QHBoxLayout;
    auto* label3 = new QLabel(u"注意!!："_s, this);
    label3->setObjectName(u"Label3"_s);
    auto* label2 = new QLabel(
        u"保存時にＥＸＣＥＬがブリンキングしたときは、一度ＥＸＣＥＬシートをクリックしてください。"_s,
        this);
    label2->setObjectName(u"Label2"_s);
    label2->setWordWrap(true);
    note->addWidget(label3, 0, Qt::AlignTop);
    note->addWidget(label2, 1);
    layout->addLayout(note);
    labelProgress_ =
        new QLabel(u"　　　　　　保存処理中です．．．　　　　　しばらくお待ちください。"_s, this);
    labelProgress_->setObjectName(u"LabelProgress"_s);
    labelProgress_->hide();
    layout->addWidget(labelProgress_);
    auto* buttons = new QHBoxLayout;
    commandSave_ = new QPushButton(u"保存･終了"_s, this);
    commandSave_->setObjectName(u"CommandSave"_s);
    commandCancel_ = new QPushButton(u"戻る"_s, this);
    commandCancel_->setObjectName(u"CommandCancel"_s);
    buttons->addWidget(commandSave_);
    buttons->addWidget(commandCancel_);
    layout->addLayout(buttons);
    connect(commandSave_, &QPushButton::clicked, this, &FrmEnd::commandSaveClicked);
    connect(commandCancel_, &QPushButton::clicked, this, &FrmEnd::commandCancelClicked);
    setCancelButton(commandCancel_);
    setDefaultButton(commandSave_);
}

SystemFileNames FrmEnd::systemFileNames() const {
    // Both modes' names, whichever mode the program is in: a save in one mode must not replace
    // the other mode's master or working copy.
    SystemFileNames system;
    for (const QString& name :
         {files::newFileBridal(), files::newFileBanquet(), files::orgFileBridal(),
          files::orgFileBanquet(), state_.pathFile.pathOrgFileName})
        system.names << name << legacyPath(name);
    system.names << openName(state_.environmentWorkbook) << files::iniBookName()
                 << files::iniBookNameSV() << state_.folders.basicInfoUserFile
                 << files::basicInfoFileName();
    return system;
}

void FrmEnd::commandCancelClicked() {
    setCancelled(true);
    unload();
}

void FrmEnd::commandSaveClicked() {
    for (int i = 0; i < bookNames_.size(); ++i) {
        if (!checkFileName_[i]->isChecked() || !checkFileName_[i]->isEnabled())
            continue;
        commandSave_->setEnabled(false);
        commandCancel_->setEnabled(false);
        labelProgress_->show();
        saveOne(bookNames_[i]);
        commandSave_->setEnabled(true);
        commandCancel_->setEnabled(true);
        labelProgress_->hide();
    }
    xl::Application& engine = *state_.engine.application;
    if (engine.workbookCount() > 1 &&
        ui::prompt().message(
            {ui::joinLines(
                 {u"終了しますか？　それとも、編集処理を継続しますか？"_s, QString(),
                  u"終了するときは　「ＯＫ」　を　編集処理を継続するときは　「キャンセル」　をクリックしてください。"_s}),
             ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok) {
        setCancelled(true);
        unload();
        return;
    }
    if (!closeAll()) {
        setCancelled(true);
        unload();
        return;
    }
    setCancelled(false);
    unload();
}

bool FrmEnd::closeAll() {
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    // A workbook that was not saved is closed only once the user agreed to lose its changes.
    for (const std::shared_ptr<xl::Workbook>& book : std::vector(engine.workbooks())) {
        if (book->name() == openName(state_.environmentWorkbook) ||
            discardAgreed_.contains(book->name()))
            continue;
        if (ui::prompt().message(
                {book->name() +
                     u" の変更内容は保存されていません。保存しないで閉じてよろしいですか？"_s,
                 ui::Buttons::YesNo, ui::Icon::Exclamation}) != ui::Answer::Yes)
            return false;
    }
    try {
        std::shared_ptr<xl::Workbook> first =
            engine.workbookCount() > 0 ? engine.workbook(1) : nullptr;
        if (first && first->name() == openName(state_.environmentWorkbook)) {
            { const EnvironmentScope protectedAgain(state_); }
            first->close(true);
        }
    } catch (const xl::Error&) {
        // An environment workbook closed already needs no closing; the end goes on.
    }
    bindings.hensyuuFileNothing();
    // Each workbook is closed once; one that cannot be closed is passed over, so the loop ends.
    engine.setDisplayAlerts(false);
    for (const std::shared_ptr<xl::Workbook>& book : std::vector(engine.workbooks())) {
        try {
            book->close(false);
        } catch (const xl::Error&) {
            // Passed over on purpose, as said above: the loop must end.
        }
    }
    engine.setDisplayAlerts(true);
    return true;
}

bool FrmEnd::discardQuestion(const QString& bookName) {
    const ui::Answer answer =
        ui::prompt().message({bookName + u" の編集内容を破棄してよろしいですか？"_s,
                              ui::Buttons::YesNoCancel, ui::Icon::Exclamation});
    if (answer != ui::Answer::Yes)
        return false;
    if (std::shared_ptr<xl::Workbook> book = state_.engine.application->findWorkbook(bookName))
        book->close(false);
    return true;
}

void FrmEnd::saveOne(const QString& bookName) {
    xl::Application& engine = *state_.engine.application;
    std::shared_ptr<xl::Workbook> book = engine.findWorkbook(bookName);
    if (!book)
        return;
    // A workbook a linked start opened is saved under its own name when the option says so; when
    // that save fails, the save dialog asks for a name as after any failed save.
    bool historyWritten = false;
    if (state_.options.autoSave && requests_.hasFileName(bookName) &&
        (saveChosen(bookName, book->fullName(), true, historyWritten) ||
         !engine.findWorkbook(bookName)))
        return;
    // A new workbook still has the system's working name, which a save refuses: the dialog
    // proposes a name from sheet 1 instead.
    const QString proposal = systemNameIn(u'/' + bookName, systemFileNames())
                                 ? proposedFileName(eventNamingOf(*book), engine.now().date())
                                 : bookName;
    for (;;) {
        imeOn(*this);
        const std::optional<QString> chosen =
            ui::prompt().saveFile({u"席次表ファイルの保存"_s,
                                   state_.pathFile.editFolder + u'/' + proposal,
                                   {u"Excelファイル (*.xls *.xlsx)"_s}});
        if (!chosen) {
            discardQuestion(bookName);
            return;
        }
        if (const std::optional<QString> system = systemNameIn(*chosen, systemFileNames())) {
            ui::prompt().message(
                {u"ファイル名　"_s + *system +
                     u"　はシステムで使用するため、ファイル名を変更してください。"_s,
                 ui::Buttons::Ok, ui::Icon::Exclamation});
            continue;
        }
        // A failed save asks for another name; the history keeps one line for the save.
        if (saveChosen(bookName, *chosen, false, historyWritten) || !engine.findWorkbook(bookName))
            return;
    }
}

void FrmEnd::applyVisibility(const SaveChoices& choices) {
    const binding::BoundBook& edited = state_.bindings.edited;
    for (int i = 0; i < kFixedSheets; ++i)
        if (edited.isBound(kFixedSheetOrder[i]))
            edited.sheet(kFixedSheetOrder[i]).setVisible(visibility(choices.hideFixed[i]));
    if (!edited.isBound(Sheet::Shikijo))
        return;
    xl::Worksheet& settings = edited.sheet(Sheet::Shikijo);
    for (int i = 0; i < kExtensionSheets; ++i) {
        const QString caption = settings.cells(157 + i, 5).text();
        if (caption.isEmpty())
            continue;
        for (const auto& sheet : edited.workbook().sheets())
            if (u"「"_s + sheet->name() + u"」"_s == caption) {
                sheet->setVisible(visibility(choices.hideExtension[i]));
                break;
            }
    }
}

bool FrmEnd::saveChosen(const QString& bookName, const QString& path, bool automatic,
                        bool& historyWritten) {
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    std::shared_ptr<xl::Workbook> book = engine.workbook(bookName);
    binding::EditedFileScope edited(bindings, binding::BindLater{});
    bindInItsMode(edited, *book);
    FrmEndPW& settings = ui::windows().load<FrmEndPW>(state_, path);
    if (!settings.showModal()) {
        discardAgreed_ << bookName; // given up: the workbook stays open, unsaved
        return true;
    }
    const SaveChoices choices = settings.choices();
    try {
        applyVisibility(choices);
        xl::Worksheet& sheet1 = bindings.edited.sheet(Sheet::Kihon);
        sheet1.activate();
        if (!historyWritten)
            appendHistoryLine(sheet1, u"システムで保存・終了処理を実行しました。"_s,
                              engine.userName(), engine.now());
        historyWritten = true;
        sheet1.range(u"D6").select();
    } catch (const xl::Error&) {
        // The history line and the selection are the end's courtesy; a workbook closed meanwhile
        // still ends.
    }
    edited.release(); // the sheets are saved protected
    xl::SaveOptions options;
    options.password = choices.password;
    options.fileFormat = choices.legacyFormat && !automatic ? 56 : 51;
    const QString target = automatic ? path : choices.savedPath;
    engine.setDisplayAlerts(false);
    try {
        book->saveAs(target, options);
    } catch (const xl::Error& error) {
        engine.setDisplayAlerts(true);
        // The cause as far as it is known, so that the user can mend it at the next attempt; a
        // workbook the older format cannot hold (its reading formulas) is told why, so that the
        // user chooses the other format.
        const bool oldFormat =
            options.fileFormat == 56 || target.endsWith(u".xls"_s, Qt::CaseInsensitive);
        ui::prompt().message(
            {saveFailureMessage(
                 saveFailureOf(error, target, !options.password.isEmpty(), oldFormat), target,
                 error.message()),
             ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    engine.setDisplayAlerts(true);
    // The register records a save that happened: the entry follows the save, never precedes it.
    bindInItsMode(edited, *book);
    membersList_(target);
    edited.release();
    book->close(false);
    return true;
}

void FrmEnd::bindInItsMode(binding::EditedFileScope& scope, xl::Workbook& book) {
    binding::Bindings& bindings = state_.bindings;
    bindings.edited.name = book.name();
    // Sheet 1 is bound by the name of the workbook's own mode, whichever mode the program is in.
    const bool programMode = std::exchange(
        bindings.banquetMode, !book.findSheet(binding::names::kKihonWedding.toString()));
    const auto restoreMode = qScopeGuard([&] { bindings.banquetMode = programMode; });
    scope.bind();
}

} // namespace app::mainwindow
