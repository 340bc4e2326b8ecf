#pragma once

#include "xl/model/Window.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QLineEdit;

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace ui {

struct EditingContext;
class SheetGrid;
class SheetTabs;
class WorkbookWindows;

// The widget of one of the engine's windows of a workbook (xl::Window): the sheet the window
// shows, with the sheet tabs and the formula bar, under the window's caption ("名前.xlsx", or
// "名前.xlsx:1" and "名前.xlsx:2" while the workbook has two), at the window's place and state in
// the workbook area. Commands change the window through the engine; the widget follows. What the
// user does in it (activating it, choosing a sheet, closing or moving it) goes to the engine.
class WorkbookWindow : public QWidget {
    Q_OBJECT
public:
    WorkbookWindow(WorkbookWindows& owner, xl::Window window, EditingContext& context);
    ~WorkbookWindow() override;

    const xl::Window& window() const { return window_; }
    std::shared_ptr<xl::Workbook> workbook() const;
    std::shared_ptr<xl::Worksheet> sheet() const;
    SheetGrid& grid() const { return *grid_; }
    SheetTabs& tabs() const { return *tabs_; }

    // Reads the engine's window again: the sheet, the caption, the place and the state.
    void sync();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // The buttons of the preview, the print dialog and the PDF file, and Ctrl+P.
    void addPrintCommands(QHBoxLayout& bar);
    QMargins frameMargins() const;
    // Places the window so that its frame covers `frame`.
    void setFrame(const QRect& frame);
    // The user moved or sized the window: the engine's window takes its new place.
    void keepPlace();
    // The window system moved or sized the window: framed since it was placed, it is placed
    // again for its frame; else the user did, and its place is kept.
    void movedBySystem();
    bool framedSincePlaced() const;
    void showActiveCell();
    // The address box's Return: the cell, block or name typed selected, on its sheet.
    void goToTypedAddress();

    WorkbookWindows& owner_;
    xl::Window window_;
    QLineEdit* nameBox_; // the address box: the active cell, and where the user goes
    QLineEdit* contents_;
    SheetGrid* grid_;
    SheetTabs* tabs_;
    bool placing_ = false;
    QMargins placedMargins_; // the frame's, when the window was last placed
};

} // namespace ui
