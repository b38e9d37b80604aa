#include "Screens/CSevaChildFrame.h"

#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"

IMPLEMENT_DYNCREATE(CSevaChildFrame, CChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaChildFrame, CChildFrame)
    ON_MESSAGE(WM_CORE_FRAME_GET_VIEW_HWND, OnGetViewWindow)
END_MESSAGE_MAP()
// clang-format on

LRESULT CSevaChildFrame::OnGetViewWindow(WPARAM, LPARAM lParam)
{
    auto* window = reinterpret_cast<HWND*>(lParam);
    if (window != nullptr)
    {
        CView* view = GetActiveView();
        *window = view != nullptr ? view->GetSafeHwnd() : nullptr;
    }
    return 1;
}
