#include "features/drawingsettings/HeadTableGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

using F = PanelField;
using L = PanelList;

// Half a count, a half going to the even neighbour; the text itself when it is no number.
QString half(const QString& total) {
    const std::optional<int> count = numbers::wholeNumber16(total);
    return count ? QString::number(*numbers::wholeNumber16(*count / 2.0)) : total;
}

} // namespace

HeadTableGuide::HeadTableGuide(DrawingPanels& panels)
    : panels_(panels) {}

HeadGuideForm HeadTableGuide::activate() {
    const DrawingPanels& p = panels_;
    HeadGuideForm form;
    form.headWidth = p.text(F::TakasagoW);
    form.headDepth = p.text(F::TakasagoH);
    form.total = p.text(F::TblMenA);
    form.top = form.down = u"0"_s;
    chooseShape(form, p.variables().tblShpA == 0 ? 0 : 1);
    form.diameter = p.text(F::TblChokkeiWA);
    form.width = p.text(F::TblWA);
    form.depth = p.text(F::TblHA);
    form.angle = p.text(F::TblRA);
    form.centreX = p.text(F::TakasagoXorg);
    form.centreY = p.text(F::TakasagoYorg);
    form.gap = p.text(F::TakasagoSpYA);
    form.columns = p.text(F::CopyXcntA);
    form.spaceX = p.text(F::CopyXspA);
    form.rows = p.text(F::CopyYcntA);
    form.spaceY = p.text(F::CopyYspA);
    form.chairWidth = p.text(F::ChairWB);
    form.chairDepth = p.text(F::ChairHB);
    const int order = p.listIndex(L::ChairArrA);
    if (form.shape == 1) {
        form.top = form.down = half(form.total);
        if (order >= 0 && order <= 5)
            chooseOrder(form, order);
        else
            form.order = -1;
    } else {
        form.order = order >= 0 && order <= 2 ? order : -1;
    }
    return form;
}

void HeadTableGuide::chooseShape(HeadGuideForm& form, int shape) {
    form.shape = shape;
    if (shape == 0) {
        looks_ = {false, false, true, false};
        form.top = form.down = u"0"_s;
        form.order = 0;
        return;
    }
    looks_ = {true, false, true, true};
    form.top = form.down = half(form.total);
    chooseOrder(form, 0);
}

void HeadTableGuide::chooseOrder(HeadGuideForm& form, int order) {
    form.order = order;
    if (form.shape != 1)
        return;
    const QString total = form.total;
    switch (order) {
    case 0:
    case 1:
    case 2:
    case 3:
        looks_.topLocked = false;
        looks_.downLocked = true;
        setTop(form, half(total));
        setDown(form, half(total));
        break;
    case 4:
        looks_.topLocked = false;
        looks_.downLocked = true;
        setTop(form, total);
        setDown(form, u"0"_s);
        break;
    case 5:
        looks_.topLocked = true;
        looks_.downLocked = false;
        setDown(form, total);
        setTop(form, u"0"_s);
        break;
    default:
        break;
    }
}

void HeadTableGuide::setTop(HeadGuideForm& form, const QString& text) {
    form.top = text;
    if (form.shape != 1)
        return;
    const std::optional<int> top = numbers::wholeNumber16(form.top);
    if (form.order >= 0 && form.order <= 3) {
        form.down = form.top;
        if (top)
            form.total = QString::number(2 * *top);
    } else if (form.order == 4 && top) {
        form.total = QString::number(*top);
    }
}

void HeadTableGuide::setDown(HeadGuideForm& form, const QString& text) {
    form.down = text;
    if (form.order != 5 || form.down == form.total)
        return;
    if (form.down.isEmpty()) {
        form.total = form.down = u"0"_s;
        return;
    }
    if (const std::optional<float> down = numbers::singleLength(form.down); down && *down != 0)
        form.total = form.down;
}

