#include "xl/model/RangePhonetics.h"

#include "xl/model/Application.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace xl {

namespace {

// The font readings are shown in: the workbook's default font at the size the application
// gives readings.
constexpr double kPhoneticFontSize = 6;

std::uint32_t phoneticFont(StyleTable& styles) {
    Font font = styles.fonts[0];
    font.size = kPhoneticFontSize;
    return styles.fonts.intern(font);
}

// The text a cell holds as a constant: only such a cell keeps phonetic text.
const QString* constantText(const Worksheet& sheet, int row, int column) {
    const Cell* c = sheet.cellStore().find(row, column);
    return c && c->formula == 0 && c->value.isText() ? &c->value.text() : nullptr;
}

// The phonetic text of a cell to change: its own, or a new one with the sheet's defaults.
PhoneticText editable(Worksheet& sheet, int row, int column, const QString& text) {
    if (const PhoneticText* existing = sheet.features().phonetics.find(row, column, text))
        return *existing;
    PhoneticProperties& defaults = sheet.features().phoneticDefaults;
    if (defaults.font == 0) // the sheet's first reading: the sheet's readings take its font
        defaults.font = phoneticFont(sheet.styles());
    PhoneticText fresh;
    fresh.base = text;
    fresh.properties = defaults;
    return fresh;
}

void store(Worksheet& sheet, int row, int column, PhoneticText text) {
    Cell* cell = sheet.cellStore().find(row, column);
    cell->flags |= Cell::HasPhonetic;
    sheet.features().phonetics.set(row, column, std::move(text));
    // PHONETIC formulas that read the cell show the new reading.
    sheet.parent().calculation().calculator().cellChanged(static_cast<int>(sheet.id()),
                                                          CellPos{row, column});
}

} // namespace

const PhoneticText* phoneticTextOf(const Worksheet& sheet, int row, int column) {
    const Cell* c = sheet.cellStore().find(row, column);
    if (!c || !(c->flags & Cell::HasPhonetic) || !c->value.isText())
        return nullptr;
    return sheet.features().phonetics.find(row, column, c->value.text());
}

std::optional<QString> phoneticReading(const Worksheet& sheet, CellPos cell) {
    const PhoneticText* text = phoneticTextOf(sheet, cell.row, cell.column);
    if (!text || text->runs.empty())
        return std::nullopt;
    return text->reading();
}

// Characters.

RangeCharacters::RangeCharacters(Range range, int start, int length)
    : range_(std::move(range))
    , start_(std::max(start, 1))
    , length_(std::max(length, 0)) {}

QString RangeCharacters::text() const {
    return range_.value().toString().mid(start_ - 1, length_);
}

QString RangeCharacters::phoneticCharacters() const {
    const CellPos p = range_.rect().topLeft();
    const PhoneticText* text = phoneticTextOf(range_.worksheet(), p.row, p.column);
    if (!text)
        return {};
    const int end = std::min(start_ - 1 + length_, int(text->base.size()));
    return text->reading(start_ - 1, end);
}

void RangeCharacters::setPhoneticCharacters(const QString& reading) {
    Worksheet& sheet = range_.worksheet();
    const CellPos p = range_.rect().topLeft();
    sheet.checkEdit(EditKind::Contents, Rect::cell(p));
    const QString* base = constantText(sheet, p.row, p.column);
    if (!base || base->isEmpty())
        return;
    PhoneticText text = editable(sheet, p.row, p.column, *base);
    const int start = std::min(start_ - 1, int(base->size()));
    text.setRun(start, std::min(start + length_, int(base->size())), reading);
    store(sheet, p.row, p.column, std::move(text));
    sheet.parent().setSaved(false);
    sheet.application().notifyChanged();
}

// Phonetics.

PhoneticText RangePhonetics::first() const {
    const CellPos p = range_.rect().topLeft();
    if (const PhoneticText* text = phoneticTextOf(range_.worksheet(), p.row, p.column))
        return *text;
    PhoneticText none;
    none.properties = range_.worksheet().features().phoneticDefaults;
    return none;
}

void RangePhonetics::change(const std::function<void(PhoneticText&)>& edit) {
    Worksheet& sheet = range_.worksheet();
    for (const Rect& area : range_.areaRects()) {
        sheet.checkEdit(EditKind::FormatCells, area);
        std::vector<std::pair<CellPos, QString>> texts;
        sheet.cellStore().forEach(area, [&](int row, const Cell& cell) {
            if (cell.formula == 0 && cell.value.isText() && !cell.value.text().isEmpty())
                texts.push_back({CellPos{row, cell.column}, cell.value.text()});
        });
        for (const auto& [p, base] : texts) {
            PhoneticText text = editable(sheet, p.row, p.column, base);
            edit(text);
            store(sheet, p.row, p.column, std::move(text));
        }
    }
    sheet.parent().setSaved(false);
    sheet.application().notifyChanged();
}

PhoneticCharacterType RangePhonetics::characterType() const {
    return first().properties.type;
}
void RangePhonetics::setCharacterType(PhoneticCharacterType type) {
    change([type](PhoneticText& t) { t.properties.type = type; });
}
PhoneticAlignment RangePhonetics::alignment() const {
    return first().properties.alignment;
}
void RangePhonetics::setAlignment(PhoneticAlignment alignment) {
    change([alignment](PhoneticText& t) { t.properties.alignment = alignment; });
}
bool RangePhonetics::visible() const {
    return first().visible;
}
void RangePhonetics::setVisible(bool on) {
    change([on](PhoneticText& t) { t.visible = on; });
}
QString RangePhonetics::text() const {
    const PhoneticText t = first();
    return t.runs.empty() ? QString() : t.reading();
}
int RangePhonetics::count() const {
    return static_cast<int>(first().runs.size());
}

} // namespace xl

namespace xl {

RangeCharacters Range::characters(int start, int length) const {
    return RangeCharacters(*this, start, length);
}

RangePhonetics Range::phonetics() const {
    return RangePhonetics(*this);
}

} // namespace xl
