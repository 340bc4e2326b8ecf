#include "xl/drawing/TextBody.h"

#include <QStringList>
#include <algorithm>

namespace xl::drawing {

QString FontSpec::defaultFontName() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QString TextBody::text() const {
    QString s;
    for (const TextRun& r : runs)
        s += r.text;
    return s;
}

int TextBody::length() const {
    int n = 0;
    for (const TextRun& r : runs)
        n += static_cast<int>(r.text.size());
    return n;
}

const FontSpec& TextBody::fontAt(int position) const {
    int at = 0;
    for (const TextRun& r : runs) {
        at += static_cast<int>(r.text.size());
        if (position < at)
            return r.font;
    }
    return endFont;
}

void TextBody::splitAt(int position) {
    int at = 0;
    for (auto it = runs.begin(); it != runs.end(); ++it) {
        const int size = static_cast<int>(it->text.size());
        if (position > at && position < at + size) {
            TextRun tail{it->text.mid(position - at), it->font};
            it->text.truncate(position - at);
            runs.insert(it + 1, std::move(tail));
            return;
        }
        at += size;
    }
}

void TextBody::mergeNeighbours() {
    std::erase_if(runs, [](const TextRun& r) { return r.text.isEmpty(); });
    for (size_t i = 1; i < runs.size();) {
        if (runs[i].font == runs[i - 1].font) {
            runs[i - 1].text += runs[i].text;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void TextBody::replace(int start, int count, const QString& newText) {
    const int total = length();
    start = std::clamp(start, 0, total);
    count = std::clamp(count, 0, total - start);
    const FontSpec font = count > 0 || start == 0 ? fontAt(start) : fontAt(start - 1);
    if (start == 0 && count == total && total > 0)
        endFont = font;
    splitAt(start);
    splitAt(start + count);
    int at = 0;
    auto it = runs.begin();
    while (it != runs.end() && at < start) {
        at += static_cast<int>(it->text.size());
        ++it;
    }
    int removed = 0;
    while (it != runs.end() && removed < count) {
        removed += static_cast<int>(it->text.size());
        it = runs.erase(it);
    }
    runs.insert(it, TextRun{newText, font});
    mergeNeighbours();
}

void TextBody::append(const QString& text, const FontSpec& font) {
    if (text.isEmpty())
        return;
    if (!runs.empty() && runs.back().font == font)
        runs.back().text += text;
    else
        runs.push_back({text, font});
}

void TextBody::changeFont(int start, int count, const std::function<void(FontSpec&)>& change) {
    const int total = length();
    start = std::clamp(start, 0, total);
    count = std::clamp(count, 0, total - start);
    if (start == 0 && count == total)
        change(endFont);
    splitAt(start);
    splitAt(start + count);
    int at = 0;
    for (TextRun& r : runs) {
        if (at >= start && at < start + count)
            change(r.font);
        at += static_cast<int>(r.text.size());
    }
    mergeNeighbours();
}

namespace {

// Full-width letters are about as wide as the font is high, the others a little over half.
bool isWide(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x1100 && !(u >= 0xFF61 && u <= 0xFFDC);
}

class EstimatingMeasurer final : public TextMeasurer {
public:
    QSizeF naturalSize(const TextBody& body) const override {
        double width = 0;
        double height = 0;
        double lineWidth = 0;
        double lineHeight = 0;
        int position = 0;
        const QString text = body.text();
        for (QChar c : text) {
            const FontSpec& font = body.fontAt(position++);
            lineHeight = std::max(lineHeight, lineHeightOf(body, font.size));
            if (c == u'\n') {
                width = std::max(width, lineWidth);
                height += lineHeight;
                lineWidth = 0;
                lineHeight = 0;
                continue;
            }
            lineWidth += font.size * (isWide(c) ? 1.0 : kNarrowWidth);
        }
        width = std::max(width, lineWidth);
        height += lineHeight > 0 ? lineHeight : lineHeightOf(body, body.endFont.size);
        return {width, height};
    }

private:
    static double lineHeightOf(const TextBody& body, double size) {
        return body.lineSpacingPoints.value_or(size * kLineSpacing * body.lineSpacing);
    }
    static constexpr double kLineSpacing = 1.2;
    static constexpr double kNarrowWidth = 0.55;
};

std::shared_ptr<const TextMeasurer>& installedMeasurer() {
    static std::shared_ptr<const TextMeasurer> measurer = std::make_shared<EstimatingMeasurer>();
    return measurer;
}

} // namespace

void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    installedMeasurer() = measurer ? std::move(measurer) : std::make_shared<EstimatingMeasurer>();
}

const TextMeasurer& textMeasurer() {
    return *installedMeasurer();
}

} // namespace xl::drawing
