#include "features/drawingsettings/FrmTblInfo.h"

#include "ui/kit/ControlNames.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "xl/core/Error.h"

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
#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

constexpr long kSelectedKindColor = 0x8080FF; // light red

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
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

FrmTblInfo::FrmTblInfo(binding::Bindings& bindings, SeatInputDesign& design,
                       TableInfo::Context context, Openers openers)
    : model_(bindings, design, context)
    , openers_(std::move(openers)) {
    if (!openers_.arrangement || !openers_.largeGrid)
        throw std::invalid_argument("the table settings were given an empty opener");
    setObjectName(u"FrmTblInfo"_s);
    setWindowTitle(u"レイアウトデザインの設定"_s);
    setCloseBoxMessage(ui::kCloseBoxRefusedClickMenu);

    // Laid out by Qt's layouts, so that every frame's title stands above its options and every
    // caption shows whole at any font size; the window takes the size its content needs.
    auto* windowLayout = new QVBoxLayout(this);
    QGroupBox* frame1 = frame(this, u"Frame1"_s, QString());
    windowLayout->addWidget(frame1);
    auto* content = new QVBoxLayout(frame1);

    // The two kinds with their pictures: rows of tables, and every other row shifted.
    auto* kinds = new QGridLayout;
    optionTblArr1_ =
        ui::namedControl<QRadioButton>(frame1, u"OptionTblArr1"_s, u"配列型&&混合型"_s);
    optionTblArr2_ = ui::namedControl<QRadioButton>(frame1, u"OptionTblArr2"_s, u"正餐型"_s);
    auto* imageArr1 = ui::namedControl<QToolButton>(frame1, u"ImageArr1"_s, u"○ ○ ○\n○ ○ ○"_s);
    auto* imageArr2 = ui::namedControl<QToolButton>(frame1, u"ImageArr2"_s, u"○ ○ ○\n ○ ○ ○"_s);
    for (QToolButton* image : {imageArr1, imageArr2}) {
        image->setAutoRaise(true);
        image->setMinimumSize(ui::twipsToPixels(1560), ui::twipsToPixels(600));
    }
    kinds->addWidget(optionTblArr1_, 0, 0);
    kinds->addWidget(optionTblArr2_, 0, 1);
    kinds->addWidget(imageArr1, 1, 0, Qt::AlignHCenter);
    kinds->addWidget(imageArr2, 1, 1, Qt::AlignHCenter);
    content->addLayout(kinds);
    connect(optionTblArr1_, &QRadioButton::clicked, this, [this] { selectKind(false); });
    connect(imageArr1, &QToolButton::clicked, this, [this] { selectKind(false); });
    connect(optionTblArr2_, &QRadioButton::clicked, this, [this] { selectKind(true); });
    connect(imageArr2, &QToolButton::clicked, this, [this] { selectKind(true); });

    content->addWidget(
        ui::namedControl<QLabel>(frame1, u"Label5"_s, u"現在の設定を変更することもできます。"_s));
    auto* counts = new QGridLayout;
    textBoxTblCnt_ = ui::namedControl<QLineEdit>(frame1, u"TextBoxTblCnt"_s);
    comboBoxChairCnt_ = ui::namedControl<QComboBox>(frame1, u"ComboBoxChairCnt"_s);
    comboBoxChairCnt_->setEditable(true);
    for (QWidget* input : std::initializer_list<QWidget*>{textBoxTblCnt_, comboBoxChairCnt_})
        input->setFixedWidth(ui::twipsToPixels(900));
    counts->addWidget(ui::namedControl<QLabel>(frame1, u"Label1"_s, u"テーブル数"_s), 0, 0);
    counts->addWidget(textBoxTblCnt_, 0, 1);
    counts->addWidget(ui::namedControl<QLabel>(frame1, u"Label3"_s, u"卓"_s), 0, 2);
    counts->addWidget(ui::namedControl<QLabel>(frame1, u"Label2"_s, u"椅子の数"_s), 1, 0);
    counts->addWidget(comboBoxChairCnt_, 1, 1);
    counts->addWidget(ui::namedControl<QLabel>(frame1, u"Label4"_s, u"脚/卓"_s), 1, 2);
    counts->setColumnStretch(3, 1);
    counts->setContentsMargins(ui::twipsToPixels(120), 0, 0, 0);
    content->addLayout(counts);

    QGroupBox* frame2 = frame(frame1, u"Frame2"_s, u"席次入力シートのデザイン"_s);
    auto* designs = new QVBoxLayout(frame2);
    content->addWidget(frame2);
    // A titled frame of options side by side, in the design frame.
    const auto optionFrame = [&](const QString& name, const QString& title,
                                 const QStringList& names, const QStringList& captions) {
        QGroupBox* box = frame(frame2, name, title);
        auto* row = new QHBoxLayout(box);
        std::vector<QRadioButton*> options;
        for (qsizetype i = 0; i < names.size(); ++i) {
            options.push_back(ui::namedControl<QRadioButton>(box, names[i], captions[i]));
            row->addWidget(options.back());
        }
        row->addStretch();
        designs->addWidget(box);
        return options;
    };
    const auto colors = optionFrame(u"Frame4"_s, u"背景色"_s,
                                    {u"OptionDesignColor1"_s, u"OptionDesignColor2"_s,
                                     u"OptionDesignColor3"_s, u"OptionDesignColor4"_s},
                                    {u"ピンク"_s, u"水色"_s, u"白(罫線)"_s, u"ｶｽﾀﾏｲｽﾞ"_s});
    std::copy(colors.begin(), colors.end(), optionDesignColor_.begin());
    optionDesignColor_[3]->setVisible(false); // the custom colour exists but is not offered
    const auto lines =
        optionFrame(u"Frame5"_s, u"名前・肩書の行数"_s,
                    {u"OptionDesignGyou1"_s, u"OptionDesignGyou2"_s}, {u"１行"_s, u"２行"_s});
    optionDesignGyou_ = {lines[0], lines[1]};
    const auto gifts = optionFrame(u"Frame7"_s, u"引出物集計表"_s,
                                   {u"OptionDesignHiki1"_s, u"OptionDesignHiki2"_s},
                                   {u"通常（１９列）"_s, u"幅広（２８列）"_s});
    optionDesignHiki_ = {gifts[0], gifts[1]};
    const auto seatNumbers =
        optionFrame(u"Frame9"_s, u"座席管理No"_s, {u"OptionSeatNoOff"_s, u"OptionSeatNoOn"_s},
                    {u"表示しない"_s, u"表示する"_s});
    optionSeatNoOff_ = seatNumbers[0];
    optionSeatNoOn_ = seatNumbers[1];

    auto* ok = ui::namedControl<QPushButton>(frame1, u"FrmTblSettingOk"_s, u"決定"_s);
    auto* cancel = ui::namedControl<QPushButton>(frame1, u"FrmTblSettingCancel"_s, u"キャンセル"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel}) {
        button->setMinimumSize(ui::twipsToPixels(1320), ui::twipsToPixels(420));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    content->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &FrmTblInfo::settingOkClicked);
    setDefaultButton(ok);
    connect(cancel, &QPushButton::clicked, this, &FrmTblInfo::settingCancelClicked);
    setCancelButton(cancel);

    // The working copy of the chair count and the font-size set are the program's, never shown.
    textBoxChairCnt_ = ui::namedControl<QLineEdit>(this, u"TextBoxChairCnt"_s);
    QGroupBox* frame8 = frame(this, u"Frame8"_s, u"ﾌｫﾝﾄｻｲｽﾞ"_s);
    optionDesignFont_ = {ui::namedControl<QRadioButton>(frame8, u"OptionDesignFont1"_s, u"通常"_s),
                         ui::namedControl<QRadioButton>(frame8, u"OptionDesignFont2"_s, u"最大"_s)};
    auto* fontRow = new QHBoxLayout(frame8);
    for (QRadioButton* option : optionDesignFont_)
        fontRow->addWidget(option);
    textBoxChairCnt_->hide();
    frame8->hide();
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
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
    // The openers with the arrangement's open mode, which carries the formal-dinner choice.
    const auto withMode = [mode = decision.openMode](const std::function<void(int)>& opener) {
        return std::function<void()>([opener, mode] { opener(mode); });
    };
    const std::function<void()> arrangement = withMode(openers_.arrangement);
    const std::function<void()> largeGrid = withMode(openers_.largeGrid);
    switch (decision.next) {
    case NextDialog::None:
        return;
    case NextDialog::Arrangement:
        return open(arrangement);
    case NextDialog::LargeGrid:
        return open(largeGrid);
    case NextDialog::ScreenChoice: {
        auto& choice = ui::windows().load<FrmTblMax>();
        choice.showModal();
        return open(choice.largeScreen() ? largeGrid : arrangement);
    }
    }
}

