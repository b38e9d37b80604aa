#include "CBCGPRibbonPaletteButton.h"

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
