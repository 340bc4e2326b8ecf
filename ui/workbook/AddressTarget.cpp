#include "ui/workbook/AddressTarget.h"

#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace ui {

namespace {

// The sheet part of "Sheet!A1" or "'Sheet 1'!A1", without its quotes (a doubled quote inside it
// stands for one).
std::optional<QString> sheetPart(const QString& typed, QString& rest) {
    const qsizetype bang = typed.lastIndexOf(u'!');
    if (bang < 0)
        return std::nullopt;
    QString sheet = typed.left(bang);
    rest = typed.mid(bang + 1);
    if (sheet.size() >= 2 && sheet.startsWith(u'\'') && sheet.endsWith(u'\''))
        sheet = sheet.mid(1, sheet.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return sheet;
}

std::optional<AddressTarget> shownTarget(std::shared_ptr<xl::Worksheet> sheet, xl::Rect area) {
    if (!sheet || sheet->visible() != xl::SheetVisibility::Visible || !area.isValid())
        return std::nullopt;
    return AddressTarget{std::move(sheet), area};
}

} // namespace

std::optional<AddressTarget> addressTarget(xl::Workbook& book, xl::Worksheet& shown,
                                           const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString reference = text;
    std::shared_ptr<xl::Worksheet> sheet = shown.shared_from_this();
    if (const std::optional<QString> named = sheetPart(text, reference)) {
        sheet = book.findSheet(*named);
        if (!sheet)
            return std::nullopt;
    }
    if (const std::optional<xl::AreaReference> area = xl::parseA1Area(reference))
        return shownTarget(sheet, area->rect());
    // A defined name: the sheet's own first, as a formula on it would read it.
    xl::Name* name = book.names().resolve(reference, sheet.get());
    if (name == nullptr)
        return std::nullopt;
    try {
        const xl::Range range = name->refersToRange();
        return shownTarget(range.sheetHandle(), range.rect());
    } catch (const xl::Error&) {
        return std::nullopt; // a name of a formula or a constant, no block
    }
}

} // namespace ui
