/*
 * Shows the copy form held by an AttributeCopy and carries the user's edits back to it. The
 * constructor builds the boxes, options and pictures, registers the boxes whose focus matters in
 * boxes_, and ends with a first refresh(). From then on a click or a finished edit takes one path:
 * pull() writes the box texts into the form, a call on copy_ acts on them, and refresh() shows the
 * result. The pull has to come first, because refresh() overwrites the boxes from the form. Shape,
 * arrangement and colours bypass pull() and reach copy_ through its choose calls.
 */
#include "features/tabledesign/FrmTblPlanEXsub.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace tabledesign {
namespace {

QLineEdit* box(QWidget* parent, const QString& name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

// A control that keeps its place while hidden, so that the window keeps its size when the shape
// changes.
void keepPlaceWhenHidden(QWidget& w) {
    // Changing a copy of the present policy leaves the widget's stretch and size rules as they
    // were.
    QSizePolicy policy = w.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w.setSizePolicy(policy);
}

// A picture of `shape` (the shape list's index) with `chairs` chairs, empty without a drawer.
QLabel* picture(QWidget* parent, const QString& name, const TablePicture& drawTable, int shape,
                int chairs) {
    // The label is made even when there is no drawer, so refresh() can show and hide the pictures
    // without testing for null.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    if (drawTable) {
        // No taller than five lines of the window's text, so that it stands beside its boxes.
        const QImage drawn = drawTable(shape, 0, chairs);
        // With a font height of 16 pixels the limit is 80: a picture 120 high is scaled down to 80
        // with its proportions kept, one 60 high stays as drawn.
        const int tallest = parent->fontMetrics().height() * 5;
        l->setPixmap(QPixmap::fromImage(
            drawn.height() > tallest ? drawn.scaledToHeight(tallest, Qt::SmoothTransformation)
                                     : drawn));
    }
    keepPlaceWhenHidden(*l);
    return l;
}

// Seats drawn in the two pictures of the seat frame. They are drawn once, so the number does not
// follow the total typed by the user.
constexpr int kPictureChairs = 8;
const QColor kRectangleColor{128, 255, 255}; // light cyan: the rectangular table of TextRectIMG

} // namespace

