#include "features/drawingsettings/GuideSketches.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

constexpr QColor kTable{250, 235, 200};

// The head table: a long table with "高砂" written on it.
void drawHeadTable(QPainter& painter, const QRectF& table) {
    painter.setBrush(kTable);
    painter.drawRect(table);
    painter.drawText(table, Qt::AlignCenter, u"高砂"_s);
}

QPixmap headTableSketch() {
    QPixmap picture(120, 48);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawHeadTable(painter, QRectF(10, 12, 100, 24));
    return picture;
}

// The head table across the top and twelve round guest tables below it, numbered 1 to 12 in
// rows of four from the left.
QPixmap seatingChartSketch() {
    QPixmap picture(140, 120);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawHeadTable(painter, QRectF(30, 6, 80, 20));
    QFont small = painter.font();
    small.setPixelSize(9);
    painter.setFont(small);
    for (int n = 0; n < 12; ++n) {
        const QRectF table(12 + 32 * (n % 4), 36 + 28 * (n / 4), 22, 22);
        painter.setBrush(kTable);
        painter.drawEllipse(table);
        painter.drawText(table, Qt::AlignCenter, QString::number(n + 1));
    }
    return picture;
}

// A round table with eight chairs around it.
QPixmap roundTableSketch() {
    QPixmap picture(60, 60);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kTable);
    painter.drawEllipse(QRectF(16, 16, 28, 28));
    painter.setBrush(Qt::white);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * 3.14159265358979 / 4;
        painter.drawRect(
            QRectF(30 + 22 * std::cos(angle) - 4, 30 + 22 * std::sin(angle) - 4, 8, 8));
    }
    return picture;
}

// A rectangular table with three chairs along each long side, numbered.
QPixmap rectTableSketch() {
    QPixmap picture(72, 60);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kTable);
    painter.drawRect(QRectF(8, 22, 56, 16));
    QFont small = painter.font();
    small.setPixelSize(8);
    painter.setFont(small);
    painter.setBrush(Qt::white);
    for (int k = 0; k < 3; ++k) {
        const QRectF top(12 + 18 * k, 6, 12, 12);
        const QRectF bottom(12 + 18 * k, 42, 12, 12);
        painter.drawRect(top);
        painter.drawRect(bottom);
        painter.drawText(top, Qt::AlignCenter, QString::number(2 * k + 1));
        painter.drawText(bottom, Qt::AlignCenter, QString::number(2 * k + 2));
    }
    return picture;
}

// A chair seen from above: its seat and its back.
QPixmap chairSketch() {
    QPixmap picture(40, 40);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(10, 14, 20, 18));
    painter.setBrush(kTable);
    painter.drawRect(QRectF(10, 8, 20, 6));
    return picture;
}

// Sixteen tables numbered row by row, the last row stepping downwards for the slope.
QPixmap copiedTablesSketch() {
    QPixmap picture(96, 92);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = painter.font();
    small.setPixelSize(8);
    painter.setFont(small);
    painter.setBrush(kTable);
    for (int n = 0; n < 16; ++n) {
        const int row = n / 4;
        const int column = n % 4;
        const double step = row == 3 ? 3.0 * column : 0.0;
        const QRectF table(4 + 23 * column, 4 + 20 * row + step, 16, 16);
        painter.drawEllipse(table);
        painter.drawText(table, Qt::AlignCenter, QString::number(n + 1));
    }
    return picture;
}

// A table with its chairs numbered 1 on the right, 2 on the left, 3 on the right, 4 on the left.
QPixmap chairOrderSketch() {
    QPixmap picture(64, 60);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kTable);
    painter.drawEllipse(QRectF(20, 14, 24, 32));
    QFont small = painter.font();
    small.setPixelSize(8);
    painter.setFont(small);
    painter.setBrush(Qt::white);
    for (int k = 0; k < 4; ++k) {
        const bool right = k % 2 == 0;
        const QRectF chair(right ? 48 : 4, 10 + 22 * (k / 2), 12, 12);
        painter.drawRect(chair);
        painter.drawText(chair, Qt::AlignCenter, QString::number(k + 1));
    }
    return picture;
}

QPixmap sketchOf(GuideSketch sketch) {
    switch (sketch) {
    case GuideSketch::HeadTable:
        return headTableSketch();
    case GuideSketch::SeatingChart:
        return seatingChartSketch();
    case GuideSketch::RoundTable:
        return roundTableSketch();
    case GuideSketch::RectTable:
        return rectTableSketch();
    case GuideSketch::Chair:
        return chairSketch();
    case GuideSketch::CopiedTables:
        return copiedTablesSketch();
    case GuideSketch::ChairOrder:
        return chairOrderSketch();
    }
    return {};
}

} // namespace

QLabel* guidePicture(QWidget* parent, const QString& name, GuideSketch sketch) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(sketchOf(sketch));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace drawingsettings
