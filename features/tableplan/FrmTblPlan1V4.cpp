/*
 * Builds the arrangement window from PlanParameters and passes what the user does on to
 * Arrangement, which holds the state. The constructor makes the controls in a fixed order and then
 * registers the window as the view; loadArrangement() sizes it and loads the data. State flows
 * back through refresh(), which rewrites the boxes, captions and input fields, with refreshing_
 * set so that guarded handlers do not take this for input. Places are given in twips and pass
 * through pixels(), which adds the font scale. Panels open and close by being moved, not by being
 * shown and hidden.
 */
#include "features/tableplan/FrmTblPlan1V4.h"

#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/FrmTblPlanMove.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Progress.h"
#include "ui/kit/TextSelectAll.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

// The colour numbers hold blue in the high byte, green in the middle and red in the low byte. So
// 0x80FFFF has full red and green with half blue and gives light yellow; read in the usual RGB
// order it would be a light cyan.
constexpr unsigned kEmptyBoxColor = 0xE0E0E0;
constexpr unsigned kShiftedButtonColor = 0xFFC0C0;
constexpr unsigned kInsertOffColor = 0xFF00FF; // magenta: "挿入へ"
constexpr unsigned kInsertOnColor = 0xFFC0FF;  // light pink: "追加へ"
constexpr double kSmallestBoxPoints = 5;       // the grid boxes' font shrinks no further
// RenketsuColor(1..3): the colour of a table by its link type.
const QStringView kLinkColors[] = {u"&H8080FF", u"&HFFFF", u"&HFF00"};

constexpr unsigned kEntryColor = 0x80FFFF; // light yellow: a box open to input

// A button's face in a colour number; 0 for the system's button face.
void setButtonColor(QPushButton& button, unsigned number) {
    // The palette is taken afresh from the style, not from the button, so an earlier colour does
    // not linger: a row moved back with number 0 regains the system's face. Because 0 has this
    // meaning, black cannot be asked for here.
    QPalette palette = button.style()->standardPalette();
    if (number != 0)
        palette.setColor(QPalette::Button, ui::colorFromNumber(number));
    button.setPalette(palette);
}

// The captions of the link panel's button: the arrow names where the panel goes next, the
// places of the cycle in the parameters' order.
const QStringView kLinkPanelCycle[] = {u"設定画面移動↑", u"設定画面移動←", u"設定画面移動↓",
                                       u"設定画面移動→"};

// The design caption of the row buttons of a window sized to the screen: "1..右へ", "2.右へ" ….
QString designedRowCaption(int row) {
    return QString::number(row) + (row == 1 ? u".."_s : u"."_s) + u"右へ"_s;
}

// The width button's captions name the width that its next press gives.
constexpr QStringView kWidenCaption = u"幅25列→";
constexpr QStringView kNarrowCaption = u"←幅13列";

} // namespace

FrmTblPlan1V4::FrmTblPlan1V4(PlanParameters parameters, binding::Bindings& bindings,
                             tables::SharedArrangement& shared, Collaborators collaborators)
    : arrangement_(std::make_unique<Arrangement>(std::move(parameters), bindings, shared,
                                                 std::move(collaborators)))
    , scale_(ui::fontScale()) {
    // The parameters were moved into the arrangement, so from here they are read back from it. It
    // has to exist before the build steps, which all take their places and captions from it.
    // makeRoomForCaptions() needs the finished frames, and setView() comes last because refresh()
    // uses the boxes, buttons and panels without testing most of them for null.
    const PlanParameters& p = arrangement_->parameters();
    setObjectName(p.formName);
    setNoDefaultButton();
    setWindowTitle(p.caption);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    sizeTo(p.twips.windowWidth, p.twips.windowHeight);
    buildGrid();
    buildCommands();
    buildPanels();
    if (p.grid.pages > 1)
        buildPages();
    makeRoomForCaptions();
    arrangement_->setView(this);
}

FrmTblPlan1V4::~FrmTblPlan1V4() {
    // The arrangement is a member and still alive here. It is detached from the view before the
    // members and child widgets are destroyed, so it keeps no pointer to a window that is going
    // away.
    arrangement_->setView(nullptr);
}

QPushButton* FrmTblPlan1V4::button(const QString& name, const QString& caption, int left, int top,
                                   int width, int height, QWidget* parent) {
    // Without a parent the control belongs to the window itself. The object name matters beyond
    // identification: setCommandsEnabled() and loadArrangement() find buttons by it, so it must
    // agree with the names in busyButtons.
    auto* b = new QPushButton(caption, parent ? parent : this);
    b->setObjectName(name);
    place(*b, left, top, width, height);
    return b;
}

QLineEdit* FrmTblPlan1V4::textBox(const QString& name, int left, int top, int width,
                                  QWidget* parent) {
    auto* box = new QLineEdit(parent ? parent : this);
    box->setObjectName(name);
    place(*box, left, top, width, 330);
    return box;
}

namespace {
// The height of a frame's caption line.
constexpr int kCaptionTwips = 270;
// Marks the frames that carry a caption line. It is set in frame() and read in
// makeRoomForCaptions().
constexpr const char* kCaptionProperty = "frameCaption";
} // namespace

QFrame* FrmTblPlan1V4::frame(const QString& name, const QString& title, int left, int top,
                             int width, int height, QWidget* parent) {
    // The given height is that of the contents. A titled frame grows by the caption line, so the
    // size frame asked for with 480 twips becomes 750 high. Callers place children as if there
    // were no caption; makeRoomForCaptions() moves them down later.
    auto* f = new QFrame(parent ? parent : this);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    place(*f, left, top, width, height + (title.isEmpty() ? 0 : kCaptionTwips));
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, f);
        caption->setObjectName(name + u"Caption"_s);
        place(*caption, 90, 0, width - 180, kCaptionTwips);
        f->setProperty(kCaptionProperty, true);
    }
    return f;
}

QLabel* FrmTblPlan1V4::label(const QString& text, int left, int top, int width, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    place(*l, left, top + 15, width, 300);
    return l;
}

void FrmTblPlan1V4::makeRoomForCaptions() {
    // Runs once, after the last control is built: each run adds the shift again. A control
    // designed at 60 twips in a titled frame ends near 330. Only direct children are moved,
    // because a nested frame carries its own contents along and gets its own turn in the outer
    // loop. The caption label, known by its name, stays at the top.
    const int shift = pixels(kCaptionTwips);
    for (QFrame* f : findChildren<QFrame*>()) {
        if (!f->property(kCaptionProperty).toBool())
            continue;
        const QString caption = f->objectName() + u"Caption"_s;
        for (QWidget* child : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->objectName() != caption)
                child->move(child->x(), child->y() + shift);
    }
}

