#pragma once

#include "workbook/tables/SharedArrangement.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace xl {
class Worksheet;
}

namespace tabledesign {

// The sheets the design dialog reads and writes: of the edited workbook sheet 1,
// "6.式場・料理他" and "8.ﾃｰﾌﾞﾙ属性", of the environment workbook "環境設定".
struct DesignSheets {
    std::shared_ptr<xl::Worksheet> kihon;
    std::shared_ptr<xl::Worksheet> shikijo;
    std::shared_ptr<xl::Worksheet> tables;
    std::shared_ptr<xl::Worksheet> settings;
};

// The values of the design dialog's controls.
struct DesignForm {
    QString tableCount;       // TextBoxTblCnt
    QString chairCount;       // ComboBoxChairCnt's text
    QStringList chairChoices; // its list: "6.式場・料理他" AB4 downwards
    int color = 1;            // OptionDesignColor1..4; 0 none selected
    int rowsPerName = 1;      // OptionDesignGyou1, 2; 0 none selected
    int summaryWidth = 1;     // OptionDesignHiki1 "通常(19列)", 2 "幅広(28列)"; 0 none
    int fontPreset = 1;       // OptionDesignFont1 "初期値", 2 "最大値"
    QString dishFont;         // TextRyouriFont
    QString giftFont;         // TextHikidemonoFont
    QString quantityFont;     // TextSuryouFont
    QString titleFont;        // TextKatagakiFont
    QString columnWidth;      // TextColumnWide
    QString rowHeight;        // TextRowHight
    bool seatNumbers = false; // OptionSeatNoOn, else OptionSeatNoOff
};

// The seat-input sheet's design as the program keeps it besides the shared arrangement: what
// the layout settings dialog and the generator read.
struct DesignChoice {
    int color = 1;          // SekijiColor
    int rowsPerName = 1;    // SekijiGyou
    int design = 1;         // SekijiDesign
    int templateSet = 1;    // TemplateSetNo
    int seatNumbers = 0;    // SeatNoDisp
    int chairsPerTable = 0; // ChairsPerTbl: the main window's chairs per table
};

// The seat-input sheet's design dialog (FrmTblDesign) without its window. It works on the
// bindings its opener holds and binds nothing itself.
class SheetDesign {
public:
    SheetDesign(DesignSheets sheets, tables::SharedArrangement& shared, DesignChoice& choice);

    // Load: the form from the workbooks. A failure ends the loading without a message: the form
    // holds what was filled so far.
    DesignForm load();
    // The click of a preset option: the font and cell-size boxes filled (the title font stays).
    void applyPreset(DesignForm& form, int preset) const;
    // 決定: every box checked first, then the workbooks, the shared design and the opener's
    // sizes written. True when the window is to unload; a refused input writes nothing.
    bool decide(DesignForm& form);

private:
    DesignSheets sheets_;
    tables::SharedArrangement& shared_;
    DesignChoice& choice_;
    int chairsAtLoad_ = 0;
};

} // namespace tabledesign
