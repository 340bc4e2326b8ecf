#include "features/simulation/FrmTblSimMain.h"

#include "features/simulation/SimulationTexts.h"
#include "ui/kit/Progress.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/TextBoxWidth.h"
#include "ui/kit/Twips.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace simulation {
namespace {

constexpr int kPackedHeight = 2780; // twips: the controls above the grids

QLineEdit* box(QWidget* parent, const QString& name, bool editable) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(!editable);
    edit->setFixedWidth(ui::twipsToPixels(editable ? 600 : 700));
    return edit;
}

void showBox(QLineEdit* edit, const GridBox& value) {
    edit->setText(value.text);
    const unsigned bgr = unsigned(value.colour);
    const QColor colour(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    edit->setStyleSheet(value.colour == BoxColour::Plain
                            ? QString()
                            : u"background-color: %1"_s.arg(colour.name()));
}

} // namespace

FrmTblSimMain::FrmTblSimMain(SimulationWizard& wizard)
    : wizard_(wizard) {
    setObjectName(u"FrmTblSimMain"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kCaption.toString());
    auto* layout = new QVBoxLayout(this);

    auto* steps = new QGridLayout;
    static const QStringView buttonNames[] = {u"CommandReadGuestList", u"CommandChk",
                                              u"CommandLayout", u"CommandGuestSetOnLayout"};
    static const QStringView buttonCaptions[] = {u"① 招待者一覧の読込", u"② 入力 ＆ チェック",
                                                 u"③ 席次レイアウトの選択・作成",
                                                 u"④ 招待者の反映"};
    static const QStringView labelCaptions[] = {u"①招待者一覧の読込",
                                                u"②席次順位・テーブル数　の入力　と　チェック",
                                                u"③席次レイアウトの選択・作成", u"④招待者の反映"};
    for (int k = 0; k < 4; ++k) {
        stepLabels_[std::size_t(k)] = new QLabel(labelCaptions[k].toString(), this);
        stepLabels_[std::size_t(k)]->setObjectName(u"LabelTejun%1"_s.arg(k + 1));
        steps->addWidget(stepLabels_[std::size_t(k)], 0, 2 * k);
        stepButtons_[std::size_t(k)] = new QPushButton(buttonCaptions[k].toString(), this);
        stepButtons_[std::size_t(k)]->setObjectName(buttonNames[k].toString());
        steps->addWidget(stepButtons_[std::size_t(k)], 1, 2 * k);
        if (k > 0) {
            arrows_[std::size_t(k - 1)] = new QLabel(u">>>"_s, this);
            arrows_[std::size_t(k - 1)]->setObjectName(u"LabelNext%1"_s.arg(k + 1));
            steps->addWidget(arrows_[std::size_t(k - 1)], 0, 2 * k - 1);
            backButtons_[std::size_t(k - 1)] = new QPushButton(u"<<　戻る"_s, this);
            backButtons_[std::size_t(k - 1)]->setObjectName(u"CommandBack%1"_s.arg(k));
            steps->addWidget(backButtons_[std::size_t(k - 1)], 2, 2 * k);
            connect(backButtons_[std::size_t(k - 1)], &QPushButton::clicked, this,
                    [this] { wizard_.back(); });
        }
    }
    connect(stepButtons_[0], &QPushButton::clicked, this, [this] { wizard_.readGuestList(); });
    connect(stepButtons_[1], &QPushButton::clicked, this, [this] { wizard_.checkAndStore(); });
    connect(stepButtons_[2], &QPushButton::clicked, this, [this] { wizard_.layout(); });
    connect(stepButtons_[3], &QPushButton::clicked, this, [this] { wizard_.seatGuests(); });
    end_ = new QPushButton(u"終了"_s, this);
    end_->setObjectName(u"CommandEnd"_s);
    connect(end_, &QPushButton::clicked, this, [this] { endClicked(); });
    steps->addWidget(end_, 1, 8);
    layout->addLayout(steps);

    // The window shrinks to the controls above the grid and back.
    auto* pack = new QPushButton(u"↑↑↑サイズを縮める"_s, this);
    pack->setObjectName(u"CommandPack"_s);
    auto* open = new QPushButton(u"↓↓↓サイズを戻す"_s, this);
    open->setObjectName(u"CommandOpen"_s);
    connect(pack, &QPushButton::clicked, this,
            [this] { resize(width(), ui::twipsToPixels(kPackedHeight)); });
    connect(open, &QPushButton::clicked, this, [this] { resizeToFullHeight(); });
    steps->addWidget(pack, 2, 0);
    steps->addWidget(open, 2, 1);

    // The sheet shown in the third window of the workbook.
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(u"表示 シート"_s, this));
    options->addWidget(new QLabel(u"=>"_s, this));
    static const QStringView optionCaptions[] = {u"新郎/新婦", u"2.一覧", u"3.席次", u"5.ﾃｰﾌﾞﾙ"};
    for (int k = 1; k <= 4; ++k) {
        auto* option = new QRadioButton(optionCaptions[k - 1].toString(), this);
        option->setObjectName(u"OptionSheet_%1"_s.arg(k));
        option->setChecked(k == 1);
        connect(option, &QRadioButton::clicked, this,
                [this, k] { wizard_.showSheet(SheetOption(k)); });
        options->addWidget(option);
    }
    options->addStretch();
    layout->addLayout(options);

    status_ = new QLabel(this);
    status_->setObjectName(u"LabelMess1"_s);
    layout->addWidget(status_);

    auto* baseRow = new QHBoxLayout;
    auto* baseFrame = new QGroupBox(u"椅子/卓（ベース）"_s, this);
    auto* baseLayout = new QHBoxLayout(baseFrame);
    baseLayout->addWidget(new QLabel(u"変更できます　=>"_s, baseFrame));
    base_ = box(baseFrame, u"TextNinzuByTblBase"_s, true);
    connect(base_, &QLineEdit::editingFinished, this,
            [this] { leave(GridInput::Base, Side::Groom, 0); });
    baseLayout->addWidget(base_);
    baseRow->addWidget(baseFrame);
    baseRow->addStretch();
    layout->addLayout(baseRow);

    // The two sides' grids scroll below the controls: their 25 rows are taller than a screen of
    // 1024 pixels at the usual font, and the window keeps its own height (サイズを戻す).
    auto* gridsArea = new QScrollArea(this);
    gridsArea_ = gridsArea;
    gridsArea->setObjectName(u"GridsArea"_s);
    gridsArea->setFrameShape(QFrame::NoFrame);
    gridsArea->setWidgetResizable(true);
    gridsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* gridsPage = new QWidget(gridsArea);
    auto* grids = new QHBoxLayout(gridsPage);
    grids->setContentsMargins(0, 0, 0, 0);
    grids->addWidget(makeSide(Side::Groom, u"新郎側"_s));
    grids->addWidget(makeSide(Side::Bride, u"新婦側"_s));
    gridsArea->setWidget(gridsPage);
    gridsArea->setMinimumWidth(gridsPage->sizeHint().width() +
                               gridsArea->verticalScrollBar()->sizeHint().width());
    layout->addWidget(gridsArea, 1);
    resize(sizeHint().width(), height());
    resizeToFullHeight();
    setCloseBoxMessage(ui::kCloseBoxRefused);
    showState(WizardState::Read);
}

