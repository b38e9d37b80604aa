#include "Screens/CSevaChildFrame.h"

#include "CMDIFrameWnd.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Screens/CScreenDocBase.h"

IMPLEMENT_DYNCREATE(CSevaChildFrame, CChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaChildFrame, CChildFrame)
    ON_MESSAGE(WM_CORE_FRAME_GET_VIEW_HWND, OnGetViewWindow)
    ON_MESSAGE(WM_CORE_FRAME_GET_SELECTION, OnGetSelection)
    ON_MESSAGE(WM_CORE_FRAME_REMOVE_OBJECTS, OnRemoveObjects)
    ON_MESSAGE(WM_CORE_FRAME_MERGE_OBJECTS, OnMergeObjects)
    ON_MESSAGE(WM_CORE_FRAME_UPDATE_OBJECTS, OnUpdateObjects)
    ON_MESSAGE(WM_CORE_FRAME_SET_SELECTION, OnSetSelection)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr WPARAM kMergeWithoutGroup = 1;
}

CScreenDocBase* CSevaChildFrame::ActiveScreenDocument() const
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveDocument());
    return document != nullptr && document->GetObjectList() != nullptr ? document : nullptr;
}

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

LRESULT CSevaChildFrame::OnGetSelection(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr || list == nullptr)
        return 0;
    *list = document->GetSelection();
    return 1;
}

LRESULT CSevaChildFrame::OnRemoveObjects(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr || list == nullptr)
        return 0;
    document->RemoveObjects(*list);
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(GetActiveView());
    return 1;
}

LRESULT CSevaChildFrame::OnMergeObjects(WPARAM wParam, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr || list == nullptr)
        return 0;
    const BOOL withoutGroup = wParam == kMergeWithoutGroup;
    document->MergeObjects(*list, withoutGroup);
    document->GetSelection() = *list;
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(withoutGroup ? nullptr : GetActiveView());
    return 1;
}

LRESULT CSevaChildFrame::OnUpdateObjects(WPARAM wParam, LPARAM lParam)
{
    auto* oldObjects = reinterpret_cast<const CObjectGroupList*>(wParam);
    auto* newObjects = reinterpret_cast<const CObjectGroupList*>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr || oldObjects == nullptr || newObjects == nullptr)
        return 0;
    const int answer = document->ReplaceObjects(*oldObjects, *newObjects);
    if (answer != 0)
    {
        document->GetSelection() = *newObjects;
        document->UpdateAllViews(nullptr);
    }
    return answer;
}

LRESULT CSevaChildFrame::OnSetSelection(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr || list == nullptr)
        return 0;
    document->GetSelection() = *list;
    // The main frame's position and size fields follow the new selection.
    if (CMDIFrameWnd* main = GetMDIFrame())
    {
        CObjectGroupList announced(*list);
        main->SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, reinterpret_cast<WPARAM>(&announced), 0);
    }
    document->UpdateAllViews(nullptr);
    return 1;
}
