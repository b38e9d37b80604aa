/*
 * Base behaviour of a ribbon element: text and size, drawing, mouse and key input, and the command
 * it sends. An element reaches its window through GetHost, which climbs the parents, and uses it
 * for layout, redrawing and the command target. Calls for a whole tree, such as command updates
 * and searches by ID, handle the element itself and then recurse through GetChildren, which is
 * empty here and so ends the recursion. IDs 0 and -1 mean that there is no command.
 */
#include "CBCGPBaseRibbonElement.h"

#include "CBCGPRibbonCommandsListBox.h"
#include "UiResourceIds.h"
#include "UiResources.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonCmdUI.h"
#include "CBCGPRibbonElementHost.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBCGPBaseRibbonElement, CObject)

namespace
{
constexpr int kRowHeight = 22;
} // namespace

CBCGPBaseRibbonElement::CBCGPBaseRibbonElement() = default;

CBCGPBaseRibbonElement::~CBCGPBaseRibbonElement()
{
    // The host is looked up through the parent pointers, so the parent element or category must
    // still exist when an element without a host of its own is destroyed.
    if (CBCGPRibbonElementHost* host = GetHost())
        host->ForgetElement(this);
}

// A new text may need another width: the host lays its elements out again. A host whose layout
// follows the elements' regular sizes alone keeps it when the size stays, and only the element is
// drawn again (the status bar's position panes change their text with every mouse move).
// As the kit's callers write it, a line feed ends the text and the element's key tip follows it.
void CBCGPBaseRibbonElement::SetText(LPCSTR text)
{
    CString value = text != nullptr ? text : "";
    const int lineFeed = value.Find('\n');
    // "Save\nS" gives the text "Save" and the keys "S". The keys are taken before the comparison
    // below, so they change even when the text stays the same. Without a line feed the old keys
    // remain.
    if (lineFeed >= 0)
    {
        m_strKeys = value.Mid(lineFeed + 1);
        value = value.Left(lineFeed);
    }
    if (value == m_strText)
        return;
    CBCGPRibbonElementHost* host = GetHost();
    const bool laidOut = host != nullptr && host->GetSafeHwnd() != nullptr;
    const bool bySize = laidOut && host->LaysOutByRegularSizes();
    // A text that cannot change the size is not measured: a status pane's position follows every
    // mouse move.
    const bool measured = bySize && SizeFollowsText();
    // Has to be measured while m_strText still holds the old text, as GetRegularSize reads that
    // member.
    const CSize before = measured ? MeasuredRegularSize() : CSize();
    m_strText = value;
    if (!laidOut)
        return;
    // Only the element is redrawn if its text cannot affect the size or if both measurements
    // agree. Any other change, and every change under a host that does not lay out by regular
    // sizes, needs the full layout.
    if (bySize && (!measured || MeasuredRegularSize() == before))
    {
        host->InvalidateElement(this);
        return;
    }
    host->RecalcLayout();
    host->Invalidate(FALSE);
}

// Measured as the hosts measure for their layout: in the kit's font, on a context of the display.
CSize CBCGPBaseRibbonElement::MeasuredRegularSize()
{
    CDC* dc = CBCGPVisualManager::MeasuringDC();
    return dc != nullptr ? GetRegularSize(dc) : CSize();
}

// The second argument is ignored; null clears the keys.
void CBCGPBaseRibbonElement::SetKeys(LPCSTR keys, LPCSTR)
{
    m_strKeys = keys != nullptr ? keys : "";
}

BOOL CBCGPBaseRibbonElement::CanBeAddedToQAT() const
{
    return m_nID != 0 && m_nID != static_cast<UINT>(-1);
}

void CBCGPBaseRibbonElement::SetHost(CBCGPRibbonElementHost* host)
{
    m_pHost = host;
}

// The host is found when it is asked for: a category learns its bar only when it is added.
CWnd* CBCGPBaseRibbonElement::GetParentWnd() const
{
    return GetHost();
}

// The element's own host comes first, then the parent element's, and last the category's ribbon
// bar. The result is null while none of them is set, and callers have to check for that.
CBCGPRibbonElementHost* CBCGPBaseRibbonElement::GetHost() const
{
    if (m_pHost != nullptr)
        return m_pHost;
    if (m_pParentElement != nullptr)
        return m_pParentElement->GetHost();
    return m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
}

CBCGPRibbonBar* CBCGPBaseRibbonElement::GetTopLevelRibbonBar() const
{
    // Null also when the host is some other kind of window than a ribbon bar.
    return dynamic_cast<CBCGPRibbonBar*>(GetHost());
}

