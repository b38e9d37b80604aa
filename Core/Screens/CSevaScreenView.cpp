#include "Screens/CSevaScreenView.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CDocumentEx.h"

IMPLEMENT_DYNCREATE(CSevaScreenView, CScrollViewEx)

namespace
{
constexpr int kUserDelete = 1;
} // namespace

int CSevaScreenView::OnDeleteRequest()
{
    DeleteSelection(kUserDelete);
    Invalidate(FALSE);
    return 1;
}

int CSevaScreenView::OnClearSelectionRequest()
{
    ClearSelection();
    return 1;
}

// The view's keyboard editing handles no key yet.
int CSevaScreenView::OnViewKey(UINT)
{
    return 0;
}

void CSevaScreenView::BindScreenRecord(BOOL modified, ScreenFileRequest& record)
{
    float zoom = record.m_ZoomFactor;
    record.m_Window2 = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(GetSafeHwnd()));
    if (auto* document = dynamic_cast<CDocumentEx*>(GetScreenDocument()))
    {
        document->SetZoom(zoom);
        document->UpdateDetail(modified, record);
    }
    UpdateScrollSizes();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CORE_MAIN_SET_ZOOM_SLIDER, reinterpret_cast<WPARAM>(&zoom), 0);
}
