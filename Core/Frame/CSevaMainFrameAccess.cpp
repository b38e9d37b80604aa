/*
 * Passes the editor commands' requests on to the current Seva main frame or to the screen document
 * the caller hands in. The class keeps no frame pointer or other state, so a request made while
 * another core's frame is the main window finds null: setters and actions then do nothing, and
 * queries answer FALSE or null. The document calls need no frame, except that the preview also
 * passes the current one along.
 */
#include "Frame/CSevaMainFrameAccess.h"

#include "Screens/CScreenDocBase.h"
#include "Frame/CSevaMainFrame.h"
#include "Screens/CPreviewScreenFrame.h"

void CSevaMainFrameAccess::GetViewOptions(EditorViewOptions& options)
{
    // Without a frame the options stay as the caller set them, so initialise them before the call.
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->GetViewOptions(options);
}

void CSevaMainFrameAccess::SetViewOptions(const EditorViewOptions& options)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->SetViewOptions(options);
}

BOOL CSevaMainFrameAccess::IsShowAllOverlayScreens()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    return frame != nullptr && frame->IsShowAllOverlayScreens();
}

void CSevaMainFrameAccess::SetShowAllOverlayScreens(BOOL show)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->SetShowAllOverlayScreens(show);
}

void CSevaMainFrameAccess::Redraw()
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->Redraw();
}

void CSevaMainFrameAccess::ShowPane(UINT paneCommand)
{
    // The number is cast unchecked and must be a Pane value: 32889 selects Output, 1 the
    // comparison pane.
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->ShowPane(static_cast<CSevaMainFrame::Pane>(paneCommand));
}

BOOL CSevaMainFrameAccess::GetCurrentScreenNumber(int32_t& number)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    // The && skips the frame call on null, leaving number unwritten; read it only after TRUE.
    return frame != nullptr && frame->GetCurrentScreenNumber(number);
}

void CSevaMainFrameAccess::ApplySettings(int reason)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->ApplySettings(reason);
}

void CSevaMainFrameAccess::FillViewLayout(ProjectFlagsSetting& settings)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->FillViewLayout(settings);
}

CScreenDocBase* CSevaMainFrameAccess::GetActiveScreenDocument()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    // The cast also gives null when the active document is not a CScreenDocBase.
    return frame != nullptr ? dynamic_cast<CScreenDocBase*>(frame->GetActiveScreenDocument()) : nullptr;
}

float CSevaMainFrameAccess::GetZoom(CScreenDocBase& document)
{
    return document.GetZoom();
}

int32_t CSevaMainFrameAccess::GetScreenNumber(CScreenDocBase& document)
{
    return document.GetScreenNumber();
}

int CSevaMainFrameAccess::GetSelectionState(CScreenDocBase& document)
{
    return document.GetSelectionState();
}

void CSevaMainFrameAccess::UpdateViews(CScreenDocBase& document)
{
    // A null sender excludes no view, so the one that caused the change is updated too.
    document.UpdateAllViews(nullptr);
}

void CSevaMainFrameAccess::ShowPreview(CScreenDocBase& document, const CString& title)
{
    CPreviewScreenFrame::Open(CSevaMainFrame::Current(), document, title);
}
