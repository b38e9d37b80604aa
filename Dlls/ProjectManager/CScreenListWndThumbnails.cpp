// The screen list's pictures and zoom: a thumbnail of every stored base and popup screen, drawn off
// screen from its file, and the editing zoom shared by all screens and kept in the settings file.
#include "CScreenListWnd.h"

#include <vector>

#include "CThumbnailWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr WPARAM kQuietLoad = 1;
// Two sections, references 0 to 100 reserved, groups marked by 100 and 99.
constexpr ObjectGroupLayout kDrawingLayout = {2, 0, 100, 1, 100, 99};

} // namespace

CString CScreenListWnd::ZoomSettingsFile() const
{
    int32_t model = 0;
    CString name;
    CString folder;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model)) == 0 ||
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model), Ptr(&name)) == 0 ||
        SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(&folder)) == 0)
        return CString();
    return folder + name;
}

std::unique_ptr<CThumbnailWnd> CScreenListWnd::MakeThumbnailWindow() const
{
    int32_t level = 0;
    int32_t orientation = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_THUMBNAIL_ZOOM, Ptr(&level));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, Ptr(&orientation));
    auto window = std::make_unique<CThumbnailWnd>(level, orientation);
    window->Initialize();
    return window;
}

void CScreenListWnd::StoreThumbnail(uint32_t key, HBITMAP bitmap)
{
    auto found = m_thumbnails.find(key);
    if (found != m_thumbnails.end())
        ::DeleteObject(found->second);
    m_thumbnails[key] = bitmap;
    m_thumbnailsDue.erase(key);
}

void CScreenListWnd::ForgetThumbnail(uint32_t key)
{
    m_thumbnailsDue.erase(key);
    auto found = m_thumbnails.find(key);
    if (found == m_thumbnails.end())
        return;
    ::DeleteObject(found->second);
    m_thumbnails.erase(found);
}

// Loads the screen's objects quietly; a screen whose file does not load keeps its previous picture.
BOOL CScreenListWnd::LoadForDrawing(ScreenFileRequest& record)
{
    record.m_FilePath = GetScreenFilePath(record);
    record.m_Objects.SetLayout(kDrawingLayout);
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, kQuietLoad, Ptr(&record)) == 1;
}

void CScreenListWnd::ReleaseDrawnObjects(ScreenFileRequest& record)
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, Ptr(&record.m_Objects));
    record.m_Objects.RemoveAll();
}

LRESULT CScreenListWnd::BuildThumbnail(uint32_t key)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return 0;
    std::unique_ptr<CThumbnailWnd> window = MakeThumbnailWindow();
    CString keptPath = record->m_FilePath;
    LRESULT result = 0;
    if (LoadForDrawing(*record))
    {
        HBITMAP bitmap = nullptr;
        result = window->RenderScreen(*record, bitmap);
        if (bitmap != nullptr)
            StoreThumbnail(key, bitmap);
        ReleaseDrawnObjects(*record);
    }
    record->m_FilePath = keptPath;
    return result;
}

// A screen not stored yet has no file to draw from: until its first store its picture is its
// background (and a popup's title bar), so that the screen list shows it as soon as it is made.
void CScreenListWnd::BuildUnstoredThumbnail(uint32_t key)
{
    const ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr || (record->m_ScreenFlags & SCREEN_FLAG_NEW) == 0 ||
        (record->m_ScreenKind != SCREEN_KIND_BASE && record->m_ScreenKind != SCREEN_KIND_POPUP))
        return;
    ScreenFileRequest empty(*record);
    empty.m_Objects.RemoveAll();
    empty.m_Objects.SetLayout(kDrawingLayout);
    HBITMAP bitmap = nullptr;
    MakeThumbnailWindow()->RenderScreen(empty, bitmap);
    if (bitmap != nullptr)
        StoreThumbnail(key, bitmap);
}

std::vector<uint32_t> CScreenListWnd::ThumbnailOrder() const
{
    std::vector<uint32_t> keys;
    for (uint32_t section : {OpenBaseScreens, OpenPopupScreens, ClosedBaseScreens, ClosedPopupScreens})
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
            keys.push_back(m_order.GetObjectReference(start + i));
    }
    return keys;
}

// By kind and number: the base screens, then the popup screens; drawing stops after the first
// drawing that fails, loading does not.
LRESULT CScreenListWnd::BuildAllThumbnails()
{
    std::vector<uint32_t> keys = ThumbnailOrder();
    std::unique_ptr<CThumbnailWnd> window = MakeThumbnailWindow();
    LRESULT result = 1;
    for (uint32_t key : keys)
    {
        ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr || (record->m_ScreenFlags & SCREEN_FLAG_NEW) != 0 || !LoadForDrawing(*record))
            continue;
        if (result == 1)
        {
            HBITMAP bitmap = nullptr;
            result = window->RenderScreen(*record, bitmap);
            if (bitmap != nullptr)
                StoreThumbnail(key, bitmap);
        }
        ReleaseDrawnObjects(*record);
    }
    return result;
}

// Drawing every screen of a large project at its open costs a load and a render each; the pictures
// are drawn from the same files when asked for (no save changes a file without drawing it again).
// The records keep the file paths and the drawing layout a full build would leave.
LRESULT CScreenListWnd::NoteAllThumbnailsDue()
{
    for (uint32_t key : ThumbnailOrder())
    {
        ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr || (record->m_ScreenFlags & SCREEN_FLAG_NEW) != 0)
            continue;
        record->m_FilePath = GetScreenFilePath(*record);
        record->m_Objects.SetLayout(kDrawingLayout);
        m_thumbnailsDue.insert(key);
    }
    return 1;
}

LRESULT CScreenListWnd::OnGetScreenThumbnail(WPARAM wParam, LPARAM lParam)
{
    auto key = static_cast<uint32_t>(wParam);
    auto* target = reinterpret_cast<HBITMAP*>(lParam);
    // One attempt: a screen whose file does not load has no picture, as after a full build. While
    // screens are imported the records under these keys are the other project's.
    if (target != nullptr && m_importingScreens == 0 && m_thumbnailsDue.erase(key) != 0)
        BuildThumbnail(key);
    if (target != nullptr && m_importingScreens == 0 && m_thumbnails.count(key) == 0)
        BuildUnstoredThumbnail(key);
    auto found = m_thumbnails.find(key);
    if (found == m_thumbnails.end() || target == nullptr)
        return 0;
    *target = found->second;
    return 1;
}

LRESULT CScreenListWnd::OnRefreshScreenList2(WPARAM, LPARAM)
{
    return BuildAllThumbnails();
}

LRESULT CScreenListWnd::OnSetZoomFactor(WPARAM, LPARAM lParam)
{
    auto* zoom = reinterpret_cast<float*>(lParam);
    if (zoom == nullptr)
        return 0;
    for (int i = 0; i < m_order.GetObjectCount(); ++i)
    {
        ScreenFileRequest* record = LookupScreen(m_order.GetObjectReference(i));
        if (record == nullptr)
            continue;
        record->m_ZoomFactor = *zoom;
        if (record->m_Window != 0)
            ::SendMessageA(reinterpret_cast<HWND>(static_cast<uintptr_t>(record->m_Window)), WM_CORE_FRAME_SET_ZOOM, 0,
                           lParam);
    }
    m_zoomFactor = *zoom;
    CString file = ZoomSettingsFile();
    if (!file.IsEmpty())
    {
        CString value;
        value.Format("%f", static_cast<double>(*zoom));
        ::WritePrivateProfileStringA("ZOOM_FACTOR", "value", value, file);
    }
    return 1;
}
