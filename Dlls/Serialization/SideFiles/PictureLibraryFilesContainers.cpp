// The picture containers: an index of every picture by ascending number, then one data record per
// picture (its payload, key-colour word and padded file and library names); the card container holds
// the data of the pictures kept on the memory card. Both are built whole in memory from the picture
// manager's libraries and written beside the old files, so a build that fails keeps the old ones.
#include "SideFiles/PictureLibraryFiles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "CFile.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Values/CPictureLibraryList.h"
#include "WholeFileWriter.h"
#include "SideFiles/CObjectsFile.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/SystemFreeSpaceQuery.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Folder mode switches the card container off: CardContainerWanted answers false for this value
// without asking the project manager.
constexpr uint32_t kFolderMode = 183;
constexpr uint32_t kMagic = 0x12345678;
constexpr uint16_t kPictureContainerVersion = 9;
constexpr uint16_t kCardContainerVersion = 23;
constexpr uint32_t kContainerHeadSize = 12;
// Picture number (2 bytes), card flag (1), key-colour flag (1) and record offset (4).
constexpr uint32_t kIndexEntrySize = 8;
// Data size (4), width and height (2 each), packed flag (1), mark (1) and format (2), in the order
// PicturePayload puts them.
constexpr uint32_t kPictureHeaderSize = 12;
constexpr uint32_t kKeyColour = 0xFF04FF;     // the one key colour the panel knows
// Red 0xFF gives 31, green 0x04 loses its two low bits and gives 1, blue 0xFF gives 31: 0xF800 +
// 0x20 + 0x1F = 0xF83F.
constexpr uint32_t kKeyColourWord = 0xF83F;   // the same colour in 5-6-5 bits
constexpr uint8_t kRasterMark = 255;          // byte 9 of the picture container's raster headers
constexpr int32_t kVectorFileType = 12;

// The argument's type sets how many bytes are appended, so the casts at the calls are part of the
// file format; a changed cast moves every field after it.
template <typename T> void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The text is copied over a zero-filled block of PaddedText::StoredSize bytes. The records'
// offsets are summed with the same function, so both must go on using it.
void PutPadded(std::string& bytes, const CString& text)
{
    std::string padded(PaddedText::StoredSize(text), '\0');
    std::copy(static_cast<LPCSTR>(text), static_cast<LPCSTR>(text) + text.GetLength(), padded.begin());
    bytes += padded;
}

const char* ExtensionOf(int32_t fileType)
{
    switch (fileType)
    {
    case 4:
        return ".jpg";
    case 5:
        return ".jpeg";
    case kVectorFileType:
        return ".nmf";
    default:
        return ".bmp";
    }
}

uint16_t FormatOf(int32_t fileType)
{
    switch (fileType)
    {
    case 1:
        return 2;
    case 4:
    case 5:
        return 3;
    case kVectorFileType:
        return 1;
    default:
        return 0;
    }
}

CString Extension(UINT request)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, request, 0, reinterpret_cast<LPARAM>(&extension));
    return extension;
}

void ShowMessageText(UINT textId)
{
    AfxMessageBox(MessageBoxText(textId), MB_OK | MB_ICONERROR);
}
} // namespace

// One container being built: its index entries and its data records, and the running offset of the
// next record from the start of the data.
struct PictureLibraryFiles::Container
{
    std::string index;
    std::string data;
    // Summed by hand from the field sizes, and must equal data.size() after each record. It counts
    // from the start of the data, so records can be built before the index's final size is known.
    uint32_t offset = 0;
};

// Joins the texts as they are, so the folder must end with its backslash. Must run again after
// m_folder or m_baseName changes, since both paths are kept rather than worked out at each use.
void PictureLibraryFiles::SetContainerPaths()
{
    m_containerPath = m_folder + m_baseName + "." + Extension(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION);
    m_cardContainerPath = m_folder + m_baseName + "." + Extension(WM_PDB_GET_CARD_CONTAINER_EXTENSION);
}

void PictureLibraryFiles::SetFolderMode(const CString& folder)
{
    m_folder = folder;
    m_baseName = "PROJECT";
    m_mode = kFolderMode;
    SetContainerPaths();
}

void PictureLibraryFiles::SetProject(const CString& folder, const CString& baseName)
{
    m_folder = folder;
    m_baseName = baseName;
    SetContainerPaths();
}

CString PictureLibraryFiles::PackedContainerPath() const
{
    return m_folder + m_baseName + "." + Extension(WM_PDB_GET_PACKED_CONTAINER_EXTENSION);
}

