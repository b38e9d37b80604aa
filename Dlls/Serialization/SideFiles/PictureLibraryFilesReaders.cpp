// The picture container read back: the folder import rebuilds the library list of a container (1094),
// the card listing names the files of the pictures kept on the memory card (1032), and the transfer
// package's container hands its pictures to the picture manager. Each reader reads the whole container
// and checks it first (every index entry, record, payload, vector picture's figure records, packed rows
// and name against the file; a name that could reach outside its folder makes it damaged), so that a
// damaged container adds, makes and stores nothing; only then are entries, figures and files made.
#include "SideFiles/PictureLibraryFiles.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CStringArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/CScreenFileImage.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "WholeFileWriter.h"
#include "SideFiles/CObjectsFile.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/SideFileText.h"
#include "UiText.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kContainerHeadSize = 12;
constexpr uint32_t kPictureHeaderSize = 12;
constexpr uint16_t kVectorFormat = 1;

#pragma pack(push, 1)
struct IndexEntry
{
    int16_t m_Number;
    uint8_t m_Card;
    uint8_t m_Key;
    uint32_t m_Offset;
};
struct StoredPictureHeader
{
    uint32_t m_Length;
    int16_t m_Width;
    int16_t m_Height;
    uint8_t m_Compressed;
    uint8_t m_Mark;
    uint16_t m_Format;
};
#pragma pack(pop)
static_assert(sizeof(IndexEntry) == 8, "IndexEntry layout");
static_assert(sizeof(StoredPictureHeader) == 12, "StoredPictureHeader layout");

// Reads forward through a container held in memory; every read answers false rather than pass its end.
class ContainerReader
{
public:
    explicit ContainerReader(CScreenFileImage& image) : m_image(image) {}

    template <typename T> bool Value(T& value)
    {
        if (!m_image.PeekValue(m_position, value))
            return false;
        m_position += sizeof value;
        return true;
    }
    bool Skip(uint32_t count)
    {
        if (count > m_image.GetLength() - m_position)
            return false;
        m_position += count;
        return true;
    }
    // A padded text: its bytes up to a zero byte, then the padding.
    bool Text(CString& text)
    {
        std::string bytes;
        for (uint8_t byte = 1;;)
        {
            if (!m_image.PeekValue(static_cast<uint32_t>(m_position + bytes.size()), byte))
                return false;
            if (byte == 0)
                break;
            bytes += static_cast<char>(byte);
        }
        text = CString(bytes.data(), static_cast<int>(bytes.size()));
        return Skip(PaddedText::StoredSize(text));
    }
    uint32_t Position() const { return m_position; }
    void MoveTo(uint32_t position) { m_position = position; }
    CScreenFileImage& Image() { return m_image; }

private:
    CScreenFileImage& m_image;
    uint32_t m_position = 0;
};

// A name from a file that names a file in a folder: nothing that could lead out of it.
bool IsPlainName(const CString& name)
{
    return name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}

bool ReadIndex(ContainerReader& reader, std::vector<IndexEntry>& entries)
{
    uint32_t dataOffset = 0;
    if (!reader.Value(dataOffset) || !reader.Skip(kContainerHeadSize - sizeof dataOffset) ||
        dataOffset < kContainerHeadSize || (dataOffset - kContainerHeadSize) % sizeof(IndexEntry) != 0 ||
        dataOffset > reader.Image().GetLength())
        return false;
    entries.resize((dataOffset - kContainerHeadSize) / sizeof(IndexEntry));
    for (IndexEntry& entry : entries)
        if (!reader.Value(entry))
            return false;
    return true;
}

// One record read and checked, nothing made of it yet: its index entry, its payload's header (zero for a
// picture kept on the card), a vector picture's figure records, and its file and library names.
struct ContainerRecord
{
    IndexEntry entry = {};
    StoredPictureHeader header = {};
    std::unique_ptr<CObjectsFile> figures; // a vector picture's records, its objects not yet made
    std::string data;                      // the raster data, when the reader keeps it
    uint32_t keyWord = 0;
    CString fileName;
    CString libraryName;
};

