// The structure diagram view's content and layout: the two trees and the current screen filled from
// the diagram record, popup-like entries shown and hidden, the texts relabelled, the controls placed.
#include <algorithm>

#include <commctrl.h>

#include "CListCtrl.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "SlotTable.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "StructureDiagram/DiagramEntryKinds.h"
#include "UiText.h"

using namespace DiagramEntryKinds;

namespace
{
constexpr int kMinimumCentreOffset = 100;
constexpr int kCurrentTop = 14;
constexpr int kCurrentBottom = 90;
constexpr int kNarrowLabel = 60;
constexpr int kNarrowLabelMargin = 60;
constexpr int kLabelMargin = 10;
constexpr int kCalleesWidth = 400;
constexpr int kCalleesGap = 32;

// The average character width of a window's font (the system font when it has none).
int AverageCharWidth(HWND window)
{
    HDC dc = ::GetDC(window);
    // A newly fetched DC holds the system font, not the window's, so the window's font has to be
    // selected before the metrics are read.
    auto font = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    if (previous != nullptr)
        ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return metrics.tmAveCharWidth;
}

// Null for an empty element, which the diagram leaves out.
StructureDiagramEntry* EntryAt(const OwnedPtrArray<StructureDiagramEntry>& list, int index)
{
    return list.GetAt(index);
}

int ItemHeight(CStructureDiagramTreeCtrl& tree, HTREEITEM item)
{
    CRect rect;
    // GetItemRect fails for an item that is not visible, such as a child of a collapsed group; the
    // tree's common row height then stands in.
    if (tree.GetItemRect(item, &rect, TRUE))
        return rect.Height();
    return static_cast<int>(::SendMessageA(tree.GetSafeHwnd(), TVM_GETITEMHEIGHT, 0, 0));
}

// A tree without scroll bars still scrolls while items are added to it at its first, smaller size;
// sized to its content, it shows its first item at the top again.
void ShowFromTop(CStructureDiagramTreeCtrl* tree, HTREEITEM first)
{
    // TVGN_FIRSTVISIBLE scrolls the item to the top of the tree and leaves the selection as it is.
    if (tree != nullptr && first != nullptr)
        tree->Select(first, TVGN_FIRSTVISIBLE);
}

void MoveIfChanged(CWnd* control, const CRect& rect)
{
    if (control == nullptr || control->GetSafeHwnd() == nullptr)
        return;
    // The window rectangle comes in screen coordinates and is mapped to the parent's client area,
    // because rect is given in those. An unchanged control is not touched. A moved one is also
    // shown by SWP_SHOWWINDOW, so a tree that should be hidden has to be hidden after this call.
    CRect now;
    ::GetWindowRect(control->GetSafeHwnd(), &now);
    ::MapWindowPoints(nullptr, ::GetParent(control->GetSafeHwnd()), reinterpret_cast<POINT*>(&now), 2);
    if (now != rect)
        ::SetWindowPos(control->GetSafeHwnd(), HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_SHOWWINDOW);
}
} // namespace

CString CSevaStructureDiagramView::PlaceholderText()
{
    CString text;
    FetchUiText(TXT_UI_DIAGRAM_PLACEHOLDER, text);
    return text;
}

// An empty text marks nothing: without the string resources no entry is a placeholder.
BOOL CSevaStructureDiagramView::IsPlaceholder(const StructureDiagramEntry& entry)
{
    CString placeholder = PlaceholderText();
    return !placeholder.IsEmpty() && entry.m_DisplayText == placeholder;
}

