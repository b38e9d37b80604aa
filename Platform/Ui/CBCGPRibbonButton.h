// A ribbon button: a command with a text and a small and a large image of its category's strips.
// It may carry a Win32 popup menu or sub-items; then a click drops them down as a popup menu and
// the chosen command goes to the frame (a button that is its own default command notifies itself).
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonButton : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonButton)
public:
    CBCGPRibbonButton();
    CBCGPRibbonButton(UINT id, LPCSTR text, int smallImageIndex = -1, int largeImageIndex = -1,
                      BOOL alwaysShowDescription = FALSE);
    CBCGPRibbonButton(UINT id, LPCSTR text, HICON icon, BOOL alwaysShowDescription = FALSE,
                      HICON smallIcon = nullptr, BOOL autoDestroyIcon = FALSE, BOOL alphaBlendIcon = FALSE);
    ~CBCGPRibbonButton() override;

    // images
    int GetImageIndex(BOOL large) const { return large ? m_nLargeImageIndex : m_nSmallImageIndex; }
    void SetImageIndex(int index, BOOL large);
    HICON GetIcon(BOOL large) const { return large ? m_hIcon : m_hIconSmall; }
    BOOL IsAlwaysShowDescription() const { return m_bAlwaysShowDescription; }
    void SetMargins(int horizontal, int vertical)
    {
        m_marginX = horizontal;
        m_marginY = vertical;
    }

    // the drop-down
    // The button takes the menu (destroyed with it).
    void SetMenu(HMENU menu, BOOL isDefaultCommand = FALSE, BOOL rightAlign = FALSE);
    HMENU GetMenu() const { return m_hMenu; }
    BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }
    // The button owns the sub-item; index -1 adds it at the end.
    void AddSubItem(CBCGPBaseRibbonElement* subItem, int index = -1);
    void RemoveAllSubItems();
    int GetSubItemCount() const { return m_subItems.GetSize(); }
    CBCGPBaseRibbonElement* GetSubItem(int index) const { return m_subItems.GetAt(index); }
    const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& GetSubItems() const { return m_subItems; }
    BOOL HasDropDown() const { return m_hMenu != nullptr || m_subItems.GetSize() > 0; }
    // The drop-down as a new popup menu (the caller destroys it); null without one.
    HMENU BuildPopupMenu() const;

    BOOL IsLargeLayout() const override;
    BOOL HasLargeMode() const override { return m_nLargeImageIndex >= 0 || m_hIcon != nullptr; }
    void GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& children) const override;
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL selected,
                      BOOL highlighted) override;
    int GetSmallImageWidth() const override;
    void OnLButtonUp(CPoint point) override;
    void CopyFrom(const CBCGPBaseRibbonElement& source) override;

protected:
    // The popup of the drop-down at the element's lower left; the chosen command is notified.
    void DropDown();
    void DrawFace(CDC* dc, const CRect& rect) const;
    void DrawImage(CDC* dc, BOOL large, int x, int y) const;

    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    BOOL m_bAlwaysShowDescription = FALSE;
    HICON m_hIcon = nullptr;
    HICON m_hIconSmall = nullptr;
    BOOL m_bAutoDestroyIcon = FALSE;
    HMENU m_hMenu = nullptr;
    BOOL m_bIsDefaultCommand = FALSE;
    BOOL m_bRightAlign = FALSE;
    int m_marginX = 3;
    int m_marginY = 3;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_subItems;
};
