/*
 * Turns window messages into calls on one CGridFrameManager and fetches from the project database
 * what that manager needs. Initialize has to succeed first: it registers the window, loads the
 * frame catalogue and then creates the manager, which the handlers use without testing it.
 * Settings travel from the database through a GridFrameSettings record into the manager's Apply,
 * and the pitch request takes the same path again. Results go back through the pointer in lParam,
 * while the LRESULT mostly says whether the request was carried out.
 */
#include "CGridFrameWnd.h"

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CGridFrameWnd, CComponentWnd)
    ON_MESSAGE(WM_GRID_SNAP_POINT, OnSnapPoint)
    ON_MESSAGE(WM_GRID_DRAW_FRAME, OnDrawFrame)
    ON_MESSAGE(WM_GRID_IS_FRAME_SHOWN, OnIsFrameShown)
    ON_MESSAGE(WM_GRID_DRAW_GRID, OnDrawGrid)
    ON_MESSAGE(WM_GRID_SWAP_VIEW_OPTIONS, OnSwapViewOptions)
    ON_MESSAGE(WM_GRID_TOGGLE_FRAME, OnToggleFrame)
    ON_MESSAGE(WM_GRID_SUSPEND_SNAP, OnSuspendSnap)
    ON_MESSAGE(WM_GRID_RESUME_SNAP, OnResumeSnap)
    ON_MESSAGE(WM_GRID_IS_SNAP_SUSPENDED, OnIsSnapSuspended)
    ON_MESSAGE(WM_GRID_IS_SNAP_ON, OnIsSnapOn)
    ON_MESSAGE(WM_GRID_TOGGLE_SNAP, OnToggleSnap)
    ON_MESSAGE(WM_GRID_LOAD_SETTINGS, OnLoadSettings)
    ON_MESSAGE(WM_GRID_STORE_SETTINGS, OnStoreSettings)
    ON_MESSAGE(WM_GRID_READ_SETTINGS, OnReadSettings)
    ON_MESSAGE(WM_GRID_APPLY_SETTINGS, OnApplySettings)
    ON_MESSAGE(WM_GRID_GET_PITCH, OnGetPitch)
    ON_MESSAGE(WM_GRID_GET_UNIT_SIZE, OnGetUnitSize)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The callers pass the address of a local and read it right after the call, so the request must be
// finished by the time SendToSlot returns.
LRESULT AskDatabase(UINT message, void* lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, message, 0, reinterpret_cast<LPARAM>(lParam));
}

// The return value says that the flag was delivered, not what it is: a hidden frame gives *flag =
// 0 and the answer 1.
LRESULT WriteFlag(LPARAM lParam, int32_t value)
{
    auto* flag = ParamAs<int32_t>(lParam);
    if (flag == nullptr)
        return 0;
    *flag = value;
    return 1;
}
} // namespace

int CGridFrameWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr || !Create(SLOT_GRID_FRAME))
        return 0;
    if (m_catalog == nullptr && LoadFrameDefinitions() != 1)
    {
        // Create has already succeeded here, so a failed start has to take the registration back
        // before it answers 0.
        Unregister();
        return 0;
    }
    StartManager();
    return 1;
}

// A complete load answers 1 whatever the database returned. Otherwise the database's own answer is
// passed on, so an empty path together with the answer 1 still lets Initialize go on, with an
// empty catalogue.
LRESULT CGridFrameWnd::LoadFrameDefinitions()
{
    CString path;
    LRESULT result = AskDatabase(WM_PDB_GET_FRAME_DEFINITION_FILE, &path);
    // Made before the path is tested, because StartManager calls m_catalog->FindType even when no
    // file was named.
    m_catalog = std::make_unique<CFrameCatalog>();
    if (path.IsEmpty())
        return result;
    if (m_catalog->Load(path))
        return 1;
    // A file that cannot be read completely leaves no frame rather than part of one.
    m_catalog->Clear();
    return result;
}

void CGridFrameWnd::StartManager()
{
    m_manager = std::make_unique<CGridFrameManager>(m_series);
    if (CFrameType* type = m_catalog->FindType(1))
        m_manager->m_CurrentFrame = type->FindFrame(1);
    // A frameModelCode of 0 leaves the frame's visibility alone. With any other code the frame
    // stays visible only for that model; if the database writes nothing, model remains 0, differs
    // from the code and hides the frame.
    if (m_series.frameModelCode != 0)
    {
        int32_t model = 0;
        AskDatabase(WM_PDB_GET_MODEL, &model);
        if (model != m_series.frameModelCode)
            m_manager->m_FrameShown = 0;
    }
    GridFrameSettings settings;
    LoadProjectSettings(settings);
    m_manager->Apply(settings, false);
    // Start-up also copies the snap switch from the record itself, which the load and store
    // handlers do not do.
    m_manager->m_SnapOn = settings.m_SnapOn;
}

// The project database fills the record with the project's grid settings; a project that has none
// stored (a new one) keeps the manager's own, which start with the dots, not the record's solid lines:
// the grid is drawn over the screen's objects, and its lines hid every edge placed on them.
void CGridFrameWnd::LoadProjectSettings(GridFrameSettings& settings)
{
    // Reading the manager first supplies the fallback values. In the opposite order the manager's
    // values would overwrite those the database had just filled in.
    m_manager->Read(settings);
    AskDatabase(WM_PDB_LOAD_GRID_SETTINGS, &settings);
}

LRESULT CGridFrameWnd::OnSnapPoint(WPARAM wParam, LPARAM lParam)
{
    auto* point = ParamAs<POINT>(lParam);
    if (point == nullptr)
        return 0;
    m_manager->SnapPoint(*point, static_cast<int>(wParam));
    return 1;
}