void CSevaStructureDiagramView::ApplyTextRule(StructureDiagramEntry& entry, BOOL showNames)
{
    // A placeholder is left alone because the formatting below would replace its text with a
    // number.
    if (!IsEditorScreen(entry.ScreenKind()) || IsPlaceholder(entry))
        return;
    // The message manager gets the address of the entry's own name and writes the text there, so
    // this has to come before the name is tested and formatted. The refreshed name stays in the
    // entry.
    if (entry.TitleFromTextFlag() == 1)
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_TEXT, entry.TitleTextNumber(),
                   reinterpret_cast<LPARAM>(&entry.ScreenName()));
    // Screen 12 named Main becomes "12 Main" with names shown, and "12" without them or when its
    // name is empty.
    if (showNames && !entry.ScreenName().IsEmpty())
        entry.m_DisplayText.Format("%d %s", entry.ScreenNumber(), static_cast<LPCSTR>(entry.ScreenName()));
    else
        entry.m_DisplayText.Format("%d", entry.ScreenNumber());
}

// The item keeps a bare pointer to the entry, so the entry has to outlive the item. The tree
// copies the text, however: a later change of m_DisplayText shows up after SetItemText, as in
// Relabel. TVI_LAST keeps the items in the order of the calls.
HTREEITEM CSevaStructureDiagramView::InsertTopItem(CStructureDiagramTreeCtrl& tree,
                                                   StructureDiagramEntry& entry, int image)
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(entry.m_DisplayText));
    insert.item.iImage = insert.item.iSelectedImage = image;
    insert.item.lParam = reinterpret_cast<LPARAM>(&entry);
    return tree.InsertItem(&insert);
}

void CSevaStructureDiagramView::AppendCaller(StructureDiagramEntry& entry, int image)
{
    HTREEITEM item = InsertTopItem(*m_callers, entry, image);
    if (item == nullptr)
        return;
    // The first item is the start of the sibling walks that draw, relabel and hide entries, so
    // callers appended later must not replace it.
    if (m_firstCaller == nullptr)
        m_firstCaller = item;
    // The right edge of the text is measured from the tree's left side and so includes the indent
    // and the image. The width is the largest edge and the height the sum of the rows: edges of
    // 80, 120 and 95 with rows of 16 give 120 by 48.
    CRect rect;
    if (m_callers->GetItemRect(item, &rect, TRUE))
        m_callersWidth = std::max<int>(m_callersWidth, rect.right);
    m_callersHeight += ItemHeight(*m_callers, item);
}

// The measures start again from zero but m_firstCaller is not reset here, so it has to be null and
// the tree empty when this is called.
void CSevaStructureDiagramView::FillCallers()
{
    m_callersWidth = m_callersHeight = 0;
    if (m_callers == nullptr)
        return;
    for (int i = 0; i < m_diagram->m_Callers.GetSize(); ++i)
    {
        StructureDiagramEntry* entry = EntryAt(m_diagram->m_Callers, i);
        if (entry == nullptr)
            continue;
        // The text rule runs before the insertion because the tree copies the text at that moment.
        ApplyTextRule(*entry, m_options.m_ShowNames);
        // Stopping at the first popup relies on the record listing base callers ahead of popup
        // callers.
        if (entry->ScreenKind() == kPopupScreen && m_options.m_ShowPopups == 0)
            break; // the rest are popups too
        AppendCaller(*entry, entry->ScreenKind() == kBaseScreen ? kBaseImage : kPopupImage);
    }
}

