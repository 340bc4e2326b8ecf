#pragma once

#include "features/datesettings/HistoryBlock.h"
#include "ui/kit/Form.h"

class QLineEdit;

namespace datesettings {

// " （２-１） 変更履歴の消去" (FrmMastRirekiClear): the history commands ① to ④, the last row
// number and 終了. Its opener binds the edited workbook before and releases it after.
class FrmMastRirekiClear : public ui::Form, public HistoryBlockView {
    Q_OBJECT
public:
    explicit FrmMastRirekiClear(const binding::BoundBook& edited);

    HistoryBlock& controller() { return model_; }

    // HistoryBlockView.
    void refresh() override;
    void fileClosed() override;
    void closeWindow() override;

private:
    HistoryBlock model_;
    QLineEdit* textCurrentNo_ = nullptr;
};

} // namespace datesettings
