#include "CBCGPRibbonButton.h"

#include <algorithm>

#include "CBCGPRibbonElementHost.h"
#include "CBCGPRibbonLabel.h"
#include "CBCGPToolBarImages.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonButton, CBCGPBaseRibbonElement)

namespace
{
constexpr int kSmallImage = 16;
constexpr int kLargeImage = 32;
constexpr int kRowHeight = 22;
constexpr int kLargeHeight = 66;
constexpr int kArrowWidth = 10;

void AppendElement(HMENU menu, const CBCGPBaseRibbonElement* element)
{
    if (element->IsSeparator())
    {
        ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    if (element->IsKindOf(RUNTIME_CLASS(CBCGPRibbonLabel)))
    {
        ::AppendMenuA(menu, MF_STRING | MF_GRAYED, 0, element->GetText());
        return;
    }
    const auto* button = dynamic_cast<const CBCGPRibbonButton*>(element);
    HMENU popup = button != nullptr ? button->BuildPopupMenu() : nullptr;
    if (popup != nullptr)
        ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), element->GetText());
    else
        ::AppendMenuA(menu, MF_STRING, element->GetID(), element->GetText());
}

// A copy of a popup menu, so that tracking never hands the button's own menu out.
HMENU CopyPopupMenu(HMENU source)
{
    HMENU copy = ::CreatePopupMenu();
    const int count = ::GetMenuItemCount(source);
    for (int index = 0; index < count; ++index)
    {
        char text[256] = "";
        MENUITEMINFOA item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_STATE;
        item.dwTypeData = text;
        item.cch = sizeof(text) - 1;
        if (!::GetMenuItemInfoA(source, static_cast<UINT>(index), TRUE, &item))
            continue;
        if (item.hSubMenu != nullptr)
            item.hSubMenu = CopyPopupMenu(item.hSubMenu);
        item.dwTypeData = text;
        ::InsertMenuItemA(copy, static_cast<UINT>(index), TRUE, &item);
    }
    return copy;
}
} // namespace

CBCGPRibbonButton::CBCGPRibbonButton() = default;

CBCGPRibbonButton::CBCGPRibbonButton(UINT id, LPCSTR text, int smallImageIndex, int largeImageIndex,
                                     BOOL alwaysShowDescription)
    : m_nSmallImageIndex(smallImageIndex), m_nLargeImageIndex(largeImageIndex),
      m_bAlwaysShowDescription(alwaysShowDescription)
{
    m_nID = id;
    SetText(text);
}

CBCGPRibbonButton::CBCGPRibbonButton(UINT id, LPCSTR text, HICON icon, BOOL alwaysShowDescription,
                                     HICON smallIcon, BOOL autoDestroyIcon, BOOL)
    : m_bAlwaysShowDescription(alwaysShowDescription), m_hIcon(icon), m_hIconSmall(smallIcon),
      m_bAutoDestroyIcon(autoDestroyIcon)
{
    m_nID = id;
    SetText(text);
}

CBCGPRibbonButton::~CBCGPRibbonButton()
{
    RemoveAllSubItems();
    if (m_hMenu != nullptr)
        ::DestroyMenu(m_hMenu);
    if (m_bAutoDestroyIcon)
    {
        for (HICON icon : {m_hIcon, m_hIconSmall})
            if (icon != nullptr)
                ::DestroyIcon(icon);
    }
}

void CBCGPRibbonButton::SetImageIndex(int index, BOOL large)
{
    (large ? m_nLargeImageIndex : m_nSmallImageIndex) = index;
}

void CBCGPRibbonButton::SetMenu(HMENU menu, BOOL isDefaultCommand, BOOL rightAlign)
{
    if (m_hMenu != nullptr && m_hMenu != menu)
        ::DestroyMenu(m_hMenu);
    m_hMenu = menu;
    m_bIsDefaultCommand = isDefaultCommand;
    m_bRightAlign = rightAlign;
}

void CBCGPRibbonButton::AddSubItem(CBCGPBaseRibbonElement* subItem, int index)
{
    if (subItem == nullptr)
        return;
    subItem->SetParentElement(this);
    subItem->SetParentCategory(m_pParent);
    if (index < 0 || index >= m_subItems.GetSize())
        m_subItems.Add(subItem);
    else
        m_subItems.InsertAt(index, subItem);
}

void CBCGPRibbonButton::RemoveAllSubItems()
{
    for (int index = 0; index < m_subItems.GetSize(); ++index)
        delete m_subItems[index];
    m_subItems.RemoveAll();
}

HMENU CBCGPRibbonButton::BuildPopupMenu() const
{
    if (m_hMenu != nullptr)
        return CopyPopupMenu(m_hMenu);
    if (m_subItems.GetSize() == 0)
        return nullptr;
    HMENU menu = ::CreatePopupMenu();
    for (int index = 0; index < m_subItems.GetSize(); ++index)
        AppendElement(menu, m_subItems[index]);
    return menu;
}

BOOL CBCGPRibbonButton::IsLargeLayout() const
{
    return HasLargeMode() && !m_bQuickAccessMode && m_pParentElement == nullptr;
}

void CBCGPRibbonButton::GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& children) const
{
    children.Append(m_subItems);
}

