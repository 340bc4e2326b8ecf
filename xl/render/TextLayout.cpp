#include "xl/render/TextLayout.h"

#include "xl/render/FontMapping.h"
#include "xl/render/QtColor.h"

#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>
#include <optional>

namespace xl::render {

namespace {

using namespace xl::drawing;

constexpr double kLineSpacing = 1.2;

Qt::Alignment qtAlignment(int horizontal) {
    switch (horizontal) {
    case Align::Center:
    case Align::Distributed:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Justify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

struct Span {
    int start;
    int length;
    FontSpec font;
};

// The body's paragraphs as texts with the spans of their fonts; an empty paragraph keeps the
// font of its end so that its line has a height.
std::vector<std::pair<QString, std::vector<Span>>> paragraphsOf(const TextBody& body) {
    std::vector<std::pair<QString, std::vector<Span>>> out(1);
    auto add = [&](const QString& text, const FontSpec& font) {
        auto& [paragraph, spans] = out.back();
        spans.push_back({static_cast<int>(paragraph.size()), static_cast<int>(text.size()), font});
        paragraph += text;
    };
    for (const TextRun& run : body.runs) {
        const QStringList parts = run.text.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                out.emplace_back();
            add(QString(parts[i]).remove(u'\r'), run.font);
        }
    }
    if (body.runs.empty())
        add(QString(), body.endFont);
    return out;
}

double largestSizeOn(const QTextLine& line, const std::vector<Span>& spans) {
    double largest = 0;
    const int from = line.textStart();
    const int to = from + std::max(line.textLength(), 1);
    for (const Span& s : spans)
        if (s.start < to && s.start + std::max(s.length, 1) > from)
            largest = std::max(largest, s.font.size);
    return largest;
}

// Lays `layout` out in lines `lineWidth` wide from `y`, each `spacing` times single spacing high or
// `points` when given (in the layout's units); returns the height it takes and raises `widest`
// to its widest line.
double layLines(QTextLayout& layout, const std::vector<Span>& spans, double lineWidth, double y,
                double spacing, std::optional<double> points, double& widest) {
    const double top = y;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        double largest = largestSizeOn(line, spans);
        if (largest <= 0)
            largest = spans.front().font.size;
        const double slot = points.value_or(kLineSpacing * largest * spacing);
        line.setPosition({0, y + (slot - line.height()) / 2});
        y += slot;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return y - top;
}

// The fixed-pitch faces of the sheets ("ＭＳ 明朝", "ＭＳ ゴシック", MS Mincho, MS Gothic, not
// their proportional "Ｐ" and "UI" kin), whose half-width letters are half an em wide.
bool isFixedPitchFace(const QString& family) {
    const QString name = family.normalized(QString::NormalizationForm_KC).toCaseFolded();
    if (!name.startsWith(u"ms "))
        return false;
    const QStringView rest = QStringView(name).mid(3).trimmed();
    return !rest.startsWith(u'p') && !rest.startsWith(u"ui");
}

bool isHalfWidth(QChar c) {
    return (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ||
           (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
}

// Whether `line` of `text` overruns `lineWidth` in the faces the sheet names: a line in a
// fixed-pitch face is measured by its cells, half an em for a half-width letter and an em for
// any other, as that face draws it; the face standing in for it may draw the letters wider.
bool overrunsInSheetFaces(const QTextLine& line, const QString& text,
                          const std::vector<Span>& spans, double lineWidth) {
    if (line.naturalTextWidth() <= lineWidth)
        return false;
    double width = 0;
    const int from = line.textStart();
    const int to = std::min<int>(from + line.textLength(), int(text.size()));
    int end = to;
    while (end > from && text.at(end - 1).isSpace())
        --end;
    for (int i = from; i < end; ++i) {
        const auto span = std::find_if(spans.begin(), spans.end(), [i](const Span& s) {
            return i >= s.start && i < s.start + s.length;
        });
        if (span == spans.end() || !isFixedPitchFace(span->font.name))
            return true; // measured as drawn
        width += span->font.size * (isHalfWidth(text.at(i)) ? 0.5 : 1.0);
    }
    return width > lineWidth;
}

} // namespace

TextBlock::TextBlock(const TextBody& body, double lineWidth, bool wrap, QPaintDevice* device) {
    // Laid out in units kFineness times as fine as the painter's: Qt makes a font's size whole
    // units of the painter, which for a shape are points of the sheet (10.5 would print at 11).
    lineWidth *= kFineness;
    double y = 0;
    double widest = 0;
    for (auto& [text, spans] : paragraphsOf(body)) {
        for (Span& s : spans)
            s.font.size *= kFineness;
        auto layout =
            std::make_unique<QTextLayout>(text, qtFont(spans.front().font, device), device);
        QList<QTextLayout::FormatRange> formats;
        for (const Span& s : spans) {
            QTextCharFormat format;
            format.setFont(qtFont(s.font, device));
            format.setForeground(qtColor(s.font.color.value_or(kBlack)));
            if (s.font.baseline > 0)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else if (s.font.baseline < 0)
                format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            formats.append({s.start, s.length, format});
        }
        layout->setFormats(formats);
        QTextOption option(qtAlignment(body.horizontalAlignment));
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout->setTextOption(option);
        // Lines break between words first; a word breaks inside only where it is wider than its
        // line in the face the sheet names. One that fits there stands whole on its line, as the
        // application shows it, however much wider the face standing in for it draws it.
        double paragraphWidest = 0;
        std::optional<double> points = body.lineSpacingPoints;
        if (points)
            *points *= kFineness;
        double height =
            layLines(*layout, spans, lineWidth, y, body.lineSpacing, points, paragraphWidest);
        bool overrun = false;
        for (int i = 0; wrap && !overrun && i < layout->lineCount(); ++i)
            overrun = overrunsInSheetFaces(layout->lineAt(i), text, spans, lineWidth);
        if (overrun) {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout->setTextOption(option);
            paragraphWidest = 0;
            height =
                layLines(*layout, spans, lineWidth, y, body.lineSpacing, points, paragraphWidest);
        }
        y += height;
        widest = std::max(widest, paragraphWidest);
        paragraphs_.push_back(std::move(layout));
    }
    size_ = QSizeF(widest, y) / kFineness;
}

void TextBlock::draw(QPainter& painter, QPointF topLeft) const {
    painter.save();
    painter.translate(topLeft);
    painter.scale(1 / kFineness, 1 / kFineness);
    for (const auto& layout : paragraphs_)
        layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

void drawText(QPainter& painter, const TextBody& body, const QRectF& box) {
    if (body.runs.empty())
        return;
    const QRectF inner =
        box.adjusted(body.marginLeft, body.marginTop, -body.marginRight, -body.marginBottom);
    const TextBlock block(body, inner.width(), body.wordWrap && !body.autoSize, painter.device());
    double y = inner.top();
    if (body.verticalAlignment == Align::Center || body.verticalAlignment == Align::Distributed)
        y += (inner.height() - block.size().height()) / 2;
    else if (body.verticalAlignment == Align::Bottom)
        y += inner.height() - block.size().height();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    block.draw(painter, {inner.left(), y});
    painter.restore();
}

} // namespace xl::render
