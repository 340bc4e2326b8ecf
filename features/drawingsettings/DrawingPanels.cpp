#include "features/drawingsettings/DrawingPanels.h"

#include "features/drawingsettings/DrawingSettingsTexts.h"
#include "features/drawingsettings/GuideChecks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

using F = PanelField;
using L = PanelList;

constexpr std::array<QStringView, std::size_t(PanelField::Count)> kFieldNames = {
    u"TextBoxTakasagoW",    u"TextBoxTakasagoH",      u"TextBoxTakasagoXorg",
    u"TextBoxTakasagoYorg", u"TextBoxTakasagoSpYA",   u"TextBoxTblWA",
    u"TextBoxTblHA",        u"TextBoxTblChokkeiWA",   u"TextBoxTblRA",
    u"TextBoxCopyXcntA",    u"TextBoxCopyYcntA",      u"TextBoxCopyTblcntA",
    u"TextBoxTblMenA",      u"TextBoxTakasagoChairW", u"TextBoxTakasagoChairH",
    u"TextBoxTblChokkeiHA", u"TextBoxCopyXspA",       u"TextBoxCopyYspA",
    u"TextBoxRectTopA",     u"TextBoxRectRightA",     u"TextBoxRectLeftA",
    u"TextBoxRectDownA",    u"TextBoxCopyXorgA",      u"TextBoxTblColorNoB",
    u"TextBoxTblWB",        u"TextBoxTblHB",          u"TextBoxTblChokkeiWB",
    u"TextBoxTblRB",        u"TextBoxCopyXcntB",      u"TextBoxCopyYcntB",
    u"TextBoxCopyTblcntB",  u"TextBoxCopyXorgB",      u"TextBoxCopyYorgB",
    u"TextBoxRectTopB",     u"TextBoxRectRightB",     u"TextBoxRectLeftB",
    u"TextBoxRectDownB",    u"TextBoxChairColorNoB",  u"TextBoxTblMenB",
    u"TextBoxTblChokkeiHB", u"TextBoxCopyXspB",       u"TextBoxCopyYspB",
    u"TextBoxDeltaYB",      u"TextBoxChairWB",        u"TextBoxChairHB",
    u"TextBoxTblTotal",     u"TextBoxChairTotal",     u"TextBoxEndXorg",
    u"TextBoxEndYorg",
};

constexpr std::array<QStringView, std::size_t(PanelList::Count)> kListNames = {
    u"ComboBoxTblShpA",  u"ComboBoxCopyArrA",  u"ComboBoxChairArrA", u"ComboBoxTblShpB",
    u"ComboBoxCopyArrB", u"ComboBoxChairArrB", u"ComboBoxChairShpB", u"ComboBoxUnit",
};

// The design values of the boxes, before the start fills them.
struct DesignValue {
    PanelField field;
    QStringView text;
};
constexpr DesignValue kDesignValues[] = {
    {F::CopyXcntA, u"1"},     {F::CopyYcntA, u"1"},  {F::CopyTblcntA, u"1"}, {F::TblMenA, u"10"},
    {F::RectTopA, u"4"},      {F::RectRightA, u"0"}, {F::RectLeftA, u"4"},   {F::RectDownA, u"0"},
    {F::CopyXcntB, u"1"},     {F::CopyYcntB, u"1"},  {F::CopyTblcntB, u"1"}, {F::RectTopB, u"4"},
    {F::RectRightB, u"0"},    {F::RectLeftB, u"4"},  {F::RectDownB, u"0"},   {F::TblTotal, u"999"},
    {F::ChairTotal, u"9999"},
};

// Where each default goes: DesignIni entry k into these fields (lengths in millimetres).
struct DefaultTarget {
    int entry;
    std::initializer_list<PanelField> fields;
};

bool roundClass(int shape) {
    return shape == 0 || shape == 4;
}
bool rectangularClass(int shape) {
    return shape >= 1 && shape <= 3;
}

// A length or a count as its box shows it.
QString numberText(double value) {
    return QString::number(double(float(value)), 'g', 7);
}

