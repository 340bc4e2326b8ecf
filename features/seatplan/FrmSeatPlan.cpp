#include "features/seatplan/FrmSeatPlan.h"

#include "features/seatplan/SeatPlanTexts.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace seatplan {

namespace {

const QColor kIdBoxColour(255, 255, 128);
const QColor kWarningColour(255, 0, 0);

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

FrmSeatPlan::FrmSeatPlan(const binding::BoundBook& edited, const guests::GuestColumns& columns)
    : model_(edited, columns) {
    setObjectName(u"FrmSeatPlan"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kCaption.toString());
    setFont(QFont(u"MS UI Gothic"_s, 9));
    setCloseBoxMessage(ui::kCloseBoxRefusedNoStop);
    model_.setView(this);

    // Seats 1 to 6 down the left, the table's controls in the middle, seats 7 to 12 on the right,
    // each seat's number outside its frame as the seats stand round the table.
    auto* layout = new QGridLayout(this);
    for (int seat = 1; seat <= kSeats; ++seat)
        buildSeat(*layout, seat);

    auto* middle = new QVBoxLayout;
    labelTblName_ = label(this, u"LabelTblName"_s, QString());
    labelTblName_->setAlignment(Qt::AlignCenter);
    labelTblName_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    labelTblName_->setMinimumHeight(ui::twipsToPixels(524));
    paint(*labelTblName_, QColor(192, 255, 255), QColor(255, 0, 0));
    middle->addWidget(labelTblName_);
    middle->addWidget(label(this, u"LabelTblChange"_s, u"ﾃｰﾌﾞﾙの変更"_s));

    comboBoxTblCnt_ = new QComboBox(this);
    comboBoxTblCnt_->setObjectName(u"ComboBoxTblCnt"_s);
    comboBoxTblCnt_->setEditable(true);
    comboBoxTblCnt_->setInsertPolicy(QComboBox::NoInsert);
    comboBoxTblCnt_->completer()->setCompletionMode(QCompleter::InlineCompletion);
    paint(*comboBoxTblCnt_, QColor(255, 192, 192));
    middle->addWidget(comboBoxTblCnt_);
    connect(comboBoxTblCnt_, &QComboBox::activated, this,
            [this](int index) { model_.chooseTable(index); });
    connect(comboBoxTblCnt_->lineEdit(), &QLineEdit::editingFinished, this,
            &FrmSeatPlan::tableTextEntered);

    auto* paging = new QHBoxLayout;
    QPushButton* previous = button(this, u"CommandPrev"_s, u"前へ"_s);
    QPushButton* next = button(this, u"CommandNext"_s, u"次へ"_s);
    paging->addWidget(previous);
    paging->addWidget(next);
    middle->addLayout(paging);
    connect(previous, &QPushButton::clicked, this, [this] { model_.previous(); });
    connect(next, &QPushButton::clicked, this, [this] { model_.next(); });

    auto* chairs = new QHBoxLayout;
    chairs->addWidget(label(this, u"LabelChairCnt"_s, u"座席数"_s));
    textBoxChairCnt_ = readOnlyBox(this, u"TextBoxChairCnt"_s, QColor(255, 192, 192));
    chairs->addWidget(textBoxChairCnt_);
    middle->addLayout(chairs);

    auto* counts = new QFrame(this);
    counts->setObjectName(u"Frame13"_s);
    counts->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* countGrid = new QGridLayout(counts);
    countGrid->addWidget(label(counts, u"LabelAdultCnt"_s, u"大人人数"_s), 0, 0);
    countGrid->addWidget(label(counts, u"LabelChildCnt"_s, u"子供人数"_s), 1, 0);
    textBoxAdultCnt_ = readOnlyBox(counts, u"TextBoxAdultCnt"_s, QColor(128, 255, 128));
    textBoxChildCnt_ = readOnlyBox(counts, u"TextBoxChildCnt"_s, QColor(128, 255, 128));
    countGrid->addWidget(textBoxAdultCnt_, 0, 1);
    countGrid->addWidget(textBoxChildCnt_, 1, 1);
    middle->addWidget(counts);
    middle->addStretch();

    QPushButton* update = button(this, u"CommandUpdate"_s, u"表示更新"_s);
    paint(*update, QColor(0, 255, 255));
    middle->addWidget(update);
    auto* endButtons = new QHBoxLayout;
    QPushButton* regist = button(this, u"CommandRegist"_s, u"登録"_s);
    paint(*regist, QColor(255, 128, 128));
    QPushButton* end = button(this, u"CommandEnd"_s, u"終了"_s);
    endButtons->addWidget(regist);
    endButtons->addWidget(end);
    middle->addLayout(endButtons);
    layout->addLayout(middle, 0, 2, kSeats / 2, 1);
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

void FrmSeatPlan::buildSeat(QGridLayout& layout, int seat) {
    Seat& s = seats_[std::size_t(seat - 1)];
    const QString kk = u"%1"_s.arg(seat, 2, 10, QChar(u'0'));
    const bool left = seat <= kSeats / 2;
    const int row = left ? seat - 1 : seat - kSeats / 2 - 1;
    s.frame = new QFrame(this);
    s.frame->setObjectName(u"Frame%1"_s.arg(seat));
    s.frame->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched
    layout.addWidget(s.frame, row, left ? 1 : 3);

    static const QString kDigits[] = {u"１"_s, u"２"_s, u"３"_s, u"４"_s, u"５"_s, u"６"_s,
                                      u"７"_s, u"８"_s, u"９"_s, u"10"_s, u"11"_s, u"12"_s};
    QLabel* number = label(this, u"LabelSeatNo%1"_s.arg(kk), kDigits[seat - 1]);
    number->setStyleSheet(u"color: rgb(192, 0, 192);"_s);
    layout.addWidget(number, row, left ? 0 : 4, Qt::AlignTop);

    auto* grid = new QGridLayout(s.frame);
    s.guestId = new QLineEdit(s.frame);
    s.guestId->setObjectName(u"TextBoxGuestID%1"_s.arg(kk));
    s.guestId->setMaxLength(4);
    s.guestId->setFixedWidth(ui::twipsToPixels(600) +
                             s.guestId->fontMetrics().horizontalAdvance(u"0000"_s));
    paint(*s.guestId, kIdBoxColour);
    connect(s.guestId, &QLineEdit::textEdited, this,
            [this, seat](const QString& text) { model_.typeGuestId(seat, text); });
    s.side = label(s.frame, u"LabelGuestMW%1"_s.arg(kk), QString());
    s.child = label(s.frame, u"LabelGuestChild%1"_s.arg(kk), QString());
    s.child->setStyleSheet(u"color: rgb(255, 0, 0);"_s);
    s.gift = label(s.frame, u"LabelGuestGift%1"_s.arg(kk), QString());
    auto* marks = new QHBoxLayout;
    marks->addWidget(s.guestId);
    marks->addWidget(s.side, 1);
    marks->addWidget(s.child, 1);
    marks->addWidget(s.gift, 1);
    grid->addLayout(marks, 0, 0, 1, 2);

    grid->addWidget(label(s.frame, u"LabelName%1"_s.arg(kk), u"お名前："_s), 1, 0);
    s.name = label(s.frame, u"LabelGuestName%1"_s.arg(kk), QString());
    s.name->setStyleSheet(u"color: rgb(0, 0, 255);"_s);
    grid->addWidget(s.name, 1, 1);
    grid->addWidget(label(s.frame, u"LabelRelate%1"_s.arg(kk), u"続柄/肩書："_s), 2, 0);
    s.relation = label(s.frame, u"LabelGuestRelate%1"_s.arg(kk), QString());
    grid->addWidget(s.relation, 2, 1);
    // Names and titles take the width the window gives them, never widening it.
    for (QLabel* shown : {s.name, s.relation})
        shown->setMinimumWidth(ui::twipsToPixels(1800));
    grid->setColumnStretch(1, 1);
}

void FrmSeatPlan::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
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
