/*
 * Shows the usages of a browser request's addresses as a tree of three levels and remembers its
 * column widths. Fill walks the request's entries, passes over those the scope or the screen
 * filter shuts out, finds or adds the address row and lets AddUsageGroups build the groups and
 * uses below it. Whether a fill starts fresh or updates in place depends on whether root rows are
 * left after the optional clearing. The rows are tree nodes that hold their record and children,
 * so erasing a node from its parent also drops its subtree. CreateIn has to succeed before the
 * other calls have a window to work on.
 */
#include "DeviceBrowser/CDeviceUsageList.h"

#include <commctrl.h>

#include <vector>

#include "DeviceBrowser/CUsageScreenFilter.h"
#include "CWnd.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Frame/DialogTexts.h"
#include "Records/Devices/BrowserAddressEntry.h"

namespace
{
constexpr int kColumnCount = 3;
constexpr int kNarrowestWidth = 25;
constexpr int kFirstWidth = 200;
constexpr int kOtherWidth = 150;

// The wait cursor while a long fill runs.
class WaitCursor
{
public:
    // SetCursor hands back the cursor it replaces. The destructor restores that one, so the early
    // returns in Fill need no cursor code of their own.
    WaitCursor() : m_previous(::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)))) {}
    ~WaitCursor() { ::SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

// The caller must hand the new row to the tree. The cast of the key to a signed number keeps its
// bits, and GroupRowFor casts it back before it compares.
TreeListRow* NewRow(int level, const CString& text, uint32_t screenKey)
{
    auto* row = new TreeListRow;
    row->SetLevel(level);
    row->SetKeyText(text);
    row->SetUsageRef1(static_cast<int32_t>(screenKey));
    return row;
}

// A usage line's reference, or none where the references do not reach the line.
const BrowserReferenceEntry* ReferenceAt(const BrowserAddressEntry& entry, int line)
{
    // References run parallel to the entry's texts: line n of one belongs to line n of the other.
    // Where this gives null, AddUsageGroups stores 0 for the numbers.
    return line >= 0 && line < entry.m_References.GetSize()
               ? static_cast<const BrowserReferenceEntry*>(entry.m_References[line])
               : nullptr;
}
} // namespace

bool CDeviceUsageList::CreateIn(CWnd& dialog, int placeholderId)
{
    const HWND placeholder = ::GetDlgItem(dialog.GetSafeHwnd(), placeholderId);
    RECT area = {0, 0, 300, 200};
    // GetWindowRect answers in screen coordinates while a child window is placed in its parent's
    // client coordinates, so both corners are mapped. Without the placeholder the fixed 300 by 200
    // rectangle stays.
    if (placeholder != nullptr)
    {
        ::GetWindowRect(placeholder, &area);
        ::MapWindowPoints(nullptr, dialog.GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
    }
    if (!Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, area, &dialog, kControlId))
        return false;
    // A newly created control does not take over the dialog's font by itself.
    SetFont(dialog.GetFont(), FALSE);
    return true;
}

void CDeviceUsageList::InitColumns()
{
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumnCount, kNarrowestWidth);
    for (int column = 0; column < kColumnCount; ++column)
    {
        // The three titles must have consecutive text numbers, since the column index is added to
        // the first one.
        InsertColumn(column, MessageText(TXT_MSG_USAGE_COLUMN_ADDRESS + column), LVCFMT_LEFT,
                     column == 0 ? kFirstWidth : kOtherWidth);
        // The stored width replaces the one given at insertion. Load has to deliver an entry for
        // each of the kColumnCount columns, as the index is not checked here.
        SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
}

void CDeviceUsageList::SaveColumns()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The number of widths to save is asked of the header control; without a header it is 0.
    const HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    ColumnWidths::SaveFrom(kWidthsKey, *this, header != nullptr ? Header_GetItemCount(header) : 0);
}

CString CDeviceUsageList::DataKindText(int32_t kind)
{
    // The position in the table is the kind's value, so kind 2 gives "BWORD". A kind outside 0 to
    // 3 gives an empty text.
    static const char* const kTexts[] = {"B", "W", "BWORD", "DWORD"};
    return kind >= 0 && kind < 4 ? CString(kTexts[kind]) : CString();
}

bool CDeviceUsageList::IsControllerArea(int code)
{
    return DeviceNumberRules::IsControllerArea(code);
}

void CDeviceUsageList::FillRow(TreeListRow& row, const BrowserAddressEntry& entry)
{
    const uint8_t area = entry.m_Address.m_DeviceNumber;
    row.SetLevel(kLevelAddress).SetAreaCode(area).SetControllerFlag(IsControllerArea(area) ? 1 : 0);
    row.SetKeyText(entry.m_AddressText);
    row.SetCellText(0, DataKindText(entry.m_Unit));
    row.SetCellText(1, entry.m_Comment);
}

