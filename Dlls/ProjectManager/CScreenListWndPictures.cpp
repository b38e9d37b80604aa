// Pictures of library screen files for the editor's library pane: each file's objects are drawn at
// the project database's picture size and cut to a common cell around their bounding rectangle.
#include "CScreenListWnd.h"

#include <algorithm>

#include "CThumbnailWnd.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/PictureCategoryRecord.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr WPARAM kPreviewReason = 11;
constexpr WPARAM kQuietLoad = 1;
constexpr WPARAM kScrollExtentMode = 92;
constexpr int32_t kEmptyCellSide = 32;
constexpr COLORREF kImageMask = 0x00000050;
constexpr ObjectGroupLayout kDrawingLayout = {2, 0, 100, 1, 100, 99};
} // namespace

// The library file's objects, read quietly inside the picture manager's bracket.
BOOL CScreenListWnd::LoadLibraryFile(const CString& path, ScreenFileRequest& record) const
{
    record.m_ScreenKind = SCREEN_KIND_LIBRARY;
    record.m_FilePath = path;
    record.m_Objects.SetLayout(kDrawingLayout);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, kPreviewReason, 0);
    BOOL loaded =
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, kQuietLoad, Ptr(&record)) == 1;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, kPreviewReason, 0);
    return loaded;
}

RECT CScreenListWnd::ObjectsRect(const ScreenFileRequest& record) const
{
    FigureRecord packet;
    packet.m_Objects = record.m_Objects;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kScrollExtentMode, Ptr(&packet));
    RECT rect = {packet.m_StartPoint.x, packet.m_StartPoint.y, packet.m_EndPoint.x, packet.m_EndPoint.y};
    packet.m_Objects.RemoveAll();
    return rect;
}

void CScreenListWnd::DeleteLoadedObjects(ScreenFileRequest& record) const
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, Ptr(&record.m_Objects));
    record.m_Objects.RemoveAll();
}

// Files of an older format stay only when the user agrees to convert them and the conversion works.
std::vector<CString> CScreenListWnd::KeepDrawableFiles(const CStringArray& paths)
{
    std::vector<CString> kept;
    for (int i = 0; i < paths.GetSize(); ++i)
    {
        ScreenFileRequest record;
        record.m_ScreenKind = SCREEN_KIND_LIBRARY;
        record.m_FilePath = paths[i];
        if (ConvertIfOlder(record))
            kept.push_back(paths[i]);
    }
    return kept;
}

LRESULT CScreenListWnd::BuildLibraryPictures(CStringArray& paths, HIMAGELIST& images, BOOL fit,
                                             COLORREF colour)
{
    std::vector<CString> kept = KeepDrawableFiles(paths);
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_PICTURE_SIZE, 0, Ptr(size));
    int32_t cellWidth = 0, cellHeight = 0;
    for (const CString& path : kept)
    {
        ScreenFileRequest record;
        if (!LoadLibraryFile(path, record))
            continue;
        RECT rect = ObjectsRect(record);
        if (fit)
            CThumbnailWnd(size[0], size[1], 0, 0, colour).FitRect(record, rect);
        cellWidth = std::max<int32_t>(cellWidth, rect.right - rect.left);
        cellHeight = std::max<int32_t>(cellHeight, rect.bottom - rect.top);
        DeleteLoadedObjects(record);
    }
    cellWidth = cellWidth > 0 ? cellWidth : kEmptyCellSide;
    cellHeight = cellHeight > 0 ? cellHeight : kEmptyCellSide;
    if (images == nullptr)
        images = ::ImageList_Create(cellWidth, cellHeight, ILC_COLOR24 | ILC_MASK, 0, 1);
    ::ImageList_RemoveAll(images);

    LRESULT result = 0;
    paths.RemoveAll();
    for (const CString& path : kept)
    {
        ScreenFileRequest record;
        if (!LoadLibraryFile(path, record))
            continue;
        CThumbnailWnd window(size[0], size[1], cellWidth, cellHeight, colour);
        window.Initialize();
        HBITMAP drawn = nullptr, cell = nullptr;
        result = window.RenderScreen(record, drawn);
        RECT rect = ObjectsRect(record);
        if (drawn != nullptr && window.CropPicture(record, rect, drawn, cell, fit) == 1)
        {
            ::ImageList_AddMasked(images, cell, kImageMask);
            paths.Add(path);
        }
        ::DeleteObject(drawn);
        ::DeleteObject(cell);
        DeleteLoadedObjects(record);
    }
    return result;
}

LRESULT CScreenListWnd::OnLoadFavorites(WPARAM wParam, LPARAM lParam)
{
    auto* baseFolder = reinterpret_cast<const CString*>(wParam);
    auto* category = reinterpret_cast<PictureCategoryRecord*>(lParam);
    if (baseFolder == nullptr || category == nullptr)
        return 0;
    CStringArray paths;
    for (int i = 0; i < category->m_FileNames.GetSize(); ++i)
        paths.Add(*baseFolder + category->m_SubFolder + "\\" + category->m_FileNames[i]);
    BuildLibraryPictures(paths, category->m_ImageList, FALSE, category->m_BackColor);
    category->m_Paths.Copy(paths);
    return 1;
}
