#include "features/tabledesign/ColorPalette.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/colors/ColorTexts.h"
#include "workbook/numbers/PanelNumbers.h"

namespace tabledesign {

ColorPalette::ColorPalette(PaletteTarget target, QStringList paletteTexts, QString start)
    : number(std::move(start))
    , target_(target)
    , texts_(std::move(paletteTexts)) {}

QString ColorPalette::title() const {
    return (target_ == PaletteTarget::Table ? texts::kTablePaletteTitle : texts::kChairPaletteTitle)
        .toString();
}

std::optional<QColor> ColorPalette::swatch(int n) const {
    if (n < 1 || n > texts_.size())
        return std::nullopt;
    // A text of two characters or fewer marks a number without colour; a text that is no
    // colour text is shown the same way.
    const auto rgb = colors::paletteColor(texts_.at(n - 1));
    if (!rgb)
        return std::nullopt;
    return QColor(rgb->red, rgb->green, rgb->blue);
}

std::optional<QString> ColorPalette::change() const {
    const auto chosen = numbers::wholeNumber16(number);
    if (!chosen || *chosen < 1 || *chosen > kColors) {
        ui::prompt().message(
            {texts::kInvalidColorNumber.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return std::nullopt;
    }
    return number;
}

} // namespace tabledesign