// A dialog that fails reports as the chair-count step does.
void FrmTblInfo::open(const std::function<void()>& opener) {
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
    // Laid out by Qt's layouts in the order of the designed places, so that every caption shows
    // whole at any font size: the heading, the two screens, the note, the two resolutions and,
    // beside the last of them, OK at its designed size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twipsToPixels(180), ui::twipsToPixels(180),
                               ui::twipsToPixels(240), ui::twipsToPixels(150));
    const auto indented = [layout](QWidget* w, int twips) {
        auto* row = new QHBoxLayout;
        row->addSpacing(ui::twipsToPixels(twips));
        row->addWidget(w);
        row->addStretch();
        layout->addLayout(row);
        return row;
    };
    indented(ui::namedControl<QLabel>(this, u"Label1"_s, u"席次レイアウト画面の選択"_s), 45);
    optionStandard_ =
        ui::namedControl<QRadioButton>(this, u"OptionStandard"_s, u"標準画面：　９列×１５行"_s);
    indented(optionStandard_, 0);
    indented(ui::namedControl<QRadioButton>(
                 this, u"OptionMax"_s, u"大宴会画面：　２１列×２０行　または　２５列×２５列"_s),
             0);
    optionStandard_->setChecked(true);
    indented(ui::namedControl<QLabel>(
                 this, u"Label3"_s, u"※ディスプレイの解像度によって描画できる範囲が異なります。"_s),
             225);
    indented(ui::namedControl<QLabel>(this, u"Label2"_s, u"1024×　800以下のとき：21列×20行"_s),
             315);
    auto* ok = ui::namedControl<QPushButton>(this, u"CommandOK"_s, u"OK"_s);
    ok->setFixedSize(ui::twipsToPixels(735 * ui::fontScale()),
                     ui::twipsToPixels(375 * ui::fontScale()));
    QHBoxLayout* last = indented(
        ui::namedControl<QLabel>(this, u"Label4"_s, u"1280×1024以上のとき：25列×25行"_s), 315);
    last->addSpacing(ui::twipsToPixels(240));
    last->addWidget(ok, 0, Qt::AlignBottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmTblMax::okClicked);
    setDefaultButton(ok);
}

void FrmTblMax::closeBoxClicked() {
    // The window closes once its close event is over: a close inside it would be ignored.
    QMetaObject::invokeMethod(
        this, [this] { okClicked(); }, Qt::QueuedConnection);
}

void FrmTblMax::okClicked() {
    largeScreen_ = !optionStandard_->isChecked();
    setCancelled(false);
    unload();
}

} // namespace drawingsettings
