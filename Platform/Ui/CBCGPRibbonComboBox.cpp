/*
 * Keeps a list of texts with item data and offers it as a popup menu under the edit field
 * inherited from CBCGPRibbonEdit. A click reaches OnLButtonUp, which either drops the list or
 * passes the click on to the edit field. A chosen menu entry runs through SelectItem, which sets
 * the current index and the edit text together, and then the command is notified. The index is -1
 * while nothing is selected.
 */
#include "CBCGPRibbonComboBox.h"

#include "CBCGPRibbonElementHost.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonComboBox, CBCGPRibbonEdit)

namespace
{
constexpr int kArrowPart = 14;
constexpr int kDefaultWidth = 108;
} // namespace

// A negative width, the default argument, stands for 108 pixels; zero is taken as given.
CBCGPRibbonComboBox::CBCGPRibbonComboBox(UINT id, BOOL hasEditBox, int width, LPCSTR label, int imageIndex)
    : CBCGPRibbonEdit(id, width < 0 ? kDefaultWidth : width, label, imageIndex), m_bHasEditBox(hasEditBox)
{
}

int CBCGPRibbonComboBox::AddItem(LPCSTR text, DWORD_PTR data)
{
    m_items.push_back({CString(text != nullptr ? text : ""), data});
    return static_cast<int>(m_items.size()) - 1;
}

LPCSTR CBCGPRibbonComboBox::GetItem(int index) const
{
    // The pointer refers to the stored text, so it holds only until the entries are changed or
    // removed. An index out of range gives nullptr.
    return index >= 0 && index < GetCount() ? static_cast<LPCSTR>(m_items[static_cast<size_t>(index)].text)
                                            : nullptr;
}

DWORD_PTR CBCGPRibbonComboBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)].data : 0;
}

BOOL CBCGPRibbonComboBox::SelectItem(int index)
{
    // -1 is valid and clears both selection and edit text; with 3 entries, -1 to 2 are accepted
    // and anything else leaves the state alone. Selecting from code does not notify the command.
    if (index < -1 || index >= GetCount())
        return FALSE;
    m_nCurSel = index;
    SetEditText(index >= 0 ? GetItem(index) : "");
    Redraw();
    return TRUE;
}

BOOL CBCGPRibbonComboBox::SelectItem(LPCSTR text)
{
    // The whole text must match, and the first of several equal entries wins. The check for a
    // negative index keeps a miss from reaching SelectItem as -1, which would clear the selection.
    const int index = FindItem(text);
    return index >= 0 && SelectItem(index);
}

int CBCGPRibbonComboBox::FindItem(LPCSTR text) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (m_items[static_cast<size_t>(index)].text == CString(text))
            return index;
    return -1;
}

void CBCGPRibbonComboBox::RemoveAllItems()
{
    m_items.clear();
    m_nCurSel = -1;
    SetEditText("");
}

void CBCGPRibbonComboBox::ClearData()
{
    // Texts, order and selection stay; only the data is zeroed, so GetItemData no longer hands out
    // stale pointers.
    for (Item& item : m_items)
        item.data = 0;
}

CRect CBCGPRibbonComboBox::ArrowRect() const
{
    return CRect(m_rect.right - kArrowPart, m_rect.top + 2, m_rect.right, m_rect.bottom - 2);
}

void CBCGPRibbonComboBox::DropDownList()
{
    CBCGPRibbonElementHost* host = GetHost();
    if (host == nullptr || host->GetSafeHwnd() == nullptr || m_items.empty())
        return;
    HMENU menu = ::CreatePopupMenu();
    // Menu ids are the index plus 1, because TrackPopupMenu with TPM_RETURNCMD returns 0 when the
    // menu is dismissed. Entry 0 has id 1, and a result of 3 selects entry 2.
    for (int index = 0; index < GetCount(); ++index)
        ::AppendMenuA(menu, MF_STRING | (index == m_nCurSel ? MF_CHECKED : 0), static_cast<UINT>(index + 1),
                      GetItem(index));
    // The menu's left edge lines up with the edit box, not with the label before it.
    POINT corner = {m_rect.right - m_nWidth, m_rect.bottom};
    ::ClientToScreen(host->GetSafeHwnd(), &corner);
    m_bIsDroppedDown = TRUE;
    const int chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON, corner.x, corner.y,
                                        0, host->GetSafeHwnd(), nullptr);
    m_bIsDroppedDown = FALSE;
    ::DestroyMenu(menu);
    if (chosen > 0)
    {
        // Selection comes before notification, so that the command's handler already reads the new
        // entry.
        SelectItem(chosen - 1);
        NotifyCommand();
    }
}

void CBCGPRibbonComboBox::OnDraw(CDC* dc)
{
    CBCGPRibbonEdit::OnDraw(dc);
    CRect arrow = ArrowRect();
    // A disabled list opens nothing: its arrow does not light under the mouse, as a disabled button's face
    const bool lit = m_bIsHighlighted && !m_bIsDisabled;
    CBCGPVisualManager::FillFramed(dc, arrow, lit ? CBCGPVisualManager::Highlight() : CBCGPVisualManager::BarFace());
    const int middle = arrow.left + arrow.Width() / 2;
    const int top = arrow.top + arrow.Height() / 2 - 1;
    POINT glyph[3] = {{middle - 3, top}, {middle + 3, top}, {middle, top + 3}};
    ::Polygon(dc->GetSafeHdc(), glyph, 3);
}

void CBCGPRibbonComboBox::OnLButtonUp(CPoint point)
{
    m_bIsPressed = FALSE;
    if (m_bIsDisabled)
        return;
    // Without an edit box there is nothing to type into, so a click anywhere on the element opens
    // the list.
    if (ArrowRect().PtInRect(point) || !m_bHasEditBox)
        DropDownList();
    else
        CBCGPRibbonEdit::OnLButtonUp(point);
}