bool ReadPayload(ContainerReader& reader, uint32_t payloadStart, uint32_t payloadSize, ContainerRecord& record,
                 bool keepData);

bool ReadRecord(ContainerReader& reader, ContainerRecord& record, bool keepData)
{
    const IndexEntry& entry = record.entry;
    uint32_t next = 0, payloadSize = 0;
    if (!reader.Value(next) || !reader.Value(payloadSize))
        return false;
    const uint32_t payloadStart = reader.Position();
    if (payloadSize > reader.Image().GetLength() - payloadStart)
        return false;
    if (entry.m_Card == 0 && !ReadPayload(reader, payloadStart, payloadSize, record, keepData))
        return false;
    reader.MoveTo(payloadStart + payloadSize);
    return reader.Value(record.keyWord) && reader.Text(record.fileName) && reader.Text(record.libraryName) &&
           IsPlainName(record.fileName);
}

// A payload: the picture header, then a vector picture's figure block or the raster data (kept when
// asked), none of it past the payload's size.
bool ReadPayload(ContainerReader& reader, uint32_t payloadStart, uint32_t payloadSize, ContainerRecord& record,
                 bool keepData)
{
    {
        if (payloadSize < kPictureHeaderSize || !reader.Value(record.header))
            return false;
        if (record.header.m_Format == kVectorFormat)
        {
            // The header was the figure block's own head; the block follows it. A figure record that does
            // not read damages the container as any other field does.
            record.figures = std::make_unique<CObjectsFile>();
            reader.Image().Seek(static_cast<LONG>(reader.Position()), CFile::begin);
            DWORD end = 0;
            bool recordsRead = false;
            if (!record.figures->ReadEmbeddedBlock(reader.Image(), end, recordsRead) || !recordsRead ||
                end > payloadStart + payloadSize)
                return false;
            reader.MoveTo(end);
        }
        else
        {
            if (record.header.m_Length > payloadSize - kPictureHeaderSize)
                return false;
            if (keepData && record.header.m_Length > 0)
            {
                record.data.resize(record.header.m_Length);
                reader.Image().Peek(reader.Position(), &record.data[0], record.header.m_Length);
            }
            reader.Skip(record.header.m_Length);
        }
    }
    return true;
}

enum class ContainerRead
{
    Missing,
    Damaged,
    Whole,
};

// Every record of a container, in index order; nothing is kept unless all read.
ContainerRead ReadContainerImage(CScreenFileImage& image, std::vector<ContainerRecord>& records, bool keepData)
{
    ContainerReader reader(image);
    std::vector<IndexEntry> entries;
    if (!ReadIndex(reader, entries))
        return ContainerRead::Damaged;
    std::vector<ContainerRecord> read(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        read[i].entry = entries[i];
        if (!ReadRecord(reader, read[i], keepData))
            return ContainerRead::Damaged;
    }
    records = std::move(read);
    return ContainerRead::Whole;
}

ContainerRead ReadContainer(const CString& path, std::vector<ContainerRecord>& records, bool keepData = false)
{
    CScreenFileImage image;
    DWORD systemError = ERROR_SUCCESS;
    if (!image.LoadFrom(path, systemError))
        return ContainerRead::Missing;
    return ReadContainerImage(image, records, keepData);
}

int32_t FileTypeOfFormat(uint16_t format, bool onCard)
{
    if (onCard)
        return 0;
    switch (format)
    {
    case 2:
        return 1;
    case 3:
        return 4;
    case kVectorFormat:
        return 12;
    default:
        return 0;
    }
}

// The file type a picture's file name gives (compared without regard to case), else the one it has.
int32_t FileTypeOfName(const CString& fileName, int32_t current)
{
    const int dot = fileName.ReverseFind('.');
    CString extension = dot < 0 ? CString() : fileName.Mid(dot);
    extension.MakeLower();
    if (extension == ".bmp")
        return 1;
    if (extension == ".jpg")
        return 4;
    if (extension == ".jpeg")
        return 5;
    return current;
}

