// The design chooser's lists of one category: thumbnails of the designs of the window's design group
// (and of "Default") in the order of the names, those designs' names, and a picture category's
// picture names. The thumbnails are made compatible with the owner window's device context, which
// is released before the fill answers.
#include <new>

#include "CBitmap.h"
#include "CComplexDesign.h"
#include "CDC.h"
#include "CDesignCategory.h"
#include "CDesignEntry.h"
#include "CWnd.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DesignLibraryContext.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

namespace
{
constexpr COLORREF kThumbnailMask = RGB(80, 0, 0);
// The on layer is number 0 and the off layer number 1, so these numbers cannot be read as an
// on/off flag.
constexpr int32_t kOnLayer = 0;
constexpr int32_t kOffLayer = 1;

// The owner window's device context for the duration of one fill.
class OwnerWindowDC
{
public:
    explicit OwnerWindowDC(const CWnd* owner) : m_window(owner != nullptr ? owner->GetSafeHwnd() : nullptr)
    {
        // A null owner, a window without a handle and a failed GetDC all leave m_handle null, and
        // that is what Get and the destructor test.
        if (m_window != nullptr && (m_handle = ::GetDC(m_window)) != nullptr)
            m_dc.Attach(m_handle);
    }
    ~OwnerWindowDC()
    {
        if (m_handle == nullptr)
            return;
        // Detaching comes first because a CDC deletes the handle it still holds when it is
        // destroyed, while a handle from GetDC has to go back through ReleaseDC with the same
        // window.
        m_dc.Detach();
        ::ReleaseDC(m_window, m_handle);
    }
    OwnerWindowDC(const OwnerWindowDC&) = delete;
    OwnerWindowDC& operator=(const OwnerWindowDC&) = delete;

    CDC* Get() { return m_handle != nullptr ? &m_dc : nullptr; }

private:
    HWND m_window;
    HDC m_handle = nullptr;
    CDC m_dc;
};

// Without a library context the group is "Default", so ListedEntry then lets through the designs
// of that group alone.
CString CurrentGroupName()
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    return context != nullptr ? context->GetDesignGroupName() : CString("Default");
}

bool IsButtonOrLampLibraryCurrent()
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    const CString* library = context != nullptr ? context->CurrentLibraryName() : nullptr;
    return library != nullptr && CPartDesign::IsButtonOrLampLibrary(*library);
}

// The thumbnail cells: the category's extent, half as large again for buttons and lamps.
SIZE ThumbnailCellSize(uint16_t code)
{
    const DesignLibraryContext* context = DesignLibraryContext::s_current;
    const CString* library = context != nullptr ? context->CurrentLibraryName() : nullptr;
    // library is null whenever context is, so testing it also guards the call on context.
    SIZE size = library != nullptr ? context->LibraryCategorySize(*library, code) : SIZE{0, 0};
    // The factor has to agree with the zoom in CDesignEntry::RenderThumbnail. The cast cuts
    // fractions off: an extent of 25 by 15 gives 37.5 by 22.5 and so a cell of 37 by 22.
    if (IsButtonOrLampLibraryCurrent())
        size = SIZE{static_cast<LONG>(size.cx * 1.5), static_cast<LONG>(size.cy * 1.5)};
    return size;
}

// The request's own background colour, or that of its screen from the project manager; without an
// answer the background stays as it was.
void TakeThumbnailBackground(const PartRepresentationRecord& request)
{
    if (request.m_ColourSource == PartRepresentationRecord::kOwnBackground)
    {
        CComplexDesign::s_thumbnailBackground = request.m_OwnBackgroundColour;
        return;
    }
    // The variable starts with the present background, so a receiver that writes nothing changes
    // nothing. It is a local passed by address, so the answer has to be written before SendToSlot
    // returns.
    uint32_t colour = CComplexDesign::s_thumbnailBackground;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, static_cast<WPARAM>(request.m_OwnerKey),
               reinterpret_cast<LPARAM>(&colour));
    CComplexDesign::s_thumbnailBackground = colour;
}

// A set that kept one list of an earlier fill gets new lists without leaving the old one behind.
void ReplaceImageList(HIMAGELIST& images, SIZE cell, int capacity)
{
    if (images != nullptr)
        ImageList_Destroy(images);
    // The capacity is a starting size and not a limit; the list grows by one image at a time
    // beyond it.
    images = ImageList_Create(cell.cx, cell.cy, ILC_COLOR32, capacity, 1);
}

// Keeps the list's handle and cell size, so whoever holds the handle can go on using it.
void EmptyImageList(HIMAGELIST images)
{
    ImageList_RemoveAll(images);
    ImageList_SetImageCount(images, 0);
}

void AddThumbnail(HIMAGELIST images, const CDesignEntry& entry, const PartsRecord& drawn, CDC* dc,
                  uint16_t code, int32_t layer)
{
    // The layer is static state of the shapes and not an argument of the rendering, so it has to
    // be set before RenderThumbnail runs.
    CDesignShape::SetDrawingLayer(layer);
    CBitmap* bitmap = entry.RenderThumbnail(drawn, dc, code);
    if (bitmap == nullptr)
        return;
    // The image list copies the pixels, so the bitmap, which belongs to this function, can be
    // freed straight away.
    ImageList_AddMasked(images, static_cast<HBITMAP>(*bitmap), kThumbnailMask);
    bitmap->DeleteObject();
    delete bitmap;
}
} // namespace