// The table count of a batch of X tables a row and Y rows in an arrangement; nothing where the
// count stays as it was (an arrangement not chosen, a product beyond 16 bits).
std::optional<int> batchTables(int arrangement, int x, int y) {
    const long product = long(x) * long(y);
    if (product > std::numeric_limits<qint16>::max() ||
        product < std::numeric_limits<qint16>::min())
        return std::nullopt;
    const auto floorHalf = [](int v) {
        return v >= 0 ? v / 2 : -((-v + 1) / 2);
    };
    switch (arrangement) {
    case 0:
    case 1:
        return int(product);
    case 2: // every second row, from the second, has one table less
        return int(product) - floorHalf(y);
    case 3: // every second row, from the first, has one table less
        return int(product) - floorHalf(y + 1);
    default:
        return std::nullopt;
    }
}

} // namespace

QString controlName(PanelField field) {
    return kFieldNames[std::size_t(field)].toString();
}
QString controlName(PanelList list) {
    return kListNames[std::size_t(list)].toString();
}

QStringList tableShapesA() {
    return {u"1.丸テーブル"_s, u"2.矩形テーブル"_s};
}
QStringList tableShapesB() {
    return {u"1.丸テーブル"_s, u"2.矩形テーブル"_s, u"3.角まるめテーブル"_s, u"4.丸長テーブル"_s,
            u"5.八角形テーブル"_s};
}
QStringList tableArrangements() {
    return {u"1.配列型(左→右)"_s, u"2.配列型(縦→横)"_s, u"3.正餐型(多→少)"_s, u"4.正餐型(少→多)"_s};
}
QStringList roundChairOrders() {
    return {u"1.時計回り"_s, u"2.反時計回り"_s, u"3.左右交互"_s};
}
QStringList rectangularChairOrders() {
    return {u"1.左→右"_s,    u"2.時計回り"_s, u"3.反時計回り"_s,
            u"4.上下交互"_s, u"5.上側のみ"_s, u"6.下側のみ"_s};
}
QStringList chairShapes() {
    return {u"1.台形"_s, u"2.円形"_s, u"3.角丸矩形"_s, u"4.八角形"_s, u"5.五角形"_s};
}
QStringList unitNames() {
    return {u"mm"_s, u"cm"_s, u"m"_s};
}

const std::array<PanelField, 27>& lengthFields() {
    static const std::array<PanelField, 27> fields = {
        F::TakasagoW,    F::TakasagoH,    F::TakasagoChairW, F::TakasagoChairH, F::TakasagoXorg,
        F::TakasagoYorg, F::TblWA,        F::TblHA,          F::TblChokkeiWA,   F::TblChokkeiHA,
        F::CopyXorgA,    F::TakasagoSpYA, F::CopyXspA,       F::CopyYspA,       F::TblWB,
        F::TblHB,        F::TblChokkeiWB, F::TblChokkeiHB,   F::ChairWB,        F::ChairHB,
        F::CopyXorgB,    F::CopyYorgB,    F::CopyXspB,       F::CopyYspB,       F::DeltaYB,
        F::EndXorg,      F::EndYorg,
    };
    return fields;
}

QStringList unitLabelNames() {
    QStringList names;
    for (int k = 1; k <= 11; ++k)
        names << u"LabelUnitA%1"_s.arg(k);
    for (int k = 1; k <= 11; ++k)
        names << u"LabelUnit%1"_s.arg(k);
    return names;
}

DrawingPanels::DrawingPanels() {
    for (FieldState& f : fields_)
        f.text = u"0"_s;
    for (const DesignValue& v : kDesignValues)
        mutableField(v.field).text = v.text.toString();
    mutableField(F::TblColorNoB).text.clear();
    mutableField(F::ChairColorNoB).text.clear();
    mutableField(F::EndXorg).text.clear();
    mutableField(F::EndYorg).text.clear();
    for (PanelField f : {F::RectLeftA, F::RectDownA, F::RectLeftB, F::RectDownB}) {
        mutableField(f).locked = true;
        mutableField(f).look = FieldLook::Following;
    }
    // The round layouts of both sets, as the window is designed.
    labelTblWA_ = texts::kDiameter.toString();
    labelTblHA_ = texts::kNoCaption.toString();
    labelTblW_ = texts::kDiameter.toString();
    labelTblH_ = texts::kNoCaption.toString();
    for (PanelField f : {F::TblWA, F::TblHA, F::TblWB, F::TblHB, F::RectTopB, F::RectRightB,
                         F::RectLeftB, F::RectDownB})
        show(f, false);
    lists_[index(L::TblShpA)].entries = tableShapesA();
    lists_[index(L::TblShpB)].entries = tableShapesB();
    lists_[index(L::CopyArrA)].entries = tableArrangements();
    lists_[index(L::CopyArrB)].entries = tableArrangements();
    lists_[index(L::ChairShpB)].entries = chairShapes();
    lists_[index(L::Unit)].entries = unitNames();
}

