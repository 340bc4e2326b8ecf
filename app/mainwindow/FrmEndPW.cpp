#include "app/mainwindow/FrmEndPW.h"

#include "app/mainwindow/SaveRules.h"
#include "app/mainwindow/SheetCheck.h"
#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/Services.h"
#include "ui/kit/TextBoxWidth.h"
#include "xl/core/Error.h"
#include "xl/format/NumberFormat.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

// A fixed sheet's check box, the cell of "6.式場・料理他" that keeps its setting, and the
// installation's default.
struct FixedSheet {
    QStringView control;
    QStringView caption;
    QStringView cell;
    qint16 Settings::*defaultHide;
};

constexpr std::array<FixedSheet, kFixedSheets> kFixed = {{
    {u"CheckSht4", u"「4.席札」", u"E142", &Settings::hideSht4},
    {u"CheckSht5", u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」", u"E143", &Settings::hideSht5},
    {u"CheckSht6", u"「6.式場・料理他」", u"E144", &Settings::hideSht6},
    {u"CheckSht8", u"「8.ﾃｰﾌﾞﾙ属性」", u"E145", &Settings::hideSht8},
    {u"CheckSht9", u"「9.椅子属性」", u"E146", &Settings::hideSht9},
    {u"CheckSht7", u"「7.集計表」", u"E151", &Settings::hideSht7},
    {u"CheckSht10", u"「10.ご親族ﾘｽﾄ」", u"E152", &Settings::hideSht10},
    {u"CheckSht11", u"「11.受付名簿」", u"E153", &Settings::hideSht11},
    {u"CheckSht12", u"「12.宿泊名簿」", u"E154", &Settings::hideSht12},
}};

const QString kHidden = u"非表示"_s;
const QString kShown = u"表示"_s;

QString bracketed(const QString& name) {
    return u"「"_s + name + u"」"_s;
}

} // namespace

