#include "ui/kit/FontScale.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>

namespace ui {

double fontScale() {
    const double system =
        QFontMetricsF(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    const double current = QFontMetricsF(QGuiApplication::font()).height();
    return system > 0 ? std::max(1.0, current / system) : 1.0;
}

} // namespace ui