QString DrawingPanels::caption(const QString& label) const {
    if (label == u"LabelTblWA")
        return labelTblWA_;
    if (label == u"LabelTblHA")
        return labelTblHA_;
    if (label == u"LabelTblW")
        return labelTblW_;
    if (label == u"LabelTblH")
        return labelTblH_;
    if (unitLabelNames().contains(label))
        return variables_.unitName;
    return {};
}

bool DrawingPanels::pictureShown(const QString& picture) const {
    if (picture == u"ImageCircle")
        return imageCircle_;
    if (picture == u"ImageOct")
        return imageOct_;
    if (picture == u"ImageRect")
        return imageRect_;
    return false;
}

void DrawingPanels::changed() {
    for (const std::function<void()>& listener : listeners_)
        listener();
}

void DrawingPanels::setLook(PanelField f, FieldLook look) {
    FieldState& state = mutableField(f);
    state.look = look;
    state.locked = look == FieldLook::Following || look == FieldLook::Computed;
}

void DrawingPanels::setText(PanelField f, const QString& text) {
    if (field(f).text == text)
        return;
    mutableField(f).text = text;
    fieldChanged(f);
    changed();
}

void DrawingPanels::setListIndex(PanelList l, int newIndex) {
    ListState& state = lists_[index(l)];
    if (newIndex < -1 || newIndex >= int(state.entries.size()))
        newIndex = -1;
    if (state.index == newIndex)
        return;
    const int previous = state.index;
    state.index = newIndex;
    if (l == L::TblShpB)
        shapeB(variables_.tblShpB);
    else if (l == L::Unit)
        unitSwitched(previous);
    else
        listChanged(l);
    changed();
}

void DrawingPanels::fillList(PanelList l, const QStringList& entries) {
    // Emptying a list with a selection is a change of its selection.
    setListIndex(l, -1);
    lists_[index(l)].entries = entries;
}

void DrawingPanels::setDrawnTotals(int tables, int chairs) {
    setText(F::TblTotal, QString::number(tables));
    setText(F::ChairTotal, QString::number(chairs));
}

void DrawingPanels::fieldChanged(PanelField f) {
    switch (f) {
    case F::CopyXcntA:
    case F::CopyYcntA:
        if (!text(f).isEmpty())
            tableCount(false, false);
        break;
    case F::CopyXcntB:
    case F::CopyYcntB:
        if (!text(f).isEmpty())
            tableCount(true, false);
        break;
    case F::TblMenA:
    case F::TblMenB:
        chairsPerTable(f);
        break;
    case F::RectTopB:
        topB();
        break;
    case F::RectRightB:
        rightB();
        break;
    case F::RectDownB:
        if (variables_.chairArrB == 5)
            setText(F::TblMenB, text(F::RectDownB));
        break;
    default:
        break;
    }
}

void DrawingPanels::listChanged(PanelList l) {
    switch (l) {
    case L::CopyArrA:
    case L::CopyArrB:
        tableCount(l == L::CopyArrB, true);
        break;
    case L::TblShpA:
        shapeA();
        break;
    case L::ChairArrA:
        chairOrderA();
        break;
    case L::ChairArrB:
        chairOrderB();
        break;
    case L::ChairShpB:
        variables_.chairShape = listIndex(l);
        break;
    default:
        break;
    }
}

// The table count from the copy counts, on a change of a count or of the arrangement.
void DrawingPanels::tableCount(bool setB, bool fromArrangement) {
    const PanelField columns = setB ? F::CopyXcntB : F::CopyXcntA;
    const PanelField rows = setB ? F::CopyYcntB : F::CopyYcntA;
    const PanelList arrangement = setB ? L::CopyArrB : L::CopyArrA;
    int x = 0, y = 0;
    if (!fromArrangement || !text(rows).isEmpty()) {
        x = numbers::wholeNumber16(text(columns)).value_or(0);
        y = numbers::wholeNumber16(text(rows)).value_or(0);
    }
    if (const std::optional<int> count = batchTables(listIndex(arrangement), x, y))
        setText(setB ? F::CopyTblcntB : F::CopyTblcntA, QString::number(*count));
    if (!fromArrangement)
        return;
    if (setB) {
        // The incline step belongs to the row-by-row arrangement only.
        if (listIndex(arrangement) != 0) {
            setText(F::DeltaYB, u"0"_s);
            show(F::DeltaYB, false);
        } else {
            show(F::DeltaYB, true);
        }
    }
    variables_.copyArr = listIndex(arrangement);
}

