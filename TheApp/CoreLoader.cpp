#include "CoreLoader.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "ComponentSlotTable.h"
#include "CoreLibraries.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "MessageBox.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

namespace
{
const int kNoProjectModel = 999;
static_assert(sizeof(WINDOWPLACEMENT) == 44, "the stored placement is the 44-byte system structure");
const char kPlacementSection[] = "APPLICATION_STATE";
const char kPlacementKey[] = "Show";

// Dropped files reach the frame as WM_DROPFILES: its accept-files style, all that the shell's
// DragAcceptFiles sets, set here so that the start does not load the shell library for it.
void AcceptDroppedFiles(CWnd& frame)
{
    frame.ModifyStyleEx(0, WS_EX_ACCEPTFILES);
}

HICON LoadIconOfGroup(UINT iconId, int size)
{
    LPCSTR name = MAKEINTRESOURCEA(iconId);
    HINSTANCE module = AfxFindResourceHandle(name, reinterpret_cast<LPCSTR>(RT_GROUP_ICON));
    return static_cast<HICON>(::LoadImageA(module, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
} // namespace

CoreLoader::CoreLoader(CWinApp& app, ComponentSlotTable& slots) : m_app(app), m_slots(slots) {}

CoreLoader::~CoreLoader() = default;

CString CoreLoader::LibraryOfModel(int modelCode)
{
    return CoreLibraryOfModel(modelCode);
}

int CoreLoader::LoadCore(int modelCode, BOOL forced)
{
    if (!forced && modelCode == kNoProjectModel && m_currentModel == kNoProjectModel)
        return 1;

    HMODULE previous = m_coreLibrary;
    HWND previousCoreWindow = GetSlotWindow(SLOT_CORE);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(modelCode), 0);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, static_cast<WPARAM>(modelCode), 0);

    CString library = LibraryOfModel(modelCode);
    HMODULE loaded = library.IsEmpty() ? nullptr : AfxLoadLibrary(MainProgramFolder() + library);
    if (loaded == nullptr)
        return 0;

    m_coreLibrary = loaded;
    // A new library that put no window of its own into slot 0 is no core: asking slot 0 for a frame
    // would ask the previous core, whose library goes next. The same library loaded again keeps its
    // window.
    HWND coreWindow = GetSlotWindow(SLOT_CORE);
    bool noCoreWindow = coreWindow == nullptr || (coreWindow == previousCoreWindow && loaded != previous);
    if (noCoreWindow || !CreateMainFrame())
    {
        RestorePreviousCore(loaded, previous, previousCoreWindow);
        return 0;
    }
    if (previous != nullptr)
        AfxFreeLibrary(previous);
    return 1;
}

// A core that gave no frame goes again; the previous one answers slot 0 as before.
void CoreLoader::RestorePreviousCore(HMODULE loaded, HMODULE previous, HWND previousCoreWindow)
{
    m_coreLibrary = previous;
    AfxFreeLibrary(loaded);
    if (previousCoreWindow != nullptr && ::IsWindow(previousCoreWindow))
        m_slots.RegisterSlot(SLOT_CORE, previousCoreWindow);
}

void CoreLoader::FreeCore()
{
    if (m_coreLibrary != nullptr)
        AfxFreeLibrary(m_coreLibrary);
    m_coreLibrary = nullptr;
}

int CoreLoader::CreateMainFrame()
{
    MainFrameInfo info;
    if (SendToSlot(SLOT_CORE, WM_CORE_CREATE_MAIN_FRAME, 0, reinterpret_cast<LPARAM>(&info)) == 0 ||
        info.m_Frame == nullptr)
        return 0;
    CFrameWnd* frame = info.m_Frame;
    if (info.m_FrameResourceId == 0 || !LoadFrameWindow(frame, info.m_FrameResourceId, info.m_IconId))
    {
        // The object was made by the core, which is still loaded: it goes before its library.
        if (frame->GetSafeHwnd() == nullptr)
            delete frame;
        return 0;
    }

    // Before the frame shows, so that a file dropped on it from its first show on reaches it.
    AcceptDroppedFiles(*frame);
    CWnd* previousFrame = m_app.m_pMainWnd;
    int previousShow = ShowStateOf(previousFrame);
    m_app.m_pMainWnd = frame;
    if (m_busyCount == 0)
        frame->UpdateWindow();
    RetireFrame(previousFrame);
    ApplyStoredPlacement(frame);
    // A frame made in place of a shown one is shown as it was, unless a stored placement showed it;
    // otherwise the program would go on without a visible window.
    if (previousShow != SW_HIDE && !frame->IsWindowVisible())
        frame->ShowWindow(previousShow);
    return 1;
}

BOOL CoreLoader::LoadFrameWindow(CFrameWnd* frame, UINT frameId, UINT iconId)
{
    if (!frame->LoadFrame(frameId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
    {
        AfxMessageBox("Failed to load frame.", MB_OK);
        return FALSE;
    }
    CString title;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_APP_TITLE, 0, reinterpret_cast<LPARAM>(&title));
    frame->SetWindowText(title);
    frame->SetIcon(LoadIconOfGroup(iconId, GetSystemMetrics(SM_CXICON)), TRUE);
    frame->SetIcon(LoadIconOfGroup(iconId, GetSystemMetrics(SM_CXSMICON)), FALSE);
    return TRUE;
}

// How a shown frame is shown (maximised or not); SW_HIDE for none or a hidden one.
int CoreLoader::ShowStateOf(CWnd* frame)
{
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible())
        return SW_HIDE;
    return ::IsZoomed(frame->GetSafeHwnd()) ? SW_SHOWMAXIMIZED : SW_SHOW;
}

// The previous frame closes and destroys itself before its library may go.
void CoreLoader::RetireFrame(CWnd* previousFrame)
{
    if (previousFrame == nullptr || previousFrame->GetSafeHwnd() == nullptr)
        return;
    previousFrame->ShowWindow(SW_HIDE);
    previousFrame->SendMessage(WM_CLOSE);
}

void CoreLoader::ShowFirstFrame(const CString& settingsFile, BOOL launched, int& showCommand)
{
    ReadStoredPlacement(settingsFile);
    CWnd* frame = m_app.m_pMainWnd;
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr)
        return;
    if (launched)
        frame->ShowWindow(showCommand);
    else if (m_placement.showCmd != 0)
        ::SetWindowPlacement(frame->GetSafeHwnd(), &m_placement);
    else
    {
        showCommand = SW_SHOWMAXIMIZED;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
    }
    frame->UpdateWindow();
}

void CoreLoader::ReadStoredPlacement(const CString& settingsFile)
{
    WINDOWPLACEMENT placement = {};
    if (!GetPrivateProfileStructA(kPlacementSection, kPlacementKey, &placement, sizeof placement,
                                  settingsFile))
        placement = WINDOWPLACEMENT{};
    m_placement = placement;
}

// A stored placement moves the new frame; without one it keeps the place of its creation.
void CoreLoader::ApplyStoredPlacement(CFrameWnd* frame)
{
    CString configFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&configFolder));
    ReadStoredPlacement(configFolder + "VQ.INI");
    if (m_placement.length == sizeof m_placement)
        frame->SetWindowPlacement(&m_placement);
}
