// The order a header-click sort gives the grid's rows, worked out on the rows' records before a row
// moves: a merge sort of their indexes that takes the later half's row first only where the
// comparison answers above 0, as the list's own sort did. Several column types answer "later" both
// ways for equal texts, and an unreadable date is "equal" to every row, so the merge's exact steps are
// what decides where such rows end up; they are kept as they were.
#pragma once
#include <cstddef>
#include <vector>

namespace GridRowOrder
{
// The merge of the sorted runs [first, middle) and [middle, last) of order through scratch.
template <typename Compare>
void Merge(std::vector<size_t>& order, std::vector<size_t>& scratch, size_t first, size_t middle, size_t last,
           Compare& compare)
{
    size_t left = first;
    size_t right = middle;
    size_t out = first;
    while (left < middle && right < last)
        scratch[out++] = compare(order[left], order[right]) > 0 ? order[right++] : order[left++];
    while (left < middle)
        scratch[out++] = order[left++];
    while (right < last)
        scratch[out++] = order[right++];
    for (size_t i = first; i < last; ++i)
        order[i] = scratch[i];
}

// Sorts [first, last): the earlier half holds the middle row of an odd count.
template <typename Compare>
void SortRange(std::vector<size_t>& order, std::vector<size_t>& scratch, size_t first, size_t last, Compare& compare)
{
    if (last - first < 2)
        return;
    const size_t middle = first + (last - first + 1) / 2;
    SortRange(order, scratch, first, middle, compare);
    SortRange(order, scratch, middle, last, compare);
    Merge(order, scratch, first, middle, last, compare);
}

// The rows' indexes 0 to count - 1 in their sorted order; compare(a, b) answers above 0 when row a
// goes after row b.
template <typename Compare> std::vector<size_t> Sorted(size_t count, Compare compare)
{
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::vector<size_t> scratch(count);
    SortRange(order, scratch, 0, count, compare);
    return order;
}
} // namespace GridRowOrder
