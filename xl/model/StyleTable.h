#pragma once

#include "xl/model/Format.h"
#include "xl/model/InternTable.h"

#include <QHash>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

namespace xl {

// Number format codes of a workbook, interned; index 0 is "General".
struct NumberFormatCode {
    QString code = QStringLiteral("General");
    friend bool operator==(const NumberFormatCode&, const NumberFormatCode&) = default;
    std::size_t hash() const { return qHash(code); }
};

// The workbook's tables of fonts, fills, borders, number formats and cell formats. Every cell
// holds one index into `formats`; a change of one attribute interns a new cell format.
class StyleTable {
public:
    InternTable<Font> fonts;
    InternTable<Fill> fills;
    InternTable<Borders> borders;
    InternTable<NumberFormatCode> numberFormats;
    InternTable<CellFormat> formats;
    Palette palette = defaultPalette();

    const CellFormat& format(std::uint32_t id) const { return formats[id]; }
    const Font& font(std::uint32_t formatId) const { return fonts[formats[formatId].font]; }
    const Fill& fill(std::uint32_t formatId) const { return fills[formats[formatId].fill]; }
    const Borders& bordersOf(std::uint32_t formatId) const {
        return borders[formats[formatId].border];
    }
    const QString& numberFormat(std::uint32_t formatId) const {
        return numberFormats[formats[formatId].numberFormat].code;
    }

    // The id of the format `formatId` changed by `edit`, interned.
    std::uint32_t derive(std::uint32_t formatId, const std::function<void(CellFormat&)>& edit);
    std::uint32_t withFont(std::uint32_t formatId, const std::function<void(Font&)>& edit);
    std::uint32_t withFill(std::uint32_t formatId, const std::function<void(Fill&)>& edit);
    std::uint32_t withBorders(std::uint32_t formatId, const std::function<void(Borders&)>& edit);
    std::uint32_t withNumberFormat(std::uint32_t formatId, const QString& code);

    // The tables' sizes at a moment, so that what a sheet laid out and dropped interned after it
    // leaves the book's styles as they were.
    struct Extent {
        std::size_t fonts = 1;
        std::size_t fills = 1;
        std::size_t borders = 1;
        std::size_t numberFormats = 1;
        std::size_t formats = 1;
    };
    Extent extent() const;
    // Drops every format (and font, fill, border, number format) interned since `extent`: no cell,
    // row or column may still hold one.
    void dropSince(const Extent& extent);
};

} // namespace xl

namespace xl {

// Carries cell formats from one workbook's tables into another's, each format once.
class FormatTranslator {
public:
    FormatTranslator(const StyleTable& from, StyleTable& to)
        : from_(from)
        , to_(to)
        , same_(&from == &to) {}
    // Inline where the format was translated before, as for nearly every cell of a paste.
    std::uint32_t operator()(std::uint32_t formatId) {
        if (same_)
            return formatId;
        if (formatId < memo_.size() && memo_[formatId] != kNotYet)
            return memo_[formatId];
        return translateAnew(formatId);
    }

private:
    std::uint32_t translateAnew(std::uint32_t formatId);

    const StyleTable& from_;
    StyleTable& to_;
    bool same_;
    // By the format's id (a paste asks once for each of its cells): kNotYet until translated.
    static constexpr std::uint32_t kNotYet = 0xFFFFFFFFu;
    std::vector<std::uint32_t> memo_;
};

} // namespace xl
