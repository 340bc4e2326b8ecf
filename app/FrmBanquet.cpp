#include "app/FrmBanquet.h"

#include "app/CellConversion.h"
#include "app/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using workbook::Sheet;

namespace app {

namespace {

const QString kUse = u"利用する"_s;
const QString kDoNotUse = u"利用しない"_s;

// The workbook's names of the settings.
constexpr QStringView kBanquetName = u"宴会名";
constexpr QStringView kClassificationUse = u"分類利用";
constexpr QStringView kClassification1 = u"分類1";
constexpr QStringView kClassification2 = u"分類2";

QGroupBox* section(QWidget* parent, const QString& name, const QString& heading,
                   const QString& note, double top, double height) {
    auto* frame = new QGroupBox(heading, parent);
    frame->setObjectName(name);
    ui::setGeometryTwips(*frame, 240, top, 6480, height);
    auto* noteLabel = new QLabel(note, frame);
    ui::setGeometryTwips(*noteLabel, 240, 300, 6000, 255);
    return frame;
}

template <typename W>
W* control(QWidget* parent, const QString& name, double left, double top, double width,
           const QString& caption = {}) {
    auto* w = new W(caption, parent);
    w->setObjectName(name);
    ui::setGeometryTwips(*w, left, top, width, 315);
    return w;
}

} // namespace

FrmBanquet::FrmBanquet(ProgramState& state)
    : state_(state) {
    setObjectName(u"FrmBanquet"_s);
    setWindowTitle(u"宴会・バンケットモードの設定"_s);
    ui::resizeTwips(*this, 6960, 6000);

    QGroupBox* name = section(this, u"FrameBanquetName"_s, u"１．宴会・バンケット名"_s,
                              u"（「1．基本情報」シート　に転記されます）"_s, 120, 1080);
    textBanquetName_ = control<QLineEdit>(name, u"TextBanquetName"_s, 240, 630, 6000);

    QGroupBox* classes =
        section(this, u"FrameBunrui"_s, u"２．分類の利用"_s,
                u"（集計の際に、２つの分類で集計することができます）"_s, 1320, 2040);
    optionYes_ = control<QRadioButton>(classes, u"OptionYes"_s, 240, 630, 1800, kUse);
    optionNo_ = control<QRadioButton>(classes, u"OptionNo"_s, 2160, 630, 1800, kDoNotUse);
    control<QLabel>(classes, u"LabelBunrui1"_s, 240, 1050, 3000,
                    u"分類１の表記　（婚礼モード：新郎側）"_s);
    textBunrui1_ = control<QLineEdit>(classes, u"TextBunrui1"_s, 3360, 1050, 2880);
    control<QLabel>(classes, u"LabelBunrui2"_s, 240, 1500, 3000,
                    u"分類２の表記　（婚礼モード：新婦側）"_s);
    textBunrui2_ = control<QLineEdit>(classes, u"TextBunrui2"_s, 3360, 1500, 2880);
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
        u"（マスタの起動モードとは違うモードで起動したいときに設定してください。）"_s, 3480, 1500);
    optionKonrei_ =
        control<QRadioButton>(mode, u"OptionKonrei"_s, 240, 630, 6000, u"婚礼モードで起動する"_s);
    optionBanquet_ = control<QRadioButton>(mode, u"OptionBanquet"_s, 240, 1020, 6000,
                                           u"宴会・バンケットモードで起動する"_s);

    auto* change = control<QPushButton>(this, u"CmdChange"_s, 2640, 5160, 1920, u"変更・終了"_s);
    change->resize(change->width(), ui::twipsToPixels(375));
    connect(change, &QPushButton::clicked, this, &FrmBanquet::cmdChangeClicked);
    auto* end = control<QPushButton>(this, u"CommandEnd"_s, 4800, 5160, 1920, u"変更しない"_s);
    end->resize(end->width(), ui::twipsToPixels(375));
    connect(end, &QPushButton::clicked, this, &FrmBanquet::commandEndClicked);
}

void FrmBanquet::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void FrmBanquet::load() {
    workbook::Bindings& bindings = state_.bindings;
    try {
        bindings.hensyuuFileSet();
        const workbook::BoundBook& edited = bindings.edited;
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
        const workbook::BoundBook& edited = state_.bindings.edited;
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
    workbook::Bindings& bindings = state_.bindings;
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