TreeListNode* CDeviceUsageList::AddAddressRow(const BrowserAddressEntry& entry)
{
    auto* record = new TreeListRow;
    FillRow(*record, entry);
    return AddRootNode(record);
}

TreeListNode* CDeviceUsageList::FindAddressRow(const CString& text) const
{
    // A linear search over the root rows with a case-sensitive comparison. An updating fill runs
    // it once per entry that gets this far, so its cost grows with entries times rows.
    for (int i = 0; i < GetRootCount(); ++i)
    {
        TreeListNode* root = GetRootAt(i);
        if (root != nullptr && root->record != nullptr && root->record->m_KeyText.Compare(text) == 0)
            return root;
    }
    return nullptr;
}

int CDeviceUsageList::RowOf(const TreeListNode* node) const
{
    // Only rows the list shows at present are searched, so a node below a folded parent gives -1
    // although it is in the tree.
    for (int row = 0; node != nullptr && row < GetItemCount(); ++row)
        if (GetNodeAt(row) == node)
            return row;
    return -1;
}

TreeListNode* CDeviceUsageList::AddressRowOf(TreeListNode* node) const
{
    // Climbs until a node has no parent; an address row therefore returns itself, and null stays
    // null.
    while (node != nullptr && node->parent != nullptr)
        node = node->parent;
    return node;
}

// A shown node goes through DeleteRow so that list and tree stay in step. The node must not be
// used after this call.
void CDeviceUsageList::RemoveNode(TreeListNode* node)
{
    if (node == nullptr)
        return;
    const int row = RowOf(node);
    if (row >= 0)
    {
        DeleteRow(row);
        return;
    }
    // Not shown: its parent is folded, so no row of the list stands for it or its subtree.
    if (TreeListNode* parent = node->parent)
    {
        const int index = parent->IndexOf(node);
        if (index >= 0)
            parent->children.erase(parent->children.begin() + index);
    }
}

void CDeviceUsageList::Fill(const DeviceBrowserRequest& request, bool rebuild, const FillScope& scope)
{
    if (GetSafeHwnd() == nullptr || scope.filter == nullptr)
        return;
    WaitCursor wait;
    const CUsageScreenFilter& filter = *scope.filter;
    // Showing a single area clears the list every time, so such a fill is never an update.
    if (scope.areaOnly || rebuild)
        DeleteAllNodes();
    // Decided after the clearing: an empty list is filled as new even when no rebuild was asked
    // for, and the lookups of existing rows are skipped.
    const bool update = GetRootCount() > 0;
    // Comes after the clearing on purpose of order: a rebuild with nothing to show leaves an empty
    // list, not the old rows.
    if ((filter.ShowsNothing() && !scope.keepUnused) || !scope.hasArea)
        return;
    for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(request.m_Addresses[i]);
        if (entry == nullptr)
            continue;
        // An entry without section starts has no usages. With keepUnused it passes by the filter
        // here and also escapes the removal at the end of the loop.
        const bool keptUnused = scope.keepUnused && entry->m_SectionStarts.GetSize() == 0;
        if (!keptUnused && (filter.ShowsNothing() || !filter.EntryPasses(*entry)))
            continue;
        if (scope.areaOnly && entry->m_Address.m_DeviceNumber != scope.area)
            continue;
        if ((entry->m_StateBits & BrowserAddressEntry::kUsesMovedAway) != 0)
            continue;
        // One screen's content updates only its own entries; the whole project's updates every one.
        if (update && scope.partial && entry->m_ScreenContent == 0)
            continue;
        // The row of exactly this address: "D 1" is not the row of "D 10".
        TreeListNode* row = update ? FindAddressRow(entry->m_AddressText) : nullptr;
        if (row == nullptr)
            row = AddAddressRow(*entry);
        if (row == nullptr)
            continue;
        AddUsageGroups(row, *entry, update, scope.partial, filter);
        // AddUsageGroups folded the row for the update, so it is opened again here. A new list
        // gets its style once, after the loop.
        if (update)
            ExpandByMode(row, scope.style);
        // Under a filter other than kAll, an address with no group left says nothing to the user
        // and is taken out again, whether it was just added or already there.
        if (!row->HasChildren() && filter.Index() != CUsageScreenFilter::kAll && !keptUnused)
            RemoveNode(row);
    }
    if (!update && scope.style != 0)
        ApplyStyle(scope.style);
}

