#include "features/seatplan/FrmSeatPlan.h"

#include "features/seatplan/SeatPlanTexts.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace seatplan {

namespace {

constexpr double kTwipsPerPoint = 20;
const QColor kIdBoxColour(255, 255, 128);
const QColor kWarningColour(255, 0, 0);

// Places a control in points, as the window's layout gives it.
void place(QWidget& widget, double left, double top, double width, double height) {
    ui::setGeometryTwips(widget, left * kTwipsPerPoint, top * kTwipsPerPoint,
                         width * kTwipsPerPoint, height * kTwipsPerPoint);
}

void paint(QWidget& widget, const QColor& background, const QColor& text = Qt::black) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, const QColor& colour) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    paint(*box, colour);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

void setTextKeepingCursor(QLineEdit& box, const QString& text) {
    if (box.text() != text)
        box.setText(text);
}

} // namespace

FrmSeatPlan::FrmSeatPlan(const workbook::BoundBook& edited, const guestcheck::GuestColumns& columns)
    : model_(edited, columns) {
    setObjectName(u"FrmSeatPlan"_s);
    setWindowTitle(texts::kCaption.toString());
    setFont(QFont(u"MS UI Gothic"_s, 9));
    setCloseBoxMessage(ui::kCloseBoxRefusedNoStop);
    ui::resizeTwips(*this, 8100, 6345);
    model_.setView(this);

    for (int seat = 1; seat <= kSeats; ++seat)
        buildSeat(seat);

    labelTblName_ = label(this, u"LabelTblName"_s, QString());
    place(*labelTblName_, 165.0, 5.2, 68.3, 26.2);
    labelTblName_->setAlignment(Qt::AlignCenter);
    labelTblName_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paint(*labelTblName_, QColor(192, 255, 255), QColor(255, 0, 0));
    place(*label(this, u"LabelTblChange"_s, u"ﾃｰﾌﾞﾙの変更"_s), 162.7, 35.0, 68.3, 9.5);

    comboBoxTblCnt_ = new QComboBox(this);
    comboBoxTblCnt_->setObjectName(u"ComboBoxTblCnt"_s);
    comboBoxTblCnt_->setEditable(true);
    comboBoxTblCnt_->setInsertPolicy(QComboBox::NoInsert);
    comboBoxTblCnt_->completer()->setCompletionMode(QCompleter::InlineCompletion);
    paint(*comboBoxTblCnt_, QColor(255, 192, 192));
    place(*comboBoxTblCnt_, 165.0, 45.0, 68.3, 15.8);
    connect(comboBoxTblCnt_, &QComboBox::activated, this,
            [this](int index) { model_.chooseTable(index); });
    connect(comboBoxTblCnt_->lineEdit(), &QLineEdit::editingFinished, this,
            &FrmSeatPlan::tableTextEntered);

    QPushButton* previous = button(this, u"CommandPrev"_s, u"前へ"_s);
    place(*previous, 165.0, 63.0, 26.2, 15.8);
    QPushButton* next = button(this, u"CommandNext"_s, u"次へ"_s);
    place(*next, 204.7, 63.0, 26.2, 15.8);
    connect(previous, &QPushButton::clicked, this, [this] { model_.previous(); });
    connect(next, &QPushButton::clicked, this, [this] { model_.next(); });

    place(*label(this, u"LabelChairCnt"_s, u"座席数"_s), 165.0, 88.0, 36.0, 12.0);
    textBoxChairCnt_ = readOnlyBox(this, u"TextBoxChairCnt"_s, QColor(255, 192, 192));
    place(*textBoxChairCnt_, 201.0, 85.2, 31.5, 15.0);

    auto* counts = new QFrame(this);
    counts->setObjectName(u"Frame13"_s);
    counts->setFrameStyle(QFrame::Box | QFrame::Sunken);
    place(*counts, 160.0, 105.0, 78.7, 36.8);
    place(*label(counts, u"LabelAdultCnt"_s, u"大人人数"_s), 2.0, 1.0, 37.0, 14.0);
    place(*label(counts, u"LabelChildCnt"_s, u"子供人数"_s), 2.0, 16.8, 37.0, 14.0);
    textBoxAdultCnt_ = readOnlyBox(counts, u"TextBoxAdultCnt"_s, QColor(128, 255, 128));
    place(*textBoxAdultCnt_, 39.2, 0.0, 31.5, 15.0);
    textBoxChildCnt_ = readOnlyBox(counts, u"TextBoxChildCnt"_s, QColor(128, 255, 128));
    place(*textBoxChildCnt_, 39.2, 15.8, 31.5, 15.0);

    QPushButton* update = button(this, u"CommandUpdate"_s, u"表示更新"_s);
    paint(*update, QColor(0, 255, 255));
    place(*update, 170.0, 240.0, 57.7, 21.0);
    QPushButton* regist = button(this, u"CommandRegist"_s, u"登録"_s);
    paint(*regist, QColor(255, 128, 128));
    place(*regist, 160.0, 267.8, 36.8, 21.0);
    QPushButton* end = button(this, u"CommandEnd"_s, u"終了"_s);
    place(*end, 200.0, 267.8, 36.8, 21.0);
    connect(update, &QPushButton::clicked, this, [this] { model_.update(); });
    connect(regist, &QPushButton::clicked, this, [this] { model_.registerSeats(); });
    connect(end, &QPushButton::clicked, this, [this] { model_.end(); });

    // Tab order: the ID boxes in seat order, the list, 前へ, 次へ, 表示更新, 終了, 登録.
    QWidget* previousInChain = seats_[0].guestId;
    for (QWidget* w : std::initializer_list<QWidget*>{
             seats_[1].guestId, seats_[2].guestId, seats_[3].guestId, seats_[4].guestId,
             seats_[5].guestId, seats_[6].guestId, seats_[7].guestId, seats_[8].guestId,
             seats_[9].guestId, seats_[10].guestId, seats_[11].guestId, comboBoxTblCnt_, previous,
             next, update, end, regist}) {
        setTabOrder(previousInChain, w);
        previousInChain = w;
    }
}

