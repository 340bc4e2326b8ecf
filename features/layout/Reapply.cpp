#include "features/layout/Reapply.h"

#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutPrint.h"
#include "features/layout/LayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/tables/DrawnGroups.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;
namespace drawing = xl::drawing;

namespace layout {
namespace {

constexpr int kPlainLabelSize = 12;
constexpr int kRankedLabelSize = 11;
// A guest table's side and rank, written by the seating simulation on its arrangement row.
constexpr int kSideColumn = 109; // DE
constexpr int kRankColumn = 110; // DF

// Runs one step; a step that fails is passed over.
template <typename Step> void attempt(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // A shape the re-apply cannot change keeps its look; the others are still changed.
    }
}

bool isHeadRecord(const TableRecord& record) {
    return tables::isHeadTableMode(record.mode);
}

// Whether the drawing records keep their drawing modes (column J); older workbooks wrote A to I.
bool recordsTheirModes(const std::vector<TableRecord>& records) {
    return std::any_of(records.begin(), records.end(),
                       [](const TableRecord& r) { return !r.mode.trimmed().isEmpty(); });
}

// Which drawn table is the head table, and the guest-table number of the others.
struct HeadTablePlan {
    std::vector<bool> head;
    std::vector<int> guestNumber; // 0 for the head table
};

// Records that keep their drawing mode say which table is the head table; records without it
// (older workbooks) have the first table as the head table when the workbook's flag is on.
HeadTablePlan headTablePlan(const std::vector<TableRecord>& records, bool flagOn) {
    const bool modesRecorded = recordsTheirModes(records);
    HeadTablePlan plan;
    int guest = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool head = modesRecorded ? isHeadRecord(records[i]) : flagOn && i == 0;
        plan.head.push_back(head);
        plan.guestNumber.push_back(head            ? 0
                                   : modesRecorded ? ++guest
                                                   : records[i].number - (flagOn ? 1 : 0));
    }
    return plan;
}

void dissolveGroups(drawing::Shapes& shapes, const Road& road, const Counters& counters,
                    const std::vector<TableRecord>& records) {
    const auto ungroup = [&](const QString& name) {
        attempt([&] {
            auto shape = shapes.find(name);
            if (shape && shape->type() == drawing::ShapeType::Group)
                shape->ungroup();
        });
    };
    for (int g = 1; g <= counters.batchGroups; ++g)
        ungroup(road.batchName(g));
    for (const auto& record : records)
        ungroup(road.groupName(record.number));
}

// Each table with the chairs that still stand, grouped again under its name; then, when asked,
// all table groups joined into the first batch group.
void regroup(drawing::Shapes& shapes, const Road& road, const std::vector<TableRecord>& records,
             bool joinAll, const RegroupingProgress& progress, Counters& counters,
             LayoutRecords& store) {
    QStringList groups;
    for (const auto& record : records) {
        if (progress)
            progress(record.number);
        attempt([&] {
            QStringList members;
            for (int k = 0; k <= record.chairs; ++k) {
                const QString name =
                    k == 0 ? road.tableName(record.number) : road.chairName(record.number, k);
                if (shapes.find(name))
                    members << name;
            }
            if (members.size() < 2)
                return;
            shapes.range(members).group().setName(road.groupName(record.number));
            groups << road.groupName(record.number);
        });
    }
    if (progress)
        progress(0);
    if (!joinAll)
        return;
    attempt([&] {
        if (groups.size() > 1) {
            shapes.range(groups).group().setName(road.batchName(1));
            counters.batchGroups = 1;
        }
        store.writeBatchGroups(counters.batchGroups);
    });
}

// DC1:DC2 of "8.ﾃｰﾌﾞﾙ属性": the head-table flag, written when empty (from whether the records
// say that a head table was drawn, or, when they do not say, on for a wedding and off for a
// banquet); whether it is on.
bool settleHeadTableFlag(xl::Worksheet& tables, const std::vector<TableRecord>& records,
                         bool banquetMode) {
    constexpr int kFlagColumn = tables::store::kHeadTableDrawn;
    const xl::Value flag = tables.cells(2, kFlagColumn).value();
    if (!flag.isEmpty())
        return tables::store::headTableDrawn(flag);
    const bool modesRecorded = recordsTheirModes(records);
    const bool drawn =
        modesRecorded ? std::any_of(records.begin(), records.end(), isHeadRecord) : !banquetMode;
    tables.cells(1, kFlagColumn).setValue(u"高砂描画"_s);
    tables.cells(2, kFlagColumn).setValue(drawn ? u"1"_s : u"0"_s);
    return drawn;
}

void setLabel(drawing::Shape& shape, const QString& text) {
    shape.textFrame().characters().setText(text);
}

drawing::Font fontOf(const drawing::Shape& shape) {
    return shape.textFrame().characters().font();
}

// A record's text as the shape shows it; an empty cell gives a blank.
QString shownText(const xl::Value& value) {
    const QString text = value.toString();
    return text.isEmpty() ? u" "_s : text;
}

} // namespace

