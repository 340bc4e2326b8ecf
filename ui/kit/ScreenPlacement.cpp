#include "ui/kit/ScreenPlacement.h"

#include "ui/kit/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace ui {

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The squared distance from the frame to the area; 0 when they touch or overlap.
qint64 distance(const QRect& frame, const QRect& area) {
    const qint64 dx = std::max<qint64>(
        {0, qint64(area.left()) - frame.right(), qint64(frame.left()) - area.right()});
    const qint64 dy = std::max<qint64>(
        {0, qint64(area.top()) - frame.bottom(), qint64(frame.top()) - area.bottom()});
    return dx * dx + dy * dy;
}

int keptWithin(int wanted, int length, int start, int areaLength) {
    const int last = start + std::max(0, areaLength - length);
    return std::clamp(wanted, start, last);
}

} // namespace

QPoint keptOnScreens(QPoint wanted, QSize frame, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return wanted;
    const QRect wantedFrame(wanted, frame);
    const QRect* best = &screens.front();
    qint64 bestOverlap = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& area : screens) {
        const qint64 common = overlap(wantedFrame, area);
        const qint64 away = distance(wantedFrame, area);
        if (common > bestOverlap || (common == 0 && bestOverlap == 0 && away < bestDistance)) {
            best = &area;
            bestOverlap = common;
            bestDistance = away;
        }
    }
    return {keptWithin(wanted.x(), frame.width(), best->left(), best->width()),
            keptWithin(wanted.y(), frame.height(), best->top(), best->height())};
}

QList<QRect> visibleScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

QSize framedSize(const QWidget& window) {
    const bool framed = window.isVisible() && window.frameGeometry() != window.geometry();
    return framed ? window.frameGeometry().size() : window.size() + kFrameAllowance;
}

QSize largestOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1366, 768);
    return area - (framedSize(window) - window.size());
}

void moveTwipsOnScreen(QWidget& window, double left, double top) {
    moveTwips(window, left, top);
    const QRect frame = window.frameGeometry();
    const QPoint kept = keptOnScreens(frame.topLeft(), frame.size(), visibleScreenAreas());
    if (kept != frame.topLeft())
        window.move(kept);
}

} // namespace ui
