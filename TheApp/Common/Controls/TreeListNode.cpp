/*
 * Finds a child by pointer identity, scanning the owned children in order.
 */
#include "Controls/TreeListNode.h"

int TreeListNode::IndexOf(const TreeListNode* child) const
{
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}
