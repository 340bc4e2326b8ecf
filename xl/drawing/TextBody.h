#pragma once

#include "xl/drawing/Constants.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl::drawing {

// The font of a stretch of a shape's text.
struct FontSpec {
    QString name = defaultFontName();
    double size = 11; // points
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    int underline = Underline::None;
    int baseline = 0;         // percent of the size: 30 superscript, -25 subscript
    std::optional<int> color; // RGB colour number; none means automatic (black)

    static QString defaultFontName(); // "ＭＳ Ｐゴシック", the sheet's standard font
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextRun {
    QString text;
    FontSpec font;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text of a shape and how it sits in the shape: runs of equally formatted characters (line
// feeds separate paragraphs), alignment as the application's constants, margins in points.
struct TextBody {
    std::vector<TextRun> runs; // no empty runs, no two neighbours with the same font
    FontSpec endFont;          // the font that text typed into an empty frame takes
    int horizontalAlignment = Align::Left;
    int verticalAlignment = Align::Top;
    int orientation = TextOrientation::Horizontal;
    int readingOrder = ReadingOrder::Context;
    bool autoSize = false;
    bool wordWrap = true;
    double marginLeft = 7.2;
    double marginRight = 7.2;
    double marginTop = 3.6;
    double marginBottom = 3.6;
    // The spacing of the lines (a:lnSpc of the first paragraph): a share of single spacing, 1.2
    // times the largest type on a line, or exactly lineSpacingPoints a line when set.
    double lineSpacing = 1;
    std::optional<double> lineSpacingPoints;

    QString text() const;
    int length() const;

    // Replaces `count` characters from `start` (0-based, both clipped to the text). The new
    // characters take the font of the first replaced character, or of the one before when
    // nothing is replaced, or endFont in an empty frame.
    void replace(int start, int count, const QString& text);

    // Adds text at the end in the given font.
    void append(const QString& text, const FontSpec& font);

    // Changes the font of `count` characters from `start`; over the whole text (or an empty one)
    // the end font changes too, so that text put in later keeps the font.
    void changeFont(int start, int count, const std::function<void(FontSpec&)>& change);

    // The font of the character at `position` (endFont when there is none).
    const FontSpec& fontAt(int position) const;

    friend bool operator==(const TextBody&, const TextBody&) = default;

private:
    void splitAt(int position);
    void mergeNeighbours();
};

// Measures text for frames that size themselves to their text. The engine's own estimate works
// without a display; the program installs a measurer that asks the real fonts.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size in points of the text laid out without wrapping, margins not included.
    virtual QSizeF naturalSize(const TextBody& body) const = 0;
};

void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer); // null restores the estimate
const TextMeasurer& textMeasurer();

} // namespace xl::drawing
