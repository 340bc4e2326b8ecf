#include "features/drawingsettings/FrmTblInfo.h"

#include "ui/kit/InputMarks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "xl/core/Error.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <optional>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

constexpr long kSelectedKindColor = 0x8080FF; // light red

template <typename W>
W* control(QWidget* parent, const QString& name, double left, double top, double width,
           double height, const QString& caption = {}) {
    auto* w = new W(parent);
    w->setObjectName(name);
    if constexpr (requires { w->setText(caption); })
        w->setText(caption);
    ui::setGeometryTwips(*w, left, top, width, height);
    return w;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, double left,
                 double top, double width, double height) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    ui::setGeometryTwips(*box, left, top, width, height);
    return box;
}

// The option of `options` numbered `value` (from 1), checked.
template <std::size_t N> void check(const std::array<QRadioButton*, N>& options, int value) {
    if (value >= 1 && value <= int(N))
        options[std::size_t(value - 1)]->setChecked(true);
}

// The number of the checked option of `options`, or `otherwise` when none is.
template <std::size_t N> int checked(const std::array<QRadioButton*, N>& options, int otherwise) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i) + 1;
    return otherwise;
}

void paintFace(QWidget& widget, std::optional<long> color) {
    QPalette palette = widget.style()->standardPalette();
    if (color) {
        palette.setColor(QPalette::Button, ui::colorFromNumber(*color));
        palette.setColor(QPalette::Window, ui::colorFromNumber(*color));
    }
    widget.setAutoFillBackground(color.has_value());
    widget.setPalette(palette);
}

} // namespace

