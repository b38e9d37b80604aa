// The frame requests that other components send a screen's frame about its record, its saving, its
// zoom and its objects' states, and those it passes to its active view.
#include "Screens/CSevaChildFrame.h"

#include "MessageParam.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "Screens/CDocumentEx.h"
#include "Screens/CSevaScreenView.h"

namespace
{
constexpr LPARAM kZoomChangedHint = -1;

CDocumentEx* DocumentOfView(HWND window)
{
    auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(window));
    return view != nullptr ? dynamic_cast<CDocumentEx*>(view->GetDocument()) : nullptr;
}
} // namespace

LRESULT CSevaChildFrame::OnBindScreenRecord(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    CSevaScreenView* view = ActiveScreenView();
    if (record == nullptr || view == nullptr)
        return 0;
    view->BindScreenRecord(wParam != 0 ? TRUE : FALSE, *record);
    return 1;
}

LRESULT CSevaChildFrame::OnSaveScreen(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (record == nullptr)
        return 0;
    CDocumentEx* document = DocumentOfView(reinterpret_cast<HWND>(static_cast<uintptr_t>(record->m_Window2)));
    return document != nullptr ? document->SaveIfModified(*record) : 0;
}

LRESULT CSevaChildFrame::OnNotifyScreenRect(WPARAM wParam, LPARAM lParam)
{
    CDocumentEx* document = ActiveScreenDocEx();
    return document != nullptr ? document->NotifyScreenRect(wParam, ParamAs<ScreenObjectStatistics>(lParam))
                               : 0;
}

LRESULT CSevaChildFrame::OnFrameClose(WPARAM wParam, LPARAM)
{
    // The pane views leave first either way: a document they still showed would outlive its frame.
    DetachPaneViews();
    if (wParam == kCloseWithoutQuestion)
        CChildFrame::OnClose();
    else
        DestroyWindow();
    return 1;
}

LRESULT CSevaChildFrame::OnSetViewMouseMode(WPARAM, LPARAM lParam)
{
    CSevaScreenView* view = ActiveScreenView();
    if (view == nullptr)
        return 0;
    view->SetMouseMode(static_cast<int>(lParam));
    return 1;
}

LRESULT CSevaChildFrame::OnInvalidateFrame(WPARAM, LPARAM)
{
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 1;
}

LRESULT CSevaChildFrame::OnSetZoom(WPARAM, LPARAM lParam)
{
    const auto* zoom = ParamAs<float>(lParam);
    CDocumentEx* document = ActiveScreenDocEx();
    if (zoom == nullptr || document == nullptr)
        return 0;
    document->SetZoom(*zoom);
    document->UpdateAllViews(nullptr, kZoomChangedHint);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 1;
}

LRESULT CSevaChildFrame::OnRegisterAddresses(WPARAM, LPARAM lParam)
{
    CScreenDocBase* document = ActiveScreenDocument();
    if (document == nullptr)
        return 0;
    const auto* record = ParamAs<ScreenObjectRecord>(lParam);
    return document->RegisterAddresses(record != nullptr ? *record : document->GetScreenRecord());
}

LRESULT CSevaChildFrame::OnStoreObjectState(WPARAM wParam, LPARAM lParam)
{
    const auto* state = ParamAs<ObjectStateRecord>(lParam);
    CScreenDocBase* document = ActiveScreenDocument();
    if (state == nullptr || document == nullptr)
        return 0;
    return document->StoreObjectState(static_cast<uint32_t>(wParam), *state);
}

LRESULT CSevaChildFrame::OnRemoveObjectState(WPARAM wParam, LPARAM)
{
    CScreenDocBase* document = ActiveScreenDocument();
    return document != nullptr ? document->RemoveObjectState(static_cast<uint32_t>(wParam)) : 0;
}

LRESULT CSevaChildFrame::OnApplyObjectRecord(WPARAM wParam, LPARAM lParam)
{
    CSevaScreenView* view = ActiveScreenView();
    return view != nullptr ? view->ApplyObjectRecord(reinterpret_cast<CObjectGroupItem*>(wParam),
                                                     ParamAs<FigureRecord>(lParam))
                           : 0;
}

LRESULT CSevaChildFrame::OnRemoveObjectOfList(WPARAM wParam, LPARAM lParam)
{
    CSevaScreenView* view = ActiveScreenView();
    return view != nullptr
               ? view->RemoveObjectOfList(static_cast<int>(wParam), ParamAs<CObjectGroupList>(lParam))
               : 0;
}

LRESULT CSevaChildFrame::OnPushUndoEntry(WPARAM wParam, LPARAM lParam)
{
    const auto* record = ParamAs<ScreenObjectRecord>(lParam);
    CSevaScreenView* view = ActiveScreenView();
    if (record == nullptr || view == nullptr)
        return 0;
    ScreenObjectRecord copy(*record); // the undo entry keeps the sender's record unchanged
    return view->PushUndo(static_cast<uint32_t>(wParam), copy);
}