void FrmTblPlan1V4::buildGrid() {
    const PlanParameters& p = arrangement_->parameters();
    // Box 0 is the head table's box and the grid's boxes run from 1 to boxCount(), hence the
    // inclusive end. The position in boxes_ is the box number that text1Clicked() passes to the
    // arrangement, so the order of creation must not change.
    for (int b = 0; b <= p.grid.boxCount(); ++b) {
        auto* box = new GridBox(this);
        ui::setIndexedName(*box, u"Text1"_s, b);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Base);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        box->setWordWrap(true);
        connect(box, &GridBox::clicked, this, [this, b] { text1Clicked(b); });
        boxes_.push_back(box);
    }
    // Two lines, the table's number and its name, fit in a box's height at any window font.
    GridBox& probe = *boxes_[1];
    probe.setText(u"0\n(卓)"_s); // a name in the Japanese font, whose lines are taller
    QFont boxFont = font();
    probe.setFont(boxFont);
    // The font shrinks in half points until the probe's two lines fit or 5 points are reached; a
    // 9-point font tries 8.5, 8 and so on. One probe is enough because the boxes of the grid share
    // one size. With a font set in pixels pointSizeF() is -1, so the loop does not run and the
    // font stays as it is.
    while (boxFont.pointSizeF() > kSmallestBoxPoints &&
           probe.heightForWidth(pixels(p.twips.boxWidth)) > pixels(p.twips.boxHeight)) {
        boxFont.setPointSizeF(boxFont.pointSizeF() - 0.5);
        probe.setFont(boxFont);
    }
    probe.clear();
    for (GridBox* box : boxes_)
        box->setFont(boxFont);
    // The head box gets its text, colour and place once, here: refresh() starts at box 1 and
    // leaves this one alone.
    boxes_[0]->setText(p.headBoxText);
    ui::setBoxColor(*boxes_[0], ui::colorFromNumber(0xFFFF));
    place(*boxes_[0], p.twips.headBoxLeft, p.twips.headBoxTop, p.twips.headBoxWidth,
          p.twips.headBoxHeight);
    // Both lists begin with an empty slot so that row numbers, which start at 1, index them
    // directly. Loops over them must start at 1 as well.
    rowButtons_.push_back(nullptr);
    rowFlags_.push_back(nullptr);
    for (int r = 1; r <= p.grid.rows; ++r) {
        auto* right =
            button(ui::indexedName(u"CommandRight"_s, r),
                   p.screen.enabled ? designedRowCaption(r) : u"右へ"_s, p.twips.rowButtonLeft,
                   p.twips.rowButtonTop(r), p.twips.rowButtonWidth, p.twips.rowButtonHeight);
        connect(right, &QPushButton::clicked, this, [this, r] { arrangement_->toggleRowShift(r); });
        rowButtons_.push_back(right);
        auto* flag =
            textBox(ui::indexedName(u"TextIndex"_s, r), p.twips.rowFlagsLeft, 300 * r, 400);
        flag->setText(u"0"_s);
        rowFlags_.push_back(flag);
    }
}