FrmTblInfo::FrmTblInfo(workbook::Bindings& bindings, SeatInputDesign& design,
                       TableInfo::Context context, Openers openers)
    : model_(bindings, design, context)
    , openers_(std::move(openers)) {
    setObjectName(u"FrmTblInfo"_s);
    setWindowTitle(u"レイアウトデザインの設定"_s);
    setCloseBoxMessage(ui::kCloseBoxRefusedClickMenu);
    ui::resizeTwips(*this, 4755, 5550);

    QGroupBox* frame1 = frame(this, u"Frame1"_s, QString(), 60, 0, 4635, 5490);
    // The two kinds with their pictures: rows of tables, and every other row shifted.
    optionTblArr1_ =
        control<QRadioButton>(frame1, u"OptionTblArr1"_s, 120, 180, 2100, 300, u"配列型&&混合型"_s);
    optionTblArr2_ =
        control<QRadioButton>(frame1, u"OptionTblArr2"_s, 2400, 180, 2100, 300, u"正餐型"_s);
    auto* imageArr1 =
        control<QToolButton>(frame1, u"ImageArr1"_s, 360, 510, 1560, 600, u"○ ○ ○\n○ ○ ○"_s);
    auto* imageArr2 =
        control<QToolButton>(frame1, u"ImageArr2"_s, 2640, 510, 1560, 600, u"○ ○ ○\n ○ ○ ○"_s);
    for (QToolButton* image : {imageArr1, imageArr2})
        image->setAutoRaise(true);
    connect(optionTblArr1_, &QRadioButton::clicked, this, [this] { selectKind(false); });
    connect(imageArr1, &QToolButton::clicked, this, [this] { selectKind(false); });
    connect(optionTblArr2_, &QRadioButton::clicked, this, [this] { selectKind(true); });
    connect(imageArr2, &QToolButton::clicked, this, [this] { selectKind(true); });

    control<QLabel>(frame1, u"Label5"_s, 120, 1200, 4400, 255,
                    u"現在の設定を変更することもできます。"_s);
    control<QLabel>(frame1, u"Label1"_s, 240, 1560, 1200, 300, u"テーブル数"_s);
    textBoxTblCnt_ = control<QLineEdit>(frame1, u"TextBoxTblCnt"_s, 1500, 1530, 900, 330);
    control<QLabel>(frame1, u"Label3"_s, 2460, 1560, 400, 300, u"卓"_s);
    control<QLabel>(frame1, u"Label2"_s, 240, 1980, 1200, 300, u"椅子の数"_s);
    comboBoxChairCnt_ = control<QComboBox>(frame1, u"ComboBoxChairCnt"_s, 1500, 1950, 900, 330);
    comboBoxChairCnt_->setEditable(true);
    control<QLabel>(frame1, u"Label4"_s, 2460, 1980, 800, 300, u"脚/卓"_s);

    QGroupBox* frame2 =
        frame(frame1, u"Frame2"_s, u"席次入力シートのデザイン"_s, 120, 2400, 4395, 2460);
    QGroupBox* frame4 = frame(frame2, u"Frame4"_s, u"背景色"_s, 120, 240, 4155, 540);
    const QString colors[] = {u"ピンク"_s, u"水色"_s, u"白(罫線)"_s, u"ｶｽﾀﾏｲｽﾞ"_s};
    for (int i = 0; i < 4; ++i)
        optionDesignColor_[std::size_t(i)] = control<QRadioButton>(
            frame4, u"OptionDesignColor%1"_s.arg(i + 1), 120 + i * 1320, 210, 1260, 270, colors[i]);
    optionDesignColor_[3]->setVisible(false); // the custom colour exists but is not offered
    QGroupBox* frame5 = frame(frame2, u"Frame5"_s, u"名前・肩書の行数"_s, 120, 840, 4155, 540);
    optionDesignGyou_ = {
        control<QRadioButton>(frame5, u"OptionDesignGyou1"_s, 120, 210, 1260, 270, u"１行"_s),
        control<QRadioButton>(frame5, u"OptionDesignGyou2"_s, 1440, 210, 1260, 270, u"２行"_s)};
    QGroupBox* frame7 = frame(frame2, u"Frame7"_s, u"引出物集計表"_s, 120, 1440, 4155, 540);
    optionDesignHiki_ = {control<QRadioButton>(frame7, u"OptionDesignHiki1"_s, 120, 210, 1900, 270,
                                               u"通常（１９列）"_s),
                         control<QRadioButton>(frame7, u"OptionDesignHiki2"_s, 2100, 210, 1900, 270,
                                               u"幅広（２８列）"_s)};
    QGroupBox* frame9 = frame(frame2, u"Frame9"_s, u"座席管理No"_s, 120, 2040 - 60, 4155, 420);
    optionSeatNoOff_ =
        control<QRadioButton>(frame9, u"OptionSeatNoOff"_s, 120, 150, 1600, 240, u"表示しない"_s);
    optionSeatNoOn_ =
        control<QRadioButton>(frame9, u"OptionSeatNoOn"_s, 1800, 150, 1600, 240, u"表示する"_s);

    auto* ok = control<QPushButton>(frame1, u"FrmTblSettingOk"_s, 960, 4950, 1320, 420, u"決定"_s);
    auto* cancel = control<QPushButton>(frame1, u"FrmTblSettingCancel"_s, 2400, 4950, 1320, 420,
                                        u"キャンセル"_s);
    connect(ok, &QPushButton::clicked, this, &FrmTblInfo::settingOkClicked);
    connect(cancel, &QPushButton::clicked, this, &FrmTblInfo::settingCancelClicked);
    setCancelButton(cancel);

    // Below the client area: the working copy of the chair count and the font-size set.
    textBoxChairCnt_ = control<QLineEdit>(this, u"TextBoxChairCnt"_s, 240, 5700, 900, 330);
    QGroupBox* frame8 = frame(this, u"Frame8"_s, u"ﾌｫﾝﾄｻｲｽﾞ"_s, 1320, 5700, 3000, 540);
    optionDesignFont_ = {
        control<QRadioButton>(frame8, u"OptionDesignFont1"_s, 120, 210, 1200, 270, u"通常"_s),
        control<QRadioButton>(frame8, u"OptionDesignFont2"_s, 1440, 210, 1200, 270, u"最大"_s)};
}

void FrmTblInfo::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    activateForm();
}

void FrmTblInfo::activateForm() {
    if (const std::optional<TableInfoForm> form = model_.activate())
        showForm(*form);
}

void FrmTblInfo::showForm(const TableInfoForm& form) {
    selectKind(form.formalDinner);
    textBoxTblCnt_->setText(form.tableCount);
    textBoxChairCnt_->setText(form.chairCount);
    comboBoxChairCnt_->clear();
    comboBoxChairCnt_->addItems(form.chairChoices);
    comboBoxChairCnt_->setCurrentText(form.chairCount);
    check(optionDesignColor_, form.color);
    check(optionDesignGyou_, form.rowsPerName);
    check(optionDesignHiki_, form.giftSummaryWidth);
    check(optionDesignFont_, form.fontSet);
    (form.seatNumbers ? optionSeatNoOn_ : optionSeatNoOff_)->setChecked(true);
}

