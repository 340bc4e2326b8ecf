#include "ui/workbook/SheetGrid.h"

#include "ui/paint/SheetPainter.h"
#include "ui/paint/TextLayouts.h"
#include "ui/workbook/CellEditing.h"
#include "ui/workbook/ClipboardText.h"
#include "ui/workbook/EditingContext.h"
#include "ui/workbook/SelectionOverlay.h"
#include "ui/workbook/ShapeLayer.h"
#include "ui/workbook/SheetNavigation.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Rows the wheel scrolls a notch, and the zoom steps of Ctrl and the wheel, as the application's.
constexpr int kWheelRows = 3;
constexpr int kZoomStep = 15;
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// Rows and columns that the scroll bars reach beyond the used part of the sheet.
constexpr int kScrollMargin = 50;

int digits(int n) {
    return static_cast<int>(QString::number(n).size());
}

} // namespace

SheetGrid::SheetGrid(EditingContext& context, QWidget* parent)
    : QAbstractScrollArea(parent)
    , context_(context)
    , editing_(new CellEditing(*this, context)) {
    setObjectName(u"SheetGrid"_s);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    viewport()->setMouseTracking(false);

    connect(editing_, &CellEditing::committed, this, &SheetGrid::commitEdit);
}

SheetGrid::~SheetGrid() {
    if (app_)
        app_->removeChangeListener(listenerId_);
}

void SheetGrid::setSheet(std::shared_ptr<xl::Worksheet> sheet) {
    if (sheet == sheet_)
        return;
    editing_->cancel();
    if (app_ && (!sheet || &sheet->application() != app_)) {
        app_->removeChangeListener(listenerId_);
        app_ = nullptr;
    }
    sheet_ = std::move(sheet);
    layout_.setSheet(sheet_.get());
    lastFrame_ = QImage();
    if (sheet_ && !app_) {
        app_ = &sheet_->application();
        listenerId_ = app_->addChangeListener([this] { refresh(); });
    }
    if (sheet_)
        extendCorner_ = activeCell();
    applyRefresh();
}

// Following the engine.

void SheetGrid::refresh() {
    // The engine reports every write; the work waits for the event loop, so that a command's
    // thousand writes cost one reading of the sheet.
    layout_.invalidate();
    styles_.clear();
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_)
            applyRefresh();
    });
}

void SheetGrid::applyRefresh() {
    refreshPending_ = false;
    if (sheet_ && !sheet_->isAlive())
        setSheet(nullptr);
    layout_.invalidate();
    styles_.clear();
    syncScrollBars();
    editing_->follow();
    viewport()->update();
}

xl::SheetView& SheetGrid::view() const {
    return sheet_->view();
}

int SheetGrid::zoom() const {
    return sheet_ && sheet_->isAlive() ? std::clamp(view().zoom, kMinZoom, kMaxZoom) : 100;
}

double SheetGrid::pixelsPerPoint() const {
    return zoom() / 100.0 / xl::kPointsPerPixel;
}

CellStyles& SheetGrid::stylesAtZoom() const {
    const double ppp = pixelsPerPoint();
    if (styles_.pixelsPerPoint() != ppp || !styles_.isFor(sheet_->styles())) {
        styles_.reset(&sheet_->styles(), ppp, &fontDevice_);
        texts_.clear();
    }
    return styles_;
}

xl::CellPos SheetGrid::scrollPosition() const {
    if (!sheet_ || !sheet_->isAlive())
        return {1, 1};
    const xl::SheetView& v = view();
    const int row = std::max(v.topLeftCell.row, v.frozenRows + 1);
    const int column = std::max(v.topLeftCell.column, v.frozenColumns + 1);
    const int shownRow = layout_.rows().nextShown(row, 1);
    const int shownColumn = layout_.columns().nextShown(column, 1);
    return {shownRow ? shownRow : row, shownColumn ? shownColumn : column};
}

