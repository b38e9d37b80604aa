// One print run of a view, from its command to the last page: whether it goes straight to the
// application's printer or into a preview, the printer's device context that the view's preparation
// makes, the pages to print and the page under way. The run deletes the device context with itself.
#pragma once
#include <windows.h>

#include "CRect.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CPrintInfo
{
public:
    CPrintInfo() = default;
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // A view that knows its pages sets their range before the preparation; without one it prints one.
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    BOOL m_bDirect = FALSE;          // no print dialog: the application's printer
    BOOL m_bPreview = FALSE;         // drawn for the preview window, not printed
    BOOL m_bContinuePrinting = TRUE; // a view clears it in OnPrint to end the run after that page
    UINT m_nCurPage = 1;
    CRect m_rectDraw;    // the page's printable area in the units the view draws in
    HDC m_hDC = nullptr; // the printer's, owned by the run

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};