void FrmTblPlan1V4::buildCommands() {
    const PlanParameters& p = arrangement_->parameters();
    const PlanCommands& c = p.commands;
    commandSeisan_ = button(u"CommandSeisan"_s, u"正餐型(1)へ"_s, 45, 30, 1300, 330);
    // The button is made even for a plan that does not show it, because refresh() writes its
    // caption without a null test. The same holds for the link button further down.
    commandSeisan_->setVisible(c.formCycle);
    connect(commandSeisan_, &QPushButton::clicked, this, [this] { arrangement_->cycleForm(); });
    auto* hint = new QLabel(u"↓左上から描画設定してください。"_s, this);
    place(*hint, 1360, 60, 2880, 300);
    auto* tables = new QLabel(u"ﾃｰﾌﾞﾙ数"_s, this);
    place(*tables, 4250, 60, 700, 300);
    textTblCnt_ = textBox(u"TextTblCnt"_s, 4950, 30, 500);
    textTblCnt_->setReadOnly(true);
    labelTblChair_ = new QLabel(this);
    labelTblChair_->setObjectName(u"LabelTblChair"_s);
    place(*labelTblChair_, 5500, 60, 900, 300);
    auto* chairs = new QLabel(u"椅子数"_s, this);
    place(*chairs, 6400, 60, 600, 300);
    textChairCnt_ = textBox(u"TextChairCnt"_s, 7000, 30, 680); // the four digits of a large event
    textChairCnt_->setReadOnly(true);
    commandInsert_ = button(u"CommandInsert"_s, u"挿入へ"_s, 7700, 30, 1000, 330);
    commandInsert_->setToolTip(texts::kInsertTip.toString());
    connect(commandInsert_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandInsertClicked);
    // This button exists only in a window sized to the screen. sizeToScreen() writes its caption
    // untested, so that method may run only when screen.enabled is set, as loadArrangement()
    // ensures.
    if (p.screen.enabled) {
        commandWidth_ = button(u"CommandWidth"_s, kWidenCaption.toString(), 8820, 30, 1050, 330);
        connect(commandWidth_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandWidthClicked);
    }

    // The commands' area: the window below its grid, or the frame FrameCommand. Its controls
    // are placed by their designed tops on the window, from 7000 twips.
    QWidget* area = this;
    int areaTop = 0;
    if (p.twips.commandFrameTop > 0) {
        frameCommand_ = frame(u"FrameCommand"_s, {}, 90, p.twips.commandFrameTop, 9375, 1750);
        area = frameCommand_;
        // Tops designed for the window are turned into tops inside the frame by subtracting this.
        // The command row at 7000 lands at 10, the second at 450 more, and the size frame at 7900
        // lands at 910; with its 750 twips it ends at 1660, inside the frame's 1750.
        areaTop = 6990;
    }
    // Without this option the label and the check box stay null, and refresh() tests each before
    // it writes.
    if (p.headTableOption) {
        labelTakasagoDisp_ = new QLabel(u"高砂"_s, area);
        labelTakasagoDisp_->setObjectName(u"LabelTakasagoDisp"_s);
        place(*labelTakasagoDisp_, 45, 7020 - areaTop, 500, 300);
        checkTakasago_ = new QCheckBox(area);
        checkTakasago_->setObjectName(u"CheckTakasago"_s);
        place(*checkTakasago_, 560, 7020 - areaTop, 300, 300);
        // The signal is clicked, not toggled: setChecked() in refresh() then does not come back
        // here as if the user had ticked the box.
        connect(checkTakasago_, &QCheckBox::clicked, this,
                [this](bool on) { arrangement_->setHeadTableTicked(on); });
    }

    struct Command {
        QString name;
        QString caption;
        bool shown;
        std::function<void()> run;
        QStringView tip = {};
    };
    // The lambdas below run long after this method has returned. They refer to the Arrangement
    // object itself, not to a local, and the unique_ptr keeps that object at one address for the
    // life of the window.
    Arrangement& a = *arrangement_;
    const Command row1[] = {
        {u"CommandAllClear"_s, u"初期化"_s, c.allClear,
         [&a] {
             a.allClear();
         }},
        {u"CommandTblLayout"_s, u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」"_s, c.tableLayout,
         [&a] {
             a.tableLayout();
         }},
        {u"CommandLayoutCreate2"_s, p.captions.seatInput, c.seatInput,
         [&a] {
             a.generateSeatSheet();
         }},
        {u"CommandRecover"_s, u"復元"_s, c.recover, [&a] { a.recover(); }, texts::kRecoverTip},
    };
    const Command row2[] = {
        {u"CommandTblLayoutDisp"_s, u"ﾃｰﾌﾞﾙ間隔等"_s, c.spacing,
         [&a] {
             a.openSpacingGuide();
         }},
        {u"CommandTblLayoutKobetu"_s, u"ﾃｰﾌﾞﾙ個別設定"_s, c.perTable,
         [&a] {
             a.openPerTableSettings();
         }},
        {u"CommandDesignChange"_s, u"席次ﾃﾞｻﾞｲﾝ変更"_s, c.design,
         [&a] {
             a.openDesign();
         }},
    };
    // The position advances for a hidden command too, so each button keeps its own place and a
    // command that is switched off leaves a gap. This row stands at 1000, 2750, 4500 and 6250
    // twips; the next starts at 45, and its three buttons end just before the link button at 5300.
    int left = 1000;
    for (const Command& command : row1) {
        QPushButton* b =
            button(command.name, command.caption, left, 7000 - areaTop, 1700, 400, area);
        b->setVisible(command.shown);
        b->setToolTip(command.tip.toString());
        // The connection stores its own copy of the function, so the local table may go out of
        // scope.
        connect(b, &QPushButton::clicked, this, command.run);
        left += 1750;
    }
    left = 45;
    for (const Command& command : row2) {
        QPushButton* b =
            button(command.name, command.caption, left, 7450 - areaTop, 1700, 400, area);
        b->setVisible(command.shown);
        connect(b, &QPushButton::clicked, this, command.run);
        left += 1750;
    }
    commandRenketsu_ =
        button(u"CommandRenketsu"_s, u"連結"_s, 5300, 7450 - areaTop, 1500, 400, area);
    commandRenketsu_->setToolTip(texts::kLinkTip.toString());
    connect(commandRenketsu_, &QPushButton::clicked, this,
            [this] { showPanel(*frameRenketsu_, arrangement_->parameters().panels.linkShown); });
    commandRenketsu_->setVisible(c.link);
    // Both branches name their main button CommandEnd. loadArrangement() and setCommandsEnabled()
    // look for that name whichever way the dialog ends, and loadArrangement() uses the result
    // without a null test when endNeedsTables is set.
    if (p.exit == DialogExit::NextOrCancel) {
        // "次へ" and "ｷｬﾝｾﾙ・戻る" side by side where End and the link button stand.
        auto* next = button(u"CommandEnd"_s, p.endCaption, 5700, 7450 - areaTop, 1500, 400, area);
        connect(next, &QPushButton::clicked, this, &FrmTblPlan1V4::commandEndClicked);
        auto* cancel =
            button(u"CommandCancel"_s, u"ｷｬﾝｾﾙ・戻る"_s, 7250, 7450 - areaTop, 1550, 400, area);
        connect(cancel, &QPushButton::clicked, this, &FrmTblPlan1V4::commandCancelClicked);
    } else {
        auto* end = button(u"CommandEnd"_s, p.endCaption, 7500, 7450 - areaTop, 1300, 400, area);
        connect(end, &QPushButton::clicked, this, &FrmTblPlan1V4::commandEndClicked);
    }
    // Buttons of the family that this layout does not show; the busy switch still knows them.
    for (const QString& name : {u"CommandLayoutCreate"_s, u"CommandOK"_s})
        button(name, name == u"CommandOK" ? u"登録"_s : u"全体図作成"_s, p.twips.parkedLeft, 0, 900,
               330)
            ->setVisible(false);

    // Frame5 "列幅・行の調整" (the simulation's FrameAdjust1).
    auto* sizes = frame(p.sizeFrameName, u"列幅・行の調整"_s, 45, 7900 - areaTop, 8900, 480, area);
    sizes->setVisible(c.sizes);
    label(u"列幅"_s, 100, 60, 480, sizes)->setObjectName(u"Label7"_s);
    textColumnWide_ = textBox(u"TextColumnWide"_s, 600, 60, 700, sizes);
    // The box only displays: the arrows ask the arrangement for a step, and the resulting text
    // arrives through refresh().
    textColumnWide_->setReadOnly(true);
    QPushButton* columnUp = button(u"CmdColummUp"_s, u"▲"_s, 1330, 60, 330, 330, sizes);
    connect(columnUp, &QPushButton::clicked, this, [this] { arrangement_->columnWidthStep(true); });
    QPushButton* columnDown = button(u"CmdColummDown"_s, u"▼"_s, 1680, 60, 330, 330, sizes);
    connect(columnDown, &QPushButton::clicked, this,
            [this] { arrangement_->columnWidthStep(false); });
    label(u"行の高さ"_s, 2100, 60, 780, sizes)->setObjectName(u"Label8"_s);
    textRowHight_ = textBox(u"TextRowHight"_s, 2900, 60, 700, sizes);
    textRowHight_->setReadOnly(true);
    QPushButton* rowUp = button(u"CmdRowUp"_s, u"▲"_s, 3630, 60, 330, 330, sizes);
    connect(rowUp, &QPushButton::clicked, this, [this] { arrangement_->rowHeightStep(true); });
    QPushButton* rowDown = button(u"CmdRowDown"_s, u"▼"_s, 3980, 60, 330, 330, sizes);
    connect(rowDown, &QPushButton::clicked, this, [this] { arrangement_->rowHeightStep(false); });
    label(p.captions.stepLabel, 4340, 60, 690, sizes)->setObjectName(u"Label4"_s);
    auto* delta1 = new QRadioButton(u"0.05"_s, sizes);
    delta1->setObjectName(u"OptionDelta1"_s);
    place(*delta1, 5040, 60, 800, 330);
    auto* delta2 = new QRadioButton(u"0.5"_s, sizes);
    delta2->setObjectName(u"OptionDelta2"_s);
    place(*delta2, 5850, 60, 700, 330);
    connect(delta1, &QRadioButton::clicked, this, [this] { arrangement_->setAdjustStep(0.05f); });
    connect(delta2, &QRadioButton::clicked, this, [this] { arrangement_->setAdjustStep(0.5f); });
    QPushButton* adjust = button(u"CommandAdjust"_s, u"部分変更"_s, 6570, 60, 1030, 330, sizes);
    connect(adjust, &QPushButton::clicked, this, [this] {
        showPanel(*frameAdjust_, arrangement_->parameters().panels.adjustShown);
        arrangement_->openAdjustPanel();
    });
    QPushButton* defaults =
        button(u"CommandAutoDefault"_s, u"初期値"_s, 7650, 60, 1120, 330, sizes);
    connect(defaults, &QPushButton::clicked, this, [this] { arrangement_->sizeDefaults(); });
    // The list holds the controls whose tips depend on the plan; a plan without sizeTips leaves
    // them without any.
    if (p.captions.sizeTips) {
        const std::pair<QWidget*, QStringView> tips[] = {
            {columnUp, texts::kColumnUpTip},       {columnDown, texts::kColumnDownTip},
            {textRowHight_, texts::kRowHeightTip}, {rowUp, texts::kRowUpTip},
            {rowDown, texts::kRowDownTip},         {adjust, texts::kAdjustTip},
            {defaults, texts::kDefaultsTip}};
        for (const auto& [control, tip] : tips)
            control->setToolTip(tip.toString());
    }
}

