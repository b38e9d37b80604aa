// The object-list edits that other components make on a screen frame's active document.
#include "Screens/CSevaChildFrame.h"

#include "CMDIFrameWnd.h"
#include "CView.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Screens/CScreenDocBase.h"

namespace
{
constexpr WPARAM kMergeWithoutGroup = 1;
}

CScreenDocBase* CSevaChildFrame::ListHoldingDocument() const
{
    CScreenDocBase* document = ActiveScreenDocument();
    return document != nullptr && document->GetObjectList() != nullptr ? document : nullptr;
}

LRESULT CSevaChildFrame::OnGetSelection(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    CScreenDocBase* document = ListHoldingDocument();
    if (document == nullptr || list == nullptr)
        return 0;
    *list = document->GetSelection();
    return 1;
}

LRESULT CSevaChildFrame::OnRemoveObjects(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CObjectGroupList*>(lParam);
    CScreenDocBase* document = ListHoldingDocument();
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
    CScreenDocBase* document = ListHoldingDocument();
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
    CScreenDocBase* document = ListHoldingDocument();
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
    CScreenDocBase* document = ListHoldingDocument();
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
