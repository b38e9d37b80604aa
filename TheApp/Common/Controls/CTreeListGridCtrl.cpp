// The tree list's nodes and rows: adding, expanding and folding, showing a node, the view depth and
// deleting.
#include "Controls/CTreeListGridCtrl.h"

#include <algorithm>

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Module.h"
#include "SlotTable.h"

namespace
{
// Keeps a tree of nodes and the list's rows in step. m_roots owns the root nodes, each node owns
// its children and its record, and a row's item data is a plain pointer back to its node, so rows
// have to go before their nodes are destroyed. A root gets its row when it is added; a child gets
// one when its parent is expanded and loses it on folding, while the node itself stays. RowOfNode
// searches the list for the true row, whereas node->row is a stored copy that inserts and deletes
// leave stale until Renumber runs.
constexpr DWORD kAddedStyles = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_OWNERDRAWFIXED; // 0x449
constexpr COLORREF kImageMask = RGB(0, 255, 255);
} // namespace

CTreeListGridCtrl::CTreeListGridCtrl()
{
    m_linePen.CreatePen(PS_SOLID, 1, kTreeLineColour);
    m_boxPen.CreatePen(PS_SOLID, 1, kBoxFrameColour);
    m_signPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_boxBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_gridLines = 1;
}

CTreeListGridCtrl::~CTreeListGridCtrl() = default;

BOOL CTreeListGridCtrl::PreCreateWindow(CREATESTRUCTA& cs)
{
    // LVS_OWNERDRAWFIXED is what routes painting to DrawItem, and LVS_SHAREIMAGELISTS keeps the
    // list view from destroying an image list that m_nodeImages owns.
    cs.style |= kAddedStyles;
    return CListGridCtrl::PreCreateWindow(cs);
}

int CTreeListGridCtrl::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CListGridCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Answering -1 makes window creation fail, so a list created this way does not come up without
    // its node images.
    return LoadNodeImages() ? 0 : -1;
}

BOOL CTreeListGridCtrl::LoadNodeImages()
{
    int32_t bitmap = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kNodeImageKind, reinterpret_cast<LPARAM>(&bitmap)) == 0 ||
        bitmap == 0)
        return FALSE;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(bitmap), RT_BITMAP);
    // The strip is cut into images 16 pixels wide, and pixels of the mask colour become
    // transparent.
    HIMAGELIST images = module != nullptr ? ImageList_LoadImageA(module, MAKEINTRESOURCEA(bitmap), 16, 1, kImageMask,
                                                                 IMAGE_BITMAP, LR_CREATEDIBSECTION)
                                          : nullptr;
    if (images == nullptr)
        return FALSE;
    m_nodeImages.Attach(images);
    SetImageList(images, LVSIL_SMALL);
    if (GetImageList(LVSIL_SMALL) == nullptr)
        return FALSE;
    ImageList_GetIconSize(images, &m_imageWidth, &m_imageHeight);
    return TRUE;
}

// Takes ownership of the record even on failure: without a window it is deleted here. A null
// record is replaced by an empty one, because InsertNodeRow reads the record unchecked.
TreeListNode* CTreeListGridCtrl::AddRootNode(TreeListRow* record)
{
    if (m_hWnd == nullptr)
    {
        delete record;
        return nullptr;
    }
    auto node = std::make_unique<TreeListNode>();
    node->record.reset(record != nullptr ? record : new TreeListRow);
    node->level = 1;
    // The item count before the insert is the index of the new last row, so no other row moves and
    // no Renumber is needed.
    node->row = GetItemCount();
    InsertNodeRow(node.get(), node->row, 1);
    m_roots.push_back(std::move(node));
    return m_roots.back().get();
}

// Adds the node to the tree only; its row comes with the next ExpandNode of the parent. The record
// is taken over, or deleted when the parent is null.
TreeListNode* CTreeListGridCtrl::AddChildNode(TreeListNode* parent, TreeListRow* record)
{
    if (parent == nullptr)
    {
        delete record;
        return nullptr;
    }
    auto node = std::make_unique<TreeListNode>();
    node->record.reset(record != nullptr ? record : new TreeListRow);
    node->level = parent->level + 1;
    node->parent = parent;
    parent->children.push_back(std::move(node));
    // Marked folded even if the parent was open, since ExpandNode returns at once for an open node
    // and the new child would get no row.
    parent->collapsed = 1;
    return parent->children.back().get();
}