void FrmSeatPlan::buildSeat(int seat) {
    Seat& s = seats_[std::size_t(seat - 1)];
    const QString kk = u"%1"_s.arg(seat, 2, 10, QChar(u'0'));
    const bool left = seat <= 6;
    const int rowIndex = left ? seat - 1 : seat - 7;
    const double top = 5.2 + 47.25 * rowIndex;
    s.frame = new QFrame(this);
    s.frame->setObjectName(u"Frame%1"_s.arg(seat));
    s.frame->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched
    place(*s.frame, left ? 15.8 : 241.5, top, 141.8, 47.2);

    static const QString kDigits[] = {u"１"_s, u"２"_s, u"３"_s, u"４"_s, u"５"_s, u"６"_s,
                                      u"７"_s, u"８"_s, u"９"_s, u"10"_s, u"11"_s, u"12"_s};
    QLabel* number = label(this, u"LabelSeatNo%1"_s.arg(kk), kDigits[seat - 1]);
    number->setStyleSheet(u"color: rgb(192, 0, 192);"_s);
    place(*number, left ? 5.2 : 383.2, 10.5 + 47.25 * rowIndex, seat >= 10 ? 12.0 : 10.5, 15.8);

    s.guestId = new QLineEdit(s.frame);
    s.guestId->setObjectName(u"TextBoxGuestID%1"_s.arg(kk));
    s.guestId->setMaxLength(4);
    paint(*s.guestId, kIdBoxColour);
    place(*s.guestId, 5.2, 0.0, 30.0, 15.0);
    connect(s.guestId, &QLineEdit::textEdited, this,
            [this, seat](const QString& text) { model_.typeGuestId(seat, text); });

    s.side = label(s.frame, u"LabelGuestMW%1"_s.arg(kk), QString());
    place(*s.side, 42.0, 2.7, 30.0, 14.0);
    s.child = label(s.frame, u"LabelGuestChild%1"_s.arg(kk), QString());
    s.child->setStyleSheet(u"color: rgb(255, 0, 0);"_s);
    place(*s.child, 80.0, 2.7, 21.0, 14.0);
    s.gift = label(s.frame, u"LabelGuestGift%1"_s.arg(kk), QString());
    place(*s.gift, 108.0, 2.7, 30.0, 14.0);
    place(*label(s.frame, u"LabelName%1"_s.arg(kk), u"お名前："_s), 5.2, 17.5, 31.5, 11.0);
    s.name = label(s.frame, u"LabelGuestName%1"_s.arg(kk), QString());
    s.name->setStyleSheet(u"color: rgb(0, 0, 255);"_s);
    place(*s.name, 40.0, 17.5, 98.0, 11.0);
    place(*label(s.frame, u"LabelRelate%1"_s.arg(kk), u"続柄/肩書："_s), 5.2, 29.0, 47.3, 10.5);
    s.relation = label(s.frame, u"LabelGuestRelate%1"_s.arg(kk), QString());
    place(*s.relation, 49.0, 29.0, 87.0, 15.0);
}

void FrmSeatPlan::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    ui::resizeTwips(*this, 8100, 6345);
    model_.open();
}

void FrmSeatPlan::tableTextEntered() {
    const QString text = comboBoxTblCnt_->currentText();
    const int index = comboBoxTblCnt_->findText(text, Qt::MatchExactly);
    if (index != model_.position() || text != model_.tableList().value(index))
        model_.chooseTable(index);
}

void FrmSeatPlan::refresh() {
    {
        const QSignalBlocker blocker(comboBoxTblCnt_);
        if (comboBoxTblCnt_->count() != model_.tableList().size()) {
            comboBoxTblCnt_->clear();
            comboBoxTblCnt_->addItems(model_.tableList());
        }
        comboBoxTblCnt_->setCurrentIndex(model_.position());
    }
    labelTblName_->setText(model_.tableName());
    textBoxChairCnt_->setText(model_.chairCount());
    textBoxAdultCnt_->setText(model_.adultCount());
    textBoxChildCnt_->setText(model_.childCount());
    for (int seat = 1; seat <= kSeats; ++seat) {
        Seat& s = seats_[std::size_t(seat - 1)];
        setTextKeepingCursor(*s.guestId, model_.guestId(seat));
        const SeatLabels& shown = model_.labels(seat);
        s.name->setText(shown.name);
        s.relation->setText(shown.relation);
        s.side->setText(shown.side);
        s.child->setText(shown.child);
        s.gift->setText(shown.gift);
        s.frame->setEnabled(model_.seatEnabled(seat));
    }
}

void FrmSeatPlan::showSeatWarning(int seat, bool on) {
    paint(*seats_[std::size_t(seat - 1)].guestId, on ? kWarningColour : kIdBoxColour);
}

void FrmSeatPlan::closeWindow() {
    unload();
}

} // namespace seatplan
