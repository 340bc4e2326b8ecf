#include "xl/drawing/TextFrame.h"

#include "xl/core/Error.h"
#include "xl/drawing/DrawingNames.h"
#include "xl/drawing/ShapeStore.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

TextBody& textOf(ShapeNode& n) {
    if (!n.text)
        fail(ErrorNumber::ApplicationDefined, u"The shape \"%1\" holds no text."_s.arg(n.name));
    return *n.text;
}

double checkedMargin(double points) {
    if (!(points >= 0))
        failOutOfRange(u"Margin"_s);
    return points;
}

constexpr int kSuperscriptBaseline = 30;
constexpr int kSubscriptBaseline = -25;

} // namespace

// TextFrame

TextBody& TextFrame::body() const {
    return textOf(node());
}

void TextFrame::changeLayout(const std::function<void(TextBody&)>& change) {
    ShapeNode& n = node();
    change(textOf(n));
    n.store->fitToText(n);
    n.store->edited();
}

Characters TextFrame::characters(int start, int length) const {
    ShapeNode& n = node();
    textOf(n);
    return {n.shared_from_this(), start, length};
}

int TextFrame::horizontalAlignment() const {
    return body().horizontalAlignment;
}

void TextFrame::setHorizontalAlignment(int alignment) {
    if (!paragraphAlignName(alignment))
        failOutOfRange(u"HorizontalAlignment"_s);
    body().horizontalAlignment = alignment;
}

int TextFrame::verticalAlignment() const {
    return body().verticalAlignment;
}

void TextFrame::setVerticalAlignment(int alignment) {
    if (!anchorName(alignment))
        failOutOfRange(u"VerticalAlignment"_s);
    body().verticalAlignment = alignment;
}

int TextFrame::orientation() const {
    return body().orientation;
}

void TextFrame::setOrientation(int orientation) {
    const std::optional<int> o = textOrientationFrom(orientation);
    if (!o)
        failOutOfRange(u"Orientation"_s);
    changeLayout([&](TextBody& b) { b.orientation = *o; });
}

int TextFrame::readingOrder() const {
    return body().readingOrder;
}

void TextFrame::setReadingOrder(int order) {
    if (order != ReadingOrder::Context && order != ReadingOrder::LeftToRight &&
        order != ReadingOrder::RightToLeft)
        failOutOfRange(u"ReadingOrder"_s);
    body().readingOrder = order;
}

bool TextFrame::autoSize() const {
    return body().autoSize;
}
void TextFrame::setAutoSize(bool autoSize) {
    changeLayout([&](TextBody& b) { b.autoSize = autoSize; });
}
bool TextFrame::wordWrap() const {
    return body().wordWrap;
}
void TextFrame::setWordWrap(bool wrap) {
    changeLayout([&](TextBody& b) { b.wordWrap = wrap; });
}
double TextFrame::marginLeft() const {
    return body().marginLeft;
}
void TextFrame::setMarginLeft(double p) {
    changeLayout([&](TextBody& b) { b.marginLeft = checkedMargin(p); });
}
double TextFrame::marginRight() const {
    return body().marginRight;
}
void TextFrame::setMarginRight(double p) {
    changeLayout([&](TextBody& b) { b.marginRight = checkedMargin(p); });
}
double TextFrame::marginTop() const {
    return body().marginTop;
}
void TextFrame::setMarginTop(double p) {
    changeLayout([&](TextBody& b) { b.marginTop = checkedMargin(p); });
}
double TextFrame::marginBottom() const {
    return body().marginBottom;
}
void TextFrame::setMarginBottom(double p) {
    changeLayout([&](TextBody& b) { b.marginBottom = checkedMargin(p); });
}

// Characters

std::pair<int, int> Characters::span() const {
    const int total = textOf(node()).length();
    const int start = std::clamp(start_ - 1, 0, total);
    const int count = length_ < 0 ? total - start : std::min(length_, total - start);
    return {start, count};
}

QString Characters::text() const {
    const auto [start, count] = span();
    return textOf(node()).text().mid(start, count);
}

void Characters::setText(const QString& text) {
    ShapeNode& n = node();
    const auto [start, count] = span();
    textOf(n).replace(start, count, text);
    n.store->fitToText(n);
    n.store->edited();
}