// drawTable is called only while the window is being built and is not kept.
FrmTblPlanEXsub::FrmTblPlanEXsub(AttributeCopy& copy, const TablePicture& drawTable)
    : copy_(copy) {
    setObjectName(u"FrmTblPlanEXsub"_s);
    setWindowTitle(texts::kCopyCaption.toString());
    auto* layout = new QVBoxLayout(this);
    auto* label4 = new QLabel(texts::kCopyExplanation.toString(), this);
    label4->setObjectName(u"Label4"_s);
    label4->setWordWrap(true);
    layout->addWidget(label4);

    auto* frame1 = new QGroupBox(u"（１）複写元のテーブル属性（変更可）"_s, this);
    frame1->setObjectName(u"Frame1"_s);
    auto* source = new QGridLayout(frame1);
    sourceNumber_ = box(frame1, u"TextCopyMotoNo"_s);
    sourceName_ = box(frame1, u"TextTableName"_s);
    // These two are not in boxes_, so the colour set here is not repainted by refresh().
    for (QLineEdit* b : {sourceNumber_, sourceName_}) {
        b->setReadOnly(true);
        ui::setBoxColor(*b, kFailedColor);
    }
    source->addWidget(new QLabel(u"複写元→ ﾃｰﾌﾞﾙNo."_s, frame1), 0, 0);
    source->addWidget(sourceNumber_, 0, 1);
    source->addWidget(sourceName_, 0, 2, 1, 2);

    auto* frame3 = new QGroupBox(u"①テーブルの形状"_s, frame1);
    frame3->setObjectName(u"Frame3"_s);
    auto* shapeColumn = new QVBoxLayout(frame3);
    // k counts from 1, like the form's shape, while the lists and arrays count from 0: k = 5 takes
    // shapeList().at(4), is stored in shapes_[4] and reports shapeClicked(5).
    for (int k = 1; k <= 5; ++k) {
        auto* option = new QRadioButton(shapeList().at(k - 1), frame3);
        ui::setIndexedName(*option, u"OptionTable"_s, k);
        shapes_[std::size_t(k - 1)] = option;
        shapeColumn->addWidget(option);
        // clicked, not toggled: the setChecked() in refresh() emits toggled but never clicked, so
        // showing the form does not count as a choice by the user.
        connect(option, &QRadioButton::clicked, this, [this, k] { shapeClicked(k); });
    }
    source->addWidget(frame3, 1, 0);

    auto* frame7 = new QGroupBox(u"②ｻｲｽﾞと回転角"_s, frame1);
    frame7->setObjectName(u"Frame7"_s);
    auto* sizes = new QGridLayout(frame7);
    labelX_ = new QLabel(frame7);
    labelX_->setObjectName(u"LabelX"_s);
    width_ = box(frame7, u"TextX"_s);
    depth_ = box(frame7, u"TextY"_s);
    angle_ = box(frame7, u"TextAngle"_s);
    // Room for a length of six figures beside the shape's picture.
    for (QLineEdit* b : {width_, depth_, angle_})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(u"000000"_s) + 12);
    sizes->addWidget(labelX_, 0, 0);
    sizes->addWidget(width_, 0, 1);
    sizes->addWidget(new QLabel(u"Ｙｻｲｽﾞ"_s, frame7), 1, 0);
    sizes->addWidget(depth_, 1, 1);
    sizes->addWidget(new QLabel(u"回転角"_s, frame7), 2, 0);
    sizes->addWidget(angle_, 2, 1);
    // The chosen shape's picture beside its sizes, the others hidden in the same place.
    for (int k = 1; k <= 5; ++k) {
        // All five keep their size while hidden, so the shared cell fits the largest and a change
        // of shape moves nothing.
        QLabel* shape = picture(frame7, ui::indexedName(u"ImageTable"_s, k), drawTable, k - 1, 0);
        shapePictures_[std::size_t(k - 1)] = shape;
        sizes->addWidget(shape, 0, 2, 3, 1);
    }
    source->addWidget(frame7, 1, 1);

    auto* frame5 = new QGroupBox(u"④椅子の数"_s, frame1);
    frame5->setObjectName(u"Frame5"_s);
    auto* seats = new QGridLayout(frame5);
    total_ = box(frame5, u"TextChairCnt"_s);
    top_ = box(frame5, u"TextChairTopCnt"_s);
    side_ = box(frame5, u"TextChairRightCnt"_s);
    auto* labelXCnt = new QLabel(u"Ｘ側"_s, frame5);
    labelXCnt->setObjectName(u"LabelXCnt"_s);
    auto* labelYCnt = new QLabel(u"Ｙ側"_s, frame5);
    labelYCnt->setObjectName(u"LabelYcnt"_s);
    auto* label8 = new QLabel(u"総数"_s, frame5);
    label8->setObjectName(u"Label8"_s);
    seats->addWidget(label8, 0, 0);
    seats->addWidget(total_, 0, 1);
    // The X-side seats above the table, the Y-side seats to its right.
    seats->addWidget(labelXCnt, 1, 0);
    seats->addWidget(top_, 1, 1);
    auto* rectangle = new QLineEdit(frame5);
    rectangle->setObjectName(u"TextRectIMG"_s);
    rectangle->setReadOnly(true);
    // Neither Tab nor a click can enter this box; it serves only as a coloured block.
    rectangle->setFocusPolicy(Qt::NoFocus);
    ui::setBoxColor(*rectangle, kRectangleColor);
    rectangle->setMinimumHeight(rectangle->sizeHint().height() * 2);
    seats->addWidget(rectangle, 2, 0, 1, 2);
    seats->addWidget(labelYCnt, 2, 2);
    seats->addWidget(side_, 2, 3);
    imageCircle_ = picture(frame5, u"ImageCircle"_s, drawTable, 0, kPictureChairs);
    imageHakkaku_ = picture(frame5, u"ImageHakkaku"_s, drawTable, 4, kPictureChairs);
    // Both pictures share rows 1 and 2 with the X and Y seat boxes, and refresh() decides which of
    // them are visible. The total in row 0 is outside this area and stays in view for every shape.
    seats->addWidget(imageCircle_, 1, 0, 2, 4);
    seats->addWidget(imageHakkaku_, 1, 0, 2, 4);
    rectangularOnly_ = {labelXCnt, top_, rectangle, labelYCnt, side_};
    for (QWidget* w : rectangularOnly_)
        keepPlaceWhenHidden(*w);
    source->addWidget(frame5, 1, 2);

    // Radio buttons exclude one another within one parent. The arrangements therefore need a frame
    // apart from the shapes, or choosing one would clear the chosen shape.
    auto* frame4 = new QGroupBox(u"⑤椅子の配置"_s, frame1);
    ui::setIndexedName(*frame4, u"Frame4"_s, 1);
    auto* arrangementColumns = new QGridLayout(frame4);
    for (int k = 1; k <= 6; ++k) {
        // Captioned with the longest family's list, so that every option is sized for a text.
        auto* option = new QRadioButton(arrangementList(1).at(k - 1), frame4);
        ui::setIndexedName(*option, u"OptionChair"_s, k);
        arrangements_[std::size_t(k - 1)] = option;
        // The places of hidden options stay, so that the window keeps its size when the family
        // changes.
        QSizePolicy policy = option->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        option->setSizePolicy(policy);
        // Fills downwards, three to a column: k = 3 goes to row 2, column 0, and k = 4 to row 0,
        // column 1.
        arrangementColumns->addWidget(option, (k - 1) % 3, (k - 1) / 3);
        connect(option, &QRadioButton::clicked, this, [this, k] { arrangementClicked(k); });
    }
    source->addWidget(frame4, 1, 3);

    auto* frame6 = new QGroupBox(u"⑥色の設定"_s, frame1);
    frame6->setObjectName(u"Frame6"_s);
    auto* colors = new QGridLayout(frame6);
    tableColor_ = box(frame6, u"TextTableCol"_s);
    chairColor_ = box(frame6, u"TextChairCol"_s);
    colors->addWidget(new QLabel(u"ﾃｰﾌﾞﾙ"_s, frame6), 0, 0);
    colors->addWidget(tableColor_, 0, 1);
    colors->addWidget(new QLabel(u"椅子"_s, frame6), 1, 0);
    colors->addWidget(chairColor_, 1, 1);
    // Read-only because a colour is not typed: entering the box makes eventFilter() call
    // chooseColor().
    for (QLineEdit* swatch : {tableColor_, chairColor_})
        swatch->setReadOnly(true);
    source->addWidget(frame6, 2, 0, 1, 4);
    layout->addWidget(frame1);

    auto* frame2 = new QGroupBox(u"（２）複写先のテーブルの範囲を指定して下さい。"_s, this);
    frame2->setObjectName(u"Frame2"_s);
    auto* range = new QHBoxLayout(frame2);
    start_ = box(frame2, u"TextStartNo"_s);
    end_ = box(frame2, u"TextEndNo"_s);
    tableCount_ = box(frame2, u"TextTblCnt"_s);
    tableCount_->setReadOnly(true);
    auto* go = new QPushButton(u"実行"_s, frame2);
    go->setObjectName(u"CommandGo"_s);
    range->addWidget(new QLabel(u"開始番号"_s, frame2));
    range->addWidget(start_);
    range->addWidget(new QLabel(u"～"_s, frame2));
    range->addWidget(new QLabel(u"終了番号"_s, frame2));
    range->addWidget(end_);
    range->addWidget(new QLabel(u"（ﾃｰﾌﾞﾙ総数）"_s, frame2));
    range->addWidget(tableCount_);
    range->addWidget(go);
    layout->addWidget(frame2);
    auto* back = new QPushButton(u"戻る"_s, this);
    back->setObjectName(u"CommandCancel"_s);
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(go, &QPushButton::clicked, this, &FrmTblPlanEXsub::goClicked);
    setDefaultButton(go);
    connect(back, &QPushButton::clicked, this, &FrmTblPlanEXsub::backClicked);
    setCancelButton(back);

    // This table serves both eventFilter(), which looks up the box that gained or lost focus, and
    // the colouring in refresh(). A new text box to be edited needs an entry here as well as a
    // line in pull() and in refresh().
    const std::pair<QLineEdit*, CopyControl> watched[] = {{width_, CopyTextX},
                                                          {depth_, CopyTextY},
                                                          {angle_, CopyTextAngle},
                                                          {top_, CopyTextChairTopCnt},
                                                          {side_, CopyTextChairRightCnt},
                                                          {total_, CopyTextChairCnt},
                                                          {start_, CopyTextStartNo},
                                                          {end_, CopyTextEndNo},
                                                          {tableColor_, CopyTextTableCol},
                                                          {chairColor_, CopyTextChairCol}};
    for (const auto& [b, id] : watched) {
        boxes_.insert(b, id);
        b->installEventFilter(this);
    }
    refresh();
}

