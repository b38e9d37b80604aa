/*
 * Merges comparison lists into a tree and paints its labels in their state colours. OnPaneRefresh
 * drives it: the fixed nodes are built once, then each list is matched against the screen nodes by
 * sequence key, so a node that stays keeps its handle. The key map must follow the deletions,
 * while the two colour maps are filled anew from each list and only read when painting. Item
 * records hang on the nodes and are freed by the base class's DeleteNode, so nodes have to go
 * through it while the tree window still exists.
 */
#include "Panes/CCompareTreeView.h"

#include <set>

#include "CRuntimeClass.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWorkspace.h"
#include "MessageParam.h"
#include "Panes/PaneItemRecord.h"
#include "Panes/PaneLabels.h"
#include "ProjectTreeNodeKind.h"
#include "Panes/TreeNodeFonts.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// State image numbers: they are shifted into bits 12 to 15 of the item state, where 0 means no
// icon and 15 is the highest value.
constexpr int kIconExpanded = 1;
constexpr int kIconFolder = 4;
constexpr int kIconSystemSettings = 7;

CString UiText(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}

// Filling the rectangle first wipes what the control drew there, selection highlight included.
// DT_NOPREFIX keeps an ampersand in a title as a plain character, and DT_NOCLIP lets the text run
// past the rectangle when this font is wider than the one the control measured with.
void DrawLabel(HDC hDC, const CString& label, CRect rect)
{
    ::FillRect(hDC, &rect, ::GetSysColorBrush(COLOR_WINDOW));
    ::SetBkMode(hDC, TRANSPARENT);
    ::DrawTextA(hDC, label, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}
} // namespace

IMPLEMENT_DYNCREATE(CCompareTreeView, CPaneTreeView)

BEGIN_MESSAGE_MAP(CCompareTreeView, CPaneTreeView)
    ON_MESSAGE(WM_CORE_PANE_VIEW_REFRESH, OnPaneRefresh)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnTreeCustomDraw)
END_MESSAGE_MAP()

CCompareTreeView::~CCompareTreeView()
{
    // After a normal window destruction this returns at once, because OnDestroy has already
    // cleared m_hRoot.
    TearDown();
}

BOOL CCompareTreeView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CPaneTreeView::PreCreateWindow(cs))
        return FALSE;
    // Set after the base call, so that these bits win over whatever style the base class leaves in
    // cs.
    cs.style |= TVS_HASBUTTONS;
    cs.style &= ~TVS_EDITLABELS; // nothing is renamed here
    return TRUE;
}

void CCompareTreeView::OnInitialUpdate()
{
    CPaneTreeView::OnInitialUpdate();
    LoadImagesAndKeys(CoreSeries().panes.compareStateBitmap, IDR_SEVA_TREE_ACCELERATORS);
}

void CCompareTreeView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPaneTreeView::OnShowWindow(bShow, nStatus);
    if (bShow)
        TakeHelpContextId();
}

void CCompareTreeView::OnDestroy()
{
    // The records are reached through the tree items, so they are freed before the base handler
    // runs.
    TearDown();
    CPaneTreeView::OnDestroy();
}

void CCompareTreeView::TearDown()
{
    if (m_pTreeCtrl == nullptr || m_pTreeCtrl->GetSafeHwnd() == nullptr || m_hRoot == nullptr)
        return;
    // The root takes the folders and screen nodes with it. All handles and the key map are stale
    // from here on, hence the clearing below.
    DeleteNode(m_hRoot);
    m_hRoot = m_hBaseFolder = m_hPopupFolder = m_hSystemSettings = m_hCurrent = nullptr;
    m_entryNodes.clear();
}

// DeleteNode calls this for each node while its handle is still valid. The key map is left alone
// here, because FillFromList erases from it by iterator while it walks the map.
void CCompareTreeView::OnNodeDeleted(HTREEITEM hNode)
{
    if (m_hCurrent == hNode)
        m_hCurrent = nullptr;
}

LRESULT CCompareTreeView::OnMouseActivate(WPARAM, LPARAM)
{
    // Activates the window and lets the click through to the tree; the base class's handling of
    // this message does not run.
    return MA_ACTIVATE;
}

HTREEITEM CCompareTreeView::FindEntryNode(uint32_t key) const
{
    auto found = m_entryNodes.find(key);
    return found != m_entryNodes.end() ? found->second : nullptr;
}

