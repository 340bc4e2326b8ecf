#pragma once

#include "ui/print/PagePainter.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace xl {
class Worksheet;
}

namespace ui {

class SheetPrint;

// The pages of sheets as they print, one at a time: page n / N, the previous and next page (also
// Page Up and Page Down), the zoom, and printing (also Ctrl+P) or saving them from there. Only the
// page shown is painted, when it is shown.
class PrintPreview : public QDialog {
    Q_OBJECT
public:
    PrintPreview(std::vector<std::shared_ptr<xl::Worksheet>> sheets, QWidget* parent = nullptr);
    ~PrintPreview() override;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const { return current_; } // from 0
    void showPage(int index);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The picture of the page shown, at the zoom.
    QImage pagePicture() const;

private:
    struct Page {
        SheetPrint* print;
        int index; // within its sheet's print
    };
    void paintShown();

    std::vector<std::shared_ptr<xl::Worksheet>> sheets_;
    std::vector<std::unique_ptr<SheetPrint>> prints_;
    std::vector<std::unique_ptr<PagePainter>> painters_;
    std::vector<Page> pages_;
    int current_ = 0;
    double zoom_ = 1;
    QLabel* picture_;
    QLabel* pageNumber_;
    QPushButton* previous_;
    QPushButton* next_;
    QComboBox* zooms_;
    QScrollArea* scroll_;
};

} // namespace ui
