/*
 * Builds the settings window of the seat-named table layout and carries values between its
 * controls and the controller's settings. The constructor creates and wires the controls,
 * registers the form as the controller's view and then fills the controls from the settings. A
 * click on a command other than cancel, or on an upper-line option, first copies the whole window
 * into those settings and then calls the controller. The settings are held by reference and
 * shared, so a change made on the controller's side must be shown again before the next click, or
 * the old contents of the controls overwrite it.
 */
#include "features/seatnamedlayout/FrmSekijiTblLayout.h"

#include "features/seatnamedlayout/SeatNamedTexts.h"
#include "ui/kit/WindowTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace seatnamedlayout {
namespace {

// Creates a control owned by `parent`. The caption is applied only to types with a setText()
// taking a string, such as labels, line edits and buttons; for a group box, scroll bar or plain
// text edit that branch is compiled out and the caption is ignored.
template <typename W>
W* namedControl(QWidget* parent, const QString& name, QStringView caption = {}) {
    auto* w = new W(parent);
    w->setObjectName(name);
    if constexpr (requires { w->setText(caption.toString()); })
        w->setText(caption.toString());
    return w;
}

// A group box has setTitle() and no setText(), so namedControl() cannot give it its caption and
// the title is set here.
QGroupBox* titledFrame(QWidget* parent, const QString& name, QStringView title) {
    auto* box = namedControl<QGroupBox>(parent, name);
    box->setTitle(title.toString());
    return box;
}

// The two options of a background: the seat-input colour or white.
std::array<QRadioButton*, 2> backgroundOptions(QGroupBox* box, const QString& name) {
    // Making the layout with `box` as its parent installs it on the box. The options are children
    // of the same box too, which makes them exclude each other without a button group.
    auto* grid = new QVBoxLayout(box);
    // The order counts: index 0 keeps the colour and index 1 is white, and showSettings() and
    // readControls() both rely on it.
    std::array<QRadioButton*, 2> options{
        namedControl<QRadioButton>(box, name + u"1"_s, texts::kKeepColour),
        namedControl<QRadioButton>(box, name + u"2"_s, texts::kWhite)};
    for (QRadioButton* o : options)
        grid->addWidget(o);
    return options;
}

// Name, size and style boxes of one font, in the order that showFont() and fontInBoxes() use.
// `number` ends the object names, so 1 gives TextFontName1. The boxes start at grid column 1
// because column 0 of the row holds the font's button.
std::array<QLineEdit*, 3> fontBoxes(QWidget* parent, QGridLayout* grid, int row, int number) {
    const QString n = QString::number(number);
    std::array<QLineEdit*, 3> boxes{namedControl<QLineEdit>(parent, u"TextFontName"_s + n),
                                    namedControl<QLineEdit>(parent, u"TextFontSize"_s + n),
                                    namedControl<QLineEdit>(parent, u"TextFontStyle"_s + n)};
    for (int i = 0; i < 3; ++i)
        grid->addWidget(boxes[std::size_t(i)], row, i + 1);
    return boxes;
}

void showFont(const std::array<QLineEdit*, 3>& boxes, const ui::FontBoxes& font) {
    boxes[0]->setText(font.name);
    boxes[1]->setText(font.size);
    boxes[2]->setText(font.style);
}

// The texts go back exactly as typed, the size included; nothing is checked or turned into a
// number here.
ui::FontBoxes fontInBoxes(const std::array<QLineEdit*, 3>& boxes) {
    return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()};
}

// A double arrow from `from` to `to`, with heads at both ends.
void drawDoubleArrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const QLineF line(from, to);
    for (const auto& [tip, angle] :
         {std::pair{to, line.angle()}, std::pair{from, line.angle() + 180}}) {
        // Each head is two strokes 6 long, turned 150 degrees either way from the direction the
        // tip points in, so they run back at 30 degrees to the shaft. For an arrow from left to
        // right the tip at `to` points at 0 degrees and its strokes at 150 and -150; the other tip
        // starts from 180.
        QLineF head = QLineF::fromPolar(6, angle + 150).translated(tip);
        painter.drawLine(head);
        head = QLineF::fromPolar(6, angle - 150).translated(tip);
        painter.drawLine(head);
    }
}