void DrawingPanels::chairsPerTable(PanelField f) {
    if (f == F::TblMenB && variables_.guideParamSet)
        return;
    const std::optional<float> value = numbers::singleLength(text(f));
    const std::optional<int> chairs = numbers::wholeNumber16(text(f));
    if (!value || *value <= 0 || !chairs) {
        warnRefused(texts::kChairsAtLeastOne.toString());
        return;
    }
    variables_.chairsPerTbl = *chairs;
}

void DrawingPanels::shapeA() {
    const int shape = listIndex(L::TblShpA);
    if (roundClass(shape)) {
        labelTblWA_ = texts::kDiameter.toString();
        labelTblHA_ = texts::kNoCaption.toString();
        show(F::TblChokkeiWA, true);
        show(F::TblWA, false); // the diameter stands over the width
        setText(F::TblChokkeiHA, text(F::TblChokkeiWA));
        show(F::TblHA, false);
        fillList(L::ChairArrA, roundChairOrders());
    } else {
        labelTblWA_ = texts::kWidth.toString();
        labelTblHA_ = texts::kDepth.toString();
        show(F::TblChokkeiWA, false);
        show(F::TblWA, true);
        show(F::TblHA, true);
        fillList(L::ChairArrA, rectangularChairOrders());
    }
    setListIndex(L::ChairArrA, 0);
    variables_.chairArrA = listIndex(L::ChairArrA);
    variables_.tblShpA = shape;
}

void DrawingPanels::chairOrderA() {
    const int order = listIndex(L::ChairArrA);
    // A rectangular table has chairs at its ends only when the chairs go round it.
    if (rectangularClass(listIndex(L::TblShpA)) && order != 1 && order != 2)
        variables_.chairsRight = 0;
    variables_.chairArrA = order;
}

void DrawingPanels::shapeBFailed(bool perSideCounts) {
    warnRefused(ui::joinLines({texts::kNotANumber.toString(), QString(),
                               perSideCounts ? texts::kPerSideCounts.toString() : QString(),
                               QString(), texts::kEnterAgain.toString()}));
    variables_.chairArrB = listIndex(L::ChairArrB);
    variables_.tblShpB = listIndex(L::TblShpB);
}

void DrawingPanels::shapeB(int previous) {
    const int shape = listIndex(L::TblShpB);
    const auto takeIndices = [&] {
        variables_.chairArrB = listIndex(L::ChairArrB);
        variables_.tblShpB = shape;
    };
    if (!text(F::CopyYcntB).isEmpty() && (!numbers::wholeNumber16(text(F::CopyXcntB)) ||
                                          !numbers::wholeNumber16(text(F::CopyYcntB))))
        return shapeBFailed(false);
    const auto pictures = [&] {
        imageCircle_ = shape == 0;
        imageOct_ = shape == 4;
    };
    if (roundClass(shape)) {
        setLook(F::TblMenB, FieldLook::Entry);
        if (!roundClass(previous)) {
            labelTblW_ = texts::kDiameter.toString();
            labelTblH_ = texts::kNoCaption.toString();
            variables_.chairsRight = 0;
            const std::optional<int> chairs = numbers::wholeNumber16(text(F::TblMenB));
            if (!chairs)
                return shapeBFailed(false);
            variables_.chairsPerTbl = *chairs;
            show(F::TblChokkeiWB, true);
            setText(F::TblChokkeiHB, text(F::TblChokkeiWB));
            show(F::TblWB, false);
            show(F::TblHB, false);
            fillList(L::ChairArrB, roundChairOrders());
            pictures();
            imageRect_ = false;
            for (PanelField f : {F::RectTopB, F::RectRightB, F::RectLeftB, F::RectDownB})
                show(f, false);
            takeIndices();
            setListIndex(L::ChairArrB, 0);
        } else {
            pictures();
        }
    } else if (rectangularClass(shape) && roundClass(previous)) {
        labelTblW_ = texts::kWidth.toString();
        labelTblH_ = texts::kDepth.toString();
        show(F::TblChokkeiWB, false);
        show(F::TblWB, true);
        show(F::TblHB, true);
        fillList(L::ChairArrB, rectangularChairOrders());
        imageRect_ = true;
        imageCircle_ = imageOct_ = false;
        for (PanelField f : {F::RectTopB, F::RectRightB, F::RectLeftB, F::RectDownB})
            show(f, true);
        setLook(F::TblMenB, FieldLook::Computed);
        setText(F::RectDownB, text(F::RectTopB));
        setText(F::RectLeftB, text(F::RectRightB));
        const std::optional<int> right = numbers::wholeNumber16(text(F::RectRightB));
        const std::optional<int> top = numbers::wholeNumber16(text(F::RectTopB));
        if (!right || !top)
            return shapeBFailed(true);
        if (*right < 0 || *top < 0) {
            warnRefused(ui::joinLines(
                {texts::kNotPositive.toString(), QString(), texts::kPerSideCounts.toString()}));
            return takeIndices();
        }
        setText(F::TblMenB, QString::number(2 * *right + 2 * *top));
        if (variables_.chairsRight == 0) {
            takeIndices();
            setListIndex(L::ChairArrB, 0);
        }
    }
    takeIndices();
}

