#include "features/drawingsettings/ShapeGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/DrawingSettingsTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

using F = PanelField;
using L = PanelList;

} // namespace

ShapeGuide::ShapeGuide(DrawingPanels& panels, int shape)
    : panels_(panels)
    , shape_(shape) {}

QString ShapeGuide::caption() const {
    switch (shape_) {
    case 0:
        return u"１．丸テーブルの設定"_s;
    case 1:
        return u"２．矩形テーブルの設定"_s;
    case 2:
        return u"３．角まるめテーブルの設定"_s;
    case 3:
        return u"４．丸長テーブルの設定"_s;
    default:
        return u"５．八角形テーブルの設定"_s;
    }
}

ShapeGuideForm ShapeGuide::activate() {
    const DrawingPanels& p = panels_;
    ShapeGuideForm form;
    // A round table's diameter is the box the drawing reads.
    form.width = p.text(roundFamily() ? F::TblChokkeiWB : F::TblWB);
    form.depth = p.text(roundFamily() ? F::TblChokkeiWB : F::TblHB);
    form.angle = p.text(F::TblRB);
    form.startX = p.text(F::CopyXorgB);
    form.startY = p.text(F::CopyYorgB);
    form.columns = p.text(F::CopyXcntB);
    form.spaceX = p.text(F::CopyXspB);
    form.rows = p.text(F::CopyYcntB);
    form.spaceY = p.text(F::CopyYspB);
    form.slope = p.text(F::DeltaYB);
    const int chairShape = p.variables().chairShape;
    form.chairShape = chairShape >= 0 && chairShape <= 4 ? chairShape : -1;
    form.chairWidth = p.text(F::ChairWB);
    form.chairDepth = p.text(F::ChairHB);
    form.total = p.text(F::TblMenB);
    form.top = form.right = form.left = form.down = u"0"_s;
    const int order = p.listIndex(L::ChairArrB);
    if (roundFamily()) {
        form.chairOrder = order >= 0 && order <= 2 ? order : -1;
        return form;
    }
    if (order >= 0 && order <= 5)
        chooseOrder(form, order);
    setTop(form, p.text(F::RectTopB));
    setDown(form, p.text(F::RectDownB));
    form.left = p.text(F::RectLeftB);
    setRight(form, p.text(F::RectRightB));
    return form;
}

void ShapeGuide::chooseOrder(ShapeGuideForm& form, int order) {
    form.chairOrder = order;
    // Both long sides take half the chairs when they differ.
    const auto split = [&] {
        looks_.topLocked = false;
        looks_.downLocked = true;
        if (form.down == form.top)
            return;
        if (const std::optional<int> total = numbers::wholeNumber16(form.total))
            setTop(form, QString::number(*numbers::wholeNumber16(*total / 2.0)));
        if (const std::optional<int> total = numbers::wholeNumber16(form.total))
            setDown(form, QString::number(*numbers::wholeNumber16(*total / 2.0)));
    };
    const auto noEnds = [&] {
        looks_.rightLocked = true;
        setRight(form, u"0"_s);
        form.left = u"0"_s;
    };
    switch (order) {
    case 0:
    case 1:
    case 2:
        split();
        looks_.rightLocked = false;
        break;
    case 3:
        split();
        noEnds();
        if (const std::optional<int> top = numbers::wholeNumber16(form.top))
            form.total = QString::number(2 * *top);
        break;
    case 4:
        looks_.topLocked = false;
        setTop(form, form.total);
        looks_.downLocked = true;
        setDown(form, u"0"_s);
        noEnds();
        break;
    case 5:
        looks_.downLocked = false;
        setDown(form, form.total);
        looks_.topLocked = true;
        setTop(form, u"0"_s);
        noEnds();
        break;
    default:
        break;
    }
}

void ShapeGuide::setTop(ShapeGuideForm& form, const QString& text) {
    if (form.top == text)
        return;
    form.top = text;
    // The rule belongs to the page's shape, as the guide was opened for it.
    if (panels_.variables().tblShpB != shape_)
        return;
    const int order = form.chairOrder;
    if (order < 0 || order > 4)
        return;
    if (order <= 3)
        form.down = form.top;
    const std::optional<int> top = numbers::wholeNumber16(form.top);
    if (!top)
        return; // a top count that is no number keeps the total, without a message
    if (order == 4) {
        form.total = QString::number(*top);
    } else if (order == 3) {
        form.total = QString::number(2 * *top);
    } else if (const std::optional<int> right = numbers::wholeNumber16(form.right)) {
        form.total = QString::number(2 * *right + 2 * *top);
    }
}

void ShapeGuide::setRight(ShapeGuideForm& form, const QString& text) {
    if (form.right == text)
        return;
    form.right = text;
    form.left = text;
    if (form.chairOrder >= 3)
        return;
    const std::optional<float> right = numbers::singleLength(form.right);
    const std::optional<float> top = numbers::singleLength(form.top);
    if (!right || !top || !numbers::wholeNumber16(form.right)) {
        processCode_ = GuideCode::NotANumber;
        if (!form.right.isEmpty())
            warnRefused(ui::joinLines({texts::kNotANumber.toString(), QString(), QString(),
                                       QString(), texts::kEnterAgain.toString()}));
        return;
    }
    form.total = QString::number(double(*top * 2 + *right * 2));
}