FrmEndPW::FrmEndPW(ProgramState& state, const QString& saveFileName)
    : state_(state)
    , saveFileName_(saveFileName) {
    setObjectName(u"FrmEndPW"_s);
    setWindowTitle(u"保存時の個別設定"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    load();
}

void FrmEndPW::load() {
    auto* layout = new QVBoxLayout(this);
    auto* names = new QGridLayout;
    auto* textFileName = new QLineEdit(saveFileName_, this);
    textFileName->setObjectName(u"TextFileName"_s);
    textFileName->setReadOnly(true);
    auto* textShinroShinpu = new QLineEdit(this);
    textShinroShinpu->setObjectName(u"TextShinroShinpu"_s);
    textShinroShinpu->setReadOnly(true);
    names->addWidget(new QLabel(u"ファイル名："_s, this), 0, 0);
    names->addWidget(textFileName, 0, 1);
    names->addWidget(new QLabel(u"新郎新婦名："_s, this), 1, 0);
    names->addWidget(textShinroShinpu, 1, 1);
    layout->addLayout(names);
    // The whole path of the file saved, as far as the screen leaves room for it.
    ui::widenToText(*textFileName, ui::largestOnScreen(*this).width() * 3 / 4);

    auto* sheetsFrame = new QGroupBox(u"１．各シートの非表示個別設定"_s, this);
    auto* sheetsLayout = new QVBoxLayout(sheetsFrame);
    sheetsLayout->addWidget(new QLabel(u"「非表示」　にしたいシートをチェックしてください。"_s));
    auto* fixedFrame = new QGroupBox(u"既定シート名"_s, sheetsFrame);
    auto* fixedLayout = new QGridLayout(fixedFrame);
    for (int i = 0; i < kFixedSheets; ++i) {
        checkFixed_[i] = new QCheckBox(kFixed[i].caption.toString(), fixedFrame);
        checkFixed_[i]->setObjectName(kFixed[i].control.toString());
        fixedLayout->addWidget(checkFixed_[i], i / 3, i % 3);
    }
    auto* extensionFrame = new QGroupBox(u"拡張シート名"_s, sheetsFrame);
    auto* extensionLayout = new QGridLayout(extensionFrame);
    for (int i = 0; i < kExtensionSheets; ++i) {
        checkExtension_[i] = new QCheckBox(extensionFrame);
        checkExtension_[i]->setObjectName(u"CheckShtEx%1"_s.arg(i + 1));
        extensionLayout->addWidget(checkExtension_[i], i / 2, i % 2);
    }
    sheetsLayout->addWidget(fixedFrame);
    sheetsLayout->addWidget(extensionFrame);
    sheetsLayout->addWidget(new QLabel(u"（※拡張シートの非表示設定は１０枚まで可能です）"_s));
    layout->addWidget(sheetsFrame);

    auto* passwordFrame = new QGroupBox(u"２．席次表ファイルのパスワード設定"_s, this);
    auto* passwordLayout = new QVBoxLayout(passwordFrame);
    auto* passwordText = new QLabel(
        u"席次表ファイルにパスワードを設定することができます。\nパスワードを設定すると、ファイルオープン時に正しくパスワードを入力しなければファイルを開くことができなくなりますので、必ずパスワードを控えておいてください。"_s,
        passwordFrame);
    passwordText->setWordWrap(true);
    passwordLayout->addWidget(passwordText);
    textPassword_ = new QLineEdit(passwordFrame);
    textPassword_->setObjectName(u"TextPassword"_s);
    textPassword_->setEchoMode(QLineEdit::Password);
    passwordLayout->addWidget(textPassword_);
    passwordLayout->addWidget(
        new QLabel(u"パスワードは「1.ご婚礼情報」シートの左下に設定されます。"_s, passwordFrame));
    layout->addWidget(passwordFrame);
    checkBook2003_ = new QCheckBox(u"Excel2003形式で保存する"_s, this);
    checkBook2003_->setObjectName(u"CheckBook2003"_s);
    layout->addWidget(checkBook2003_);

    auto* buttons = new QHBoxLayout;
    auto* commandEnd = new QPushButton(u"実行"_s, this);
    commandEnd->setObjectName(u"CommandEnd"_s);
    auto* commandCancel = new QPushButton(u"保存しない"_s, this);
    commandCancel->setObjectName(u"CommandCancel"_s);
    buttons->addWidget(commandEnd);
    buttons->addWidget(commandCancel);
    layout->addLayout(buttons);
    // The size its content needs, the wrapped texts' heights included, so no row is squeezed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(commandEnd, &QPushButton::clicked, this, &FrmEndPW::commandEndClicked);
    connect(commandCancel, &QPushButton::clicked, this, &FrmEndPW::commandCancelClicked);
    setCancelButton(commandCancel);
    setDefaultButton(commandEnd);

    // The settings kept in the workbook, else the installation's defaults.
    const binding::BoundBook& edited = state_.bindings.edited;
    try {
        xl::Worksheet& sheet1 = edited.sheet(Sheet::Kihon);
        textShinroShinpu->setText(sheet1.range(u"D6").text() + u"・"_s +
                                  sheet1.range(u"H6").text() + u"御両家（披露宴日："_s +
                                  sheet1.range(u"D15").text() + u"）"_s);
        // A password read back only from a workbook that is itself encrypted.
        if (!edited.workbook().fileOptions().password.isEmpty())
            textPassword_->setText(sheet1.range(u"D20").text());
        xl::Worksheet& settings = edited.sheet(Sheet::Shikijo);
        for (int i = 0; i < kFixedSheets; ++i) {
            const QString kept = settings.range(kFixed[i].cell).text();
            checkFixed_[i]->setChecked(kept.isEmpty() ? state_.settings.*kFixed[i].defaultHide == 1
                                                      : kept == kHidden);
        }
        // The spare sheets that the master hides are not offered: the save leaves them hidden.
        QStringList extensions;
        for (const QString& name : state_.bindings.sheetList.unknownNames()) {
            const std::shared_ptr<xl::Worksheet> sheet = edited.workbook().findSheet(name);
            if (!isSpareSheet(name) || !sheet || sheet->visible() == xl::SheetVisibility::Visible)
                extensions << name;
        }
        extensionCount_ = int(std::min<qsizetype>(extensions.size(), kExtensionSheets));
        for (int i = 0; i < extensionCount_; ++i) {
            const QString caption = bracketed(extensions[i]);
            checkExtension_[i]->setText(caption);
            std::optional<bool> hide;
            for (int row = 157; row <= 166 && !hide; ++row)
                if (settings.cells(row, 5).text() == caption)
                    hide = settings.cells(row, 7).text() == kHidden;
            if (!hide) {
                const auto prefixHidden = [&](QStringView prefix, const char16_t* cell) {
                    return caption.startsWith(prefix) &&
                           settings.range(QStringView(cell)).text() == kHidden;
                };
                hide = prefixHidden(u"「13.", u"E147") || prefixHidden(u"「14.", u"E148") ||
                       prefixHidden(u"「15.", u"E149");
            }
            checkExtension_[i]->setChecked(*hide);
        }
    } catch (const xl::Error&) {
        // Unreadable settings leave the boxes as the workbook's sheet list set them.
    }
    // The boxes no sheet needs are out of sight: a box without a caption offers nothing.
    for (int i = extensionCount_; i < kExtensionSheets; ++i) {
        checkExtension_[i]->setChecked(false);
        checkExtension_[i]->setEnabled(false);
        checkExtension_[i]->hide();
    }
    checkBook2003_->setChecked(saveFileName_.contains(u".xlsx"_s, Qt::CaseInsensitive)
                                   ? state_.pathFile.saveFormatCode == u"1"
                                   : true);
}

void FrmEndPW::writeSettings() {
    const binding::BoundBook& edited = state_.bindings.edited;
    xl::Worksheet& sheet1 = edited.sheet(Sheet::Kihon);
    // The password stays in the workbook only where the file it is saved to is encrypted by it.
    sheet1.range(u"D20").setValue(choices_.password.isEmpty() ? xl::Value() : choices_.password);
    try {
        xl::Worksheet& settings = edited.sheet(Sheet::Shikijo);
        for (int i = 0; i < kFixedSheets; ++i)
            settings.range(kFixed[i].cell).setValue(choices_.hideFixed[i] ? kHidden : kShown);
        for (int i = 0; i < kExtensionSheets; ++i) {
            const bool listed = i < extensionCount_;
            settings.cells(157 + i, 7)
                .setValue(listed ? (choices_.hideExtension[i] ? kHidden : kShown) : xl::Value());
            settings.cells(157 + i, 5).setValue(listed ? checkExtension_[i]->text() : xl::Value());
        }
    } catch (const xl::Error&) {
        // The choices go to the save whatever became of the cells.
    }
}

bool FrmEndPW::writeSaveLog() {
    SaveLogRecord record;
    record.chosenPath = saveFileName_; // the name chosen, before the older format's extension
    try {
        xl::Worksheet& sheet1 = state_.bindings.edited.sheet(Sheet::Kihon);
        const auto cell = [&](QStringView address) {
            const xl::Range range = sheet1.range(address);
            return LogCell{range.value(), xl::NumberFormat::of(range.numberFormat())->isDateTime()};
        };
        record.systemDate = cell(u"I20");
        record.surname1 = cell(u"D6");
        record.givenName1 = cell(u"E6");
        record.surname2 = cell(u"H6");
        record.givenName2 = cell(u"I6");
        record.receptionDate = cell(u"D15");
        record.personInCharge = cell(u"H20");
    } catch (const xl::Error&) {
        // The save log takes the names it could read; the save itself has succeeded.
    }
    try {
        appendSaveLog(state_.folders.sysFolder + files::pwLogFileName(), record);
        return true;
    } catch (const xl::Error&) {
        // OK waits for the log to be closed; Cancel goes on without the record.
        return ui::prompt().message(
                   {ui::joinLines(
                        {u"ログファイル【"_s + files::pwLogFileName().mid(1) +
                             u"】　が他で使用中です。閉じた後に実行してください。"_s,
                         u"なお、キャンセルをクリックするとログファイルへの書き込みを無視して処理を続行します。"_s}),
                    ui::Buttons::OkCancel, ui::Icon::Exclamation}) == ui::Answer::Cancel;
    }
}

void FrmEndPW::commandEndClicked() {
    choices_.password = textPassword_->text();
    choices_.legacyFormat = checkBook2003_->isChecked();
    if (choices_.legacyFormat && !choices_.password.isEmpty()) {
        ui::prompt().message(
            {u"Excel2003形式のファイルにはパスワードを設定できません。パスワードを消すか、Excel2003形式のチェックを外してください。"_s,
             ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    choices_.savedPath = choices_.legacyFormat ? legacyPath(saveFileName_) : saveFileName_;
    for (int i = 0; i < kFixedSheets; ++i)
        choices_.hideFixed[i] = checkFixed_[i]->isChecked();
    for (int i = 0; i < kExtensionSheets; ++i)
        choices_.hideExtension[i] = checkExtension_[i]->isChecked();
    try {
        writeSettings();
    } catch (const xl::Error&) {
        ui::prompt().message(
            {ui::joinLines(
                 {u"途中でファイルが閉じられた可能性がありますので、保存処理を中断します。"_s,
                  QString(), u"保存処理中にファイルは絶対に手動で閉じないでください。"_s}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
        setCancelled(true);
        unload();
        return;
    }
    if (!writeSaveLog())
        return;
    setCancelled(false);
    unload();
}

void FrmEndPW::commandCancelClicked() {
    if (ui::prompt().message({u"保存しないで破棄してもよろしいですか？"_s, ui::Buttons::YesNo,
                              ui::Icon::Exclamation}) != ui::Answer::Yes)
        return;
    setCancelled(true);
    unload();
}

} // namespace app::mainwindow
