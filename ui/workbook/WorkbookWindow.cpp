#include "ui/workbook/WorkbookWindow.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/TextBoxWidth.h"
#include "ui/print/PrintJob.h"
#include "ui/workbook/AddressTarget.h"
#include "ui/workbook/CellEditor.h"
#include "ui/workbook/PrintCommands.h"
#include "ui/workbook/PrintTexts.h"
#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/SheetTabs.h"
#include "ui/workbook/WindowArea.h"
#include "ui/workbook/WorkbookTexts.h"
#include "ui/workbook/WorkbookWindows.h"
#include "xl/core/Error.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace ui {

WorkbookWindow::WorkbookWindow(WorkbookWindows& owner, xl::Window window, EditingContext& context)
    : QWidget(nullptr)
    , owner_(owner)
    , window_(std::move(window))
    , nameBox_(new QLineEdit(this))
    , contents_(new QLineEdit(this))
    , grid_(new SheetGrid(context, this))
    , tabs_(new SheetTabs(this)) {
    setObjectName(u"WorkbookWindow"_s);
    nameBox_->setObjectName(u"NameBox"_s);
    nameBox_->setMinimumWidth(80);
    // Typed into only when clicked: the keys of the sheet stay the grid's.
    nameBox_->setFocusPolicy(Qt::ClickFocus);
    nameBox_->installEventFilter(this);
    connect(nameBox_, &QLineEdit::returnPressed, this, &WorkbookWindow::goToTypedAddress);
    contents_->setObjectName(u"FormulaBar"_s);
    contents_->setReadOnly(true);
    contents_->setFocusPolicy(Qt::NoFocus);
    showsLongTextsInPart(*contents_);

    auto* formulaBar = new QHBoxLayout;
    formulaBar->setContentsMargins(2, 2, 2, 2);
    formulaBar->addWidget(nameBox_);
    formulaBar->addWidget(contents_, 1);
    addPrintCommands(*formulaBar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(formulaBar);
    layout->addWidget(grid_, 1);
    layout->addWidget(tabs_);

    connect(grid_, &SheetGrid::userActivated, this, [this] { owner_.windowActivated(*this); });
    connect(grid_, &SheetGrid::activeCellChanged, this, &WorkbookWindow::showActiveCell);
    connect(tabs_, &SheetTabs::sheetChosen, this, [this](int index) {
        const auto chosen = tabs_->sheetAt(*workbook(), index);
        if (!chosen)
            return;
        owner_.windowActivated(*this);
        chosen->activate();
        owner_.sync();
    });
}

WorkbookWindow::~WorkbookWindow() = default;

void WorkbookWindow::addPrintCommands(QHBoxLayout& bar) {
    auto button = [&](QStringView caption, const QString& name, auto command) {
        auto* b = new QToolButton(this);
        b->setText(caption.toString());
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, command);
        bar.addWidget(b);
    };
    // The preview shows the sheet in view; printing and the PDF take the workbook's visible
    // sheets in order, as a workbook prints whole.
    button(kPreviewCaption, u"PreviewButton"_s, [this] {
        if (const auto shown = sheet())
            printing::preview(this, {shown});
    });
    auto printAll = [this] {
        printing::print(this, printedSheets(*workbook()));
    };
    button(kPrintCaption, u"PrintButton"_s, printAll);
    button(kSavePdfCaption, u"SavePdfButton"_s,
           [this] { printing::savePdf(this, printedSheets(*workbook())); });
    auto* shortcut = new QShortcut(QKeySequence::Print, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, printAll);
}

std::shared_ptr<xl::Workbook> WorkbookWindow::workbook() const {
    return window_.workbook().shared_from_this();
}

std::shared_ptr<xl::Worksheet> WorkbookWindow::sheet() const {
    return grid_->sheet();
}

void WorkbookWindow::sync() {
    const auto shown = window_.activeSheet();
    if (shown != grid_->sheet())
        grid_->setSheet(shown);
    else
        grid_->applyRefresh();
    tabs_->sync(window_.workbook(), shown.get());
    setWindowTitle(window_.caption());
    showActiveCell();
    place();
}

