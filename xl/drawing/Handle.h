#pragma once

#include "xl/drawing/ShapeData.h"

#include <memory>
#include <vector>

namespace xl::drawing {

// What every object-model handle holds: a weak reference to a shape. A handle never keeps a
// shape alive; once the shape is deleted (or its sheet is gone) every use of the handle fails
// with ObjectDisconnected, and a handle that was never set fails with ObjectRequired.
class NodeHandle {
public:
    bool isNothing() const { return !bound_; }

protected:
    NodeHandle() = default;
    explicit NodeHandle(const NodePtr& node)
        : ref_(node)
        , bound_(node != nullptr) {}

    ShapeNode& node() const;
    bool refersToSameShape(const NodeHandle& other) const;

private:
    std::weak_ptr<ShapeNode> ref_;
    bool bound_ = false;
};

// Several shapes that a format applies to at once (a shape range); groups stand for their
// members.
class ShapeTargets {
public:
    ShapeTargets() = default;
    explicit ShapeTargets(std::vector<std::weak_ptr<ShapeNode>> shapes)
        : shapes_(std::move(shapes)) {}

    // The shapes that carry formats: groups replaced by their members, all levels down.
    std::vector<ShapeNode*> leaves() const;
    ShapeNode& first() const; // the first of leaves(), whose values getters report
    // leaves(), for a setter about to change them: their sheets are told of the edit.
    std::vector<ShapeNode*> leavesToChange() const;

private:
    std::vector<std::weak_ptr<ShapeNode>> shapes_;
};

ShapeNode& lockOrFail(const std::weak_ptr<ShapeNode>& ref);

} // namespace xl::drawing