// A picture in the window's colours: a white ground and the text colour's lines.
QPixmap blankPicture(const QWidget& window, QSize size, QPainter& painter) {
    // The painter belongs to the caller and is left active on the picture with its pen set, so the
    // caller can draw at once and must call end() when done.
    QPixmap picture(size);
    picture.fill(Qt::white);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(window.palette().color(QPalette::WindowText), 1.2));
    return picture;
}

// Image1: a table with its name boxes left and right, each moved sideways by its scroll bar.
QPixmap nameShiftPicture(const QWidget& window) {
    QPainter painter;
    QPixmap picture = blankPicture(window, {132, 72}, painter);
    // The drawing is symmetric about x = 66, the middle of the 132 wide picture: the table spans
    // 48 to 84, and each arrow is centred over its box, at x = 24 and x = 108.
    painter.drawEllipse(QRectF(48, 26, 36, 36));
    painter.drawRect(QRectF(10, 30, 28, 28));
    painter.drawRect(QRectF(94, 30, 28, 28));
    drawDoubleArrow(painter, {6, 14}, {42, 14});
    drawDoubleArrow(painter, {90, 14}, {126, 14});
    // The painter is declared before the picture and would outlive it, so it has to let go of the
    // picture before the function returns.
    painter.end();
    return picture;
}

// Image2: four tables of the arrangement, the spacing across between two of a row and down
// between two of a column.
QPixmap tableSpacingPicture(const QWidget& window) {
    QPainter painter;
    QPixmap picture = blankPicture(window, {132, 80}, painter);
    for (const QPointF corner : {QPointF(14, 6), QPointF(90, 6), QPointF(14, 54), QPointF(90, 54)})
        painter.drawEllipse(QRectF(corner, QSizeF(22, 22)));
    // The arrows run through the circles' centres and stay clear of their edges: across at y = 6 +
    // 11 = 17, from 40 to 86 between circles that end at 36 and begin at 90; down at x = 14 + 11 =
    // 25.
    drawDoubleArrow(painter, {40, 17}, {86, 17});
    drawDoubleArrow(painter, {25, 31}, {25, 51});
    painter.end();
    return picture;
}

