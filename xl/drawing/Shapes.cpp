#include "xl/drawing/Shapes.h"

#include "xl/core/Error.h"
#include "xl/drawing/DrawingNames.h"
#include "xl/drawing/ImageFile.h"
#include "xl/drawing/PresetShapes.h"
#include "xl/drawing/ShapeStore.h"

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

NodePtr newNode(NodeKind kind, const Box& box) {
    if (!(box.width >= 0 && box.height >= 0))
        failOutOfRange(u"Width or Height"_s);
    auto n = std::make_shared<ShapeNode>();
    n->kind = kind;
    n->frame.box = box;
    return n;
}

// Text in auto shapes sits in the middle; text boxes start at the top left.
TextBody centredText() {
    TextBody body;
    body.horizontalAlignment = Align::Center;
    body.verticalAlignment = Align::Center;
    return body;
}

constexpr double kPointsPerPixel = 72.0 / 96.0;

} // namespace

Shapes::Shapes()
    : store_(std::make_unique<ShapeStore>()) {}
Shapes::~Shapes() = default;
Shapes::Shapes(Shapes&&) noexcept = default;
Shapes& Shapes::operator=(Shapes&&) noexcept = default;

Shape Shapes::addShape(int autoShapeType, double left, double top, double width, double height) {
    const PresetShape* preset = presetByType(autoShapeType);
    if (!preset)
        failOutOfRange(u"Type"_s);
    NodePtr n = newNode(NodeKind::AutoShape, {left, top, width, height});
    n->autoShapeType = autoShapeType;
    n->adjustments.assign(preset->adjustments.begin(), preset->adjustments.end());
    n->text = centredText();
    return Shape(store_->add(n));
}

Shape Shapes::addTextbox(int orientation, double left, double top, double width, double height) {
    const std::optional<int> o = textOrientationFrom(orientation);
    if (!o)
        failOutOfRange(u"Orientation"_s);
    NodePtr n = newNode(NodeKind::TextBox, {left, top, width, height});
    n->text = TextBody{};
    n->text->orientation = *o;
    return Shape(store_->add(n));
}

Shape Shapes::addLine(double beginX, double beginY, double endX, double endY) {
    NodePtr n = newNode(NodeKind::Line, {std::min(beginX, endX), std::min(beginY, endY),
                                         std::abs(endX - beginX), std::abs(endY - beginY)});
    n->frame.flipH = endX < beginX;
    n->frame.flipV = endY < beginY;
    n->fill.visible = false;
    return Shape(store_->add(n));
}

Shape Shapes::addPicture(const QByteArray& image, double left, double top, double width,
                         double height) {
    if (!imageFileType(image))
        fail(ErrorNumber::ApplicationDefined, u"The picture is not an image file."_s);
    if (width == -1 || height == -1) {
        const std::optional<QSize> pixels = imagePixelSize(image);
        if (!pixels)
            failOutOfRange(u"Width or Height"_s);
        if (width == -1)
            width = pixels->width() * kPointsPerPixel;
        if (height == -1)
            height = pixels->height() * kPointsPerPixel;
    }
    NodePtr n = newNode(NodeKind::Picture, {left, top, width, height});
    n->image = image;
    n->fill.visible = false;
    n->line.visible = false;
    return Shape(store_->add(n));
}

int Shapes::count() const {
    return static_cast<int>(store_->topLevel().size());
}

Shape Shapes::item(int index) const {
    if (index < 1 || index > count())
        fail(ErrorNumber::SubscriptOutOfRange, u"The index %1 is out of bounds."_s.arg(index));
    return Shape(store_->topLevel()[static_cast<size_t>(index - 1)]);
}

Shape Shapes::item(QStringView name) const {
    std::optional<Shape> s = find(name);
    if (!s)
        fail(ErrorNumber::SubscriptOutOfRange,
             u"The item with the name \"%1\" was not found."_s.arg(name));
    return *s;
}

std::optional<Shape> Shapes::find(QStringView name) const {
    ShapeNode* n = store_->find(name);
    if (!n)
        return std::nullopt;
    return Shape(n->shared_from_this());
}

ShapeRange Shapes::range(const QStringList& names) const {
    std::vector<Shape> shapes;
    shapes.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        shapes.push_back(item(name));
    return ShapeRange(std::move(shapes));
}

ShapeRange Shapes::range() const {
    std::vector<Shape> shapes;
    shapes.reserve(store_->topLevel().size());
    for (const NodePtr& n : store_->topLevel())
        shapes.emplace_back(n);
    return ShapeRange(std::move(shapes));
}

ShapeRange Shapes::selection() const {
    std::vector<Shape> shapes;
    for (const auto& ref : store_->selection())
        if (const NodePtr n = ref.lock())
            shapes.emplace_back(n);
    return ShapeRange(std::move(shapes));
}

void Shapes::selectAll() {
    range().select(true);
}
void Shapes::clearSelection() {
    store_->selection().clear();
}

ShapeRange Shapes::paste(const ShapeClip& clip, double left, double top) {
    if (clip.isEmpty())
        fail(ErrorNumber::ApplicationDefined, u"There is nothing to paste."_s);
    const Box bounds = clip.bounds();
    std::vector<Shape> pasted;
    for (const NodePtr& tree : clip.trees()) {
        NodePtr copy = tree->clone();
        copy->frame.box = copy->frame.box.translated(left - bounds.left, top - bounds.top);
        pasted.emplace_back(store_->add(copy));
    }
    ShapeRange range(std::move(pasted));
    range.select(true);
    return range;
}

std::vector<CellAnchor> Shapes::cellAnchors(const SheetGeometry& geometry) const {
    std::vector<CellAnchor> anchors;
    anchors.reserve(store_->topLevel().size());
    for (const NodePtr& n : store_->topLevel())
        anchors.push_back(anchorOf(anchorBox(n->frame), geometry));
    return anchors;
}

void Shapes::followCells(const std::vector<CellAnchor>& before, const SheetGeometry& after) {
    store_->edited(); // the frames below change
    const auto& shapes = store_->topLevel();
    for (size_t i = 0; i < shapes.size() && i < before.size(); ++i) {
        Frame& f = shapes[i]->frame;
        const Box moved = boxOf(before[i], after);
        const bool swapped = anchorsSwapped(f.rotation);
        switch (shapes[i]->placement) {
        case Placement::MoveAndSize: {
            const Point c = moved.centre();
            f.box = swapped ? Box::centredAt(c, moved.height, moved.width) : moved;
            break;
        }
        case Placement::Move: {
            const Box was = anchorBox(f);
            f.box = f.box.translated(moved.left - was.left, moved.top - was.top);
            break;
        }
        case Placement::FreeFloating:
            break;
        }
    }
}

const std::vector<NodePtr>& Shapes::topLevel() const {
    return store_->topLevel();
}

Shape Shapes::adopt(NodePtr tree) {
    return Shape(store_->adopt(std::move(tree)));
}

void Shapes::setEditListener(std::function<void()> listener) {
    store_->setEditListener(std::move(listener));
}

} // namespace xl::drawing
