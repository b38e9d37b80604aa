#include "Format200/Documents/CLibraryScreenDocument200.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Format200/Records/IRenumberedPictures.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace ser200
{
BOOL CLibraryScreenDocument200::Load(ScreenFileRequest* request)
{
    m_pictureNames.clear();
    m_pictureNumbers = PictureRenumbering();
    if (!CScreenDocument200::Load(request))
        return FALSE;
    TakeScreenPictures();
    return TRUE;
}

BOOL CLibraryScreenDocument200::ReadDocument(CArchive& ar)
{
    if (!ReadTabledScreen(ar))
        return FALSE;
    ReadPictureTail(ar);
    return TRUE;
}

void CLibraryScreenDocument200::ReadPictureTail(CArchive& ar)
{
    // The pairs carry nothing a load needs; a tail cut short is a damaged file.
    for (uint32_t first = 0, second = 0;;)
    {
        ar >> first;
        if (first == 0)
            break;
        ar >> second;
    }
    uint16_t count = 0;
    ar >> count;
    for (uint16_t i = 0; i < count; ++i)
        m_pictureNames.push_back(ReadPictureName(ar));
}

CString CLibraryScreenDocument200::ReadPictureName(CArchive& ar)
{
    const uint32_t start = ArchivePosition(ar);
    uint32_t end = start;
    uint8_t byte = 1;
    while (Image().PeekValue(end, byte) && byte != 0)
        ++end;
    if (byte != 0)
        ThrowDamaged(); // the name runs past the file
    std::vector<char> text(end - start + 1, '\0');
    ar.ReadExact(text.data(), end - start + 1);
    return CString(text.data());
}

void CLibraryScreenDocument200::ApplyToRequest()
{
    ApplyHeadToRequest();
    m_request->m_Width = m_header.m_Width;
    m_request->m_Height = m_header.m_Height;
}

// One library of one picture a name, each numbered 0: the picture manager puts in the number it keeps
// the picture under in the project.
void CLibraryScreenDocument200::TakeScreenPictures()
{
    if (m_pictureNames.empty())
        return;
    CPictureLibraryList libraries;
    auto* library = new CPictureLibrary;
    for (const CString& name : m_pictureNames)
    {
        auto* picture = new CPictureEntry;
        picture->m_PictureName = name;
        picture->m_PictureNumber = 0;
        library->m_Pictures.Add(TakeOwnership(picture));
    }
    libraries.m_Libraries.Add(TakeOwnership(library));
    Ask(SLOT_PICTURE_MANAGER, WM_PIC_TAKE_SCREEN_PICTURES, 0, reinterpret_cast<LPARAM>(&libraries));
    std::vector<int32_t> numbers;
    for (int i = 0; i < library->m_Pictures.GetSize(); ++i)
    {
        const auto* picture = static_cast<const CPictureEntry*>(library->m_Pictures.GetAt(i));
        numbers.push_back(picture != nullptr ? static_cast<int32_t>(picture->m_PictureNumber) : 0);
    }
    m_pictureNumbers = PictureRenumbering(std::move(numbers));
    GivePictureNumbersToRecords();
}

// The records that show pictures take their numbers from this screen's list, in the list's order.
void CLibraryScreenDocument200::GivePictureNumbersToRecords()
{
    for (CFileRecord* record : GetPartRecords())
        if (auto* renumbered = dynamic_cast<IRenumberedPictures*>(record))
            renumbered->UsePictureRenumbering(&m_pictureNumbers);
}
} // namespace ser200
