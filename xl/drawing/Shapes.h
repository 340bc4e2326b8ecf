#pragma once

#include "xl/drawing/CellAnchor.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeClip.h"
#include "xl/drawing/ShapeRange.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl::drawing {

class ShapeStore;

// Shapes: the shapes of one sheet. The sheet owns it; handles to its shapes fail cleanly once a
// shape is deleted or the Shapes is destroyed.
class Shapes {
public:
    Shapes();
    ~Shapes();
    Shapes(Shapes&&) noexcept;
    Shapes& operator=(Shapes&&) noexcept;
    Shapes(const Shapes&) = delete;
    Shapes& operator=(const Shapes&) = delete;

    // Shapes.AddShape with an AutoShape type (AutoShape::…); in front of all other shapes.
    Shape addShape(int autoShapeType, double left, double top, double width, double height);
    // Shapes.AddTextbox with a TextOrientation.
    Shape addTextbox(int orientation, double left, double top, double width, double height);
    // Shapes.AddLine from (beginX, beginY) to (endX, endY).
    Shape addLine(double beginX, double beginY, double endX, double endY);
    // Shapes.AddPicture with the image file's bytes; a width or height of -1 takes the image's
    // own size at 96 pixels per inch.
    Shape addPicture(const QByteArray& image, double left, double top, double width, double height);

    int count() const;           // the sheet's shapes; group members are not counted
    Shape item(int index) const; // from 1, back to front
    // By name, case-insensitive; members of groups are found too. With repeated names the
    // backmost top-level shape wins. Fails with SubscriptOutOfRange when no shape has the name.
    Shape item(QStringView name) const;
    std::optional<Shape> find(QStringView name) const;
    ShapeRange range(const QStringList& names) const;
    ShapeRange range() const; // all shapes

    ShapeRange selection() const;
    void selectAll();
    void clearSelection();

    // Puts a copy of the clip with its top-left corner at (left, top); the pasted shapes keep
    // their names and become the selection.
    ShapeRange paste(const ShapeClip& clip, double left, double top);

    // Cells that move or change size carry the shapes placed to move (and size) with them:
    // take the anchors before the change and give them back afterwards.
    std::vector<CellAnchor> cellAnchors(const SheetGeometry& geometry) const;
    void followCells(const std::vector<CellAnchor>& before, const SheetGeometry& after);

    // The shapes' data, back to front, for the writer and the renderer.
    const std::vector<NodePtr>& topLevel() const;
    // Takes a shape tree built by the reader.
    Shape adopt(NodePtr tree);
    // Called on every edit of the shapes (see ShapeStore::setEditListener).
    void setEditListener(std::function<void()> listener);

private:
    std::unique_ptr<ShapeStore> store_;
};

} // namespace xl::drawing
