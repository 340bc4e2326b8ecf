#include "xl/drawing/ShapeStore.h"

#include "xl/core/Error.h"
#include "xl/drawing/PresetShapes.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl::drawing {

namespace {

QString nameKey(QStringView name) {
    return name.toString().toCaseFolded();
}

void setStore(ShapeNode& node, ShapeStore* store) {
    node.store = store;
    for (auto& child : node.children)
        setStore(*child, store);
}

// Where a shape stands in document order: its place among the sheet's shapes, then among the
// members of each group down to it.
std::vector<std::ptrdiff_t> documentPath(const ShapeNode& node,
                                         const std::vector<NodePtr>& topLevel) {
    std::vector<std::ptrdiff_t> path;
    const ShapeNode* n = &node;
    for (; n->parent; n = n->parent) {
        const auto& siblings = n->parent->children;
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [n](const NodePtr& p) { return p.get() == n; });
        path.push_back(it - siblings.begin());
    }
    const auto it = std::find_if(topLevel.begin(), topLevel.end(),
                                 [n](const NodePtr& p) { return p.get() == n; });
    path.push_back(it - topLevel.begin());
    std::reverse(path.begin(), path.end());
    return path;
}

bool isVertical(int orientation) {
    return orientation != TextOrientation::Horizontal;
}

} // namespace

QString ShapeStore::defaultName(const ShapeNode& node) const {
    QString base;
    switch (node.kind) {
    case NodeKind::AutoShape: {
        const PresetShape* preset = presetByType(node.autoShapeType);
        base = preset ? preset->defaultName.toString() : u"AutoShape"_s;
        break;
    }
    case NodeKind::TextBox:
        base = u"TextBox"_s;
        break;
    case NodeKind::Line:
        base = u"Straight Connector"_s;
        break;
    case NodeKind::Picture:
        base = u"Picture"_s;
        break;
    case NodeKind::Group:
        base = u"Group"_s;
        break;
    }
    return base + u' ' + QString::number(node.id);
}

NodePtr ShapeStore::add(NodePtr node) {
    std::function<void(ShapeNode&)> identify = [&](ShapeNode& n) {
        n.id = takeId();
        if (n.name.isEmpty())
            n.name = defaultName(n);
        for (auto& child : n.children)
            identify(*child);
    };
    identify(*node);
    setStore(*node, this);
    top_.push_back(node);
    indexTree(*node);
    edited();
    return node;
}

NodePtr ShapeStore::adopt(NodePtr node) {
    // Ids from a file are kept unless they repeat; repeated or missing ones get fresh ids.
    QSet<int> taken;
    std::vector<ShapeNode*> needIds;
    std::function<void(ShapeNode&)> collect = [&](ShapeNode& n) {
        if (n.id <= 0 || byId_.contains(n.id) || taken.contains(n.id)) {
            needIds.push_back(&n);
        } else {
            taken.insert(n.id);
            nextId_ = std::max(nextId_, n.id + 1);
        }
        for (auto& child : n.children)
            collect(*child);
    };
    collect(*node);
    for (ShapeNode* n : needIds)
        n->id = takeId();
    std::function<void(ShapeNode&)> nameMissing = [&](ShapeNode& n) {
        if (n.name.isEmpty())
            n.name = defaultName(n);
        for (auto& child : n.children)
            nameMissing(*child);
    };
    nameMissing(*node);
    setStore(*node, this);
    top_.push_back(node);
    indexTree(*node);
    return node;
}

void ShapeStore::indexTree(ShapeNode& node) {
    byName_[nameKey(node.name)].push_back(&node);
    byId_.insert(node.id, &node);
    for (auto& child : node.children)
        indexTree(*child);
}

void ShapeStore::unindex(ShapeNode& node) {
    const QString key = nameKey(node.name);
    const auto it = byName_.find(key);
    if (it != byName_.end()) {
        std::erase(*it, &node);
        if (it->empty())
            byName_.erase(it);
    }
    byId_.remove(node.id);
}

void ShapeStore::unindexTree(ShapeNode& node) {
    unindex(node);
    for (auto& child : node.children)
        unindexTree(*child);
}

