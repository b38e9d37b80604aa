/*
 * Reads a library screen and hands its pictures on. ReadDocument walks the sections by the
 * header's offsets and collects the picture list in m_pictures; Load sends that list to the
 * picture manager once the base class's load has succeeded.
 */
#include "Format220/Documents/CLibraryScreenDocument220.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Format220/Documents/ScreenSize220.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace ser220
{
BOOL CLibraryScreenDocument220::Load(ScreenFileRequest* request)
{
    // ReadPictureList only appends, so a second load would otherwise keep the first file's
    // pictures.
    m_pictures.clear();
    if (!CScreenDocument200::Load(request))
        return FALSE;
    GivePicturesToPictureManager();
    return TRUE;
}

BOOL CLibraryScreenDocument220::ReadDocument(CArchive& ar)
{
    ReadHead(ar);
    const ScreenHeader& h = m_header;
    const uint32_t wordsAfterTitle = kWordsAfterTitle * sizeof(uint32_t);
    // The two words after the title take 8 bytes, so the figures start at least 8 bytes past the
    // head. Checked before the subtractions below, which would wrap for a smaller offset: with
    // figures at 200, the title's area ends at 192.
    ExpectOrderedOffsets({m_format.HeadLength() + wordsAfterTitle, h.m_FigureOffset, h.m_LinkedTableOffset,
                          h.m_PartOffset, h.m_EntryOffset, h.m_AddressOffset});
    ReadPaddedName(ar, m_title, h.m_FigureOffset - wordsAfterTitle);
    ExpectAt(ar, h.m_FigureOffset - wordsAfterTitle);
    ar >> m_pictureListOffset >> m_valueAfterTitle;
    if (!ReadFigureArea(ar, h.m_LinkedTableOffset))
        return FALSE;
    ReadEntryTable(ar);
    ReadPartAreaWithoutScripts(ar, h.m_PartOffset, h.m_EntryOffset, h.m_AddressOffset, kWordsAfterParts);
    ReadPictureList(ar);
    return TRUE;
}

// The list lies behind the part index; a list that does not end with a number 0 in the file is damaged.
void CLibraryScreenDocument220::ReadPictureList(CArchive& ar)
{
    SkipTo(ar, m_pictureListOffset);
    for (;;)
    {
        LibraryPictureItem item;
        ar >> item.number;
        // Nothing is read after the closing 0, so no listed picture can have that number.
        if (item.number == 0)
            break;
        for (uint16_t& value : item.values)
            ar >> value;
        ReadPaddedName(ar, item.name, Image().GetLength());
        m_pictures.push_back(item);
    }
}

void CLibraryScreenDocument220::ApplyToRequest()
{
    ApplyHeadToRequest();
    GiveScreenSize(m_header, *m_request);
}

// One unnamed library holding the pictures in list order, by their stored numbers and names.
void CLibraryScreenDocument220::GivePicturesToPictureManager()
{
    // An empty list sends no message at all.
    if (m_pictures.empty())
        return;
    CPictureLibraryList libraries;
    auto* library = new CPictureLibrary;
    for (const LibraryPictureItem& item : m_pictures)
    {
        auto* picture = new CPictureEntry;
        picture->m_PictureNumber = item.number;
        picture->m_PictureName = item.name;
        library->m_Pictures.Add(TakeOwnership(picture));
    }
    libraries.m_Libraries.Add(TakeOwnership(library));
    // The list is a local object, so the pointer is good only until this function returns.
    Ask(SLOT_PICTURE_MANAGER, WM_PIC_TAKE_SCREEN_PICTURES, 0, reinterpret_cast<LPARAM>(&libraries));
}
} // namespace ser220