// Takes the texts exactly as typed, without checking them. During a refresh() it does nothing,
// since the boxes then hold a mix of old and new texts and the old ones would overwrite the form.
void FrmTblPlanEXsub::pull() {
    if (pushing_)
        return;
    CopyForm& f = copy_.form();
    f.width = width_->text();
    f.depth = depth_->text();
    f.angle = angle_->text();
    f.total = total_->text();
    f.top = top_->text();
    f.side = side_->text();
    f.start = start_->text();
    f.end = end_->text();
}

void FrmTblPlanEXsub::refresh() {
    // Hiding a box that has the focus, such as top_ when the family changes, sends a FocusOut in
    // the middle of this method. The flag makes eventFilter() ignore it; otherwise a half-filled
    // window would be pulled and checked.
    pushing_ = true;
    const CopyForm& f = copy_.form();
    ui::setTextIfChanged(sourceNumber_, f.sourceNumber);
    ui::setTextIfChanged(sourceName_, f.sourceName);
    ui::setTextIfChanged(width_, f.width);
    ui::setTextIfChanged(depth_, f.depth);
    ui::setTextIfChanged(angle_, f.angle);
    ui::setTextIfChanged(total_, f.total);
    ui::setTextIfChanged(top_, f.top);
    ui::setTextIfChanged(side_, f.side);
    ui::setTextIfChanged(start_, f.start);
    ui::setTextIfChanged(end_, f.end);
    ui::setTextIfChanged(tableCount_, QString::number(copy_.tableTotal()));
    labelX_->setText(copy_.sizeLabel());
    // The shape has to be 1 to 5: a 0 would wrap in std::size_t to an index far outside the array.
    shapes_[std::size_t(f.shape - 1)]->setChecked(true);
    const QStringList captions = copy_.arrangementCaptions();
    // With four captions, options 1 to 4 appear with the new texts, while 5 and 6 are hidden and
    // keep their old ones.
    for (int k = 1; k <= 6; ++k) {
        QRadioButton* option = arrangements_[std::size_t(k - 1)];
        option->setVisible(k <= captions.size());
        if (k <= captions.size())
            option->setText(captions[k - 1]);
    }
    // The arrangement has to be 1 to 6, and no higher than the number of captions if the checked
    // option is to be visible.
    arrangements_[std::size_t(f.arrangement - 1)]->setChecked(true);
    for (QWidget* w : rectangularOnly_)
        w->setVisible(!copy_.roundFamily());
    for (int k = 1; k <= 5; ++k)
        shapePictures_[std::size_t(k - 1)]->setVisible(k == f.shape);
    // Tested by exact shape because the two pictures lie on the same cells: 1 shows the first, 5
    // the second, 2 to 4 neither.
    imageCircle_->setVisible(f.shape == 1);
    imageHakkaku_->setVisible(f.shape == 5);
    // The cast holds because the constructor puts only line edits into boxes_.
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        ui::setBoxColor(*static_cast<QWidget*>(it.key()), copy_.boxColor(it.value()));
    pushing_ = false;
}

