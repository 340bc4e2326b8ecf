/*
 * Finds the dependency pattern of a record on a sheet through two hash tables, first by the
 * record's address and then by what the record reads, and collects a new pattern only when both
 * miss. A collected pattern is appended to shared flat arrays, and its entry holds just offsets
 * and counts into them. The views handed out are spans over those arrays, so a later get() or
 * clear() may leave them dangling. Entries are not removed singly: the tables only grow or are
 * emptied whole.
 */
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
    // Both kinds of area lie in one run: with areasBegin 10, areaCount 3 and pickedCount 2, areas
    // are entries 10 to 12 and picked areas 13 and 14.
    const auto areas = std::span(areas_).subspan(k.areasBegin, k.areaCount + k.pickedCount);
    return {areas.first(k.areaCount), areas.subspan(k.areaCount),
            std::span(names_).subspan(k.namesBegin, k.nameCount), k.isVolatile, k.spansSheets};
}

std::size_t PatternCache::home(const Formula* formula, SheetId sheet) const {
    const std::uint64_t x = std::uint64_t(reinterpret_cast<std::uintptr_t>(formula)) ^
                            (std::uint64_t(std::uint32_t(sheet)) * 0xC2B2AE3D27D4EB4Full);
    // Keeps the product's top bits, as many as index the table: 64 slots give a shift of 58 and a
    // home of 0 to 63. This needs a non-empty table whose size is a power of two.
    return std::size_t((x * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size())));
}

PatternCache::Slot* PatternCache::slotFor(const Formula* formula, SheetId sheet) {
    const std::size_t mask = slots_.size() - 1;
    // Ends only at a match or a free slot, so the table must never be full; get() sees to that by
    // growing it first.
    for (std::size_t i = home(formula, sheet);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.formula || (s.formula == formula && s.sheet == sheet))
            return &s;
    }
}

PatternCache::AlikeSlot* PatternCache::alikeSlotFor(std::uint64_t hash, const Formula& formula,
                                                    SheetId sheet) {
    const std::size_t mask = alike_.size() - 1;
    const std::size_t shift = std::size_t(64 - std::countr_zero(alike_.size()));
    for (std::size_t i = std::size_t((hash * 0x9E3779B97F4A7C15ull) >> shift);;
         i = (i + 1) & mask) {
        AlikeSlot& s = alike_[i];
        if (!s.pattern)
            return &s;
        const Kept& k = kept_[s.pattern - 1];
        // Different readings can share a hash, so readsAlike decides; the cheaper comparisons come
        // first.
        if (s.hash == hash && k.sheet == sheet && readsAlike(*k.formula, formula))
            return &s;
    }
}

void PatternCache::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old)
        if (s.formula)
            *slotFor(s.formula, s.sheet) = s;
    std::vector<AlikeSlot> oldAlike = std::move(alike_);
    alike_.assign(slots_.size(), AlikeSlot{});
    for (const AlikeSlot& s : oldAlike)
        if (s.pattern)
            *alikeSlotFor(s.hash, *kept_[s.pattern - 1].formula, kept_[s.pattern - 1].sheet) = s;
}

PatternCache::View PatternCache::get(const FormulaPtr& formula, SheetId sheet,
                                     const NameResolver& names, NameIds& nameIds) {
    if (kept_.size() + sharers_.size() >= kMaxKeptPatterns)
        clear();
    // Kept patterns plus sharers equal the used slots, so load stays within three quarters: 64
    // slots take 48 entries and the 49th doubles them. An empty table, as after clear(), grows to
    // 64 here. This must precede the lookups, whose slot pointers growing would invalidate.
    if ((kept_.size() + sharers_.size() + 1) * 4 > slots_.size() * 3)
        grow();
    Slot* slot = slotFor(formula.get(), sheet);
    if (slot->formula)
        return viewOf(kept_[slot->pattern]);
    const std::uint64_t hash = readingHash(*formula);
    AlikeSlot* alike = alikeSlotFor(hash, *formula, sheet);
    if (alike->pattern) {
        *slot = {formula.get(), sheet, alike->pattern - 1};
        sharers_.push_back(formula);
        return viewOf(kept_[alike->pattern - 1]);
    }
    *slot = {formula.get(), sheet, std::uint32_t(kept_.size())};
    *alike = {hash, std::uint32_t(kept_.size() + 1)};
    // Both slots already name the index that collectAndKeep fills, so nothing may be added to
    // kept_ in between.
    definitions_.use(names);
    return collectAndKeep(formula, sheet, nameIds);
}

// Collects the pattern of `formula` and keeps it as kept_'s next.
PatternCache::View PatternCache::collectAndKeep(const FormulaPtr& formula, SheetId sheet,
                                                NameIds& nameIds) {
    collectDependencyPattern(*formula, sheet, definitions_, scratch_);
    const View collected = scratchView(nameIds);
    Kept k;
    k.formula = formula;
    k.sheet = sheet;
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
    kept_.push_back(std::move(k));
    // Views the flat arrays, not the scratch pattern, which the next collection reuses.
    return viewOf(kept_.back());
}

void PatternCache::nameChanged(QStringView name) {
    if (definitions_.asked(nameKey(name)))
        clear();
}

// The tables' room is given back too: a few large blocks.
void PatternCache::clear() {
    slots_ = {};
    alike_ = {};
    kept_ = {};
    sharers_ = {};
    areas_ = {};
    names_ = {};
    definitions_.forget();
}

} // namespace xl::formula
