#pragma once

#include "xl/model/Color.h"
#include "xl/model/Constants.h"

#include <QString>
#include <cstdint>

namespace xl {

// The font of a cell. The workbook's default font is that of the Japanese-locale application of
// the version the engine reports.
struct Font {
    QString name = QStringLiteral("ＭＳ Ｐゴシック");
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool superscript = false;
    bool subscript = false;
    bool outline = false;
    bool shadow = false;
    Underline underline = Underline::None;
    Color color;
    int family = 3;    // the file's font family classification (3: modern, the Japanese default)
    int charset = 128; // Shift_JIS, as the Japanese default font declares it

    friend bool operator==(const Font&, const Font&) = default;
    std::size_t hash() const;
};

// The fill of a cell in the object model's terms: the cell colour, the pattern and its colour.
struct Fill {
    Pattern pattern = Pattern::None;
    Color color;        // Interior.Color: the cell's background
    Color patternColor; // Interior.PatternColor: the colour of the pattern's lines

    friend bool operator==(const Fill&, const Fill&) = default;
    std::size_t hash() const;
};

// One border line as the file stores it; LineStyle and Weight of the object model map onto it.
enum class BorderStyle : std::uint8_t {
    None,
    Thin,
    Medium,
    Dashed,
    Dotted,
    Thick,
    Double,
    Hair,
    MediumDashed,
    DashDot,
    MediumDashDot,
    DashDotDot,
    MediumDashDotDot,
    SlantDashDot,
};

struct BorderLine {
    BorderStyle style = BorderStyle::None;
    Color color;

    bool isNone() const { return style == BorderStyle::None; }
    LineStyle lineStyle() const;
    BorderWeight weight() const;
    friend bool operator==(const BorderLine&, const BorderLine&) = default;
};

BorderStyle borderStyleFor(LineStyle lineStyle, BorderWeight weight);

struct Borders {
    BorderLine left, right, top, bottom, diagonal;
    bool diagonalUp = false;
    bool diagonalDown = false;

    friend bool operator==(const Borders&, const Borders&) = default;
    std::size_t hash() const;
};

struct Alignment {
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Center; // the Japanese-locale default
    bool wrapText = false;
    bool shrinkToFit = false;
    int textRotation = 0; // file form: 0…90 up, 91…180 down (90 + degrees), 255 vertical text
    int indent = 0;
    ReadingOrder readingOrder = ReadingOrder::Context;
    // Indents text at both ends when it is distributed (Range.AddIndent). The file's cell
    // alignment has no such flag: it lives with the workbook while it is open and is not saved.
    bool addIndent = false;

    friend bool operator==(const Alignment&, const Alignment&) = default;
    std::size_t hash() const;
};

// A cell's complete format, as the file's cell format record holds it: indices into the
// workbook's font, fill, border and number-format tables, alignment and protection.
struct CellFormat {
    std::uint32_t font = 0;
    std::uint32_t fill = 0;
    std::uint32_t border = 0;
    std::uint32_t numberFormat = 0; // 0 is "General"
    Alignment alignment;
    bool locked = true;
    bool formulaHidden = false;
    bool quotePrefix = false;

    friend bool operator==(const CellFormat&, const CellFormat&) = default;
    std::size_t hash() const;
};

} // namespace xl