// The panel "列幅・行の高さの調整機能": the head table's rows and gift-summary font, the guests'
// rows, the automatic column adjustment.
void FrmTblPlan1V4::buildAdjustPanel() {
    // The panel is built at its parked place. Opening and closing it later are plain moves, so its
    // fields keep their contents in between.
    const TwipsPlace parked = arrangement_->parameters().panels.adjustParked;
    frameAdjust_ =
        frame(u"FrameAdjust"_s, u"列幅・行の高さの調整機能"_s, parked.left, parked.top, 7100, 3500);

    // The two row-height groups, typed into, in a frame of their own.
    auto* rows = frame(u"FrameRowAdjust"_s, u"行の高さの調整（数値を直接入力して下さい）"_s, 60, 60,
                       6980, 2020, frameAdjust_);
    auto* head = frame(u"Frame9"_s, arrangement_->parameters().captions.headRowsFrame, 100, 60,
                       2300, 1630, rows);
    label(u"高さ"_s, 100, 60, 550, head);
    textTakasagoRow_ = textBox(u"TextTakasagoRow"_s, 700, 60, 800, head);
    // textEdited is sent for typing only, not for setText(). refresh() can therefore write the
    // stored text into this box without sending it back to the arrangement; textChanged would not
    // allow that. The other typed fields rely on the same difference.
    connect(textTakasagoRow_, &QLineEdit::textEdited, this,
            [this](const QString& text) { arrangement_->setHeadRowsText(text); });
    label(u"引出物集計のﾌｫﾝﾄｻｲｽﾞ"_s, 100, 480, 2100, head);
    textHikiFontSize_ = textBox(u"TextHikiFontSize"_s, 700, 860, 800, head);
    connect(textHikiFontSize_, &QLineEdit::textEdited, this,
            [this](const QString& text) { arrangement_->setSummaryFontText(text); });
    connect(button(u"CommandTakasagoRowChange"_s, u"変更"_s, 1550, 860, 650, 330, head),
            &QPushButton::clicked, this, [this] { arrangement_->headRowsChange(); });

    // The guests' height and range on the left, the three presets beside them.
    auto* guests = frame(u"Frame10"_s, u"招待者"_s, 2500, 60, 4400, 1630, rows);
    label(u"高さ"_s, 100, 60, 550, guests);
    textGuestRow_ = textBox(u"TextGuestRow"_s, 700, 60, 800, guests);
    connect(textGuestRow_, &QLineEdit::textEdited, this,
            [this](const QString& text) { arrangement_->setGuestRowText(text); });
    connect(button(u"CommandGuestRowChange"_s, u"変更"_s, 3400, 1240, 900, 330, guests),
            &QPushButton::clicked, this, [this] { arrangement_->guestRowsChange(); });
    label(u"<<行の範囲>>"_s, 100, 480, 1500, guests);
    label(u"開始行"_s, 100, 860, 680, guests);
    textGuestFrom_ = textBox(u"TextGuestFrom"_s, 800, 860, 800, guests);
    label(u"終了行"_s, 100, 1240, 680, guests);
    textGuestTo_ = textBox(u"TextGuestTo"_s, 800, 1240, 800, guests);
    // Either box reports both texts, because the arrangement takes start and end row as a pair;
    // the one not being edited is passed along unchanged.
    for (QLineEdit* range : {textGuestFrom_, textGuestTo_})
        connect(range, &QLineEdit::textEdited, this, [this] {
            arrangement_->setGuestRangeTexts(textGuestFrom_->text(), textGuestTo_->text());
        });
    const QString presets[] = {u"13.5（肩書２行分)"_s, u"21.5（肩書３行分)"_s,
                               u"29.5（肩書４行分)"_s};
    // The arrangement receives the preset's number, 1 to 3, not its height. The order of the
    // captions must therefore match what presetGuestRow() assigns to each number.
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(presets[i - 1], guests);
        ui::setIndexedName(*option, u"OptionAdjustRow"_s, i);
        place(*option, 1700, 60 + 330 * (i - 1), 2600, 330);
        connect(option, &QRadioButton::clicked, this,
                [this, i] { arrangement_->presetGuestRow(i); });
    }

    auto* columns = frame(u"Frame3"_s, u"列幅自動調整"_s, 100, 2410, 2300, 760, frameAdjust_);
    label(u"列幅"_s, 100, 60, 550, columns);
    textAdjustColumnWide_ = textBox(u"TextAdjustColumnWide"_s, 700, 60, 800, columns);
    textAdjustColumnWide_->setReadOnly(true);
    connect(button(u"CommandAutoAdjust"_s, u"自動調整"_s, 700, 420, 1200, 330, columns),
            &QPushButton::clicked, this, [this] { arrangement_->autoAdjust(); });

    auto* adjustNote = new QLabel(
        u"※この操作で行の高さを変更した後に、元に戻したいときは、レイアウトを再描画するか、手動で元に戻してください。"_s,
        frameAdjust_);
    adjustNote->setObjectName(u"Label21"_s);
    adjustNote->setWordWrap(true);
    place(*adjustNote, 2500, 2440, 3400, 900);
    connect(button(u"CommandAdjustClose"_s, u"閉じる"_s, 6000, 3010, 900, 330, frameAdjust_),
            &QPushButton::clicked, this,
            [this] { parkPanel(*frameAdjust_, arrangement_->parameters().panels.adjustParked); });
}

