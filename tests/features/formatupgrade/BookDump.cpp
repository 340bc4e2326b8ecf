#include "BookDump.h"

#include "xl/model/CellStore.h"
#include "xl/model/ConditionalFormats.h"
#include "xl/model/Names.h"
#include "xl/model/SheetFeatures.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Validations.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookFeatures.h"
#include "xl/model/Worksheet.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace formatupgrade::testing {

namespace {

QString rectText(const xl::Rect& r) {
    return u"%1,%2:%3,%4"_s.arg(r.top).arg(r.left).arg(r.bottom).arg(r.right);
}

// The cells of areas as one sorted list of single rows per column run, so that the same cells
// split differently read the same.
QString cellsText(const xl::CellAreas& areas) {
    QStringList runs;
    std::map<int, std::vector<std::pair<int, int>>> byColumn;
    for (const xl::Rect& r : areas.rects())
        for (int c = r.left; c <= r.right; ++c)
            byColumn[c].push_back({r.top, r.bottom});
    for (auto& [column, spans] : byColumn) {
        std::sort(spans.begin(), spans.end());
        int top = spans.front().first, bottom = spans.front().second;
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= bottom + 1) {
                bottom = std::max(bottom, spans[i].second);
            } else {
                runs << u"%1:%2-%3"_s.arg(column).arg(top).arg(bottom);
                top = spans[i].first;
                bottom = spans[i].second;
            }
        }
        runs << u"%1:%2-%3"_s.arg(column).arg(top).arg(bottom);
    }
    return runs.join(u' ');
}

// Formats by content: a format interned again (after an undo, or in another workbook) reads
// the same as the one it stands for.
class FormatIds {
public:
    explicit FormatIds(const xl::Workbook& book)
        : styles_(book.styles())
        , differential_(book.features().differentialFormats) {}

    QString cell(std::uint32_t id) const {
        const xl::CellFormat& f = styles_.format(id);
        std::size_t h = styles_.fonts[f.font].hash();
        for (std::size_t part : {styles_.fills[f.fill].hash(), styles_.borders[f.border].hash(),
                                 std::size_t(qHash(styles_.numberFormat(id))), f.alignment.hash(),
                                 std::size_t(f.locked) * 3 + std::size_t(f.formulaHidden) * 5 +
                                     std::size_t(f.quotePrefix) * 7})
            h = h * 1000003u ^ part;
        return QString::number(qulonglong(h), 16);
    }
    QString condition(int id) const {
        return id < 0 ? u"-"_s
                      : QString::number(qulonglong(differential_[std::uint32_t(id)].hash()), 16);
    }

private:
    const xl::StyleTable& styles_;
    const xl::InternTable<xl::DifferentialFormat>& differential_;
};

void dumpSheet(const xl::Worksheet& sheet, const FormatIds& formats, QStringList& out) {
    out << u"sheet %1 protected=%2 ui=%3 hash=%4"_s.arg(sheet.name())
               .arg(sheet.protection().contents)
               .arg(sheet.protection().userInterfaceOnly)
               .arg(sheet.protection().password.isEmpty());
    const xl::CellStore& store = sheet.cellStore();
    if (const std::optional<xl::Rect> extent = store.extent())
        store.forEach(*extent, [&](int row, const xl::Cell& cell) {
            if (cell.isBlank())
                return;
            out << u"%1,%2 %3 %4 f%5"_s.arg(row)
                       .arg(cell.column)
                       .arg(cell.formula ? QString() : cell.value.toString(),
                            cell.formula ? sheet.formulaText(row, cell.column, true) : QString())
                       .arg(formats.cell(cell.format));
        });
    std::vector<xl::Rect> merges = sheet.merges();
    std::sort(merges.begin(), merges.end(), [](const xl::Rect& a, const xl::Rect& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) <
               std::tie(b.top, b.left, b.bottom, b.right);
    });
    for (const xl::Rect& m : merges)
        out << u"merge "_s + rectText(m);
    // Validations by rule: the same rule over the same cells, however split.
    std::vector<std::pair<const xl::ValidationRule*, xl::CellAreas>> rules;
    for (const xl::ValidationArea& v : sheet.features().validations.entries()) {
        auto it = std::find_if(rules.begin(), rules.end(),
                               [&](const auto& r) { return *r.first == v.rule; });
        if (it == rules.end())
            rules.push_back({&v.rule, v.cells});
        else
            it->second.add(v.cells);
    }
    QStringList validations;
    for (const auto& [rule, cells] : rules)
        validations << u"validation %1 %2 %3 %4"_s.arg(int(rule->type))
                           .arg(rule->inputTitle, rule->inputMessage, cellsText(cells));
    validations.sort();
    out << validations;
    // Conditional formats by rule (operator and format), however their cells are split.
    std::map<std::pair<int, QString>, xl::CellAreas> byRule;
    for (const xl::ConditionalFormat& f : sheet.features().formatConditions.entries())
        byRule[{int(f.rule.op), formats.condition(f.rule.format)}].add(f.cells);
    for (const auto& [rule, cells] : byRule)
        out << u"condition %1 %2 %3"_s.arg(rule.first).arg(rule.second, cellsText(cells));
    for (int row = 1; row <= 400; ++row)
        if (sheet.rowHeight(row) != sheet.standardHeight())
            out << u"row %1 %2"_s.arg(row).arg(sheet.rowHeight(row));
    for (int column = 1; column <= 60; ++column)
        out << u"column %1 %2"_s.arg(column).arg(sheet.columnWidth(column));
}

} // namespace

QString dumpBook(const xl::Workbook& book) {
    QStringList out;
    const FormatIds formats(book);
    for (const auto& sheet : book.sheets())
        dumpSheet(*sheet, formats, out);
    QStringList names;
    for (const auto& name : book.names().all())
        names << u"name %1 %2 %3"_s.arg(name->name(), name->definition()).arg(name->visible());
    names.sort();
    out << names;
    return out.join(u'\n');
}

std::string dumpDifference(const QString& a, const QString& b) {
    const QStringList left = a.split(u'\n'), right = b.split(u'\n');
    QStringList out;
    const QSet<QString> inRight(right.begin(), right.end()), inLeft(left.begin(), left.end());
    for (const QString& line : left)
        if (!inRight.contains(line) && out.size() < 12)
            out << u"- "_s + line;
    for (const QString& line : right)
        if (!inLeft.contains(line) && out.size() < 24)
            out << u"+ "_s + line;
    return out.join(u'\n').toStdString();
}

} // namespace formatupgrade::testing
