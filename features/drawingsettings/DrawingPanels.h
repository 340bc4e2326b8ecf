#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The main window's two drawing panels as one parameter model: the simple set A (the head table
// and the guest tables of the seating chart) and the general-purpose set B, every field as the
// text its box holds, every list with its entries and selection, and the drawing variables that
// the panels' change rules keep. The rules run in cascades, as the panels' change events do, also
// when code sets a value; the guide dialogs, the pickers, the unit switch and the drawing read and
// write the fields through this model.
namespace drawingsettings {

// The text boxes of both panels and of the results row, by their control names.
enum class PanelField {
    // Set A: the head table and the guest tables.
    TakasagoW,
    TakasagoH,
    TakasagoXorg,
    TakasagoYorg,
    TakasagoSpYA,
    TblWA,
    TblHA,
    TblChokkeiWA,
    TblRA,
    CopyXcntA,
    CopyYcntA,
    CopyTblcntA,
    TblMenA,
    TakasagoChairW,
    TakasagoChairH,
    TblChokkeiHA,
    CopyXspA,
    CopyYspA,
    RectTopA,
    RectRightA,
    RectLeftA,
    RectDownA,
    CopyXorgA,
    // Set B: the general-purpose batch.
    TblColorNoB,
    TblWB,
    TblHB,
    TblChokkeiWB,
    TblRB,
    CopyXcntB,
    CopyYcntB,
    CopyTblcntB,
    CopyXorgB,
    CopyYorgB,
    RectTopB,
    RectRightB,
    RectLeftB,
    RectDownB,
    ChairColorNoB,
    TblMenB,
    TblChokkeiHB,
    CopyXspB,
    CopyYspB,
    DeltaYB,
    ChairWB,
    ChairHB,
    // The results of the drawing.
    TblTotal,
    ChairTotal,
    EndXorg,
    EndYorg,
    Count
};

// The drop-down lists of both panels and the unit list.
enum class PanelList {
    TblShpA,
    CopyArrA,
    ChairArrA,
    TblShpB,
    CopyArrB,
    ChairArrB,
    ChairShpB,
    Unit,
    Count
};

// "TextBoxTakasagoW", "ComboBoxTblShpA", … as the window names its controls.
QString controlName(PanelField field);
QString controlName(PanelList list);

// How a box shows whether the user types into it.
enum class FieldLook {
    Plain,     // as designed
    Entry,     // typed: unlocked, light yellow
    Following, // follows another box: locked, light blue
    Computed,  // computed from the per-side counts: locked, in the active-border colour
};

struct FieldState {
    QString text;
    bool visible = true;
    bool locked = false;
    FieldLook look = FieldLook::Plain;
};

struct ListState {
    QStringList entries;
    int index = -1; // the selected entry, -1 for none
};

// The drawing variables that the panels' rules write and the drawing reads.
struct DrawingVariables {
    int tblShpA = 0;            // TblShpA: 0 round, 1 rectangular
    int tblShpB = 0;            // TblShpB: 0 to 4, the shape list's index; selects the guide dialog
    int copyArr = 0;            // CopyArr: the index of the arrangement list changed last
    int chairShape = 0;         // ChairShape
    int chairArrA = 0;          // ChairArrA
    int chairArrB = 0;          // ChairArrB
    int chairsPerTbl = 0;       // ChairsPerTbl
    int chairsRight = 0;        // ChairsRight
    bool guideParamSet = false; // flgGuideParamSet: a rectangular guide writes set B
    int unitNo = 0;             // UnitNo
    QString unitName = QStringLiteral("mm"); // UnitName
};

// The 20 drawing defaults in millimetres (DesignIni 1 to 20; entry 0 unused).
using DesignDefaults = std::array<int, 21>;

// The lists' entries.
QStringList tableShapesA();
QStringList tableShapesB();
QStringList tableArrangements();
QStringList roundChairOrders();
QStringList rectangularChairOrders();
QStringList chairShapes();
QStringList unitNames();

// The 27 length fields that the unit switch converts, in the order it converts them.
const std::array<PanelField, 27>& lengthFields();
// The 22 unit labels that show the unit's name: LabelUnitA1 … A11 and LabelUnit1 … 11.
QStringList unitLabelNames();

class DrawingPanels {
public:
    // The panels as designed, before the window's start fills them.
    DrawingPanels();