CSize CBCGPRibbonButton::GetRegularSize(CDC* dc)
{
    CSize text = TextExtent(dc, m_strText);
    const int arrow = HasDropDown() ? kArrowWidth : 0;
    if (IsLargeLayout())
        return CSize(std::max<int>(kLargeImage + 2 * m_marginX, text.cx + 2 * m_marginX + arrow),
                     kLargeHeight);
    int width = kSmallImage + 2 * m_marginX + arrow;
    if (text.cx > 0)
        width += text.cx + m_marginX;
    return CSize(width, kRowHeight);
}

void CBCGPRibbonButton::DrawFace(CDC* dc, const CRect& rect) const
{
    if (m_bIsPressed || m_bIsDroppedDown)
        CBCGPVisualManager::FillFramed(dc, rect, CBCGPVisualManager::Checked());
    else if (m_bIsChecked)
        CBCGPVisualManager::FillFramed(dc, rect, CBCGPVisualManager::Checked());
    else if (m_bIsHighlighted && !m_bIsDisabled)
        CBCGPVisualManager::FillFramed(dc, rect, CBCGPVisualManager::Highlight());
}

void CBCGPRibbonButton::DrawImage(CDC* dc, BOOL large, int x, int y) const
{
    HICON icon = large ? m_hIcon : (m_hIconSmall != nullptr ? m_hIconSmall : m_hIcon);
    const int size = large ? kLargeImage : kSmallImage;
    if (icon != nullptr)
    {
        ::DrawIconEx(dc->GetSafeHdc(), x, y, icon, size, size, 0, nullptr, DI_NORMAL);
        return;
    }
    if (const CBCGPToolBarImages* images = GetImages(large))
        images->Draw(dc, x, y, GetImageIndex(large), m_bIsDisabled);
}

void CBCGPRibbonButton::OnDraw(CDC* dc)
{
    DrawFace(dc, m_rect);
    CRect rect = m_rect;
    if (IsLargeLayout())
    {
        DrawImage(dc, TRUE, rect.left + (rect.Width() - kLargeImage) / 2, rect.top + 4);
        CRect text(rect.left + 1, rect.top + kLargeImage + 8, rect.right - 1, rect.bottom - 2);
        DrawTextIn(dc, m_strText, text, DT_CENTER | DT_WORDBREAK);
        return;
    }
    DrawImage(dc, FALSE, rect.left + m_marginX, rect.top + (rect.Height() - kSmallImage) / 2);
    CRect text(rect.left + kSmallImage + 2 * m_marginX, rect.top, rect.right, rect.bottom);
    DrawTextIn(dc, m_strText, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (HasDropDown())
    {
        POINT arrow[3] = {{rect.right - 8, rect.top + rect.Height() / 2 - 1},
                          {rect.right - 3, rect.top + rect.Height() / 2 - 1},
                          {rect.right - 5, rect.top + rect.Height() / 2 + 2}};
        ::Polygon(dc->GetSafeHdc(), arrow, 3);
    }
}

void CBCGPRibbonButton::OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL selected,
                                     BOOL highlighted)
{
    if (GetSmallImageWidth() > 0)
        DrawImage(dc, FALSE, rect.left + 1, rect.top + (rect.Height() - kSmallImage) / 2);
    CBCGPBaseRibbonElement::OnDrawOnList(dc, text, textOffset, rect, selected, highlighted);
}

int CBCGPRibbonButton::GetSmallImageWidth() const
{
    if (m_hIconSmall != nullptr || m_hIcon != nullptr)
        return kSmallImage;
    const CBCGPToolBarImages* images = GetImages(FALSE);
    if (images == nullptr || m_nSmallImageIndex < 0 || m_nSmallImageIndex >= images->GetCount())
        return 0;
    return images->GetImageSize().cx;
}

void CBCGPRibbonButton::OnLButtonUp(CPoint point)
{
    BOOL wasPressed = m_bIsPressed;
    m_bIsPressed = FALSE;
    if (!wasPressed || m_bIsDisabled || !m_rect.PtInRect(point))
        return;
    if (HasDropDown() && !m_bIsDefaultCommand)
        DropDown();
    else
        NotifyCommand();
}

void CBCGPRibbonButton::DropDown()
{
    CBCGPRibbonElementHost* host = GetHost();
    HWND owner = host != nullptr ? host->GetCommandWindow() : nullptr;
    HMENU menu = BuildPopupMenu();
    if (owner == nullptr || menu == nullptr)
    {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return;
    }
    POINT corner = {m_rect.left, m_rect.bottom};
    ::ClientToScreen(host->GetSafeHwnd(), &corner);
    m_bIsDroppedDown = TRUE;
    Redraw();
    UINT flags = TPM_RETURNCMD | TPM_LEFTBUTTON | (m_bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    UINT command = static_cast<UINT>(::TrackPopupMenu(menu, flags, corner.x, corner.y, 0, owner, nullptr));
    ::DestroyMenu(menu);
    m_bIsDroppedDown = FALSE;
    Redraw();
    host->LeaveUnlessPointerInside();
    if (command != 0)
        ::SendMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CBCGPRibbonButton::CopyFrom(const CBCGPBaseRibbonElement& source)
{
    CBCGPBaseRibbonElement::CopyFrom(source);
    if (const auto* button = dynamic_cast<const CBCGPRibbonButton*>(&source))
    {
        m_nSmallImageIndex = button->m_nSmallImageIndex;
        m_nLargeImageIndex = button->m_nLargeImageIndex;
        m_bAlwaysShowDescription = button->m_bAlwaysShowDescription;
        m_marginX = button->m_marginX;
        m_marginY = button->m_marginY;
    }
}
