/*
 * Asks how blank columns between grid pages are to be treated and hands the answer back through an
 * int that the caller owns. The constructor stacks a note, three options and the start button,
 * each placed from the bottom edge of the one before, so taller text pushes the rest down. The
 * start button writes the chosen number and unloads; only a reference is kept, so the int must
 * outlive the window.
 */
#include "features/tableplan/FrmTblMultiType.h"

#include "ui/kit/ControlNames.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tableplan {

FrmTblMultiType::FrmTblMultiType(int& gapType)
    : gapType_(gapType) {
    // This writes through the reference, so the caller's value is corrected on opening: 0 becomes
    // 1 and 7 becomes 3. It also keeps the index into options_ valid below.
    gapType_ = std::clamp(gapType_, 1, 3);
    setObjectName(u"FrmTblMultiType"_s);
    setWindowTitle(u"ページ間の空白列の設定"_s);
    const double scale = ui::fontScale();
    const auto px = [scale](double twips) {
        return ui::twipsToPixels(twips * scale);
    };
    auto* note = new QLabel(
        u"１ページ（１～９列）、２ページ（１０～１８列）、３ページ（１９～２７列）の各ページの右側に空白の列が存在した場合に、空白を詰めることができます。"_s,
        this);
    note->setObjectName(u"Label1"_s);
    note->setWordWrap(true);
    note->setGeometry(px(240), px(120), px(5400), px(720));
    note->resize(note->width(), std::max(note->height(), note->heightForWidth(note->width())));
    int top = note->geometry().bottom() + 1 + px(120);
    const QString captions[] = {u"① 詰める（空白列無し）"_s, u"② ページ間を　１列　空ける"_s,
                                u"③ 詰めないでレイアウトのどおりとする"_s};
    // Slot 0 stays empty so that the gap type itself is the index.
    options_.push_back(nullptr);
    for (int k = 1; k <= 3; ++k) {
        auto* option = new QRadioButton(captions[k - 1], this);
        ui::setIndexedName(*option, u"OptionTblKankaku"_s, k);
        option->setGeometry(px(480), top, px(5000), std::max(px(330), option->sizeHint().height()));
        top = option->geometry().bottom() + 1 + px(60);
        options_.push_back(option);
    }
    options_[std::size_t(gapType_)]->setChecked(true);
    auto* go = new QPushButton(u"描画開始"_s, this);
    go->setObjectName(u"CommandTblLayoutGo"_s);
    go->setGeometry(px(2100), top + px(180), std::max(px(1500), go->sizeHint().width()),
                    std::max(px(420), go->sizeHint().height()));
    connect(go, &QPushButton::clicked, this, &FrmTblMultiType::commandTblLayoutGoClicked);
    setDefaultButton(go);
    resize(px(5900), go->geometry().bottom() + 1 + px(240));
    QApplication::beep();
}

void FrmTblMultiType::commandTblLayoutGoClicked() {
    for (int k = 1; k <= 3; ++k)
        if (options_[std::size_t(k)]->isChecked())
            gapType_ = k;
    unload();
}

} // namespace tableplan
