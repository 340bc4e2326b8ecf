#include "app/wiring/PanelPages.h"

#include "workbook/numbers/PanelNumbers.h"

#include <algorithm>

namespace app::wiring {
namespace {

using drawingsettings::DrawingPanels;
using F = drawingsettings::PanelField;
using L = drawingsettings::PanelList;

struct Reader {
    const DrawingPanels& panels;
    void length(F field, float& value) const {
        if (const auto number = numbers::singleLength(panels.text(field)))
            value = *number;
    }
    void count(F field, int& value) const {
        if (const auto number = numbers::wholeNumber16(panels.text(field)))
            value = *number;
    }
    int list(L l, int fallback) const {
        const int index = panels.listIndex(l);
        return index >= 0 ? index : fallback;
    }
};

// The boxes of the simple set that hold lengths, beside the page's values.
constexpr std::pair<F, float layout::SimplePage::*> kSimpleLengths[] = {
    {F::TblChokkeiWA, &layout::SimplePage::diameter},
    {F::TblWA, &layout::SimplePage::width},
    {F::TblHA, &layout::SimplePage::depth},
    {F::TblRA, &layout::SimplePage::angle},
    {F::CopyXorgA, &layout::SimplePage::startX},
    {F::CopyXspA, &layout::SimplePage::columnPitch},
    {F::CopyYspA, &layout::SimplePage::rowPitch},
    {F::TakasagoW, &layout::SimplePage::headWidth},
    {F::TakasagoH, &layout::SimplePage::headDepth},
    {F::TakasagoChairW, &layout::SimplePage::headChairWidth},
    {F::TakasagoChairH, &layout::SimplePage::headChairDepth},
    {F::TakasagoXorg, &layout::SimplePage::headCentreX},
    {F::TakasagoYorg, &layout::SimplePage::headCentreY},
    {F::TakasagoSpYA, &layout::SimplePage::headGap},
};

constexpr std::pair<F, float layout::GeneralPage::*> kGeneralLengths[] = {
    {F::TblChokkeiWB, &layout::GeneralPage::diameter},
    {F::TblWB, &layout::GeneralPage::width},
    {F::TblHB, &layout::GeneralPage::depth},
    {F::TblRB, &layout::GeneralPage::angle},
    {F::CopyXorgB, &layout::GeneralPage::startX},
    {F::CopyYorgB, &layout::GeneralPage::startY},
    {F::CopyXspB, &layout::GeneralPage::columnPitch},
    {F::CopyYspB, &layout::GeneralPage::rowPitch},
    {F::DeltaYB, &layout::GeneralPage::slope},
    {F::ChairWB, &layout::GeneralPage::chairWidth},
    {F::ChairHB, &layout::GeneralPage::chairDepth},
};

} // namespace

layout::SimplePageEntries simplePageEntries(const DrawingPanels& p) {
    layout::SimplePageEntries e;
    e.chairs = p.text(F::TblMenA);
    e.sideChairs = p.text(F::RectTopA);
    e.endChairs = p.text(F::RectRightA);
    e.tables = p.text(F::CopyTblcntA);
    e.shapeList = p.listIndex(L::TblShpA);
    e.orderList = p.listIndex(L::ChairArrA);
    e.headWidth = p.text(F::TakasagoW);
    e.headDepth = p.text(F::TakasagoH);
    e.headChairWidth = p.text(F::TakasagoChairW);
    e.headChairDepth = p.text(F::TakasagoChairH);
    e.headCentreX = p.text(F::TakasagoXorg);
    e.headCentreY = p.text(F::TakasagoYorg);
    e.width = p.text(F::TblWA);
    e.depth = p.text(F::TblHA);
    e.diameter = p.text(F::TblChokkeiWA);
    e.headGap = p.text(F::TakasagoSpYA);
    e.angle = p.text(F::TblRA);
    e.columnPitch = p.text(F::CopyXspA);
    e.rowPitch = p.text(F::CopyYspA);
    e.columns = p.text(F::CopyXcntA);
    e.rows = p.text(F::CopyYcntA);
    return e;
}

layout::GeneralPageEntries generalPageEntries(const DrawingPanels& p) {
    layout::GeneralPageEntries e;
    e.chairs = p.text(F::TblMenB);
    e.sideChairs = p.text(F::RectTopB);
    e.endChairs = p.text(F::RectRightB);
    e.tables = p.text(F::CopyTblcntB);
    e.shapeList = p.listIndex(L::TblShpB);
    e.orderList = p.listIndex(L::ChairArrB);
    e.diameterWidth = p.text(F::TblChokkeiWB);
    e.diameterDepth = p.text(F::TblChokkeiHB);
    e.width = p.text(F::TblWB);
    e.depth = p.text(F::TblHB);
    e.angle = p.text(F::TblRB);
    e.startX = p.text(F::CopyXorgB);
    e.startY = p.text(F::CopyYorgB);
    e.columnPitch = p.text(F::CopyXspB);
    e.rowPitch = p.text(F::CopyYspB);
    e.columns = p.text(F::CopyXcntB);
    e.rows = p.text(F::CopyYcntB);
    e.chairWidth = p.text(F::ChairWB);
    e.chairDepth = p.text(F::ChairHB);
    return e;
}

layout::DrawingPages pagesOf(const DrawingPanels& panels, const layout::DrawingPages& previous) {
    const Reader r{panels};
    layout::DrawingPages pages = previous;
    pages.unit = layout::unitAt(panels.variables().unitNo).value_or(previous.unit);
    layout::SimplePage& a = pages.simple;
    for (const auto& [field, value] : kSimpleLengths)
        r.length(field, a.*value);
    r.count(F::TblMenA, a.chairsPerTable);
    r.count(F::CopyXcntA, a.columns);
    r.count(F::CopyYcntA, a.rows);
    r.count(F::CopyTblcntA, a.tables);
    a.shape =
        r.list(L::TblShpA, 0) == 0 ? layout::TableShape::Round : layout::TableShape::Rectangle;
    a.chairOrder = r.list(L::ChairArrA, 0);
    a.placement = layout::Placement(std::clamp(r.list(L::CopyArrA, 0), 0, 3));

    layout::GeneralPage& b = pages.general;
    for (const auto& [field, value] : kGeneralLengths)
        r.length(field, b.*value);
    r.count(F::TblMenB, b.chairsPerTable);
    r.count(F::RectTopB, b.sideChairs);
    r.count(F::RectRightB, b.endChairs);
    r.count(F::CopyXcntB, b.columns);
    r.count(F::CopyYcntB, b.rows);
    r.count(F::CopyTblcntB, b.tables);
    r.count(F::TblColorNoB, b.tableColor);
    r.count(F::ChairColorNoB, b.chairColor);
    b.shape = layout::TableShape(std::clamp(r.list(L::TblShpB, 0), 0, 4));
    b.chairOrder = r.list(L::ChairArrB, 0);
    b.placement = layout::Placement(std::clamp(r.list(L::CopyArrB, 0), 0, 3));
    b.chairShape = layout::ChairShape(std::clamp(r.list(L::ChairShpB, 1), 0, 4));
    return pages;
}

void showSimplePage(DrawingPanels& panels, const layout::SimplePage& page) {
    for (const auto& [field, value] : kSimpleLengths)
        if (numbers::singleLength(panels.text(field)) != page.*value)
            panels.setText(field, QString::number(double(page.*value)));
}

void showEndPosition(drawingsettings::DrawingPanels& panels, QPointF centre) {
    panels.setText(F::EndXorg, QString::number(centre.x()));
    panels.setText(F::EndYorg, QString::number(centre.y()));
}

void setGeneralStart(drawingsettings::DrawingPanels& panels, QPointF start) {
    panels.setText(F::CopyXorgB, QString::number(start.x()));
    panels.setText(F::CopyYorgB, QString::number(start.y()));
}

} // namespace app::wiring
