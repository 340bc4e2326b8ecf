#pragma once

#include <QLabel>

namespace ui {

// A box of an arrangement grid: a locked box that shows its table's number and name and takes a
// click. The arrangement dialogs and the simulation's ranking window build their grids of it.
class GridBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui
