#include "xl/formula/PatternCache.h"

#include <bit>

namespace xl::formula {

namespace {
// Patterns kept at most, so that a long run of edits does not keep every record it ever linked
// alive; past it they are collected anew.
constexpr std::size_t kMaxKeptPatterns = 1 << 16;
} // namespace

// The pattern just collected, its names numbered.
PatternCache::View PatternCache::scratchView(NameIds& nameIds) {
    scratchNames_.clear();
    for (const QString& name : scratch_.names)
        scratchNames_.push_back(nameIds.intern(name));
    return {scratch_.areas, scratch_.pickedAreas, scratchNames_, scratch_.isVolatile,
            scratch_.spansSheets};
}

PatternCache::View PatternCache::viewOf(const Kept& k) const {
    const auto areas = std::span(areas_).subspan(k.areasBegin, k.areaCount + k.pickedCount);
    return {areas.first(k.areaCount), areas.subspan(k.areaCount),
            std::span(names_).subspan(k.namesBegin, k.nameCount), k.isVolatile, k.spansSheets};
}

std::size_t PatternCache::home(const Formula* formula, SheetId sheet) const {
    const std::uint64_t x = std::uint64_t(reinterpret_cast<std::uintptr_t>(formula)) ^
                            (std::uint64_t(std::uint32_t(sheet)) * 0xC2B2AE3D27D4EB4Full);
    return std::size_t((x * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size())));
}

PatternCache::Slot* PatternCache::slotFor(const Formula* formula, SheetId sheet) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = home(formula, sheet);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.formula || (s.formula == formula && s.sheet == sheet))
            return &s;
    }
}

void PatternCache::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old)
        if (s.formula)
            *slotFor(s.formula, s.sheet) = s;
}

PatternCache::View PatternCache::get(const FormulaPtr& formula, SheetId sheet,
                                     const NameResolver& names, NameIds& nameIds, bool keep) {
    if (!keep) {
        collectDependencyPattern(*formula, sheet, names, scratch_);
        return scratchView(nameIds);
    }
    if (kept_.size() >= kMaxKeptPatterns)
        clear();
    if ((kept_.size() + 1) * 4 > slots_.size() * 3)
        grow();
    Slot* slot = slotFor(formula.get(), sheet);
    if (slot->formula)
        return viewOf(kept_[slot->pattern]);
    definitions_.use(names);
    collectDependencyPattern(*formula, sheet, definitions_, scratch_);
    const View collected = scratchView(nameIds);
    Kept k;
    k.formula = formula;
    k.areasBegin = std::uint32_t(areas_.size());
    k.areaCount = std::uint32_t(scratch_.areas.size());
    k.pickedCount = std::uint32_t(scratch_.pickedAreas.size());
    areas_.insert(areas_.end(), scratch_.areas.begin(), scratch_.areas.end());
    areas_.insert(areas_.end(), scratch_.pickedAreas.begin(), scratch_.pickedAreas.end());
    k.namesBegin = std::uint32_t(names_.size());
    k.nameCount = std::uint32_t(collected.names.size());
    names_.insert(names_.end(), collected.names.begin(), collected.names.end());
    k.isVolatile = scratch_.isVolatile;
    k.spansSheets = scratch_.spansSheets;
    *slot = {formula.get(), sheet, std::uint32_t(kept_.size())};
    kept_.push_back(std::move(k));
    return viewOf(kept_.back());
}

// The tables' room is given back too: a few large blocks.
void PatternCache::clear() {
    slots_ = {};
    kept_ = {};
    areas_ = {};
    names_ = {};
    definitions_.forget();
}

} // namespace xl::formula