void CBCGPBaseRibbonElement::SetParentCategory(CBCGPRibbonCategory* category)
{
    m_pParent = category;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> children;
    GetChildren(children);
    // Children get the same category, each passing it on to its own, so a whole subtree moves
    // together.
    for (int index = 0; index < children.GetSize(); ++index)
        children[index]->SetParentCategory(category);
}

const CBCGPToolBarImages* CBCGPBaseRibbonElement::GetImages(BOOL large) const
{
    // A nested element takes the images of its outermost parent element, whose category supplies
    // them; its own category is not asked.
    if (m_pParentElement != nullptr)
        return m_pParentElement->GetImages(large);
    return m_pParent != nullptr ? m_pParent->GetImages(large) : nullptr;
}

void CBCGPBaseRibbonElement::GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>&) const {}

CSize CBCGPBaseRibbonElement::TextExtent(CDC* dc, LPCSTR text) const
{
    SIZE size = {0, 0};
    // A missing context or an empty text measures as 0 by 0.
    if (dc != nullptr && text != nullptr && *text != '\0')
        ::GetTextExtentPoint32A(dc->GetSafeHdc(), text, static_cast<int>(strlen(text)), &size);
    return CSize(size);
}

void CBCGPBaseRibbonElement::DrawTextIn(CDC* dc, LPCSTR text, CRect rect, UINT format) const
{
    if (text == nullptr || *text == '\0')
        return;
    ::SetTextColor(dc->GetSafeHdc(),
                   m_bIsDisabled ? CBCGPVisualManager::DisabledText() : CBCGPVisualManager::Text());
    ::DrawTextA(dc->GetSafeHdc(), text, -1, &rect, format | DT_NOPREFIX);
}

CSize CBCGPBaseRibbonElement::GetRegularSize(CDC* dc)
{
    CSize text = TextExtent(dc, m_strText);
    // The 8 pixels are side margins, of which OnDraw uses 4 on the left: a text 40 wide gives an
    // element 48 wide. The height does not depend on the text.
    return CSize(text.cx + 8, kRowHeight);
}

void CBCGPBaseRibbonElement::SetRect(const CRect& rect)
{
    m_rect = rect;
    // Called after m_rect is stored, so an override can place its children from the new rectangle.
    // The context it receives here is null.
    OnAfterChangeRect(nullptr);
}

void CBCGPBaseRibbonElement::OnAfterChangeRect(CDC*) {}