QWidget* FrmTblSimMain::makeSide(Side side, const QString& caption) {
    const QString suffix = side == Side::Bride ? u"F"_s : QString();
    SideBoxes& boxes = sides_[std::size_t(side)];
    auto* frame = new QGroupBox(caption, this);
    auto* grid = new QGridLayout(frame);
    static const QStringView headers[] = {u"グループ",   u"優先順位", u"人数",    u"席次順位",
                                          u"テーブル数", u"椅子/卓",  u"椅子・残"};
    for (int c = 0; c < 7; ++c)
        grid->addWidget(new QLabel(headers[c].toString(), frame), 0, c + 1);
    for (int i = 0; i < kGridRows; ++i) {
        const QString index = u"_%1"_s.arg(i + 1);
        auto* number = new QLabel(QString::number(i + 1), frame);
        number->setObjectName((side == Side::Bride ? u"LabelNoF"_s : u"LabelNo"_s) + index);
        grid->addWidget(number, i + 1, 0);
        RowBoxes& row = boxes.rows[std::size_t(i)];
        row.group = box(frame, u"TextGroup"_s + suffix + index, false);
        row.priority = box(frame, u"TextYusen"_s + suffix + index, false);
        row.count = box(frame, u"TextNinzu"_s + suffix + index, false);
        row.order = box(frame, u"TextOrder"_s + suffix + index, true);
        row.tables = box(frame, u"TextTableCnt"_s + suffix + index, true);
        row.chairs = box(frame, u"TextNinzuByTbl"_s + suffix + index, true);
        row.remaining = box(frame, u"TextNinzuByTblAmari"_s + suffix + index, false);
        const std::array<QLineEdit*, 7> cells{row.group,  row.priority, row.count,    row.order,
                                              row.tables, row.chairs,   row.remaining};
        for (int c = 0; c < 7; ++c)
            grid->addWidget(cells[std::size_t(c)], i + 1, c + 1);
        connect(row.order, &QLineEdit::editingFinished, this,
                [this, side, i] { leave(GridInput::Order, side, i); });
        connect(row.tables, &QLineEdit::editingFinished, this,
                [this, side, i] { leave(GridInput::Tables, side, i); });
        connect(row.chairs, &QLineEdit::editingFinished, this,
                [this, side, i] { leave(GridInput::Chairs, side, i); });
    }
    grid->addWidget(new QLabel(u"合計"_s, frame), kGridRows + 1, 1);
    boxes.countTotal = box(frame, u"TextNinzu"_s + suffix + u"Total"_s, false);
    boxes.orderTotal = box(frame, u"TextOrder"_s + suffix + u"Total"_s, false);
    boxes.tableTotal = box(frame, u"TextTableCnt"_s + suffix + u"Total"_s, false);
    boxes.chairsMax = box(frame, u"TextNinzuByTbl"_s + suffix + u"Max"_s, false);
    boxes.remainingTotal = box(
        frame, side == Side::Bride ? u"TextNinzuByTblAmariTotalF"_s : u"TextNinzuByTblAmariTotal"_s,
        false);
    const std::array<QLineEdit*, 5> totals{boxes.countTotal, boxes.orderTotal, boxes.tableTotal,
                                           boxes.chairsMax, boxes.remainingTotal};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(totals[std::size_t(c)], kGridRows + 1, c + 3);
    boxes.error = new QLabel(u"エラー"_s, frame);
    boxes.error->setObjectName(side == Side::Bride ? u"LabelErrF"_s : u"LabelErr"_s);
    boxes.error->hide();
    grid->addWidget(boxes.error, kGridRows + 2, 1, 1, 7);
    grid->addWidget(new QLabel(u"※1.主賓　の人数は、優先順位=1　のテーブルに含めて、椅子/卓の人数に"
                               u"加算しています。"_s,
                               frame),
                    kGridRows + 3, 1, 1, 7);
    return frame;
}