// A packed raster payload unpacked through the two scratch files of the folder, its rows (each
// rounded up to four bytes) put in reverse order; false when the unpacked bytes do not hold them.
bool UnpackRows(const CString& folder, const ContainerRecord& record, std::string& rows)
{
    const CString packed = folder + "TempCompressed.sbp";
    const CString unpacked = folder + "TempDeCompressed.sbp";
    CString bytes;
    const bool read = WholeFileWriter::Write(packed, record.data.data(), static_cast<uint32_t>(record.data.size())) &&
                      CPictureLibraryCodec().ExpandFile(packed, unpacked) == 1 &&
                      SideFileText::ReadWhole(unpacked, bytes);
    ::DeleteFileA(packed);
    ::DeleteFileA(unpacked);
    const int32_t width = record.header.m_Width, height = record.header.m_Height;
    if (!read || width < 0 || height < 0)
        return false;
    const size_t rowLength = (static_cast<size_t>(width) + 3) & ~static_cast<size_t>(3);
    if (rowLength * static_cast<size_t>(height) > static_cast<size_t>(bytes.GetLength()))
        return false;
    rows.assign(rowLength * static_cast<size_t>(height), '\0');
    for (int32_t i = 1; i <= height; ++i)
        std::copy_n(static_cast<LPCSTR>(bytes) + rowLength * static_cast<size_t>(i - 1), width,
                    &rows[rowLength * static_cast<size_t>(height - i)]);
    return true;
}

CString WithoutExtension(const CString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

// The libraries a reading makes, by name: each is appended to the list where its first picture is.
class LibrariesByName
{
public:
    explicit LibrariesByName(CPictureLibraryList& list) : m_list(list) {}
    CPictureLibrary& Named(const CString& name)
    {
        CPictureLibrary*& library = m_libraries[static_cast<LPCSTR>(name)];
        if (library == nullptr)
        {
            library = new CPictureLibrary();
            library->m_LibraryName = name;
            m_list.m_Libraries.Add(TakeOwnership(library));
        }
        return *library;
    }

private:
    CPictureLibraryList& m_list;
    std::map<std::string, CPictureLibrary*> m_libraries;
};

// The file a raster picture hands to the picture manager, made ready while the container is checked:
// packed rows unpacked and reversed, and a whole bitmap cut to the size its own header gives, which may
// not reach past the data read. False when either does not hold.
bool PrepareRasterFile(const CString& folder, ContainerRecord& record)
{
    if (record.entry.m_Card != 0 || record.figures != nullptr)
        return true;
    if (record.header.m_Compressed == 1)
    {
        std::string rows;
        if (!UnpackRows(folder, record, rows))
            return false;
        record.data = std::move(rows);
        return true; // packed rows have no bitmap header and are handed over whole
    }
    if (record.header.m_Format != 2)
        return true;
    uint32_t size = 0;
    if (record.data.size() < 6)
        return false;
    std::copy_n(record.data.data() + 2, sizeof size, reinterpret_cast<char*>(&size));
    if (size > record.data.size())
        return false;
    record.data.resize(size);
    return true;
}

// The entry of a record in its library: number, library, key flag, the packed and card flags, the
// name without its extension, and a vector picture's figures, made here.
CPictureEntry& AddEntry(CPictureLibrary& library, ContainerRecord& record)
{
    const IndexEntry& entry = record.entry;
    auto* picture = new CPictureEntry();
    picture->m_PictureNumber = entry.m_Number;
    picture->m_LibraryName = library.m_LibraryName;
    picture->m_KeyColourFlag = entry.m_Key;
    if (record.header.m_Compressed == 1)
        picture->m_Flags |= PictureEntryBase::kCompressed;
    if (entry.m_Card == 1)
        picture->m_Flags |= PictureEntryBase::kStoredInConfiguration;
    picture->m_PictureName = WithoutExtension(record.fileName);
    if (record.figures != nullptr)
    {
        picture->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
        record.figures->CreateEmbeddedObjects(*picture->m_ObjectRecord);
    }
    library.m_Pictures.Add(TakeOwnership(picture));
    return *picture;
}

// A raster picture's file handed to the picture manager to store under the path; false, told with
// message 264, when it does not.
bool StorePictureFile(CString& path, const std::string& data)
{
    PictureFileData file;
    file.m_Data = reinterpret_cast<const uint8_t*>(data.data());
    file.m_Size = static_cast<uint32_t>(data.size());
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_FILE, reinterpret_cast<WPARAM>(&path),
                   reinterpret_cast<LPARAM>(&file)) != 0)
        return true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    return false;
}

