#include "app/mainwindow/LayoutPicture.h"

#include "xl/core/Value.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"
#include "xl/render/ShapePainter.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

// Twice the screen's resolution, so that the picture stays sharp when it is printed or enlarged.
constexpr double kPixelsPerPoint = 2 * 96.0 / 72.0;

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QStringList batchGroupNames(int groupCount) {
    QStringList names;
    for (int i = 1; i <= groupCount; ++i)
        names << u"GrpCopy%1"_s.arg(i);
    return names;
}

QStringList drawnTableUnits(const xl::Worksheet& layout, xl::Worksheet& tableAttributes,
                            int tablesDrawn) {
    QStringList names;
    for (int i = 1; i <= tablesDrawn; ++i) {
        const xl::Value cell = tableAttributes.cells(i + 5, 1).value();
        const QString number =
            cell.isNumber() ? QString::number(qint64(cell.number())) : cell.toString().trimmed();
        if (number.isEmpty())
            continue;
        const QString group = u"Smb"_s + number;
        names << (layout.shapes().find(group) ? group : u"Tbl"_s + number);
    }
    return names;
}

std::optional<QString> firstMissingShape(const xl::Worksheet& sheet, const QStringList& names) {
    for (const QString& name : names)
        if (!sheet.shapes().find(name))
            return name;
    return std::nullopt;
}

QImage insertLayoutPicture(xl::Worksheet& sheet, const QStringList& names) {
    xl::drawing::Shapes& shapes = sheet.shapes();
    std::vector<const xl::drawing::ShapeNode*> painted; // back to front, as the sheet shows them
    QRectF bounds;
    for (const xl::drawing::NodePtr& node : shapes.topLevel()) {
        if (!names.contains(node->name, Qt::CaseInsensitive))
            continue;
        painted.push_back(node.get());
        bounds |= xl::render::paintedBounds(*node);
    }
    if (painted.empty() || bounds.isEmpty())
        return {};
    QImage image(std::max(1, int(std::ceil(bounds.width() * kPixelsPerPoint))),
                 std::max(1, int(std::ceil(bounds.height() * kPixelsPerPoint))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPixelsPerPoint, kPixelsPerPoint);
    painter.translate(-bounds.topLeft());
    for (const xl::drawing::ShapeNode* node : painted)
        xl::render::paintNode(painter, *node);
    painter.end();

    const xl::CellPos active = sheet.view().activeCell;
    const xl::Range corner = sheet.cells(active.row, active.column);
    shapes.addPicture(pngOf(image), corner.left(), corner.top(), bounds.width(), bounds.height());
    return image;
}

} // namespace app::mainwindow
