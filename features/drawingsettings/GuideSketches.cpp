#include "features/drawingsettings/GuideSketches.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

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

} // namespace

QLabel* guidePicture(QWidget* parent, const QString& name, GuideSketch sketch) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(sketch == GuideSketch::HeadTable ? headTableSketch() : seatingChartSketch());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace drawingsettings