TreeListNode* CDeviceUsageList::GroupRowFor(TreeListNode* row, uint32_t screenKey, const CString& header,
                                            size_t from)
{
    for (size_t i = from; i < row->children.size(); ++i)
    {
        TreeListRow* record = row->children[i]->record.get();
        if (record == nullptr)
            continue;
        // A screen is recognised by its key, so a changed title still finds its group. Groups with
        // key 0 can only be told apart by their header text.
        if (screenKey != 0 ? static_cast<uint32_t>(record->GetUsageRef1()) == screenKey
                           : record->m_KeyText.Compare(header) == 0)
            return row->children[i].get();
    }
    return nullptr;
}

void CDeviceUsageList::AddUsageGroups(TreeListNode* row, const BrowserAddressEntry& entry, bool update,
                                      bool partial, const CUsageScreenFilter& filter)
{
    if (row == nullptr)
        return;
    // The row's subtree is rebuilt folded; the caller opens it again by its style.
    if (update)
        CollapseNode(row, -1);
    const int bounds = entry.m_SectionStarts.GetSize();
    const int texts = entry.m_ReferenceTexts.GetSize();
    if (bounds == 0)
    {
        row->children.clear();
        return;
    }
    const CString filterText = filter.FilterText();
    std::vector<TreeListNode*> reusedGroups;
    for (int g = 0; g + 1 < bounds; ++g)
    {
        const int start = static_cast<int>(entry.m_SectionStarts[g]);
        int end = static_cast<int>(entry.m_SectionStarts[g + 1]);
        // Bounds that disagree with the texts are cut to them.
        if (start < 0 || start >= texts)
            continue;
        if (end > texts)
            end = texts;
        const CString& header = entry.m_ReferenceTexts[start];
        const int index = filter.Index();
        // The two screen filters let the filter judge each header, while an index from 3 up admits
        // only the group whose header equals the filter text exactly.
        if ((index == CUsageScreenFilter::kAllScreens || index == CUsageScreenFilter::kChosenScreens) &&
            !filter.GroupPasses(header))
            continue;
        if (index >= 3 && header.Compare(filterText) != 0)
            continue;
        const BrowserReferenceEntry* headerReference = ReferenceAt(entry, start);
        const uint32_t screenKey = headerReference != nullptr ? headerReference->m_UsageKind : 0;
        TreeListNode* group = update ? GroupRowFor(row, screenKey, header, 0) : nullptr;
        if (group != nullptr)
        {
            group->record->SetLevel(kLevelGroup);
            group->record->SetKeyText(header);
            group->record->SetUsageRef1(static_cast<int32_t>(screenKey));
        }
        else
            group = AddChildNode(row, NewRow(kLevelGroup, header, screenKey));
        // New groups are noted along with the reused ones, otherwise the clean-up at the end would
        // erase what was just added.
        reusedGroups.push_back(group);
        size_t use = 0;
        for (int line = start + 1; line < end; ++line, ++use)
        {
            const BrowserReferenceEntry* reference = ReferenceAt(entry, line);
            TreeListRow* record = nullptr;
            // Uses are reused by position: the first use overwrites the first child and so on, and
            // only the surplus gets new nodes.
            if (update && use < group->children.size())
                record = group->children[use]->record.get();
            else
                record = AddChildNode(group, new TreeListRow)->record.get();
            // Each field is written anew, with 0 for a missing reference, because a reused record
            // still holds the values of its former use.
            record->SetLevel(kLevelUse);
            record->SetKeyText(entry.m_ReferenceTexts[line]);
            record->SetUsageRef1(reference != nullptr ? static_cast<int32_t>(reference->m_UsageKind) : 0);
            record->SetUsageRef2(reference != nullptr ? static_cast<int32_t>(reference->m_Use.m_Reference)
                                                      : 0);
            record->SetUsageRef3(reference != nullptr ? reference->m_Use.m_Value : 0);
        }
        // If a group had five uses and now has three, children 3 and 4 are erased. A partial
        // update leaves them, as it does not speak for the whole project.
        if (update && !partial && use < group->children.size())
            group->children.erase(group->children.begin() + static_cast<std::ptrdiff_t>(use),
                                  group->children.end());
    }
    if (update && !partial)
    {
        auto& groups = row->children;
        // The index moves on only when a group is kept, because an erase brings the next group to
        // the same position.
        for (size_t i = 0; i < groups.size();)
        {
            bool kept = false;
            for (TreeListNode* reused : reusedGroups)
                kept = kept || reused == groups[i].get();
            if (kept)
                ++i;
            else
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
