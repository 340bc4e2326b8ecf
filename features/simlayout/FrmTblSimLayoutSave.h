#pragma once

#include "features/simlayout/SimulationLayout.h"
#include "ui/kit/Form.h"

namespace simlayout {

// "レイアウト設定の保存・終了": whether to make a layout-information workbook before the layout
// work ends. Each button answers and unloads the dialog; the close box answers キャンセル・戻る.
class FrmTblSimLayoutSave : public ui::Form {
    Q_OBJECT
public:
    FrmTblSimLayoutSave();
    SaveChoice choice() const { return choice_; }

protected:
    void closeBoxClicked() override;

private:
    void answer(SaveChoice choice);
    SaveChoice choice_ = SaveChoice::Back;
};

} // namespace simlayout