// One callees entry; anyKind adds groups and popup-like entries whatever ShowPopups says.
void CSevaStructureDiagramView::AddCallee(StructureDiagramEntry& entry, BOOL anyKind)
{
    HTREEITEM item = nullptr;
    if (IsGroup(entry))
    {
        const StructureDiagramEntry* first = FirstSubEntry(entry);
        // The first screen decides for the whole group: when it is a popup and popups are hidden,
        // the group is left out together with its screens.
        if (!anyKind && first != nullptr && first->ScreenKind() == kPopupScreen && m_options.m_ShowPopups == 0)
            return;
        item = InsertTopItem(*m_callees, entry, GroupImage(entry));
        if (item == nullptr)
            return;
        m_calleesHeight += ItemHeight(*m_callees, item);
        for (int i = 0; i < entry.m_SubEntries.GetSize(); ++i)
        {
            StructureDiagramEntry* subEntry = EntryAt(entry.m_SubEntries, i);
            // Null elements and screens that are not editor screens get no child item and add no
            // height.
            if (subEntry == nullptr || !IsEditorScreen(subEntry->ScreenKind()))
                continue;
            StructureDiagramEntry& sub = *subEntry;
            ApplyTextRule(sub, m_options.m_ShowNames);
            TVINSERTSTRUCTA insert = {};
            insert.hParent = item;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
            insert.item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(sub.m_DisplayText));
            insert.item.iImage = insert.item.iSelectedImage = sub.ScreenKind() == kBaseScreen ? kBaseImage : kPopupImage;
            insert.item.lParam = reinterpret_cast<LPARAM>(&sub);
            HTREEITEM child = m_callees->InsertItem(&insert);
            // Expanding the group shows the child without scrolling the tree, which has no bars.
            m_callees->Expand(item, TVE_EXPAND);
            // The child is measured after its group has been expanded, when its row can be
            // visible. A group with three screens and rows of 16 adds 16 + 3 * 16 = 64 to the
            // height.
            if (child != nullptr)
                m_calleesHeight += ItemHeight(*m_callees, child);
        }
    }
    else
    {
        if (IsEditorScreen(entry.ScreenKind()))
            ApplyTextRule(entry, m_options.m_ShowNames);
        // Base-like entries are inserted whatever the options say, popup-like ones when popups are
        // shown or anyKind asks for them. Another kind leaves item null, and the method returns
        // without changing the height or the first item.
        if (IsBaseLike(entry.ScreenKind()))
            item = InsertTopItem(*m_callees, entry, kBaseImage);
        else if (IsPopupLike(entry.ScreenKind()) && (anyKind || m_options.m_ShowPopups == 1))
            item = InsertTopItem(*m_callees, entry, kPopupImage);
        if (item == nullptr)
            return;
        m_calleesHeight += ItemHeight(*m_callees, item);
    }
    if (m_firstCallee == nullptr)
        m_firstCallee = item;
}

// As with the callers, m_firstCallee is not reset here and has to be null on entry. The width is
// not measured from the items; PlaceCallees sets it to a fixed value.
void CSevaStructureDiagramView::FillCallees()
{
    m_calleesWidth = m_calleesHeight = 0;
    if (m_callees == nullptr)
        return;
    for (int i = 0; i < m_diagram->m_Callees.GetSize(); ++i)
        if (StructureDiagramEntry* entry = EntryAt(m_diagram->m_Callees, i))
            AddCallee(*entry, FALSE);
}

// The record and its current entry must not be null. For an editor screen the call also rewrites
// the entry's m_DisplayText, which PlaceCurrent reads later to measure the label.
CString CSevaStructureDiagramView::CurrentLabel()
{
    StructureDiagramEntry& current = *m_diagram->m_Current;
    if (IsEditorScreen(current.ScreenKind()))
    {
        ApplyTextRule(current, m_options.m_ShowNames);
        return current.m_DisplayText;
    }
    return current.ScreenName();
}

void CSevaStructureDiagramView::InsertCurrentItem()
{
    if (m_current == nullptr)
        return;
    CString label = CurrentLabel();
    // This is an estimate from the average character width, ten characters of 7 pixels giving 70;
    // PlaceCurrent replaces it with the width measured by the list control.
    m_labelWidth = label.GetLength() * AverageCharWidth(m_hWnd);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
    item.iImage = IsPopupLike(m_diagram->m_Current->ScreenKind()) ? kPopupImage : kBaseImage;
    item.lParam = reinterpret_cast<LPARAM>(m_diagram->m_Current);
    m_current->InsertItem(&item);
    ::SendMessageA(m_current->GetSafeHwnd(), LVM_ARRANGE, LVA_ALIGNLEFT, 0);
}

