#pragma once

#include "xl/drawing/ShapeData.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace xl::drawing {

// What ungrouping remembers so that the group can be made again (Shape.Regroup).
struct FormerGroup {
    QString name;
    Frame frame; // its rotation and flips come back
    std::vector<std::weak_ptr<ShapeNode>> members;
};

// The shapes of one sheet and the rules that keep them consistent: ids, the index by name,
// z-order, grouping and the frames of groups. The handles call in here.
class ShapeStore {
public:
    const std::vector<NodePtr>& topLevel() const { return top_; }

    // A new shape tree in front of all others: fresh ids throughout, default names where it
    // has none.
    NodePtr add(NodePtr node);
    // Takes a shape tree as it was read from a file: its ids are kept where they are unique.
    NodePtr adopt(NodePtr node);

    // The shape of that name (case-insensitive): a top-level shape before a group member,
    // and the backmost of several.
    ShapeNode* find(QStringView name) const;

    void rename(ShapeNode& node, const QString& name);
    void remove(ShapeNode& node);

    // The shapes beside this one, back to front: its group's members or the sheet's shapes.
    std::vector<NodePtr>& siblings(const ShapeNode& node);
    std::vector<NodePtr>::iterator positionOf(const ShapeNode& node);
    void reorder(ShapeNode& node, ZOrder command);

    NodePtr group(std::span<ShapeNode* const> members);
    std::vector<NodePtr> ungroup(ShapeNode& group);
    NodePtr regroup(ShapeNode& formerMember);

    // After a member's frame changed: every group around it fits its members again.
    void refitGroupsAround(ShapeNode& node);
    // A frame that sizes itself to its text takes the size of the text.
    void fitToText(ShapeNode& node);

    std::vector<std::weak_ptr<ShapeNode>>& selection() { return selection_; }
    void select(ShapeNode& node, bool replace);

    int takeId() { return nextId_++; }

    // Told of every change a user would lose unsaved: shapes added, deleted, renamed, moved,
    // reordered or grouped, their text and formats; not selections, nor shapes read from a file.
    void setEditListener(std::function<void()> listener) { editListener_ = std::move(listener); }
    void edited() const {
        if (editListener_)
            editListener_();
    }

private:
    void indexTree(ShapeNode& node);
    void unindexTree(ShapeNode& node);
    void unindex(ShapeNode& node);
    NodePtr makeGroup(std::span<ShapeNode* const> members, const QString& name, const Frame& turn);
    QString defaultName(const ShapeNode& node) const;

    std::vector<NodePtr> top_;
    QHash<QString, std::vector<ShapeNode*>> byName_; // case-folded name -> shapes
    QHash<int, ShapeNode*> byId_;
    std::vector<std::weak_ptr<ShapeNode>> selection_;
    int nextId_ = 1;
    std::function<void()> editListener_;
};

} // namespace xl::drawing
