#include "features/seatnamedlayout/SeatNamedSettings.h"

#include "features/seatnamedlayout/SeatNamedTexts.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace seatnamedlayout {
namespace {

constexpr QStringView kNotationName = u"フリガナ表示";
constexpr const char16_t* kOffsetCaptions[] = {u"DX", u"DY", u"DH", u"DV"};

QString settingsCellText(xl::Worksheet& sheet, int row) {
    return tables::textOf(sheet.cells(row, cells::kColumn).value());
}

ui::FontBoxes storedFont(xl::Worksheet& sheet, int firstRow) {
    return {settingsCellText(sheet, firstRow), settingsCellText(sheet, firstRow + 1),
            settingsCellText(sheet, firstRow + 2)};
}

void storeFont(xl::Worksheet& sheet, int firstRow, const ui::FontBoxes& font) {
    sheet.cells(firstRow, cells::kColumn).setLiteral(font.name);
    sheet.cells(firstRow + 1, cells::kColumn).setLiteral(font.size);
    sheet.cells(firstRow + 2, cells::kColumn).setLiteral(font.style);
}

// The event's own notation: "肩書き" or "フリガナ".
QString notationSetting(xl::Workbook& edited) {
    xl::Name* name = edited.names().find(kNotationName.toString());
    if (!name)
        return {};
    return tables::textOf(name->refersToRange().cells(1, 1).value());
}

bool whiteChosen(const QString& stored) {
    return !stored.isEmpty() && stored != u"0"_s;
}

int storedOffset(xl::Worksheet& attributes, int column) {
    const xl::Value value = attributes.cells(cells::kOffsetsRow, column).value();
    if (value.isEmpty())
        return 0;
    std::optional<int> offset;
    if (value.isNumber())
        offset = numbers::wholeNumber16(value.number());
    else if (value.isText())
        offset = numbers::wholeNumber16(QStringView(value.text()));
    if (!offset || *offset < kOffsetMinimum || *offset > kOffsetMaximum)
        xl::fail(xl::ErrorNumber::TypeMismatch,
                 u"An offset of the seat-named layout is out of range"_s);
    return *offset;
}

} // namespace

ui::FontBoxes withDefaults(FontRole role, const ui::FontBoxes& boxes) {
    const QStringView size =
        role == FontRole::Upper ? texts::kUpperDefaultSize : texts::kNameDefaultSize;
    return {boxes.name.isEmpty() ? texts::kDefaultFontName.toString() : boxes.name,
            boxes.size.isEmpty() ? size.toString() : boxes.size,
            boxes.style.isEmpty() ? texts::kDefaultStyle.toString() : boxes.style};
}

QString upperLineCaption(UpperLine line) {
    return (line == UpperLine::Reading ? texts::kReading : texts::kTitle).toString();
}

Settings loadSettings(xl::Workbook& edited, xl::Worksheet& shikijo,
                      xl::Worksheet& tableAttributes) {
    Settings s;
    QString choice = settingsCellText(shikijo, cells::kUpperLineRow);
    if (choice.isEmpty())
        choice = notationSetting(edited);
    s.upperLine = choice == texts::kReading ? UpperLine::Reading : UpperLine::Title;
    s.upperFont = withDefaults(FontRole::Upper, storedFont(shikijo, cells::kUpperFontRow));
    s.nameFont = withDefaults(FontRole::Name, storedFont(shikijo, cells::kNameFontRow));
    s.whiteTitle = whiteChosen(settingsCellText(shikijo, cells::kTitleBackgroundRow));
    s.whiteGuidance = whiteChosen(settingsCellText(shikijo, cells::kGuidanceBackgroundRow));
    const int first = cells::kOffsetsFirstColumn;
    s.offsets = {storedOffset(tableAttributes, first), storedOffset(tableAttributes, first + 1),
                 storedOffset(tableAttributes, first + 2),
                 storedOffset(tableAttributes, first + 3)};
    return s;
}

void storeSettings(const Settings& settings, xl::Worksheet& shikijo,
                   xl::Worksheet& tableAttributes) {
    shikijo.cells(cells::kUpperLineRow, cells::kColumn)
        .setLiteral(upperLineCaption(settings.upperLine));
    storeFont(shikijo, cells::kUpperFontRow, settings.upperFont);
    storeFont(shikijo, cells::kNameFontRow, settings.nameFont);
    shikijo.cells(cells::kTitleBackgroundRow, cells::kColumn)
        .setValue(settings.whiteTitle ? 1.0 : 0.0);
    shikijo.cells(cells::kGuidanceBackgroundRow, cells::kColumn)
        .setValue(settings.whiteGuidance ? 1.0 : 0.0);
    const Offsets& o = settings.offsets;
    const int values[] = {o.left, o.right, o.horizontal, o.vertical};
    for (int i = 0; i < 4; ++i) {
        const int column = cells::kOffsetsFirstColumn + i;
        tableAttributes.cells(cells::kOffsetsCaptionRow, column)
            .setValue(QString::fromUtf16(kOffsetCaptions[i]));
        tableAttributes.cells(cells::kOffsetsRow, column).setValue(double(values[i]));
    }
}

} // namespace seatnamedlayout