void ShapeGuide::setDown(ShapeGuideForm& form, const QString& text) {
    if (form.down == text)
        return;
    form.down = text;
    if (form.chairOrder != 5)
        return;
    if (form.down.isEmpty()) {
        form.total = u"0"_s;
        form.down = u"0"_s;
        return;
    }
    form.total = form.down;
}

std::optional<GuideRefusal> ShapeGuide::check(const ShapeGuideForm& f, int unit) const {
    const int size = numbers::lengthMaximum(unit);
    const int start = numbers::positionMaximum(unit);
    std::vector<GuideGroup> sizes{{u"(テーブルサイズ)"_s, {lengthValue(f.width, size)}}};
    if (!roundFamily())
        sizes.front().values.push_back(lengthValue(f.depth, size));
    if (auto refusal = checkGuide(sizes, unit))
        return refusal;
    if (auto refusal = checkAngle(f.angle, u"(回転角)"_s, u"(回転角　-360～360　)"_s))
        return refusal;
    GuideValue slope = lengthValue(f.slope, size);
    slope.signAllowed = true;
    GuideGroup chairs{u"(椅子の配置数)"_s, {}};
    if (roundFamily()) {
        chairs.values = {countValue(f.total)};
    } else {
        GuideValue top = countValue(f.top), right = countValue(f.right),
                   total = countValue(f.total);
        top.zeroAllowed = right.zeroAllowed = true;
        total.onlyZeroRefused = true;
        chairs.values = {top, right, total};
    }
    return checkGuide(
        {
            {u"(開始位置ＸorＹ)"_s, {lengthValue(f.startX, start), lengthValue(f.startY, start)}},
            {u"(テーブルの間隔)"_s, {lengthValue(f.spaceX, size), lengthValue(f.spaceY, size)}},
            {u"(複写回数)"_s, {countValue(f.columns), countValue(f.rows)}},
            {u"(傾斜⊿)"_s, {slope}},
            {u"(椅子のサイズ)"_s,
             {lengthValue(f.chairWidth, size), lengthValue(f.chairDepth, size)}},
            chairs,
        },
        unit);
}

bool ShapeGuide::decide(ShapeGuideForm& form) {
    if (const std::optional<GuideRefusal> refusal = check(form, panels_.variables().unitNo)) {
        processCode_ = refusal->code;
        warnRefused(refusal->message);
        return false;
    }
    const int order = form.chairOrder >= 0 ? form.chairOrder : panels_.listIndex(L::ChairArrB);
    // End chairs need the chairs to go round the table: refused before anything is written.
    if (!roundFamily() && *numbers::wholeNumber16(form.right) > 0 && order != 1 && order != 2) {
        form.ordersWarned = true;
        warnRefused(
            u"両サイドに椅子を並べるときは「時計回り」または「反時計回り」を選択してください。 "_s);
        return false;
    }
    writeBack(form, order);
    return true;
}

void ShapeGuide::writeBack(const ShapeGuideForm& form, int order) {
    DrawingPanels& p = panels_;
    if (roundFamily()) {
        p.setChairsPerTbl(*numbers::wholeNumber16(form.total));
        p.setText(F::TblMenB, QString::number(*numbers::wholeNumber16(form.total)));
    } else {
        // The page's per-side counts, with the page's own chairs check held.
        const int chairs =
            2 * (*numbers::wholeNumber16(form.top) + *numbers::wholeNumber16(form.right));
        p.setChairsPerTbl(chairs);
        p.setChairsRight(*numbers::wholeNumber16(form.right));
        p.setGuideParamSet(true);
        p.setText(F::RectTopB, form.top);
        p.setText(F::RectRightB, form.right);
        p.setText(F::TblMenB, QString::number(chairs));
        p.setGuideParamSet(false);
    }
    if (roundFamily()) {
        // The diameter goes where the drawing reads it, and as the table's width and depth.
        for (F field : {F::TblChokkeiWB, F::TblChokkeiHB, F::TblWB, F::TblHB})
            p.setText(field, form.width);
    } else {
        p.setText(F::TblWB, form.width);
        p.setText(F::TblHB, form.depth);
    }
    p.setText(F::TblRB, form.angle);
    p.setText(F::CopyXorgB, form.startX);
    p.setText(F::CopyYorgB, form.startY);
    p.setText(F::CopyXcntB, form.columns);
    p.setText(F::CopyXspB, form.spaceX);
    p.setText(F::CopyYcntB, form.rows);
    p.setText(F::CopyYspB, form.spaceY);
    p.setText(F::DeltaYB, form.slope);
    if (form.chairShape >= 0)
        p.setListIndex(L::ChairShpB, form.chairShape);
    p.setText(F::ChairWB, form.chairWidth);
    p.setText(F::ChairHB, form.chairDepth);
    p.setText(F::TblMenB, form.total);
    p.setListIndex(L::ChairArrB, order);
}

} // namespace drawingsettings
