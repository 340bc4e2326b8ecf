#pragma once

#include "features/drawingsettings/SpacingGuide.h"
#include "ui/kit/Form.h"

#include <array>

class QLineEdit;

namespace drawingsettings {

// "1.席次入力用　ﾃｰﾌﾞﾙﾚｲｱｳﾄ　描画設定": the head table's size and the drawing positions of the
// seating chart, opened by the arrangement dialog's "ﾃｰﾌﾞﾙ間隔等".
class FrmTblGuideSekiji : public ui::Form {
    Q_OBJECT
public:
    FrmTblGuideSekiji(workbook::Bindings& bindings, DrawingPanels& panels, HeadTableSpacing& shared,
                      SpacingGuide::Context context);

    void settingOkClicked();     // FrmTblSettingOk_Click (決定)
    void settingCancelClicked(); // FrmTblSettingCancel_Click
    int processCode() const { return model_.processCode(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SpacingGuideForm readForm() const;

    SpacingGuide model_;
    QString centreX_; // TextBoxFrmTakasagoXorg: carried, never shown
    QLineEdit* width_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* startY_ = nullptr;
    QLineEdit* gap_ = nullptr;
    QLineEdit* startX_ = nullptr;
    QLineEdit* spaceX_ = nullptr;
    QLineEdit* spaceY_ = nullptr;
};

} // namespace drawingsettings
