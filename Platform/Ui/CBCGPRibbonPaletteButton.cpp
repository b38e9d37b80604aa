#include "CBCGPRibbonPaletteButton.h"

#include "CBCGPRibbonElementHost.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonPaletteButton, CBCGPRibbonButton)

CBCGPRibbonPaletteButton::CBCGPRibbonPaletteButton(UINT id, LPCSTR text, int smallImageIndex, int largeImageIndex,
                                                   CBCGPToolBarImages*)
    : CBCGPRibbonButton(id, text, smallImageIndex, largeImageIndex)
{
}

CBCGPRibbonPaletteButton::~CBCGPRibbonPaletteButton()
{
    for (Group& group : m_groups)
        delete group.images;
}

void CBCGPRibbonPaletteButton::EnableMenuResize(BOOL enable, BOOL)
{
    m_bMenuResize = enable;
}

BOOL CBCGPRibbonPaletteButton::AddGroup(LPCSTR name, UINT bitmapId, int imageWidth)
{
    auto* images = new CBCGPToolBarImages;
    images->SetImageSize(CSize(imageWidth, imageWidth));
    const BOOL loaded = images->Load(bitmapId);
    const int first = GetItemCount();
    m_groups.push_back({CString(name != nullptr ? name : ""), first, images->GetCount(), images});
    return loaded;
}

LPCSTR CBCGPRibbonPaletteButton::GetGroupName(int group) const
{
    return group >= 0 && group < GetGroupCount() ? static_cast<LPCSTR>(m_groups[static_cast<size_t>(group)].name)
                                                  : nullptr;
}

int CBCGPRibbonPaletteButton::GetItemCount() const
{
    int count = 0;
    for (const Group& group : m_groups)
        count += group.count;
    return count;
}

void CBCGPRibbonPaletteButton::SetItemToolTip(int item, LPCSTR text)
{
    if (item < 0)
        return;
    if (static_cast<size_t>(item) >= m_itemTips.size())
        m_itemTips.resize(static_cast<size_t>(item) + 1);
    m_itemTips[static_cast<size_t>(item)] = text != nullptr ? text : "";
}

LPCSTR CBCGPRibbonPaletteButton::GetItemToolTip(int item) const
{
    return item >= 0 && static_cast<size_t>(item) < m_itemTips.size()
               ? static_cast<LPCSTR>(m_itemTips[static_cast<size_t>(item)])
               : "";
}

HMENU CBCGPRibbonPaletteButton::BuildItemMenu() const
{
    HMENU menu = ::CreatePopupMenu();
    for (size_t group = 0; group < m_groups.size(); ++group)
    {
        const Group& items = m_groups[group];
        if (group > 0)
            ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        if (!items.name.IsEmpty())
            ::AppendMenuA(menu, MF_STRING | MF_GRAYED, 0, items.name);
        for (int item = items.firstItem; item < items.firstItem + items.count; ++item)
        {
            CString text = GetItemToolTip(item);
            if (text.IsEmpty())
                text.Format("%d", item + 1);
            ::AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(item + 1), text);
        }
    }
    return menu;
}

void CBCGPRibbonPaletteButton::ChooseItem(int item)
{
    if (item < 0 || item >= GetItemCount())
        return;
    m_nSelected = item;
    NotifyCommand();
}

void CBCGPRibbonPaletteButton::OnLButtonUp(CPoint point)
{
    CBCGPRibbonElementHost* host = GetHost();
    HWND owner = host != nullptr ? host->GetCommandWindow() : nullptr;
    if (!m_bIsButtonMode || GetItemCount() == 0 || owner == nullptr)
    {
        CBCGPRibbonButton::OnLButtonUp(point);
        return;
    }
    const BOOL wasPressed = m_bIsPressed;
    m_bIsPressed = FALSE;
    if (!wasPressed || m_bIsDisabled || !m_rect.PtInRect(point))
        return;
    HMENU menu = BuildItemMenu();
    POINT corner = {m_rect.left, m_rect.bottom};
    ::ClientToScreen(host->GetSafeHwnd(), &corner);
    m_bIsDroppedDown = TRUE;
    Redraw();
    const int chosen = static_cast<int>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON,
                                                         corner.x, corner.y, 0, owner, nullptr));
    ::DestroyMenu(menu);
    m_bIsDroppedDown = FALSE;
    Redraw();
    if (chosen > 0)
        ChooseItem(chosen - 1);
}
