#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/SortOptions.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace xl {

namespace {

[[noreturn]] void invalidSort(const QString& why) {
    fail(ErrorNumber::ApplicationDefined, u"The sort reference is not valid: %1"_s.arg(why));
}

// A cell's value as the sort compares it; `text` is what a text sorts by (its reading where
// the sort goes by readings and the cell has one), `key` the collation key of that text.
struct SortValue {
    Value value;
    QString text;
    std::optional<QCollatorSortKey> key;
};

// Ascending, numbers come first, then texts, then booleans, then error values.
int typeRank(const Value& v) {
    switch (v.type()) {
    case Value::Type::Number:
        return 0;
    case Value::Type::Text:
        return 1;
    case Value::Type::Boolean:
        return 2;
    case Value::Type::Error:
    case Value::Type::Empty:
        break;
    }
    return 3;
}

class SortComparison {
public:
    explicit SortComparison(const SortOptions& options)
        : collator_(options.method == SortMethod::Stroke
                        ? QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
                        : QLocale(QLocale::Japanese, QLocale::Japan)) {
        collator_.setCaseSensitivity(options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }

    // A text's collation key, made once so that comparing two texts compares bytes instead of
    // collating both again (the order is the collator's own).
    void prepare(SortValue& v) const {
        if (v.value.isText())
            v.key = collator_.sortKey(v.text);
    }

    // Negative when `a` goes before `b`. Empty cells go last in either order.
    int compare(const SortValue& a, const SortValue& b, SortOrder order) const {
        const bool aEmpty = a.value.isEmpty(), bEmpty = b.value.isEmpty();
        if (aEmpty || bEmpty)
            return int(aEmpty) - int(bEmpty);
        int c = typeRank(a.value) - typeRank(b.value);
        if (c == 0) {
            switch (a.value.type()) {
            case Value::Type::Number:
                c = a.value.number() < b.value.number() ? -1 : b.value.number() < a.value.number();
                break;
            case Value::Type::Text:
                c = a.key->compare(*b.key);
                break;
            case Value::Type::Boolean:
                c = int(a.value.boolean()) - int(b.value.boolean());
                break;
            case Value::Type::Error:
            case Value::Type::Empty:
                break;
            }
        }
        return order == SortOrder::Descending ? -c : c;
    }

private:
    QCollator collator_;
};

// Positions along the sort: a line is a row when rows move, a column when columns do.
struct Lines {
    bool rows;
    Rect block;
    int first() const { return rows ? block.top : block.left; }
    int last() const { return rows ? block.bottom : block.right; }
    int count() const { return last() - first() + 1; }
    Rect line(int index) const {
        return rows ? Rect{index, block.left, index, block.right}
                    : Rect{block.top, index, block.bottom, index};
    }
    CellPos at(int line, int across) const {
        return rows ? CellPos{line, across} : CellPos{across, line};
    }
};

SortValue sortValue(const Worksheet& sheet, CellPos p, bool byReading) {
    SortValue v{sheet.cellValue(p.row, p.column), {}, {}};
    if (v.value.isText()) {
        v.text = v.value.text();
        if (byReading)
            if (const auto reading = phoneticReading(sheet, p))
                v.text = *reading;
    }
    return v;
}

bool sameLook(const StyleTable& styles, std::uint32_t a, std::uint32_t b) {
    return styles.font(a) == styles.font(b) && styles.fill(a) == styles.fill(b);
}

// The application's guess of a header: the first line holds only texts, and the line below it
// holds a number or a boolean under one of them, or looks different (font or fill).
bool guessHeader(const Worksheet& sheet, const Lines& lines) {
    if (lines.count() < 2)
        return false;
    const Rect first = lines.line(lines.first());
    bool anyText = false, differs = false;
    for (int i = lines.rows ? first.left : first.top;
         i <= (lines.rows ? first.right : first.bottom); ++i) {
        const CellPos a = lines.at(lines.first(), i);
        const CellPos b = lines.at(lines.first() + 1, i);
        const Value top = sheet.cellValue(a.row, a.column);
        if (top.isEmpty())
            continue;
        if (!top.isText())
            return false;
        anyText = true;
        const Value below = sheet.cellValue(b.row, b.column);
        differs = differs || below.isNumber() || below.isBoolean() ||
                  !sameLook(sheet.styles(), sheet.effectiveFormat(a.row, a.column),
                            sheet.effectiveFormat(b.row, b.column));
    }
    return anyText && differs;
}

struct SortKey {
    int across; // the column (or row) of the key
    SortOrder order;
};

std::vector<SortKey> keysOf(const SortOptions& o, const Worksheet& sheet, const Lines& lines) {
    std::vector<SortKey> keys;
    const std::pair<const std::optional<Range>*, SortOrder> given[] = {
        {&o.key1, o.order1}, {&o.key2, o.order2}, {&o.key3, o.order3}};
    for (const auto& [key, order] : given) {
        if (!*key)
            continue;
        if (&(*key)->worksheet() != &sheet)
            invalidSort(u"a key lies on another sheet."_s);
        const int across = lines.rows ? (*key)->column() : (*key)->row();
        const int low = lines.rows ? lines.block.left : lines.block.top;
        const int high = lines.rows ? lines.block.right : lines.block.bottom;
        if (across < low || across > high)
            invalidSort(u"a key lies outside the range."_s);
        keys.push_back({across, order});
    }
    if (keys.empty())
        invalidSort(u"no key is given."_s);
    return keys;
}

// Phonetic texts left from values overwritten earlier must not come to belong to a cell that
// moves in with the same text. Afterwards each text in the block belongs to a cell flagged as
// having one.
void dropStalePhonetics(Worksheet& sheet, const Rect& block) {
    PhoneticTexts& phonetics = sheet.features().phonetics;
    std::vector<PhoneticTexts::Key> stale;
    for (const auto& [key, text] : phonetics.all())
        if (block.contains(key.first, key.second) && !phoneticTextOf(sheet, key.first, key.second))
            stale.push_back(key);
    for (const auto& key : stale)
        phonetics.erase(key.first, key.second);
}

// Moves whole row segments: each row's cells of the block leave and enter its record at once,
// not one search and shift per cell; rows whose every cell lies in the block move as records.
void permuteRows(Worksheet& sheet, const Rect& block, const std::vector<int>& order) {
    CellStore& cells = sheet.cellStore();
    PhoneticTexts& phonetics = sheet.features().phonetics;
    const int count = block.rowCount();
    std::vector<std::vector<std::pair<int, PhoneticText>>> taken(
        static_cast<std::size_t>(count)); // by column
    for (int i = 0; i < count; ++i) {
        const int row = block.top + i;
        if (const Row* record = std::as_const(cells).row(row))
            for (auto it = CellStore::lowerBound(*record, block.left);
                 it != record->cells.end() && it->column <= block.right; ++it)
                if (it->flags & Cell::HasPhonetic)
                    if (const PhoneticText* t = phoneticTextOf(sheet, row, it->column)) {
                        taken[std::size_t(i)].emplace_back(it->column, *t);
                        phonetics.erase(row, it->column);
                    }
    }
    if (!cells.permuteRows(block.top, order, block.left, block.right)) {
        std::vector<std::vector<Cell>> segments(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            segments[std::size_t(i)] = cells.takeCells(block.top + i, block.left, block.right);
        for (int i = 0; i < count; ++i)
            cells.putCells(block.top + i, std::move(segments[std::size_t(order[std::size_t(i)])]));
    }
    for (int i = 0; i < count; ++i)
        for (auto& [column, text] : taken[std::size_t(order[std::size_t(i)])])
            phonetics.set(block.top + i, column, std::move(text));
}

// Moves the cells of the columns one by one (a column's cells lie in many row records).
void permuteColumns(Worksheet& sheet, const Rect& block, const std::vector<int>& order) {
    struct Taken {
        int row;
        Cell cell;
        std::optional<PhoneticText> phonetic;
    };
    CellStore& cells = sheet.cellStore();
    PhoneticTexts& phonetics = sheet.features().phonetics;
    const int count = block.columnCount();
    std::vector<std::vector<Taken>> taken(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int column = block.left + i;
        std::vector<Taken>& out = taken[std::size_t(i)];
        cells.forEach(Rect{block.top, column, block.bottom, column},
                      [&](int row, const Cell& cell) {
                          std::optional<PhoneticText> phonetic;
                          if (const PhoneticText* t = phoneticTextOf(sheet, row, column))
                              phonetic = *t;
                          out.push_back({row, cell, std::move(phonetic)});
                      });
        for (const Taken& t : out) {
            cells.erase(t.row, column);
            phonetics.erase(t.row, column);
        }
    }
    for (int i = 0; i < count; ++i)
        for (Taken& t : taken[std::size_t(order[std::size_t(i)])]) {
            const int column = block.left + i;
            Cell& cell = cells.ensure(t.row, column);
            cell.value = std::move(t.cell.value);
            cell.format = t.cell.format;
            cell.formula = t.cell.formula;
            cell.flags = t.cell.flags;
            if (t.phonetic)
                phonetics.set(t.row, column, std::move(*t.phonetic));
        }
}

// Moves the cells of the lines into the order `order` (order[i]: the line that goes i-th), with
// their formats, formulas and phonetic texts.
void permuteLines(Worksheet& sheet, const Lines& lines, const std::vector<int>& order) {
    dropStalePhonetics(sheet, lines.block);
    if (lines.rows)
        permuteRows(sheet, lines.block, order);
    else
        permuteColumns(sheet, lines.block, order);
}

// The calculation learns that the block's cells changed: formulas that moved keep their
// records, which stay relative to their cells. One batch, so that the formulas reading the
// block are gathered once rather than once for each moved formula.
void recalculateBlock(Worksheet& sheet, const Rect& block) {
    WorkbookCalculation& calc = sheet.parent().calculation();
    std::vector<formula::DependencyGraph::PlacedFormula> formulas;
    sheet.cellStore().forEach(block, [&](int row, const Cell& cell) {
        if (cell.formula)
            formulas.push_back({CellPos{row, cell.column}, calc.formulas().at(cell.formula)});
    });
    calc.calculator().blockRewritten(static_cast<int>(sheet.id()), block, formulas);
}

} // namespace

void Range::sort(const SortOptions& options) const {
    if (areaCount() > 1)
        invalidSort(u"the range has several areas."_s);
    Worksheet& sheet = *sheet_;
    const auto extent = sheet.cellStore().extent();
    Rect block = rect().isSingleCell() ? currentRegion().rect() : rect();
    // Whole rows or columns sort as far as the sheet has cells.
    if (extent && (block.isWholeColumns() || block.isWholeRows()))
        block = block.intersected(Rect{1, 1, extent->bottom, extent->right}).value_or(block);
    Lines lines{options.orientation == SortOrientation::TopToBottom, block};
    const std::vector<SortKey> keys = keysOf(options, sheet, lines);
    const bool header = options.header == SortHeader::Yes ||
                        (options.header == SortHeader::Guess && guessHeader(sheet, lines));
    if (header) {
        if (lines.count() < 2)
            return;
        (lines.rows ? lines.block.top : lines.block.left) += 1;
    }
    sheet.checkEdit(EditKind::Sort, lines.block);
    for (const Rect& m : sheet.merges())
        if (m.intersects(lines.block))
            invalidSort(u"the range holds merged cells."_s);

    const bool byReading = options.method == SortMethod::PinYin;
    const SortComparison comparison(options);
    // The keys' values line by line in one table: line i's key k at i * keys.size() + k.
    const std::size_t width = keys.size();
    std::vector<SortValue> values;
    values.reserve(std::size_t(lines.count()) * width);
    for (int i = 0; i < lines.count(); ++i)
        for (const SortKey& k : keys) {
            values.push_back(sortValue(sheet, lines.at(lines.first() + i, k.across), byReading));
            comparison.prepare(values.back());
        }
    std::vector<int> order(std::size_t(lines.count()));
    for (int i = 0; i < lines.count(); ++i)
        order[std::size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const SortValue* aKeys = &values[std::size_t(a) * width];
        const SortValue* bKeys = &values[std::size_t(b) * width];
        for (std::size_t k = 0; k < width; ++k)
            if (const int c = comparison.compare(aKeys[k], bKeys[k], keys[k].order))
                return c < 0;
        return false;
    });
    // Lines already in order stay where they are: no cell moves, and nothing that reads the
    // block is computed again.
    if (std::is_sorted(order.begin(), order.end())) {
        dropStalePhonetics(sheet, lines.block);
    } else {
        permuteLines(sheet, lines, order);
        recalculateBlock(sheet, lines.block);
    }
    sheet.parent().setSaved(false);
    sheet.application().notifyChanged();
}

Range Range::currentRegion() const {
    const Worksheet& sheet = *sheet_;
    const auto filled = [&](int row, int column) {
        const Cell* c = sheet.cellStore().find(row, column);
        return c && (!c->value.isEmpty() || c->formula != 0);
    };
    const auto anyFilled = [&](const Rect& line) {
        bool found = false;
        sheet.cellStore().forEach(
            line, [&](int row, const Cell& cell) { found = found || filled(row, cell.column); });
        return found;
    };
    Rect r = Rect::cell(rect().topLeft());
    for (bool grew = true; grew;) {
        grew = false;
        const int top = std::max(r.top - 1, 1), bottom = std::min(r.bottom + 1, kMaxRows);
        const int left = std::max(r.left - 1, 1), right = std::min(r.right + 1, kMaxColumns);
        // Each side moves out while the line beyond it (corners included) holds a filled cell.
        const Rect beyond[] = {{top, left, top, right},
                               {bottom, left, bottom, right},
                               {top, left, bottom, left},
                               {top, right, bottom, right}};
        const Rect grown[] = {{top, r.left, r.bottom, r.right},
                              {r.top, r.left, bottom, r.right},
                              {r.top, left, r.bottom, r.right},
                              {r.top, r.left, r.bottom, right}};
        for (int side = 0; side < 4; ++side)
            if (grown[side] != r && anyFilled(beyond[side])) {
                r = r.united(grown[side]);
                grew = true;
            }
    }
    return Range(sheet_, r);
}

} // namespace xl