void FrmTblPlan1V4::buildPanels() {
    const PlanParameters& p = arrangement_->parameters();
    const PanelPlaces& places = p.panels;
    // A negative parked coordinate means that the plan names none, and a fixed starting place is
    // used for that axis. moveTo() reads a negative value differently, as "leave where it is", so
    // closing such a panel does not bring it back to the starting place.
    frameRenketsu_ = frame(u"FrameRenketsu"_s, u"連結モード設定"_s,
                           places.linkParked.left >= 0 ? places.linkParked.left : 5100,
                           places.linkParked.top >= 0 ? places.linkParked.top : 4500, 3600, 2400);
    // The caption doubles as the state of the panel's cycle: commandRenketsuMoveClicked() compares
    // it with kLinkPanelCycle. It must start as that list's first entry, letter for letter, or the
    // button finds no match and does nothing.
    commandRenketsuMove_ =
        button(u"CommandRenketsuMove"_s, u"設定画面移動↑"_s, 100, 100, 1800, 330, frameRenketsu_);
    connect(commandRenketsuMove_, &QPushButton::clicked, this,
            &FrmTblPlan1V4::commandRenketsuMoveClicked);
    connect(button(u"CommandRenketsuClose"_s, u"閉じる"_s, 2600, 100, 900, 330, frameRenketsu_),
            &QPushButton::clicked, this,
            [this] { parkPanel(*frameRenketsu_, arrangement_->parameters().panels.linkParked); });
    const QString options[] = {u"単体（連結解除）"_s, u"横　に連結"_s, u"縦　に連結"_s};
    // The empty slot lets the numeric value of tables::LinkType index the list. The options must
    // stand in the order of that enumeration, since optionRenketsuClicked() casts the index
    // straight to it.
    optionRenketsu_.push_back(nullptr);
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(options[i - 1], frameRenketsu_);
        ui::setIndexedName(*option, u"OptionRenketsu"_s, i);
        place(*option, 100, 500 + 360 * (i - 1), 2000, 330);
        connect(option, &QRadioButton::clicked, this, [this, i] { optionRenketsuClicked(i); });
        optionRenketsu_.push_back(option);
    }
    auto* countLabel = new QLabel(u"連結テーブル数"_s, frameRenketsu_);
    place(*countLabel, 100, 1600, 1300, 300);
    textRenketsuCnt_ = textBox(u"TextRenketsuCnt"_s, 1450, 1580, 500, frameRenketsu_);
    ui::selectAllOnFocus(*textRenketsuCnt_);
    connect(textRenketsuCnt_, &QLineEdit::textEdited, this,
            [this](const QString& text) { arrangement_->panel().linkCountText = text; });
    // The count is checked when editing ends, by Enter or by leaving the box, and not at each key,
    // so a half-typed number is not refused. For a single table the box is locked and its count
    // has no meaning, so it is not checked.
    connect(textRenketsuCnt_, &QLineEdit::editingFinished, this, [this] {
        if (!refreshing_ && arrangement_->panel().linkType != tables::LinkType::Single)
            markChecked(*textRenketsuCnt_, arrangement_->checkLinkCount());
    });
    hScroll1_ = new QScrollBar(Qt::Horizontal, frameRenketsu_);
    hScroll1_->setObjectName(u"HScroll1"_s);
    // The range must be set before the signal is connected. Raising the minimum to 2 moves the bar
    // from its initial 0, which emits valueChanged; a handler already connected would call
    // refresh() while the insert controls and the adjust panel do not exist yet.
    hScroll1_->setRange(2, 4);
    place(*hScroll1_, 2050, 1580, 1300, 330);
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        if (refreshing_)
            return;
        // The new value goes through the panel's text and refresh(), not straight into the box, so
        // the bar and typing share one stored count.
        arrangement_->panel().linkCountText = QString::number(value);
        refresh();
    });
    auto* note = new QLabel(u"※連結できる数は最大４個です。"_s, frameRenketsu_);
    place(*note, 100, 2000, 3400, 300);

    frameInsert_ = frame(u"FrameInsert"_s, u"挿入モード設定"_s,
                         places.insertParked.left >= 0 ? places.insertParked.left : 5000,
                         places.insertParked.top >= 0 ? places.insertParked.top : 500, 3500, 1300);
    // Closing only puts the panel away. The insert mode stays as the check box left it, and
    // refresh() shows it in the colour and caption of the insert button.
    connect(button(u"CommandInsertClose"_s, u"閉じる"_s, 2500, 100, 900, 330, frameInsert_),
            &QPushButton::clicked, this, [this] {
                parkPanel(*frameInsert_, arrangement_->parameters().panels.insertParked);
                refresh();
            });
    textInsertNo_ = textBox(u"TextInsertNo"_s, 100, 500, 600, frameInsert_);
    ui::selectAllOnFocus(*textInsertNo_);
    connect(textInsertNo_, &QLineEdit::textEdited, this,
            [this](const QString& text) { arrangement_->panel().insertNumberText = text; });
    connect(textInsertNo_, &QLineEdit::editingFinished, this, [this] {
        if (!refreshing_)
            markChecked(*textInsertNo_, arrangement_->checkInsertNumber());
    });
    auto* insertLabel = new QLabel(u"番テーブルとして挿入"_s, frameInsert_);
    place(*insertLabel, 750, 520, 2000, 300);
    checkInsert_ = new QCheckBox(u"挿入モードにする"_s, frameInsert_);
    checkInsert_->setObjectName(u"CheckInsert"_s);
    place(*checkInsert_, 100, 900, 2500, 330);
    // Only a user's click is wanted here. checkInsertClicked() ends in refresh(), which sets this
    // very box, so toggled would re-enter the handler from within the refresh.
    connect(checkInsert_, &QCheckBox::clicked, this, &FrmTblPlan1V4::checkInsertClicked);

    buildAdjustPanel();

    const int parkedTop = p.screen.enabled ? 15315 : 4000; // below a window sized to the screen
    frameMessage_ = frame(u"FrameMessage"_s, {}, p.screen.enabled ? 9765 : p.twips.parkedLeft,
                          parkedTop, 3200, 900);
    auto* saving =
        new QLabel(u"データを保存中です！！\nしばらくお待ちください．．．"_s, frameMessage_);
    place(*saving, 100, 100, 3000, 700);
    frameLayoutMessage_ =
        frame(u"FrameLayoutMessage"_s, {}, p.screen.enabled ? 6375 : 9630, parkedTop, 3200, 1200);
    auto* drawing = new QLabel(p.captions.layoutMessage, frameLayoutMessage_);
    drawing->setObjectName(u"LabelLayoutMessage"_s);
    place(*drawing, 100, 100, 3000, p.progressTarget.isEmpty() ? 1000 : 700);
    if (!p.progressTarget.isEmpty()) { // a frame without a count label has its fixed labels only
        auto* progress = new QLabel(frameLayoutMessage_);
        progress->setObjectName(p.progressTarget);
        place(*progress, 100, 830, 3000, 300);
    }
}

