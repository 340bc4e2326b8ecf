#include "xl/model/Phonetics.h"

#include "xl/model/KanaConversion.h"

#include <algorithm>

namespace xl {

QString convertReading(const QString& text, PhoneticCharacterType type) {
    switch (type) {
    case PhoneticCharacterType::KatakanaHalf:
        return toHalfwidthKatakana(text);
    case PhoneticCharacterType::Katakana:
        return toKatakana(text);
    case PhoneticCharacterType::Hiragana:
        return toHiragana(text);
    case PhoneticCharacterType::NoConversion:
        break;
    }
    return text;
}

QString PhoneticText::reading() const {
    return reading(0, int(base.size()));
}

QString PhoneticText::reading(int start, int end) const {
    QString out;
    int at = start;
    for (const PhoneticRun& run : runs) {
        if (run.end <= start || run.start >= end)
            continue;
        if (run.start > at)
            out += base.mid(at, run.start - at);
        out += convertReading(run.text, properties.type);
        at = std::max(at, run.end);
    }
    if (at < end)
        out += base.mid(at, end - at);
    return out;
}

void PhoneticText::setRun(int start, int end, const QString& text) {
    std::erase_if(runs, [&](const PhoneticRun& r) { return r.start < end && r.end > start; });
    if (!text.isEmpty() && start < end) {
        const auto at = std::find_if(runs.begin(), runs.end(),
                                     [&](const PhoneticRun& r) { return r.start >= end; });
        runs.insert(at, PhoneticRun{start, end, text});
    }
}

const PhoneticText* PhoneticTexts::find(int row, int column, const QString& cellText) const {
    const auto it = cells_.find({row, column});
    return it != cells_.end() && it->second.base == cellText ? &it->second : nullptr;
}

void PhoneticTexts::set(int row, int column, PhoneticText text) {
    mark_.touch();
    cells_[{row, column}] = std::move(text);
}

void PhoneticTexts::erase(int row, int column) {
    mark_.touch();
    cells_.erase({row, column});
}

void PhoneticTexts::adjust(const formula::StructuralEdit& edit, formula::SheetId self) {
    mark_.touch();
    std::map<Key, PhoneticText> moved;
    for (auto& [key, text] : cells_) {
        const auto place = formula::placeAfter(edit, self, CellPos{key.first, key.second});
        if (place && place->sheet == self)
            moved[{place->cell.row, place->cell.column}] = std::move(text);
    }
    // Cells moved onto this sheet from another bring their texts with copyPhonetics.
    cells_ = std::move(moved);
}

} // namespace xl
