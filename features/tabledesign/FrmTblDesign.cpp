#include "features/tabledesign/FrmTblDesign.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/TextSelectAll.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tabledesign {
namespace {

// A titled frame of options side by side.
template <std::size_t N>
std::array<QRadioButton*, N> options(QWidget* parent, QBoxLayout* into, const QString& frameName,
                                     const QString& title, const QString& prefix,
                                     const std::array<QString, N>& captions) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(frameName);
    auto* row = new QHBoxLayout(frame);
    std::array<QRadioButton*, N> made{};
    for (std::size_t i = 0; i < N; ++i) {
        made[i] =
            ui::namedControl<QRadioButton>(frame, prefix + QString::number(i + 1), captions[i]);
        row->addWidget(made[i]);
    }
    into->addWidget(frame);
    return made;
}

template <std::size_t N> void check(const std::array<QRadioButton*, N>& group, int value) {
    if (value >= 1 && value <= int(N))
        group[std::size_t(value - 1)]->setChecked(true);
}

template <std::size_t N> int checked(const std::array<QRadioButton*, N>& group) {
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return int(i) + 1;
    return 0;
}

} // namespace

FrmTblDesign::FrmTblDesign(DesignSheets sheets, tables::SharedArrangement& shared,
                           DesignChoice& choice)
    : model_(std::move(sheets), shared, choice) {
    setObjectName(u"FrmTblDesign"_s);
    setWindowTitle(texts::kDesignCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);

    auto* counts = new QGridLayout;
    tableCount_ = ui::namedControl<QLineEdit>(this, u"TextBoxTblCnt"_s);
    chairCount_ = ui::namedControl<QComboBox>(this, u"ComboBoxChairCnt"_s);
    chairCount_->setEditable(true);
    counts->addWidget(ui::namedControl<QLabel>(this, u"Label2"_s, u"テーブル数"_s), 0, 0);
    counts->addWidget(tableCount_, 0, 1);
    counts->addWidget(ui::namedControl<QLabel>(this, u"Label5"_s, u"卓"_s), 0, 2);
    counts->addWidget(ui::namedControl<QLabel>(this, u"Label4"_s, u"椅子の数"_s), 1, 0);
    counts->addWidget(chairCount_, 1, 1);
    counts->addWidget(ui::namedControl<QLabel>(this, u"Label3"_s, u"脚/卓"_s), 1, 2);
    counts->setColumnStretch(3, 1);
    layout->addLayout(counts);

    auto* frame1 = new QGroupBox(u"席次入力シートのデザイン"_s, this);
    frame1->setObjectName(u"Frame1"_s);
    auto* designs = new QVBoxLayout(frame1);
    colors_ = options<4>(frame1, designs, u"Frame3"_s, u"背景色"_s, u"OptionDesignColor"_s,
                         {u"ピンク"_s, u"水色"_s, u"白(罫線)"_s, u"ｶｽﾀﾏｲｽﾞ"_s});
    colors_[3]->setVisible(false);
    rows_ = options<2>(frame1, designs, u"Frame4"_s, u"名前・肩書の行数"_s, u"OptionDesignGyou"_s,
                       {u"１行"_s, u"２行"_s});
    widths_ = options<2>(frame1, designs, u"Frame2"_s, u"引出物集計表"_s, u"OptionDesignHiki"_s,
                         {u"通常(19列)"_s, u"幅広(28列)"_s});
    widths_[0]->setToolTip(u"右上の引出物集計表の全体幅を19列で描画します。"_s);
    widths_[1]->setToolTip(u"右上の引出物集計表の全体幅を28列で描画します。"_s);
    layout->addWidget(frame1);

    auto* frame6 = new QGroupBox(u"ﾌｫﾝﾄｻｲｽﾞ"_s, this);
    frame6->setObjectName(u"Frame6"_s);
    auto* fonts = new QGridLayout(frame6);
    presets_ = {ui::namedControl<QRadioButton>(frame6, u"OptionDesignFont1"_s, u"初期値"_s),
                ui::namedControl<QRadioButton>(frame6, u"OptionDesignFont2"_s, u"最大値"_s)};
    presets_[0]->setToolTip(
        u"ﾌｫﾝﾄｻｲｽﾞを12ﾎﾟｲﾝﾄを基準に設定します。行の高さは13.25ﾎﾟｲﾝﾄに変わります。"_s);
    presets_[1]->setToolTip(u"ﾌｫﾝﾄｻｲｽﾞを大きくします。行の高さは14.5ﾎﾟｲﾝﾄに変わります。"_s);
    fonts->addWidget(presets_[0], 0, 0);
    fonts->addWidget(presets_[1], 0, 1);
    connect(presets_[0], &QRadioButton::clicked, this, [this] { presetClicked(1); });
    connect(presets_[1], &QRadioButton::clicked, this, [this] { presetClicked(2); });
    auto* frame7 = new QGroupBox(u"記号/数　のｻｲｽﾞ"_s, frame6);
    frame7->setObjectName(u"Frame7"_s);
    auto* marks = new QGridLayout(frame7);
    dishFont_ = ui::namedControl<QLineEdit>(frame7, u"TextRyouriFont"_s);
    giftFont_ = ui::namedControl<QLineEdit>(frame7, u"TextHikidemonoFont"_s);
    quantityFont_ = ui::namedControl<QLineEdit>(frame7, u"TextSuryouFont"_s);
    marks->addWidget(ui::namedControl<QLabel>(frame7, u"Label1"_s, u"料理"_s), 0, 0);
    marks->addWidget(dishFont_, 0, 1);
    marks->addWidget(ui::namedControl<QLabel>(frame7, u"Label6"_s, u"引出物"_s), 0, 2);
    marks->addWidget(giftFont_, 0, 3);
    marks->addWidget(ui::namedControl<QLabel>(frame7, u"Label9"_s, u"数量"_s), 0, 4);
    marks->addWidget(quantityFont_, 0, 5);
    fonts->addWidget(frame7, 1, 0, 1, 2);
    columnWidth_ = ui::namedControl<QLineEdit>(frame6, u"TextColumnWide"_s);
    rowHeight_ = ui::namedControl<QLineEdit>(frame6, u"TextRowHight"_s);
    fonts->addWidget(ui::namedControl<QLabel>(frame6, u"Label7"_s, u"列幅"_s), 2, 0);
    fonts->addWidget(columnWidth_, 2, 1);
    fonts->addWidget(ui::namedControl<QLabel>(frame6, u"Label8"_s, u"行の高さ"_s), 3, 0);
    fonts->addWidget(rowHeight_, 3, 1);
    auto* frame8 = new QGroupBox(frame6);
    frame8->setObjectName(u"Frame8"_s);
    auto* title = new QHBoxLayout(frame8);
    titleFont_ = ui::namedControl<QLineEdit>(frame8, u"TextKatagakiFont"_s);
    title->addWidget(ui::namedControl<QLabel>(frame8, u"Label10"_s, u"肩書きのフォントサイズ"_s));
    title->addWidget(titleFont_);
    fonts->addWidget(frame8, 4, 0, 1, 2);
    layout->addWidget(frame6);
    for (QLineEdit* box : {dishFont_, giftFont_, quantityFont_, titleFont_})
        box->setToolTip(u"9～20ポイントまでの数値に設定してください。"_s);
    for (QLineEdit* box :
         {tableCount_, dishFont_, giftFont_, quantityFont_, titleFont_, columnWidth_, rowHeight_}) {
        ui::setBoxColor(*box, kEntryColor);
        ui::selectAllOnFocus(*box);
    }

    auto* frame5 = new QGroupBox(u"座席管理No"_s, this);
    frame5->setObjectName(u"Frame5"_s);
    auto* seatNumbers = new QHBoxLayout(frame5);
    seatNoOff_ = ui::namedControl<QRadioButton>(frame5, u"OptionSeatNoOff"_s, u"表示しない"_s);
    seatNoOn_ = ui::namedControl<QRadioButton>(frame5, u"OptionSeatNoOn"_s, u"表示する"_s);
    seatNumbers->addWidget(seatNoOff_);
    seatNumbers->addWidget(seatNoOn_);
    layout->addWidget(frame5);

    auto* buttons = new QVBoxLayout;
    auto* cancel = ui::namedControl<QPushButton>(this, u"CommandCancel"_s, u"ｷｬﾝｾﾙ"_s);
    auto* end = ui::namedControl<QPushButton>(this, u"CommandEnd"_s, u"決定"_s);
    setDefaultButton(end);
    ui::setBoxColor(*end, ui::colorFromNumber(0xC0C0FF));
    buttons->addWidget(cancel, 0, Qt::AlignRight);
    buttons->addWidget(end, 0, Qt::AlignRight);
    layout->addLayout(buttons);
    connect(end, &QPushButton::clicked, this, &FrmTblDesign::endClicked);
    connect(cancel, &QPushButton::clicked, this, &FrmTblDesign::cancelClicked);
    setCancelButton(cancel);

    // The working copy of the chair count lies beyond the window's edge.
    chairCountCopy_ = ui::namedControl<QLineEdit>(this, u"TextBoxChairCnt"_s);
    chairCountCopy_->hide();

    loading_ = true;
    form_ = model_.load();
    showForm(form_);
    loading_ = false;
}

