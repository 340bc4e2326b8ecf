#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {
class Prompt;
}
namespace binding {
class Bindings;
} // namespace binding

namespace drawingsettings {

// The design of the seat-input sheet "3.席次入力" as the program keeps it between the dialogs
// that set it and the generator that reads it.
struct SeatInputDesign {
    int color = 1; // SekijiColor: 1 ピンク, 2 水色, 3 白(罫線), 4 ｶｽﾀﾏｲｽﾞ
    int rowsPerName = 1;     // SekijiGyou: rows per name and title, 1 or 2
    int design = 1;          // SekijiDesign = rows × 10 + colour − 10
    int templateSet = 1;     // TemplateSetNo: 1 the normal font sizes, 2 the largest
    int seatNumbers = 0;     // SeatNoDisp: 1 shows the seat management numbers
    bool readingRow = false; // ExtraRowFlag: "6.式場・料理他" G322 is "ＯＮ"

    static int designCode(int rowsPerName, int color) { return rowsPerName * 10 + color - 10; }
};

// The values of the layout settings dialog's controls.
struct TableInfoForm {
    bool formalDinner = false; // OptionTblArr2 "正餐型", else OptionTblArr1 "配列型&混合型"
    QString tableCount;        // TextBoxTblCnt
    QString chairCount;        // ComboBoxChairCnt's value
    QStringList chairChoices;  // ComboBoxChairCnt's list
    int color = 1;             // OptionDesignColor1 … 4
    int rowsPerName = 1;       // OptionDesignGyou1, 2
    int giftSummaryWidth = 1; // OptionDesignHiki1 "通常（１９列）", 2 "幅広（２８列）"
    int fontSet = 1;          // OptionDesignFont1 "通常", 2 "最大" (never shown)
    bool seatNumbers = false; // OptionSeatNoOn, else OptionSeatNoOff
};

// Which arrangement dialog 決定 leads to.
enum class NextDialog {
    None,         // the input was refused or failed: the settings dialog stays for another try
    Arrangement,  // FrmTblPlan1V4
    LargeGrid,    // the large-grid arrangement dialog
    ScreenChoice, // FrmTblMax chooses between the two
};

struct Decision {
    NextDialog next = NextDialog::None;
    int openMode = 0; // TblPlanOpenMode: 1 opens the arrangement with the formal-dinner rows
};

// The seat-input layout settings (FrmTblInfo) without its window: what it shows when it is
// activated, and what 決定 checks, stores in the edited and the environment workbook and
// chooses next. The edited workbook is bound by the opener; the environment workbook is bound
// for each read and write.
class TableInfo {
public:
    struct Context {
        int applicationVersion = 14; // XlVersion; the choice of the grid does not depend on it
        int heldTableCount = 0;      // TblCount(1): the tables of the last loaded arrangement
    };

    TableInfo(binding::Bindings& bindings, SeatInputDesign& design, Context context);

    // The activation: the form's values from the workbooks. A failure releases the edited
    // workbook and gives nothing, without a message.
    std::optional<TableInfoForm> activate();

    // 決定. A refused formal-dinner choice selects 配列型&混合型 in `form`.
    Decision decide(TableInfoForm& form, ui::Prompt& prompt);

private:
    bool checkTableCount(TableInfoForm& form, ui::Prompt& prompt, bool& refused);
    bool checkChairCount(const TableInfoForm& form, ui::Prompt& prompt, bool& refused);
    void store(const TableInfoForm& form, ui::Prompt& prompt);
    Decision road(const TableInfoForm& form);

    binding::Bindings& bindings_;
    SeatInputDesign& design_;
    Context context_;
    int chairsAtActivation_ = 0;
};

} // namespace drawingsettings