void CTreeListGridCtrl::InsertNodeRow(TreeListNode* node, int row, int indent)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_INDENT;
    item.iItem = row;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(node->record->m_KeyText));
    item.lParam = reinterpret_cast<LPARAM>(node);
    item.iIndent = indent;
    const int inserted = InsertItem(&item);
    // State image 2 is the checked one; DrawItem reads the same number back from the item state.
    if (node->record->m_Checked != 0)
        SetItemState(inserted, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    // Column 0 holds the key text, so record cell 0 goes to column 1, cell 1 to column 2 and so
    // on.
    for (int cell = 0; cell < node->record->GetCellCount(); ++cell)
        SetItemText(inserted, cell + 1, node->record->GetCellText(cell));
}

void CTreeListGridCtrl::WriteRowTexts(TreeListNode* node, int row)
{
    SetItemText(row, 0, node->record->m_KeyText);
    for (int cell = 0; cell < node->record->GetCellCount(); ++cell)
        SetItemText(row, cell + 1, node->record->GetCellText(cell));
}

// Asks the list for the row whose item data is this node, -1 when the node has none. It does not
// depend on node->row, so it is right in the middle of inserts and deletes, at the price of a
// search through the rows.
int CTreeListGridCtrl::RowOfNode(const TreeListNode* node) const
{
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(node);
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

// Reaches nodes through their rows, so a folded-away node keeps the number it had last.
void CTreeListGridCtrl::Renumber()
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (auto* node = GetNodeAt(row))
            node->row = row;
}

// Inserts rows for the direct children and answers the row of the last one, or the given row when
// there is nothing to open. A node at row 4 with three hidden children fills rows 5, 6 and 7 and
// answers 7. Without renumber the stored rows below are stale until the caller runs Renumber.
int CTreeListGridCtrl::ExpandNode(TreeListNode* node, int row, BOOL renumber)
{
    if (node == nullptr || !node->HasChildren() || node->collapsed == 0)
        return row;
    LVITEMA indent = {};
    indent.mask = LVIF_INDENT;
    indent.iItem = row;
    indent.iIndent = node->level;
    SetItem(&indent);
    node->collapsed = 0;
    int at = row;
    for (auto& child : node->children)
    {
        // A child that already has a row is not inserted twice; this happens when AddChildNode
        // marked an open parent as folded.
        const int shown = RowOfNode(child.get());
        if (shown != -1)
        {
            at = shown;
            continue;
        }
        ++at;
        InsertNodeRow(child.get(), at, node->level + 1);
    }
    if (renumber)
        Renumber();
    return at;
}

// Removes the rows below an open node, position being the row of its first child. The child's own
// subtree goes first, from position + 1, then the child, and the next sibling slides up to
// position. With A at 3, its child at 4 and B at 5, rows 4 and 3 go and B is then at 3.
void CTreeListGridCtrl::Fold(TreeListNode* node, int position)
{
    if (node == nullptr || node->collapsed != 0 || !node->HasChildren())
        return;
    node->collapsed = 1;
    for (auto& child : node->children)
    {
        Fold(child.get(), position + 1);
        DeleteItem(position);
    }
}

// With row -1 the row is looked up and the list renumbered afterwards; a caller that passes the
// row has to renumber itself, as SetViewMode does.
void CTreeListGridCtrl::CollapseNode(TreeListNode* node, int row)
{
    if (node == nullptr || !node->HasChildren())
        return;
    SetRedraw(FALSE);
    const int at = row != -1 ? row : RowOfNode(node);
    Fold(node, at + 1);
    if (row == -1)
        Renumber();
    SetRedraw(TRUE);
}

int CTreeListGridCtrl::ExpandAllLevels(TreeListNode* node, int row)
{
    int last = row;
    if (node == nullptr || !node->HasChildren())
        return last;
    last = ExpandNode(node, row, TRUE);
    // Each ExpandNode on the way renumbers, so child->row is already right when the next sibling
    // is reached, even after the subtrees before it have grown.
    for (auto& child : node->children)
        last = std::max(last, ExpandAllLevels(child.get(), child->row));
    return last;
}

void CTreeListGridCtrl::ExpandByMode(TreeListNode* node, int mode)
{
    if (node == nullptr || !node->HasChildren())
        return;
    if (mode == 1)
        ExpandNode(node, node->row, TRUE);
    else if (mode == 2)
        ExpandAllLevels(node, node->row);
}