void CBCGPBaseRibbonElement::OnDraw(CDC* dc)
{
    CRect text = m_rect;
    text.left += 4;
    DrawTextIn(dc, m_strText, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

// The list has set its colours for the line's state.
void CBCGPBaseRibbonElement::OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL, BOOL)
{
    rect.left += textOffset;
    ::DrawTextA(dc->GetSafeHdc(), text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

int CBCGPBaseRibbonElement::AddToListBox(CBCGPRibbonCommandsListBox* list, BOOL)
{
    if (list == nullptr || list->GetSafeHwnd() == nullptr)
        return -1;
    CString text;
    if (IsSeparator())
        text = UiLoadText(IDS_UI_SEPARATOR);
    else
    {
        // An element with no text is listed by its tooltip. The ampersands go because OnDrawOnList
        // draws with DT_NOPREFIX, which would show them as characters.
        text = m_strText.IsEmpty() ? m_strToolTip : m_strText;
        text.Remove('&');
    }
    const int index = list->AddString(text);
    // The line keeps a plain pointer to the element, so the element must outlive the line or be
    // taken off the list first. A negative index means that no line was added.
    if (index >= 0)
        list->SetItemData(index, reinterpret_cast<DWORD_PTR>(this));
    return index;
}

void CBCGPBaseRibbonElement::OnShow(BOOL show)
{
    // Only records the state; neither layout nor redrawing starts from here.
    m_bIsVisible = show;
}

void CBCGPBaseRibbonElement::Redraw()
{
    if (CBCGPRibbonElementHost* host = GetHost())
        host->InvalidateElement(this);
}

void CBCGPBaseRibbonElement::OnRTLChanged(BOOL) {}

CBCGPBaseRibbonElement* CBCGPBaseRibbonElement::HitTest(CPoint point)
{
    return m_rect.PtInRect(point) ? this : nullptr;
}

void CBCGPBaseRibbonElement::OnLButtonDown(CPoint)
{
    m_bIsPressed = TRUE;
}

void CBCGPBaseRibbonElement::OnLButtonUp(CPoint point)
{
    BOOL wasPressed = m_bIsPressed;
    m_bIsPressed = FALSE;
    // A click counts only if the button went down on this element and comes up inside it, so
    // dragging off cancels it. The pressed flag is already cleared by then, because the command
    // handler runs inside NotifyCommand.
    if (wasPressed && !m_bIsDisabled && m_rect.PtInRect(point))
        NotifyCommand();
}

void CBCGPBaseRibbonElement::OnMouseMove(CPoint) {}

void CBCGPBaseRibbonElement::OnHighlight(BOOL highlight)
{
    m_bIsHighlighted = highlight;
}

void CBCGPBaseRibbonElement::OnSetFocus(BOOL set)
{
    m_bIsFocused = set;
}

void CBCGPBaseRibbonElement::OnEnable(BOOL) {}

BOOL CBCGPBaseRibbonElement::OnKey(BOOL)
{
    // FALSE tells the caller that no command went out, either because the element is disabled or
    // because NotifyCommand found no target or ID.
    if (m_bIsDisabled)
        return FALSE;
    return NotifyCommand();
}

BOOL CBCGPBaseRibbonElement::NotifyCommand(BOOL withDelay)
{
    CBCGPRibbonElementHost* host = GetHost();
    HWND target = host != nullptr ? host->GetCommandWindow() : nullptr;
    if (target == nullptr || m_nID == 0 || m_nID == static_cast<UINT>(-1))
        return FALSE;
    WPARAM command = MAKEWPARAM(m_nID, 0);
    // A delayed command is posted and handled after the current message; the other is handled
    // before this method returns. TRUE means that it was sent, not that someone handled it.
    if (withDelay)
        return ::PostMessageA(target, WM_COMMAND, command, 0);
    ::SendMessageA(target, WM_COMMAND, command, 0);
    return TRUE;
}

void CBCGPBaseRibbonElement::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler)
{
    // An element without a command skips its own update, but its children are still updated, as a
    // group without an ID may hold buttons that have one.
    if (m_nID != 0 && m_nID != static_cast<UINT>(-1))
    {
        CBCGPRibbonCmdUI state(this);
        state.DoUpdate(target, disableIfNoHandler);
    }
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> children;
    GetChildren(children);
    for (int index = 0; index < children.GetSize(); ++index)
        children[index]->OnUpdateCmdUI(target, disableIfNoHandler);
}

void CBCGPBaseRibbonElement::SetEnabledState(BOOL enabled)
{
    m_bIsDisabled = !enabled;
    // The flag is set first, so an override of OnEnable already sees the new state.
    OnEnable(enabled);
}

void CBCGPBaseRibbonElement::GetElementsByID(
    UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements)
{
    // Collects every match, as one command may appear in several places; FindByID stops at the
    // first.
    if (m_nID == id)
        elements.Add(this);
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> children;
    GetChildren(children);
    for (int index = 0; index < children.GetSize(); ++index)
        children[index]->GetElementsByID(id, elements);
}

CBCGPBaseRibbonElement* CBCGPBaseRibbonElement::FindByID(UINT id)
{
    if (m_nID == id)
        return this;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> children;
    GetChildren(children);
    // Depth first: a match inside an earlier child comes before a later child that matches itself.
    for (int index = 0; index < children.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = children[index]->FindByID(id))
            return found;
    return nullptr;
}

void CBCGPBaseRibbonElement::GetItemIDsList(CList<UINT, UINT>& ids) const
{
    // One list is handed down through the whole tree, so this check keeps an ID from appearing
    // twice even across branches.
    if (m_nID != 0 && m_nID != static_cast<UINT>(-1) && ids.Find(m_nID) == nullptr)
        ids.AddTail(m_nID);
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> children;
    GetChildren(children);
    for (int index = 0; index < children.GetSize(); ++index)
        children[index]->GetItemIDsList(ids);
}

void CBCGPBaseRibbonElement::CopyFrom(const CBCGPBaseRibbonElement& source)
{
    // Takes over the command, the texts and the enabled and checked state. Host, parents and
    // rectangle stay, as they belong to the place where this element sits. The text is assigned
    // directly, without SetText, so no layout is started.
    m_nID = source.m_nID;
    m_strText = source.m_strText;
    m_strToolTip = source.m_strToolTip;
    m_strDescription = source.m_strDescription;
    m_strKeys = source.m_strKeys;
    m_bIsDisabled = source.m_bIsDisabled;
    m_bIsChecked = source.m_bIsChecked;
}
