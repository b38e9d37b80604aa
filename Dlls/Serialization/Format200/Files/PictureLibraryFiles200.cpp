#include "Format200/Files/PictureLibraryFiles200.h"

#include <algorithm>

#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CScreenFileImage.h"
#include "Format200/Files/PictureStoreFile200.h"
#include "MessageBox.h"
#include "PictureManagerSeries.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/SafeFileName.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WholeFileWriter.h"

namespace ser200
{
namespace
{
constexpr uint32_t kIndexRecordSize = 11; // the name field, then the picture count
constexpr uint32_t kIndexNameSize = 9;
constexpr uint32_t kLibraryRecordSize = 262; // the number, then the name field
constexpr uint32_t kLibraryNameSize = 260;
// The store's number for handing over a picture's rows, and the picture manager's request it reaches.
constexpr uint32_t kStoreRowsNumber = 1045;

UINT StoreRowsMessage()
{
    uint32_t message = kStoreRowsNumber;
    RaskPictureManagerRoutes().Route(message);
    return message;
}

// folder + "LIB\" + name, with one backslash after the folder whether or not it ends in one.
CString InLibraryFolder(const CString& folder, const CString& name)
{
    const bool separated = !folder.IsEmpty() && folder.Right(1) == "\\";
    return folder + (separated ? "" : "\\") + "LIB\\" + name;
}

// A NUL-terminated name in a field of fixed width, the whole field when it holds no NUL.
CString FieldText(const std::vector<uint8_t>& bytes, uint32_t offset, uint32_t width)
{
    const auto* first = reinterpret_cast<const char*>(bytes.data()) + offset;
    return CString(first, static_cast<int>(std::find(first, first + width, '\0') - first));
}

// A name that is not empty and would not stay in its folder; an empty one names no file.
bool LeadsOutOfFolder(const CString& name)
{
    return !name.IsEmpty() && !IsSafeFileName(name);
}

void ShowMessage(UINT textId)
{
    AfxMessageBox(MessageBoxText(textId), MB_OK | MB_ICONERROR);
}

CString Extension(UINT request)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, request, 0, reinterpret_cast<LPARAM>(&extension));
    return extension;
}

void MoveLibraries(CPictureLibraryList& from, CPictureLibraryList& to)
{
    while (!from.m_Libraries.IsEmpty())
        to.m_Libraries.Add(from.m_Libraries.TakeAt(0));
}
} // namespace

PictureLibraryFiles200::PictureLibraryFiles200() : m_picturePath(m_files.GetContainerPath()) {}

PictureLibraryFiles200::~PictureLibraryFiles200() = default;

LRESULT PictureLibraryFiles200::ReadPictureDat(const CString& folder, CPictureLibraryList& list) const
{
    return m_files.ReadPictureDat(folder, list, kDatLayout);
}

LRESULT PictureLibraryFiles200::WritePictureDat(const CString& folder, const CPictureLibraryList& list) const
{
    return m_files.WritePictureDat(folder, list, kDatLayout);
}

CString PictureLibraryFiles200::PackedPath(const CString& folder) const
{
    const bool separated = !folder.IsEmpty() && folder.Right(1) == "\\";
    return folder + (separated ? "" : "\\") + ProjectName() + "." + Extension(WM_PDB_GET_PACKED_CONTAINER_EXTENSION);
}

CString PictureLibraryFiles200::ExpandedPath(const CString& packed) const
{
    return packed.Left(packed.ReverseFind('.')) + "." + Extension(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION);
}

LRESULT PictureLibraryFiles200::ImportLegacyLibrary(const CString& folder, CPictureLibraryList& list,
                                                    const PictureStoreFormat& format)
{
    const CString packed = PackedPath(folder);
    const CString expanded = ExpandedPath(packed);
    if (::GetFileAttributesA(packed) == INVALID_FILE_ATTRIBUTES)
    {
        ShowFileErrorMessage(TXT_MSG_SER_FILE_MISSING, packed);
        return 0;
    }
    // The expansion stands beside the packed file only once it reads whole, so a damaged store leaves
    // an earlier expansion as it was.
    std::vector<uint8_t> bytes;
    std::vector<StoredPicture200> pictures;
    CScreenFileImage image;
    if (CPictureLibraryCodec().ExpandFileInto(packed, bytes) == 1)
        image.SetBytes(std::move(bytes));
    if (image.GetLength() == 0 || !PictureStoreFile200::Read(image, pictures, format.store))
    {
        ShowFileErrorMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, packed);
        return 0;
    }
    // The index is read before the expansion is written, so that a refused name changes no file.
    CPictureLibraryList read;
    if (!format.librariesFromIndex)
        ListStorePictures(pictures, read);
    else if (ReadIndexOrStore(folder, pictures, read) != 1)
        return 0;
    if (!WholeFileWriter::Write(expanded, image.GetBytes().data(), image.GetLength()))
    {
        ShowMessage(TXT_MSG_SER_DISK_FULL);
        return 0;
    }
    if (HandOverAll(folder, pictures) != 1)
        return 0;
    MoveLibraries(read, list);
    return 1;
}