// Colours are found by the text shown, so the maps must be keyed with exactly the text given to
// the node. Base and popup screens have separate maps because the same text may occur in both
// folders. On FALSE the colour argument is untouched, and DrawColouredLabels relies on that for
// its default.
BOOL CCompareTreeView::GetLabelColour(HTREEITEM hNode, COLORREF& colour) const
{
    const int kind = KindOf(*m_pTreeCtrl, hNode);
    const auto& colours = kind == NodeBaseScreen ? m_baseColours : m_popupColours;
    if (kind != NodeBaseScreen && kind != NodePopupScreen)
        return FALSE;
    auto found = colours.find(static_cast<LPCSTR>(m_pTreeCtrl->GetItemText(hNode)));
    if (found == colours.end())
        return FALSE;
    colour = found->second;
    return TRUE;
}

void CCompareTreeView::BuildFixedNodes(const CString& projectName)
{
    m_hRoot = InsertNode(TVI_ROOT, projectName, 4, 1, new PaneItemRecord(NodeProject, 0, 0), kIconExpanded);
    if (m_hRoot == nullptr)
        return;
    m_hBaseFolder = InsertNode(m_hRoot, UiText(TXT_UI_TREE_BASE_SCREENS), 4, 1,
                               new PaneItemRecord(NodeBaseScreens, 0, 0), kIconFolder);
    m_hPopupFolder = InsertNode(m_hRoot, UiText(TXT_UI_TREE_POPUP_SCREENS), 4, 1,
                                new PaneItemRecord(NodePopupScreens, 0, 0), kIconFolder);
    // The comparison's kind 18 is the system settings files, not the scripts: the node says so.
    m_hSystemSettings = InsertNode(m_hRoot, " " + UiText(TXT_UI_COMPARE_SYSTEM_SETTINGS), 7, 7,
                                   new PaneItemRecord(NodeScripts, 0, 0), kIconSystemSettings);
    // Only these two folders are sorted; the root's own children keep the order of insertion.
    m_pTreeCtrl->AddSortedParent(m_hBaseFolder);
    m_pTreeCtrl->AddSortedParent(m_hPopupFolder);
}

// wParam: the comparison, the sender's for the call.
LRESULT CCompareTreeView::OnPaneRefresh(WPARAM wParam, LPARAM)
{
    CString projectName;
    // Only an answer of 1 touches the tree. With any other the old content stays and just the
    // focus is handled.
    if (m_pTreeCtrl != nullptr &&
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName)) == 1)
    {
        if (m_hRoot != nullptr)
            m_pTreeCtrl->SetItemText(m_hRoot, projectName);
        else
            BuildFixedNodes(projectName);
        SetStateIcon(m_hRoot, kIconExpanded);
        m_pTreeCtrl->Expand(m_hRoot, TVE_EXPAND);
        // A null wParam counts as an empty comparison, which clears both screen folders.
        const ObjectFileComparison empty;
        const auto* list = reinterpret_cast<const ObjectFileComparison*>(wParam);
        // Held over the whole merge, so that the folders are sorted once at the end and not after
        // each changed node.
        m_pTreeCtrl->BeginDeferredSort();
        FillFromList(list != nullptr ? *list : empty);
        m_pTreeCtrl->EndDeferredSort();
        // Expanded after the filling, since the control does not expand an item without children.
        m_pTreeCtrl->Expand(m_hBaseFolder, TVE_EXPAND);
        m_pTreeCtrl->Expand(m_hPopupFolder, TVE_EXPAND);
        m_hCurrent = m_hRoot;
    }
    // Hands the focus to the active screen if the main window names one. SendMessageA returns only
    // after the handler has run, so the local can be read right after it.
    HWND activeScreen = nullptr;
    if (HWND main = CWorkspace::GetMainWindow())
        ::SendMessageA(main, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, Ptr(activeScreen));
    if (activeScreen != nullptr && ::IsWindow(activeScreen))
        ::SetFocus(activeScreen);
    return 1;
}

// Every list sets the states anew: a node that stays takes the icon and colour of its new entry.
void CCompareTreeView::FillFromList(const ObjectFileComparison& list)
{
    // Merges by key. With nodes 5, 7 and 9 and a list of 7, 9 and 12, node 5 is deleted, 7 and 9
    // are updated in place and 12 is inserted.
    std::set<uint32_t> keys;
    for (int i = 0; i < list.GetCount(); ++i)
        keys.insert(static_cast<uint32_t>(list.At(i).m_Sequence));
    for (auto node = m_entryNodes.begin(); node != m_entryNodes.end();)
    {
        if (keys.count(node->first) != 0)
        {
            ++node;
            continue;
        }
        // The handle is read from the map entry, so the node goes first; erase then yields the
        // next entry to look at.
        DeleteNode(node->second);
        node = m_entryNodes.erase(node);
    }
    // Cleared as a whole, because a changed label would otherwise leave its old text behind as a
    // key.
    m_baseColours.clear();
    m_popupColours.clear();
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const ObjectFileCompareEntry& entry = list.At(i);
        if (entry.m_Kind == ObjectFileCompareEntry::kSystemSettings)
            m_systemSettingsDiffer = entry.m_Icon == kSystemSettingsDifferIcon ? 1 : 0;
        else if (entry.m_Kind == ObjectFileCompareEntry::kBaseScreen || entry.m_Kind == ObjectFileCompareEntry::kPopupScreen)
            UpdateEntryNode(static_cast<uint32_t>(entry.m_Sequence), entry.m_Kind, entry.m_Number, entry.m_NumberText,
                            entry.m_Icon, entry.m_Colour);
    }
    // The first loop has then already removed every mapped node; this also takes children of the
    // folders that the map does not hold.
    if (list.GetCount() == 0)
    {
        DeleteChildren(m_hBaseFolder);
        DeleteChildren(m_hPopupFolder);
        m_entryNodes.clear();
    }
}