void FrmTblSimMain::resizeToFullHeight() {
    resize(width(), std::min(ui::twipsToPixels(11800), ui::largestOnScreen(*this).height()));
    if (!isVisible())
        return;
    // Grown where it stood, it is moved up as far as it would reach below the screen.
    const QRect frame = frameGeometry();
    const QPoint kept = ui::keptOnScreens(frame.topLeft(), frame.size(), ui::visibleScreenAreas());
    if (kept != frame.topLeft())
        move(pos() + (kept - frame.topLeft()));
}

void FrmTblSimMain::fitTextColumns() {
    // Up to seven characters: wider still, the window would leave the smallest screen.
    const int widest = 7 * QFontMetrics(font()).horizontalAdvance(u'あ');
    for (auto column : {&RowBoxes::group, &RowBoxes::priority}) {
        int wanted = ui::twipsToPixels(700);
        for (const SideBoxes& boxes : sides_)
            for (const RowBoxes& row : boxes.rows)
                wanted = std::max(wanted, std::min(widest, ui::widthForText(*(row.*column))));
        for (SideBoxes& boxes : sides_)
            for (RowBoxes& row : boxes.rows) {
                (row.*column)->setFixedWidth(wanted);
                (row.*column)->setCursorPosition(0); // a text wider still shows its beginning
            }
    }
    QWidget* page = gridsArea_->widget();
    page->layout()->activate();
    gridsArea_->setMinimumWidth(page->sizeHint().width() +
                                gridsArea_->verticalScrollBar()->sizeHint().width());
    layout()->activate();
    if (width() < minimumSizeHint().width())
        resize(std::min(minimumSizeHint().width(), ui::largestOnScreen(*this).width()), height());
}

void FrmTblSimMain::leave(GridInput input, Side side, int row) {
    // Leaving a box a second time without a change checks nothing new.
    QLineEdit* edit =
        input == GridInput::Base     ? base_
        : input == GridInput::Order  ? sides_[std::size_t(side)].rows[std::size_t(row)].order
        : input == GridInput::Tables ? sides_[std::size_t(side)].rows[std::size_t(row)].tables
                                     : sides_[std::size_t(side)].rows[std::size_t(row)].chairs;
    WizardGrid& grid = wizard_.grid();
    GridBox& model = input == GridInput::Base     ? grid.base()
                     : input == GridInput::Order  ? grid.side(side).rows[std::size_t(row)].order
                     : input == GridInput::Tables ? grid.side(side).rows[std::size_t(row)].tables
                                                  : grid.side(side).rows[std::size_t(row)].chairs;
    model.text = edit->text();
    edit->selectAll();
    wizard_.leaveBox(input, side, row);
}

