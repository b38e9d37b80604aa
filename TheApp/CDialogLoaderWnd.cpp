#include "CDialogLoaderWnd.h"

#include "ActiveChildFocus.h"
#include "OpenDialogs.h"

#include "CArray.h"
#include "CIniFile.h"
#include "CWinApp.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "Module.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ProgramFolder.h"
#include "SlotTable.h"
#include "UiResources.h"

#include <cstdint>

namespace
{
// Where each model's libraries live, relative to the program folder. Model 6 has a row of its own with
// nothing in it, as a code without a row.
struct ModelLibraries
{
    int model;
    LPCSTR folderPrefix;
    LPCSTR dialogLibrary;
};

// clang-format off
const ModelLibraries kModelLibraries[] = {
    {  2, "Wexo\\",    "Wexo\\WexoDlg.dll"},
    {  3, "Pino\\",    "Pino\\PinoDlg.dll"},
    {  6, "",          ""},
    { 13, "Brax\\",    "Brax\\BraxDlg.dll"},
    { 14, "Brax\\",    "Brax\\BraxDlg.dll"},
    { 15, "Cimo\\",    "Cimo\\CimoDlg.dll"},
    { 16, "Cimo\\",    "Cimo\\CimoDlg.dll"},
    { 19, "Mivo\\",    "Mivo\\MivoDlg.dll"},
    { 21, "Lobi\\",    "Lobi\\LobiDlg.dll"},
    { 23, "Tavo\\",    "Tavo\\TavoDlg.dll"},
    { 36, "Rask\\",    "Rask\\RaskDlg.dll"},
    { 38, "Rask\\",    "Rask\\RaskDlg.dll"},
    { 40, "Rask\\",    "Rask\\RaskDlg.dll"},
    { 42, "Rask\\",    "Rask\\RaskDlg.dll"},
    { 48, "Seva\\",    "Seva\\SevaDlg.dll"},
    { 52, "Seva\\",    "Seva\\SevaDlg.dll"},
    { 54, "Seva\\",    "Seva\\SevaDlg.dll"},
    {999, "PLUGINS\\", "PLUGINS\\QenDlg.dll"},
};

// Dialog codes that the model-independent library serves whatever the project's model.
const int kModelIndependentCodes[] = {9,  10, 29, 34, 35, 36,  37,  38,  54,  64,  67, 68,
                                      69, 95, 96, 97, 116, 117, 118, 119, 120, 140};

// Models whose libraries stay loaded when freed one by one.
const int kKeptWhenFreedAlone[] = {36, 38, 40, 42, 48, 52, 54};
// clang-format on

// A module pinned by the system answers every free with success; this bounds the unloading loop.
constexpr int kMaxUnloadTries = 256;

const char kLoadFailedText[] = "Failed to load resource component...";

// While dialogs are asked to end, the ones still open are asked again at this pace.
constexpr UINT_PTR kEndDialogsTimer = 1;
constexpr UINT kEndDialogsPeriod = 200;

template <size_t N> bool Contains(const int (&values)[N], int value)
{
    for (int candidate : values)
    {
        if (candidate == value)
            return true;
    }
    return false;
}

template <class T> bool Contains(const CArray<T, T>& values, T value)
{
    for (int index = 0; index < values.GetSize(); ++index)
    {
        if (values[index] == value)
            return true;
    }
    return false;
}

const ModelLibraries* FindModel(int model)
{
    for (const ModelLibraries& row : kModelLibraries)
    {
        if (row.model == model)
            return &row;
    }
    return nullptr;
}

LPCSTR FolderPrefix(int model)
{
    const ModelLibraries* row = FindModel(model);
    return row ? row->folderPrefix : "";
}

LPCSTR DialogLibraryPath(int model)
{
    const ModelLibraries* row = FindModel(model);
    return row ? row->dialogLibrary : "";
}

// A series library is every dialog library but the model-independent one.
bool HasSeriesLibrary(int model)
{
    return model != MODEL_NONE && *DialogLibraryPath(model) != '\0';
}

// Loaded by the full path below the program folder: by a relative path the system's library search
// would go on to the current folder and PATH where the installation lacks the file, and a library
// planted there would run inside the program.
HINSTANCE LoadFromProgramFolder(const CString& relativePath)
{
    const CString folder = MainProgramFolder();
    if (folder.IsEmpty() || relativePath.IsEmpty())
        return nullptr;
    return AfxLoadLibrary(folder + relativePath);
}
} // namespace