void CCompareTreeView::UpdateEntryNode(uint32_t key, int32_t kind, int32_t number, const CString& label, int icon,
                                       COLORREF colour)
{
    const bool popup = kind == ObjectFileCompareEntry::kPopupScreen;
    // The shortened text serves both as the node's label and as the colour key further down; the
    // two must stay the same.
    const CString shown = popup ? CString(FirstTitleLine(static_cast<LPCSTR>(label)).c_str()) : label;
    HTREEITEM node = FindEntryNode(key);
    if (node != nullptr)
    {
        if (PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node)))
        {
            // The record is changed in place and the same pointer is written back, so that the
            // control hears of the change.
            record->m_Number = static_cast<int16_t>(number);
            m_pTreeCtrl->SetItemData(node, reinterpret_cast<DWORD_PTR>(record));
        }
        m_pTreeCtrl->SetItemText(node, shown);
        SetStateIcon(node, icon);
    }
    else
    {
        const int image = popup ? 3 : 2;
        // InsertNode takes over the record and frees it on failure, so the early return below has
        // nothing to delete.
        auto* record = new PaneItemRecord(popup ? NodePopupScreen : NodeBaseScreen, key, static_cast<int16_t>(number));
        node = InsertNode(popup ? m_hPopupFolder : m_hBaseFolder, shown, image, image, record, icon);
        if (node == nullptr)
            return;
        m_entryNodes[key] = node;
    }
    (popup ? m_popupColours : m_baseColours)[static_cast<LPCSTR>(shown)] = colour;
    if (popup)
    {
        // Zeroed first, so that an unanswered request passes on an empty font description and not
        // stray stack bytes.
        LOGFONTA titleFont = {};
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE_FONT, key, Ptr(titleFont));
        m_pTreeCtrl->SetItemFont(node, TreeFontWithTitleFace(*m_pTreeCtrl, titleFont));
    }
}

void CCompareTreeView::RefreshFolderIcons()
{
    for (HTREEITEM node : {m_hPopupFolder, m_hBaseFolder, m_hRoot})
    {
        if (node == nullptr)
            continue;
        // An expanded flag alone is not enough: a folder that has lost its last child shows the
        // closed icon.
        const bool open = (m_pTreeCtrl->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED) != 0 &&
                          m_pTreeCtrl->GetChildItem(node) != nullptr;
        SetStateIcon(node, open ? kIconExpanded : kIconFolder);
    }
}

void CCompareTreeView::OnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hCurrent = nullptr;
    // NM_CLICK carries no position, so the cursor is read and converted to client coordinates for
    // the hit test.
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    UINT flags = 0;
    m_pTreeCtrl->HitTest(point, &flags);
    // The node comes from the selection; the hit test contributes only its flags.
    m_hCurrent = m_pTreeCtrl->GetSelectedItem();
    if (m_hCurrent == nullptr)
        return;
    if (flags & TVHT_ONITEMLABEL)
        ModifyStyle(TVS_EDITLABELS, 0);
    // TVHT_ONITEM covers the icon, the state icon and the label. A click on the expand button, the
    // indent or empty space stops here, having only updated m_hCurrent.
    if ((flags & (TVHT_ONITEMICON | TVHT_ONITEM | TVHT_ONITEMSTATEICON)) == 0)
        return;
    if (m_hCurrent == m_hRoot)
    {
        m_pTreeCtrl->SortChildrenByOrder(m_hBaseFolder);
        m_pTreeCtrl->SortChildrenByOrder(m_hPopupFolder);
    }
    else if (m_hCurrent == m_hBaseFolder || m_hCurrent == m_hPopupFolder)
    {
        m_pTreeCtrl->SortChildrenByOrder(m_hCurrent);
        m_pTreeCtrl->Expand(m_hCurrent, TVE_TOGGLE);
        // Without this style the control hides its selection while it does not have the focus.
        if (m_hCurrent == m_hBaseFolder)
            ModifyStyle(TVS_SHOWSELALWAYS, 0);
    }
}