LRESULT PictureLibraryFiles200::CompressStore(const CString& folder) const
{
    const CString packed = PackedPath(folder);
    return CPictureLibraryCodec().CompressFile(ExpandedPath(packed), packed);
}

LRESULT PictureLibraryFiles200::ReadPictureIndex(const CString& folder, CPictureLibraryList& list) const
{
    CPictureLibraryList read;
    const Agreement agreement = ReadIndexLibraries(folder, read);
    std::vector<StoredPicture200> pictures;
    if (agreement == Agreement::Disagrees && !ReadStore(m_picturePath, pictures))
        return 0;
    return ReadIndexOrStore(folder, pictures, list);
}

LRESULT PictureLibraryFiles200::ReadIndexOrStore(const CString& folder,
                                                 const std::vector<StoredPicture200>& store,
                                                 CPictureLibraryList& list) const
{
    CPictureLibraryList read;
    const Agreement agreement = ReadIndexLibraries(folder, read);
    if (agreement == Agreement::Refused)
    {
        ShowFileErrorMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, InLibraryFolder(folder, "PICTURES.IDX"));
        return 0;
    }
    if (agreement == Agreement::Disagrees)
    {
        // The index does not stand for the store: its one library of every stored picture does.
        read.m_Libraries.DeleteAll();
        ListStorePictures(store, read);
    }
    MoveLibraries(read, list);
    return 1;
}

// Each 11-byte record names a library and counts its pictures; the count's 16-bit values follow,
// unread. A record cut short ends the index.
PictureLibraryFiles200::Agreement
PictureLibraryFiles200::ReadIndexLibraries(const CString& folder, CPictureLibraryList& libraries) const
{
    CScreenFileImage index;
    DWORD systemError = ERROR_SUCCESS;
    if (!index.LoadFrom(InLibraryFolder(folder, "PICTURES.IDX"), systemError))
        return Agreement::Disagrees;
    const std::vector<uint8_t>& bytes = index.GetBytes();
    for (uint64_t position = 0; position + kIndexRecordSize <= bytes.size();)
    {
        auto library = std::make_unique<CPictureLibrary>();
        library->m_LibraryName = FieldText(bytes, static_cast<uint32_t>(position), kIndexNameSize);
        uint16_t count = 0;
        index.PeekValue(static_cast<uint32_t>(position + kIndexNameSize), count);
        const Agreement read = ReadLibraryPictures(folder, *library, count);
        if (read != Agreement::Agrees)
            return read;
        libraries.m_Libraries.Add(std::move(library));
        position += kIndexRecordSize + 2u * count;
    }
    return Agreement::Agrees;
}

LRESULT PictureLibraryFiles200::ReadLibraryFile(const CString& folder, CPictureLibrary& library,
                                                uint32_t expectedCount) const
{
    return ReadLibraryPictures(folder, library, expectedCount) == Agreement::Agrees ? 1 : 0;
}