void SheetGrid::scrollTo(int row, int column) {
    if (!sheet_ || !sheet_->isAlive())
        return;
    xl::SheetView& v = view();
    v.topLeftCell = {std::clamp(row, v.frozenRows + 1, xl::kMaxRows),
                     std::clamp(column, v.frozenColumns + 1, xl::kMaxColumns)};
    syncScrollBars();
    editing_->follow();
    viewport()->update();
}

void SheetGrid::syncScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const QSignalBlocker blockVertical(vertical);
    const QSignalBlocker blockHorizontal(horizontal);
    if (!sheet_ || !sheet_->isAlive()) {
        vertical->setRange(0, 0);
        horizontal->setRange(0, 0);
        return;
    }
    const xl::SheetView& v = view();
    const xl::CellPos scroll = scrollPosition();
    const Frame f = frame(viewport()->size());
    const xl::Rect shown = f.panes.back().visibleCells();
    const xl::Rect used = sheet_->cellStore().extent().value_or(xl::Rect::cell(1, 1));
    const int pageRows = std::max(1, shown.rowCount() - 1);
    const int pageColumns = std::max(1, shown.columnCount() - 1);
    vertical->setRange(v.frozenRows + 1,
                       std::min(xl::kMaxRows, std::max(used.bottom + kScrollMargin, scroll.row)));
    vertical->setPageStep(pageRows);
    vertical->setSingleStep(1);
    vertical->setValue(scroll.row);
    horizontal->setRange(
        v.frozenColumns + 1,
        std::min(xl::kMaxColumns, std::max(used.right + kScrollMargin / 5, scroll.column)));
    horizontal->setPageStep(pageColumns);
    horizontal->setSingleStep(1);
    horizontal->setValue(scroll.column);
}

void SheetGrid::scrollContentsBy(int, int) {
    // The scroll bars count rows and columns; the picture is drawn afresh from them.
    const xl::CellPos scroll = scrollPosition();
    const int row = verticalScrollBar()->value();
    const int column = horizontalScrollBar()->value();
    if (row != scroll.row || column != scroll.column)
        scrollTo(row, column);
}

// Drawing.

SheetGrid::Frame SheetGrid::frame(QSize size) const {
    Frame f;
    if (!sheet_ || !sheet_->isAlive())
        return f;
    const xl::SheetView& v = view();
    const double ppp = pixelsPerPoint();
    const SheetAxis& rows = layout_.rows();
    const SheetAxis& columns = layout_.columns();
    const xl::CellPos scroll = scrollPosition();
    if (v.showHeadings) {
        const QFontMetricsF metrics(stylesAtZoom().fontFor(sheet_->styles().fonts[0]));
        f.headingHeight = static_cast<int>(std::ceil(metrics.height())) + 4;
        const int lastRow = rows.indexAt(rows.start(scroll.row) + size.height() / ppp);
        f.headingWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(u'0') *
                                                    std::max(2, digits(lastRow)))) +
                         10;
    }
    const int frozenWidth = static_cast<int>(std::lround(columns.start(v.frozenColumns + 1) * ppp));
    const int frozenHeight = static_cast<int>(std::lround(rows.start(v.frozenRows + 1) * ppp));
    const int left = f.headingWidth, top = f.headingHeight;
    const int restWidth = std::max(0, size.width() - left - frozenWidth);
    const int restHeight = std::max(0, size.height() - top - frozenHeight);
    if (v.frozenRows > 0 && v.frozenColumns > 0)
        f.panes.emplace_back(layout_, xl::CellPos{1, 1},
                             QRect(left, top, frozenWidth, frozenHeight), ppp);
    if (v.frozenRows > 0)
        f.panes.emplace_back(layout_, xl::CellPos{1, scroll.column},
                             QRect(left + frozenWidth, top, restWidth, frozenHeight), ppp);
    if (v.frozenColumns > 0)
        f.panes.emplace_back(layout_, xl::CellPos{scroll.row, 1},
                             QRect(left, top + frozenHeight, frozenWidth, restHeight), ppp);
    f.panes.emplace_back(layout_, scroll,
                         QRect(left + frozenWidth, top + frozenHeight, restWidth, restHeight), ppp);
    return f;
}