// A named picture of the window.
QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& picture) {
    auto* label = namedControl<QLabel>(parent, name);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Only a reference to the controller is kept, so the controller must outlive the form's use of it.
FrmSekijiTblLayout::FrmSekijiTblLayout(SeatNamedLayout& controller)
    : controller_(controller) {
    setObjectName(u"FrmSekijiTblLayout"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);

    auto* title = titledFrame(this, u"FrameTitle"_s, texts::kFrameTitle);
    optionTitle_ = backgroundOptions(title, u"OptionTitle"_s);
    layout->addWidget(title);
    auto* annai = titledFrame(this, u"FrameAnnai"_s, texts::kFrameGuidance);
    optionAnnai_ = backgroundOptions(annai, u"OptionAnnai"_s);
    layout->addWidget(annai);

    // The scroll bars: the name boxes' shifts left and right, the tables' spacing across and down.
    auto* shift = titledFrame(this, u"FrameShift"_s, texts::kFrameNameShift);
    auto* spacing = titledFrame(this, u"FrameSpacing"_s, texts::kFrameSpacing);
    auto* shiftGrid = new QGridLayout(shift);
    auto* spacingGrid = new QGridLayout(spacing);
    // One entry describes one scroll bar with its label and counter. An entry's place in the table
    // is also its index in `scrolls_` and `counters_`, and showSettings() and readControls()
    // expect left, right, across, down; reordering the entries would swap the offsets.
    struct ScrollControl {
        const char16_t* scroll;
        const char16_t* counter;
        const char16_t* label;
        QStringView caption;
        bool vertical;
    };
    const ScrollControl scrolls[4] = {
        {u"HScroll1", u"TextCntLeft", u"Label1", texts::kLeft, false},
        {u"HScroll2", u"TextCntRight", u"Label3", texts::kRight, false},
        {u"HScroll3", u"TextCntH", u"Label4", texts::kAcross, false},
        {u"VScroll1", u"TextCntV", u"Label2", texts::kDown, true}};
    for (int i = 0; i < 4; ++i) {
        const ScrollControl& c = scrolls[i];
        // Entries 0 and 1 go into the shift frame, 2 and 3 into the spacing frame, and i % 2 picks
        // the column, so entry 3 stands in the second column of the spacing frame.
        QGroupBox* box = i < 2 ? shift : spacing;
        QGridLayout* grid = i < 2 ? shiftGrid : spacingGrid;
        const int column = i % 2;
        grid->addWidget(namedControl<QLabel>(box, QString::fromUtf16(c.label), c.caption), 0,
                        column);
        auto* scroll = namedControl<QScrollBar>(box, QString::fromUtf16(c.scroll));
        scroll->setOrientation(c.vertical ? Qt::Vertical : Qt::Horizontal);
        scroll->setRange(kOffsetMinimum, kOffsetMaximum);
        scroll->setSingleStep(1);
        scroll->setPageStep(1);
        scroll->setValue(0);
        grid->addWidget(scroll, 1, column);
        auto* counter = namedControl<QLineEdit>(box, QString::fromUtf16(c.counter), u"0");
        counter->setReadOnly(true);
        grid->addWidget(counter, 2, column);
        scrolls_[std::size_t(i)] = scroll;
        counters_[std::size_t(i)] = counter;
        // The index is captured by value because the loop variable is gone when the signal
        // arrives. From here on the counter follows the bar, whether the user or showSettings()
        // moves it.
        connect(scroll, &QScrollBar::valueChanged, this,
                [this, i](int value) { scrollChanged(i, value); });
    }
    for (const char16_t* sample : {u"Text1", u"Text3"}) {
        auto* text = namedControl<QPlainTextEdit>(shift, QString::fromUtf16(sample));
        text->setPlainText(texts::kSampleText.toString());
        text->setReadOnly(true);
        // The view compares the characters; comparing the two pointers would not be reliable,
        // since equal literals need not share an address.
        shiftGrid->addWidget(text, 3, sample == std::u16string_view(u"Text1") ? 0 : 1);
    }
    // The pictures beside the scroll bars they explain.
    shiftGrid->addWidget(pictureLabel(shift, u"Image1"_s, nameShiftPicture(*this)), 0, 2, 4, 1);
    // This picture spans three rows where the one above spans four, as the spacing frame has no
    // row of sample texts.
    spacingGrid->addWidget(pictureLabel(spacing, u"Image2"_s, tableSpacingPicture(*this)), 0, 2, 3,
                           1);
    layout->addWidget(shift);
    layout->addWidget(spacing);

    auto* fonts = titledFrame(this, u"FrameFont"_s, texts::kFrameFonts);
    auto* fontGrid = new QGridLayout(fonts);
    commandFont1_ = namedControl<QPushButton>(fonts, u"CommandFont1"_s, texts::kTitle);
    commandFont2_ = namedControl<QPushButton>(fonts, u"CommandFont2"_s, texts::kNameButton);
    fontGrid->addWidget(commandFont1_, 0, 0);
    fontGrid->addWidget(commandFont2_, 1, 0);
    upperFont_ = fontBoxes(fonts, fontGrid, 0, 1);
    nameFont_ = fontBoxes(fonts, fontGrid, 1, 2);
    optionKatagaki_ = {
        namedControl<QRadioButton>(fonts, u"OptionKatagaki1"_s, texts::kTitleOption),
        namedControl<QRadioButton>(fonts, u"OptionKatagaki2"_s, texts::kReadingOption)};
    fontGrid->addWidget(optionKatagaki_[0], 2, 1);
    fontGrid->addWidget(optionKatagaki_[1], 2, 2);
    layout->addWidget(fonts);
    // The controls are read first so that font texts typed by hand and moved scroll bars are in
    // the settings when the controller starts on the font.
    connect(commandFont1_, &QPushButton::clicked, this, [this] {
        readControls();
        controller_.chooseFont(FontRole::Upper);
    });
    connect(commandFont2_, &QPushButton::clicked, this, [this] {
        readControls();
        controller_.chooseFont(FontRole::Name);
    });
    for (int i = 0; i < 2; ++i) {
        // clicked() is used because setChecked() does not emit it, so showSettings() can select an
        // option without calling the controller again. The button is already checked when the
        // signal arrives, so readControls() has stored the new choice before setUpperLine() runs.
        connect(optionKatagaki_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            readControls();
            controller_.setUpperLine(i == 0 ? UpperLine::Title : UpperLine::Reading);
        });
    }

    auto* buttons = new QHBoxLayout;
    commandGo_ = namedControl<QPushButton>(this, u"CommandGo"_s, texts::kDraw);
    commandEnd_ = namedControl<QPushButton>(this, u"CommandEnd"_s, texts::kStoreAndEnd);
    commandCancel_ = namedControl<QPushButton>(this, u"CommandCancel"_s, texts::kCancel);
    for (QPushButton* b : {commandGo_, commandEnd_, commandCancel_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(commandGo_, &QPushButton::clicked, this, [this] {
        readControls();
        controller_.draw();
    });
    // The cancelled mark is cleared before the controller takes over, because the controller can
    // close this window through closeWindow().
    connect(commandEnd_, &QPushButton::clicked, this, [this] {
        readControls();
        setCancelled(false);
        controller_.storeAndClose();
    });
    // Cancelling skips readControls(), so edits made since the last click that read the controls
    // do not reach the settings.
    connect(commandCancel_, &QPushButton::clicked, this, [this] { controller_.cancel(); });
    setCancelButton(commandCancel_);
    setCommandButtons({commandGo_, commandCancel_, commandEnd_, commandFont1_, commandFont2_});
    // The view is registered only once every control exists, since the controller may call it from
    // then on and showSettings() uses nearly all of them.
    controller_.setView(this);
    showSettings();
}

// Checking one option of a pair unchecks the other, so only the chosen one is set. The first font
// button also takes its caption from the upper-line choice.
void FrmSekijiTblLayout::showSettings() {
    const Settings& s = controller_.settings();
    optionTitle_[s.whiteTitle ? 1 : 0]->setChecked(true);
    optionAnnai_[s.whiteGuidance ? 1 : 0]->setChecked(true);
    optionKatagaki_[s.upperLine == UpperLine::Reading ? 1 : 0]->setChecked(true);
    commandFont1_->setText(upperLineCaption(s.upperLine));
    showFont(upperFont_, s.upperFont);
    showFont(nameFont_, s.nameFont);
    const int values[4] = {s.offsets.left, s.offsets.right, s.offsets.horizontal,
                           s.offsets.vertical};
    // The counters are not written here: a changed value reaches them through scrollChanged(). A
    // value outside the bar's range is clamped by the bar, and the next readControls() stores the
    // clamped value.
    for (int i = 0; i < 4; ++i)
        scrolls_[std::size_t(i)]->setValue(values[i]);
}

// Overwrites all of these settings at once, including those the user did not touch. With neither
// option of a pair checked, the settings fall to the coloured background and the title line.
void FrmSekijiTblLayout::readControls() {
    Settings& s = controller_.settings();
    s.whiteTitle = optionTitle_[1]->isChecked();
    s.whiteGuidance = optionAnnai_[1]->isChecked();
    s.upperLine = optionKatagaki_[1]->isChecked() ? UpperLine::Reading : UpperLine::Title;
    s.upperFont = fontInBoxes(upperFont_);
    s.nameFont = fontInBoxes(nameFont_);
    // The values are assigned by position, so their order has to match the fields of the offsets
    // and the order used in showSettings().
    s.offsets = {scrolls_[0]->value(), scrolls_[1]->value(), scrolls_[2]->value(),
                 scrolls_[3]->value()};
}

// Only the counter changes while a bar moves; the settings get the new offset at the next
// readControls().
void FrmSekijiTblLayout::scrollChanged(int index, int value) {
    counters_[std::size_t(index)]->setText(QString::number(value));
}

void FrmSekijiTblLayout::setCommandsEnabled(bool on) {
    if (on)
        cmdEnabledOn();
    else
        cmdEnabledOff();
}

void FrmSekijiTblLayout::closeWindow() {
    unload();
}

void FrmSekijiTblLayout::beep() {
    QApplication::beep();
}

} // namespace seatnamedlayout
