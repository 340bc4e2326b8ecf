#include "features/tableplan/FrmTblPlanMove.h"

#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

QLabel* note(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(u"color: blue;"_s);
    ui::setGeometryTwips(*label, 240, top, 4100, 480);
    return label;
}

} // namespace

FrmTblPlanMove::FrmTblPlanMove(MoveFlags& flags)
    : flags_(flags)
    , optionMove_(new QRadioButton(u"テーブルを移動する"_s, this))
    , optionDelete_(new QRadioButton(u"テーブルを削除して繰り上げる"_s, this)) {
    setObjectName(u"FrmTblPlanMove"_s);
    setWindowTitle(u"テーブルの削除　or　移動"_s);
    ui::resizeTwips(*this, 4605, 2925);
    optionMove_->setObjectName(u"OptionMove"_s);
    optionDelete_->setObjectName(u"OptionDelete"_s);
    ui::setGeometryTwips(*optionMove_, 240, 120, 4000, 300);
    note(this, u"Label2"_s, u"テーブルを移動するときは続けて移動先をクリックしてください。"_s, 420);
    ui::setGeometryTwips(*optionDelete_, 240, 1020, 4000, 300);
    note(
        this, u"Label1"_s,
        u"テーブルを削除すると、以降のテーブルが繰り上がり、テーブルに設定した招待者IDの情報はなくなります。"_s,
        1320);
    auto* go = new QPushButton(u"実行"_s, this);
    go->setObjectName(u"CommandGo"_s);
    ui::setGeometryTwips(*go, 960, 2280, 1200, 420);
    auto* cancel = new QPushButton(u"キャンセル"_s, this);
    cancel->setObjectName(u"CommandCancel"_s);
    ui::setGeometryTwips(*cancel, 2460, 2280, 1200, 420);
    connect(go, &QPushButton::clicked, this, &FrmTblPlanMove::commandGoClicked);
    connect(cancel, &QPushButton::clicked, this, &FrmTblPlanMove::commandCancelClicked);
    setCancelButton(cancel);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Load: the last confirmed choice is preset.
    (flags_.lastChoiceMove ? optionMove_ : optionDelete_)->setChecked(true);
    flags_.cancelled = false;
}

void FrmTblPlanMove::commandGoClicked() {
    const bool move = optionMove_->isChecked();
    const ui::Answer answer =
        ui::prompt().message({(move ? texts::kMoveConfirm : texts::kDeleteConfirm).toString(),
                              ui::Buttons::OkCancel, ui::Icon::Information});
    if (answer != ui::Answer::Ok) {
        flags_.cancelled = true;
        flags_.movePending = false;
    } else {
        flags_.cancelled = false;
        flags_.lastChoiceMove = move;
        flags_.movePending = move;
    }
    setCancelled(flags_.cancelled);
    unload();
}

void FrmTblPlanMove::commandCancelClicked() {
    flags_.cancelled = true;
    unload();
}

void FrmTblPlanMove::closeBoxClicked() {
    commandCancelClicked();
}

} // namespace tableplan
