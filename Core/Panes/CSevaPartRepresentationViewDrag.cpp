// Dragging from the parts palette: the first selected thumbnail becomes a palette entry of the drag
// payload (a design of the chosen kind, or a picture-library file), handed to the editing view by the
// drag source under its drag number.
#include "Panes/CSevaPartRepresentationView.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "MessageParam.h"
#include "Records/Screens/DragObjectRecord.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
// Type code of the kind whose payload also carries a variant; MakeDragPayload compares the
// request's type code with it.
constexpr int32_t kMeter = 519;
// The meter's variant by its library's text: a 270-degree scale, a 180-degree one, else 90 degrees.
struct MeterVariant
{
    const char* marker;
    int32_t variant;
};
constexpr MeterVariant kMeterVariants[] = {{"270", 17}, {"180", 16}};
constexpr int32_t kMeterDefaultVariant = 15;
// The one picture library whose pictures are dropped without the flag.
constexpr int32_t kUnflaggedPictureLibrary = 530;

// The rows are tried in order and the first marker found in the text wins, so a text holding both
// "270" and "180" yields 17. "Gauge 180" yields 16, and a text with neither marker, an empty one
// included, yields 15.
int32_t MeterVariantOf(const CString& libraryText)
{
    for (const MeterVariant& row : kMeterVariants)
        if (libraryText.Find(row.marker) >= 0)
            return row.variant;
    return kMeterDefaultVariant;
}
} // namespace

BOOL CSevaPartRepresentationView::MakeDragPayload(DragObjectRecord& payload)
{
    if (ChosenKind() == PictureLibrariesEntry())
        return MakePictureDragPayload(payload);
    SendToSlot(SLOT_CORE, WM_CORE_VIEW_REQUEST_1089, 0, 0);
    const int item = m_thumbnailList.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0)
        return FALSE;
    // User libraries and built-in categories keep their sets in separate lists of the request,
    // looked up by the same category code. The result may be null, so the uses below test it
    // first.
    const RepresentationImageSet* set = PartRepresentationRecord::SetOf(
        m_userLibrary ? m_request.m_PictureSets : m_request.m_ThumbnailSets, m_request.m_SelectedCategoryCode);
    // A reference into the request, so the name chosen here is also what the request holds when it
    // is sent below. If neither branch applies, the name already there is kept.
    CString& designName = m_request.m_DesignName;
    if (m_showNames)
        designName = m_thumbnailList.GetItemText(item, 0);
    else if (!m_userLibrary && set != nullptr && item < set->m_DesignNames.GetSize())
        designName = set->m_DesignNames[item];
    // Has to come before the payload is filled, because the design number is read from the request
    // afterwards.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, reinterpret_cast<WPARAM>(&m_request),
               Ptr(designName));
    payload.m_TypeCode = m_request.m_TypeCode;
    payload.m_SecondCode = m_userLibrary ? 1 : 0;
    payload.m_Kind = DragObjectRecord::kPaletteEntry;
    payload.m_DesignNumber = static_cast<int32_t>(m_request.m_DesignNumbers[0]);
    if (payload.m_TypeCode == kMeter && CoreSeries().panes.meterVariantFromLibraryText)
    {
        CString libraryText;
        m_libraryCombo.GetWindowText(libraryText);
        // Only the low word is replaced; the high word of the variant survives. With 0x00020000
        // already there and a 270-degree library, the result is 0x00020011.
        payload.m_Variant = static_cast<int32_t>((static_cast<uint32_t>(payload.m_Variant) & 0xFFFF0000u) |
                                                 static_cast<uint32_t>(MeterVariantOf(libraryText)));
    }
    if (!m_userLibrary)
        return TRUE;
    if (m_request.m_PictureSets.IsEmpty() || set == nullptr)
        return FALSE;
    // The off and on names are used as a pair, so both lists must reach the item. If one is
    // shorter, the two texts stay untouched and the drag still goes ahead.
    if (item < set->m_OffPictureNames.GetSize() && item < set->m_OnPictureNames.GetSize())
    {
        payload.m_NameText = set->m_OffPictureNames[item];
        payload.m_SecondText = set->m_OnPictureNames[item];
    }
    return TRUE;
}

BOOL CSevaPartRepresentationView::MakePictureDragPayload(DragObjectRecord& payload)
{
    if (m_libraryCombo.GetCount() == 0)
        return FALSE;
    const PartLibraryEntry* library = ChosenPictureLibrary();
    const int item = m_thumbnailList.GetNextItem(-1, LVNI_SELECTED);
    // The thumbnails and m_picturePaths run in the same order, so the list index picks the path;
    // an index beyond the paths starts no drag.
    if (library == nullptr || item < 0 || item >= m_picturePaths.GetSize())
        return FALSE;
    CString path = m_picturePaths[item];
    // Reduces the path to its bare name: "C:\lib\Pump.a.bmp" gives "Pump.a". Without a backslash
    // ReverseFind returns -1, so Mid starts at 0 and keeps the whole text.
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    if (name.ReverseFind('.') >= 0)
        name = name.Left(name.ReverseFind('.'));
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_EXTENSION, 2, Ptr(extension));
    payload.m_Kind = DragObjectRecord::kPaletteEntry;
    // No separator is put between the folder and the kind name, so the folder has to end with its
    // own.
    payload.m_FilePath = m_pictureLibraries.folder + library->kindName + "\\" + name + "." + extension;
    payload.m_EntryTag = DragObjectRecord::kPictureFileTag;
    payload.m_Flag = library->typeCode == kUnflaggedPictureLibrary ? 0 : 1;
    return TRUE;
}

void CSevaPartRepresentationView::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    DragObjectRecord payload;
    if (!MakeDragPayload(payload))
        return;
    CRect client;
    GetClientRect(&client);
    m_dragSource.StartRecordDrag(payload, &client);
}
