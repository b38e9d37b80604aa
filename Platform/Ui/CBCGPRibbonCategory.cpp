#include "CBCGPRibbonCategory.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonPanel.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonCategory, CObject)

namespace
{
constexpr int kPanelGap = 2;
} // namespace

CBCGPRibbonCategory::CBCGPRibbonCategory(CBCGPRibbonBar* parentBar, LPCSTR name, UINT smallImagesResId,
                                         UINT largeImagesResId, CSize smallImageSize, CSize largeImageSize)
    : m_pParentRibbonBar(parentBar), m_strName(name != nullptr ? name : ""), m_smallImagesResId(smallImagesResId),
      m_largeImagesResId(largeImagesResId)
{
    m_smallImages.SetImageSize(smallImageSize);
    m_largeImages.SetImageSize(largeImageSize);
    if (smallImagesResId != 0)
        m_smallImages.Load(smallImagesResId);
    if (largeImagesResId != 0)
        m_largeImages.Load(largeImagesResId);
}

void CBCGPRibbonCategory::SetImagesTransparentColor(BOOL large, COLORREF colour)
{
    CBCGPToolBarImages& images = large ? m_largeImages : m_smallImages;
    const UINT resId = large ? m_largeImagesResId : m_smallImagesResId;
    images.SetTransparentColor(colour);
    if (resId != 0)
        images.Load(resId);
}

CBCGPRibbonCategory::~CBCGPRibbonCategory()
{
    for (int index = 0; index < m_panels.GetSize(); ++index)
        delete m_panels[index];
    for (int index = 0; index < m_hidden.GetSize(); ++index)
        delete m_hidden[index];
}

CBCGPRibbonPanel* CBCGPRibbonCategory::AddPanel(LPCSTR name, HICON icon, CRuntimeClass* panelClass, BOOL, int index)
{
    CBCGPRibbonPanel* panel = nullptr;
    if (panelClass != nullptr && panelClass->IsDerivedFrom(RUNTIME_CLASS(CBCGPRibbonPanel)))
        panel = dynamic_cast<CBCGPRibbonPanel*>(panelClass->CreateObject());
    if (panel == nullptr)
        panel = new CBCGPRibbonPanel(name, icon);
    else
        panel->SetName(name);
    panel->SetParentCategory(this);
    if (index < 0 || index >= m_panels.GetSize())
        m_panels.Add(panel);
    else
        m_panels.InsertAt(index, panel);
    return panel;
}

void CBCGPRibbonCategory::AddHidden(CBCGPBaseRibbonElement* element)
{
    if (element == nullptr)
        return;
    element->SetParentCategory(this);
    m_hidden.Add(element);
}

CBCGPBaseRibbonElement* CBCGPRibbonCategory::FindByID(UINT id, BOOL visibleOnly) const
{
    for (int index = 0; index < m_panels.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = m_panels[index]->FindByID(id))
            return found;
    if (visibleOnly)
        return nullptr;
    for (int index = 0; index < m_hidden.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = m_hidden[index]->FindByID(id))
            return found;
    return nullptr;
}

void CBCGPRibbonCategory::GetElementsByID(UINT id,
                                          CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    for (int index = 0; index < m_panels.GetSize(); ++index)
        m_panels[index]->GetElementsByID(id, elements);
    for (int index = 0; index < m_hidden.GetSize(); ++index)
        m_hidden[index]->GetElementsByID(id, elements);
}

void CBCGPRibbonCategory::GetItemIDsList(CList<UINT, UINT>& ids, BOOL hiddenOnly) const
{
    if (!hiddenOnly)
        for (int index = 0; index < m_panels.GetSize(); ++index)
            m_panels[index]->GetItemIDsList(ids);
    for (int index = 0; index < m_hidden.GetSize(); ++index)
        m_hidden[index]->GetItemIDsList(ids);
}

void CBCGPRibbonCategory::GetPanelElements(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    for (int index = 0; index < m_panels.GetSize(); ++index)
        m_panels[index]->GetShownElements(elements);
}

int CBCGPRibbonCategory::Layout(CDC* dc, int left, int top, BOOL shown)
{
    int x = left;
    int right = left;
    for (int index = 0; index < m_panels.GetSize(); ++index)
    {
        if (shown)
        {
            right = x + m_panels[index]->Layout(dc, x, top);
            x = right + kPanelGap;
        }
        else
            m_panels[index]->Hide();
    }
    return right;
}

void CBCGPRibbonCategory::OnDrawPanels(CDC* dc) const
{
    for (int index = 0; index < m_panels.GetSize(); ++index)
        m_panels[index]->OnDraw(dc);
}
