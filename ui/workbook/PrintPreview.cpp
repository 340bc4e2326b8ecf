#include "ui/workbook/PrintPreview.h"

#include "ui/kit/ScreenPlacement.h"
#include "ui/print/PaperSizes.h"
#include "ui/print/PrintJob.h"
#include "ui/print/SheetPrint.h"
#include "ui/workbook/PrintCommands.h"
#include "ui/workbook/PrintTexts.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr std::array kZooms = {0.5, 0.75, 1.0, 1.5, 2.0};

} // namespace

PrintPreview::PrintPreview(std::vector<std::shared_ptr<xl::Worksheet>> sheets, QWidget* parent)
    : QDialog(parent)
    , sheets_(std::move(sheets))
    , picture_(new QLabel)
    , pageNumber_(new QLabel(this))
    , previous_(new QPushButton(kPreviousPageCaption.toString(), this))
    , next_(new QPushButton(kNextPageCaption.toString(), this))
    , zooms_(new QComboBox(this))
    , scroll_(new QScrollArea(this)) {
    setObjectName(u"PrintPreview"_s);
    setWindowTitle(kPreviewCaption.toString());
    for (const auto& sheet : sheets_) {
        auto print = std::make_unique<SheetPrint>(*sheet, printedColumnScale(*sheet));
        for (int i = 0; i < static_cast<int>(print->pages().size()); ++i)
            pages_.push_back({print.get(), i});
        painters_.push_back(std::make_unique<PagePainter>(*print, occasionOf(sheet->parent())));
        prints_.push_back(std::move(print));
    }
    previous_->setObjectName(u"PreviousPage"_s);
    next_->setObjectName(u"NextPage"_s);
    pageNumber_->setObjectName(u"PageNumber"_s);
    zooms_->setObjectName(u"Zoom"_s);
    for (double z : kZooms)
        zooms_->addItem(u"%1%"_s.arg(std::lround(z * 100)), z);
    zooms_->setCurrentIndex(2);
    auto* printButton = new QPushButton(kPrintCaption.toString(), this);
    printButton->setObjectName(u"PrintButton"_s);
    auto* pdfButton = new QPushButton(kSavePdfCaption.toString(), this);
    pdfButton->setObjectName(u"SavePdfButton"_s);
    auto* closeButton = new QPushButton(kClosePreviewCaption.toString(), this);
    closeButton->setObjectName(u"ClosePreview"_s);

    picture_->setAlignment(Qt::AlignCenter);
    picture_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidget(picture_);
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* bar = new QHBoxLayout;
    bar->addWidget(previous_);
    bar->addWidget(pageNumber_);
    bar->addWidget(next_);
    bar->addWidget(zooms_);
    bar->addStretch(1);
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    bar->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(previous_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(zooms_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(zooms_->itemData(i).toDouble()); });
    connect(printButton, &QPushButton::clicked, this, [this] { printing::print(this, sheets_); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { printing::savePdf(this, sheets_); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The keys of the desktop's previews: Page Down and Page Up turn the pages, Ctrl+P prints.
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, next_,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, previous_,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, printButton,
            &QPushButton::click);
    // An upright A4 page at the zoom, where the screen holds it; never larger than the screen's
    // free area, so that the buttons and the frame stay within reach on a laptop's screen.
    resize(QSize(900, 1000).boundedTo(largestOnScreen(*this)));
    showPage(0);
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::showPage(int index) {
    current_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    paintShown();
}

void PrintPreview::setZoom(double zoom) {
    zoom_ = zoom;
    paintShown();
}

QImage PrintPreview::pagePicture() const {
    if (pages_.empty())
        return {};
    const Page& page = pages_[std::size_t(current_)];
    const auto sheetIndex = static_cast<std::size_t>(
        std::find_if(prints_.begin(), prints_.end(),
                     [&](const auto& p) { return p.get() == page.print; }) -
        prints_.begin());
    return painters_[sheetIndex]->picture(page.index, zoom_);
}

void PrintPreview::paintShown() {
    pageNumber_->setText(
        kPageOfPages.toString().arg(pages_.empty() ? 0 : current_ + 1).arg(pageCount()));
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < pageCount());
    if (pages_.empty()) {
        picture_->setText(kNothingToPrint.toString());
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(pagePicture()));
}

} // namespace ui