// A package's raster picture handed to the picture manager as its rows, with its entry named by the
// path the rows are stored under; false, told with message 264, when the picture manager does not
// store them.
bool StorePictureRows(const CPictureEntry& picture, const CString& path, const ContainerRecord& record)
{
    CPictureEntry entry(picture);
    entry.m_PictureName = path;
    entry.m_Width = record.header.m_Width;
    entry.m_Height = record.header.m_Height;
    entry.m_DataSize = static_cast<int32_t>(record.data.size());
    PictureFileData rows;
    rows.m_Data = reinterpret_cast<const uint8_t*>(record.data.data());
    rows.m_Size = static_cast<uint32_t>(record.data.size());
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_ROWS, reinterpret_cast<WPARAM>(&entry),
                   reinterpret_cast<LPARAM>(&rows)) != 0)
        return true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    return false;
}

// A vector picture's figures written as an objects file by the current format's serializer.
void WriteVectorFile(const CString& path, const ScreenObjectRecord& figures)
{
    ObjectFileRequest request(figures);
    ObjectFileKind(request) = OBJECT_FILE_FIGURE_COPIES;
    CString target = path;
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&target),
               reinterpret_cast<LPARAM>(&request));
}

// The card container's record of a picture kept on the card: at its index entry's offset past the
// container's data start, its two numbers, then the payload; false when it does not stand whole there.
bool ReadCardPayload(CScreenFileImage& card, size_t index, ContainerRecord& record)
{
    ContainerReader reader(card);
    std::vector<IndexEntry> entries;
    if (!ReadIndex(reader, entries) || index >= entries.size())
        return false;
    uint32_t dataStart = 0, next = 0, payloadSize = 0;
    card.PeekValue(0, dataStart);
    reader.MoveTo(dataStart);
    if (!reader.Skip(entries[index].m_Offset) || !reader.Value(next) || !reader.Value(payloadSize))
        return false;
    const uint32_t payloadStart = reader.Position();
    return payloadSize <= card.GetLength() - payloadStart &&
           ReadPayload(reader, payloadStart, payloadSize, record, true);
}

// The rows of an unpacked raster payload in reverse order, each of the width rounded up to four bytes,
// counted from the end of the data; false when the data does not hold them.
bool ReverseRows(std::string& data, int32_t width, int32_t height)
{
    if (width < 0 || height < 0)
        return false;
    const size_t rowLength = (static_cast<size_t>(width) + 3) & ~static_cast<size_t>(3);
    const size_t rowBytes = rowLength * static_cast<size_t>(height);
    if (rowBytes > data.size())
        return false;
    std::string reversed(data.size(), '\0');
    for (int32_t i = 1; i <= height; ++i)
        std::copy_n(data.data() + rowLength * static_cast<size_t>(i - 1), width,
                    &reversed[data.size() - rowLength * static_cast<size_t>(i)]);
    data = std::move(reversed);
    return true;
}

// The file a raster picture of a package hands over: packed rows unpacked, then the rows reversed.
bool PreparePackageRows(const CString& folder, ContainerRecord& record)
{
    if (record.figures != nullptr || (record.entry.m_Card != 0 && record.data.empty() &&
                                      record.header.m_Length == 0))
        return true;
    if (record.header.m_Compressed == 1)
    {
        std::string rows;
        if (!UnpackRows(folder, record, rows))
            return false;
        record.data = std::move(rows);
        return true;
    }
    return ReverseRows(record.data, record.header.m_Width, record.header.m_Height);
}

bool EndsWithNoCase(const CString& text, const char* ending)
{
    const int length = static_cast<int>(strlen(ending));
    return text.GetLength() >= length && text.Right(length).CompareNoCase(ending) == 0;
}
} // namespace

