#pragma once

#include "features/tabledesign/SheetDesign.h"
#include "ui/kit/Form.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tabledesign {

// "席次入力シートデザインの変更": counts, background, rows per name, gift summary width, font
// sizes, cell sizes and the seat management No. of the seat-input sheet.
class FrmTblDesign : public ui::Form {
    Q_OBJECT
public:
    FrmTblDesign(DesignSheets sheets, tables::SharedArrangement& shared, DesignChoice& choice);

    void presetClicked(int preset); // OptionDesignFont1, 2
    void endClicked();              // CommandEnd (決定)
    void cancelClicked();           // CommandCancel
    bool decided() const { return decided_; }

private:
    void showForm(const DesignForm& form);
    DesignForm readForm() const;

    SheetDesign model_;
    DesignForm form_;
    bool loading_ = false;
    bool decided_ = false;
    QLineEdit* tableCount_ = nullptr;
    QComboBox* chairCount_ = nullptr;
    QLineEdit* chairCountCopy_ = nullptr;
    std::array<QRadioButton*, 4> colors_{};
    std::array<QRadioButton*, 2> rows_{};
    std::array<QRadioButton*, 2> widths_{};
    std::array<QRadioButton*, 2> presets_{};
    QLineEdit* dishFont_ = nullptr;
    QLineEdit* giftFont_ = nullptr;
    QLineEdit* quantityFont_ = nullptr;
    QLineEdit* titleFont_ = nullptr;
    QLineEdit* columnWidth_ = nullptr;
    QLineEdit* rowHeight_ = nullptr;
    QRadioButton* seatNoOff_ = nullptr;
    QRadioButton* seatNoOn_ = nullptr;
};

} // namespace tabledesign