const SheetPane* SheetGrid::paneAt(const Frame& f, QPoint point) const {
    for (const SheetPane& pane : f.panes) {
        if (pane.rect().contains(point))
            return &pane;
    }
    return nullptr;
}

void SheetGrid::paintFrame(QPainter& painter, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().window());
    if (!sheet_ || !sheet_->isAlive())
        return;
    const xl::SheetView& v = view();
    const Frame f = frame(size);
    SheetPainter cells(*sheet_, layout_, stylesAtZoom(), texts_);
    const xl::drawing::Shapes& shapes = sheet_->shapes();
    const std::optional<xl::Range> copied = app_ ? app_->clipboardRange() : std::nullopt;
    const bool showCopy = copied && &copied->worksheet() == sheet_.get();
    for (const SheetPane& pane : f.panes) {
        cells.paintCells(painter, pane, v.showGridlines);
        ShapeLayer::paint(painter, pane, shapes);
        if (showCopy)
            SelectionOverlay::paintCopyMarquee(painter, pane, copied->rect());
        if (shapes.selection().count() == 0)
            SelectionOverlay::paintSelection(painter, pane, layout_, v.selection, activeCell());
        if (pane.rect().top() == f.headingHeight)
            cells.paintColumnHeadings(painter, pane, 0, f.headingHeight, v.selection);
        if (pane.rect().left() == f.headingWidth)
            cells.paintRowHeadings(painter, pane, 0, f.headingWidth, v.selection);
    }
    if (f.headingWidth > 0 && f.headingHeight > 0)
        painter.fillRect(QRect(0, 0, f.headingWidth, f.headingHeight), sheetColors::kHeading);
    // The lines where the panes are frozen.
    const SheetPane& scrolling = f.panes.back();
    if (v.frozenColumns > 0)
        painter.fillRect(QRect(scrolling.rect().left() - 1, f.headingHeight, 1, size.height()),
                         Qt::black);
    if (v.frozenRows > 0)
        painter.fillRect(QRect(f.headingWidth, scrolling.rect().top() - 1, size.width(), 1),
                         Qt::black);
}

QImage SheetGrid::render(QSize size) {
    if (size.isEmpty())
        size = viewport()->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintFrame(painter, size);
    return image;
}

void SheetGrid::paintEvent(QPaintEvent*) {
    // While the engine's screen updating is off, the window shows what it showed.
    const bool frozen = app_ && !app_->screenUpdating();
    if (!frozen || lastFrame_.size() != viewport()->size())
        lastFrame_ = render(viewport()->size());
    QPainter painter(viewport());
    painter.drawImage(0, 0, lastFrame_);
}

void SheetGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    syncScrollBars();
    editing_->follow();
}

QRect SheetGrid::cellRect(xl::CellPos cell) const {
    if (!sheet_)
        return {};
    const Frame f = frame(viewport()->size());
    const xl::Rect area = layout_.cellArea(cell.row, cell.column);
    const SheetPane* pane = paneShowing(f, area);
    return pane ? pane->cellRect(area).intersected(pane->rect()) : QRect();
}

const SheetPane* SheetGrid::paneShowing(const Frame& f, const xl::Rect& area) const {
    for (auto it = f.panes.rbegin(); it != f.panes.rend(); ++it) {
        if (area.intersects(it->visibleCells()))
            return &*it;
    }
    return nullptr;
}

QStringList SheetGrid::wrappedLines(xl::CellPos cell) {
    if (!sheet_ || !sheet_->isAlive())
        return {};
    const Frame f = frame(viewport()->size());
    const xl::Rect area = layout_.cellArea(cell.row, cell.column);
    const SheetPane* pane = paneShowing(f, area);
    return pane ? SheetPainter(*sheet_, layout_, stylesAtZoom(), texts_).wrappedLines(*pane, area)
                : QStringList();
}

xl::CellPos SheetGrid::cellAt(QPoint point) const {
    const Frame f = frame(viewport()->size());
    if (f.panes.empty())
        return {1, 1};
    const SheetPane* pane = paneAt(f, point);
    return (pane ? *pane : f.panes.back()).cellAt(point);
}