LRESULT PictureLibraryFiles::ImportPictures(CPictureLibraryList& list)
{
    ::CreateDirectoryA(m_folder + "LIB\\", nullptr);
    if (!m_layout->package.importsFolderTypes)
        return ImportPackage(m_folder, m_containerPath, CString(), list);
    return ReadFolderContainer(m_containerPath, list);
}

LRESULT PictureLibraryFiles::ImportPackage(const CString& folder, const CString& packagePath, const CString& cardPath,
                                           CPictureLibraryList& list)
{
    CScreenFileImage package, card;
    DWORD systemError = ERROR_SUCCESS;
    const bool withCard = !cardPath.IsEmpty();
    if (!package.LoadFrom(packagePath, systemError) || (withCard && !card.LoadFrom(cardPath, systemError)))
    {
        ShowFileErrorMessage(TXT_MSG_SER_FILE_MISSING, package.GetLength() == 0 ? packagePath : cardPath);
        return 0;
    }
    std::vector<ContainerRecord> records;
    bool whole = ReadContainerImage(package, records, true) == ContainerRead::Whole;
    for (size_t i = 0; whole && i < records.size(); ++i)
        if (withCard && records[i].entry.m_Card == 1)
            whole = ReadCardPayload(card, i, records[i]);
    for (size_t i = 0; whole && i < records.size(); ++i)
        whole = PreparePackageRows(folder, records[i]);
    if (!whole)
    {
        ShowFileErrorMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, packagePath);
        return 0;
    }
    LibrariesByName libraries(list);
    for (ContainerRecord& record : records)
    {
        const bool vector = record.figures != nullptr;
        CString path = folder + "LIB\\" + record.fileName + (vector ? ".NMF" : ".SBP");
        m_colourKeyWord = record.keyWord;
        CPictureEntry& picture = AddEntry(libraries.Named(record.libraryName), record);
        picture.m_PictureName = record.fileName;
        picture.m_FileType = vector ? 12 : (EndsWithNoCase(path, ".SBP") ? 13 : 0);
        if (vector)
        {
            WriteVectorFile(path, *picture.m_ObjectRecord);
            continue;
        }
        if (record.data.empty())
            continue;
        if (!StorePictureRows(picture, path, record))
            return 0; // what was stored and listed so far stays
    }
    return 1;
}