void FrmTblSimMain::showGrid() {
    const WizardGrid& grid = wizard_.grid();
    showBox(base_, grid.base());
    for (Side side : {Side::Groom, Side::Bride}) {
        const SideGrid& model = grid.side(side);
        SideBoxes& boxes = sides_[std::size_t(side)];
        for (int i = 0; i < kGridRows; ++i) {
            const SideRow& row = model.rows[std::size_t(i)];
            RowBoxes& view = boxes.rows[std::size_t(i)];
            const bool laidOut = i < int(grid.rows().size());
            view.group->setText(laidOut ? grid.rows()[std::size_t(i)].shownGroup : QString());
            view.priority->setText(laidOut ? grid.rows()[std::size_t(i)].priority : QString());
            view.count->setText(row.countText);
            showBox(view.order, row.order);
            showBox(view.tables, row.tables);
            showBox(view.chairs, row.chairs);
            showBox(view.remaining, row.remaining);
        }
        showBox(boxes.countTotal, model.countTotal);
        showBox(boxes.tableTotal, model.tableTotal);
        showBox(boxes.chairsMax, model.chairsMax);
        showBox(boxes.remainingTotal, model.remainingTotal);
    }
    fitTextColumns();
}

void FrmTblSimMain::showState(WizardState state) {
    const int step = int(state);
    for (int k = 0; k < 4; ++k) {
        stepButtons_[std::size_t(k)]->setEnabled(k == step);
        stepLabels_[std::size_t(k)]->setEnabled(k == step);
        if (k > 0) {
            arrows_[std::size_t(k - 1)]->setEnabled(k == step);
            backButtons_[std::size_t(k - 1)]->setEnabled(k == step);
        }
    }
}

void FrmTblSimMain::showStatus(const QString& text) {
    // The window repaints, so that the progress of a step shows while it works.
    ui::showProgress(*status_, text);
}

void FrmTblSimMain::setWizardEnabled(bool on) {
    setEnabled(on);
    end_->setEnabled(on);
}

void FrmTblSimMain::setGridLocked(bool locked) {
    for (SideBoxes& boxes : sides_)
        for (RowBoxes& row : boxes.rows) {
            row.order->setEnabled(!locked);
            row.tables->setEnabled(!locked);
        }
    base_->setEnabled(!locked);
}

void FrmTblSimMain::setBaseLocked(bool locked) {
    base_->setEnabled(!locked);
}

void FrmTblSimMain::showMismatch(bool groom, bool bride) {
    sides_[0].error->setText(texts::kMismatchLabel.toString());
    sides_[1].error->setText(texts::kMismatchLabel.toString());
    sides_[0].error->setVisible(groom);
    sides_[1].error->setVisible(bride);
    // The window shrinks to its controls (サイズを縮める) at the screen's foot, so that the side
    // sheets' windows show the guest the wizard took the planner to, near their tops;
    // サイズを戻す brings the grid back.
    if (groom || bride) {
        resize(width(), ui::twipsToPixels(kPackedHeight));
        placingAtFoot_ = isVisible();
        placeAtFoot();
    }
}

void FrmTblSimMain::placeAtFoot() {
    if (!placingAtFoot_ || screen() == nullptr)
        return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int top = area.bottom() + 1 - ui::framedSize(*this).height();
    if (frame.top() == top && frame.bottom() <= area.bottom()) {
        placingAtFoot_ = false; // placed: the planner may move it where he likes
        return;
    }
    move(x() + (area.left() > frame.left() ? area.left() - frame.left() : 0), top);
}

// A busy window manager applies the shrinking and the move a while after they were asked for,
// and its own later placement of the window's earlier size left it beyond the screen's foot.
void FrmTblSimMain::moveEvent(QMoveEvent* event) {
    ui::Form::moveEvent(event);
    if (event->spontaneous())
        placeAtFoot();
}

void FrmTblSimMain::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    if (event->spontaneous())
        placeAtFoot();
}

void FrmTblSimMain::hideForGuestCheck() {
    hide();
}

void FrmTblSimMain::showModeless() {
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void FrmTblSimMain::endClicked() {
    wizard_.end();
    unload();
}

} // namespace simulation
