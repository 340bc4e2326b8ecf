#include "features/simlayout/FrmTblSimTbllayoutV4.h"

#include "features/simlayout/FrmTblSimLayoutSave.h"
#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace simlayout {

namespace {

constexpr int kRankingBoxes = 135;
constexpr int kBoxWidth = 830;
constexpr int kBoxHeight = 450;
constexpr int kFirstBoxLeft = 180;
constexpr int kBoxPitch = 825;
constexpr int kRowShift = 415;
constexpr std::array<int, 15> kRowTops{1635, 2070, 2505, 2940, 3375, 3810, 4245, 4680,
                                       5115, 5550, 5985, 6435, 6870, 7305, 7740};
constexpr long kLightCyan = 16777152;

void paintRankingFace(QWidget& widget, long color, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, ui::colorFromNumber(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void colourText(QWidget& widget, long color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ui::colorFromNumber(color));
    widget.setPalette(palette);
}

QLineEdit* counterBox(QWidget* parent, const QString& name, long color) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    paintRankingFace(*box, color, QPalette::Base);
    return box;
}

// A cell size of the seat-input sheet, shown only: the ranking window changes no size.
QLineEdit* sizeBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedWidth(ui::twipsToPixels(700 * ui::fontScale())); // "13.45" whole at any font
    return box;
}