std::optional<GuideRefusal> HeadTableGuide::check(const HeadGuideForm& f, int unit) const {
    const int size = numbers::lengthMaximum(unit);
    const int position = numbers::positionMaximum(unit);
    std::vector<GuideGroup> before{
        {u"(高砂テーブルサイズ)"_s,
         {lengthValue(f.headWidth, size), lengthValue(f.headDepth, size)}},
        {u"(高砂中央ＸorＹ)"_s,
         {lengthValue(f.centreX, position), lengthValue(f.centreY, position)}},
        {u"(高砂との距離)"_s, {lengthValue(f.gap, position)}},
        {u"(テーブルサイズ)"_s,
         f.shape == 0
             ? std::vector<GuideValue>{lengthValue(f.diameter, size)}
             : std::vector<GuideValue>{lengthValue(f.width, size), lengthValue(f.depth, size)}},
    };
    if (auto refusal = checkGuide(before, unit))
        return refusal;
    if (auto refusal = checkAngle(f.angle, u"(回転角)"_s, u"(回転角　-360～360　)"_s))
        return refusal;
    GuideGroup chairs{u"(椅子の配置数)"_s, {}};
    if (f.shape == 0)
        chairs.values = {countValue(f.total)};
    else
        chairs.values = {countValue(f.top, true), countValue(f.total)};
    if (auto refusal = checkGuide(
            {
                {u"(テーブルの間隔)"_s, {lengthValue(f.spaceX, size), lengthValue(f.spaceY, size)}},
                {u"(列数、行数)"_s, {countValue(f.columns), countValue(f.rows)}},
                {u"(椅子のサイズ)"_s,
                 {lengthValue(f.chairWidth, size), lengthValue(f.chairDepth, size)}},
                chairs,
            },
            unit))
        return refusal;
    // A table takes as many chairs as the drawing allows, whatever the length unit.
    for (const GuideValue& value : chairs.values)
        if (*numbers::wholeNumber16(value.text) > kChairLimit)
            return GuideRefusal{GuideCode::AboveMaximum,
                                u"テーブル１卓あたり椅子は %1 脚までです。"_s.arg(kChairLimit)};
    return std::nullopt;
}

bool HeadTableGuide::decide(const HeadGuideForm& form) {
    if (const std::optional<GuideRefusal> refusal = check(form, panels_.variables().unitNo)) {
        processCode_ = refusal->code;
        ui::prompt().message({refusal->message, ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    writeBack(form);
    return true;
}

void HeadTableGuide::writeBack(const HeadGuideForm& form) {
    DrawingPanels& p = panels_;
    p.setText(F::TakasagoW, form.headWidth);
    p.setText(F::TakasagoH, form.headDepth);
    p.setText(F::TakasagoXorg, form.centreX);
    p.setText(F::TakasagoYorg, form.centreY);
    p.setText(F::TakasagoSpYA, form.gap);
    // The shape first: its rule refills the chair orders.
    p.setListIndex(L::TblShpA, form.shape);
    p.setText(F::TblChokkeiWA, form.diameter);
    p.setText(F::TblWA, form.width);
    p.setText(F::TblHA, form.depth);
    p.setText(F::TblRA, form.angle);
    p.setText(F::CopyXcntA, form.columns);
    p.setText(F::CopyXspA, form.spaceX);
    p.setText(F::CopyYcntA, form.rows);
    p.setText(F::CopyYspA, form.spaceY);
    p.setText(F::ChairWB, form.chairWidth);
    p.setText(F::ChairHB, form.chairDepth);
    p.setText(F::TblMenA, form.total);
    p.setChairsRight(0);
    if (form.shape == 1) {
        p.setText(F::RectTopA, QString::number(*numbers::wholeNumber16(form.top)));
        p.setText(F::RectRightA, u"0"_s);
    }
    const int chairs = *numbers::wholeNumber16(form.total);
    p.setChairsPerTbl(chairs);
    p.setText(F::TblMenA, QString::number(chairs));
    if (form.order >= 0)
        p.setListIndex(L::ChairArrA, form.order);
}

} // namespace drawingsettings