void Characters::insert(const QString& text) {
    setText(text);
}

int Characters::count() const {
    return span().second;
}

Font Characters::font() const {
    return Font(*this);
}

// Font

const FontSpec& Font::spec() const {
    const auto [start, count] = characters_.span();
    return textOf(node()).fontAt(start);
}

void Font::change(const std::function<void(FontSpec&)>& change) {
    ShapeNode& n = node();
    const auto [start, count] = characters_.span();
    textOf(n).changeFont(start, count, change);
    n.store->fitToText(n);
    n.store->edited();
}

QString Font::name() const {
    return spec().name;
}

void Font::setName(const QString& name) {
    if (name.trimmed().isEmpty())
        failOutOfRange(u"Name"_s);
    change([&](FontSpec& f) { f.name = name; });
}

QString Font::fontStyle() const {
    const FontSpec& f = spec();
    if (f.bold && f.italic)
        return u"太字 斜体"_s;
    if (f.bold)
        return u"太字"_s;
    if (f.italic)
        return u"斜体"_s;
    return u"標準"_s;
}

void Font::setFontStyle(const QString& style) {
    bool bold = false;
    bool italic = false;
    const QString normalized = QString(style).replace(u'\u3000', u' ').toCaseFolded();
    for (const QString& word : normalized.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"太字" || word == u"bold")
            bold = true;
        else if (word == u"斜体" || word == u"italic" || word == u"oblique")
            italic = true;
        else if (word != u"標準" && word != u"regular" && word != u"normal")
            failOutOfRange(u"FontStyle"_s);
    }
    change([&](FontSpec& f) {
        f.bold = bold;
        f.italic = italic;
    });
}

double Font::size() const {
    return spec().size;
}

void Font::setSize(double points) {
    constexpr double kMinSize = 1;
    constexpr double kMaxSize = 409;
    if (!(points >= kMinSize && points <= kMaxSize))
        failOutOfRange(u"Size"_s);
    change([&](FontSpec& f) { f.size = points; });
}

bool Font::bold() const {
    return spec().bold;
}
void Font::setBold(bool bold) {
    change([&](FontSpec& f) { f.bold = bold; });
}
bool Font::italic() const {
    return spec().italic;
}
void Font::setItalic(bool italic) {
    change([&](FontSpec& f) { f.italic = italic; });
}
int Font::underline() const {
    return spec().underline;
}
void Font::setUnderline(int underline) {
    if (!underlineName(underline))
        failOutOfRange(u"Underline"_s);
    change([&](FontSpec& f) { f.underline = underline; });
}
bool Font::strikethrough() const {
    return spec().strikethrough;
}
void Font::setStrikethrough(bool on) {
    change([&](FontSpec& f) { f.strikethrough = on; });
}
bool Font::superscript() const {
    return spec().baseline > 0;
}
void Font::setSuperscript(bool on) {
    change([&](FontSpec& f) {
        if (on)
            f.baseline = kSuperscriptBaseline;
        else if (f.baseline > 0)
            f.baseline = 0;
    });
}
bool Font::subscript() const {
    return spec().baseline < 0;
}
void Font::setSubscript(bool on) {
    change([&](FontSpec& f) {
        if (on)
            f.baseline = kSubscriptBaseline;
        else if (f.baseline < 0)
            f.baseline = 0;
    });
}

int Font::color() const {
    return spec().color.value_or(kBlack);
}

void Font::setColor(int rgb) {
    if (rgb < 0 || rgb > 0xFFFFFF)
        failOutOfRange(u"Color"_s);
    change([&](FontSpec& f) { f.color = rgb; });
}

int Font::colorIndex() const {
    const FontSpec& f = spec();
    return f.color ? nearestPaletteIndex(*f.color) : ColorIndex::Automatic;
}

void Font::setColorIndex(int index) {
    if (index == ColorIndex::Automatic || index == ColorIndex::None) {
        change([](FontSpec& f) { f.color.reset(); });
        return;
    }
    const std::optional<int> rgb = paletteColor(index);
    if (!rgb)
        failOutOfRange(u"ColorIndex"_s);
    change([&](FontSpec& f) { f.color = *rgb; });
}

} // namespace xl::drawing