void FrmTblPlan1V4::markChecked(QLineEdit& box, bool valid) {
    // The colour is also remembered state: refresh() sees the refused colour on the link count and
    // leaves it, so the mark lasts until a later check accepts the input or the link goes back to
    // a single table.
    if (valid)
        ui::showAccepted(box, ui::colorFromNumber(kEntryColor));
    else
        ui::showRefused(box);
}

void FrmTblPlan1V4::showPanel(QWidget& panel, TwipsPlace place) {
    // The panel is raised because it was built among the window's other controls and may be moved
    // over the grid.
    moveTo(panel, place);
    panel.raise();
}

void FrmTblPlan1V4::parkPanel(QWidget& panel, TwipsPlace place) {
    moveTo(panel, place);
}

int FrmTblPlan1V4::pixels(double twips) const {
    // The one conversion from design units to the screen, with the font scale included. Sizes that
    // skip it would not grow with the text. Values handed straight to move() or resize() must
    // already be pixels.
    return ui::twipsToPixels(twips * scale_);
}

void FrmTblPlan1V4::place(QWidget& widget, double left, double top, double width,
                          double height) const {
    widget.setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

void FrmTblPlan1V4::moveTo(QWidget& widget, TwipsPlace place) const {
    // A negative coordinate keeps the widget where it is on that axis, and each axis is decided on
    // its own: {wideLeft, -1} shifts a window sideways and leaves its height on the screen alone.
    widget.move(place.left >= 0 ? pixels(place.left) : widget.x(),
                place.top >= 0 ? pixels(place.top) : widget.y());
}

void FrmTblPlan1V4::sizeTo(double width, double height) {
    resize(pixels(width), pixels(height));
}

// Loading and drawing ----------------------------------------------------------------------------

bool FrmTblPlan1V4::loadArrangement() {
    // The window gets its size before the data is loaded. A positive screenHeightPixels_ takes
    // precedence over the height of the real screen.
    const PlanParameters& p = arrangement_->parameters();
    if (p.screen.enabled)
        sizeToScreen(screenHeightPixels_ > 0 ? screenHeightPixels_ : primaryScreenHeight());
    else
        sizeTo(p.twips.windowWidth, p.twips.windowHeight);
    // A failed load switches the commands back on, unloads the window and returns false, so the
    // caller must not go on to show it.
    if (!arrangement_->load()) {
        setCommandsEnabled(true);
        unload();
        return false;
    }
    // A plan that needs tables starts with its End button off while the grid is empty;
    // setCommandsEnabled(true) brings it back once a table is placed.
    if (p.endNeedsTables && arrangement_->grid().placedCount() == 0)
        findChild<QPushButton*>(u"CommandEnd"_s)->setEnabled(false);
    return true;
}

void FrmTblPlan1V4::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // Form_Activate runs once the window is on the screen, its modal loop running.
    QTimer::singleShot(0, this, &FrmTblPlan1V4::formActivated);
}

void FrmTblPlan1V4::formActivated() {
    arrangement_->activated();
}

void FrmTblPlan1V4::placeBox(int box) {
    // Derives everything visible of one box from the grid: colour and text from its table, extent
    // from the link, place from row and column, visibility from page and window height. It keeps
    // nothing between calls except what the widget holds, so it may be repeated at will, but
    // lastShownRow_ and pageInView_ must be up to date first.
    const PlanParameters& p = arrangement_->parameters();
    const tables::ArrangementGrid& grid = arrangement_->grid();
    GridBox& widget = *boxes_[std::size_t(box)];
    const int row = grid.row(box);
    const int column = grid.column(box);
    const int shift = grid.rowShifted(row) ? p.twips.rowShift : 0;
    int columns = 1;
    int rows = 1;
    const std::optional<int> table = grid.tableAt(box);
    QString text;
    unsigned color = kEmptyBoxColor;
    if (table) {
        // Each box of a linked table takes the link's colour, but only the table's first box
        // carries the label and is widened or heightened by the count. The link types count from 1
        // and the colour list from 0, hence the subtraction.
        const tables::GridTable& t = grid.table(*table);
        color = *colorNumber(kLinkColors[int(t.link) - 1].toString());
        if (t.box == box) {
            text = arrangement_->tableLabel(*table).replace(u"\r\n"_s, u"\n"_s);
            if (t.link == tables::LinkType::Across)
                columns = t.count;
            else if (t.link == tables::LinkType::Down)
                rows = t.count;
        }
    }
    widget.setText(text);
    ui::setBoxColor(widget, ui::colorFromNumber(color));
    // A box spans its columns and rows and ends where the next column or row begins (`next`,
    // negative beyond the grid's last), so that neighbouring boxes meet without covering each
    // other.
    const auto span = [this](double start, double size, double next) {
        // Both edges are rounded and then subtracted, instead of rounding the size on its own. The
        // right edge of one box is thus found the same way as the left edge of the next, and
        // rounding does not open a gap between them.
        const int begin = pixels(start);
        const int extent = pixels(start + size) - begin;
        return std::pair{begin, next >= 0 ? std::min(extent, pixels(next) - begin) : extent};
    };
    // The shift is added here too, because the next box in a shifted row has moved along with this
    // one. Without it the box would be cut short by the width of the shift.
    const double nextColumn =
        column + columns <= p.grid.columns ? p.twips.columnLeft(column + columns) + shift : -1.0;
    // rowTops counts from 0 and rows from 1, so row + rows - 1 is the index of the row after the
    // table. With tops 450, 885 and 1320 and a box height of 450, a table in row 1 linked down
    // over two rows would reach 1350 and is cut at 1320. In the last row there is no next top, and
    // the full height stands.
    const double nextRow = row + rows <= int(p.twips.rowTops.size())
                               ? p.twips.rowTops[std::size_t(row + rows - 1)]
                               : -1.0;
    const auto [x, width] =
        span(p.twips.columnLeft(column) + shift, double(p.twips.boxWidth) * columns, nextColumn);
    // Here at() is used for the row's own top: a plan with fewer tops than grid rows throws
    // std::out_of_range instead of reading past the list.
    const auto [y, height] =
        span(p.twips.rowTops.at(std::size_t(row - 1)), double(p.twips.boxHeight) * rows, nextRow);
    widget.setGeometry(x, y, width, height);
    // The other boxes of a link lie under its first, widened box: hidden, they keep their colour.
    // The pages share their places: only the boxes of the page in view are shown.
    const bool underLink = table && grid.table(*table).box != box;
    const bool onPageInView = p.grid.pages <= 1 || grid.page(box) == pageInView_;
    widget.setVisible(row <= lastShownRow_ && !underLink && onPageInView);
    if (!text.isEmpty())
        widget.raise();
}

