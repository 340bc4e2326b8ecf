#pragma once

#include "ui/kit/Form.h"

#include <vector>

class QRadioButton;

namespace tableplan {

// "ページ間の空白列の設定": how the drawing joins the grid pages, asked before a layout of
// several pages is drawn. It opens with `gapType` (1 to 3) chosen; 描画開始 writes the choice
// into it, and any other closing keeps the type it opened with.
class FrmTblMultiType : public ui::Form {
    Q_OBJECT
public:
    explicit FrmTblMultiType(int& gapType);

    void commandTblLayoutGoClicked();

protected:
    // The window has no procedure of its own for its closing: the close box closes it. It is
    // hidden as well, since the close that called here cannot close it again.
    void closeBoxClicked() override {
        unload();
        hide();
    }

private:
    int& gapType_;
    std::vector<QRadioButton*> options_; // OptionTblKankaku(1..3)
};

} // namespace tableplan