CString PictureLibraryFiles::PackedCardContainerPath() const
{
    return m_folder + m_baseName + "." + Extension(WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION);
}

bool PictureLibraryFiles::CardContainerWanted() const
{
    if (m_mode == kFolderMode)
        return false;
    // Stays 0 when nothing fills it in, which counts as no card container.
    int32_t flag = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_FLAG_32, PM_FLAG_KEY, reinterpret_cast<LPARAM>(&flag));
    return flag == 1;
}

// Each step runs only while the answer is 1, because packing needs the bytes that a successful
// build leaves in m_builtContainer. The delete is outside that chain: without a card container,
// the packed card copy is removed whatever the answer.
LRESULT PictureLibraryFiles::SaveLibrary(const CString& folder, const CPictureLibraryList& list)
{
    LRESULT answer = WritePictureDat(folder, list, m_layout->dat);
    if (answer == 1)
        answer = BuildPictureContainer();
    if (answer == 1)
        answer = PackContainer(m_builtContainer, m_containerPath, PackedContainerPath());
    const bool card = CardContainerWanted();
    if (card && answer == 1)
        answer = PackContainer(m_builtCardContainer, m_cardContainerPath, PackedCardContainerPath());
    else if (!card)
        ::DeleteFileA(PackedCardContainerPath());
    return answer;
}

LRESULT PictureLibraryFiles::ExportPictures()
{
    LRESULT answer = BuildPictureContainer();
    if (answer == 1)
        answer = PackContainer(m_builtContainer, m_containerPath, PackedContainerPath());
    ::DeleteFileA(PackedCardContainerPath());
    return answer;
}

LRESULT PictureLibraryFiles::PackContainer(const std::optional<std::string>& built, const CString& source,
                                           const CString& target)
{
    CPictureLibraryCodec codec;
    // The test is whether bytes were kept at all, not whether they are empty; without them the
    // codec reads the source file.
    const int packed = built.has_value()
                           ? codec.CompressBytes(built->data(), static_cast<uint32_t>(built->size()), target)
                           : codec.CompressFile(source, target);
    // Any nonzero codec result becomes 1, because the callers go on only when the answer equals 1.
    return packed != 0 ? 1 : 0;
}

LRESULT PictureLibraryFiles::BuildPictureContainer()
{
    // Cleared first, so that after a failed build no bytes of an earlier one are left to be
    // packed.
    m_builtContainer.reset();
    m_builtCardContainer.reset();
    // byNumber points at pictures held by this list, so it has to live, unchanged, until the last
    // record is built.
    CPictureLibraryList libraries;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&libraries)) == 0)
        return 0;
    const bool card = CardContainerWanted();
    // A later picture of a number stands for every earlier one of it.
    std::vector<int32_t> numbers;
    std::map<int32_t, CPictureEntry*> byNumber;
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
    {
        const CPictureLibrary* library = libraries.GetLibrary(i);
        for (int j = 0; library != nullptr && j < library->m_Pictures.GetSize(); ++j)
        {
            auto* picture = static_cast<CPictureEntry*>(library->m_Pictures.GetAt(j));
            if (picture == nullptr)
                continue;
            // Repeats stay in the vector while the map keeps one picture per number. Numbers 7, 3,
            // 7 sort to 3, 7, 7, giving three entries, and both records of 7 come from the later
            // picture.
            numbers.push_back(picture->m_PictureNumber);
            byNumber[picture->m_PictureNumber] = picture;
        }
    }
    std::stable_sort(numbers.begin(), numbers.end());
    uint64_t estimate = 0;
    for (int32_t number : numbers)
    {
        const CPictureEntry& picture = *byNumber[number];
        // A negative size counts as 0; cast to unsigned, -1 would add 4294967295 bytes to the
        // estimate.
        estimate += kIndexEntrySize + kPictureHeaderSize + static_cast<uint32_t>(std::max(picture.m_DataSize, 0)) +
                    PaddedText::StoredSize(StoredFileName(picture));
    }
    // The estimate leaves out the library name and the offset, size and colour words of each
    // record, and is doubled before it is compared.
    if (!HasRoomFor(estimate * 2))
        return 0;
    Container pictures, cardPictures;
    for (int32_t number : numbers)
    {
        CPictureEntry& picture = *byNumber[number];
        // Both records are built in memory, and no container file is touched until every picture
        // has succeeded.
        if (!WriteContainerRecord(picture, pictures) || (card && !WriteCardContainerRecord(picture, cardPictures)))
            return 0; // the old containers stay as they were
    }
    std::string container = ContainerFileBytes(kPictureContainerVersion, pictures.index, pictures.data);
    std::string cardContainer =
        card ? ContainerFileBytes(kCardContainerVersion, cardPictures.index, cardPictures.data)
             : std::string();
    if (!WriteWholeFile(m_containerPath, container) ||
        (card && !WriteWholeFile(m_cardContainerPath, cardContainer)))
    {
        ShowMessageText(TXT_MSG_SER_DISK_FULL);
        return 0;
    }
    // Kept only once the writes have succeeded, so PackContainer gets the same bytes that stand on
    // the disk. They are moved, so the local strings must not be read afterwards.
    m_builtContainer = std::move(container);
    if (card)
        m_builtCardContainer = std::move(cardContainer);
    // Removes the card container of an earlier save when the project no longer keeps one.
    if (!card)
        ::DeleteFileA(m_cardContainerPath);
    return 1;
}

