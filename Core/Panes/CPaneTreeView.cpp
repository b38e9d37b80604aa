/*
 * Gives tree panes their shared node handling: insertion with an owned record, deletion that frees
 * it, state icons, and keys and help. Each record lives exactly as long as its node, so derived
 * panes insert and delete through these methods and not directly on the control. Images and
 * accelerators are loaded once and then used for the life of the pane.
 */
#include "Panes/CPaneTreeView.h"

#include "Panes/LabelEditKeys.h"

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "MessageParam.h"
#include "Module.h"
#include "Panes/PaneItemRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPaneTreeView, CTreeViewEx)

namespace
{
constexpr COLORREF kIconMask = RGB(192, 192, 192);
constexpr int kInitialImages = 11;
constexpr WPARAM kTreeHelpKind = 98;
} // namespace

// CView declares OnDraw pure virtual, so a body is needed although the tree control paints itself.
void CPaneTreeView::OnDraw(HDC) {}

// Yields -1 for a null handle and for a node without a record, so callers can compare kinds
// without testing first.
int CPaneTreeView::KindOf(const CTreeCtrl& tree, HTREEITEM hNode)
{
    const PaneItemRecord* record = hNode != nullptr ? PaneItemRecord::Of(tree.GetItemData(hNode)) : nullptr;
    return record != nullptr ? record->m_Kind : -1;
}

int CPaneTreeView::StateIconOf(HTREEITEM hNode) const
{
    const UINT state = m_pTreeCtrl->CTreeCtrl::GetItemState(hNode, TVIS_STATEIMAGEMASK);
    // Icon 4, for example, is stored as 0x4000, and shifting right by 12 gives 4 again.
    return static_cast<int>((state & TVIS_STATEIMAGEMASK) >> 12);
}

void CPaneTreeView::SetStateIcon(HTREEITEM hNode, int icon)
{
    if (hNode != nullptr)
        m_pTreeCtrl->SetItemState(hNode, INDEXTOSTATEIMAGEMASK(icon), TVIS_STATEIMAGEMASK);
}

// Owns the record from the call on: it goes to the new node, or is deleted when the insertion
// fails. Callers must not use it after a null return.
HTREEITEM CPaneTreeView::InsertNode(HTREEITEM hParent, const CString& label, int image, int selectedImage,
                                    PaneItemRecord* record, int stateIcon)
{
    // The state icon comes with the insertion: one request to the control for the node.
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    insert.item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    insert.item.state = INDEXTOSTATEIMAGEMASK(stateIcon);
    insert.item.stateMask = TVIS_STATEIMAGEMASK;
    HTREEITEM node = m_pTreeCtrl->InsertItem(&insert);
    if (node == nullptr)
        delete record;
    else
        m_pTreeCtrl->NoteItemChanged(); // as the state setting after the insertion did
    return node;
}

// The emptied item data of every node deleted would sort the sorted folders again, once a node (the
// tear-down of thousands of screens took seconds): the whole deletion ends in one sort.
void CPaneTreeView::DeleteNode(HTREEITEM hNode)
{
    m_pTreeCtrl->BeginDeferredSort();
    // Children go first, each through this method, so that their records are freed too. The
    // deferral therefore nests, one begin and end per level.
    DeleteChildren(hNode);
    delete PaneItemRecord::Of(m_pTreeCtrl->GetItemData(hNode));
    // Emptied before the item is removed, so that anything reading the item data meanwhile finds 0
    // and not a freed record.
    m_pTreeCtrl->SetItemData(hNode, 0);
    OnNodeDeleted(hNode);
    m_pTreeCtrl->DeleteItem(hNode);
    m_pTreeCtrl->EndDeferredSort();
}

void CPaneTreeView::DeleteChildren(HTREEITEM hParent)
{
    if (hParent == nullptr)
        return;
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(hParent); child != nullptr;)
    {
        // Read before the deletion, after which the child's handle can no longer be asked for its
        // sibling.
        HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
        DeleteNode(child);
        child = next;
    }
}

void CPaneTreeView::LoadImagesAndKeys(UINT bitmapId, UINT acceleratorsId)
{
    // The handle test makes repeated calls harmless: the images of the first successful call stay.
    if (m_stateImages.GetSafeHandle() == nullptr && m_stateImages.Create(16, 16, ILC_COLORDDB | ILC_MASK, kInitialImages, 1))
    {
        if (HBITMAP icons = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId)))
        {
            // The list copies the pixels and masks out those in kIconMask, so the bitmap can be
            // deleted right away.
            m_stateImages.Add(icons, kIconMask);
            ::DeleteObject(icons);
        }
        m_pTreeCtrl->SetImageList(&m_stateImages, TVSIL_STATE);
    }
    if (m_accelerators == nullptr)
        m_accelerators = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(acceleratorsId));
}

BOOL CPaneTreeView::ForwardKeyToLabelEdit(MSG* pMsg)
{
    return LabelEditKeys::Forward(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, TVM_GETEDITCONTROL, 0, 0)), pMsg);
}

BOOL CPaneTreeView::TranslateTreeKeys(MSG* pMsg)
{
    // A nonzero result means the key was turned into a command, and the caller must not process it
    // further.
    return m_accelerators != nullptr && ::TranslateAcceleratorA(m_hWnd, m_accelerators, pMsg);
}

void CPaneTreeView::TakeHelpContextId()
{
    int32_t helpId = 0;
    // On any answer but 1 the previous help id stays in force.
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kTreeHelpKind, Ptr(helpId)) != 1)
        return;
    m_helpContextId = static_cast<DWORD>(helpId);
    ::SetWindowContextHelpId(m_hWnd, m_helpContextId);
}
