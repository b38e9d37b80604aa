// Moving elements of a CObjectGroupList by a number of elements toward the start or the end of
// their sections. A group moves as one block and is skipped as one step.
#include "Records/ScreenObjects/CObjectGroupList.h"

#include <algorithm>
#include <vector>

namespace
{
// The distinct indices in ascending order: each element moves once, and moving the lower ones
// first never shifts a higher one.
std::vector<int> AscendingIndices(const CDWordArray& indices)
{
    std::vector<int> sorted;
    for (int n = 0; n < indices.GetSize(); ++n)
        sorted.push_back(static_cast<int>(indices[n]));
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}
} // namespace

BOOL CObjectGroupList::CanMoveBackward(CDWordArray& indices, int steps) const
{
    if (indices.GetSize() == 0)
        return FALSE;
    for (int n = 0; n < indices.GetSize(); ++n)
    {
        int index = static_cast<int>(indices[n]);
        if (!IsIndex(index))
            return FALSE;
        if (IsGroupEnd(index))
        {
            index = MatchingBegin(index);
            if (index < 0)
                return FALSE;
            indices[n] = static_cast<DWORD>(index);
        }
        if (BackwardTarget(index, steps) < 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CObjectGroupList::CanMoveForward(CDWordArray& indices, int steps) const
{
    if (indices.GetSize() == 0)
        return FALSE;
    for (int n = 0; n < indices.GetSize(); ++n)
    {
        int index = static_cast<int>(indices[n]);
        if (!IsIndex(index))
            return FALSE;
        if (IsGroupBegin(index))
        {
            index = MatchingEnd(index);
            if (index < 0)
                return FALSE;
            indices[n] = static_cast<DWORD>(index);
        }
        if (ForwardTarget(index, steps) < 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CObjectGroupList::MoveBackward(CDWordArray& indices, int steps)
{
    if (!CanMoveBackward(indices, steps))
        return FALSE;
    for (int first : AscendingIndices(indices))
    {
        int target = BackwardTarget(first, steps);
        if (target >= 0)
            MoveBlock(first, ElementLast(first), target);
    }
    return TRUE;
}

BOOL CObjectGroupList::MoveForward(CDWordArray& indices, int steps)
{
    if (!CanMoveForward(indices, steps))
        return FALSE;
    std::vector<int> sorted = AscendingIndices(indices);
    for (auto last = sorted.rbegin(); last != sorted.rend(); ++last)
    {
        int first = IsGroupEnd(*last) ? MatchingBegin(*last) : *last;
        int target = ForwardTarget(*last, steps);
        if (first >= 0 && target >= 0)
            MoveBlock(first, *last, target + 1);
    }
    return TRUE;
}

int CObjectGroupList::BackwardTarget(int index, int steps) const
{
    int start = GetSectionStart(FindSection(index));
    int position = index;
    for (int step = 0; step < steps; ++step)
    {
        int previous = position - 1;
        if (position == start || IsGroupBegin(previous))
            return -1;
        position = IsGroupEnd(previous) ? MatchingBegin(previous) : previous;
        if (position < 0)
            return -1;
    }
    return position;
}

int CObjectGroupList::ForwardTarget(int last, int steps) const
{
    int end = SectionEnd(FindSection(last));
    int position = last;
    for (int step = 0; step < steps; ++step)
    {
        int next = position + 1;
        if (next >= end || IsGroupEnd(next))
            return -1;
        position = IsGroupBegin(next) ? MatchingEnd(next) : next;
        if (position < 0)
            return -1;
    }
    return position;
}