QLabel* rankingLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FrmTblSimTbllayoutV4::FrmTblSimTbllayoutV4(SimulationLayout& controller, bool layoutImported)
    : controller_(controller)
    , layoutImported_(layoutImported) {
    setObjectName(u"FrmTblSimTbllayoutV4"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kRankingCaption.toString());
    // The hints, counters and buttons are laid out by Qt's layouts, so that every caption shows
    // whole at any font size; the grid keeps the boxes' places in twips.
    auto* windowLayout = new QVBoxLayout(this);

    QLabel* top = rankingLabel(this, u"Label25"_s, texts::kTopHint.toString());
    colourText(*top, 255);
    windowLayout->addWidget(top);
    auto* counters = new QHBoxLayout;
    QLabel* order = rankingLabel(this, u"Label26"_s, texts::kOrderHint.toString());
    colourText(*order, 16711680);
    counters->addWidget(order, 1);
    counters->addWidget(rankingLabel(this, u"Label1"_s, u"全ﾃｰﾌﾞﾙ数"_s));
    textTblCnt_ = counterBox(this, u"TextTblCnt"_s, kLightCyan);
    counters->addWidget(textTblCnt_);
    labelTblChair_ = rankingLabel(this, u"LabelTblChair"_s, {});
    colourText(*labelTblChair_, 16711680);
    counters->addWidget(labelTblChair_);
    counters->addWidget(rankingLabel(this, u"Label2"_s, u"椅子数"_s));
    textChairCnt_ = counterBox(this, u"TextChairCnt"_s, kLightCyan);
    counters->addWidget(textChairCnt_);
    windowLayout->addLayout(counters);

    auto* sides = new QHBoxLayout;
    QLabel* switchHint = rankingLabel(this, u"Label27"_s, texts::kSwitchHint.toString());
    colourText(*switchHint, 16711680);
    sides->addWidget(switchHint);
    QLabel* arrow = rankingLabel(this, u"Label28"_s, u"=>"_s);
    colourText(*arrow, 16711680);
    sides->addWidget(arrow);
    auto* frame6 = new QGroupBox(u"新郎側/新婦側　切替"_s, this);
    frame6->setObjectName(u"Frame6"_s);
    auto* options = new QHBoxLayout(frame6);
    optionShinrou_ = new QRadioButton(u"新郎側"_s, frame6);
    optionShinrou_->setObjectName(u"OptionShinrou"_s);
    optionShinpu_ = new QRadioButton(u"新婦側"_s, frame6);
    optionShinpu_->setObjectName(u"OptionShinpu"_s);
    options->addWidget(optionShinrou_);
    options->addWidget(optionShinpu_);
    sides->addWidget(frame6);
    connect(optionShinrou_, &QRadioButton::clicked, this,
            [this] { controller_.selectSide(Side::Groom); });
    connect(optionShinpu_, &QRadioButton::clicked, this,
            [this] { controller_.selectSide(Side::Bride); });
    auto* frame4 = new QGroupBox(u"設定済み"_s, this);
    frame4->setObjectName(u"Frame4"_s);
    auto* ranked = new QHBoxLayout(frame4);
    ranked->addWidget(rankingLabel(frame4, u"Label3"_s, u"新郎側"_s));
    textShinrou_ = counterBox(frame4, u"TextShinrou"_s, 16777088);
    textShinrou_->setToolTip(u"新郎側に設定したテーブル数を表示します。"_s);
    ranked->addWidget(textShinrou_);
    ranked->addWidget(rankingLabel(frame4, u"Label4"_s, u"新婦側"_s));
    textShinpu_ = counterBox(frame4, u"TextShinpu"_s, 16744703);
    textShinpu_->setToolTip(u"新婦側に設定したテーブル数を表示します。"_s);
    ranked->addWidget(textShinpu_);
    sides->addWidget(frame4);
    windowLayout->addLayout(sides);

    // The head table's box, which takes no ranking, and the seat-input sheet's cell size.
    auto* headAndSizes = new QHBoxLayout;
    auto* headTable = new ui::GridBox(this);
    ui::setIndexedName(*headTable, u"Text1"_s, 0);
    headTable->setFrameShape(QFrame::Box);
    headTable->setAlignment(Qt::AlignCenter);
    headTable->setText(u"高砂"_s);
    ui::setBoxColor(*headTable, ui::colorFromNumber(65535));
    headTable->setFixedSize(ui::twipsToPixels(kBoxWidth), ui::twipsToPixels(kBoxHeight));
    connect(headTable, &ui::GridBox::clicked, this, [this] { controller_.clickBox(0); });
    headAndSizes->addWidget(headTable);
    headAndSizes->addStretch();
    headAndSizes->addWidget(rankingLabel(this, u"LabelColumnWide"_s, u"列幅"_s));
    textColumnWide_ = sizeBox(this, u"TextColumnWide"_s);
    headAndSizes->addWidget(textColumnWide_);
    headAndSizes->addWidget(rankingLabel(this, u"LabelRowHight"_s, u"行の高さ"_s));
    textRowHight_ = sizeBox(this, u"TextRowHight"_s);
    headAndSizes->addWidget(textRowHight_);
    windowLayout->addLayout(headAndSizes);

    // The grid: boxes at their places in twips, the first row's top at the grid's top.
    auto* grid = new QWidget(this);
    grid->setObjectName(u"Grid"_s);
    grid->setFixedSize(ui::twipsToPixels(kFirstBoxLeft + 9 * kBoxPitch + kRowShift + 60),
                       ui::twipsToPixels(kRowTops.back() - kRowTops.front() + kBoxHeight + 60));
    windowLayout->addWidget(grid);
    boxes_.push_back(headTable);
    for (int b = 1; b <= kRankingBoxes; ++b) {
        auto* box = new ui::GridBox(grid);
        ui::setIndexedName(*box, u"Text1"_s, b);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        box->setWordWrap(true);
        connect(box, &ui::GridBox::clicked, this, [this, b] { controller_.clickBox(b); });
        boxes_.push_back(box);
    }

    auto* buttons = new QHBoxLayout;
    commandInitialize_ = commandButton(u"CommandInitialize"_s, u"初期化"_s, 65535);
    connect(commandInitialize_, &QPushButton::clicked, this, [this] { controller_.reset(); });
    cmdBack_ = commandButton(u"CmdBack"_s, u"取消"_s, 16761024);
    connect(cmdBack_, &QPushButton::clicked, this, [this] { controller_.undo(); });
    commandTblLayout_ = commandButton(u"CommandTblLayout"_s, u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」描画"_s, kLightCyan);
    connect(commandTblLayout_, &QPushButton::clicked, this, [this] { controller_.draw(); });
    commandCancel_ = commandButton(u"CommandCancel"_s, u"ｷｬﾝｾﾙ・終了"_s, -1);
    connect(commandCancel_, &QPushButton::clicked, this, [this] { controller_.cancel(); });
    commandEnd_ = commandButton(u"CommandEnd"_s, u"保存・終了"_s, 12632319);
    connect(commandEnd_, &QPushButton::clicked, this, [this] { controller_.end(); });
    buttons->addWidget(commandInitialize_);
    buttons->addWidget(cmdBack_);
    buttons->addStretch();
    buttons->addWidget(commandTblLayout_);
    buttons->addWidget(commandCancel_);
    buttons->addWidget(commandEnd_);
    windowLayout->addLayout(buttons);
    setCommandButtons({commandTblLayout_, commandEnd_, commandCancel_});
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The drawing's message stands over the grid while a drawing runs.
    frameLayoutMessage_ = new QFrame(grid);
    frameLayoutMessage_->setObjectName(u"FrameLayoutMessage"_s);
    frameLayoutMessage_->setFrameShape(QFrame::Box);
    paintRankingFace(*frameLayoutMessage_, 0xC0FFC0, QPalette::Window);
    auto* message = new QVBoxLayout(frameLayoutMessage_);
    message->addWidget(rankingLabel(frameLayoutMessage_, u"Label5"_s,
                                    u"レイアウトを描画中です！！\nしばらくお待ちください．．．"_s));
    labelDispTblDrawCnt_ = rankingLabel(frameLayoutMessage_, u"LabelDispTblDrawCnt"_s, {});
    message->addWidget(labelDispTblDrawCnt_);
    frameLayoutMessage_->hide();
    refresh();
}

QPushButton* FrmTblSimTbllayoutV4::commandButton(const QString& name, const QString& caption,
                                                 long color) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    if (color >= 0)
        paintRankingFace(*button, color, QPalette::Button);
    return button;
}