// The widest overlay line as the overlay list draws it, in characters of the callers tree's font.
int CSevaStructureDiagramView::MeasureOverlayWidth()
{
    // A hidden overlay list counts as having no width, just like an empty one.
    if (m_options.m_ShowOverlays == 0 && m_options.m_ShowAll == 0)
        return 0;
    if (m_callers == nullptr)
        return 0;
    const int charWidth = AverageCharWidth(m_callers->GetSafeHwnd());
    int widest = 0;
    for (int i = 0; i < m_diagram->m_Overlays.GetSize(); ++i)
    {
        const auto* overlay = static_cast<const ScreenFileRequest*>(m_diagram->m_Overlays.GetAt(i));
        if (overlay == nullptr)
            continue;
        CString line;
        // The format and the numbering match DrawOverlayList, so the measured line has the length
        // of the drawn one. "1: Alarm" has 8 characters and counts as 56 pixels at an average
        // width of 7. The result is an estimate, since real characters differ in width.
        line.Format("%d: %s", i + 1, static_cast<LPCSTR>(overlay->m_Title));
        widest = std::max(widest, line.GetLength() * charWidth);
    }
    return widest;
}

void CSevaStructureDiagramView::HidePopupEntries(CStructureDiagramTreeCtrl*& tree, UINT id, const CRect& rect,
                                                 HTREEITEM& first, int& height)
{
    if (tree == nullptr)
        return;
    // Base-like entries at the head of the tree stay; everything from the first other entry to the
    // end is deleted. This relies on the base-like entries coming first.
    HTREEITEM item = first;
    while (item != nullptr && IsBaseLike(TreeEntry(tree, item)->ScreenKind()))
        item = tree->GetNextSiblingItem(item);
    while (item != nullptr)
    {
        // The sibling and the row height are read before DeleteItem, after which the handle is no
        // longer valid.
        HTREEITEM next = tree->GetNextSiblingItem(item);
        height -= ItemHeight(*tree, item);
        // When the very first item goes, no base-like entry stood ahead of it and the tree ends up
        // empty.
        if (item == first)
            first = nullptr;
        tree->DeleteItem(item);
        item = next;
    }
    // An emptied tree, or one that had no first item to begin with, is replaced by a new control.
    // The pointer is passed by reference so that the view's member follows the replacement.
    if (first == nullptr)
    {
        RecreateTree(tree, id, rect);
        height = 0;
    }
}

void CSevaStructureDiagramView::HidePopupEntries()
{
    // The hit item may go with the popup entries.
    m_hitItem = nullptr;
    // The tree of the last hit is forgotten too, because either control may be replaced below.
    m_hitTree = nullptr;
    HidePopupEntries(m_callers, kCallersTreeId, m_callersRect, m_firstCaller, m_callersHeight);
    HidePopupEntries(m_callees, kCalleesTreeId, m_calleesRect, m_firstCallee, m_calleesHeight);
    // The widest caller may have been a popup, so the width is measured again from the callers
    // that remain; it is 0 when none do. The callees need no such step because their width is
    // fixed.
    m_callersWidth = CallersRightEdge();
}

void CSevaStructureDiagramView::ShowPopupEntries()
{
    // The option is set before the trees are touched because FillCallers and FillCallees read it
    // when they have to fill an empty tree.
    m_options.m_ShowPopups = 1;
    if (m_diagram == nullptr)
        return;
    // A tree that already has a first item keeps its entries and gets the others appended at the
    // end; an empty one is filled from the start. The two trees are decided separately.
    if (m_callers != nullptr && m_firstCaller != nullptr)
    {
        for (int i = 0; i < m_diagram->m_Callers.GetSize(); ++i)
        {
            StructureDiagramEntry* entry = EntryAt(m_diagram->m_Callers, i);
            if (entry == nullptr || IsBaseLike(entry->ScreenKind()))
                continue;
            ApplyTextRule(*entry, m_options.m_ShowNames);
            AppendCaller(*entry, kPopupImage);
        }
    }
    else
        FillCallers();
    if (m_callees != nullptr && m_firstCallee != nullptr)
    {
        for (int i = 0; i < m_diagram->m_Callees.GetSize(); ++i)
        {
            StructureDiagramEntry* entry = EntryAt(m_diagram->m_Callees, i);
            // TRUE lets AddCallee insert groups as well as popup-like entries without asking the
            // option again.
            if (entry != nullptr && !IsBaseLike(entry->ScreenKind()))
                AddCallee(*entry, TRUE);
        }
    }
    else
        FillCallees();
}

