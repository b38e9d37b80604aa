// The small owner-drawn icon button of a bar's caption (close, expand): flat with a raised frame
// while the cursor is over it, or the 3-D look; the icon centred, moved by one pixel while pressed.
#pragma once
#include "CButton.h"

class CCaptionIconButton : public CButton
{
public:
    CCaptionIconButton();

    // The button takes the icon and destroys the one it replaces.
    void SetIcon(HICON icon, int cx, int cy);
    void SetFlat(BOOL flat) { m_bFlat = flat; }
    BOOL IsFlat() const { return m_bFlat; }
    BOOL IsHot() const { return m_bHot; }
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg LRESULT OnSysColorChange(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void ReadColours();
    void DrawContent(HDC dc, BOOL selected);
    void HotStep();

    UINT m_itemState = 0;
    CRect m_itemRect;
    BOOL m_bPressed = FALSE;
    BOOL m_bFlat = TRUE;
    CSize m_iconSize;
    COLORREF m_highlight = 0, m_shadow = 0, m_darkShadow = 0, m_face = 0, m_grayText = 0, m_buttonText = 0;
    BOOL m_bHot = FALSE;
    HICON m_hIcon = nullptr;
};
