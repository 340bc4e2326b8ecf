#include "xl/drawing/Shape.h"

#include "xl/core/Error.h"
#include "xl/drawing/PresetShapes.h"
#include "xl/drawing/ShapeClip.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/ShapeStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

// How much the groups around a shape enlarge it on the sheet, per axis.
std::pair<double, double> sheetScale(const ShapeNode& n) {
    double sx = 1;
    double sy = 1;
    for (const ShapeNode* g = n.parent; g; g = g->parent) {
        sx *= g->groupTransform().scaleX();
        sy *= g->groupTransform().scaleY();
    }
    return {sx, sy};
}

double checkedSize(double points, const QString& what) {
    if (!(points >= 0))
        failOutOfRange(what);
    return points;
}

[[noreturn]] void notAGroup() {
    fail(ErrorNumber::ApplicationDefined, u"This member can only be accessed for a group."_s);
}

ShapeTargets targetsOf(ShapeNode& n) {
    return ShapeTargets({n.weak_from_this()});
}

} // namespace

// Adjustments

int Adjustments::count() const {
    return static_cast<int>(node().adjustments.size());
}

double Adjustments::item(int index) const {
    const ShapeNode& n = node();
    if (index < 1 || index > std::ssize(n.adjustments))
        fail(ErrorNumber::SubscriptOutOfRange, u"The adjustment %1 does not exist."_s.arg(index));
    return n.adjustments[static_cast<size_t>(index - 1)];
}

void Adjustments::setItem(int index, double value) {
    ShapeNode& n = node();
    if (index < 1 || index > std::ssize(n.adjustments))
        fail(ErrorNumber::SubscriptOutOfRange, u"The adjustment %1 does not exist."_s.arg(index));
    n.adjustments[static_cast<size_t>(index - 1)] = value;
    n.store->edited();
}

// Shape

QString Shape::name() const {
    return node().name;
}

void Shape::setName(const QString& name) {
    if (name.isEmpty())
        fail(ErrorNumber::ApplicationDefined, u"A shape's name cannot be empty."_s);
    ShapeNode& n = node();
    n.store->rename(n, name);
}

int Shape::id() const {
    return node().id;
}

ShapeType Shape::type() const {
    switch (node().kind) {
    case NodeKind::AutoShape:
        return ShapeType::AutoShape;
    case NodeKind::TextBox:
        return ShapeType::TextBox;
    case NodeKind::Line:
        return ShapeType::Line;
    case NodeKind::Picture:
        return ShapeType::Picture;
    case NodeKind::Group:
        break;
    }
    return ShapeType::Group;
}

int Shape::autoShapeType() const {
    const ShapeNode& n = node();
    if (n.kind == NodeKind::AutoShape || n.kind == NodeKind::TextBox)
        return n.autoShapeType;
    return AutoShape::Mixed;
}

void Shape::setAutoShapeType(int type) {
    ShapeNode& n = node();
    const PresetShape* preset = presetByType(type);
    if (n.kind != NodeKind::AutoShape || !preset)
        fail(ErrorNumber::ApplicationDefined, u"The AutoShape type %1 cannot be set."_s.arg(type));
    n.autoShapeType = type;
    n.unknownPreset.clear();
    n.adjustments.assign(preset->adjustments.begin(), preset->adjustments.end());
    n.store->edited();
}

double Shape::left() const {
    return unturnedSheetBox(node()).left;
}
double Shape::top() const {
    return unturnedSheetBox(node()).top;
}
double Shape::width() const {
    return unturnedSheetBox(node()).width;
}
double Shape::height() const {
    return unturnedSheetBox(node()).height;
}

void Shape::changeFrame(const std::function<void(Frame&)>& change) {
    ShapeNode& n = node();
    change(n.frame);
    n.store->refitGroupsAround(n);
    n.store->edited();
}

void Shape::moveBy(double dx, double dy) {
    // Named copies: clang 14 cannot capture a structured binding in a lambda.
    const auto scale = sheetScale(node());
    const double sx = scale.first;
    const double sy = scale.second;
    changeFrame([&](Frame& f) { f.box = f.box.translated(dx / sx, dy / sy); });
}

void Shape::setLeft(double left) {
    moveBy(left - this->left(), 0);
}
void Shape::setTop(double top) {
    moveBy(0, top - this->top());
}
void Shape::incrementLeft(double points) {
    moveBy(points, 0);
}
void Shape::incrementTop(double points) {
    moveBy(0, points);
}

