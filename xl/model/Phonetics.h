#pragma once

#include "xl/core/ChangeMark.h"
#include "xl/formula/ReferenceAdjuster.h"

#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace xl {

// Phonetic text (furigana): the reading of a cell's text, kept with the text as the file keeps
// it, in runs over the characters they read. Numbers are the application's
// (XlPhoneticCharacterType, XlPhoneticAlignment).
enum class PhoneticCharacterType { KatakanaHalf = 0, Katakana = 1, Hiragana = 2, NoConversion = 3 };
enum class PhoneticAlignment { NoControl = 0, Left = 1, Center = 2, Distributed = 3 };

struct PhoneticProperties {
    PhoneticCharacterType type = PhoneticCharacterType::Katakana;
    PhoneticAlignment alignment = PhoneticAlignment::Left;
    std::uint32_t font = 0; // the font the reading is shown in, of the workbook's fonts
    friend bool operator==(const PhoneticProperties&, const PhoneticProperties&) = default;
};

// A reading over the base text's characters start … end - 1 (0-based).
struct PhoneticRun {
    int start = 0;
    int end = 0;
    QString text;
    friend bool operator==(const PhoneticRun&, const PhoneticRun&) = default;
};

struct PhoneticText {
    QString base;                  // the cell text the runs belong to
    std::vector<PhoneticRun> runs; // in order, not overlapping
    PhoneticProperties properties;
    bool visible = false; // shown above the cell's text

    // The whole reading: each run's text where a run is, the base text's own characters where
    // none is, in the character type of the properties (as PHONETIC gives it).
    QString reading() const;
    // The reading of the characters start … end - 1 alone.
    QString reading(int start, int end) const;
    // Replaces the runs over start … end - 1 by one run of `text` (none when it is empty).
    void setRun(int start, int end, const QString& text);

    friend bool operator==(const PhoneticText&, const PhoneticText&) = default;
};

// A reading shown in a character type.
QString convertReading(const QString& text, PhoneticCharacterType type);

// The phonetic texts of a sheet's cells. A cell's phonetic text belongs to the text it was set
// for: once the cell holds another value it is no longer found.
class PhoneticTexts {
public:
    using Key = std::pair<int, int>; // row, column

    const PhoneticText* find(int row, int column, const QString& cellText) const;
    void set(int row, int column, PhoneticText text);
    void erase(int row, int column);
    const std::map<Key, PhoneticText>& all() const { return cells_; }
    bool isEmpty() const { return cells_.empty(); }

    // The texts follow their cells through an insertion, deletion or move on sheet `self`.
    void adjust(const formula::StructuralEdit& edit, formula::SheetId self);

    // A number that changes with every edit of the texts (see ChangeMark).
    std::uint64_t revision() const { return mark_.revision(); }

private:
    std::map<Key, PhoneticText> cells_;
    ChangeMark mark_;
};

} // namespace xl