// Selection.

xl::CellPos SheetGrid::activeCell() const {
    return sheet_ ? view().activeCell : xl::CellPos{1, 1};
}

bool SheetGrid::selectable(xl::CellPos cell) const {
    const xl::SheetProtection& p = sheet_->protection();
    if (!p.contents)
        return true;
    const bool locked =
        sheet_->styles().format(sheet_->effectiveFormat(cell.row, cell.column)).locked;
    return locked ? p.selectLockedCells : p.selectUnlockedCells;
}

SheetNavigation SheetGrid::navigation() const {
    return SheetNavigation(layout_, [this](xl::CellPos c) { return selectable(c); });
}

void SheetGrid::select(const xl::Rect& area, xl::CellPos active) {
    xl::SheetView& v = view();
    v.selection = {area};
    v.activeCell = active;
    sheet_->shapes().clearSelection();
    activeCellMoved();
}

void SheetGrid::activeCellMoved() {
    editing_->follow();
    viewport()->update();
    // The input method asks again where the cell is and what it takes.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints | Qt::ImCursorRectangle);
    Q_EMIT activeCellChanged();
}

void SheetGrid::moveActive(Move move, bool extend, bool toEdge) {
    const SheetNavigation nav = navigation();
    const xl::CellPos from = extend ? extendCorner_ : activeCell();
    xl::CellPos to = from;
    if (toEdge) {
        // Ctrl and an arrow: to the edge of the block of values, as Range.End finds it.
        const xl::Direction direction = move == Move::Up     ? xl::Direction::Up
                                        : move == Move::Down ? xl::Direction::Down
                                        : move == Move::Left ? xl::Direction::ToLeft
                                                             : xl::Direction::ToRight;
        const xl::Range edge = sheet_->cells(from.row, from.column).end(direction);
        to = {edge.row(), edge.column()};
    } else {
        to = nav.step(from, move);
    }
    if (extend) {
        extendCorner_ = to;
        select(nav.span(activeCell(), to), activeCell());
    } else {
        const xl::Rect area = layout_.cellArea(to.row, to.column);
        extendCorner_ = area.topLeft();
        select(area, area.topLeft());
    }
    ensureVisible(to);
}

bool SheetGrid::goTo(const xl::Rect& area) {
    if (!sheet_ || !sheet_->isAlive() || isEditing() || !selectable(area.topLeft()))
        return false;
    extendCorner_ = area.topLeft();
    select(area, area.topLeft());
    ensureVisible(area.topLeft());
    return true;
}

void SheetGrid::advance(Move move) {
    // Enter and Tab walk round a selected block; elsewhere they move on as the arrows do.
    const xl::SheetView& v = view();
    const xl::Rect selected =
        v.selection.empty() ? xl::Rect::cell(activeCell()) : v.selection.front();
    const bool withinSelection =
        v.selection.size() == 1 && !selected.isSingleCell() &&
        selected != layout_.cellArea(activeCell().row, activeCell().column);
    if (!withinSelection)
        return moveActive(move, false, false);
    const xl::CellPos next = navigation().stepWithin(selected, activeCell(), move);
    view().activeCell = next;
    activeCellMoved();
    ensureVisible(next);
}

void SheetGrid::ensureVisible(xl::CellPos cell) {
    const xl::SheetView& v = view();
    const Frame f = frame(viewport()->size());
    const SheetPane& pane = f.panes.back();
    xl::CellPos scroll = scrollPosition();
    const SheetAxis& rows = layout_.rows();
    const SheetAxis& columns = layout_.columns();
    const double ppp = pixelsPerPoint();
    if (cell.row > v.frozenRows) {
        if (cell.row < scroll.row)
            scroll.row = cell.row;
        else if (rows.end(cell.row) - rows.start(scroll.row) > pane.rect().height() / ppp)
            scroll.row = std::min(
                cell.row, rows.indexAt(rows.end(cell.row) - pane.rect().height() / ppp) + 1);
    }
    if (cell.column > v.frozenColumns) {
        if (cell.column < scroll.column)
            scroll.column = cell.column;
        else if (columns.end(cell.column) - columns.start(scroll.column) >
                 pane.rect().width() / ppp)
            scroll.column =
                std::min(cell.column,
                         columns.indexAt(columns.end(cell.column) - pane.rect().width() / ppp) + 1);
    }
    if (scroll != scrollPosition())
        scrollTo(scroll.row, scroll.column);
}

