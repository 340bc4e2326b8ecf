#pragma once

#include "features/maintenance/ColumnWidths.h"
#include "ui/kit/Form.h"

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace maintenance {

// The column-width dialog's window, one for both targets: FrmMastSyoshikiChange on the master
// ("変更", "保存・終了", "ｷｬﾝｾﾙ") and FrmCellSyoshikiChange on the edited file ("実行", "終了").
// Three tabs hold the five width grids and the seat-input sheet's ▲▼.
class FrmSyoshikiChange : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSyoshikiChange(ColumnWidths& widths);

    // The load: the controller reads the grids, the window fills itself and shows modally. False
    // when the load failed and the window closed without showing.
    bool run();

private:
    struct RowControls {
        QLineEdit* label = nullptr;
        QLineEdit* itemName = nullptr;
        QLineEdit* width = nullptr;
        QPushButton* initial = nullptr;
    };

    QWidget* gridFrame(QWidget* parent, std::size_t grid, int columns);
    QWidget* seatSheetFrame(QWidget* parent);
    void takeBoxes();
    void refresh();
    void closeIf(bool close);

    ColumnWidths& widths_;
    std::array<std::vector<RowControls>, kWidthGrids.size()> rows_;
    QLineEdit* columnWidth_ = nullptr;
    QLineEdit* rowHeight_ = nullptr;
    QRadioButton* stepSmall_ = nullptr;
};

} // namespace maintenance
