#include "Screens/CSevaLibraryScreenChildFrame.h"

#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Screens/CScreenDocBase.h"

IMPLEMENT_DYNCREATE(CSevaLibraryScreenChildFrame, CSevaBaseScreenChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaLibraryScreenChildFrame, CSevaBaseScreenChildFrame)
    ON_MESSAGE(WM_CORE_FRAME_CLEAR_OBJECTS, OnClearObjects)
END_MESSAGE_MAP()
// clang-format on

LRESULT CSevaLibraryScreenChildFrame::OnClearObjects(WPARAM, LPARAM)
{
    CView* view = GetActiveView();
    auto* document = view != nullptr ? dynamic_cast<CScreenDocBase*>(view->GetDocument()) : nullptr;
    if (document == nullptr)
        return 0;
    document->ReleaseAll(FALSE);
    document->UpdateAllViews(view);
    return 1;
}
