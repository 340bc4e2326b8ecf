#pragma once

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/GuidePictures.h"
#include "ui/kit/Form.h"

#include <array>

class QRadioButton;

namespace drawingsettings {

// The arrangement picker of a drawing panel (FrmTblArrA for the simple set, FrmTblArrB for the
// general-purpose set): the four table arrangements as pictures; 決定 sets the panel's list, whose
// rule recounts the tables and keeps CopyArr.
class FrmTblArr : public ui::Form {
    Q_OBJECT
public:
    // `generalSet`: the picker of set B (ComboBoxCopyArrB), else of set A (ComboBoxCopyArrA).
    // `drawArrangement`, when given, draws each option's picture (from the list's index) once,
    // as the window is made; without it the pictures are numbers in text.
    FrmTblArr(DrawingPanels& panels, bool generalSet,
              const ArrangementPicture& drawArrangement = {});

    void choose(int index);      // a click on a picture or an option (0 to 3)
    void settingOkClicked();     // FrmTblSettingOk_Click (決定)
    void settingCancelClicked(); // FrmTblSettingCancel_Click
    int chosen() const;          // the selected option, −1 for none

protected:
    void showEvent(QShowEvent* event) override;

private:
    void highlight(int index);

    DrawingPanels& panels_;
    PanelList list_;
    std::array<QRadioButton*, 4> options_{};
};

} // namespace drawingsettings