TableInfoForm FrmTblInfo::readForm() const {
    TableInfoForm form;
    form.formalDinner = optionTblArr2_->isChecked();
    form.tableCount = textBoxTblCnt_->text();
    form.chairCount = comboBoxChairCnt_->currentText();
    form.color = checked(optionDesignColor_, 1);
    form.rowsPerName = checked(optionDesignGyou_, 1);
    form.giftSummaryWidth = checked(optionDesignHiki_, 1);
    form.fontSet = checked(optionDesignFont_, 1);
    form.seatNumbers = optionSeatNoOn_->isChecked();
    return form;
}

void FrmTblInfo::selectKind(bool formalDinner) {
    (formalDinner ? optionTblArr2_ : optionTblArr1_)->setChecked(true);
    paintFace(*optionTblArr1_, formalDinner ? std::nullopt : std::optional(kSelectedKindColor));
    paintFace(*optionTblArr2_, formalDinner ? std::optional(kSelectedKindColor) : std::nullopt);
}

void FrmTblInfo::settingOkClicked() {
    TableInfoForm form = readForm();
    const Decision decision = model_.decide(form, ui::prompt());
    selectKind(form.formalDinner);
    textBoxChairCnt_->setText(form.chairCount);
    const std::function<void()> arrangement =
        openers_.arrangement ? std::function<void()>(
                                   [this, mode = decision.openMode] { openers_.arrangement(mode); })
                             : std::function<void()>();
    switch (decision.next) {
    case NextDialog::None:
        return;
    case NextDialog::Arrangement:
        return open(arrangement);
    case NextDialog::LargeGrid:
        return open(openers_.largeGrid);
    case NextDialog::ScreenChoice: {
        auto& choice = ui::windows().load<FrmTblMax>();
        choice.showModal();
        return open(choice.largeScreen() ? openers_.largeGrid : arrangement);
    }
    }
}

// A dialog that is not there says so; one that fails reports as the chair-count step does.
void FrmTblInfo::open(const std::function<void()>& opener) {
    if (!opener) {
        ui::prompt().message(
            {ui::kNotYetAvailable.toString(), ui::Buttons::Ok, ui::Icon::Information});
        return;
    }
    try {
        opener();
    } catch (const xl::Error&) {
        ui::prompt().message(
            {u"椅子の数を正しく設定してください。"_s, ui::Buttons::Ok, ui::Icon::Exclamation});
    }
}

void FrmTblInfo::settingCancelClicked() {
    unload();
}

FrmTblMax::FrmTblMax() {
    setObjectName(u"FrmTblMax"_s);
    setWindowTitle(u"席次レイアウト最大描画範囲"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    ui::resizeTwips(*this, 6000, 3150);
    control<QLabel>(this, u"Label1"_s, 240, 120, 5500, 300, u"席次レイアウト画面の選択"_s);
    optionStandard_ = control<QRadioButton>(this, u"OptionStandard"_s, 360, 480, 5400, 300,
                                            u"標準画面：　９列×１５行"_s);
    control<QRadioButton>(this, u"OptionMax"_s, 360, 840, 5400, 300,
                          u"大宴会画面：　２１列×２０行　または　２５列×２５列"_s);
    optionStandard_->setChecked(true);
    control<QLabel>(this, u"Label2"_s, 240, 1260, 5500, 300,
                    u"※ディスプレイの解像度によって描画できる範囲が異なります。"_s);
    control<QLabel>(this, u"Label3"_s, 480, 1590, 5200, 300, u"1280×1024以上のとき：25列×25行"_s);
    control<QLabel>(this, u"Label4"_s, 480, 1920, 5200, 300, u"1024×　800以下のとき：21列×20行"_s);
    auto* ok = control<QPushButton>(this, u"CommandOK"_s, 2340, 2460, 1320, 420, u"OK"_s);
    connect(ok, &QPushButton::clicked, this, &FrmTblMax::okClicked);
}

void FrmTblMax::okClicked() {
    largeScreen_ = !optionStandard_->isChecked();
    setCancelled(false);
    unload();
}

} // namespace drawingsettings
