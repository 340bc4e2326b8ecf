#include "features/guestlist/FrmSeatNoChange.h"

#include "features/guestlist/GuestListTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace guestlist {

namespace {

void paint(QLineEdit* box, const char* colour) {
    box->setStyleSheet(u"QLineEdit { background: %1; }"_s.arg(QString::fromLatin1(colour)));
}

} // namespace

FrmSeatNoChange::FrmSeatNoChange(int tableCount, QStringList tableNames, bool guestsImported)
    : destinations_(tableCount)
    , tableNames_(std::move(tableNames)) {
    setWindowTitle(u"席次Ｎｏの取込処理"_s);
    setNoDefaultButton();
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        u"「2.招待者一覧」ｼｰﾄ　のテーブル番号と座席番号を　「3.席次入力」ｼｰﾄにセットします。"_s,
        this));
    layout->addWidget(new QLabel(
        u"テーブル番号を変更したいときには移動先のテーブル番号を入力してください。"_s, this));
    layout->addWidget(new QLabel(u"(※移動先Noが空白のときはﾃｰﾌﾞﾙNoと同一とみなします）"_s, this));
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(u"ﾃｰﾌﾞﾙ総数"_s, this));
    auto* textTblCnt = new QLineEdit(QString::number(tableCount), this);
    textTblCnt->setObjectName(u"TextTblCnt"_s);
    textTblCnt->setReadOnly(true);
    count->addWidget(textTblCnt);
    count->addStretch();
    layout->addLayout(count);
    auto* grid = new QGridLayout;
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(u"ﾃｰﾌﾞﾙ名"_s, this), r * 3, 0);
        grid->addWidget(new QLabel(u"ﾃｰﾌﾞﾙNo."_s, this), r * 3 + 1, 0);
        grid->addWidget(new QLabel(u"移動先No."_s, this), r * 3 + 2, 0);
    }
    for (int k = 0; k < kEntries; ++k) {
        const int row = (k / 10) * 3;
        const int column = k % 10 + 1;
        nameLabels_[std::size_t(k)] = new QLabel(this);
        nameLabels_[std::size_t(k)]->setObjectName(u"LabelTblName_%1"_s.arg(k));
        numberLabels_[std::size_t(k)] = new QLabel(this);
        numberLabels_[std::size_t(k)]->setObjectName(u"Label1_%1"_s.arg(k));
        auto* box = new QLineEdit(this);
        box->setObjectName(u"Text1_%1"_s.arg(k));
        box->setMaximumWidth(60);
        boxes_[std::size_t(k)] = box;
        grid->addWidget(nameLabels_[std::size_t(k)], row, column);
        grid->addWidget(numberLabels_[std::size_t(k)], row + 1, column);
        grid->addWidget(box, row + 2, column);
        connect(box, &QLineEdit::textEdited, this, [this, k] { boxEdited(k); });
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addWidget(new QLabel(u"ページ切替"_s, this));
    QPushButton* prev = button(u"<"_s, u"CmdPrev"_s);
    QPushButton* next = button(u">"_s, u"CmdNext"_s);
    labelPage_ = new QLabel(u"( 1ページ ）"_s, this);
    labelPage_->setObjectName(u"LabelPage"_s);
    buttons->addWidget(labelPage_);
    buttons->addStretch();
    QPushButton* cancel = button(u"ｷｬﾝｾﾙ"_s, u"CommandCancel"_s);
    QPushButton* change = button(u"変更ﾁｪｯｸ"_s, u"CmdChange"_s);
    QPushButton* go = button(u"取込開始"_s, u"CmdGo"_s);
    layout->addLayout(buttons);
    connect(prev, &QPushButton::clicked, this, &FrmSeatNoChange::prevClicked);
    connect(next, &QPushButton::clicked, this, &FrmSeatNoChange::nextClicked);
    connect(cancel, &QPushButton::clicked, this, &FrmSeatNoChange::cancelClicked);
    connect(change, &QPushButton::clicked, this, &FrmSeatNoChange::changeClicked);
    connect(go, &QPushButton::clicked, this, &FrmSeatNoChange::goClicked);
    setCancelButton(cancel);
    showPage();
    // Right after a guest import the user only has to start.
    if (guestsImported)
        ui::prompt().message(
            {texts::kStartHint.toString(), ui::Buttons::Ok, ui::Icon::Information});
}

void FrmSeatNoChange::takeOverPage() {
    for (int k = 0; k < kEntries; ++k) {
        const int table = TableDestinations::tableOfEntry(page_, k);
        if (table > destinations_.tableCount())
            continue;
        const TypedDestination typed =
            typedDestination(boxes_[std::size_t(k)]->text(), destinations_.tableCount());
        destinations_.setDestination(table, typed.value.value_or(0));
    }
}

void FrmSeatNoChange::showPage() {
    for (int k = 0; k < kEntries; ++k) {
        const int table = TableDestinations::tableOfEntry(page_, k);
        QLineEdit* box = boxes_[std::size_t(k)];
        const QSignalBlocker quiet(box);
        if (table > destinations_.tableCount()) {
            box->clear();
            box->setReadOnly(true);
            box->setStyleSheet({});
            numberLabels_[std::size_t(k)]->clear();
            nameLabels_[std::size_t(k)]->clear();
            continue;
        }
        numberLabels_[std::size_t(k)]->setText(QString::number(table));
        nameLabels_[std::size_t(k)]->setText(tableNames_.value(table - 1));
        const int destination = destinations_.destination(table);
        box->setText(destination == 0 ? QString() : QString::number(destination));
        box->setReadOnly(false);
        paint(box, destinations_.isMarked(destination) ? "#FFC0C0" : "#FFFF80");
    }
    labelPage_->setText(u"( %1ページ )"_s.arg(page_));
}

void FrmSeatNoChange::boxEdited(int entry) {
    QLineEdit* box = boxes_[std::size_t(entry)];
    const TypedDestination typed = typedDestination(box->text(), destinations_.tableCount());
    if (typed.message.isEmpty())
        return;
    ui::prompt().message({typed.message, ui::Buttons::Ok, ui::Icon::Exclamation});
    const QSignalBlocker quiet(box);
    box->clear();
}

void FrmSeatNoChange::nextClicked() {
    if (page_ >= destinations_.lastPage())
        return;
    takeOverPage();
    ++page_;
    showPage();
}

void FrmSeatNoChange::prevClicked() {
    takeOverPage();
    if (page_ > 1)
        --page_;
    showPage();
}

bool FrmSeatNoChange::changeClicked() {
    takeOverPage();
    const bool duplicate = destinations_.check();
    showPage();
    if (duplicate)
        ui::prompt().message({ui::joinLines({texts::kDuplicateDestinations.toString(), QString(),
                                             texts::kDuplicateDestinationsTail.toString()}),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
    return duplicate;
}

void FrmSeatNoChange::goClicked() {
    if (changeClicked())
        return;
    if (ui::prompt().message({texts::kSeatImportConfirm.toString(), ui::Buttons::OkCancel,
                              ui::Icon::Information}) != ui::Answer::Ok)
        return;
    setCancelled(false);
    unload();
}

void FrmSeatNoChange::cancelClicked() {
    setCancelled(true);
    unload();
}

} // namespace guestlist
