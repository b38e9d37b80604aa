// The round application button at the left of the tab row: an image, a text and a tooltip; a
// click opens the application menu of the ribbon's main category.
#pragma once
#include "CBCGPRibbonButton.h"

class CBCGPRibbonMainButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonMainButton)
public:
    CBCGPRibbonMainButton() = default;
    ~CBCGPRibbonMainButton() override;

    // The button's picture from a bitmap resource; FALSE when it is not found.
    BOOL SetImage(UINT resourceId);
    HBITMAP GetImage() const { return m_hImage; }

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    void OnDraw(CDC* dc) override;
    void OnLButtonUp(CPoint point) override;

private:
    HBITMAP m_hImage = nullptr;
};