void FrmTblPlan1V4::refresh() {
    // Raised before the first write and lowered after the last. While it is set, the handlers that
    // test it return at once; for the scroll bar this also prevents a refresh from starting
    // another one inside itself.
    refreshing_ = true;
    const Arrangement& a = *arrangement_;
    const tables::ArrangementGrid& grid = a.grid();
    for (int b = 1; b < int(boxes_.size()); ++b)
        placeBox(b);
    for (int r = 1; r < int(rowButtons_.size()); ++r) {
        const bool shifted = grid.rowShifted(r);
        rowFlags_[std::size_t(r)]->setText(shifted ? u"1"_s : u"0"_s);
        // A row never shifted keeps its button's design caption.
        QPushButton& rowButton = *rowButtons_[std::size_t(r)];
        // The numbered design caption is lost after the first shift: "1..右へ" turns into "戻す" and
        // then into the plain "右へ". Comparing with "戻す" tells a row that has just been moved back
        // from one that was never moved.
        if (shifted)
            rowButton.setText(u"戻す"_s);
        else if (rowButton.text() == u"戻す")
            rowButton.setText(u"右へ"_s);
        setButtonColor(rowButton, shifted ? kShiftedButtonColor : 0);
    }
    commandSeisan_->setText(texts::kFormButtonCaptions[int(a.form())].toString());
    textTblCnt_->setText(a.tableCountText());
    textChairCnt_->setText(a.chairCountText());
    labelTblChair_->setText(a.seatsPerTableLabel());
    if (labelTakasagoDisp_)
        labelTakasagoDisp_->setText(a.headTableLabel());
    if (checkTakasago_)
        checkTakasago_->setChecked(a.headTableTicked());

    const PanelState& panel = a.panel();
    checkInsert_->setChecked(panel.insertMode);
    commandInsert_->setText(panel.insertMode ? u"追加へ"_s : u"挿入へ"_s);
    setButtonColor(*commandInsert_, panel.insertMode ? kInsertOnColor : kInsertOffColor);
    textInsertNo_->setText(panel.insertNumberText);
    const int linkIndex = int(panel.linkType);
    // Checking one option clears the other two, since radio buttons under one parent exclude each
    // other. No clicked signal is sent, so optionRenketsuClicked() does not run again.
    optionRenketsu_[std::size_t(linkIndex)]->setChecked(true);
    const QString linkCaptions[] = {u"単体"_s, u"横連結"_s, u"縦連結"_s};
    commandRenketsu_->setText(linkCaptions[linkIndex - 1]);
    textRenketsuCnt_->setText(panel.linkCountText);
    textRenketsuCnt_->setReadOnly(panel.linkType == tables::LinkType::Single);
    // Locked and grey for a single table; open and light yellow, or magenta while refused.
    if (panel.linkType == tables::LinkType::Single)
        ui::showAccepted(*textRenketsuCnt_, ui::colorFromNumber(kEmptyBoxColor));
    else if (ui::boxColor(*textRenketsuCnt_) != ui::kRefusedInputColor)
        ui::setBoxColor(*textRenketsuCnt_, ui::colorFromNumber(kEntryColor));
    textColumnWide_->setText(a.columnWidthText());
    textRowHight_->setText(a.rowHeightText());
    textTakasagoRow_->setText(a.headRowsText());
    textHikiFontSize_->setText(a.summaryFontText());
    textGuestRow_->setText(a.guestRowText());
    textGuestFrom_->setText(a.guestFromText());
    textGuestTo_->setText(a.guestToText());
    textAdjustColumnWide_->setText(a.adjustColumnWidthText());
    refreshing_ = false;
}

// Handlers ---------------------------------------------------------------------------------------

void FrmTblPlan1V4::text1Clicked(int index) {
    arrangement_->clickBox(index);
}

void FrmTblPlan1V4::commandEndClicked() {
    // A dialog with a next step asks next(), which can stay, end or go on; the others ask end(),
    // whose false means stay and true means end. Only next() can therefore lead to openNext().
    const DialogExit exit = arrangement_->parameters().exit;
    const Arrangement::NextRoad road =
        exit == DialogExit::NextOrCancel
            ? arrangement_->next()
            : (arrangement_->end() ? Arrangement::NextRoad::Ends : Arrangement::NextRoad::Stays);
    if (road == Arrangement::NextRoad::Stays)
        return;
    const bool closeOpener = exit != DialogExit::ReleaseOnly;
    // The exit value and both functions are copied out before unload(), and nothing of this object
    // is read after it. The order also matters to the user: this window goes first, then its
    // opener, and the next dialog opens last.
    std::function<void()> closeOpenerCall = arrangement_->collaborators().closeOpener;
    std::function<void()> openNext = arrangement_->collaborators().openNext;
    unload();
    if (closeOpener)
        closeOpenerCall();
    if (road == Arrangement::NextRoad::GoesOn)
        openNext();
}

void FrmTblPlan1V4::commandCancelClicked() {
    // A refused cancel leaves the window open and untouched. Otherwise the function is copied
    // before unload(), for the same reason as in commandEndClicked().
    if (!arrangement_->cancelAndReturn())
        return;
    std::function<void()> closeOpenerCall = arrangement_->collaborators().closeOpener;
    unload();
    closeOpenerCall();
}

void FrmTblPlan1V4::commandInsertClicked() {
    const bool on = !arrangement_->panel().insertMode;
    const PanelPlaces& places = arrangement_->parameters().panels;
    if (on)
        showPanel(*frameInsert_, places.insertShown);
    else
        parkPanel(*frameInsert_, places.insertParked);
    // Checking the box from here runs its own Click handler as well.
    checkInsert_->setChecked(on);
    // setChecked() does not emit clicked, so the handler has to be called by hand. It reads the
    // box just set, stores the mode and refreshes the window.
    checkInsertClicked();
}

void FrmTblPlan1V4::checkInsertClicked() {
    PanelState& panel = arrangement_->panel();
    panel.insertMode = checkInsert_->isChecked();
    // A plan may ask for a usable number when the mode is switched off: an empty text, blanks or
    // "0" become "1", while "7" stays as typed. The number is left alone when the mode is switched
    // on.
    if (!panel.insertMode && arrangement_->parameters().insertOffResetsNumber &&
        (panel.insertNumberText.trimmed().isEmpty() || panel.insertNumberText.trimmed() == u"0"))
        panel.insertNumberText = u"1"_s;
    refresh();
}