// Keys.

void SheetGrid::keyPressEvent(QKeyEvent* event) {
    if (!sheet_ || !sheet_->isAlive())
        return;
    if (editing_->editor())
        return forwardToEditor(event);
    Q_EMIT userActivated();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (event->matches(QKeySequence::Copy))
        return copySelection();
    if (event->matches(QKeySequence::Paste))
        return pasteAtSelection();
    if (event->matches(QKeySequence::Undo))
        return undo();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (alt && event->key() == Qt::Key_Down)
            return openListDropDown();
        const Move move = event->key() == Qt::Key_Up     ? Move::Up
                          : event->key() == Qt::Key_Down ? Move::Down
                          : event->key() == Qt::Key_Left ? Move::Left
                                                         : Move::Right;
        return moveActive(move, shift, ctrl);
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return advance(shift ? Move::Up : Move::Down);
    case Qt::Key_Tab:
        return advance(Move::Right);
    case Qt::Key_Backtab:
        return advance(Move::Left);
    case Qt::Key_Home: {
        const xl::SheetView& v = view();
        const xl::CellPos home{ctrl ? v.frozenRows + 1 : activeCell().row, v.frozenColumns + 1};
        select(layout_.cellArea(home.row, home.column), home);
        extendCorner_ = home;
        return ensureVisible(home);
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const int page =
            std::max(1, frame(viewport()->size()).panes.back().visibleCells().rowCount() - 1);
        const int row = std::clamp(
            activeCell().row + (event->key() == Qt::Key_PageDown ? page : -page), 1, xl::kMaxRows);
        const xl::CellPos scroll = scrollPosition();
        scrollTo(std::max(1, scroll.row + row - activeCell().row), scroll.column);
        const xl::Rect area = layout_.cellArea(row, activeCell().column);
        extendCorner_ = area.topLeft();
        select(area, area.topLeft());
        return;
    }
    case Qt::Key_Delete:
        return deleteSelection();
    case Qt::Key_Backspace:
        return startEditing(CellEditor::Mode::Enter, QString());
    case Qt::Key_F2:
        return startEditing(CellEditor::Mode::Edit,
                            editableText(*sheet_, activeCell().row, activeCell().column));
    case Qt::Key_Escape:
        if (app_ && app_->cutCopyMode()) {
            app_->setCutCopyMode(false);
            viewport()->update();
        }
        return;
    default:
        break;
    }
    if (ctrl && event->key() == Qt::Key_A) {
        select({1, 1, xl::kMaxRows, xl::kMaxColumns}, activeCell());
        return;
    }
    const QString text = event->text();
    if (!ctrl && !alt && !text.isEmpty() && text.at(0).isPrint()) {
        startEditing(CellEditor::Mode::Enter, QString());
        return forwardToEditor(event);
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void SheetGrid::forwardToEditor(QEvent* event) {
    CellEditor* editor = editing_->editor();
    if (!editor || forwardingToEditor_) {
        event->ignore(); // the editor left it: it goes on to the window, once
        return;
    }
    const QScopedValueRollback guard(forwardingToEditor_, true);
    QCoreApplication::sendEvent(editor, event);
    event->accept(); // its delivery ended inside the call above
}

bool SheetGrid::focusNextPrevChild(bool) {
    return false; // Tab moves the active cell
}

// The input method: composing starts an edit of the active cell as typing does, and the
// candidate window stands at the cell.

void SheetGrid::inputMethodEvent(QInputMethodEvent* event) {
    if (!sheet_ || (event->commitString().isEmpty() && event->preeditString().isEmpty())) {
        event->ignore();
        return;
    }
    if (forwardingToEditor_) {
        event->ignore();
        return;
    }
    if (!editing_->isEditing())
        startEditing(CellEditor::Mode::Enter, QString());
    forwardToEditor(event);
    event->accept();
}

QVariant SheetGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (CellEditor* editor = editing_->editor())
        return editor->inputMethodQuery(query);
    switch (query) {
    case Qt::ImEnabled:
        return sheet_ && sheet_->isAlive() &&
               CellEditing::inputMethodEnabled(*sheet_, activeCell());
    case Qt::ImCursorRectangle:
        return QRect(viewport()->mapTo(this, cellRect(activeCell()).topLeft()),
                     cellRect(activeCell()).size());
    case Qt::ImHints:
        return sheet_ && sheet_->isAlive()
                   ? int(CellEditing::inputMethodHints(*sheet_, activeCell()))
                   : int(Qt::ImhNone);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// The pointer.

QPointF SheetGrid::sheetPoint(const SheetPane& pane, QPoint point) const {
    return pane.sheetToDevice().inverted().map(QPointF(point));
}

bool SheetGrid::userMayEditShapes() const {
    ActingAsUser user(*app_);
    try {
        sheet_->checkEdit(xl::EditKind::DrawingObjects);
        return true;
    } catch (const xl::Error&) {
        return false;
    }
}

void SheetGrid::mousePressEvent(QMouseEvent* event) {
    if (!sheet_ || !sheet_->isAlive() || event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    Q_EMIT userActivated();
    if (editing_->isEditing() && editing_->commit() == CellEditing::Outcome::Editing)
        return; // the entry was refused and is edited again
    const Frame f = frame(viewport()->size());
    const QPoint p = event->position().toPoint();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);

    // The headings select whole rows and columns.
    if (p.y() < f.headingHeight || p.x() < f.headingWidth) {
        if (p.y() < f.headingHeight && p.x() < f.headingWidth) {
            select({1, 1, xl::kMaxRows, xl::kMaxColumns}, activeCell());
            return;
        }
        const xl::CellPos hit =
            cellAt(QPoint(std::max(p.x(), f.headingWidth), std::max(p.y(), f.headingHeight)));
        const xl::Rect area = p.y() < f.headingHeight
                                  ? xl::Rect{1, hit.column, xl::kMaxRows, hit.column}
                                  : xl::Rect{hit.row, 1, hit.row, xl::kMaxColumns};
        select(area, area.topLeft());
        return;
    }
    const SheetPane* pane = paneAt(f, p);
    if (!pane)
        return;

    if (userMayEditShapes()) {
        if (auto shape = ShapeLayer::shapeAt(sheet_->shapes(), sheetPoint(*pane, p))) {
            shape->select(!ctrl);
            draggedShape_ = shape;
            dragLast_ = sheetPoint(*pane, p);
            viewport()->update();
            return;
        }
    }
    const xl::CellPos hit = pane->cellAt(p);
    if (!selectable(layout_.cellArea(hit.row, hit.column).topLeft()))
        return;
    if (shift) {
        extendCorner_ = hit;
        select(navigation().span(activeCell(), hit), activeCell());
    } else if (ctrl) {
        const xl::Rect area = layout_.cellArea(hit.row, hit.column);
        view().selection.push_back(area);
        view().activeCell = area.topLeft();
        extendCorner_ = area.topLeft();
        activeCellMoved();
    } else {
        const xl::Rect area = layout_.cellArea(hit.row, hit.column);
        extendCorner_ = area.topLeft();
        select(area, area.topLeft());
    }
    pointerAnchor_ = activeCell();
    selectingWithPointer_ = true;
}

void SheetGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!sheet_ || !sheet_->isAlive())
        return;
    const Frame f = frame(viewport()->size());
    const QPoint p = event->position().toPoint();
    if (draggedShape_) {
        const SheetPane* pane = paneAt(f, p);
        const QPointF at = sheetPoint(pane ? *pane : f.panes.back(), p);
        const QPointF by = at - dragLast_;
        dragLast_ = at;
        try {
            ActingAsUser user(*app_);
            draggedShape_->incrementLeft(by.x());
            draggedShape_->incrementTop(by.y());
        } catch (const xl::Error&) {
            draggedShape_.reset();
        }
        viewport()->update();
        return;
    }
    if (!selectingWithPointer_)
        return;
    const xl::CellPos hit = cellAt(p);
    if (hit == extendCorner_)
        return;
    extendCorner_ = hit;
    xl::SheetView& v = view();
    const xl::Rect area = navigation().span(pointerAnchor_, hit);
    if (v.selection.empty())
        v.selection.push_back(area);
    else
        v.selection.back() = area;
    activeCellMoved();
}