bool FrmTblPlanEXsub::eventFilter(QObject* watched, QEvent* event) {
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    const auto found = boxes_.constFind(watched);
    if (focusEvent && found != boxes_.constEnd() && !pushing_) {
        auto* focus = static_cast<QFocusEvent*>(event);
        const CopyControl id = *found;
        const bool swatch = id == CopyTextTableCol || id == CopyTextChairCol;
        if (event->type() == QEvent::FocusIn) {
            // When a window becomes active again, Qt returns the focus with
            // ActiveWindowFocusReason. Leaving that reason out keeps a closing dialog from
            // starting another colour choice at once.
            if (swatch &&
                (focus->reason() == Qt::MouseFocusReason || focus->reason() == Qt::TabFocusReason ||
                 focus->reason() == Qt::BacktabFocusReason)) {
                // No pull() is needed here: a text box just left for this swatch has already been
                // pulled by the FocusOut branch.
                copy_.chooseColor(id);
                refresh();
            } else if (auto* b = qobject_cast<QLineEdit*>(watched)) {
                // Typing then replaces the old value. A swatch that gains focus for some other
                // reason also ends up here.
                b->selectAll();
            }
        } else if (event->type() == QEvent::FocusOut && !swatch &&
                   focus->reason() != Qt::PopupFocusReason &&
                   focus->reason() != Qt::ActiveWindowFocusReason) {
            // Opening a context menu or switching windows does not end an edit, so those reasons
            // are excluded above. The order matters: fieldCheck() gets only the id, so the new
            // text must already be in the form. Leaving width_ with "120" sets f.width to "120",
            // then checks CopyTextX, then shows the outcome.
            pull();
            copy_.fieldCheck(id);
            refresh();
        }
    }
    return Form::eventFilter(watched, event);
}

void FrmTblPlanEXsub::shapeClicked(int shape) {
    // A click need not take the focus from a text box; by Qt's default on macOS it does not.
    // Without this pull, the refresh() below would replace the text being typed with the old one.
    pull();
    copy_.chooseShape(shape);
    refresh();
}

void FrmTblPlanEXsub::arrangementClicked(int arrangement) {
    pull();
    copy_.chooseArrangement(arrangement);
    refresh();
}

void FrmTblPlanEXsub::goClicked() {
    // A range box that still has the focus has not been through fieldCheck(), so copy() can
    // receive its text just as typed.
    pull();
    copy_.copy();
    // The window stays open, so another range can be copied straight after.
    refresh();
}

void FrmTblPlanEXsub::backClicked() {
    // Nothing is pulled or undone on leaving; copies already made stay as they are.
    unload();
}

void FrmTblPlanEXsub::closeBoxClicked() {
    unload();
}

} // namespace tabledesign
