#pragma once

#include "xl/drawing/Color.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Frame.h"
#include "xl/drawing/TextBody.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl::drawing {

// The data of the shapes of a sheet. The object-model handles (Shape, Shapes …) change it; the
// DrawingML writer and the renderer read it.

struct ColorSpec {
    int rgb = kBlack;
    std::optional<int> scheme; // the scheme colour number it was given as, if any
    friend bool operator==(const ColorSpec&, const ColorSpec&) = default;
};

struct FillSpec {
    bool visible = true;
    ColorSpec foreColor{kWhite, std::nullopt};
    ColorSpec backColor{kWhite, std::nullopt};
    double transparency = 0; // 0 opaque … 1 invisible
    friend bool operator==(const FillSpec&, const FillSpec&) = default;
};

struct LineSpec {
    bool visible = true;
    ColorSpec foreColor{kBlack, std::nullopt};
    double weight = 0.75; // points
    int dashStyle = LineDash::Solid;
    int style = LineStyle::Single;
    double transparency = 0;
    friend bool operator==(const LineSpec&, const LineSpec&) = default;
};

enum class NodeKind : unsigned char { AutoShape, TextBox, Line, Picture, Group };

// Where a click on a shape or picture leads: an address outside the workbook, or a place in it
// ("#Sheet1!A1").
struct ShapeLink {
    QString target;
    bool external = true;
    QString tooltip;
    friend bool operator==(const ShapeLink&, const ShapeLink&) = default;
};

// How a file placed a top-level shape: its anchor's corners and its frame's box, as read, and
// the box the shape took from them. While the shape keeps that box over the same cells, the
// drawing is written with the lengths as read, so that a length read and written unchanged stays
// the same number (the box comes from the anchor, which the cells' heights place a hair off the
// frame the file gave).
struct ReadPlacement {
    Box box;      // the shape's box as read
    Box frameBox; // the frame's box (a:xfrm) as the file gave it
    struct Corner {
        int column = 1;
        double columnOffset = 0;
        int row = 1;
        double rowOffset = 0;
    };
    Corner from;
    Corner to;
};

class ShapeStore;
struct FormerGroup;

struct ShapeNode : std::enable_shared_from_this<ShapeNode> {
    NodeKind kind = NodeKind::AutoShape;
    int autoShapeType = AutoShape::Rectangle;
    QString unknownPreset; // the DrawingML preset of a geometry the engine does not draw
    int id = 0;
    QString name;
    Frame frame; // in the parent group's child space, or on the sheet for top-level shapes
    bool visible = true;
    Placement placement = Placement::MoveAndSize;
    std::vector<double> adjustments;
    FillSpec fill;
    LineSpec line;
    std::optional<TextBody> text; // auto shapes and text boxes
    QByteArray image;             // pictures: the image file's bytes
    Box childBox;                 // groups: the child space that the frame's box shows
    std::vector<std::shared_ptr<ShapeNode>> children; // groups, back to front
    // Shared with copies, never changed in place: a node stays small to copy.
    std::shared_ptr<const ShapeLink> link;
    std::shared_ptr<const ReadPlacement> asRead; // top-level shapes read from a file

    // Links kept by the owning collection.
    ShapeNode* parent = nullptr;
    ShapeStore* store = nullptr;
    std::shared_ptr<FormerGroup> formerGroup; // set by ungrouping, for regrouping

    bool isGroup() const { return kind == NodeKind::Group; }
    GroupTransform groupTransform() const { return {frame, childBox}; }

    // A detached deep copy: same data and names, no links, no ids.
    std::shared_ptr<ShapeNode> clone() const;
};

using NodePtr = std::shared_ptr<ShapeNode>;

// The frame of a shape on the sheet: its own frame carried out through every group it is in.
Frame sheetFrame(const ShapeNode& node);

// The frame of a shape in sheet coordinates as its groups scale and move it, but not turn it:
// what Left, Top, Width and Height report for a shape inside a group.
Box unturnedSheetBox(const ShapeNode& node);

// The shapes of a tree that draw something (groups left out), back to front.
void forEachLeaf(const ShapeNode& node, const std::function<void(const ShapeNode&)>& visit);

} // namespace xl::drawing