bool PictureLibraryFiles::HasRoomFor(uint64_t bytes) const
{
    CString path = m_containerPath;
    uint32_t existing = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&path), reinterpret_cast<LPARAM>(&existing));
    // The present container's size counts as room: with 300 bytes free and a 200-byte container, a
    // need of 500 passes. The size stays 0 when the hub reports none.
    if (SystemFreeSpaceQuery::Instance().FreeBytesAt(m_containerPath) + existing >= bytes)
        return true;
    ShowMessageText(TXT_MSG_SER_DISK_FULL);
    return false;
}

bool PictureLibraryFiles::WriteContainerRecord(CPictureEntry& picture, Container& container) const
{
    const bool onCard = (picture.m_Flags & PictureEntryBase::kStoredInConfiguration) != 0;
    // All three must hold: a layout keyed by picture, the picture's own flag, and exactly the one
    // key colour. A picture with another colour is written as not keyed.
    const bool keyed =
        m_layout->package.keyedByPicture && picture.m_KeyColourFlag == 1 && picture.m_KeyColour == kKeyColour;
    Put(container.index, static_cast<int16_t>(picture.m_PictureNumber));
    Put(container.index, static_cast<uint8_t>(onCard ? 1 : 0));
    Put(container.index, static_cast<uint8_t>(keyed ? 1 : 0));
    // The index takes the offset before it is advanced, so it points at this record's own start.
    Put(container.index, container.offset);
    const CString fileName = StoredFileName(picture);
    std::string payload;
    if (!onCard && !PicturePayload(picture, false, payload))
        return false;
    // With marked raster headers, a picture on the card has an empty payload and size 0; otherwise
    // its size is 4.
    if (onCard && !m_layout->package.rasterHeaderMarked)
        payload.assign(4, '\0'); // a zero word stands for the picture kept on the card
    const uint32_t size = static_cast<uint32_t>(payload.size());
    // The 12 covers the offset, size and colour words. For the first record, a payload of 112
    // bytes and names stored in 8 and 12 bytes give 12 + 112 + 8 + 12 = 144.
    container.offset += 12 + size + PaddedText::StoredSize(fileName) + PaddedText::StoredSize(picture.m_LibraryName);
    // Already advanced, so the record begins with the offset of the one after it.
    Put(container.data, container.offset);
    Put(container.data, size);
    container.data += payload;
    // A layout keyed by picture writes 0xF83F or 0 for each picture; the others write the same
    // member word after every picture.
    Put(container.data, m_layout->package.keyedByPicture ? (keyed ? kKeyColourWord : 0u) : m_colourKeyWord);
    PutPadded(container.data, fileName);
    PutPadded(container.data, picture.m_LibraryName);
    return true;
}

CString PictureLibraryFiles::StoredFileName(const CPictureEntry& picture) const
{
    return m_layout->package.namesWithExtension ? picture.m_PictureName + ExtensionOf(picture.m_FileType)
                                                : picture.m_PictureName;
}

// Every picture gets an entry and a record here too, even when its data is in the picture
// container, so both indexes list the same numbers in the same order.
bool PictureLibraryFiles::WriteCardContainerRecord(CPictureEntry& picture, Container& container) const
{
    const bool onCard = (picture.m_Flags & PictureEntryBase::kStoredInConfiguration) != 0;
    Put(container.index, static_cast<int16_t>(picture.m_PictureNumber));
    Put(container.index, static_cast<uint8_t>(onCard ? 1 : 0));
    Put(container.index, static_cast<uint8_t>(0));
    Put(container.index, container.offset);
    std::string payload;
    if (onCard && !PicturePayload(picture, true, payload))
        return false;
    if (!onCard)
        payload.assign(4, '\0'); // a zero word stands for the picture
    const uint32_t size = static_cast<uint32_t>(payload.size());
    // Only 8 fixed bytes, since this record has no colour word; it also has no library name, and
    // its picture name never gets an extension.
    container.offset += 8 + size + PaddedText::StoredSize(picture.m_PictureName);
    Put(container.data, container.offset);
    Put(container.data, size);
    container.data += payload;
    PutPadded(container.data, picture.m_PictureName);
    return true;
}

