#include "app/mainwindow/FrmBanquet.h"

#include "app/state/CellConversion.h"
#include "app/state/SharedState.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app {

namespace {

const QString kUse = u"利用する"_s;
const QString kDoNotUse = u"利用しない"_s;

// The workbook's names of the settings.
constexpr QStringView kBanquetName = u"宴会名";
constexpr QStringView kClassificationUse = u"分類利用";
constexpr QStringView kClassification1 = u"分類1";
constexpr QStringView kClassification2 = u"分類2";

// A numbered frame with its note on the first line, laid out by Qt's layouts so that the title
// stands above the note and every caption shows whole at any font size.
QGroupBox* section(QWidget* parent, const QString& name, const QString& heading,
                   const QString& note, QVBoxLayout*& rows) {
    auto* frame = new QGroupBox(heading, parent);
    frame->setObjectName(name);
    rows = new QVBoxLayout(frame);
    auto* noteLabel = new QLabel(note, frame);
    noteLabel->setWordWrap(true);
    rows->addWidget(noteLabel);
    return frame;
}

} // namespace

FrmBanquet::FrmBanquet(ProgramState& state)
    : state_(state) {
    setObjectName(u"FrmBanquet"_s);
    setWindowTitle(u"宴会・バンケットモードの設定"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twipsToPixels(240), ui::twipsToPixels(120),
                               ui::twipsToPixels(240), ui::twipsToPixels(120));
    const int inputWidth = ui::twipsToPixels(2880);

    QVBoxLayout* rows = nullptr;
    QGroupBox* name = section(this, u"FrameBanquetName"_s, u"１．宴会・バンケット名"_s,
                              u"（「1．基本情報」シート　に転記されます）"_s, rows);
    textBanquetName_ = ui::namedControl<QLineEdit>(name, u"TextBanquetName"_s);
    rows->addWidget(textBanquetName_);
    layout->addWidget(name);

    QGroupBox* classes = section(this, u"FrameBunrui"_s, u"２．分類の利用"_s,
                                 u"（集計の際に、２つの分類で集計することができます）"_s, rows);
    optionYes_ = ui::namedControl<QRadioButton>(classes, u"OptionYes"_s, kUse);
    optionNo_ = ui::namedControl<QRadioButton>(classes, u"OptionNo"_s, kDoNotUse);
    auto* use = new QHBoxLayout;
    use->addWidget(optionYes_);
    use->addWidget(optionNo_);
    use->addStretch();
    rows->addLayout(use);
    auto* captions = new QGridLayout;
    captions->addWidget(ui::namedControl<QLabel>(classes, u"LabelBunrui1"_s,
                                                 u"分類１の表記　（婚礼モード：新郎側）"_s),
                        0, 0);
    textBunrui1_ = ui::namedControl<QLineEdit>(classes, u"TextBunrui1"_s);
    captions->addWidget(textBunrui1_, 0, 1);
    captions->addWidget(ui::namedControl<QLabel>(classes, u"LabelBunrui2"_s,
                                                 u"分類２の表記　（婚礼モード：新婦側）"_s),
                        1, 0);
    textBunrui2_ = ui::namedControl<QLineEdit>(classes, u"TextBunrui2"_s);
    captions->addWidget(textBunrui2_, 1, 1);
    for (QLineEdit* box : {textBunrui1_, textBunrui2_})
        box->setMinimumWidth(inputWidth);
    rows->addLayout(captions);
    layout->addWidget(classes);
    connect(optionYes_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            useClassifications(true);
    });
    connect(optionNo_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            useClassifications(false);
    });

    QGroupBox* mode = section(
        this, u"FrameStartMode"_s, u"３．起動モード"_s,
        u"（マスタの起動モードとは違うモードで起動したいときに設定してください。）"_s, rows);
    optionKonrei_ =
        ui::namedControl<QRadioButton>(mode, u"OptionKonrei"_s, u"婚礼モードで起動する"_s);
    optionBanquet_ = ui::namedControl<QRadioButton>(mode, u"OptionBanquet"_s,
                                                    u"宴会・バンケットモードで起動する"_s);
    rows->addWidget(optionKonrei_);
    rows->addWidget(optionBanquet_);
    layout->addWidget(mode);

    auto* change = ui::namedControl<QPushButton>(this, u"CmdChange"_s, u"変更・終了"_s);
    connect(change, &QPushButton::clicked, this, &FrmBanquet::cmdChangeClicked);
    setDefaultButton(change);
    auto* end = ui::namedControl<QPushButton>(this, u"CommandEnd"_s, u"変更しない"_s);
    connect(end, &QPushButton::clicked, this, &FrmBanquet::commandEndClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {change, end}) {
        button->setMinimumSize(ui::twipsToPixels(1920), ui::twipsToPixels(375));
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // The width of the original window at least; the height its content needs.
    setMinimumWidth(ui::twipsToPixels(6960));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmBanquet::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void FrmBanquet::load() {
    binding::Bindings& bindings = state_.bindings;
    try {
        bindings.hensyuuFileSet();
        const binding::BoundBook& edited = bindings.edited;
        xl::Worksheet& kihon = edited.sheet(Sheet::Kihon);
        xl::Worksheet& shikijo = edited.sheet(Sheet::Shikijo);
        textBanquetName_->setText(toText(kihon.range(kBanquetName).value()));
        textBunrui1_->setText(toText(shikijo.range(kClassification1).value()));
        textBunrui2_->setText(toText(shikijo.range(kClassification2).value()));
        const QString useText = toText(shikijo.range(kClassificationUse).value());
        state_.classifications.useText = useText;
        if (useText == kUse) {
            optionYes_->setChecked(true);
            useClassifications(true);
        } else if (useText == kDoNotUse) {
            optionNo_->setChecked(true);
            useClassifications(false);
        }
        (state_.pathFile.startModeCode != u"0" ? optionBanquet_ : optionKonrei_)->setChecked(true);
        if (xl::Application* app = state_.engine.application.get())
            app->setScreenUpdating(true);
    } catch (const xl::Error&) {
        ui::prompt().message(
            {ui::joinLines({u"編集ファイルのバージョンが古い可能性があります。"_s, QString(),
                            u"最新の編集ファイルにコンバートした後に、実行してください。"_s}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
        bindings.hensyuuFileNothing();
        unload();
    }
}

void FrmBanquet::useClassifications(bool use) {
    state_.classifications.use = use;
    state_.classifications.useText = use ? kUse : kDoNotUse;
    textBunrui1_->setEnabled(use);
    textBunrui2_->setEnabled(use);
}

void FrmBanquet::cmdChangeClicked() {
    Classifications& c = state_.classifications;
    const QString name1 = c.use ? textBunrui1_->text() : QString();
    const QString name2 = c.use ? textBunrui2_->text() : QString();
    // A value that cannot be stored is reported, not passed over: nothing after it is stored.
    try {
        const binding::BoundBook& edited = state_.bindings.edited;
        edited.sheet(Sheet::Kihon).range(kBanquetName).setLiteral(textBanquetName_->text());
        xl::Worksheet& shikijo = edited.sheet(Sheet::Shikijo);
        shikijo.range(kClassification1).setLiteral(name1);
        shikijo.range(kClassification2).setLiteral(name2);
        shikijo.range(kClassificationUse).setLiteral(c.useText);
    } catch (const xl::Error& error) {
        ui::prompt().message(
            {ui::joinLines({u"宴会・バンケットの設定を編集ファイルに書き込めませんでした。"_s,
                            QString(), error.message()}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
        finish();
        return;
    }
    c.name1 = name1;
    c.name2 = name2;
    state_.pathFile.startModeCode = optionKonrei_->isChecked() ? u"0"_s : u"1"_s;
    try {
        writePathFile(state_.iniTextPath, state_.pathFile);
    } catch (const xl::Error& error) {
        ui::prompt().message(
            {ui::joinLines({u"起動モードを環境パスファイルに書き込めませんでした。"_s, QString(),
                            error.message()}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
    }
    setCancelled(false);
    finish();
}

void FrmBanquet::commandEndClicked() {
    finish();
}

void FrmBanquet::finish() {
    binding::Bindings& bindings = state_.bindings;
    try {
        xl::Worksheet& kihon = bindings.edited.sheet(Sheet::Kihon);
        kihon.activate();
        kihon.range(u"D6").select();
    } catch (const xl::Error&) {
        // Selecting sheet 1 is a courtesy; a workbook closed meanwhile has nothing to select.
    }
    bindings.hensyuuFileNothing();
    unload();
}

} // namespace app