CDialogLoaderWnd::CDialogLoaderWnd()
{
    m_dialogLibraries.InitHashTable(17);
    m_resourceLibraries.InitHashTable(17);
}

CDialogLoaderWnd::~CDialogLoaderWnd()
{
    Unregister();
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialogLoaderWnd, CComponentWnd)
    ON_MESSAGE(WM_DLGLOADER_RUN_DIALOG, OnRunDialog)
    ON_MESSAGE(WM_DLGLOADER_LOAD_MODEL, OnLoadModel)
    ON_MESSAGE(WM_DLGLOADER_GET_LIBRARY, OnGetLibrary)
    ON_MESSAGE(WM_DLGLOADER_FREE_LIBRARIES, OnFreeLibraries)
    ON_MESSAGE(WM_DLGLOADER_SET_NOTIFY_WINDOW, OnSetNotifyWindow)
    ON_MESSAGE(WM_DLGLOADER_NOTIFY_WINDOWS, OnNotifyWindows)
    ON_MESSAGE(WM_DLGLOADER_POST_AFTER_DIALOGS, OnPostAfterDialogs)
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

int CDialogLoaderWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    if (Create(SLOT_DIALOG_LOADER))
        SelectModel(MODEL_NONE);
    LoadKitResourceLibrary();
    return TRUE;
}

LRESULT CDialogLoaderWnd::Unregister()
{
    FreeLibraries(0, TRUE);
    return TRUE;
}

int CDialogLoaderWnd::CallCreateVQDlg(int code, void* record)
{
    if (m_currentResourceLibrary == nullptr || m_currentDialogLibrary == nullptr)
        return 0;
    CreateVQDlgFunction createDialog =
        reinterpret_cast<CreateVQDlgFunction>(::GetProcAddress(m_currentDialogLibrary, "CreateVQDlg"));
    if (createDialog == nullptr)
        return 0;
    return createDialog(code, record);
}

// --- requests

LRESULT CDialogLoaderWnd::OnRunDialog(WPARAM wParam, LPARAM lParam)
{
    const int code = static_cast<int>(wParam);
    const int model = Contains(kModelIndependentCodes, code) ? MODEL_NONE : CurrentProjectModel();
    int result = 0;
    ++m_runningDialogs;
    if (SelectModel(model))
        result = CallCreateVQDlg(code, reinterpret_cast<void*>(lParam));
    --m_runningDialogs;

    // A model-independent dialog opened inside a series dialog: the series pair is current again
    // before the outer dialog goes on.
    const int projectModel = CurrentProjectModel();
    if (projectModel != model && !SelectModel(projectModel))
        AfxMessageBox(kLoadFailedText, MB_OK | MB_ICONERROR);

    RestoreFocusToActiveChild(AfxGetMainWnd());
    if (m_runningDialogs == 0)
        PostWaitingMessages();
    return result;
}

BOOL CDialogLoaderWnd::PostAfterDialogs(const MSG& message)
{
    if (m_runningDialogs == 0)
        return FALSE;
    m_waitingMessages.push_back(message);
    OpenDialogs::CancelAll();
    if (GetSafeHwnd() != nullptr)
        SetTimer(kEndDialogsTimer, kEndDialogsPeriod, nullptr);
    return TRUE;
}

LRESULT CDialogLoaderWnd::OnPostAfterDialogs(WPARAM, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    return message != nullptr && PostAfterDialogs(*message) ? 1 : 0;
}

void CDialogLoaderWnd::OnTimer(UINT_PTR timer)
{
    if (timer != kEndDialogsTimer)
        return;
    if (m_runningDialogs > 0 && !m_waitingMessages.empty())
        OpenDialogs::CancelAll();
    else
        KillTimer(kEndDialogsTimer);
}

void CDialogLoaderWnd::PostWaitingMessages()
{
    std::vector<MSG> waiting;
    waiting.swap(m_waitingMessages);
    if (GetSafeHwnd() != nullptr)
        KillTimer(kEndDialogsTimer);
    for (const MSG& message : waiting)
    {
        if (::IsWindow(message.hwnd))
            ::PostMessageA(message.hwnd, message.message, message.wParam, message.lParam);
    }
}

LRESULT CDialogLoaderWnd::OnLoadModel(WPARAM wParam, LPARAM)
{
    const int model = static_cast<int>(wParam);
    BOOL result = FALSE;
    HINSTANCE library = nullptr;
    CString path;
    if (m_resourceLibraries.Lookup(model, library))
        result = TRUE;
    else if (ReadResourceLibraryPath(model, "DLG_RES_DLL", path))
        result = (library = LoadFromProgramFolder(path)) != nullptr;
    if (result)
        AfxSetResourceHandle(library);

    if (m_kitResourceLibrary == nullptr)
        return LoadKitResourceLibrary();
    return result;
}

