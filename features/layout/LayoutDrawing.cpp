#include "features/layout/LayoutDrawing.h"

#include "features/layout/BatchPlacement.h"
#include "features/layout/Chairs.h"
#include "features/layout/LabelFit.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutPrint.h"
#include "features/layout/LayoutTexts.h"
#include "features/layout/TableFootprint.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Worksheet.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
namespace drawing = xl::drawing;

namespace layout {
namespace {

constexpr double kTableFontSize = 16;
constexpr double kChairFontSize = 5;
constexpr int kFillBackScheme = 9;
constexpr double kLongRoundCorner = 0.5;

// A table of the batch as it will be drawn.
struct PlannedTable {
    const DrowParam* param = nullptr;
    int number = 0; // the drawing number n
    QPointF corner;
    std::vector<ChairPlacement> chairs;
    QString label;        // the table shape's text
    double labelSize = 0; // its size, at which it takes one line of the shape
    xl::Value recordName; // ﾃｰﾌﾞﾙ名 of the drawing record
};

// The label on the table shape and the name in its record, by the mode that draws it.
void nameTable(PlannedTable& t, DrawMode mode, const QString& headName, const QString& chartName) {
    const QString number = QString::number(t.number);
    switch (mode) {
    case DrawMode::HeadTable:
        t.label = number + u'.' + headName;
        t.recordName = u" "_s + t.label;
        break;
    case DrawMode::ChartHeadTable:
        t.label = headName;
        t.recordName = headName;
        break;
    case DrawMode::Chart:
        t.label = chartName;
        t.recordName = chartName;
        break;
    case DrawMode::Guests:
    case DrawMode::General:
        t.label = number;
        t.recordName = t.number;
        break;
    }
}

void setText(drawing::Shape& shape, const QString& text, double size) {
    shape.textFrame().characters().setText(text);
    drawing::Font font = shape.textFrame().characters().font();
    font.setName(texts::kTableFont.toString());
    font.setFontStyle(texts::kRegular.toString());
    font.setSize(size);
}

void fill(drawing::Shape& shape, const std::optional<Rgb>& color) {
    if (color)
        shape.fill().foreColor().setRgb(color->colorNumber());
}

void drawTableShape(drawing::Shapes& shapes, const PlannedTable& t, const QString& name) {
    const DrowParam& p = *t.param;
    drawing::Shape table = shapes.addShape(autoShapeType(p.shape), t.corner.x(), t.corner.y(),
                                           p.tableWidthPt, p.tableDepthPt);
    table.setName(name);
    fill(table, p.tableColor);
    table.fill().backColor().setSchemeColor(kFillBackScheme);
    table.fill().setTransparency(0);
    if (p.shape == TableShape::LongRound)
        table.adjustments().setItem(1, kLongRoundCorner);
    if (p.shape == TableShape::Octagon)
        table.incrementRotation(kOctagonTurn);
    setText(table, t.label, t.labelSize);
    table.textFrame().setHorizontalAlignment(drawing::Align::Center);
    table.textFrame().setVerticalAlignment(drawing::Align::Center);
    table.textFrame().setAutoSize(false);
    // The label's line takes the shape's whole width: its size is chosen for it.
    table.textFrame().setMarginLeft(0);
    table.textFrame().setMarginRight(0);
}

void drawChair(drawing::Shapes& shapes, const DrowParam& p, const ChairPlacement& c,
               const QString& name) {
    drawing::Shape chair =
        shapes.addShape(autoShapeType(p.chairShape), c.left, c.top, p.chairWidthPt, p.chairDepthPt);
    chair.setName(name);
    fill(chair, p.chairColor);
    if (c.flipVertical)
        chair.flip(drawing::Flip::Vertical);
    if (c.rotation != 0)
        chair.incrementRotation(c.rotation);
    // The seating chart labels its chairs afterwards from the chair records.
    setText(chair, isSeatingChart(p.mode) ? QString() : QString::number(c.number), kChairFontSize);
}

// Removes the shapes of the names that stand on the sheet.
void removeShapes(drawing::Shapes& shapes, const QStringList& names) {
    for (const QString& name : names) {
        if (auto shape = shapes.find(name))
            shape->remove();
    }
}

} // namespace

DrawRequest headTableRequest(const DrawingPages& pages, const DrawingSettings& settings) {
    return {DrawMode::HeadTable, {headTableParams(pages, settings)}, nullptr};
}

DrawRequest guestTablesRequest(const DrawingPages& pages, const DrawingSettings& settings) {
    DrowParam p = guestTableParams(pages, settings);
    setPitches(p, pitchesApart({p}, {}, settings, false));
    return {DrawMode::Guests, std::vector<DrowParam>(std::size_t(std::max(p.tables, 0)), p),
            nullptr};
}

namespace {

// The chart's guest tables centred on their rows' lines at the pitches that keep them apart,
// linked tables not yet lengthened, with those pitches.
std::pair<std::vector<DrowParam>, Pitches> chartGuestTables(const DrawingPages& pages,
                                                            const DrawingSettings& settings,
                                                            const SeatingChart& chart) {
    std::vector<DrowParam> tables;
    std::vector<bool> single;
    const int count = int(chart.tables.size());
    for (std::size_t i = 0; i < chart.tables.size(); ++i) {
        tables.push_back(chartTableParams(pages, settings, chart.tables[i], count));
        single.push_back(i >= chart.arrangement.tables.size() ||
                         chart.arrangement.tables[i].link == Link::Single);
    }
    centreOnOneLine(tables, settings.chairGapMillimetres);
    const Pitches pitches = pitchesApart(tables, single, settings, false);
    for (DrowParam& p : tables)
        setPitches(p, pitches);
    return {std::move(tables), pitches};
}

} // namespace

DrawRequest chartHeadTableRequest(const DrawingPages& pages, const DrawingSettings& settings,
                                  const SeatingChart& chart) {
    DrowParam head = chartHeadTableParams(pages, settings, chart.headTable);
    // Centred over the guest tables where they stand.
    if (!chart.tables.empty())
        setPitches(head, chartGuestTables(pages, settings, chart).second);
    return {DrawMode::ChartHeadTable, {head}, &chart.arrangement};
}

DrawRequest chartTablesRequest(const DrawingPages& pages, const DrawingSettings& settings,
                               const SeatingChart& chart) {
    DrawRequest request{DrawMode::Chart, chartGuestTables(pages, settings, chart).first,
                        &chart.arrangement};
    for (std::size_t i = 0; i < request.tables.size() && i < chart.arrangement.tables.size(); ++i)
        lengthenLinkedTable(request.tables[i], chart.arrangement.tables[i],
                            settings.chairGapMillimetres);
    return request;
}

DrawRequest generalRequest(const DrawingPages& pages, const DrawingSettings& settings) {
    const DrowParam p = generalParams(pages, settings);
    return {DrawMode::General, std::vector<DrowParam>(std::size_t(std::max(p.tables, 0)), p),
            nullptr};
}

LayoutDrawing::LayoutDrawing(LayoutBook& book, const DrawingSettings& settings, Road road)
    : book_(book)
    , settings_(settings)
    , road_(std::move(road)) {}

DrawResult LayoutDrawing::draw(const DrawRequest& request, Counters& counters,
                               const Progress& progress) {
    LayoutBookScope bound(book_);
    const auto sheets = bound.bind();
    if (!sheets) {
        reportNotBound(bound);
        return {DrawOutcome::NotBound, std::nullopt};
    }
    xl::Worksheet& layoutSheet = *sheets->layout;
    xl::Application& application = layoutSheet.application();
    drawing::Shapes& shapes = layoutSheet.shapes();
    layoutSheet.activate();

    // Plan the whole batch first: places, chairs, names and labels.
    const auto corners = placeBatch(request.tables, request.arrangement);
    std::vector<PlannedTable> plan;
    // What stands for each table once drawn: its group, or the table shape of a table without
    // chairs, which has nothing to be grouped with.
    QStringList units;
    for (std::size_t i = 0; i < request.tables.size(); ++i) {
        PlannedTable t;
        t.param = &request.tables[i];
        t.number = counters.tables + int(i) + 1;
        t.corner = corners[i];
        t.chairs = placeChairs(chairSetOf(*t.param, t.corner, settings_));
        const bool named = request.arrangement && i < request.arrangement->tables.size();
        nameTable(t, request.mode, settings_.headTableName,
                  named ? request.arrangement->tables[i].name : QString());
        // A quarter-turned table's name stands upright down its length (below), a character a
        // line.
        const bool stacked = uprightTextOrientation(groupTurn(t.param->shape, t.param->chairOrder,
                                                              t.param->angle, road_.generalPage)
                                                        .rotation)
                                 .has_value();
        t.labelSize = (stacked ? stackedLabelFontSize : labelFontSize)(
            t.label, t.param->shape, t.param->tableWidthPt, t.param->tableDepthPt, kTableFontSize);
        units << (t.chairs.empty() ? road_.tableName(t.number) : road_.groupName(t.number));
        plan.push_back(std::move(t));
    }
    if (plan.empty()) { // a batch of no tables draws, asks and records nothing
        bound.release();
        return {DrawOutcome::Drawn, std::nullopt};
    }
    // The batch group's names are the drawing's own: one already taken stops the batch before
    // anything is drawn.
    const bool makesBatchGroup = plan.size() > 1 && !isSeatingChart(request.mode);
    QStringList batchNames;
    if (makesBatchGroup)
        batchNames << road_.batchPrefix << road_.batchName(counters.batchGroups + 1);
    for (const QString& name : batchNames) {
        if (shapes.find(name)) {
            bound.release();
            ui::prompt().message({texts::kNameTaken.toString(), ui::Buttons::Ok});
            return {DrawOutcome::NamesTaken, std::nullopt};
        }
    }

    // The shapes this batch drew, by the names that stand for them on the sheet (a group in
    // place of its members), so that a failed batch removes them and nothing else.
    QStringList drawn;
    // Draws one shape under `name` unless a shape has that name already: that one is left as it
    // is and said to be taken. Whether it was drawn.
    const auto drawNamed = [&](const QString& name, const std::function<void()>& draw) {
        if (shapes.find(name)) {
            ui::prompt().message({texts::kNameTaken.toString(), ui::Buttons::Ok});
            return false;
        }
        drawn << name;
        draw();
        return true;
    };
    try {
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (progress)
                progress(int(plan.size() - i - 1));
            const PlannedTable& t = plan[i];
            // A table whose shapes could not all be drawn cannot be grouped as drawn.
            bool whole = drawNamed(road_.tableName(t.number),
                                   [&] { drawTableShape(shapes, t, road_.tableName(t.number)); });
            QStringList members{road_.tableName(t.number)};
            for (const auto& chair : t.chairs) {
                const QString name = road_.chairName(t.number, chair.number);
                whole &= drawNamed(name, [&] { drawChair(shapes, *t.param, chair, name); });
                members << name;
            }
            if (!whole || (!t.chairs.empty() && shapes.find(road_.groupName(t.number)).has_value()))
                xl::fail(xl::ErrorNumber::ApplicationDefined,
                         u"Table %1 cannot be grouped with its chairs."_s.arg(t.number));
            drawing::Shape group =
                t.chairs.empty() ? shapes.item(members.front()) : shapes.range(members).group();
            if (!t.chairs.empty()) {
                group.setName(road_.groupName(t.number));
                for (const QString& member : members)
                    drawn.removeOne(member);
                drawn << road_.groupName(t.number);
            }
            const GroupTurn turn =
                groupTurn(t.param->shape, t.param->chairOrder, t.param->angle, road_.generalPage);
            if (turn.rotation != 0)
                group.incrementRotation(turn.rotation);
            if (turn.mirror)
                group.flip(drawing::Flip::Horizontal);
            // A quarter-turned table keeps its name readable across the sheet (a mirrored group
            // stands turned the other way).
            if (const auto upright = uprightTextOrientation(group.rotation()))
                shapes.item(road_.tableName(t.number)).textFrame().setOrientation(*upright);
        }
    } catch (const std::exception&) {
        // The batch is recorded only whole: what it drew goes again, and the user draws anew.
        removeShapes(shapes, drawn);
        application.setScreenUpdating(true);
        bound.release();
        ui::prompt().message({ui::joinLines({texts::kGroupingFailed.toString(), QString(),
                                             texts::kUnneededTables.toString(), QString(),
                                             texts::kRedrawAfterStop.toString()}),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
        return {DrawOutcome::Failed, std::nullopt};
    }

    std::optional<drawing::Shape> batchGroup;
    if (makesBatchGroup) {
        batchGroup = shapes.range(units).group();
        batchGroup->setName(road_.batchPrefix);
    }
    if (!isSeatingChart(request.mode)) {
        application.setScreenUpdating(true);
        const ui::Answer answer = ui::prompt().message(
            {texts::kConfirmWrite.toString(), ui::Buttons::OkCancel, ui::Icon::Information});
        if (answer != ui::Answer::Ok) {
            removeShapes(shapes, batchNames.mid(0, 1) + units);
            bound.release();
            return {DrawOutcome::Cancelled, std::nullopt};
        }
        application.setScreenUpdating(false);
    }
    if (batchGroup) {
        ++counters.batchGroups;
        batchGroup->setName(road_.batchName(counters.batchGroups));
    }

    // Manual calculation while the records are written, automatic again however the drawing ends.
    const xl::ManualCalculation manual(application);
    LayoutRecords records(*sheets->tables, *sheets->chairs, road_.block);
    QPointF lastCentre;
    for (const PlannedTable& t : plan) {
        const DrowParam& p = *t.param;
        const ChairNaming naming{p.mode == DrawMode::Chart, p.shape, p.chairOrder, p.endChairs};
        std::vector<ChairRecord> chairs;
        for (const auto& chair : t.chairs)
            chairs.push_back({t.number, chair.number,
                              chairName(chair.number, int(t.chairs.size()), naming),
                              p.chairColorNumber, 1, int(kChairFontSize)});
        lastCentre = {recordedCentre(float(t.corner.x()), p.tableWidth, p.unit),
                      recordedCentre(float(t.corner.y()), p.tableDepth, p.unit)};
        TableRecord record;
        record.name = t.recordName;
        record.colorNumber = p.tableColorNumber;
        record.fontSize = int(t.labelSize);
        record.chairs = int(t.chairs.size());
        record.centreX = float(lastCentre.x());
        record.centreY = float(lastCentre.y());
        record.unit = unitName(p.unit);
        record.mode = modeText(p.mode);
        records.append(record, chairs, counters);
    }
    fitLayoutPrint(layoutSheet);
    bound.release();
    return {DrawOutcome::Drawn, lastCentre};
}

} // namespace layout