int CSevaStructureDiagramView::CallersRightEdge() const
{
    // Callers are inserted at the top level, so walking the siblings reaches them all. An item
    // whose rectangle cannot be read is passed over, and an empty tree gives 0.
    int right = 0;
    if (m_callers == nullptr)
        return 0;
    for (HTREEITEM item = m_firstCaller; item != nullptr; item = m_callers->GetNextSiblingItem(item))
    {
        CRect rect;
        if (m_callers->GetItemRect(item, &rect, TRUE))
            right = std::max<int>(right, rect.right);
    }
    return right;
}

void CSevaStructureDiagramView::Relabel()
{
    if (m_diagram == nullptr || m_diagram->m_Current == nullptr)
        return;
    // The rectangles computed below contain no scroll offset, so the view goes back to its origin
    // before the controls are moved.
    ResetScrollPosition();
    const BOOL names = m_options.m_ShowNames;
    if (m_callers != nullptr)
    {
        for (HTREEITEM item = m_firstCaller; item != nullptr; item = m_callers->GetNextSiblingItem(item))
        {
            StructureDiagramEntry* entry = TreeEntry(m_callers, item);
            ApplyTextRule(*entry, names);
            m_callers->SetItemText(item, entry->m_DisplayText);
        }
        // Switching names on or off changes the text widths, so the right edge is measured again,
        // after the last text is set and before PlaceCallers uses it. The row heights do not
        // depend on the text, and the stored height stays valid.
        m_callersWidth = CallersRightEdge();
    }
    PlaceCallers();
    if (m_current != nullptr && m_current->GetItemCount() > 0)
    {
        CString label = CurrentLabel();
        m_current->SetItemText(0, 0, label);
        m_labelWidth = label.GetLength() * AverageCharWidth(m_hWnd);
    }
    PlaceCurrent();
    ComputeOverlayPositions();
    if (m_callees != nullptr)
    {
        for (HTREEITEM item = m_firstCallee; item != nullptr; item = m_callees->GetNextSiblingItem(item))
        {
            StructureDiagramEntry* entry = TreeEntry(m_callees, item);
            // The text rule applies to the screens inside a group; the group's own text is set
            // again as it is.
            if (IsGroup(*entry))
            {
                for (HTREEITEM child = m_callees->GetChildItem(item); child != nullptr;
                     child = m_callees->GetNextSiblingItem(child))
                {
                    StructureDiagramEntry* sub = TreeEntry(m_callees, child);
                    ApplyTextRule(*sub, names);
                    m_callees->SetItemText(child, sub->m_DisplayText);
                }
            }
            else
                ApplyTextRule(*entry, names);
            m_callees->SetItemText(item, entry->m_DisplayText);
        }
    }
    PlaceCallees();
}