LRESULT CDialogLoaderWnd::OnGetLibrary(WPARAM wParam, LPARAM)
{
    SelectModel(static_cast<int>(wParam));
    return reinterpret_cast<LRESULT>(m_currentResourceLibrary);
}

LRESULT CDialogLoaderWnd::OnFreeLibraries(WPARAM wParam, LPARAM lParam)
{
    FreeLibraries(static_cast<int>(wParam), lParam != 0);
    return TRUE;
}

LRESULT CDialogLoaderWnd::OnSetNotifyWindow(WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(lParam);
    if (wParam == DLGLOADER_FIRST_NOTIFY_WINDOW)
        m_firstNotifyWindow = window;
    else if (wParam == DLGLOADER_SECOND_NOTIFY_WINDOW)
        m_secondNotifyWindow = window;
    return TRUE;
}

LRESULT CDialogLoaderWnd::OnNotifyWindows(WPARAM, LPARAM lParam)
{
    if (m_firstNotifyWindow != nullptr)
        ::SendMessageA(m_firstNotifyWindow, WM_DLGLOADER_NOTIFY, 0, lParam);
    if (m_secondNotifyWindow != nullptr)
        ::SendMessageA(m_secondNotifyWindow, WM_DLGLOADER_NOTIFY, 0, lParam);
    return TRUE;
}

// --- selecting and loading

BOOL CDialogLoaderWnd::SelectModel(int model)
{
    HINSTANCE resource = nullptr;
    // Another series was loaded since this model's pair: both are loaded again, so the series
    // library starts afresh.
    if (m_resourceLibraries.Lookup(model, resource) && HasSeriesLibrary(model) &&
        m_lastSeriesLibraryPath.CompareNoCase(DialogLibraryPath(model)) != 0)
    {
        m_resourceLibraries.RemoveKey(model);
        ForgetCurrent(resource);
        AfxFreeLibrary(resource);
    }

    const BOOL selected =
        m_resourceLibraries.Lookup(model, resource) ? SelectLoadedModel(model) : LoadModelLibraries(model);
    if (selected)
    {
        AfxSetResourceHandle(m_currentResourceLibrary);
    }
    else
    {
        m_currentResourceLibrary = nullptr;
        m_currentDialogLibrary = nullptr;
    }
    return selected;
}

BOOL CDialogLoaderWnd::SelectLoadedModel(int model)
{
    m_resourceLibraries.Lookup(model, m_currentResourceLibrary);
    m_currentDialogLibrary = nullptr;
    return m_dialogLibraries.Lookup(model, m_currentDialogLibrary);
}

BOOL CDialogLoaderWnd::LoadModelLibraries(int model)
{
    CString resourcePath;
    if (!ReadResourceLibraryPath(model, "DLG_RES_DLL", resourcePath))
        return FALSE;
    HINSTANCE resource = LoadFromProgramFolder(resourcePath);
    if (resource == nullptr)
        return FALSE;

    HINSTANCE previous = nullptr;
    if (m_dialogLibraries.Lookup(model, previous))
        ForceUnload(previous, model);

    CString dialogPath = DialogLibraryPath(model);
    HINSTANCE dialog = nullptr;
    if (!dialogPath.IsEmpty())
    {
        if (HasSeriesLibrary(model))
            m_lastSeriesLibraryPath = dialogPath;
        dialog = LoadFromProgramFolder(dialogPath);
    }
    if (dialog == nullptr)
    {
        AfxFreeLibrary(resource); // in no map: nothing else would free it
        return FALSE;
    }
    m_currentResourceLibrary = resource;
    m_currentDialogLibrary = dialog;
    m_dialogLibraries[model] = dialog;
    m_resourceLibraries[model] = resource;
    return TRUE;
}

BOOL CDialogLoaderWnd::LoadKitResourceLibrary()
{
    CString path;
    if (!ReadResourceLibraryPath(MODEL_NONE, "BCG_RES_DLL", path))
        return FALSE;
    m_kitResourceLibrary = LoadFromProgramFolder(path);
    if (m_kitResourceLibrary == nullptr)
        return FALSE;
    UiSetResourceHandle(m_kitResourceLibrary);
    return TRUE;
}

// --- freeing

