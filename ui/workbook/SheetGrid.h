#pragma once

#include "ui/paint/CellStyles.h"
#include "ui/paint/SheetLayout.h"
#include "ui/paint/SheetPane.h"
#include "ui/paint/TextLayouts.h"
#include "ui/workbook/CellEditor.h"
#include "xl/drawing/Shape.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

namespace xl {
class Application;
class Worksheet;
struct SheetView;
} // namespace xl

namespace ui {

class CellEditing;
struct EditingContext;
class SheetNavigation;

// The cells of one sheet in a workbook window, drawn from the engine and worked on as in the
// application: scrolled, with frozen panes, zoom, gridlines and headings as the sheet's view
// says; cells selected with the pointer and the keys; typed into (with the input method), cleared,
// copied, pasted and undone as the user's edits; shapes picked and dragged on a sheet that lets
// the user edit them. It follows the engine: every change shows at the next turn of the event
// loop, and while the engine's screen updating is off the last picture stays.
class SheetGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SheetGrid(EditingContext& context, QWidget* parent = nullptr);
    ~SheetGrid() override;

    void setSheet(std::shared_ptr<xl::Worksheet> sheet);
    const std::shared_ptr<xl::Worksheet>& sheet() const { return sheet_; }

    // The engine changed: the sheet is read again once the event loop turns.
    void refresh();
    // Does at once what refresh() left for the event loop.
    void applyRefresh();

    // The view as the engine keeps it for the sheet.
    int zoom() const;
    // The first row and column of the scrolling pane (the window's ScrollRow and ScrollColumn).
    xl::CellPos scrollPosition() const;
    void scrollTo(int row, int column);

    // Where a cell (its merged area) is drawn in the viewport; empty when it is not shown.
    QRect cellRect(xl::CellPos cell) const;
    // The cell under a point of the viewport.
    xl::CellPos cellAt(QPoint point) const;
    // The sheet drawn as it is now, the viewport's size unless told otherwise.
    QImage render(QSize size = {});

    // Selects `area` as the window's address box goes to it, its top left cell active and in
    // sight; false where the sheet's protection keeps that cell from being selected or a cell is
    // being edited.
    bool goTo(const xl::Rect& area);

    bool isEditing() const;
    CellEditor* editor() const;
    // Opens the list of the active cell's validation (Alt+Down), when it has one.
    void openListDropDown();
    // The font a cell's text is drawn in at the view's zoom.
    QFont cellFont(xl::CellPos cell) const;
    // The lines in which a cell that wraps its text shows it (empty when it does not wrap or is
    // not shown).
    QStringList wrappedLines(xl::CellPos cell);

    // The input method's questions: where the active cell is, so that the candidate window
    // stands beside it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    // The user acted in this grid: its window becomes the active one.
    void userActivated();
    void activeCellChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The viewport laid out: the headings' bands and the panes (frozen ones first, the
    // scrolling one last).
    struct Frame {
        int headingWidth = 0;
        int headingHeight = 0;
        std::vector<SheetPane> panes;
    };
    Frame frame(QSize size) const;
    // The pane that shows (part of) `area`, the scrolling one before the frozen; null if none.
    const SheetPane* paneShowing(const Frame& f, const xl::Rect& area) const;
    double pixelsPerPoint() const;
    // The styles of the sheet's formats at the view's zoom.
    CellStyles& stylesAtZoom() const;
    const SheetPane* paneAt(const Frame& f, QPoint point) const;
    void paintFrame(QPainter& painter, QSize size);

    xl::SheetView& view() const;
    SheetNavigation navigation() const;
    bool selectable(xl::CellPos cell) const;
    xl::CellPos activeCell() const;
    void select(const xl::Rect& area, xl::CellPos active);
    void moveActive(Move move, bool extend, bool toEdge);
    void advance(Move move);
    void ensureVisible(xl::CellPos cell);
    void syncScrollBars();
    void activeCellMoved();

    // Editing.
    void startEditing(CellEditor::Mode mode, const QString& text);
    void commitEdit(Move move);
    // Hands a key or input-method event to the open editor once. An event the editor leaves
    // unhandled comes back to the grid as the editor's parent; it then goes no further down.
    void forwardToEditor(QEvent* event);

    // Commands.
    xl::Rect selectedArea() const; // the first area of the selection
    void copySelection();
    void pasteAtSelection();
    void deleteSelection();
    void undo();

    // Shapes.
    bool userMayEditShapes() const;
    QPointF sheetPoint(const SheetPane& pane, QPoint point) const;

    EditingContext& context_;
    std::shared_ptr<xl::Worksheet> sheet_;
    xl::Application* app_ = nullptr;
    int listenerId_ = 0;
    SheetLayout layout_;
    mutable CellStyles styles_; // made on first use at each zoom
    mutable TextLayouts texts_; // laid out in the fonts of styles_
    QImage fontDevice_{1, 1, QImage::Format_ARGB32_Premultiplied}; // fonts are sized for images
    QImage lastFrame_;
    bool refreshPending_ = false;

    xl::CellPos extendCorner_;
    bool selectingWithPointer_ = false;
    xl::CellPos pointerAnchor_;
    std::optional<xl::drawing::Shape> draggedShape_;
    QPointF dragLast_;

    CellEditing* editing_;
    bool forwardingToEditor_ = false;
};

} // namespace ui
