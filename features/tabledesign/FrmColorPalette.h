#pragma once

#include "features/tabledesign/ColorPalette.h"
#include "ui/kit/Form.h"

#include <optional>

class QLineEdit;

namespace tabledesign {

// "ColorNo": the 30 numbered colours; a swatch or a typed number chooses one. One window serves
// the table colour (FrmTblColor) and the chair colour (FrmChairColor).
class FrmColorPalette : public ui::Form {
    Q_OBJECT
public:
    explicit FrmColorPalette(ColorPalette palette);

    void swatchClicked(int n); // LabelCol(n)
    void changeClicked();      // Command1 (変更)
    void cancelClicked();      // Command2 (ｷｬﾝｾﾙ)
    // The number 変更 passed on; nothing after ｷｬﾝｾﾙ.
    std::optional<QString> chosen() const { return chosen_; }

private:
    ColorPalette palette_;
    QLineEdit* number_ = nullptr;
    std::optional<QString> chosen_;
};

} // namespace tabledesign