LRESULT PictureLibraryFiles::RestorePackages(CPictureLibraryList& list)
{
    const CString packed = PackedContainerPath();
    const CString packedCard = PackedCardContainerPath();
    // Without an extension the path ends in its point: no container of the project's name.
    if (packed.Right(1) == "." || ::GetFileAttributesA(packed) == INVALID_FILE_ATTRIBUTES)
        return 1; // no pictures
    std::vector<uint8_t> container, cardContainer;
    if (CPictureLibraryCodec().ExpandFileInto(packed, container) != 1)
    {
        ShowFileErrorMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, packed);
        return 0; // a stale container beside it is not read in its place
    }
    ProjectSettings settings;
    CString packedPath = packed;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_READ_OTHER_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&packedPath),
               reinterpret_cast<LPARAM>(&settings));
    const bool withCard = settings.m_CardContainerFlag == 1 &&
                          ::GetFileAttributesA(packedCard) != INVALID_FILE_ATTRIBUTES &&
                          CPictureLibraryCodec().ExpandFileInto(packedCard, cardContainer) == 1;
    // The expansions stand beside the packed files as the containers only once read whole.
    const CString target = m_containerPath + ".new", cardTarget = m_cardContainerPath + ".new";
    const bool written = WholeFileWriter::Write(target, container.data(), static_cast<uint32_t>(container.size())) &&
                         (!withCard || WholeFileWriter::Write(cardTarget, cardContainer.data(),
                                                              static_cast<uint32_t>(cardContainer.size())));
    if (!written)
    {
        ::DeleteFileA(target);
        ::DeleteFileA(cardTarget);
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
        return 0;
    }
    ::CreateDirectoryA(m_folder + "LIB\\", nullptr);
    CPictureLibraryList read;
    // The package is read alone when there is no companion or the two do not read together.
    const bool cardRead = withCard && ImportPackage(m_folder, target, cardTarget, read) == 1;
    LRESULT answer = 1;
    if (!cardRead)
    {
        read.m_Libraries.DeleteAll();
        answer = ImportPackage(m_folder, target, CString(), read);
    }
    const bool placed = answer == 1 &&
                        ::MoveFileExA(target, m_containerPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) &&
                        (!cardRead || ::MoveFileExA(cardTarget, m_cardContainerPath,
                                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    ::DeleteFileA(target);
    ::DeleteFileA(cardTarget);
    if (!placed)
        return 0;
    while (!read.m_Libraries.IsEmpty())
        list.m_Libraries.Add(read.m_Libraries.TakeAt(0));
    return 1;
}

LRESULT PictureLibraryFiles::ReadFolderContainer(const CString& containerPath, CPictureLibraryList& list) const
{
    std::vector<ContainerRecord> records;
    if (ReadContainer(containerPath, records) != ContainerRead::Whole)
        return 0;
    CPictureLibraryList read;
    LibrariesByName libraries(read);
    for (ContainerRecord& record : records)
    {
        CPictureEntry& picture = AddEntry(libraries.Named(record.libraryName), record);
        picture.m_Width = record.header.m_Width;
        picture.m_Height = record.header.m_Height;
        picture.m_DataSize = static_cast<int32_t>(record.header.m_Length);
        picture.m_FileType = FileTypeOfFormat(record.header.m_Format, record.entry.m_Card != 0);
        if (picture.m_ObjectRecord != nullptr)
            WriteVectorFile(m_folder + "LIB\\" + record.fileName, *picture.m_ObjectRecord);
    }
    while (!read.m_Libraries.IsEmpty())
        list.m_Libraries.Add(read.m_Libraries.TakeAt(0));
    return 1;
}

LRESULT PictureLibraryFiles::ListCardPictures(const CString& containerPath, CStringArray& names)
{
    names.RemoveAll();
    std::vector<ContainerRecord> records;
    const ContainerRead read = ReadContainer(containerPath, records);
    if (read == ContainerRead::Missing)
        return 1; // no container: no card pictures
    if (read == ContainerRead::Damaged)
        return 0; // a damaged container names no file to copy
    for (const ContainerRecord& record : records)
        if (record.entry.m_Card == 1)
            names.Add(record.fileName);
    return 1;
}

LRESULT PictureLibraryFiles::ImportCompressedContainer(const CString& folder, CPictureLibraryList& list,
                                                       const CString& baseName) const
{
    CString packedExtension, containerExtension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PACKED_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&packedExtension));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, 0,
               reinterpret_cast<LPARAM>(&containerExtension));
    const CString packed = folder + baseName + "." + packedExtension;
    const CString container = folder + baseName + "." + containerExtension;
    CPictureLibraryCodec().ExpandFile(packed, container);
    // The project manager reads the settings of the package's project file; only its side effects count.
    ProjectSettings scratch;
    CString packedPath = packed;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_READ_OTHER_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&packedPath),
               reinterpret_cast<LPARAM>(&scratch));
    return ReadPictureContainer(folder, container, list);
}

LRESULT PictureLibraryFiles::ReadPictureContainer(const CString& folder, const CString& containerPath,
                                                  CPictureLibraryList& list) const
{
    std::vector<ContainerRecord> records;
    if (ReadContainer(containerPath, records, true) != ContainerRead::Whole)
        return 0;
    for (ContainerRecord& record : records)
        if (!PrepareRasterFile(folder, record))
            return 0;
    LibrariesByName libraries(list);
    for (ContainerRecord& record : records)
    {
        CString path = folder + "LIB\\" + record.fileName;
        CPictureEntry& picture = AddEntry(libraries.Named(record.libraryName), record);
        picture.m_FileType = FileTypeOfName(path, picture.m_ObjectRecord != nullptr ? 12 : 0);
        if (picture.m_ObjectRecord != nullptr)
        {
            WriteVectorFile(path, *picture.m_ObjectRecord);
            continue;
        }
        if (record.entry.m_Card != 0 || (record.header.m_Format != 2 && record.header.m_Format != 3))
            continue;
        if (!StorePictureFile(path, record.data))
            return 0; // what was stored and listed so far stays
    }
    return 1;
}
