#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Workbook;
}

// The simulation's layout design dialog FrmTblSimInfo without its window: the wizard's result
// beside the table count, the chairs per table, the arrangement type and the seat-input sheet's
// design, stored by its OK before it opens the simulation's arrangement; and the import of the
// tables and chairs of another seating-plan workbook.
namespace simlayout {

// What the wizard hands over (SimChairsBase, SimTblTotalM, SimTblTotalF, TemplateSetNo).
struct DesignInputs {
    int chairsBase = 0;
    int groomTables = 0;
    int brideTables = 0;
    int templateSet = 1;
};

// The dialog's fields as the planner sees and types them.
struct DesignFields {
    QString simChairs;  // TextSimChair
    QString simGroom;   // TextSimShinrou
    QString simBride;   // TextSimShinpu
    QString tableCount; // TextBoxTblCnt
    QString chairs;     // ComboBoxChairCnt
    QStringList chairChoices;
    bool formal = false; // OptionTblArr2 "正餐型", else OptionTblArr1 "配列型＆混合型"
    int color = 1;       // OptionDesignColor1 to 4
    bool seatNumbers = true; // OptionSeatNoOn
    int font = 1;            // OptionDesignFont1 "通常", 2 "最大"
};

// What a successful OK stored, for the arrangement and the generators.
struct DesignResult {
    int color = 1;       // SekijiColor
    int rowsPerName = 2; // SekijiGyou
    int design = 11;     // SekijiDesign: 11 to 14
    int templateSet = 1; // TemplateSetNo
    int seatNumbers = 1; // SeatNoDisp
    int openMode = 0;    // TblPlanOpenMode: 1 the formal-dinner rows
    QString groupLabel;  // BunruiLabel: "6.式場・料理他" B324
};

// The parts of the program that the design window reaches. Every build fills each of them: the
// controller refuses an empty one where it is built (std::invalid_argument).
struct DesignCollaborators {
    // The simulation's arrangement dialog and the ranking window after it, shown modally once
    // the settings are stored.
    std::function<void(const DesignResult&)> openArrangement;
    // The file-open of the layout import: the chosen seating-plan workbook, opened and checked,
    // or null when none was.
    std::function<std::shared_ptr<xl::Workbook>()> chooseLayoutSource;
};

class DesignView {
public:
    virtual ~DesignView() = default;
    virtual void refresh() = 0;                   // every field from the controller
    virtual void setCommandsEnabled(bool on) = 0; // SimInfoCmdEnabled
    virtual void closeWindow() = 0;
};

class SimDesign {
public:
    SimDesign(binding::Bindings& bindings, DesignInputs inputs, DesignCollaborators collaborators);

    void setView(DesignView* view) { view_ = view; }
    DesignFields& fields() { return fields_; }
    const DesignFields& fields() const { return fields_; }
    const DesignResult& result() const { return result_; }
    bool layoutImported() const { return layoutImported_; }
    bool closed() const { return closed_; }

    // Reads the fields from the bound edited workbook and the environment workbook.
    void load();
    // 決定: checks the fields, stores them and opens the arrangement; false when refused.
    bool ok();
    // キャンセル.
    void cancel();
    // " 既存レイアウトファイル  からの読み込み".
    void importLayout();

private:
    void warn(const QString& text) const;
    bool checkAndStore();
    void close();

    binding::Bindings& bindings_;
    DesignInputs inputs_;
    DesignCollaborators collaborators_;
    DesignView* view_ = nullptr;
    DesignFields fields_;
    DesignResult result_;
    int chairsAtLoad_ = 0;
    bool layoutImported_ = false;
    bool closed_ = false;
};

} // namespace simlayout
