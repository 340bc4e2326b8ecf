#include "features/tableplan/FrmTblPlanMove.h"

#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

QLabel* note(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(u"color: blue;"_s);
    return label;
}

} // namespace

FrmTblPlanMove::FrmTblPlanMove(tables::MoveFlags& flags)
    : flags_(flags)
    , optionMove_(new QRadioButton(u"テーブルを移動する"_s, this))
    , optionDelete_(new QRadioButton(u"テーブルを削除して繰り上げる"_s, this)) {
    setObjectName(u"FrmTblPlanMove"_s);
    setWindowTitle(u"テーブルの削除　or　移動"_s);
    optionMove_->setObjectName(u"OptionMove"_s);
    optionDelete_->setObjectName(u"OptionDelete"_s);
    QLabel* moveNote =
        note(this, u"Label2"_s, u"テーブルを移動するときは続けて移動先をクリックしてください。"_s);
    QLabel* deleteNote = note(
        this, u"Label1"_s,
        u"テーブルを削除すると、以降のテーブルが繰り上がり、テーブルに設定した招待者IDの情報はなくなります。"_s);
    auto* go = new QPushButton(u"実行"_s, this);
    go->setObjectName(u"CommandGo"_s);
    auto* cancel = new QPushButton(u"キャンセル"_s, this);
    cancel->setObjectName(u"CommandCancel"_s);

    // The designed places in twips, enlarged with the font; each note as high as its wrapped
    // text needs, the controls below it moved down by what it grew.
    const double scale = ui::fontScale();
    const auto px = [scale](double twips) {
        return ui::twipsToPixels(twips * scale);
    };
    const auto line = [&](QWidget& w, double left, int top, double width, double height) {
        w.setGeometry(px(left), top, px(width), std::max(px(height), w.sizeHint().height()));
        return w.geometry().bottom() + 1;
    };
    const auto wrapped = [&](QLabel& l, int top, double height) {
        l.setGeometry(px(240), top, px(4100), px(height));
        l.resize(l.width(), std::max(l.height(), l.heightForWidth(l.width())));
        return l.geometry().bottom() + 1;
    };
    int bottom = line(*optionMove_, 240, px(120), 4000, 300);
    bottom = wrapped(*moveNote, bottom, 480);
    bottom = line(*optionDelete_, 240, bottom + px(120), 4000, 300);
    bottom = wrapped(*deleteNote, bottom, 480);
    const int buttonsTop = bottom + px(480);
    const int buttonHeight = std::max(px(420), cancel->sizeHint().height());
    const int buttonWidth =
        std::max(px(1200), cancel->fontMetrics().horizontalAdvance(cancel->text()) + px(300));
    go->setGeometry(px(960), buttonsTop, buttonWidth, buttonHeight);
    cancel->setGeometry(px(2460), buttonsTop, buttonWidth, buttonHeight);
    resize(px(4605), buttonsTop + buttonHeight + px(225));
    connect(go, &QPushButton::clicked, this, &FrmTblPlanMove::commandGoClicked);
    setDefaultButton(go);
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