void CSevaStructureDiagramView::ShowTree(CStructureDiagramTreeCtrl* tree, BOOL show)
{
    if (tree != nullptr && tree->GetSafeHwnd() != nullptr)
        tree->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CSevaStructureDiagramView::PlaceCallers()
{
    // Left and top stay as they are; just the far edges follow from the measured width and height.
    m_callersRect.right = m_callersRect.left + m_callersWidth;
    m_callersRect.bottom = m_callersRect.top + m_callersHeight;
    MoveIfChanged(m_callers, m_callersRect);
    ShowFromTop(m_callers, m_firstCaller);
    // The visibility is set last because MoveIfChanged shows a control that it moves.
    ShowTree(m_callers, m_options.m_ShowAll == 1 || m_options.m_ShowCallers == 1);
}

void CSevaStructureDiagramView::PlaceCurrent()
{
    CString label;
    if (m_diagram != nullptr && m_diagram->m_Current != nullptr &&
        m_diagram->m_Current->ScreenKind() != kNoScreen)
    {
        const StructureDiagramEntry& current = *m_diagram->m_Current;
        label = IsEditorScreen(current.ScreenKind()) ? current.m_DisplayText : current.m_Title;
    }
    // The list control measures the label in its own font, and without a label the width is 0.
    m_labelWidth = m_current != nullptr && !label.IsEmpty() ? m_current->GetStringWidth(label) : 0;
    // The gap to the callers is m_centreOffset but at least 100: with the callers ending at 220
    // and an offset of 80, the current screen starts at 320.
    m_currentRect.left = m_callersRect.right + (m_centreOffset > kMinimumCentreOffset ? m_centreOffset : kMinimumCentreOffset);
    m_currentRect.top = kCurrentTop;
    // A label narrower than 60 pixels gets a margin of 60, a wider one a margin of 10. A label of
    // 40 gives a width of 100 and one of 80 a width of 90.
    m_currentRect.right =
        m_currentRect.left + m_labelWidth + (m_labelWidth < kNarrowLabel ? kNarrowLabelMargin : kLabelMargin);
    m_currentRect.bottom = kCurrentBottom;
    MoveIfChanged(m_current, m_currentRect);
    if (m_current != nullptr)
        ::SendMessageA(m_current->GetSafeHwnd(), LVM_ARRANGE, LVA_ALIGNLEFT, 0);
}

void CSevaStructureDiagramView::PlaceCallees()
{
    m_calleesWidth = kCalleesWidth;
    // The gap between callers and current screen is repeated on the right, plus 32. With the
    // callers ending at 220 and the current screen from 320 to 420, the callees start at 420 + 100
    // + 32 = 552 and end at 952.
    m_calleesRect.left = m_currentRect.right + (m_currentRect.left - m_callersRect.right) + kCalleesGap;
    m_calleesRect.right = m_calleesRect.left + m_calleesWidth;
    m_calleesRect.bottom = m_calleesRect.top + m_calleesHeight;
    MoveIfChanged(m_callees, m_calleesRect);
    ShowFromTop(m_callees, m_firstCallee);
    ShowTree(m_callees, m_options.m_ShowAll == 1 || m_options.m_ShowCallees == 1);
}

void CSevaStructureDiagramView::PlaceAll()
{
    // The order matters: the current screen is placed from the callers' right edge, the overlay
    // positions and the callees from the current screen's rectangle.
    PlaceCallers();
    PlaceCurrent();
    ComputeOverlayPositions();
    PlaceCallees();
}

void CSevaStructureDiagramView::ComputeOverlayPositions()
{
    // Subtracting 16 centres a 32-pixel icon under the current screen: a left edge of 320 and a
    // width of 100 give 354. The y value follows from the height, 76 + 34 = 110.
    m_overlayIcon.x = m_currentRect.left + m_currentRect.Width() / 2 - 16;
    m_overlayIcon.y = m_currentRect.Height() + 34;
    // A list wider than the icon is centred on it and then moved 15 pixels right: with the icon at
    // 354 and a width of 132, x is 354 - 50 + 15 = 319. DrawMarker uses the space from 14 to 10
    // pixels left of this x.
    if (m_overlayWidth > 32)
        m_overlayList.x = m_overlayIcon.x - (m_overlayWidth - 32) / 2 + 15;
    else
        m_overlayList.x = m_currentRect.left + (32 - m_overlayWidth) / 2 + 15;
    // The text starts 42 pixels below the icon's top, which leaves 10 pixels under a 32-pixel
    // icon.
    m_overlayList.y = m_overlayIcon.y + 42;
}