// wParam carries a CDC pointer, so the sender must be in the same process and keep the object
// alive during the call. lParam must point to two consecutive int32_t, since size[1] is read as
// well.
LRESULT CGridFrameWnd::OnDrawFrame(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    auto* size = ParamAs<int32_t>(lParam);
    if (dc == nullptr || size == nullptr)
        return 0;
    m_manager->DrawFrame(*dc, size[0], size[1]);
    return 1;
}

LRESULT CGridFrameWnd::OnIsFrameShown(WPARAM, LPARAM lParam)
{
    return WriteFlag(lParam, m_manager->m_FrameShown);
}

LRESULT CGridFrameWnd::OnDrawGrid(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    auto* size = ParamAs<int32_t>(lParam);
    if (dc == nullptr || size == nullptr)
        return 0;
    // Any result of DrawGrid other than 1 becomes 0, so the sender cannot tell it from a null
    // argument.
    return m_manager->DrawGrid(*dc, size[0], size[1]) == 1 ? 1 : 0;
}

LRESULT CGridFrameWnd::OnSwapViewOptions(WPARAM, LPARAM lParam)
{
    auto* options = ParamAs<EditorViewOptions>(lParam);
    if (options == nullptr)
        return 0;
    // The sender's record comes back holding the previous options, so sending the same record
    // again restores them. With zoom 1.0 held and 2.0 sent, the manager draws at 2.0 and the
    // record returns with 1.0.
    std::swap(m_viewOptions, *options);
    m_manager->m_Zoom = m_viewOptions.m_Zoom;
    return 1;
}

LRESULT CGridFrameWnd::OnToggleFrame(WPARAM, LPARAM)
{
    m_manager->m_FrameShown = m_manager->m_FrameShown != 0 ? 0 : 1;
    return 1;
}

LRESULT CGridFrameWnd::OnSuspendSnap(WPARAM, LPARAM)
{
    m_manager->m_SnapSuspended = 1;
    m_manager->m_SnapOn = 0;
    return 1;
}

// The state before the suspension is not remembered: snapping is on afterwards even if it was off
// when OnSuspendSnap came.
LRESULT CGridFrameWnd::OnResumeSnap(WPARAM, LPARAM)
{
    m_manager->m_SnapSuspended = 0;
    m_manager->m_SnapOn = 1;
    return 1;
}

LRESULT CGridFrameWnd::OnIsSnapSuspended(WPARAM, LPARAM lParam)
{
    return WriteFlag(lParam, m_manager->m_SnapSuspended);
}

LRESULT CGridFrameWnd::OnIsSnapOn(WPARAM, LPARAM lParam)
{
    return WriteFlag(lParam, m_manager->m_SnapOn);
}

LRESULT CGridFrameWnd::OnToggleSnap(WPARAM, LPARAM)
{
    m_manager->m_SnapOn = m_manager->m_SnapOn != 0 ? 0 : 1;
    return 1;
}

LRESULT CGridFrameWnd::OnLoadSettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<GridFrameSettings>(lParam);
    if (settings == nullptr)
        return 0;
    LoadProjectSettings(*settings);
    m_manager->Apply(*settings, false);
    return 1;
}

LRESULT CGridFrameWnd::OnStoreSettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<GridFrameSettings>(lParam);
    if (settings == nullptr)
        return 0;
    // The database gets a copy, so whatever it does to that record, Apply still works on the
    // values the sender passed. The database's answer is not looked at.
    GridFrameSettings copy(*settings);
    AskDatabase(WM_PDB_STORE_GRID_SETTINGS, &copy);
    m_manager->Apply(*settings, false);
    return 1;
}

LRESULT CGridFrameWnd::OnReadSettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<GridFrameSettings>(lParam);
    if (settings == nullptr)
        return 0;
    m_manager->Read(*settings);
    return 1;
}

LRESULT CGridFrameWnd::OnApplySettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<GridFrameSettings>(lParam);
    if (settings == nullptr)
        return 0;
    // Only this request passes true to Apply; start-up, load, store and the pitch request pass
    // false.
    m_manager->Apply(*settings, true);
    return 1;
}

// The request also has an effect on the manager: the project's settings are loaded and applied
// even when wParam is another selector and the answer is 0. Therefore a null pointer is refused at
// once only for GRID_PITCH_SELECTOR, the one case that writes through it.
LRESULT CGridFrameWnd::OnGetPitch(WPARAM wParam, LPARAM lParam)
{
    auto* pitch = ParamAs<int32_t>(lParam);
    if (wParam == GRID_PITCH_SELECTOR && pitch == nullptr)
        return 0;
    // The pitch of the project's record, taken as the settings' load takes it: a fresh record applied
    // whole gave a new project, which has none stored, the record's solid lines at the first arrow key.
    GridFrameSettings settings;
    LoadProjectSettings(settings);
    m_manager->Apply(settings, false);
    if (wParam != GRID_PITCH_SELECTOR)
        return 0;
    pitch[0] = settings.m_PitchX;
    pitch[1] = settings.m_PitchY;
    return 1;
}

// The answer is 0 even when the size was written, so the sender must look at its own buffer. A
// series without unitSizeByColumn passes -1 in place of the column.
LRESULT CGridFrameWnd::OnGetUnitSize(WPARAM wParam, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    if (size != nullptr)
        m_manager->GetUnitSize(size, m_series.unitSizeByColumn ? static_cast<int32_t>(wParam) : -1);
    return 0;
}