CDesignEntry* CDesignCategory::ListedEntry(const CString& name, const CString& groupName)
{
    // The name becomes current even when null is answered, so after a walk over m_names the last
    // name is the current one, whatever was current before.
    m_currentName = name;
    CDesignEntry* entry = m_entries.Lookup(name);
    if (entry == nullptr || entry->Design() == nullptr)
        return nullptr;
    const CString group = entry->GetGroupName();
    // Case does not count: for the group "Metric", designs of "METRIC" and "default" are listed
    // and one of "Inch" is not.
    return group.CompareNoCase(groupName) == 0 || group.CompareNoCase("Default") == 0 ? entry : nullptr;
}

int32_t CDesignCategory::FillThumbnails(PartRepresentationRecord& request, uint16_t code, bool createLists)
{
    OwnerWindowDC owner(request.m_OwnerWindow);
    const int32_t sets = static_cast<int32_t>(request.m_ThumbnailSets.GetCount());
    if (sets == 0 || owner.Get() == nullptr)
        return 0;
    RepresentationImageSet* set = PartRepresentationRecord::SetOf(request.m_ThumbnailSets, code);
    // The answer is still the number of sets, so a result above 0 does not tell that thumbnails
    // were made for this code.
    if (set == nullptr)
        return sets;
    const CString group = CurrentGroupName();
    TakeThumbnailBackground(request);
    if (createLists)
    {
        const SIZE cell = ThumbnailCellSize(code);
        const int names = static_cast<int>(m_names.size());
        ReplaceImageList(set->m_OnImages, cell, names);
        ReplaceImageList(set->m_OffImages, cell, names);
    }
    else
    {
        // The lists of an earlier fill are used again with the cell size they were created with; a
        // changed extent needs FillThumbnailLists.
        EmptyImageList(set->m_OnImages);
        EmptyImageList(set->m_OffImages);
    }
    // The designs draw from a part record; the request's part levels are that record.
    PartsRecord drawn;
    drawn.PartAppearanceRecord::CopyFrom(request);
    // AddThumbnail changes the layer for all shapes. Without putting the saved one back after the
    // loop, later drawing would stay on the off layer that the last call set.
    const int32_t savedLayer = CDesignShape::DrawingLayer();
    for (const CString& name : m_names)
    {
        CDesignEntry* entry = ListedEntry(name, group);
        if (entry == nullptr)
            continue;
        // For a set whose names start empty, position i in the names and in both image lists is
        // the same design, as long as each rendering gives one cell's bitmap.
        set->m_DesignNames.Add(name);
        SetPreviewFlag(request, 1);
        SetPreviewFlag(drawn, 1);
        AddThumbnail(set->m_OnImages, *entry, drawn, owner.Get(), code, kOnLayer);
        AddThumbnail(set->m_OffImages, *entry, drawn, owner.Get(), code, kOffLayer);
    }
    CDesignShape::SetDrawingLayer(savedLayer);
    return sets;
}

int32_t CDesignCategory::FillThumbnailLists(PartRepresentationRecord& request, uint16_t code)
{
    return FillThumbnails(request, code, true);
}

int32_t CDesignCategory::FillThumbnailRecord(PartRepresentationRecord& request, uint16_t code)
{
    return FillThumbnails(request, code, false);
}

void CDesignCategory::FillDesignNameList(PartRepresentationRecord& request, uint16_t code)
{
    if (request.m_ThumbnailSets.IsEmpty())
        return;
    RepresentationImageSet* set = PartRepresentationRecord::SetOf(request.m_ThumbnailSets, code);
    // The picture set is a second choice, reached when the request has thumbnail sets but none for
    // this code.
    if (set == nullptr && !request.m_PictureSets.IsEmpty())
        set = PartRepresentationRecord::SetOf(request.m_PictureSets, code);
    if (set == nullptr)
        return;
    const CString group = CurrentGroupName();
    // The same test and order as in FillThumbnails, so both give the same names for the same
    // group.
    for (const CString& name : m_names)
        if (ListedEntry(name, group) != nullptr)
            set->m_DesignNames.Add(name);
}

void CDesignCategory::FillPictureLists(PartRepresentationRecord& request, uint16_t code)
{
    RepresentationImageSet* set = PartRepresentationRecord::SetOf(request.m_PictureSets, code);
    if (set == nullptr)
        return;
    set->m_CategorySize = SIZE{m_width, m_height};
    // All three name lists are emptied and then filled together, so a repeated fill does not
    // double them and index i means the same design in each.
    set->m_DesignNames.RemoveAll();
    set->m_OffPictureNames.RemoveAll();
    set->m_OnPictureNames.RemoveAll();
    for (const CString& name : m_names)
    {
        // GetOffPictureName and GetOnPictureName take no name but read the current design, so the
        // name has to be made current before they are called. The design group plays no part here.
        m_currentName = name;
        if (m_entries.Lookup(name) == nullptr)
            continue;
        set->m_DesignNames.Add(name);
        set->m_OffPictureNames.Add(GetOffPictureName());
        set->m_OnPictureNames.Add(GetOnPictureName());
    }
}
