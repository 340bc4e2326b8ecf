/*
 * Builds the layout settings dialog in code and carries values between its widgets and the fields
 * of the SimDesign it refers to. refresh() fills the widgets from the fields, and takeFields()
 * writes the entries back just before the design is asked to confirm or import. The arrangement
 * kind is the exception: selectKind() stores it at once. The design is held by reference and must
 * outlive the window.
 */
#include "features/simlayout/FrmTblSimInfo.h"

#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace simlayout {

namespace {

// Makes a widget owned by its parent and findable by its object name. The text is set only where
// the type has setText(); for a QComboBox, which has none, it is ignored.
template <typename W> W* designControl(QWidget* parent, const QString& name, const QString& text) {
    auto* w = new W(parent);
    w->setObjectName(name);
    if constexpr (requires { w->setText(text); })
        w->setText(text);
    return w;
}

QGroupBox* designFrame(QWidget* parent, const QString& name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

// The selected arrangement option is highlighted light red, the other has the button face.
void highlightKind(QWidget& option, bool selected) {
    // Starting from the standard palette removes the tint of an earlier selection.
    QPalette palette = option.style()->standardPalette();
    if (selected)
        palette.setColor(QPalette::Window, ui::colorFromNumber(0x8080FF));
    // A radio button does not paint its own background, so without the fill the Window colour
    // would not show.
    option.setAutoFillBackground(selected);
    option.setPalette(palette);
}

} // namespace

FrmTblSimInfo::FrmTblSimInfo(SimDesign& design)
    : design_(design) {
    setObjectName(u"FrmTblSimInfo"_s);
    setWindowTitle(texts::kDesignCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* windowLayout = new QVBoxLayout(this);

    QGroupBox* result = designFrame(this, u"FrameResult"_s, u"シミューレーション結果"_s);
    auto* resultRows = new QGridLayout(result);
    // One row of caption, box and unit. The box is read-only: refresh() fills it and takeFields()
    // does not read it back.
    const auto resultRow = [&](int row, const QString& caption, const QString& name,
                               const QString& unit) {
        auto* box = designControl<QLineEdit>(result, name, {});
        box->setReadOnly(true);
        box->setFixedWidth(ui::twipsToPixels(700));
        resultRows->addWidget(new QLabel(caption, result), row, 0);
        resultRows->addWidget(box, row, 1);
        resultRows->addWidget(new QLabel(unit, result), row, 2);
        return box;
    };
    textSimChair_ = resultRow(0, u"椅子"_s, u"TextSimChair"_s, u"脚/卓"_s);
    textSimShinrou_ = resultRow(1, u"新郎側"_s, u"TextSimShinrou"_s, u"テーブル"_s);
    textSimShinpu_ = resultRow(2, u"新婦側"_s, u"TextSimShinpu"_s, u"テーブル"_s);
    // The empty fourth column takes the spare width and keeps the other three together at the
    // left.
    resultRows->setColumnStretch(3, 1);
    windowLayout->addWidget(result);

    auto* counts = new QGridLayout;
    textBoxTblCnt_ = designControl<QLineEdit>(this, u"TextBoxTblCnt"_s, {});
    comboBoxChairCnt_ = designControl<QComboBox>(this, u"ComboBoxChairCnt"_s, {});
    // Lets a chair count be typed that is not among the choices, which is why takeFields() reads
    // the text and not the index.
    comboBoxChairCnt_->setEditable(true);
    textBoxTblCnt_->setFixedWidth(ui::twipsToPixels(900));
    comboBoxChairCnt_->setFixedWidth(ui::twipsToPixels(900));
    counts->addWidget(new QLabel(u"テーブル数"_s, this), 0, 0);
    counts->addWidget(textBoxTblCnt_, 0, 1);
    counts->addWidget(new QLabel(u"卓"_s, this), 0, 2);
    counts->addWidget(new QLabel(u"椅子の数"_s, this), 1, 0);
    counts->addWidget(comboBoxChairCnt_, 1, 1);
    counts->addWidget(new QLabel(u"脚/卓"_s, this), 1, 2);
    counts->setColumnStretch(3, 1);
    windowLayout->addLayout(counts);

    frameManual_ = designFrame(this, u"FrameManual"_s, u"手動設定"_s);
    auto* kinds = new QGridLayout(frameManual_);
    // The doubled ampersand shows as a single one; alone it would mark a shortcut key.
    optionTblArr1_ =
        designControl<QRadioButton>(frameManual_, u"OptionTblArr1"_s, u"配列型&&混合型"_s);
    optionTblArr2_ = designControl<QRadioButton>(frameManual_, u"OptionTblArr2"_s, u"正餐型"_s);
    auto* imageArr1 = designControl<QToolButton>(frameManual_, u"ImageArr1"_s, u"○ ○ ○\n○ ○ ○"_s);
    auto* imageArr2 = designControl<QToolButton>(frameManual_, u"ImageArr2"_s, u"○ ○ ○\n ○ ○ ○"_s);
    for (QToolButton* image : {imageArr1, imageArr2})
        image->setAutoRaise(true);
    kinds->addWidget(optionTblArr1_, 0, 0);
    kinds->addWidget(optionTblArr2_, 0, 1);
    kinds->addWidget(imageArr1, 1, 0, Qt::AlignHCenter);
    kinds->addWidget(imageArr2, 1, 1, Qt::AlignHCenter);
    // The pictures act like their radio buttons. clicked is used because setChecked() does not
    // emit it, so selectKind() can check a button without being called again.
    connect(optionTblArr1_, &QRadioButton::clicked, this, [this] { selectKind(false); });
    connect(imageArr1, &QToolButton::clicked, this, [this] { selectKind(false); });
    connect(optionTblArr2_, &QRadioButton::clicked, this, [this] { selectKind(true); });
    connect(imageArr2, &QToolButton::clicked, this, [this] { selectKind(true); });
    windowLayout->addWidget(frameManual_);

    frameDesign_ = designFrame(this, u"FrameDesign"_s, u"席次入力シートのデザイン"_s);
    auto* designs = new QVBoxLayout(frameDesign_);
    // Radio buttons exclude each other within one parent, so each row gets a box of its own.
    // `captions` needs an entry for every name, and the buttons come back in the order of the
    // names.
    const auto optionRow = [&](const QString& name, const QString& title, const QStringList& names,
                               const QStringList& captions) {
        QGroupBox* box = designFrame(frameDesign_, name, title);
        auto* row = new QHBoxLayout(box);
        std::vector<QRadioButton*> options;
        for (qsizetype i = 0; i < names.size(); ++i) {
            options.push_back(designControl<QRadioButton>(box, names[i], captions[i]));
            row->addWidget(options.back());
        }
        row->addStretch();
        designs->addWidget(box);
        return options;
    };
    const auto colors = optionRow(u"FrameColor"_s, u"背景色"_s,
                                  {u"OptionDesignColor1"_s, u"OptionDesignColor2"_s,
                                   u"OptionDesignColor3"_s, u"OptionDesignColor4"_s},
                                  {u"ピンク"_s, u"水色"_s, u"白(罫線)"_s, u"ｶｽﾀﾏｲｽﾞ"_s});
    // The position matters: takeFields() stores index + 1 as the colour, and refresh() subtracts
    // it again.
    std::copy(colors.begin(), colors.end(), optionDesignColor_.begin());
    // A row with a single option shows a fixed setting. Its button is checked here and not kept,
    // and no field is read from it.
    optionRow(u"FrameGyou"_s, u"名前・肩書の行数"_s, {u"OptionDesignGyou2"_s}, {u"２行（既定）"_s})
        .front()
        ->setChecked(true);
    optionRow(u"FrameHiki"_s, u"引出物集計表"_s, {u"OptionDesignHiki2"_s},
              {u"幅広（既定：２８列）"_s})
        .front()
        ->setChecked(true);
    const auto seatNumbers =
        optionRow(u"FrameSeatNo"_s, u"座席管理No"_s, {u"OptionSeatNoOn"_s, u"OptionSeatNoOff"_s},
                  {u"表示する（既定）"_s, u"表示しない"_s});
    optionSeatNoOn_ = seatNumbers[0];
    optionSeatNoOff_ = seatNumbers[1];
    windowLayout->addWidget(frameDesign_);
    // The frame already stands in the window's layout, but optionRow() adds to the frame's own
    // layout, so this row still appears inside it.
    const auto fonts =
        optionRow(u"FrameFont"_s, u"ﾌｫﾝﾄｻｲｽﾞ"_s, {u"OptionDesignFont1"_s, u"OptionDesignFont2"_s},
                  {u"通常"_s, u"最大"_s});
    optionDesignFont1_ = fonts[0];
    optionDesignFont2_ = fonts[1];

    windowLayout->addWidget(designControl<QLabel>(
        this, u"Label1"_s,
        u"レイアウト作成済みの場合でも、現在の設定を変更することができます。"_s));
    auto* buttons = new QHBoxLayout;
    import_ = designControl<QPushButton>(this, u"CommandLayoutInport"_s,
                                         u" 既存レイアウトファイル  からの読み込み"_s);
    ok_ = designControl<QPushButton>(this, u"FrmTblSettingOk"_s, u"決定"_s);
    setDefaultButton(ok_);
    cancel_ = designControl<QPushButton>(this, u"FrmTblSettingCancel"_s, u"キャンセル"_s);
    buttons->addWidget(import_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    windowLayout->addLayout(buttons);
    // The window keeps to the size its contents ask for and cannot be resized by hand.
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
    setCancelButton(cancel_);
    // The fields must be taken first, since the design knows nothing of text typed or options
    // checked since the last refresh, apart from the arrangement kind.
    connect(ok_, &QPushButton::clicked, this, [this] {
        takeFields();
        design_.ok();
    });
    // Entries are not taken here, so the fields keep their earlier values, except for a kind
    // already stored by selectKind().
    connect(cancel_, &QPushButton::clicked, this, [this] { design_.cancel(); });
    connect(import_, &QPushButton::clicked, this, [this] {
        takeFields();
        design_.importLayout();
    });
    // Comes last because it writes to widgets created throughout the constructor.
    refresh();
}

// Brings the field, the checked button and both highlights into step. The button is checked
// explicitly because the call may come from a picture or from refresh().
void FrmTblSimInfo::selectKind(bool formal) {
    design_.fields().formal = formal;
    (formal ? optionTblArr2_ : optionTblArr1_)->setChecked(true);
    highlightKind(*optionTblArr1_, !formal);
    highlightKind(*optionTblArr2_, formal);
}

// Table and chair counts are passed on as typed, without being parsed or checked for range.
void FrmTblSimInfo::takeFields() {
    DesignFields& f = design_.fields();
    f.tableCount = textBoxTblCnt_->text();
    f.chairs = comboBoxChairCnt_->currentText();
    f.formal = optionTblArr2_->isChecked();
    // With no colour checked the field keeps its value; the third button gives 3.
    for (std::size_t i = 0; i < optionDesignColor_.size(); ++i)
        if (optionDesignColor_[i]->isChecked())
            f.color = int(i) + 1;
    // Only a checked off button turns the numbers off, so with neither button checked they count
    // as shown.
    f.seatNumbers = !optionSeatNoOff_->isChecked();
    f.font = optionDesignFont2_->isChecked() ? 2 : 1;
}

// Replaces whatever the widgets show, including entries not yet taken.
void FrmTblSimInfo::refresh() {
    const DesignFields& f = design_.fields();
    textSimChair_->setText(f.simChairs);
    textSimShinrou_->setText(f.simGroom);
    textSimShinpu_->setText(f.simBride);
    textBoxTblCnt_->setText(f.tableCount);
    // Cleared first so that the choices do not pile up from one refresh to the next. The current
    // text is set last, because adding items to an empty box selects the first one; a count
    // outside the list still appears, as the box is editable.
    comboBoxChairCnt_->clear();
    comboBoxChairCnt_->addItems(f.chairChoices);
    comboBoxChairCnt_->setCurrentText(f.chairs);
    selectKind(f.formal);
    // For a colour outside 1 to 4 the buttons stay as they are.
    if (f.color >= 1 && f.color <= 4)
        optionDesignColor_[std::size_t(f.color - 1)]->setChecked(true);
    (f.seatNumbers ? optionSeatNoOn_ : optionSeatNoOff_)->setChecked(true);
    (f.font == 2 ? optionDesignFont2_ : optionDesignFont1_)->setChecked(true);
}

// Disabling a frame disables all options in it. The import button and the two count fields are not
// touched.
void FrmTblSimInfo::setCommandsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{ok_, frameManual_, cancel_, frameDesign_})
        w->setEnabled(on);
}

// Unloads the window without taking the entries.
void FrmTblSimInfo::closeWindow() {
    unload();
}

} // namespace simlayout
