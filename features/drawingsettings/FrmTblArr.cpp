#include "features/drawingsettings/FrmTblArr.h"

#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

constexpr long kChosenColor = 0x008080FF; // light red behind the chosen arrangement

// The arrangements drawn as numbered tables, as the option's picture.
const QStringView kPictures[] = {
    u"1  2  3  4\n5  6  7  8\n9 10 11 12",
    u"1  4  7 10\n2  5  8 11\n3  6  9 12",
    u"1  2  3  4\n  5  6  7\n8  9 10 11",
    u"  1  2  3\n4  5  6  7\n  8  9 10",
};

void paint(QWidget& widget, bool chosen) {
    QPalette palette = widget.style()->standardPalette();
    if (chosen)
        palette.setColor(QPalette::Window, ui::colorFromNumber(kChosenColor));
    widget.setAutoFillBackground(chosen);
    widget.setPalette(palette);
}

} // namespace

FrmTblArr::FrmTblArr(DrawingPanels& panels, bool generalSet,
                     const ArrangementPicture& drawArrangement)
    : panels_(panels)
    , list_(generalSet ? PanelList::CopyArrB : PanelList::CopyArrA) {
    setObjectName(generalSet ? u"FrmTblArrB"_s : u"FrmTblArrA"_s);
    setWindowTitle(generalSet ? u"テーブルの配列（汎用モード）"_s
                              : u"テーブルの配列（婚礼簡易モード）"_s);
    setCloseBoxMessage(ui::kCloseBoxRefusedClickMenu);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame);
    auto* group = new QButtonGroup(this);
    const QStringList captions = tableArrangements();
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(captions[k], frame);
        option->setObjectName(u"OptionTblArr%1"_s.arg(k + 1));
        group->addButton(option, k);
        auto* picture = new QToolButton(frame);
        picture->setObjectName(u"ImageArr%1"_s.arg(k + 1));
        if (drawArrangement) {
            const QImage image = drawArrangement(k);
            picture->setIcon(QPixmap::fromImage(image));
            picture->setIconSize(image.size());
            picture->setToolTip(kPictures[k].toString());
        } else {
            picture->setText(kPictures[k].toString());
        }
        picture->setAutoRaise(true);
        options_[std::size_t(k)] = option;
        grid->addWidget(option, (k / 2) * 2, k % 2);
        grid->addWidget(picture, (k / 2) * 2 + 1, k % 2, Qt::AlignHCenter);
        connect(option, &QRadioButton::clicked, this, [this, k] { choose(k); });
        connect(picture, &QToolButton::clicked, this, [this, k] { choose(k); });
    }
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(u"キャンセル"_s, this);
    cancel->setObjectName(u"FrmTblSettingCancel"_s);
    auto* ok = new QPushButton(u"決定"_s, this);
    ok->setObjectName(u"FrmTblSettingOk"_s);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmTblArr::settingOkClicked);
    setDefaultButton(ok);
    connect(cancel, &QPushButton::clicked, this, &FrmTblArr::settingCancelClicked);
    // Nothing chosen yet; the first arrangement has the highlight.
    highlight(0);
}

void FrmTblArr::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    const int index = panels_.listIndex(list_);
    if (index >= 0 && index < 4)
        choose(index);
}

void FrmTblArr::highlight(int index) {
    for (int k = 0; k < 4; ++k)
        paint(*options_[std::size_t(k)], k == index);
}

void FrmTblArr::choose(int index) {
    options_[std::size_t(index)]->setChecked(true);
    highlight(index);
}

int FrmTblArr::chosen() const {
    for (int k = 0; k < 4; ++k)
        if (options_[std::size_t(k)]->isChecked())
            return k;
    return -1;
}

void FrmTblArr::settingOkClicked() {
    // The list's rule recounts the tables and keeps CopyArr.
    if (const int index = chosen(); index >= 0) {
        panels_.setCopyArr(index);
        panels_.setListIndex(list_, index);
    }
    unload();
}

void FrmTblArr::settingCancelClicked() {
    unload();
}

} // namespace drawingsettings
