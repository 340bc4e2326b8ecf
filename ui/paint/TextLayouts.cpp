#include "ui/paint/TextLayouts.h"

#include "ui/kit/WrappedLines.h"

#include <QFontMetricsF>
#include <QTransform>

namespace ui {

const QStaticText& TextLayouts::layout(std::uint32_t formatId, const QString& text,
                                       const QFont& font) {
    const auto key = std::make_pair(formatId, text);
    auto it = texts_.find(key);
    if (it != texts_.end())
        return *it;
    if (texts_.size() >= kLimit)
        texts_.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextWidth(-1);
    laidOut.prepare(QTransform(), font);
    return *texts_.insert(key, laidOut);
}

const QStringList& TextLayouts::wrappedLines(std::uint32_t formatId, const QString& text, int room,
                                             const QFont& font) {
    const auto key = std::make_pair(std::make_pair(formatId, room), text);
    auto it = lines_.find(key);
    if (it != lines_.end())
        return *it;
    if (lines_.size() >= kLimit)
        lines_.clear();
    return *lines_.insert(key, wrappedCellLines(text, room, font));
}

QStringList wrappedCellLines(const QString& text, double room, const QFont& font) {
    const QFontMetricsF metrics(font);
    return wrappedLines(text, room,
                        [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

} // namespace ui