void WorkbookWindow::goToTypedAddress() {
    const auto shown = grid_->sheet();
    if (!shown || !shown->isAlive())
        return;
    const std::optional<AddressTarget> target =
        addressTarget(*workbook(), *shown, nameBox_->text());
    if (!target) {
        prompt().message({kUnknownAddress.toString(), Buttons::Ok, Icon::Exclamation});
        nameBox_->selectAll();
        return;
    }
    if (target->sheet != shown) {
        owner_.windowActivated(*this);
        target->sheet->activate();
        owner_.sync();
    }
    grid_->goTo(target->area);
    grid_->setFocus();
    showActiveCell();
}

void WorkbookWindow::showActiveCell() {
    const auto& shown = grid_->sheet();
    if (!shown || !shown->isAlive()) {
        nameBox_->clear();
        contents_->clear();
        return;
    }
    const xl::CellPos cell = shown->view().activeCell;
    if (!nameBox_->hasFocus()) // what the user types there stays until Return or Escape
        nameBox_->setText(xl::columnLetters(cell.column) + QString::number(cell.row));
    contents_->setText(editableText(*shown, cell.row, cell.column));
}

// Places: the engine's are points in the workbook area, for the window with its frame.

QMargins WorkbookWindow::frameMargins() const {
    const QRect inner = geometry(), outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void WorkbookWindow::setFrame(const QRect& frame) {
    placedMargins_ = frameMargins();
    const QRect inner = frame.marginsRemoved(placedMargins_);
    if (inner != geometry())
        setGeometry(inner);
}

void WorkbookWindow::place() {
    placing_ = true;
    const QRect area = owner_.area();
    switch (window_.windowState()) {
    case xl::WindowState::Maximized:
        if (isMinimized())
            showNormal();
        setFrame(area);
        break;
    case xl::WindowState::Normal:
        if (isMinimized())
            showNormal();
        setFrame(QRect(area.left() + pixelsFromPoints(window_.left()),
                       area.top() + pixelsFromPoints(window_.top()),
                       pixelsFromPoints(window_.width()), pixelsFromPoints(window_.height())));
        break;
    case xl::WindowState::Minimized:
        if (isVisible() && !isMinimized())
            showMinimized();
        break;
    }
    placing_ = false;
}

void WorkbookWindow::keepPlace() {
    if (placing_ || !isVisible() || window_.windowState() != xl::WindowState::Normal)
        return;
    const QRect frame = frameGeometry();
    const QRect area = owner_.area();
    placing_ = true;
    window_.setLeft(pointsFromPixels(frame.left() - area.left()));
    window_.setTop(pointsFromPixels(frame.top() - area.top()));
    window_.setWidth(pointsFromPixels(frame.width()));
    window_.setHeight(pointsFromPixels(frame.height()));
    placing_ = false;
}

void WorkbookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this); // once: a second install replaces the first
    // The frame is known once the window is shown.
    place();
}

// A window manager frames a window after it is shown: a window placed before then was placed by
// its client area, and its frame overhung its place (the screen's edge) by the frame's border and
// title bar.
bool WorkbookWindow::framedSincePlaced() const {
    return !placing_ && isVisible() && frameMargins() != placedMargins_;
}

void WorkbookWindow::movedBySystem() {
    if (framedSincePlaced())
        place();
    else
        keepPlace();
}

// Under a window manager that keeps the client where the program put it, framing moves and
// resizes nothing the widget sees: the exposure of the framed window is then the one sign.
bool WorkbookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_) {
        // Escape leaves the box as it was, back to the sheet; a box left shows the active cell.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            grid_->setFocus();
            showActiveCell();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            showActiveCell();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose && framedSincePlaced())
        place();
    return QWidget::eventFilter(watched, event);
}

void WorkbookWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (event->spontaneous())
        movedBySystem();
}

void WorkbookWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->spontaneous())
        movedBySystem();
}

void WorkbookWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        owner_.windowActivated(*this);
}

void WorkbookWindow::closeEvent(QCloseEvent* event) {
    // The close box closes a second window of the workbook; the workbook itself is closed by
    // the end of work, never by its last window.
    event->ignore();
    if (event->spontaneous())
        window_.close();
}

} // namespace ui