LayoutReapply::LayoutReapply(LayoutBook& book, const DrawingSettings& settings, Road road)
    : book_(book)
    , settings_(settings)
    , road_(std::move(road)) {}

struct LayoutReapply::Session {
    LayoutSheets sheets;
    LayoutRecords store;
    std::vector<TableRecord> records;
};

std::optional<LayoutReapply::Session> LayoutReapply::begin(LayoutBookScope& bound,
                                                           const Counters& counters) {
    if (counters.tables == 0) {
        ui::prompt().message({texts::kNoTables.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return std::nullopt;
    }
    const auto sheets = bound.bind();
    if (!sheets) {
        reportNotBound(bound);
        return std::nullopt;
    }
    sheets->layout->activate();
    Session session{*sheets, LayoutRecords(*sheets->tables, *sheets->chairs, road_.block), {}};
    session.records = session.store.tables(counters.tables);
    dissolveGroups(sheets->layout->shapes(), road_, counters, session.records);
    return session;
}

bool LayoutReapply::reapplyTables(Counters& counters, const TableReapplyOptions& options) {
    LayoutBookScope bound(book_);
    auto session = begin(bound, counters);
    if (!session)
        return false;
    drawing::Shapes& shapes = session->sheets.layout->shapes();
    LayoutRecords& store = session->store;
    const std::vector<TableRecord>& records = session->records;

    for (const TableRecord& record : records) {
        auto table = shapes.find(road_.tableName(record.number));
        if (!table)
            continue;
        attempt([&] { setLabel(*table, options.showNames ? shownText(record.name) : QString()); });
        attempt([&] {
            // The colour number of column C, as the user may have edited it, on every road.
            if (const std::optional<Rgb> color = settings_.palette.color(record.colorNumber))
                table->fill().foreColor().setRgb(color->colorNumber());
        });
        attempt([&] { fontOf(*table).setColorIndex(record.fontColor); });
        attempt([&] { fontOf(*table).setSize(record.fontSize); });
    }
    regroup(shapes, road_, records, options.joinAll, options.regrouping, counters, store);
    fitLayoutPrint(*session->sheets.layout);
    bound.release();
    return true;
}

bool LayoutReapply::reapplyChairs(Counters& counters, const ChairReapplyOptions& options) {
    LayoutBookScope bound(book_);
    auto session = begin(bound, counters);
    if (!session)
        return false;
    drawing::Shapes& shapes = session->sheets.layout->shapes();
    LayoutRecords& store = session->store;
    const std::vector<TableRecord>& records = session->records;
    const auto chairRecords = store.chairs(counters.chairs);

    xl::Worksheet& tables = *session->sheets.tables;
    bool flagOn = false;
    if (!road_.generalPage)
        attempt([&] { flagOn = settleHeadTableFlag(tables, records, options.banquetMode); });
    const HeadTablePlan plan = headTablePlan(records, flagOn);
    // A side on the first guest table's row marks a simulated layout.
    const auto attribute = [&](int guest, int column) {
        return tables.cells(guest + 5, column).value().toString();
    };
    const bool ranked = !attribute(1, kSideColumn).isEmpty();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TableRecord& record = records[i];
        if (!road_.generalPage) {
            if (auto table = shapes.find(road_.tableName(record.number))) {
                const bool head = plan.head[i];
                const int guest = plan.guestNumber[i];
                const QString name = record.name.toString();
                const QString number = u"(%1)"_s.arg(guest);
                QString label = name;
                if (options.showNumbers && !head)
                    label = ranked
                                ? ui::joinLines({name + number, attribute(guest, kSideColumn) +
                                                                    attribute(guest, kRankColumn)})
                                : ui::joinLines({name, number});
                attempt([&] { setLabel(*table, label); });
                if (options.showNumbers) {
                    attempt([&] { fontOf(*table).setName(texts::kLabelFont.toString()); });
                    if (!head)
                        attempt([&] {
                            fontOf(*table).setSize(ranked ? kRankedLabelSize : kPlainLabelSize);
                        });
                }
            }
        }
        for (int k = 1; k <= record.chairs; ++k) {
            const auto found = chairRecords.find({record.number, k});
            auto chair = shapes.find(road_.chairName(record.number, k));
            if (found == chairRecords.end() || !chair)
                continue;
            const ChairRecord& c = found->second;
            attempt([&] { setLabel(*chair, options.showNumbers ? shownText(c.name) : QString()); });
            if (road_.generalPage)
                attempt([&] {
                    if (const auto color = settings_.palette.color(c.colorNumber))
                        chair->fill().foreColor().setRgb(color->colorNumber());
                });
            attempt([&] { fontOf(*chair).setColorIndex(c.fontColor); });
            attempt([&] { fontOf(*chair).setSize(c.fontSize); });
        }
    }
    regroup(shapes, road_, records, options.joinAll, options.regrouping, counters, store);
    fitLayoutPrint(*session->sheets.layout);
    bound.release();
    return true;
}

} // namespace layout