int CTreeListGridCtrl::ShowNode(TreeListNode* node)
{
    if (node == nullptr || node->parent == nullptr)
        return 0;
    SetRedraw(FALSE);
    TreeListNode* root = node;
    while (root->parent != nullptr)
        root = root->parent;
    if (root->collapsed != 0)
        ExpandNode(root, root->row, TRUE);
    std::vector<TreeListNode*> ancestors;
    for (TreeListNode* up = node->parent; up != nullptr && up != root; up = up->parent)
        ancestors.push_back(up);
    // The ancestors were collected from the parent upwards and are opened in reverse, because a
    // node needs its own row before rows can be put under it. Renumbering at each step makes the
    // next (*it)->row current.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        ExpandNode(*it, (*it)->row, TRUE);
    SetItemState(node->row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetRedraw(TRUE);
    EnsureVisible(node->row, TRUE);
    return node->row;
}

// Mode 0 folds the nodes it visits, mode 1 then opens one level and mode 2 opens two. The hook
// CanExpandOneLevel can refuse a node.
void CTreeListGridCtrl::SetViewMode(int mode)
{
    int r = 0;
    for (auto& root : m_roots)
    {
        if (mode == 0 || mode == 1)
        {
            TreeListNode* shown = GetNodeAt(r);
            if (shown != nullptr && CanExpandOneLevel(shown, r))
            {
                shown->row = r;
                CollapseNode(shown, r);
                // ExpandNode answers the last child's row, so the increment below lands on the row
                // after this subtree: a root at 0 with three children leaves r at 4.
                if (mode == 1)
                    r = ExpandNode(shown, r, FALSE);
                ++r;
            }
        }
        else if (mode == 2)
        {
            const int at = RowOfNode(root.get());
            if (at != -1 && CanExpandOneLevel(root.get(), at))
            {
                r = at;
                root->row = r;
                r = ExpandNode(root.get(), r, FALSE);
                int childRow = at;
                for (auto& child : root->children)
                {
                    // Searched afresh for each child, since opening the previous one has pushed
                    // the later ones down.
                    childRow = RowOfNode(child.get());
                    child->row = childRow;
                    childRow = ExpandNode(child.get(), childRow, FALSE);
                }
                r = std::max(r, childRow);
            }
            ++r;
        }
        RedrawRow(r);
        if (r > 0)
            EnsureVisible(r - 1, FALSE);
    }
    // The expansions above passed FALSE, so the stored rows are brought up to date once, here.
    Renumber();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// A node counts as part of its own subtree; a null node belongs to none.
bool CTreeListGridCtrl::InSubtree(const TreeListNode* node, const TreeListNode* root)
{
    for (const TreeListNode* up = node; up != nullptr; up = up->parent)
        if (up == root)
            return true;
    return false;
}

std::unique_ptr<TreeListNode> CTreeListGridCtrl::TakeNode(TreeListNode* node)
{
    auto& siblings = node->parent != nullptr ? node->parent->children : m_roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == node)
        {
            // Ownership is moved out before the erase, which would otherwise destroy the node
            // together with its subtree.
            std::unique_ptr<TreeListNode> taken = std::move(*it);
            siblings.erase(it);
            return taken;
        }
    return nullptr;
}

void CTreeListGridCtrl::DeleteRow(int row)
{
    TreeListNode* node = row != -1 ? GetNodeAt(row) : nullptr;
    if (node == nullptr || !CanDeleteNode(node, row))
        return;
    SetRedraw(FALSE);
    // The node's row goes first, so its first shown child moves up to the same index and Fold
    // starts at row, not row + 1. The node must outlive both steps, because Fold walks its
    // children.
    DeleteItem(row);
    Fold(node, row);
    TakeNode(node); // destroyed here with its record and subtree
    Renumber();
    SetRedraw(TRUE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CTreeListGridCtrl::DeleteAllNodes()
{
    SetRedraw(FALSE);
    // Rows go before the nodes their item data points to. CanDeleteNode is not asked here.
    DeleteAllItems();
    m_roots.clear();
    SetRedraw(TRUE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CTreeListGridCtrl::DeleteChildNodes(TreeListNode* parent, TreeListNode* child)
{
    if (parent == nullptr || child == nullptr)
        return;
    int index = parent->IndexOf(child);
    if (index < 0)
        return;
    // Starting at the first grandchild, the call works through that level in the same way before
    // the child itself goes.
    if (child->HasChildren())
        DeleteChildNodes(child, child->children.front().get());
    if (RowOfNode(child) == -1)
        parent->children.erase(parent->children.begin() + index);
    else
        DeleteRow(RowOfNode(child));
    // Every following sibling with a row goes too; those without stay.
    size_t at = static_cast<size_t>(index);
    while (at < parent->children.size())
    {
        const int row = RowOfNode(parent->children[at].get());
        if (row == -1)
        {
            ++at;
            continue;
        }
        const size_t before = parent->children.size();
        DeleteRow(row);
        // An unchanged size means the node is still at this index; after a deletion the next
        // sibling has moved into it.
        if (parent->children.size() == before)
            ++at; // refused by the hook
    }
}

void CTreeListGridCtrl::DeleteRootByText(LPCSTR text)
{
    FindRequest request;
    request.text = text;
    TreeListNode* node = FindNode(request);
    if (node == nullptr)
        return;
    // Looked up before the delete, so that the row above can be scrolled into view; row 0 has none
    // above it.
    const int row = RowOfNode(node);
    if (row > 0)
        EnsureVisible(row - 1, FALSE);
    DeleteRow(row);
}

// Destroys the children without touching the list, so the caller must make sure that none of them
// still has a row.
void CTreeListGridCtrl::ClearChildren(TreeListNode* node)
{
    if (node != nullptr)
        node->children.clear();
}

TreeListNode* CTreeListGridCtrl::GetRootAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_roots.size()) ? m_roots[static_cast<size_t>(index)].get() : nullptr;
}

TreeListNode* CTreeListGridCtrl::GetNodeAt(int row) const
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<TreeListNode*>(GetItemData(row));
}

int CTreeListGridCtrl::GetSelectedRow() const
{
    return GetNextItem(-1, LVNI_SELECTED);
}

// Writes texts only; the check state and item data of the row stay as they are.
void CTreeListGridCtrl::RefreshNodeTexts(TreeListNode* node)
{
    if (node == nullptr || node->row == -1 || node->row >= GetItemCount())
        return;
    SetRedraw(FALSE);
    WriteRowTexts(node, node->row);
    SetRedraw(TRUE);
}

void CTreeListGridCtrl::RedrawRow(int row)
{
    CRect bounds;
    if (row == -1 || !GetItemRect(row, &bounds, LVIR_BOUNDS))
        return;
    ::InvalidateRect(m_hWnd, &bounds, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CTreeListGridCtrl::SetItemRecord(TreeListNode* node, TreeListRow* record, BOOL refresh)
{
    if (node == nullptr || record == nullptr)
        return;
    // Resetting to the record already held would delete it while still in use, so a caller may
    // change a record in place and pass it again just to refresh. With a null node the record is
    // neither taken nor deleted.
    if (node->record.get() != record)
        node->record.reset(record);
    if (refresh)
        RefreshNodeTexts(node);
}

int CTreeListGridCtrl::GetColumnPosition(int column) const
{
    HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    const int count = header != nullptr ? Header_GetItemCount(header) : 0;
    if (column < 0 || column >= count)
        return -1;
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    // The order array is indexed by display position and holds column numbers: with {2, 0, 1},
    // column 0 is at position 1.
    for (int position = 0; position < count; ++position)
        if (order[static_cast<size_t>(position)] == column)
            return position;
    return -1;
}

// Counts the node itself and everything under it, with or without rows.
int CTreeListGridCtrl::CountBelow(const TreeListNode* node)
{
    int count = 1;
    for (const auto& child : node->children)
        count += CountBelow(child.get());
    return count;
}

int CTreeListGridCtrl::CountNodes() const
{
    int count = 0;
    for (const auto& root : m_roots)
        count += CountBelow(root.get());
    return count;
}

TreeListNode* CTreeListGridCtrl::GetNextChild(const TreeListNode* node, int& position)
{
    if (node == nullptr || position < 0 || position >= static_cast<int>(node->children.size()))
    {
        position = -1;
        return nullptr;
    }
    TreeListNode* child = node->children[static_cast<size_t>(position)].get();
    // With three children the position runs 0, 1, 2 and then -1, which ends the caller's loop; a
    // position out of range also answers null and -1.
    position = position + 1 < static_cast<int>(node->children.size()) ? position + 1 : -1;
    return child;
}