bool PictureLibraryFiles::PicturePayload(CPictureEntry& picture, bool card, std::string& payload) const
{
    // Decided before the size check, because a vector picture's block comes from its object record
    // and brings its own head; m_DataSize plays no part.
    if (picture.m_FileType == kVectorFileType)
        return VectorPayload(picture, payload);
    if (picture.m_DataSize < 0)
        return false;
    PictureDataRequest request;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&picture),
               reinterpret_cast<LPARAM>(&request));
    // Takes ownership of the buffer at once, so every return below frees it.
    std::unique_ptr<uint8_t[]> data(request.m_Data);
    // A picture of size 0 may come without data and is written as a header alone.
    if (data == nullptr && picture.m_DataSize > 0)
        return false; // no data to write: refused rather than a record of nothing
    Put(payload, static_cast<uint32_t>(picture.m_DataSize));
    Put(payload, static_cast<int16_t>(picture.m_Width));
    Put(payload, static_cast<int16_t>(picture.m_Height));
    // The picture container of 4.70 marks its raster headers and names their format; the card container
    // and the containers of a format without the mark keep the picture's packed flag.
    const bool marked = !card && m_layout->package.rasterHeaderMarked;
    // A marked .jpg header ends 0, 255, 3. Unmarked, the same picture ends with its packed flag,
    // 0, 0.
    Put(payload, static_cast<uint8_t>(!marked && (picture.m_Flags & PictureEntryBase::kCompressed) != 0 ? 1 : 0));
    Put(payload, marked ? kRasterMark : static_cast<uint8_t>(0));
    Put(payload, marked ? FormatOf(picture.m_FileType) : static_cast<uint16_t>(0));
    // Copies m_DataSize bytes, so the buffer handed over must hold at least that many.
    if (picture.m_DataSize > 0)
        payload.append(reinterpret_cast<const char*>(data.get()), static_cast<size_t>(picture.m_DataSize));
    return true;
}

bool PictureLibraryFiles::VectorPayload(CPictureEntry& picture, std::string& payload) const
{
    if (picture.m_ObjectRecord == nullptr)
        return false;
    // The block goes through a scratch file of the picture folder, read back whole.
    const CString folder = m_folder + "LIB\\";
    ::CreateDirectoryA(folder, nullptr);
    // The name is fixed, so each vector picture reuses the file; modeCreate empties whatever an
    // earlier run left there.
    const CString scratch = folder + "nmftempdata.tmp";
    bool written = false;
    try
    {
        CFile file(scratch, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
        CObjectsFile block;
        written = block.WriteEmbedded(*picture.m_ObjectRecord, file) != FALSE;
        if (written)
        {
            // The string is sized to the file first, as Read fills it in place; a short read makes
            // the whole call fail.
            payload.assign(file.GetLength(), '\0');
            file.SeekToBegin();
            written = payload.empty() || file.Read(&payload[0], static_cast<UINT>(payload.size())) == payload.size();
        }
        file.Close();
    }
    catch (CException* error)
    {
        // MFC exceptions are caught by pointer and must be released with Delete. The file object
        // is already destroyed here, so the scratch file is closed before it is deleted below.
        error->Delete();
        written = false;
    }
    ::DeleteFileA(scratch);
    return written;
}

std::string PictureLibraryFiles::ContainerFileBytes(uint16_t version, const std::string& index,
                                                    const std::string& records)
{
    std::string bytes;
    bytes.reserve(kContainerHeadSize + index.size() + records.size());
    // The data starts right after the index: three pictures give 12 + 3 * 8 = 36, so a record at
    // offset 0 stands at byte 36 of the file.
    Put(bytes, kContainerHeadSize + static_cast<uint32_t>(index.size()));
    Put(bytes, kMagic);
    Put(bytes, version);
    Put(bytes, static_cast<uint16_t>(0));
    bytes += index;
    bytes += records;
    return bytes;
}

bool PictureLibraryFiles::WriteWholeFile(const CString& path, const std::string& bytes)
{
    // The length is passed in 32 bits, as are the record offsets, so a container must stay below 4
    // GB.
    return WholeFileWriter::Write(path, bytes.data(), static_cast<uint32_t>(bytes.size()));
}