    // The start of the main window: the panels filled in their order from the defaults, the
    // colour numbers and the drawn totals, the unit last (mm first, then DesignIni 2 − 1).
    void start(const DesignDefaults& defaults, int tableColor, int chairColor, int tablesDrawn,
               int chairsDrawn);
    // A selected workbook's stored defaults (ParamIniRead): the unit to mm, the fields from the
    // defaults, then the stored unit, which rescales them.
    void loadDefaults(const DesignDefaults& defaults);

    const FieldState& field(PanelField field) const { return fields_[index(field)]; }
    QString text(PanelField f) const { return field(f).text; }
    const ListState& list(PanelList list) const { return lists_[index(list)]; }
    int listIndex(PanelList l) const { return list(l).index; }
    const DrawingVariables& variables() const { return variables_; }
    // The labels whose captions the rules change: LabelTblWA, LabelTblHA, LabelTblW, LabelTblH.
    QString caption(const QString& label) const;
    // The sketches ImageCircle, ImageOct, ImageRect.
    bool pictureShown(const QString& picture) const;

    // A field or a list set as the user or code sets it: when the value changes, its change
    // rule runs and, through the fields it sets, the rules after it.
    void setText(PanelField field, const QString& text);
    void setListIndex(PanelList list, int index);
    // ChairsPerTbl and ChairsRight, as the guide dialogs set them before they write the boxes.
    void setChairsPerTbl(int chairs) { variables_.chairsPerTbl = chairs; }
    void setChairsRight(int chairs) { variables_.chairsRight = chairs; }
    // CopyArr, as the arrangement pickers set it before they set the list.
    void setCopyArr(int index) { variables_.copyArr = index; }
    // flgGuideParamSet, held while a rectangular guide writes set B.
    void setGuideParamSet(bool held) { variables_.guideParamSet = held; }
    // The drawing's results: the totals and the end position of the last batch.
    void setDrawnTotals(int tables, int chairs);

    // Runs after every change of a field, a list or a caption; a listener stays for the model's
    // life, so one that may end first checks that its object still exists.
    void onChanged(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    static constexpr std::size_t index(PanelField f) { return std::size_t(f); }
    static constexpr std::size_t index(PanelList l) { return std::size_t(l); }
    FieldState& mutableField(PanelField f) { return fields_[index(f)]; }
    void show(PanelField f, bool visible) { mutableField(f).visible = visible; }
    void setLook(PanelField f, FieldLook look);
    void fillList(PanelList list, const QStringList& entries);
    void changed();

    // The change rules.
    void fieldChanged(PanelField field);
    void listChanged(PanelList list);
    void tableCount(bool setB, bool fromArrangement);
    void chairsPerTable(PanelField field);
    void shapeA();
    void chairOrderA();
    void shapeB(int previous);
    void shapeBFailed(bool perSideCounts);
    void chairOrderB();
    void topB();
    void rightB();
    void unitSwitched(int previous);

    void fillFromDefaults(const DesignDefaults& defaults);

    std::array<FieldState, std::size_t(PanelField::Count)> fields_;
    std::array<ListState, std::size_t(PanelList::Count)> lists_;
    DrawingVariables variables_;
    QString labelTblWA_, labelTblHA_, labelTblW_, labelTblH_;
    bool imageCircle_ = true, imageOct_ = false, imageRect_ = false;
    std::vector<std::function<void()>> listeners_;
};

} // namespace drawingsettings
