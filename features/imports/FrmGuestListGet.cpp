#include "features/imports/FrmGuestListGet.h"

#include "ui/kit/ControlNames.h"
#include "ui/kit/WindowTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

template <typename T> T* named(QWidget* parent, const QString& name, const QString& caption) {
    auto* control = new T(caption, parent);
    control->setObjectName(name);
    return control;
}

QLabel* indexedLabel(QWidget* parent, const QString& array, int index, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    ui::setIndexedName(*label, array, index);
    return label;
}

} // namespace

FrmGuestListGet::FrmGuestListGet(const SourceSummary& summary, bool banquetMode,
                                 GuestListImportBooks& books, GuestListImportSettings settings,
                                 bool& imported, QWidget* parent)
    : ui::Form(parent)
    , commands_(*this, books, std::move(settings), imported) {
    setObjectName(u"FrmGuestListGet"_s);
    setWindowTitle(u"招待者リスト　のインポート"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    panel_ = new SourceSummaryPanel(this);
    panel_->fill(summary, banquetMode);
    layout->addWidget(panel_);
    auto* mess1 = named<QLabel>(
        this, u"LabelMess1"_s,
        banquetMode
            ? u"① 基本情報を確認してください。間違いなければ次へをクリックしてください。"_s
            : u"① 新郎新婦様情報を確認してください。間違いなければ次へをクリックしてください。"_s);
    layout->addWidget(mess1);
    auto* step1Buttons = new QHBoxLayout;
    auto* next = named<QPushButton>(this, u"CommandNext"_s, u"次へ　＞"_s);
    auto* cancel = named<QPushButton>(this, u"CommandCancel"_s, u"キャンセル"_s);
    step1Buttons->addStretch();
    step1Buttons->addWidget(next);
    step1Buttons->addWidget(cancel);
    layout->addLayout(step1Buttons);

    step2_ = new QWidget(this);
    auto* grid = new QGridLayout(step2_);
    grid->addWidget(named<QLabel>(step2_, u"LabelMess2"_s,
                                  u"② 取込みたい招待者リストの範囲を入力してください。"_s),
                    0, 0, 1, 4);
    grid->addWidget(indexedLabel(step2_, u"Label6"_s, 2, u"範囲指定>>　開始No."_s), 1, 0);
    textSerNoFrom_ = named<QLineEdit>(step2_, u"TextSerNoFrom"_s, QString());
    grid->addWidget(textSerNoFrom_, 1, 1);
    grid->addWidget(indexedLabel(step2_, u"Label6"_s, 4, u"～　終了No."_s), 1, 2);
    textSerNoTo_ = named<QLineEdit>(step2_, u"TextSerNoTo"_s, QString());
    grid->addWidget(textSerNoTo_, 1, 3);
    grid->addWidget(
        named<QLabel>(step2_, u"Label15"_s,
                      u"【注意】　開始No.は招待者No.(A列)の５番目　以降を指定してください。"_s),
        2, 0, 1, 4);
    grid->addWidget(
        named<QLabel>(step2_, u"Label16"_s,
                      u"終了No.は最終行の招待者No.を表示していますが変更することができます。"_s),
        3, 0, 1, 4);
    auto* go = named<QPushButton>(step2_, u"CommandGo"_s, u"取込実行"_s);
    auto* cancel2 = named<QPushButton>(step2_, u"CommandCancel2"_s, u"キャンセル"_s);
    auto* end = named<QPushButton>(step2_, u"CommandEnd"_s, u"終了"_s);
    auto* step2Buttons = new QHBoxLayout;
    step2Buttons->addStretch();
    for (QPushButton* button : {go, cancel2, end})
        step2Buttons->addWidget(button);
    grid->addLayout(step2Buttons, 4, 0, 1, 4);
    layout->addWidget(step2_);
    next_ = next;
    go_ = go;
    showStep(1);

    connect(next, &QPushButton::clicked, this, [this] { commands_.next(); });
    connect(cancel, &QPushButton::clicked, this, [this] { commands_.end(); });
    connect(end, &QPushButton::clicked, this, [this] { commands_.end(); });
    connect(cancel2, &QPushButton::clicked, this, [this] { commands_.backToStep1(); });
    connect(go, &QPushButton::clicked, this,
            [this] { commands_.go(textSerNoFrom_->text(), textSerNoTo_->text()); });
    setCancelButton(cancel);
}

void FrmGuestListGet::showStep(int step) {
    step2_->setVisible(step == 2);
    setDefaultButton(step == 2 ? go_ : next_); // Return takes the step shown
    adjustSize();
}

void FrmGuestListGet::setNos(const QString& start, const QString& end) {
    textSerNoFrom_->setText(start);
    textSerNoTo_->setText(end);
}

void FrmGuestListGet::fileClosed() {
    fileClosedErrMsg();
}

void FrmGuestListGet::closeDialog() {
    unload();
}

} // namespace imports
