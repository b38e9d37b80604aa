// The tree list's searches and its sort by a column, which keeps each root's rows below it.
#include "Controls/CTreeListGridCtrl.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "Contracts/Controls/TreeListMessages.h"
#include "Controls/GridColumnSort.h"

namespace
{
// An empty start matches any text, so FindNode with an empty request stops at the first row.
bool StartsWithIgnoringCase(const CString& text, const CString& start)
{
    return text.GetLength() >= start.GetLength() && text.Left(start.GetLength()).CompareNoCase(start) == 0;
}

// Type codes whose column-0 text the owner may rewrite for sorting.
bool OwnerSortsCode(uint16_t code)
{
    // Codes 0, 112 to 127 and 240 upwards fall outside both ranges and sort by the text the row
    // shows.
    return (code >= 1 && code <= 111) || (code >= 128 && code <= 239);
}

// Looks at direct children only, with case significant; of several equal texts the first child
// wins.
TreeListNode* ChildByText(const TreeListNode& parent, const CString& text)
{
    for (const auto& child : parent.children)
        if (child->record->m_KeyText == text)
            return child.get();
    return nullptr;
}

// Each wanted text must equal some cell, ignoring case. An empty list passes, and one cell can
// satisfy two wanted texts.
bool HoldsEachText(const TreeListRow& record, const std::vector<CString>& texts)
{
    for (const CString& wanted : texts)
    {
        bool held = false;
        for (int cell = 0; cell < record.GetCellCount() && !held; ++cell)
            held = record.GetCellText(cell).CompareNoCase(wanted) == 0;
        if (!held)
            return false;
    }
    return true;
}

// Tests a node before its children, depth first. It walks the tree rather than the rows, so nodes
// under a collapsed parent are found too.
TreeListNode* FirstInPreOrder(TreeListNode* node, const CString& text, const std::vector<CString>& texts)
{
    if (node->record->m_KeyText == text && HoldsEachText(*node->record, texts))
        return node;
    for (auto& child : node->children)
        if (TreeListNode* found = FirstInPreOrder(child.get(), text, texts))
            return found;
    return nullptr;
}

// What a row needs to be built again after DeleteAllItems: its node, its sort key and its item
// state.
struct SortEntry
{
    TreeListNode* node;
    GridRowRecord key;
    UINT state;
};
} // namespace

// The request's pointers choose the search: with neither set, the shown rows are matched by the
// start of column 0; with both, the children of second by exact text; with parent alone, its
// children by number or text. A second without a parent finds nothing.
TreeListNode* CTreeListGridCtrl::FindNode(const FindRequest& request) const
{
    if (request.parent == nullptr && request.second == nullptr)
    {
        for (int row = 0; row < GetItemCount(); ++row)
            if (StartsWithIgnoringCase(GetItemText(row, 0), request.text))
                return GetNodeAt(row);
        return nullptr;
    }
    if (request.parent == nullptr)
        return nullptr;
    if (request.second != nullptr)
        return ChildByText(*request.second, request.text);
    // "12 Pump" reads as 12 and is matched against m_Number, with no return to the text if no
    // child has it. "Pump 12" and "0" both read as 0 and are matched as text.
    const long number = std::atol(request.text);
    if (number == 0)
        return ChildByText(*request.parent, request.text);
    for (const auto& child : request.parent->children)
        if (child->record->m_Number == number)
            return child.get();
    return nullptr;
}

TreeListNode* CTreeListGridCtrl::FindNodeByTexts(TreeListNode* parent, LPCSTR text, ...) const
{
    std::vector<CString> texts;
    va_list more;
    va_start(more, text);
    // The arguments must end with a null LPCSTR, since nothing else stops this loop.
    for (LPCSTR each = va_arg(more, LPCSTR); each != nullptr; each = va_arg(more, LPCSTR))
        texts.emplace_back(each);
    va_end(more);
    return FindNodeByTextList(parent, text, texts);
}

TreeListNode* CTreeListGridCtrl::FindNodeByTextList(TreeListNode* parent, LPCSTR text,
                                                    const std::vector<CString>& texts) const
{
    // A grid without rows finds nothing, although the search itself goes through nodes.
    if (GetItemCount() == 0 || text == nullptr)
        return nullptr;
    // The parent itself is not tested; the search starts at its children.
    const auto& starts = parent != nullptr ? parent->children : m_roots;
    for (const auto& start : starts)
        if (TreeListNode* found = FirstInPreOrder(start.get(), text, texts))
            return found;
    return nullptr;
}

// Rows are rebuilt in a stable order of their keys: a root's rows carry the root's key, so they stay
// together directly below it.
void CTreeListGridCtrl::SortByColumn(int column, BOOL ascending)
{
    m_sortColumn = column;
    m_ascending = ascending ? 1 : 0;
    std::vector<SortEntry> entries;
    const int count = GetItemCount();
    const char type = ColumnType(column);
    GridDateReader dates;
    for (int row = 0; row < count;)
    {
        TreeListNode* node = GetNodeAt(row);
        if (node == nullptr)
        {
            ++row;
            continue;
        }
        // The owner rewrites this local text through the pointer before SendMessageA returns. It
        // serves as the sort key.
        CString text = GetItemText(row, column);
        const uint16_t code = node->record->GetAreaCode();
        if (column == 0 && OwnerSortsCode(code))
            ::SendMessageA(::GetParent(m_hWnd), WM_TREELIST_PREPARE_SORT_TEXT, 0, reinterpret_cast<LPARAM>(&text));
        SortEntry entry{node, {}, GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK)};
        entry.key.text = text;
        entry.key.referenceTime = m_referenceTime;
        entry.key.subKey = code;
        entry.key.category = node->record->m_ControllerFlag;
        GridColumnSort::PrepareKey(type, entry.key, dates, [](COLORREF colour) { return ColourName(colour); });
        entries.push_back(entry);
        ++row;
        // Rows below a root copy its prepared key instead of reading their own cells; node and
        // state stay their own.
        if (node->parent == nullptr && node->HasChildren())
            for (; row < count && InSubtree(GetNodeAt(row), node); ++row)
            {
                SortEntry below = entries.back();
                below.node = GetNodeAt(row);
                below.state = GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK);
                entries.push_back(below);
            }
    }
    std::stable_sort(entries.begin(), entries.end(), [this, type](const SortEntry& a, const SortEntry& b) {
        const int order = GridColumnSort::Compare(type, a.key, b.key, [](COLORREF colour) { return ColourName(colour); });
        return m_ascending != 0 ? order < 0 : order > 0;
    });
    SetRedraw(FALSE);
    // Nodes and states were collected above because the row indexes mean nothing from here on.
    DeleteAllItems();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        TreeListNode* node = entries[i].node;
        const int row = static_cast<int>(i);
        // An expanded parent keeps its level; any other node gets at least 1. At level 0, an
        // expanded node is indented 0 and a collapsed or childless one 1.
        const int indent = node->HasChildren() && node->collapsed == 0 ? node->level : std::max(1, node->level);
        InsertNodeRow(node, row, indent);
        SetItemState(row, entries[i].state, LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK);
    }
    Renumber();
    SetRedraw(TRUE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