void CDialogLoaderWnd::FreeLibraries(int model, BOOL all)
{
    if (all)
    {
        CArray<HINSTANCE, HINSTANCE> loaded;
        for (CLibraryMap* libraries : {&m_dialogLibraries, &m_resourceLibraries})
        {
            POSITION position = libraries->GetStartPosition();
            while (position != nullptr)
            {
                int entryModel = 0;
                HINSTANCE library = nullptr;
                libraries->GetNextAssoc(position, entryModel, library);
                if (!Contains(loaded, library))
                    loaded.Add(library);
            }
        }
        for (int index = 0; index < loaded.GetSize(); ++index)
            Unload(loaded[index]);
        m_dialogLibraries.RemoveAll();
        m_resourceLibraries.RemoveAll();
    }
    else if (!Contains(kKeptWhenFreedAlone, model))
    {
        HINSTANCE library = nullptr;
        if (m_dialogLibraries.Lookup(model, library))
            ForceUnload(library, model);
        if (m_resourceLibraries.Lookup(model, library))
            ForceUnload(library, model);
    }

    if (m_kitResourceLibrary != nullptr)
    {
        if (UiGetResourceHandle() == m_kitResourceLibrary)
            UiSetResourceHandle(nullptr);
        AfxFreeLibrary(m_kitResourceLibrary);
        m_kitResourceLibrary = nullptr;
    }
}

// Frees the library until the system has unloaded it; the current pair and the framework's resource
// handle forget it first.
void CDialogLoaderWnd::Unload(HINSTANCE library)
{
    ForgetCurrent(library);
    for (int tries = 0; tries < kMaxUnloadTries && AfxFreeLibrary(library); ++tries)
    {
    }
}

// Unloads one model's library and drops its entry. Other models that shared the library would now
// hold a handle of nothing: they are dropped from both maps, so they load again when selected.
void CDialogLoaderWnd::ForceUnload(HINSTANCE library, int model)
{
    Unload(library);
    HINSTANCE entry = nullptr;
    if (m_dialogLibraries.Lookup(model, entry) && entry == library)
        m_dialogLibraries.RemoveKey(model);
    if (m_resourceLibraries.Lookup(model, entry) && entry == library)
        m_resourceLibraries.RemoveKey(model);

    CArray<int, int> sharers;
    for (CLibraryMap* libraries : {&m_dialogLibraries, &m_resourceLibraries})
    {
        POSITION position = libraries->GetStartPosition();
        while (position != nullptr)
        {
            int entryModel = 0;
            libraries->GetNextAssoc(position, entryModel, entry);
            if (entry == library && !Contains(sharers, entryModel))
                sharers.Add(entryModel);
        }
    }
    for (int index = 0; index < sharers.GetSize(); ++index)
        ForgetModel(sharers[index], library);
}

// Drops both entries of a model; its library other than the unloaded one is freed once, for the
// one reference the model held.
void CDialogLoaderWnd::ForgetModel(int model, HINSTANCE unloaded)
{
    for (CLibraryMap* libraries : {&m_dialogLibraries, &m_resourceLibraries})
    {
        HINSTANCE entry = nullptr;
        if (!libraries->Lookup(model, entry))
            continue;
        libraries->RemoveKey(model);
        if (entry != unloaded)
        {
            ForgetCurrent(entry);
            AfxFreeLibrary(entry);
        }
    }
}

void CDialogLoaderWnd::ForgetCurrent(HINSTANCE library)
{
    if (m_currentResourceLibrary == library)
        m_currentResourceLibrary = nullptr;
    if (m_currentDialogLibrary == library)
        m_currentDialogLibrary = nullptr;
    if (AfxGetResourceHandle() == library)
        AfxSetResourceHandle(nullptr);
}

// --- settings

int CDialogLoaderWnd::CurrentProjectModel()
{
    int32_t model = MODEL_NONE;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model)) != 1)
        model = MODEL_NONE;
    return model;
}

// The model's folder prefix followed by [RESOURCE] <key> of the settings file that the project
// database names for the model.
BOOL CDialogLoaderWnd::ReadResourceLibraryPath(int model, LPCSTR key, CString& path)
{
    CString prefix = FolderPrefix(model);
    if (prefix.IsEmpty())
        return FALSE;
    CString configFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&configFolder));
    CString settingsFile;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
                   reinterpret_cast<LPARAM>(&settingsFile)) != 1)
        return FALSE;
    CIniFile settings(configFolder + settingsFile, 0);
    path = prefix + settings.GetString(key, "", "RESOURCE");
    return TRUE;
}