void Shape::setWidth(double width) {
    checkedSize(width, u"Width"_s);
    const double sx = sheetScale(node()).first;
    changeFrame([&](Frame& f) { f.box.width = width / sx; });
}

void Shape::setHeight(double height) {
    checkedSize(height, u"Height"_s);
    const double sy = sheetScale(node()).second;
    changeFrame([&](Frame& f) { f.box.height = height / sy; });
}

double Shape::rotation() const {
    return node().frame.rotation;
}

void Shape::setRotation(double degrees) {
    changeFrame([&](Frame& f) { f.rotation = normalizedDegrees(degrees); });
}

void Shape::incrementRotation(double degrees) {
    changeFrame([&](Frame& f) { f.rotation = normalizedDegrees(f.rotation + degrees); });
}

void Shape::flip(Flip direction) {
    // Mirroring what is on the sheet mirrors the turn too.
    changeFrame([&](Frame& f) {
        if (direction == Flip::Horizontal)
            f.flipH = !f.flipH;
        else
            f.flipV = !f.flipV;
        f.rotation = normalizedDegrees(-f.rotation);
    });
}

bool Shape::horizontalFlip() const {
    return node().frame.flipH;
}
bool Shape::verticalFlip() const {
    return node().frame.flipV;
}
bool Shape::visible() const {
    return node().visible;
}
void Shape::setVisible(bool visible) {
    ShapeNode& n = node();
    n.visible = visible;
    n.store->edited();
}
Placement Shape::placement() const {
    return node().placement;
}

void Shape::setPlacement(Placement placement) {
    if (placement != Placement::MoveAndSize && placement != Placement::Move &&
        placement != Placement::FreeFloating)
        fail(ErrorNumber::ApplicationDefined, u"The value of Placement is out of range."_s);
    ShapeNode& n = node();
    n.placement = placement;
    n.store->edited();
}

void Shape::zOrder(ZOrder command) {
    ShapeNode& n = node();
    n.store->reorder(n, command);
}

int Shape::zOrderPosition() const {
    ShapeNode& n = node();
    return static_cast<int>(n.store->positionOf(n) - n.store->siblings(n).begin()) + 1;
}

FillFormat Shape::fill() const {
    return FillFormat(targetsOf(node()));
}
LineFormat Shape::line() const {
    return LineFormat(targetsOf(node()));
}

TextFrame Shape::textFrame() const {
    ShapeNode& n = node();
    if (!n.text)
        fail(ErrorNumber::ApplicationDefined, u"The shape \"%1\" holds no text."_s.arg(n.name));
    return TextFrame(n.shared_from_this());
}

Adjustments Shape::adjustments() const {
    return Adjustments(node().shared_from_this());
}

ShapeRange Shape::groupItems() const {
    const ShapeNode& n = node();
    if (!n.isGroup())
        notAGroup();
    std::vector<Shape> items;
    items.reserve(n.children.size());
    for (const NodePtr& child : n.children)
        items.emplace_back(child);
    return ShapeRange(std::move(items));
}

Shape Shape::parentGroup() const {
    ShapeNode& n = node();
    if (!n.parent)
        fail(ErrorNumber::ApplicationDefined, u"The shape \"%1\" is not in a group."_s.arg(n.name));
    return Shape(n.parent->shared_from_this());
}

ShapeRange Shape::ungroup() {
    ShapeNode& n = node();
    if (!n.isGroup())
        notAGroup();
    std::vector<Shape> members;
    for (const NodePtr& m : n.store->ungroup(n))
        members.emplace_back(m);
    return ShapeRange(std::move(members));
}

Shape Shape::regroup() {
    ShapeNode& n = node();
    return Shape(n.store->regroup(n));
}

void Shape::select(bool replace) {
    ShapeNode& n = node();
    n.store->select(n, replace);
}

void Shape::remove() {
    ShapeNode& n = node();
    n.store->remove(n);
}

ShapeClip Shape::copy() const {
    const ShapeNode& n = node();
    NodePtr copy = n.clone();
    copy->frame = sheetFrame(n);
    return ShapeClip({copy});
}

Box Shape::visualBounds() const {
    std::optional<Box> bounds;
    forEachLeaf(node(), [&](const ShapeNode& leaf) {
        const Box b = drawing::visualBounds(sheetFrame(leaf));
        bounds = bounds ? bounds->united(b) : b;
    });
    return bounds.value_or(Box{});
}

} // namespace xl::drawing