void DrawingPanels::chairOrderB() {
    const int order = listIndex(L::ChairArrB);
    variables_.chairArrB = order;
    if (!rectangularClass(variables_.tblShpB))
        return;
    const auto chairs = [&] {
        return numbers::wholeNumber16(text(F::TblMenB));
    };
    // Both long sides take half the chairs when they differ.
    const auto split = [&] {
        if (text(F::RectDownB) == text(F::RectTopB))
            return;
        const std::optional<int> total = chairs();
        if (!total)
            return;
        const QString half = QString::number(*numbers::wholeNumber16(*total / 2.0));
        setText(F::RectTopB, half);
        setText(F::RectDownB, half);
    };
    const auto sidesOff = [&] {
        setLook(F::RectRightB, FieldLook::Following);
        setText(F::RectRightB, u"0"_s);
        setText(F::RectLeftB, u"0"_s);
    };
    switch (order) {
    case 0:
    case 1:
    case 2:
        setLook(F::RectTopB, FieldLook::Entry);
        setLook(F::RectDownB, FieldLook::Following);
        setLook(F::RectRightB, FieldLook::Entry);
        split();
        break;
    case 3:
        setLook(F::RectTopB, FieldLook::Entry);
        setLook(F::RectDownB, FieldLook::Following);
        sidesOff();
        split();
        if (const std::optional<int> top = numbers::wholeNumber16(text(F::RectTopB)))
            setText(F::TblMenB, QString::number(2 * *top));
        break;
    case 4: {
        const QString total = text(F::TblMenB);
        setLook(F::RectTopB, FieldLook::Entry);
        setText(F::RectTopB, total);
        setLook(F::RectDownB, FieldLook::Following);
        setText(F::RectDownB, u"0"_s);
        sidesOff();
        break;
    }
    case 5: {
        const QString total = text(F::TblMenB);
        setLook(F::RectTopB, FieldLook::Following);
        setText(F::RectTopB, u"0"_s);
        setLook(F::RectDownB, FieldLook::Entry);
        setText(F::RectDownB, total);
        sidesOff();
        break;
    }
    default:
        break;
    }
}

void DrawingPanels::topB() {
    const int order = variables_.chairArrB;
    if (order < 0 || order > 4)
        return;
    if (order <= 3)
        setText(F::RectDownB, text(F::RectTopB));
    const std::optional<int> top = numbers::wholeNumber16(text(F::RectTopB));
    if (!top)
        return; // a top count that is no number ends the rule without a message
    if (order == 4) {
        setText(F::TblMenB, QString::number(*top));
        return;
    }
    if (order == 3) {
        setText(F::TblMenB, QString::number(2 * *top));
        return;
    }
    if (const std::optional<int> right = numbers::wholeNumber16(text(F::RectRightB)))
        setText(F::TblMenB, QString::number(2 * *right + 2 * *top));
}

