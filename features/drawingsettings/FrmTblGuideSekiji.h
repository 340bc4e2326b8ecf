#pragma once

#include "features/drawingsettings/SpacingGuide.h"
#include "ui/kit/Form.h"

#include <array>
#include <functional>
#include <optional>

class QLineEdit;

namespace drawingsettings {

enum class GuidePalette { Table, Chair };
// Opens the table or chair colour palette, which also sets the general-purpose page's colour
// number; the number chosen, none when cancelled.
using PaletteOpener = std::function<std::optional<int>(GuidePalette)>;

// "1.席次入力用　ﾃｰﾌﾞﾙﾚｲｱｳﾄ　描画設定": the head table's size and the drawing positions of the
// seating chart, opened by the arrangement dialog's "ﾃｰﾌﾞﾙ間隔等".
class FrmTblGuideSekiji : public ui::Form {
    Q_OBJECT
public:
    // Without `openPalette` the palette buttons stay off.
    FrmTblGuideSekiji(binding::Bindings& bindings, DrawingPanels& panels, HeadTableSpacing& shared,
                      SpacingGuide::Context context, PaletteOpener openPalette = {});

    void settingOkClicked();                    // FrmTblSettingOk_Click (決定)
    void settingCancelClicked();                // FrmTblSettingCancel_Click
    void cmdColorClicked(GuidePalette palette); // FrmCmdTblColor_Click, FrmCmdChairColor_Click
    int processCode() const { return model_.processCode(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SpacingGuideForm readForm() const;

    SpacingGuide model_;
    DrawingPanels& panels_;
    PaletteOpener openPalette_;
    QString centreX_; // TextBoxFrmTakasagoXorg: carried, never shown
    QLineEdit* width_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* startY_ = nullptr;
    QLineEdit* gap_ = nullptr;
    QLineEdit* startX_ = nullptr;
    QLineEdit* spaceX_ = nullptr;
    QLineEdit* spaceY_ = nullptr;
    QLineEdit* tableColor_ = nullptr; // TextBoxFrmTblColorNo
    QLineEdit* chairColor_ = nullptr; // TextBoxFrmChairColorNo
};

} // namespace drawingsettings