void FrmTblDesign::showForm(const DesignForm& form) {
    tableCount_->setText(form.tableCount);
    chairCountCopy_->setText(form.chairCount);
    chairCount_->clear();
    chairCount_->addItems(form.chairChoices);
    chairCount_->setEditText(form.chairCount);
    check(colors_, form.color);
    check(rows_, form.rowsPerName);
    check(widths_, form.summaryWidth);
    check(presets_, form.fontPreset);
    dishFont_->setText(form.dishFont);
    quantityFont_->setText(form.quantityFont);
    giftFont_->setText(form.giftFont);
    titleFont_->setText(form.titleFont);
    (form.seatNumbers ? seatNoOn_ : seatNoOff_)->setChecked(true);
    columnWidth_->setText(form.columnWidth);
    rowHeight_->setText(form.rowHeight);
}

DesignForm FrmTblDesign::readForm() const {
    DesignForm form = form_;
    form.tableCount = tableCount_->text();
    form.chairCount = chairCount_->currentText();
    form.color = checked(colors_);
    form.rowsPerName = checked(rows_);
    form.summaryWidth = checked(widths_);
    form.fontPreset = checked(presets_);
    form.dishFont = dishFont_->text();
    form.giftFont = giftFont_->text();
    form.quantityFont = quantityFont_->text();
    form.titleFont = titleFont_->text();
    form.columnWidth = columnWidth_->text();
    form.rowHeight = rowHeight_->text();
    form.seatNumbers = seatNoOn_->isChecked();
    return form;
}

void FrmTblDesign::presetClicked(int preset) {
    if (loading_)
        return;
    form_ = readForm();
    model_.applyPreset(form_, preset);
    showForm(form_);
}

void FrmTblDesign::endClicked() {
    form_ = readForm();
    const bool done = model_.decide(form_);
    tableCount_->setText(form_.tableCount);
    if (!done)
        return;
    chairCountCopy_->setText(form_.chairCount);
    decided_ = true;
    setCancelled(false);
    unload();
}

void FrmTblDesign::cancelClicked() {
    unload();
}

} // namespace tabledesign