void DrawingPanels::rightB() {
    setText(F::RectLeftB, text(F::RectRightB));
    if (variables_.chairArrB > 2)
        return;
    const std::optional<int> right = numbers::wholeNumber16(text(F::RectRightB));
    const std::optional<int> top = numbers::wholeNumber16(text(F::RectTopB));
    if (!right || !top) {
        if (!text(F::RectRightB).isEmpty())
            warnRefused(ui::joinLines({texts::kNotANumber.toString(), QString(), QString(),
                                       QString(), texts::kEnterAgain.toString()}));
        return;
    }
    setText(F::TblMenB, QString::number(2 * *right + 2 * *top));
    variables_.chairsRight = *right;
}

// Every length converted from the unit in force to the one chosen, rounded to its precision.
// A list without a selection converts nothing and keeps the unit in force, so that the next
// choice converts from the unit the boxes are in; a box that holds no number stays as it is.
void DrawingPanels::unitSwitched(int /*previous*/) {
    const int chosen = listIndex(L::Unit);
    if (!numbers::millimetresPerUnit(chosen))
        return;
    const int from = variables_.unitNo;
    variables_.unitName = numbers::unitName(chosen);
    for (PanelField f : lengthFields()) {
        const std::optional<float> value = numbers::singleLength(text(f));
        if (!value)
            continue;
        setText(f, numberText(numbers::roundToUnitPrecision(
                       numbers::convertLength(*value, from, chosen), chosen)));
    }
    variables_.unitNo = chosen;
}

void DrawingPanels::fillFromDefaults(const DesignDefaults& d) {
    const DefaultTarget targets[] = {
        {1, {F::TblMenA, F::TblMenB}},
        {3, {F::TakasagoW}},
        {4, {F::TakasagoH}},
        {5, {F::TakasagoXorg}},
        {6, {F::TakasagoYorg}},
        {7, {F::TakasagoSpYA}},
        {8, {F::CopyXorgA, F::CopyXorgB}},
        {9, {F::CopyYorgB}},
        {10, {F::TblChokkeiWA, F::TblChokkeiHA, F::TblChokkeiWB, F::TblChokkeiHB}},
        {11, {F::TblWA, F::TblWB}},
        {12, {F::TblHA, F::TblHB}},
        {14, {F::CopyXcntA, F::CopyXcntB}},
        {15, {F::CopyYcntA, F::CopyYcntB}},
        {16, {F::CopyXspA, F::CopyXspB}},
        {17, {F::CopyYspA, F::CopyYspB}},
        {18, {F::TakasagoChairW, F::ChairWB}},
        {19, {F::TakasagoChairH, F::ChairHB}},
    };
    for (const DefaultTarget& target : targets)
        for (PanelField f : target.fields)
            setText(f, QString::number(d[std::size_t(target.entry)]));
}

void DrawingPanels::start(const DesignDefaults& defaults, int tableColor, int chairColor,
                          int tablesDrawn, int chairsDrawn) {
    setListIndex(L::TblShpA, 0);
    setListIndex(L::CopyArrA, 0);
    fillFromDefaults(defaults);
    if (const std::optional<int> chairs = numbers::wholeNumber16(text(F::TblMenA)))
        variables_.chairsPerTbl = *chairs;
    setListIndex(L::ChairArrA, 0);
    setListIndex(L::TblShpB, 0);
    setText(F::TblColorNoB, QString::number(tableColor));
    setText(F::TblRB, u"0"_s);
    setListIndex(L::CopyArrB, 0);
    setText(F::DeltaYB, u"0"_s);
    setListIndex(L::ChairShpB, 0);
    setText(F::ChairColorNoB, QString::number(chairColor));
    if (const std::optional<int> chairs = numbers::wholeNumber16(text(F::TblMenB)))
        variables_.chairsPerTbl = *chairs;
    if (list(L::ChairArrB).entries.isEmpty())
        lists_[index(L::ChairArrB)].entries = roundChairOrders();
    setListIndex(L::ChairArrB, 0);
    setDrawnTotals(tablesDrawn, chairsDrawn);
    setListIndex(L::Unit, 0);
    variables_.unitNo = 0;
    setListIndex(L::Unit, defaults[2] - 1);
}

void DrawingPanels::loadDefaults(const DesignDefaults& defaults) {
    setListIndex(L::Unit, 0);
    fillFromDefaults(defaults);
    setListIndex(L::Unit, defaults[2] - 1);
}

} // namespace drawingsettings
