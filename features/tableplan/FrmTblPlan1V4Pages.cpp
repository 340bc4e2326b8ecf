// The pages of the arrangement window whose grid has several pages (the 27-column dialog): the
// page label, the buttons to the page before and after, and the page-gap question of the drawing.

#include "features/tableplan/FrmTblMultiType.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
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

// The page's grid column numbers, one over each column: the label's text names them, the label
// paints each in the middle of its column.
class ColumnNumbers : public QLabel {
public:
    ColumnNumbers(std::vector<int> columnCentres, int firstNumber, QWidget* parent)
        : QLabel(parent)
        , centres_(std::move(columnCentres))
        , first_(firstNumber) {
        QStringList numbers;
        for (std::size_t k = 0; k < centres_.size(); ++k)
            numbers << QString::number(first_ + int(k));
        setText(numbers.join(u' '));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int half = width(); // room enough for any number either side of its centre
        for (std::size_t k = 0; k < centres_.size(); ++k)
            painter.drawText(QRect(centres_[k] - half, 0, 2 * half, height()), Qt::AlignCenter,
                             QString::number(first_ + int(k)));
    }

private:
    std::vector<int> centres_;
    int first_;
};

// The page row stands between the commands' row and the grid: the page label, its buttons and
// the column numbers take a font small enough for the room the window leaves them.
constexpr double kPageRowFontShare = 0.8;
constexpr int kParkedLeft = 12000; // beyond the 9000-twip window

} // namespace frmpages_detail

void FrmTblPlan1V4::buildPages() {
    const PlanParameters& p = arrangement_->parameters();
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * frmpages_detail::kPageRowFontShare);
    labelPageNo_ = new QLabel(this);
    labelPageNo_->setObjectName(u"LabelPageNo"_s);
    labelPageNo_->setAutoFillBackground(true);
    labelPageNo_->setAlignment(Qt::AlignCenter);
    labelPageNo_->setFont(small);
    place(*labelPageNo_, 720, 360, 2400, 262);
    commandPrePage_ = button(u"CommandPrePage"_s, p.captions.previousPage, 3300, 360, 900, 262);
    commandNextPage_ = button(u"CommandNextPage"_s, p.captions.nextPage, 4300, 360, 900, 262);
    for (QPushButton* b : {commandPrePage_, commandNextPage_})
        b->setFont(small);
    connect(commandPrePage_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandPrePageClicked);
    connect(commandNextPage_, &QPushButton::clicked, this, &FrmTblPlan1V4::commandNextPageClicked);
    // LabelNo(1..3): each page's grid columns, over the columns of the page in view.
    const int columns = p.grid.columns;
    const int left = p.twips.columnLeft(1);
    std::vector<int> centres;
    for (int c = 1; c <= columns; ++c)
        centres.push_back(pixels(p.twips.columnLeft(c) + p.twips.boxWidth / 2.0) - pixels(left));
    for (int page = 1; page <= p.grid.pages; ++page) {
        auto* numbers = new frmpages_detail::ColumnNumbers(centres, (page - 1) * columns + 1, this);
        ui::setIndexedName(*numbers, u"LabelNo"_s, page);
        numbers->setFont(small);
        place(*numbers, left, 630, p.twips.columnLeft(columns) + p.twips.boxWidth - left,
              p.twips.rowTops.front() - 630);
        columnNumbers_.push_back(numbers);
    }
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
    for (int k = 1; k <= int(columnNumbers_.size()); ++k)
        moveTo(*columnNumbers_[std::size_t(k - 1)],
               {k == pageInView_ ? arrangement_->parameters().twips.columnLeft(1)
                                 : frmpages_detail::kParkedLeft,
                630});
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
