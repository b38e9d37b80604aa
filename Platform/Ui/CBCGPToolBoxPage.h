// A page of a tool box: a window that lists its tools one row each (icon and label) and reports a
// click on a tool to the tool box that holds it. It owns its buttons and its image list.
#pragma once
#include <memory>
#include <vector>

#include "CBCGPToolBoxButton.h"
#include "CImageList.h"
#include "CWnd.h"

class CBCGPToolBoxEx;

class CBCGPToolBoxPage : public CWnd
{
    DECLARE_DYNCREATE(CBCGPToolBoxPage)
public:
    static constexpr int kRowHeight = 22;

    // construction
    CBCGPToolBoxPage() = default;
    ~CBCGPToolBoxPage() override = default;
    // The page window in the tool box, holding one button of the button class per label; the
    // images come from the bitmap (nImageWidth pixels each; none when the bitmap is missing).
    BOOL CreatePage(CBCGPToolBoxEx* pToolBox, int nPageIndex, UINT nBitmapId, int nImageWidth,
                    const std::vector<CString>& labels, CRuntimeClass* pButtonClass);

    // attributes
    int GetPageIndex() const { return m_nPageIndex; }
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CBCGPToolBoxButton* GetButton(int nIndex) const;
    int HitTest(CPoint point) const; // the button under a client point, -1 for none
    int GetImageCount() const { return m_images.GetSafeHandle() ? m_images.GetImageCount() : 0; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void LoadImages(UINT nBitmapId, int nImageWidth);

    CBCGPToolBoxEx* m_pToolBox = nullptr;
    int m_nPageIndex = -1;
    std::vector<std::unique_ptr<CBCGPToolBoxButton>> m_buttons;
    CImageList m_images;
};