void FrmTblPlan1V4::commandRenketsuMoveClicked() {
    const std::vector<TwipsPlace>& cycle = arrangement_->parameters().panels.linkCycle;
    // The caption names the next move, so entry k moves the panel to place k and then shows entry
    // k + 1. With four places, pressing "→" uses the last one and the caption returns to "↑". A
    // shorter cycle wraps earlier, and an empty one does nothing, as the loop with its modulo is
    // not entered.
    const std::size_t runs = std::min(cycle.size(), std::size(kLinkPanelCycle));
    for (std::size_t k = 0; k < runs; ++k)
        if (commandRenketsuMove_->text() == kLinkPanelCycle[k]) {
            showPanel(*frameRenketsu_, cycle[k]);
            commandRenketsuMove_->setText(kLinkPanelCycle[(k + 1) % runs].toString());
            // Leaving at once is necessary: the caption has just become the next entry, which the
            // following pass would match and so move the panel a second time.
            return;
        }
}

int FrmTblPlan1V4::primaryScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the height is 0, which sizeToScreen() treats as a short screen.
    return screen ? screen->size().height() : 0;
}

// Shared by the windows of this class, so the place of the narrow window is remembered from one
// opening to the next while the program runs. It is in pixels.
int FrmTblPlan1V4::savedNarrowLeft_ = 0;

void FrmTblPlan1V4::sizeToScreen(int screenHeightPixels) {
    const PlanParameters& p = arrangement_->parameters();
    const ScreenSizing& s = p.screen;
    // A larger font enlarges the window: the tall one needs a screen enlarged alike.
    const bool tall = screenHeightPixels > s.shortScreenPixels * scale_;
    if (frameCommand_)
        moveTo(*frameCommand_, {90, tall ? p.twips.commandFrameTop : s.shortCommandFrameTop});
    // The short window hides the lowest grid rows: their tables are loaded and counted all the
    // same.
    lastShownRow_ = tall ? p.grid.rows : s.firstHiddenRow - 1;
    // lastShownRow_ is set before this loop because placeBox() reads it to decide on visibility.
    // If 13 is the first hidden row, a short window shows rows 1 to 12. Boxes are numbered along
    // the rows: with 9 columns, row 2 begins at box 10.
    for (int r = s.firstHiddenRow; r <= p.grid.rows; ++r) {
        rowButtons_[std::size_t(r)]->setVisible(tall);
        for (int c = 1; c <= p.grid.columns; ++c)
            placeBox((r - 1) * p.grid.columns + c);
    }
    // The window always starts wide, so the caption offers the narrow width. Caption and narrow_
    // must change together, here and in commandWidthClicked().
    commandWidth_->setText(kNarrowCaption.toString());
    narrow_ = false;
    sizeTo(s.wideWidth, tall ? s.tallHeight : s.shortHeight);
    moveTo(*this, {s.wideLeft, -1});
}

void FrmTblPlan1V4::commandWidthClicked() {
    const ScreenSizing& s = arrangement_->parameters().screen;
    // The flag tells the width before the press. Going wide stores the narrow window's left edge
    // and moves to the design's own; going narrow returns to the stored edge. Only width and
    // horizontal place change, so the height chosen for the screen is kept.
    if (narrow_) {
        savedNarrowLeft_ = x();
        commandWidth_->setText(kNarrowCaption.toString());
        resize(pixels(s.wideWidth), height());
        moveTo(*this, {s.wideLeft, -1});
    } else {
        commandWidth_->setText(kWidenCaption.toString());
        resize(pixels(s.narrowWidth), height());
        // Plain move() is right here because the stored edge is already in pixels; moveTo() would
        // scale it again as twips.
        move(savedNarrowLeft_, y());
    }
    narrow_ = !narrow_;
}

void FrmTblPlan1V4::optionRenketsuClicked(int index) {
    arrangement_->panel().linkType = tables::LinkType(index);
    // The new link type also decides whether the count box is open, its colour and the caption of
    // the link button, all of which refresh() sets.
    refresh();
}

// ArrangementView --------------------------------------------------------------------------------

void FrmTblPlan1V4::setCommandsEnabled(bool on) {
    // A name in the list without a button in this window is passed over, so plans may share a
    // list.
    for (const QString& name : arrangement_->parameters().busyButtons)
        if (auto* b = findChild<QPushButton*>(name))
            b->setEnabled(on);
    // CommandEnd gets its own treatment: when switched on it also depends on placed tables if the
    // plan asks for that, and when switched off such a plan disables it even if the list does not
    // name it. For the count to have effect, that plan's list must leave CommandEnd out, since the
    // loop above enables each listed button without looking at the grid.
    const bool endNeedsTables = arrangement_->parameters().endNeedsTables;
    if (on) {
        // "次へ" of the simulation comes back only while tables are placed.
        if (auto* end = findChild<QPushButton*>(u"CommandEnd"_s);
            end && (!endNeedsTables || arrangement_->grid().placedCount() > 0))
            end->setEnabled(true);
    } else if (endNeedsTables) {
        if (auto* end = findChild<QPushButton*>(u"CommandEnd"_s))
            end->setEnabled(false);
    }
    // This has to follow the loop, which may just have switched the link button off.
    if (!on && arrangement_->grid().lifted()) {
        // The lifted table's link type and count may still change before it is placed.
        commandRenketsu_->setEnabled(true);
    }
}

void FrmTblPlan1V4::askMoveOrDelete() {
    ui::windows().load<FrmTblPlanMove>(arrangement_->shared().move).showModal();
}

void FrmTblPlan1V4::showSavingMessage() {
    showPanel(*frameMessage_, arrangement_->parameters().panels.savingMessage);
}

void FrmTblPlan1V4::showLayoutMessage(bool shown) {
    // Called in pairs around a drawing: the first call brings the message to the front, the second
    // moves it back to its hidden place.
    const PanelPlaces& places = arrangement_->parameters().panels;
    if (shown)
        showPanel(*frameLayoutMessage_, places.layoutMessageShown);
    else
        parkPanel(*frameLayoutMessage_, places.layoutMessageHidden);
}

void FrmTblPlan1V4::showDrawingProgress(int tablesLeft) {
    // The drawing runs in one go: the count is painted as it goes, clicks wait until it ends.
    const QString& target = arrangement_->parameters().progressTarget;
    if (target.isEmpty()) // a dialog without a count label (an empty name would find any label)
        return;
    // buildPanels() gives the count label its object name from the same parameter, so the two
    // agree without a name written here.
    if (auto* label = findChild<QLabel*>(target))
        ui::showProgress(*label, QString::number(tablesLeft));
}

} // namespace tableplan
