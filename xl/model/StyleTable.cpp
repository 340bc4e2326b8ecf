#include "xl/model/StyleTable.h"

namespace xl {

std::uint32_t StyleTable::derive(std::uint32_t formatId,
                                 const std::function<void(CellFormat&)>& edit) {
    CellFormat f = formats[formatId];
    edit(f);
    return formats.intern(f);
}

std::uint32_t StyleTable::withFont(std::uint32_t formatId, const std::function<void(Font&)>& edit) {
    Font font = fonts[formats[formatId].font];
    edit(font);
    const std::uint32_t fontId = fonts.intern(font);
    return derive(formatId, [fontId](CellFormat& f) { f.font = fontId; });
}

std::uint32_t StyleTable::withFill(std::uint32_t formatId, const std::function<void(Fill&)>& edit) {
    Fill fill = fills[formats[formatId].fill];
    edit(fill);
    const std::uint32_t fillId = fills.intern(fill);
    return derive(formatId, [fillId](CellFormat& f) { f.fill = fillId; });
}

std::uint32_t StyleTable::withBorders(std::uint32_t formatId,
                                      const std::function<void(Borders&)>& edit) {
    Borders b = borders[formats[formatId].border];
    edit(b);
    const std::uint32_t bordersId = borders.intern(b);
    return derive(formatId, [bordersId](CellFormat& f) { f.border = bordersId; });
}

std::uint32_t StyleTable::withNumberFormat(std::uint32_t formatId, const QString& code) {
    const std::uint32_t codeId = numberFormats.intern(NumberFormatCode{code});
    return derive(formatId, [codeId](CellFormat& f) { f.numberFormat = codeId; });
}

StyleTable::Extent StyleTable::extent() const {
    return {fonts.size(), fills.size(), borders.size(), numberFormats.size(), formats.size()};
}

void StyleTable::dropSince(const Extent& extent) {
    fonts.truncate(extent.fonts);
    fills.truncate(extent.fills);
    borders.truncate(extent.borders);
    numberFormats.truncate(extent.numberFormats);
    formats.truncate(extent.formats);
}

} // namespace xl

namespace xl {

std::uint32_t FormatTranslator::translateAnew(std::uint32_t formatId) {
    if (formatId >= memo_.size())
        memo_.resize(std::size_t(formatId) + 1, kNotYet);
    CellFormat f = from_.formats[formatId];
    f.font = to_.fonts.intern(from_.fonts[f.font]);
    f.fill = to_.fills.intern(from_.fills[f.fill]);
    f.border = to_.borders.intern(from_.borders[f.border]);
    f.numberFormat = to_.numberFormats.intern(from_.numberFormats[f.numberFormat]);
    const std::uint32_t id = to_.formats.intern(f);
    memo_[formatId] = id;
    return id;
}

} // namespace xl