void CCompareTreeView::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM caret = m_pTreeCtrl->GetSelectedItem();
    if (caret == nullptr || (caret != m_hRoot && caret != m_hBaseFolder && caret != m_hPopupFolder))
        return;
    // The root's children are never sorted, which keeps the folders and the settings node in their
    // fixed order.
    if (caret != m_hRoot)
        m_pTreeCtrl->SortChildrenByOrder(caret);
    m_pTreeCtrl->Expand(caret, TVE_TOGGLE);
    // Comes after the toggle, because the icons are derived from the expanded state.
    RefreshFolderIcons();
}

BOOL CCompareTreeView::PreTranslateMessage(MSG* pMsg)
{
    // An open label edit gets the key first; otherwise the accelerators could take keys meant for
    // the text.
    if (ForwardKeyToLabelEdit(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN))
        m_hCurrent = m_pTreeCtrl->GetSelectedItem();
    if (TranslateTreeKeys(pMsg))
        return TRUE;
    return CPaneTreeView::PreTranslateMessage(pMsg);
}

// The tree paints into a memory context, the screens' labels go over it in their colours, and the
// whole is copied at once.
void CCompareTreeView::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    HDC memory = ::CreateCompatibleDC(hDC);
    HBITMAP bitmap = ::CreateCompatibleBitmap(hDC, client.Width(), client.Height());
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    // Clipping the memory context to the update box limits the drawing to the part that is copied
    // back.
    CRect clip;
    ::GetClipBox(hDC, &clip);
    ::IntersectClipRect(memory, clip.left, clip.top, clip.right, clip.bottom);
    // Given a context in wParam, the tree control paints into it and does not call BeginPaint
    // itself. Custom-draw notifications arrive during this call, so the settings label is already
    // in the bitmap when it returns.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    DrawColouredLabels(memory);
    ::BitBlt(hDC, clip.left, clip.top, clip.Width(), clip.Height(), memory, clip.left, clip.top, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}

void CCompareTreeView::DrawColouredLabels(HDC hDC)
{
    if (m_hRoot == nullptr)
        return;
    LOGFONTA iconFont = {};
    ::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof iconFont, &iconFont, 0);
    HFONT font = ::CreateFontIndirectA(&iconFont);
    HGDIOBJ previousFont = ::SelectObject(hDC, font);
    const COLORREF previousColour = ::GetTextColor(hDC);
    for (HTREEITEM folder : {m_hBaseFolder, m_hPopupFolder})
    {
        // Children of a collapsed folder are not on view, so their labels must not be drawn.
        if (folder == nullptr || (m_pTreeCtrl->GetItemState(folder, TVIS_EXPANDED) & TVIS_EXPANDED) == 0)
            continue;
        for (HTREEITEM node = m_pTreeCtrl->GetChildItem(folder); node != nullptr; node = m_pTreeCtrl->GetNextSiblingItem(node))
        {
            CRect label;
            if (!m_pTreeCtrl->GetItemRect(node, &label, TRUE))
                continue;
            // Starts from the context's own colour for each node, so a screen without a colour
            // does not inherit that of the sibling before it.
            COLORREF colour = previousColour;
            GetLabelColour(node, colour);
            ::SetTextColor(hDC, colour);
            DrawLabel(hDC, m_pTreeCtrl->GetItemText(node), label);
        }
    }
    ::SetTextColor(hDC, previousColour);
    ::SelectObject(hDC, previousFont);
    ::DeleteObject(font);
}

void CCompareTreeView::OnTreeCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    // The base handler sets the result first. The control sends the item post-paint stage only if
    // the item's pre-paint stage was answered with CDRF_NOTIFYPOSTPAINT.
    CPaneTreeView::OnCustomDraw(pHeader, pResult);
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    auto node = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
    // Drawing waits for post-paint, as the control would otherwise paint its own text over the
    // label. The null test covers the time before the fixed nodes exist.
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPOSTPAINT || node != m_hSystemSettings || m_hSystemSettings == nullptr)
        return;
    CRect label;
    if (!m_pTreeCtrl->GetItemRect(node, &label, TRUE))
        return;
    const COLORREF previous = ::GetTextColor(draw->nmcd.hdc);
    if (m_systemSettingsDiffer != 0)
        ::SetTextColor(draw->nmcd.hdc, kSystemSettingsDifferColour);
    DrawLabel(draw->nmcd.hdc, m_pTreeCtrl->GetItemText(node), label);
    ::SetTextColor(draw->nmcd.hdc, previous);
}
