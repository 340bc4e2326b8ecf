#include "features/layout/Reapply.h"

#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/tables/DrawnGroups.h"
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

// Runs one step; a step that fails is passed over.
template <typename Step> void attempt(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // A shape the re-apply cannot change keeps its look; the others are still changed.
    }
}

bool isHeadRecord(const TableRecord& record) {
    return tableplan::isHeadTableMode(record.mode);
}

// The guest-table number of each record: counted over the tables that are not head tables.
std::vector<int> guestNumbers(const std::vector<TableRecord>& records) {
    std::vector<int> numbers;
    int guest = 0;
    for (const auto& record : records)
        numbers.push_back(isHeadRecord(record) ? 0 : ++guest);
    return numbers;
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
             bool joinAll, Counters& counters, LayoutRecords& store) {
    QStringList groups;
    for (const auto& record : records) {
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

// DC1:DC2 of "8.ﾃｰﾌﾞﾙ属性": the head-table flag, written when empty from whether a head table
// was drawn.
void settleHeadTableFlag(xl::Worksheet& tables, const std::vector<TableRecord>& records) {
    constexpr int kFlagColumn = 107; // DC
    if (!tables.cells(2, kFlagColumn).value().isEmpty())
        return;
    const bool drawn = std::any_of(records.begin(), records.end(), isHeadRecord);
    tables.cells(1, kFlagColumn).setValue(u"高砂描画"_s);
    tables.cells(2, kFlagColumn).setValue(drawn ? u"1"_s : u"0"_s);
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
    regroup(shapes, road_, records, options.joinAll, counters, store);
    bound.release();
    return true;
}

bool LayoutReapply::reapplyChairs(Counters& counters, const ChairReapplyOptions& options,
                                  const SeatingChart* chart) {
    LayoutBookScope bound(book_);
    auto session = begin(bound, counters);
    if (!session)
        return false;
    drawing::Shapes& shapes = session->sheets.layout->shapes();
    LayoutRecords& store = session->store;
    const std::vector<TableRecord>& records = session->records;
    const auto chairRecords = store.chairs(counters.chairs);

    if (!road_.generalPage)
        attempt([&] { settleHeadTableFlag(*session->sheets.tables, records); });
    const bool ranked =
        chart && !chart->sidesAndRanks.empty() && !chart->sidesAndRanks.front().first.isEmpty();
    const auto guests = guestNumbers(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TableRecord& record = records[i];
        if (!road_.generalPage) {
            if (auto table = shapes.find(road_.tableName(record.number))) {
                const bool head = guests[i] == 0;
                const QString name = record.name.toString();
                const QString number = u"(%1)"_s.arg(guests[i]);
                QString label = name;
                if (options.showNumbers && !head && !ranked)
                    label = ui::joinLines({name, number});
                if (options.showNumbers && !head && ranked) {
                    const std::size_t row = std::size_t(guests[i] - 1);
                    const auto sideAndRank = row < chart->sidesAndRanks.size()
                                                 ? chart->sidesAndRanks[row]
                                                 : std::pair<QString, QString>{};
                    label = ui::joinLines({name + number, sideAndRank.first + sideAndRank.second});
                }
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
    regroup(shapes, road_, records, options.joinAll, counters, store);
    bound.release();
    return true;
}

} // namespace layout