void FrmTblSimTbllayoutV4::refresh() {
    const RankingBoard& board = controller_.board();
    const tables::ArrangementGrid& grid = board.grid();
    for (int b = 1; b <= kRankingBoxes; ++b) {
        ui::GridBox& widget = *boxes_[std::size_t(b)];
        const BoardBox shown = board.box(b);
        const int row = (b - 1) / 9 + 1;
        const int left = kFirstBoxLeft + kBoxPitch * ((b - 1) % 9) +
                         (row <= grid.shape().rows && grid.rowShifted(row) ? kRowShift : 0);
        widget.setText(shown.text);
        ui::setBoxColor(widget, ui::colorFromNumber(shown.color));
        ui::setGeometryTwips(widget, left, kRowTops.at(std::size_t(row - 1)) - kRowTops.front(),
                             kBoxWidth * shown.across, kBoxHeight * shown.down);
        if (shown.table)
            widget.raise();
    }
    textTblCnt_->setText(controller_.tableCountText());
    textChairCnt_->setText(controller_.chairCountText());
    labelTblChair_->setText(controller_.seatsPerTableLabel());
    textShinrou_->setText(board.counterText(Side::Groom));
    textShinpu_->setText(board.counterText(Side::Bride));
    textColumnWide_->setText(controller_.columnWidthText());
    textRowHight_->setText(controller_.rowHeightText());
    (board.selected() == Side::Bride ? optionShinpu_ : optionShinrou_)->setChecked(true);
    const bool on = controller_.commandsEnabled();
    commandTblLayout_->setEnabled(on && controller_.drawEnabled());
    commandEnd_->setEnabled(on && controller_.endEnabled());
    commandCancel_->setEnabled(on);
    commandInitialize_->setEnabled(on);
    cmdBack_->setEnabled(on);
    setEnabled(on);
}

void FrmTblSimTbllayoutV4::showLayoutMessage(bool shown) {
    frameLayoutMessage_->adjustSize();
    ui::moveTwips(*frameLayoutMessage_, 2300, 4000 - kRowTops.front());
    frameLayoutMessage_->setVisible(shown);
    frameLayoutMessage_->raise();
    QApplication::processEvents();
}

void FrmTblSimTbllayoutV4::showDrawingProgress(int tablesLeft) {
    labelDispTblDrawCnt_->setText(QString::number(tablesLeft));
    labelDispTblDrawCnt_->repaint();
}

SaveChoice FrmTblSimTbllayoutV4::askSaveChoice() {
    auto& dialog = ui::windows().load<FrmTblSimLayoutSave>();
    dialog.showModal();
    return dialog.choice();
}

void FrmTblSimTbllayoutV4::closeWindow() {
    setCancelled(false);
    unload();
}

void FrmTblSimTbllayoutV4::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    // After the window is on the screen, as its first activation comes.
    QTimer::singleShot(0, this, [this] { controller_.firstActivation(layoutImported_); });
}

} // namespace simlayout
