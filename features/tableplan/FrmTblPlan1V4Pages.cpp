// The pages of the arrangement window whose grid has several pages (the 27-column dialog): the
// page label, the buttons to the page before and after, and the page-gap question of the drawing.

#include "features/tableplan/FrmTblMultiType.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace frmpages_detail {

struct PageLabel {
    QStringView caption;
    unsigned color;
};
constexpr PageLabel kPageLabels[] = {{u"１頁　（1 ～ 9列）", 0xC0FFC0},
                                     {u"２頁　（10 ～ 18列）", 0xFFC0FF},
                                     {u"３頁　（19 ～ 27列 ）", 0x80C0FF}};

} // namespace frmpages_detail

void FrmTblPlan1V4::buildPages() {
    labelPageNo_ = new QLabel(this);
    labelPageNo_->setObjectName(u"LabelPageNo"_s);
    labelPageNo_->setAutoFillBackground(true);
    labelPageNo_->setAlignment(Qt::AlignCenter);
    place(*labelPageNo_, 720, 420, 2400, 330);
    commandPrePage_ = button(u"CommandPrePage"_s, u"前頁"_s, 3300, 420, 900, 330);
    commandNextPage_ = button(u"CommandNextPage"_s, u"次頁"_s, 4300, 420, 900, 330);
    connect(commandPrePage_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandPrePageClicked);
    connect(commandNextPage_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandNextPageClicked);
    showPage(1);
}

void FrmTblPlan1V4::showPage(int page) {
    const int pages = arrangement_->parameters().grid.pages;
    pageInView_ = std::clamp(page, 1, pages);
    const auto& label = frmpages_detail::kPageLabels[std::min(pageInView_, 3) - 1];
    labelPageNo_->setText(label.caption.toString());
    QPalette palette = labelPageNo_->palette();
    palette.setColor(QPalette::Window, ui::colorFromNumber(label.color));
    labelPageNo_->setPalette(palette);
    commandPrePage_->setEnabled(pageInView_ > 1);
    commandNextPage_->setEnabled(pageInView_ < pages);
    refresh();
}

void FrmTblPlan1V4::commandPrePageClicked() {
    showPage(pageInView_ - 1);
}

void FrmTblPlan1V4::commandNextPageClicked() {
    showPage(pageInView_ + 1);
}

int FrmTblPlan1V4::choosePageGap(int current) {
    int chosen = current;
    ui::windows().load<FrmTblMultiType>(chosen).showModal();
    return chosen;
}

} // namespace tableplan
