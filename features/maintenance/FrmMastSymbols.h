#pragma once

#include "features/maintenance/SymbolEditor.h"
#include "ui/kit/Form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace maintenance {

// The window of the three symbol editors: FrmMastShikijo (venues), FrmMastRyouri (dishes) and
// FrmMastHikidemono (gifts), by the editor's kind. It shows the editor's page and hands every
// click to it.
class FrmMastSymbols : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMastSymbols(SymbolEditor& editor);

    // Form_Load: the editor loads, the window fills itself and shows modally. False when the
    // load failed and the window closed without showing.
    bool run();

private:
    void fillPage();
    PageEdits pageEdits() const;
    void closeIf(bool close);

    SymbolEditor& editor_;
    std::array<QLabel*, 10> labelBefore_{};
    std::array<QLabel*, 10> labelAfter_{};
    std::array<QLineEdit*, 10> textBefore_{};
    std::array<QLineEdit*, 10> textAfter_{};
    std::array<QLineEdit*, 10> textName_{};
    QLabel* labelPage_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPlainTextEdit* textBeforeGuide_ = nullptr;
    QPlainTextEdit* textAfterGuide_ = nullptr;
    QRadioButton* autoGuideOff_ = nullptr;
    QRadioButton* autoGuideOn_ = nullptr;
};

} // namespace maintenance