ShapeNode* ShapeStore::find(QStringView name) const {
    const auto it = byName_.constFind(nameKey(name));
    if (it == byName_.cend() || it->empty())
        return nullptr;
    if (it->size() == 1)
        return it->front();
    // A repeated name: the backmost top-level shape, else the first member in document order.
    ShapeNode* best = nullptr;
    std::pair<bool, std::vector<std::ptrdiff_t>> bestKey;
    for (ShapeNode* candidate : *it) {
        auto key = std::make_pair(candidate->parent != nullptr, documentPath(*candidate, top_));
        if (!best || key < bestKey) {
            best = candidate;
            bestKey = std::move(key);
        }
    }
    return best;
}

void ShapeStore::rename(ShapeNode& node, const QString& name) {
    edited();
    unindex(node);
    node.name = name;
    byName_[nameKey(node.name)].push_back(&node);
    byId_.insert(node.id, &node);
}

std::vector<NodePtr>& ShapeStore::siblings(const ShapeNode& node) {
    return node.parent ? node.parent->children : top_;
}

std::vector<NodePtr>::iterator ShapeStore::positionOf(const ShapeNode& node) {
    auto& list = siblings(node);
    return std::find_if(list.begin(), list.end(),
                        [&node](const NodePtr& p) { return p.get() == &node; });
}

void ShapeStore::remove(ShapeNode& node) {
    edited();
    std::erase_if(selection_, [&node](const std::weak_ptr<ShapeNode>& w) {
        const auto p = w.lock();
        return !p || p.get() == &node;
    });
    unindexTree(node);
    ShapeNode* parent = node.parent;
    auto& list = siblings(node);
    const NodePtr keep = *positionOf(node); // the node lives until this call returns
    list.erase(positionOf(node));
    if (!parent)
        return;
    if (parent->children.empty()) {
        remove(*parent);
        return;
    }
    refitGroupsAround(*parent->children.front());
}

void ShapeStore::reorder(ShapeNode& node, ZOrder command) {
    edited();
    auto& list = siblings(node);
    const auto it = positionOf(node);
    switch (command) {
    case ZOrder::BringToFront:
        std::rotate(it, it + 1, list.end());
        break;
    case ZOrder::SendToBack:
        std::rotate(list.begin(), it, it + 1);
        break;
    case ZOrder::BringForward:
        if (it + 1 != list.end())
            std::iter_swap(it, it + 1);
        break;
    case ZOrder::SendBackward:
        if (it != list.begin())
            std::iter_swap(it, it - 1);
        break;
    }
}

NodePtr ShapeStore::group(std::span<ShapeNode* const> members) {
    if (members.size() < 2)
        fail(ErrorNumber::ApplicationDefined, u"A group needs at least two shapes."_s);
    QSet<const ShapeNode*> seen;
    for (const ShapeNode* m : members) {
        if (m->store != this)
            fail(ErrorNumber::ApplicationDefined, u"The shapes are not on the same sheet."_s);
        if (m->parent)
            fail(ErrorNumber::ApplicationDefined,
                 u"The shape \"%1\" is already in a group."_s.arg(m->name));
        if (seen.contains(m))
            fail(ErrorNumber::ApplicationDefined,
                 u"The shape \"%1\" is named twice."_s.arg(m->name));
        seen.insert(m);
    }
    return makeGroup(members, QString(), Frame{});
}

NodePtr ShapeStore::makeGroup(std::span<ShapeNode* const> members, const QString& name,
                              const Frame& turn) {
    edited();
    auto& list = siblings(*members.front());
    const QSet<const ShapeNode*> chosen(members.begin(), members.end());

    auto group = std::make_shared<ShapeNode>();
    group->kind = NodeKind::Group;
    group->autoShapeType = AutoShape::Mixed;
    group->parent = members.front()->parent;
    group->fill.visible = false;
    group->line.visible = false;

    // Members keep their z-order inside the group; the group takes the place of the frontmost.
    std::vector<Frame> frames;
    std::ptrdiff_t frontmost = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(list); ++i) {
        if (!chosen.contains(list[static_cast<size_t>(i)].get()))
            continue;
        group->children.push_back(list[static_cast<size_t>(i)]);
        frames.push_back(list[static_cast<size_t>(i)]->frame);
        frontmost = i;
    }
    const GroupLayout layout = layOutGroup(frames, turn.rotation, turn.flipH, turn.flipV);
    group->frame = layout.transform.frame;
    group->childBox = layout.transform.childBox;
    for (size_t i = 0; i < group->children.size(); ++i) {
        ShapeNode& child = *group->children[i];
        child.frame = layout.children[i];
        child.parent = group.get();
        child.formerGroup.reset();
    }
    const auto insertAt = frontmost + 1 - std::ssize(group->children);
    std::erase_if(list, [&chosen](const NodePtr& p) { return chosen.contains(p.get()); });
    list.insert(list.begin() + insertAt, group);

    group->id = takeId();
    group->name = name.isEmpty() ? defaultName(*group) : name;
    group->store = this;
    byName_[nameKey(group->name)].push_back(group.get());
    byId_.insert(group->id, group.get());
    if (group->parent)
        refitGroupsAround(*group);
    return group;
}

