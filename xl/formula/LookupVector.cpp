#include "xl/formula/LookupVector.h"

#include "xl/formula/Coercion.h"
#include "xl/formula/EvaluationContext.h"
#include "xl/formula/Wildcard.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace xl::formula {

namespace {

// The hash key under which findExact files a value; nullopt for values it never matches.
std::optional<QString> exactKey(const Value& v) {
    switch (v.type()) {
    case Value::Type::Number: {
        // At 15 digits, as numbers compare. A whole number below 10^15 has no more digits than
        // that and prints without an exponent: its digits, written without the general
        // conversion (a tenth of a lookup's time).
        const double n = v.number();
        if (n == std::trunc(n) && std::abs(n) < 1e15)
            return u'n' + QString::number(qint64(n));
        return u'n' + QString::number(n, 'g', 15);
    }
    case Value::Type::Text:
        return u't' + foldText(v.text());
    case Value::Type::Boolean:
        return v.boolean() ? u"b1"_s : u"b0"_s;
    default:
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<const LookupVector> LookupVector::read(EvaluationContext& context, SheetId sheet,
                                                       const Rect& line) {
    const auto used = context.usedArea(sheet);
    const auto clipped = used ? line.intersected(*used) : std::nullopt;
    if (!clipped)
        return std::make_shared<LookupVector>(std::vector<Value>{});
    // Positions count from the start of the line, so only its far end is clipped.
    const bool column = line.columnCount() == 1;
    const int length = column ? clipped->bottom - line.top + 1 : clipped->right - line.left + 1;
    std::vector<Value> values(std::size_t(std::max(length, 0)));
    const Rect read = column ? Rect{line.top, line.left, clipped->bottom, line.right}
                             : Rect{line.top, line.left, line.bottom, clipped->right};
    context.forEachValue(sheet, read, [&](CellPos p, const Value& v) {
        values[std::size_t(column ? p.row - line.top : p.column - line.left)] = v;
        return true;
    });
    return std::make_shared<LookupVector>(std::move(values));
}

std::optional<std::size_t> LookupVector::findExact(const Value& key) const {
    if (!exact_) {
        // Filled from the end so that the first occurrence of a value is the one kept.
        exact_.emplace();
        exact_->reserve(qsizetype(values_.size()));
        for (std::size_t i = values_.size(); i-- > 0;)
            if (const auto k = exactKey(values_[i]))
                exact_->insert(*k, i);
    }
    const auto k = exactKey(key);
    if (!k)
        return std::nullopt;
    const auto it = exact_->constFind(*k);
    return it == exact_->cend() ? std::nullopt : std::optional(*it);
}

std::optional<std::size_t> LookupVector::findPattern(const QString& pattern) const {
    const WildcardPattern compiled(pattern);
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i].isText() && compiled.matches(values_[i].text()))
            return i;
    return std::nullopt;
}

const std::vector<std::size_t>& LookupVector::positionsOfType(Value::Type type) const {
    auto [it, inserted] = byType_.try_emplace(type);
    if (inserted)
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (values_[i].type() == type)
                it->second.push_back(i);
    return it->second;
}

std::optional<std::size_t> LookupVector::halvingSearch(const Value& key, int beyond) const {
    const auto& positions = positionsOfType(key.type());
    // The application's halving: the middle of what is left, rounded down; the last value
    // compared that does not lie beyond the key is the answer. On sorted values that is the
    // last one not beyond the key; on unsorted ones the middles it compares decide, as in the
    // application.
    std::size_t low = 0, high = positions.size(); // what is left: [low, high)
    std::optional<std::size_t> found;
    while (low < high) {
        const std::size_t middle = low + (high - low - 1) / 2;
        const std::size_t at = positions[middle];
        if (compareValues(key, values_[at]) * beyond < 0) {
            high = middle;
        } else {
            found = at;
            low = middle + 1;
        }
    }
    return found;
}

std::optional<std::size_t> LookupVector::findLastNotGreater(const Value& key) const {
    return halvingSearch(key, 1);
}

std::optional<std::size_t> LookupVector::findLastNotLess(const Value& key) const {
    return halvingSearch(key, -1);
}

std::shared_ptr<const LookupVector> LookupCache::find(SheetId sheet, const Rect& line) const {
    const auto it = lines_.find(sheet);
    if (it == lines_.end())
        return nullptr;
    for (const Entry& e : it->second)
        if (e.line == line)
            return e.vector;
    return nullptr;
}

void LookupCache::store(SheetId sheet, const Rect& line,
                        std::shared_ptr<const LookupVector> vector) {
    auto& entries = lines_[sheet];
    for (Entry& e : entries) {
        if (e.line == line) {
            e.vector = std::move(vector);
            return;
        }
    }
    entries.push_back({line, std::move(vector)});
}

void LookupCache::invalidate(SheetId sheet, const Rect& changed) {
    const auto it = lines_.find(sheet);
    if (it == lines_.end())
        return;
    std::erase_if(it->second, [&](const Entry& e) { return e.line.intersects(changed); });
}

void LookupCache::invalidateSheet(SheetId sheet) {
    lines_.erase(sheet);
}

std::size_t LookupCache::size() const {
    std::size_t n = 0;
    for (const auto& [sheet, entries] : lines_)
        n += entries.size();
    return n;
}

} // namespace xl::formula
