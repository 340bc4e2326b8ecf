#include "features/printsheets/FrmTyouhyouShinkouhyou.h"

#include "features/printsheets/PrintTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

const QColor kSlotColour(192, 255, 255);
const QColor kDuplicateColour(255, 0, 255);

void paint(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

FrmTyouhyouShinkouhyou::FrmTyouhyouShinkouhyou(Binding binding)
    : binding_(std::move(binding)) {
    setObjectName(u"FrmTyouhyouShinkouhyou"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kRunningOrderCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"「2.招待者一覧」ｼｰﾄ　から取込んだ進行表の情報です。"_s, this));
    firstPage_ = new QGroupBox(this);
    secondPage_ = new QGroupBox(this);
    secondPage_->setObjectName(u"Frame16to30"_s);
    const QStringList headings{u"Ｎｏ."_s,     u"進行表ﾃｰﾌﾞﾙ"_s, u"ＩＤ"_s,        u"招待者名"_s,
                               u"新郎/新婦"_s, u"続柄/肩書き"_s, u"進行表の順番"_s};
    const QString boxNames[6] = {u"TextMastTable"_s,    u"TextGuestID"_s,  u"TextGuestName"_s,
                                 u"TextShinroShinpu"_s, u"TextKatagaki"_s, u"TextJunban"_s};
    for (QGroupBox* pageBox : {firstPage_, secondPage_}) {
        auto* grid = new QGridLayout(pageBox);
        for (int c = 0; c < headings.size(); ++c)
            grid->addWidget(new QLabel(headings[c], pageBox), 0, c);
    }
    for (int n = 1; n <= kSlots; ++n) {
        QGroupBox* pageBox = n <= 15 ? firstPage_ : secondPage_;
        auto* grid = static_cast<QGridLayout*>(pageBox->layout());
        Row& row = rows_[std::size_t(n - 1)];
        row.number = new QLabel(pageBox);
        row.number->setObjectName(u"LabelNo_%1"_s.arg(n));
        grid->addWidget(row.number, (n - 1) % 15 + 1, 0);
        for (int b = 0; b < 6; ++b) {
            auto* box = new QLineEdit(pageBox);
            box->setObjectName(boxNames[b] + u"_%1"_s.arg(n));
            box->setReadOnly(true);
            grid->addWidget(box, (n - 1) % 15 + 1, b + 1);
            row.boxes[std::size_t(b)] = box;
        }
    }
    layout->addWidget(firstPage_);
    layout->addWidget(secondPage_);
    secondPage_->hide();
    errorFrame_ = new QGroupBox(texts::kDuplicatesHeading.toString(), this);
    errorFrame_->setObjectName(u"FrameErrMsg"_s);
    auto* errorLayout = new QVBoxLayout(errorFrame_);
    errorText_ = new QPlainTextEdit(errorFrame_);
    errorText_->setObjectName(u"TextErrMsg"_s);
    errorText_->setReadOnly(true);
    errorLayout->addWidget(errorText_);
    auto* close = new QPushButton(u"閉じる"_s, errorFrame_);
    close->setObjectName(u"CommandErrClose"_s);
    errorLayout->addWidget(close);
    connect(close, &QPushButton::clicked, errorFrame_, &QWidget::hide);
    layout->addWidget(errorFrame_);
    errorFrame_->hide();
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    prePage_ = button(u"CommandPrePage"_s, u"<<前頁"_s);
    nextPage_ = button(u"CommandNextPage"_s, u"次頁>>"_s);
    auto* again = button(u"CommandCheck"_s, u"再チェック"_s);
    auto* go = button(u"CommandGo"_s, u"進行表への書込"_s);
    auto* show = button(u"CommandErrDisp"_s, u"エラー再表示"_s);
    auto* end = button(u"CommandEnd"_s, u"終了"_s);
    layout->addLayout(buttons);
    prePage_->setEnabled(false);
    connect(prePage_, &QPushButton::clicked, this, [this] { previousPage(); });
    connect(nextPage_, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(again, &QPushButton::clicked, this, [this] { check(); });
    connect(go, &QPushButton::clicked, this, [this] { write(); });
    connect(show, &QPushButton::clicked, errorFrame_, &QWidget::show);
    connect(end, &QPushButton::clicked, this, [this] { unload(); });
}

bool FrmTyouhyouShinkouhyou::errorFrameShown() const {
    return !errorFrame_->isHidden();
}

bool FrmTyouhyouShinkouhyou::check() {
    ui::Prompt& prompt = ui::prompt();
    try {
        const std::optional<RunningOrderBook> book = binding_.bind();
        if (!book)
            xl::fail(91, u"The edited workbook is not bound."_s);
        check_ = readRunningOrder(*book);
        binding_.release();
    } catch (const xl::Error&) {
        binding_.release();
        fileClosedErrMsg();
        return false;
    }
    if (check_.noSlots)
        prompt.message({texts::kNoSlots.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    if (check_.manyEntries)
        prompt.message({texts::kManyEntries.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    showCheck();
    return true;
}

void FrmTyouhyouShinkouhyou::showCheck() {
    for (int n = 0; n < kSlots; ++n) {
        const SlotState& slot = check_.slots[std::size_t(n)];
        Row& row = rows_[std::size_t(n)];
        row.number->setText(QString::number(n + 1));
        row.boxes[0]->setText(slot.text);
        paint(row.boxes[0], slot.duplicated ? kDuplicateColour : kSlotColour);
        const GuestEntry guest = slot.guest.value_or(GuestEntry{});
        row.boxes[1]->setText(slot.guest ? QString::number(guest.id) : QString());
        row.boxes[2]->setText(guest.name);
        row.boxes[3]->setText(guest.side);
        row.boxes[4]->setText(guest.title);
        row.boxes[5]->setText(guest.entry);
    }
    QString text = check_.duplicateText();
    if (!check_.unmatched.empty())
        text += texts::kUnmatchedHeading.toString() + u"\r\n"_s + check_.unmatchedText();
    errorText_->setPlainText(text);
    if (!text.isEmpty())
        errorFrame_->show();
}

void FrmTyouhyouShinkouhyou::write() {
    if (!check())
        return;
    ui::Prompt& prompt = ui::prompt();
    if (!check_.duplicates.empty()) {
        prompt.message({texts::kWriteRefused.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    try {
        const std::optional<RunningOrderBook> book = binding_.bind();
        if (!book)
            xl::fail(91, u"The edited workbook is not bound."_s);
        writeRunningOrder(*book, check_);
        binding_.release();
    } catch (const xl::Error&) {
        binding_.release();
        fileClosedErrMsg({.unload = false});
        return;
    }
    prompt.message({texts::kWritten.toString(), ui::Buttons::Ok, ui::Icon::Information});
}

void FrmTyouhyouShinkouhyou::nextPage() {
    if (page_ != 1)
        return;
    firstPage_->hide();
    secondPage_->show();
    page_ = 2;
    prePage_->setEnabled(true);
    nextPage_->setEnabled(false);
}

void FrmTyouhyouShinkouhyou::previousPage() {
    if (page_ != 2)
        return;
    secondPage_->hide();
    firstPage_->show();
    page_ = 1;
    prePage_->setEnabled(false);
    nextPage_->setEnabled(true);
}

} // namespace printsheets