void SheetGrid::mouseReleaseEvent(QMouseEvent*) {
    if (draggedShape_ && app_)
        app_->notifyChanged();
    draggedShape_.reset();
    selectingWithPointer_ = false;
}

void SheetGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!sheet_ || !sheet_->isAlive() || event->button() != Qt::LeftButton)
        return;
    const Frame f = frame(viewport()->size());
    const QPoint p = event->position().toPoint();
    if (!paneAt(f, p))
        return;
    selectingWithPointer_ = false;
    startEditing(CellEditor::Mode::Edit,
                 editableText(*sheet_, activeCell().row, activeCell().column));
}

void SheetGrid::wheelEvent(QWheelEvent* event) {
    if (!sheet_ || !sheet_->isAlive())
        return;
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        view().zoom = std::clamp(zoom() + notches * kZoomStep, kMinZoom, kMaxZoom);
        applyRefresh();
        return;
    }
    const xl::CellPos scroll = scrollPosition();
    const SheetAxis& rows = layout_.rows();
    int row = scroll.row;
    for (int i = 0; i < std::abs(notches) * kWheelRows; ++i) {
        const int next = rows.nextShown(row + (notches < 0 ? 1 : -1), notches < 0 ? 1 : -1);
        if (next == 0 || next <= view().frozenRows)
            break;
        row = next;
    }
    scrollTo(row, scroll.column);
}

