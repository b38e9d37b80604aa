// One node of a tree list: its children (owned, in order), its parent, its row record (owned), whether
// its children are hidden, the list row it was last given and its depth (1 for a root).
#pragma once
#include <memory>
#include <vector>

#include "Records/Devices/TreeListRow.h"

struct TreeListNode
{
    TreeListNode() = default;
    TreeListNode(const TreeListNode&) = delete;
    TreeListNode& operator=(const TreeListNode&) = delete;

    bool HasChildren() const { return !children.empty(); }
    // The child's position in this node's list; -1 when it is none of them.
    int IndexOf(const TreeListNode* child) const;

    std::vector<std::unique_ptr<TreeListNode>> children;
    TreeListNode* parent = nullptr;
    std::unique_ptr<TreeListRow> record;
    int32_t collapsed = 1;
    int32_t row = -1;
    int32_t level = -1;
};