std::vector<NodePtr> ShapeStore::ungroup(ShapeNode& group) {
    if (!group.isGroup())
        fail(ErrorNumber::ApplicationDefined, u"Only a group can be ungrouped."_s);
    edited();
    const GroupTransform transform = group.groupTransform();
    auto memory = std::make_shared<FormerGroup>();
    memory->name = group.name;
    memory->frame = group.frame;
    std::vector<NodePtr> members = group.children;
    for (const NodePtr& m : members) {
        m->frame = leaveGroup(m->frame, transform);
        m->parent = group.parent;
        m->formerGroup = memory;
        memory->members.push_back(m);
    }
    std::erase_if(selection_, [&group](const std::weak_ptr<ShapeNode>& w) {
        const auto p = w.lock();
        return !p || p.get() == &group;
    });
    unindex(group);
    auto& list = siblings(group);
    const auto at = positionOf(group);
    const NodePtr keep = *at;
    const auto position = list.insert(list.erase(at), members.begin(), members.end());
    group.children.clear();
    if ((*position)->parent)
        refitGroupsAround(**position);
    return members;
}

NodePtr ShapeStore::regroup(ShapeNode& formerMember) {
    const std::shared_ptr<FormerGroup> memory = formerMember.formerGroup;
    if (!memory)
        fail(ErrorNumber::ApplicationDefined, u"The shape was not ungrouped from a group."_s);
    std::vector<ShapeNode*> members;
    for (const auto& weak : memory->members) {
        const NodePtr m = weak.lock();
        if (m && m->store == this && m->parent == formerMember.parent)
            members.push_back(m.get());
    }
    if (members.size() < 2)
        fail(ErrorNumber::ApplicationDefined, u"Too few shapes of the group are left."_s);
    return makeGroup(members, memory->name, memory->frame);
}

void ShapeStore::refitGroupsAround(ShapeNode& node) {
    for (ShapeNode* g = node.parent; g; g = g->parent) {
        std::vector<Frame> frames;
        frames.reserve(g->children.size());
        for (const auto& child : g->children)
            frames.push_back(child->frame);
        const Box bounds = boundsOf(frames);
        if (bounds == g->childBox)
            return;
        const GroupTransform fitted = refitGroup(g->groupTransform(), bounds);
        g->frame = fitted.frame;
        g->childBox = fitted.childBox;
    }
}

void ShapeStore::fitToText(ShapeNode& node) {
    if (!node.text || !node.text->autoSize)
        return;
    const TextBody& body = *node.text;
    const QSizeF natural = textMeasurer().naturalSize(body);
    double width = natural.width() + body.marginLeft + body.marginRight;
    double height = natural.height() + body.marginTop + body.marginBottom;
    if (isVertical(body.orientation))
        std::swap(width, height);
    // The size is on the sheet; inside scaled groups the frame is in child units.
    for (const ShapeNode* g = node.parent; g; g = g->parent) {
        width /= g->groupTransform().scaleX();
        height /= g->groupTransform().scaleY();
    }
    node.frame.box.width = width;
    node.frame.box.height = height;
    refitGroupsAround(node);
}

void ShapeStore::select(ShapeNode& node, bool replace) {
    if (replace)
        selection_.clear();
    for (const auto& w : selection_)
        if (w.lock().get() == &node)
            return;
    selection_.push_back(node.weak_from_this());
}

} // namespace xl::drawing