// Editing.

bool SheetGrid::isEditing() const {
    return editing_->isEditing();
}

CellEditor* SheetGrid::editor() const {
    return editing_->editor();
}

void SheetGrid::openListDropDown() {
    editing_->openList();
}

QFont SheetGrid::cellFont(xl::CellPos cell) const {
    return stylesAtZoom().style(sheet_->effectiveFormat(cell.row, cell.column)).font;
}

void SheetGrid::startEditing(CellEditor::Mode mode, const QString& text) {
    editing_->start(mode, text);
}

void SheetGrid::commitEdit(Move move) {
    if (move != Move::None)
        advance(move);
    activeCellMoved();
}

// Commands.

xl::Rect SheetGrid::selectedArea() const {
    const xl::SheetView& v = view();
    return v.selection.empty() ? xl::Rect::cell(activeCell()) : v.selection.front();
}

void SheetGrid::copySelection() {
    const xl::Rect area = selectedArea();
    xl::Range(sheet_, area).copy();
    // Other programs get the shown texts.
    context_.copiedText = cellsAsText(*sheet_, area);
    QApplication::clipboard()->setText(context_.copiedText);
    viewport()->update();
}

void SheetGrid::pasteAtSelection() {
    // Text that another program put on the clipboard since the last copy is typed in; otherwise
    // the copied cells are pasted as they are.
    const QString text = QApplication::clipboard()->text();
    const xl::Rect destination = selectedArea();
    const bool fromElsewhere = !text.isEmpty() && text != context_.copiedText;
    if (fromElsewhere ? context_.edits.pasteText(*sheet_, destination.topLeft(), text)
                      : context_.edits.pasteCopied(*sheet_, destination)) {
        extendCorner_ = destination.topLeft();
        viewport()->update();
    }
}

void SheetGrid::deleteSelection() {
    const xl::SheetView& v = view();
    std::vector<xl::Rect> areas = v.selection;
    if (areas.empty())
        areas.push_back(xl::Rect::cell(activeCell()));
    context_.edits.clearContents(*sheet_, areas);
}

void SheetGrid::undo() {
    context_.edits.undo();
}

} // namespace ui
