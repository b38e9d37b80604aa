// One tool of a tool-box page: its image in the page's image list, its label, whether it is checked
// (the armed tool) and the row it takes in the page window.
#pragma once
#include "CObject.h"
#include "CRect.h"
#include "CString.h"

class CBCGPToolBoxButton : public CObject
{
    DECLARE_DYNCREATE(CBCGPToolBoxButton)
public:
    // construction
    CBCGPToolBoxButton() = default;
    ~CBCGPToolBoxButton() override = default;
    void Init(int nImage, LPCSTR lpszLabel)
    {
        m_nImage = nImage;
        m_label = lpszLabel;
    }

    // attributes
    int GetImageIndex() const { return m_nImage; }
    const CString& GetLabel() const { return m_label; }
    BOOL IsChecked() const { return m_bChecked; }
    void SetCheck(int nCheck) { m_bChecked = nCheck != 0; }
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const RECT& rect) { m_rect = rect; }

private:
    int m_nImage = -1;
    CString m_label;
    BOOL m_bChecked = FALSE;
    CRect m_rect;
};
