// A row of elements that stay together on one line of a panel or of the status bar; the group
// owns its members and may carry image strips of its own for them.
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPToolBarImages;

class CBCGPRibbonButtonsGroup : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonButtonsGroup)
public:
    CBCGPRibbonButtonsGroup() = default;
    explicit CBCGPRibbonButtonsGroup(CBCGPBaseRibbonElement* button);
    ~CBCGPRibbonButtonsGroup() override;

    void AddButton(CBCGPBaseRibbonElement* button);
    int GetCount() const { return m_buttons.GetSize(); }
    CBCGPBaseRibbonElement* GetButton(int index) const { return m_buttons.GetAt(index); }
    // The strips the members' image indexes refer to (not owned); null hot and disabled strips.
    void SetImages(CBCGPToolBarImages* images, CBCGPToolBarImages* hot = nullptr,
                   CBCGPToolBarImages* disabled = nullptr);

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    const CBCGPToolBarImages* GetImages(BOOL large) const override;
    void GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& children) const override;
    CSize GetRegularSize(CDC* dc) override;
    void SetRect(const CRect& rect) override;
    void OnDraw(CDC* dc) override;
    void OnShow(BOOL show) override;
    CBCGPBaseRibbonElement* HitTest(CPoint point) override;

private:
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_buttons;
    CBCGPToolBarImages* m_pImages = nullptr;
};
