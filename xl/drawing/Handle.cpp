#include "xl/drawing/Handle.h"

#include "xl/core/Error.h"
#include "xl/drawing/ShapeStore.h"

using namespace Qt::StringLiterals;

namespace xl::drawing {

ShapeNode& lockOrFail(const std::weak_ptr<ShapeNode>& ref) {
    const NodePtr node = ref.lock();
    if (!node || !node->store)
        fail(ErrorNumber::ObjectDisconnected,
             u"The shape this refers to has been deleted or its sheet is gone."_s);
    // The store owns the node; the pointer stays valid while the caller works on it.
    return *node;
}

ShapeNode& NodeHandle::node() const {
    if (!bound_)
        fail(ErrorNumber::ObjectRequired, u"Object required: the shape variable is not set."_s);
    return lockOrFail(ref_);
}

bool NodeHandle::refersToSameShape(const NodeHandle& other) const {
    return bound_ == other.bound_ && !ref_.owner_before(other.ref_) &&
           !other.ref_.owner_before(ref_);
}

std::vector<ShapeNode*> ShapeTargets::leaves() const {
    std::vector<ShapeNode*> out;
    std::function<void(ShapeNode&)> collect = [&](ShapeNode& n) {
        if (!n.isGroup()) {
            out.push_back(&n);
            return;
        }
        for (const auto& child : n.children)
            collect(*child);
    };
    for (const auto& ref : shapes_)
        collect(lockOrFail(ref));
    return out;
}

std::vector<ShapeNode*> ShapeTargets::leavesToChange() const {
    std::vector<ShapeNode*> out = leaves();
    const ShapeStore* told = nullptr;
    for (const ShapeNode* n : out)
        if (n->store != told) {
            told = n->store;
            told->edited();
        }
    return out;
}

ShapeNode& ShapeTargets::first() const {
    const auto all = leaves();
    if (all.empty())
        fail(ErrorNumber::ObjectRequired, u"The range holds no shape."_s);
    return *all.front();
}

} // namespace xl::drawing