// The pictures are added only when the file agrees with its count; a library or picture name that
// would lead out of the picture folder refuses the whole store.
PictureLibraryFiles200::Agreement PictureLibraryFiles200::ReadLibraryPictures(const CString& folder,
                                                                              CPictureLibrary& library,
                                                                              uint32_t expectedCount) const
{
    CScreenFileImage file;
    DWORD systemError = ERROR_SUCCESS;
    if (library.m_LibraryName.IsEmpty())
        return Agreement::Disagrees; // no file is named by it
    if (LeadsOutOfFolder(library.m_LibraryName))
        return Agreement::Refused;
    if (!file.LoadFrom(InLibraryFolder(folder, library.m_LibraryName + ".LIB"), systemError))
        return Agreement::Disagrees;
    const std::vector<uint8_t>& bytes = file.GetBytes();
    const uint32_t records = static_cast<uint32_t>(bytes.size() / kLibraryRecordSize);
    if (records != expectedCount)
        return Agreement::Disagrees;
    std::vector<std::unique_ptr<CPictureEntry>> read;
    for (uint32_t i = 0; i < records; ++i)
    {
        auto picture = std::make_unique<CPictureEntry>();
        uint16_t number = 0;
        file.PeekValue(i * kLibraryRecordSize, number);
        picture->m_PictureNumber = number;
        picture->m_PictureName = FieldText(bytes, i * kLibraryRecordSize + 2, kLibraryNameSize);
        picture->m_LibraryName = library.m_LibraryName;
        if (LeadsOutOfFolder(picture->m_PictureName))
            return Agreement::Refused;
        read.push_back(std::move(picture));
    }
    for (auto& picture : read)
        library.m_Pictures.Add(std::move(picture));
    return Agreement::Agrees;
}

bool PictureLibraryFiles200::ReadStore(const CString& path, std::vector<StoredPicture200>& pictures) const
{
    CScreenFileImage image;
    DWORD systemError = ERROR_SUCCESS;
    if (!image.LoadFrom(path, systemError))
    {
        ShowFileErrorMessage(TXT_MSG_SER_FILE_MISSING, path);
        return false;
    }
    if (!PictureStoreFile200::Read(image, pictures))
    {
        ShowFileErrorMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, path);
        return false;
    }
    return true;
}

void PictureLibraryFiles200::ListStorePictures(const std::vector<StoredPicture200>& pictures,
                                               CPictureLibraryList& list)
{
    if (pictures.empty())
        return;
    auto* library = list.m_Libraries.AddNew();
    library->m_LibraryName = kDefaultLibrary;
    for (const StoredPicture200& stored : pictures)
    {
        auto* picture = library->m_Pictures.AddNew();
        picture->m_PictureNumber = stored.number;
        picture->m_PictureName = stored.name;
        picture->m_LibraryName = kDefaultLibrary;
        picture->m_Width = stored.width;
        picture->m_Height = stored.height;
        picture->m_DataSize = stored.dataSize;
    }
}

LRESULT PictureLibraryFiles200::ImportPackedPictures(const CString& folder, const CString& expandedPath,
                                                     CPictureLibraryList&)
{
    std::vector<StoredPicture200> pictures;
    if (!ReadStore(expandedPath, pictures))
        return 0;
    return HandOverAll(folder, pictures);
}

LRESULT PictureLibraryFiles200::HandOverAll(const CString& folder,
                                            const std::vector<StoredPicture200>& pictures)
{
    for (const StoredPicture200& picture : pictures)
        if (!HandOver(folder, picture))
        {
            ShowMessage(TXT_MSG_SER_DISK_FULL);
            return 0;
        }
    return 1;
}

// The picture manager takes the rows under the path of the picture's ".SBP" file; the entry keeps the
// plain name once taken over, and is listed as packed whatever the answer.
bool PictureLibraryFiles200::HandOver(const CString& folder, const StoredPicture200& picture)
{
    auto entry = std::make_unique<CPictureEntry>();
    entry->m_PictureNumber = picture.number;
    entry->m_PictureName = InLibraryFolder(folder, picture.name + ".SBP");
    entry->m_LibraryName = kDefaultLibrary;
    entry->m_Width = picture.width;
    entry->m_Height = picture.height;
    entry->m_DataSize = picture.dataSize;
    PictureFileData rows;
    rows.m_Data = reinterpret_cast<const uint8_t*>(picture.rows.data());
    rows.m_Size = static_cast<uint32_t>(picture.rows.size());
    const LRESULT taken = SendToSlot(SLOT_PICTURE_MANAGER, StoreRowsMessage(),
                                     reinterpret_cast<WPARAM>(entry.get()), reinterpret_cast<LPARAM>(&rows));
    entry->m_Flags |= PictureEntryBase::kCompressed;
    if (taken == 0)
        return false;
    entry->m_PictureName = picture.name;
    m_handedOver.push_back(std::move(entry));
    return true;
}
} // namespace ser200
