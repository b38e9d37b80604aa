// The screen-object cache requests of the Seva workspace, served by its preview document; without a
// preview document (no project started) each answers 0.
#include "CSevaWorkspace.h"

#include "MessageParam.h"
#include "Screens/GridFrameSuspension.h"
#include "Records/Screens/ScreenFileRequest.h"

LRESULT CSevaWorkspace::OnLoadScreenObjects(WPARAM wParam, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (preview == nullptr || record == nullptr)
        return 0;
    return preview->LoadScreen(static_cast<char>(wParam), *record, TRUE);
}

LRESULT CSevaWorkspace::OnReleaseScreenObjects(WPARAM, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (preview == nullptr || record == nullptr)
        return 0;
    return preview->ReleaseScreen(record->m_OwnerKey);
}

// The screens of a project conversion are stored with the version serializer's letter into the
// conversion's working folder, which the project manager deletes whole when a screen fails: those go
// in place. The same letter outside a conversion (a library screen of an older format converted on
// import) names a file of the user's own, which the ordinary save replaces safely.
LRESULT CSevaWorkspace::OnPreviewScreenRequest(WPARAM wParam, LPARAM lParam)
{
    constexpr WPARAM kVersionSerializerLetter = 'V';
    CPreviewScreenDoc* preview = GetPreviewDocument();
    auto* record = ParamAs<ScreenObjectRecord>(lParam);
    if (preview == nullptr || record == nullptr)
        return 0;
    const BOOL converted = m_convertingProject && wParam == kVersionSerializerLetter;
    return preview->SaveScreen(*record, converted);
}

LRESULT CSevaWorkspace::OnGetScreenObjects(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ScreenObjectRecord>(lParam);
    if (record == nullptr)
        return 0;
    return CScreenDocBase::CopyCachedList(record->m_OwnerKey, record->m_Objects);
}

// Moved objects must land where they were, so the grid's snapping is off during the move.
LRESULT CSevaWorkspace::OnMoveScreenObjects(WPARAM wParam, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    if (preview == nullptr)
        return 0;
    GridFrameSuspension suspension;
    return preview->MoveScreenObjects(ParamAs<ScreenObjectRecord>(static_cast<LPARAM>(wParam)),
                                      ParamAs<ScreenObjectRecord>(lParam));
}

LRESULT CSevaWorkspace::OnPreviewFrameRequest(WPARAM wParam, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    if (preview == nullptr)
        return 0;
    return preview->NotifyScreenRect(ParamAs<ScreenFileRequest>(static_cast<LPARAM>(wParam)),
                                     ParamAs<int32_t>(lParam));
}

LRESULT CSevaWorkspace::OnDeleteScreenObjects(WPARAM, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (preview == nullptr || record == nullptr)
        return 0;
    return preview->DeleteScreenObjects(*record);
}

LRESULT CSevaWorkspace::OnRenderScreenObjects(WPARAM wParam, LPARAM lParam)
{
    CPreviewScreenDoc* preview = GetPreviewDocument();
    auto* record = ParamAs<ScreenObjectRecord>(lParam);
    if (preview == nullptr || record == nullptr)
        return 0;
    return preview->RenderScreenObjects(wParam, *record);
}
